// bench -- time blockreach on fixed sets of generated problems: at
// n = 52..54, side by side with the plain exhaustive reference where it can
// finish (a), alone on random search cases (b), against cat writing the
// same bytes for the output-bound cases (c), alone on structured graphs
// (d), and listing the best blocking sets with -b (e); at n = 100 to 10000,
// the summary (-s) on random, structured and real-world-like families (f);
// the summary on 1, 8 and all CPUs' threads, for every case that takes
// 0.3 s or more on one (g); and -b's first line and whole run against -s
// (h). Prints Markdown tables of medians. Run on demand: all of it takes a
// while.
//
//   bench [--exe PATH] [--old PATH] [--limit SECONDS] [--solvers]
//         [--solver-limit S] [--n LIST] [--k LIST] [--full] [--write DIR]
//         [--jobs N] [SECTIONS]
//
// SECTIONS is any of the letters a to h (default: all of them), for
// example `bench d`; (d) ends with the inputs in bench/hard. --exe times
// another build of the program instead of the one built here (the
// reference stays the same); --old PATH times PATH side by side with it,
// in turns, in (a) (instead of the reference), (b), (c), (d) and (e).
// --limit kills a run of the program that takes longer (default 10 s) and
// shows it as "> N s". --solvers also runs CBC and clingo on each case of
// (b), (d) and (f), each run killed after --solver-limit seconds (default
// 10), and prints them side by side with the program. (f) runs every
// family at n = 100, 200, 500, 1000, 2000, 5000 and 10000 with k = 2, 10
// and 50; --full takes k = 1, 2, 5, 10, 20 and 50, and --n and --k
// (comma-separated) pick others; (f) ends with the inputs in
// bench/hard/large. --write DIR writes (f)'s inputs there
// (fF-nN-kK.txt, F the family's number) instead of timing them. The
// program runs with -j 1 (one search thread) where it takes -j; --jobs N
// gives it -j N instead (except in (g), which picks its own). --old also
// runs in (g), in the same turns; (h) times the program alone.
#include "../tests/gen.h"
#include "../tests/proc.h"
#include "large.h"
#include "solvers.h"
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

std::string exe = BLOCKREACH;
std::string old; // --old: a build to time side by side with exe
double limit = 10, solverLimit = 10;
bool solvers = false;
std::string writeTo;    // --write: the inputs of (f) as files, not timed
std::string jobs = "1"; // --jobs: the program's threads, where it takes -j

// with -- the arguments for a run of `prog`: `-j JOBS` first when prog is
// the program (or the old build) and takes -j, so that it searches on one
// thread unless asked otherwise; builds from before -j take none.
std::vector<std::string> with(const std::string &prog,
                              std::vector<std::string> args) {
  static std::map<std::string, bool> takes;
  if (prog != exe && prog != old) return args;
  if (!takes.count(prog))
    takes[prog] = run(prog, "1 0 0", nullptr, {"-j", "1", "-s"}).status == 0;
  if (takes[prog]) args.insert(args.begin(), {"-j", jobs});
  return args;
}

struct Timing {
  double median;
  long maxrss;
  std::string out;
  bool timedout;
};

// time -- the median wall time of `reps` runs, all of which must succeed
// and print the same. A run past the time limit ends the series.
Timing time(const std::string &prog, const std::string &in, int reps,
            std::vector<std::string> args = {}, bool discard = false,
            double lim = 0) {
  std::vector<double> t;
  Timing r{0, 0, "", false};
  for (int i = 0; i < reps; i++) {
    Result x =
        run(prog, in, discard ? "/dev/null" : nullptr, with(prog, args), lim);
    if (x.timedout) return r.timedout = true, r.median = lim, r;
    if (x.status != 0 || (i && x.out != r.out)) {
      std::fprintf(stderr, "bench: %s failed on a case\n", prog.c_str());
      std::exit(1);
    }
    t.push_back(x.seconds);
    r.out = x.out;
    r.maxrss = std::max(r.maxrss, x.maxrss);
  }
  std::sort(t.begin(), t.end());
  r.median = t[t.size() / 2];
  return r;
}

// timeBoth -- exe and the old build on one input, run in turns (each
// first in every other turn) so both see the machine in the same state; a
// run past the time limit ends that build's series.
std::pair<Timing, Timing> timeBoth(const std::string &in, int reps,
                                   std::vector<std::string> args = {}) {
  std::vector<double> t[2];
  Timing r[2] = {{0, 0, "", false}, {0, 0, "", false}};
  for (int i = 0; i < reps; i++)
    for (int j = 0; j < 2; j++) {
      int w = (i + j) % 2;
      if (r[w].timedout) continue;
      Result x =
          run(w ? old : exe, in, nullptr, with(w ? old : exe, args), limit);
      if (x.timedout) {
        r[w].timedout = true, r[w].median = limit;
        continue;
      }
      if (x.status != 0) {
        std::fprintf(stderr, "bench: %s failed on a case\n",
                     (w ? old : exe).c_str());
        std::exit(1);
      }
      t[w].push_back(x.seconds);
      r[w].out = x.out;
      r[w].maxrss = std::max(r[w].maxrss, x.maxrss);
    }
  for (int w = 0; w < 2; w++)
    if (!r[w].timedout) {
      std::sort(t[w].begin(), t[w].end());
      r[w].median = t[w][t[w].size() / 2];
    }
  return {r[0], r[1]};
}

// The new/old ratios of the rows timed with --old, and the largest.
double worstRatio = 0;
std::vector<double> ratios;

// seconds -- a time as the table shows it.
std::string seconds(const Timing &t) {
  char s[40];
  if (t.timedout)
    std::snprintf(s, sizeof s, "> %g s", t.median);
  else
    std::snprintf(s, sizeof s, "%.4f s", t.median);
  return s;
}

// row -- time the program alone on one case and print its row; returns the
// timing (the limit when it ran out).
Timing row(const char *section, const std::string &name, const std::string &in,
           int reps) {
  if (!old.empty()) { // side by side with the old build
    auto [got, was] = timeBoth(in, reps);
    bool same = got.timedout || was.timedout || got.out == was.out;
    double ratio = got.median / was.median;
    if (!got.timedout && !was.timedout)
      ratios.push_back(ratio), worstRatio = std::max(worstRatio, ratio);
    std::printf("| (%s) %s | `%s` | %s | %s | %.2fx%s | %s |\n", section,
                name.c_str(), got.timedout ? "" : got.out.c_str(),
                seconds(got).c_str(), seconds(was).c_str(), ratio,
                same ? "" : " OUTPUT DIFFERS",
                got.timedout ? "" : std::to_string(got.maxrss).c_str());
    std::fflush(stdout);
    return got;
  }
  Timing got = time(exe, in, reps, {}, false, limit);
  std::printf("| (%s) %s | `%s` | %s | | | %s |\n", section, name.c_str(),
              got.timedout ? "" : got.out.c_str(), seconds(got).c_str(),
              got.timedout ? "" : std::to_string(got.maxrss).c_str());
  std::fflush(stdout);
  return got;
}

// parse -- a problem from its input text (n m k, then m pairs).
Problem parse(const std::string &in) {
  std::istringstream is(in);
  Problem p{0, 0, {}};
  long long m = 0;
  is >> p.n >> m >> p.k;
  for (long long i = 0; i < m; i++) {
    int a, b;
    if (!(is >> a >> b)) break;
    p.edges.push_back({a, b});
  }
  return p;
}

// The side-by-side table of --solvers, one row per case, printed at the
// end; a solver that ran out of time on a family at some n is not run on
// it at larger n (the key names the family and k).
std::vector<std::string> versusRows;
std::map<std::string, int> solverOver; // key + solver -> n it ran out at
int disagreements = 0;

// times -- a ratio as the tables write it
std::string times(double r) {
  char c[32];
  std::snprintf(c, sizeof c, "%.2fx", r);
  return c;
}

// secs -- seconds, four decimals.
std::string secs(double t) {
  char c[32];
  std::snprintf(c, sizeof c, "%.4f s", t);
  return c;
}

// cell -- a solver's time as the table shows it, and its ratio to the
// program's (none when the program did not finish).
std::string cell(const Solved &s, double program, const std::string &skip) {
  char c[96];
  if (!skip.empty()) return skip + " | ";
  if (s.timedout) return "> " + std::to_string((int)solverLimit) + " s | ";
  if (!s.done) return s.why + " | ";
  double r = s.seconds / program;
  if (program <= 0)
    std::snprintf(c, sizeof c, "%.3f s | ", s.seconds);
  else
    std::snprintf(c, sizeof c, r < 10 ? "%.3f s | %.2fx" : "%.3f s | %.0fx",
                  s.seconds, r);
  return c;
}

// Cases where a solver finished faster than the program, or finished where
// the program did not.
int solverFaster = 0, solverOnly = 0;

// versus -- CBC, clingo's minimum and clingo's count on one case that the
// program answered as `answer` in `program` seconds (or did not answer:
// `answer` empty, `shown` says why); checks that each solver that finished
// agrees, and keeps the row.
void versus(const std::string &name, const Problem &p, const std::string &key,
            const std::string &answer, double program,
            const std::string &shown = "") {
  long long min = -1;
  std::string count;
  {
    std::istringstream is(answer);
    is >> min >> count;
  }
  std::string cells[3], agree;
  bool all = true, faster = false, any = false;
  for (int w = 0; w < 3; w++) {
    std::string k2 = key + "/" + std::to_string(w), skip;
    if (!key.empty() && solverOver.count(k2))
      skip = "skipped (> at n = " + std::to_string(solverOver[k2]) + ")";
    Solved s;
    if (skip.empty())
      s = w == 0 ? cbc(p, solverLimit)
                 : clingo(p, BLOCKING, w == 2, solverLimit);
    if (s.timedout && !key.empty()) solverOver[k2] = p.n;
    cells[w] = cell(s, answer.empty() ? 0 : program, skip);
    if (!s.done) continue;
    any = true;
    faster = faster || s.seconds < program;
    if (answer.empty()) continue;
    bool same = s.minimum == min && (w < 2 || s.count == count);
    if (!same) {
      all = false;
      char file[] = "/tmp/blockreach-disagree-XXXXXX";
      int fd = mkstemp(file);
      std::string in = p.text(0);
      if (fd >= 0 && write(fd, in.data(), in.size()) < 0) fd = -1;
      if (fd >= 0) close(fd);
      std::fprintf(stderr,
                   "bench: %s says %lld %s on %s (%s); the program "
                   "says %s\n",
                   w == 0 ? "cbc" : "clingo", s.minimum, s.count.c_str(),
                   name.c_str(), file, answer.c_str());
      disagreements++;
    }
    agree += (agree.empty() ? "" : ", ") + std::string(w == 0   ? "CBC"
                                                       : w == 1 ? "clingo"
                                                                : "count");
  }
  if (answer.empty()) {
    solverOnly += any;
    agree = any ? "(a solver finished, the program did not)" : "";
  } else {
    solverFaster += faster;
    if (agree.empty()) agree = "(none finished)";
  }
  versusRows.push_back("| " + name + " | `" + answer + "` | " +
                       (answer.empty() ? shown : secs(program)) + " | " +
                       cells[0] + " | " + cells[1] + " | " + cells[2] + " | " +
                       (all ? agree : "DIFFERS") + " |");
  std::fprintf(stderr, "%s\n", versusRows.back().c_str());
}

Problem star(std::mt19937_64 &rng, int deg, int k) {
  return gen(rng, Sparse, 54, k, deg, k + 3);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// resident -- the fraction of the file's pages in the page cache.
double resident(const std::string &file) {
  int fd = open(file.c_str(), O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || st.st_size == 0) return 0;
  void *m = mmap(nullptr, st.st_size, PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (m == MAP_FAILED) return 0;
  long page = sysconf(_SC_PAGESIZE), pages = (st.st_size + page - 1) / page;
  std::vector<unsigned char> v(pages);
  long in = 0;
  if (mincore(m, st.st_size, v.data()) == 0)
    for (unsigned char c : v) in += c & 1;
  munmap(m, st.st_size);
  return (double)in / pages;
}

// outputBound -- a row of section (c). Both programs write the same bytes
// to /dev/null, which takes them without copying: the program computes
// them, cat copies them out of the page cache. Their ratio moves with the
// machine's state (the program's loop gains more from a fast clock than
// cat's copy does), so they run in pairs, alternately program-first and
// cat-first, on one CPU, after discarded warm-up pairs, and the ratio is
// the median of the pairs' own ratios. cat's file is on /tmp and checked to
// be wholly in the page cache before every run; read from tmpfs instead it
// takes cat a quarter longer or more, and from disk three times as long.
std::string outputBound(const std::string &in, const std::string &name,
                        const std::string &exe) {
  const int warm = 3, pairs = 31;
  char file[] = "/tmp/blockreach-bench-c-XXXXXX";
  int fd = mkstemp(file);
  if (fd < 0) std::exit(1);
  close(fd);
  // One write of the whole text: the page cache then holds it in large
  // folios, which cat reads 10-20% faster than a file written in 128 KiB
  // pieces (as the program writes), so this is the stricter comparison.
  Result w = run(exe, in, nullptr, with(exe, {}));
  fd = open(file, O_WRONLY);
  if (fd < 0 || write(fd, w.out.data(), w.out.size()) != (ssize_t)w.out.size())
    std::exit(1);
  close(fd);
  struct stat st;
  stat(file, &st);
  cpu_set_t was, one;
  sched_getaffinity(0, sizeof was, &was);
  CPU_ZERO(&one);
  int cpu = sched_getcpu();
  CPU_SET(cpu, &one);
  sched_setaffinity(0, sizeof one, &one);
  std::vector<double> g, c, r, gc, cc;
  double cached = 1;
  for (int i = 0; i < warm + pairs; i++) {
    Result x[2];
    for (int j = 0; j < 2; j++) {
      bool cat = (i + j) % 2;
      if (cat) {
        if (resident(file) < 1) // read it back in, then check again
          run("/bin/cat", "", "/dev/null", {file});
        cached = std::min(cached, resident(file));
      }
      x[cat] = cat ? run("/bin/cat", "", "/dev/null", {file})
                   : run(exe, in, "/dev/null", with(exe, {}), limit);
      if (x[cat].status != 0) {
        std::fprintf(stderr, "bench: (c) failed\n");
        std::exit(1);
      }
    }
    if (i < warm) continue;
    g.push_back(x[0].seconds), c.push_back(x[1].seconds);
    r.push_back(x[0].seconds / x[1].seconds);
    gc.push_back(x[0].cpu), cc.push_back(x[1].cpu);
  }
  sched_setaffinity(0, sizeof was, &was);
  std::remove(file);
  std::sort(r.begin(), r.end());
  std::printf("| (c) %s, to /dev/null | %lld bytes "
              "| %.4f s | %.4f s (cat) | %.2fx | %ld |\n",
              name.c_str(), (long long)st.st_size, median(g), median(c),
              r[pairs / 2], w.maxrss);
  char note[512];
  std::snprintf(
      note, sizeof note,
      "(c) %s: wall time, medians of %d pairs after %d warm-up pairs, "
      "alternately program first and cat first, both on CPU %d; the "
      "ratio is the median of the pairs' ratios (quartiles %.2fx to "
      "%.2fx, extremes %.2fx to %.2fx); CPU time ratio %.2fx. cat "
      "read a copy in /tmp written in one piece, %.0f%% in the page "
      "cache at worst before a run.\n",
      in.c_str(), pairs, warm, cpu, r[pairs / 4], r[3 * pairs / 4], r[0],
      r.back(), median(gc) / median(cc), 100 * cached);
  return note;
}

// Listing -- what a reader of -b's output through a pipe sees: when the
// first line came, how many lines came in all, over how long, and whether
// the output ended (rather than the budget).
struct Listing {
  double first, seconds;
  long long lines;
  bool ended;
};

// listing -- run the program with -b and read its output as it comes, for
// at most `budget` seconds, or only until the first line when `one`.
Listing listing(const std::string &in, double budget, bool one,
                const std::string &exe) {
  static int fin = scratch();
  if (ftruncate(fin, 0) != 0 || pwrite(fin, in.data(), in.size(), 0) < 0)
    std::exit(1);
  std::vector<std::string> args = with(exe, {"-b"}); // before the fork
  std::vector<char *> argv{const_cast<char *>(exe.c_str())};
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fd[2];
  if (pipe(fd) != 0) std::exit(1);
  auto t0 = std::chrono::steady_clock::now();
  auto since = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
        .count();
  };
  pid_t pid = fork();
  if (pid == 0) {
    lseek(fin, 0, SEEK_SET);
    dup2(fin, 0), dup2(fd[1], 1);
    close(fd[0]), close(fd[1]);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(fd[1]);
  Listing l{0, 0, 0, false};
  char buf[1 << 16];
  for (ssize_t r; since() < budget && !(one && l.lines) &&
                  (r = read(fd[0], buf, sizeof buf)) > 0;)
    for (char *p = buf; (p = (char *)std::memchr(p, '\n', buf + r - p)); p++)
      if (l.lines++ == 0) l.first = since();
  l.seconds = since();
  l.ended = l.seconds < budget;
  kill(pid, SIGKILL);
  close(fd[0]);
  waitpid(pid, nullptr, 0);
  return l;
}

// best -- section (e) for one case: the summary alone (-s) against the
// first line of -b, medians of three, and how fast -b's lines come.
// Target: the first line within twice the summary's time.
double best(const std::string &name, const std::string &in) {
  Timing sum = time(exe, in, 3, {"-s"}, false, limit);
  std::vector<double> first;
  Listing l{};
  if (!old.empty()) { // side by side with the old build
    auto [sum, was] = timeBoth(in, 3, {"-s"});
    std::vector<double> f[2];
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 2; j++) {
        int w = (i + j) % 2;
        f[w].push_back(listing(in, limit, true, w ? old : exe).first);
      }
    double ratio = median(f[0]) / median(f[1]);
    ratios.push_back(ratio), worstRatio = std::max(worstRatio, ratio);
    std::printf("| (e) %s | `%s` | %.4f s | %.4f s | %.2fx | %.4f s | %.4f s "
                "| %.2fx |\n",
                name.c_str(), sum.out.c_str(), sum.median, was.median,
                sum.median / was.median, median(f[0]), median(f[1]), ratio);
    std::fflush(stdout);
    return ratio;
  }
  for (int i = 0; i < 3; i++)
    first.push_back(listing(in, limit, true, exe).first);
  l = listing(in, 3, false, exe);
  double ratio = median(first) / sum.median;
  std::printf("| (e) %s | `%s` | %.4f s | %.4f s | %.2fx | %s%lld in %.2f s "
              "| %.0f |\n",
              name.c_str(), sum.out.c_str(), sum.median, median(first), ratio,
              l.ended ? "" : "> ", l.lines, l.seconds, l.lines / l.seconds);
  std::fflush(stdout);
  return ratio;
}

// list -- comma-separated numbers.
std::vector<int> list(const char *s) {
  std::vector<int> v;
  for (std::istringstream is(s); is.good();) {
    int x;
    if (is >> x) v.push_back(x);
    is.ignore(1);
  }
  return v;
}

// inputs -- the .txt files in a directory, sorted.
std::vector<std::filesystem::path> inputs(const std::string &dir) {
  std::vector<std::filesystem::path> v;
  std::error_code ec;
  for (auto &e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".txt") v.push_back(e.path());
  std::sort(v.begin(), v.end());
  return v;
}

// Large -- the program's result on one case of (f).
struct Large {
  std::string answer; // or what went wrong
  double seconds;
  long peak;
  int runs;
  bool timedout, failed, skipped;
};

// large1 -- the program with -s on one case of (f): once, and when that
// took under a second twice more, the median of the three.
Large large1(const std::string &in) {
  Large l{"", 0, 0, 0, false, false, false};
  std::vector<double> t;
  for (int i = 0; i < 3 && (i == 0 || t[0] < 1); i++) {
    Result x = run(exe, in, nullptr, with(exe, {"-s"}), limit);
    l.runs++;
    if (x.timedout) return l.timedout = true, l.seconds = limit, l;
    if (x.status != 0 || (i && x.out != l.answer)) {
      l.failed = true;
      l.answer = x.status ? "status " + std::to_string(x.status) + ": " +
                                x.err.substr(0, x.err.find('\n'))
                          : "differs between runs";
      return l;
    }
    l.answer = x.out;
    t.push_back(x.seconds);
    l.peak = std::max(l.peak, x.maxrss);
  }
  std::sort(t.begin(), t.end());
  l.seconds = t[t.size() / 2];
  return l;
}

// largeSection -- section (f): every family at every n and k asked for, in
// order of n, so that a family and k that ran out of time at some n is not
// run at larger n (shown as skipped). Then the growth tables: the time
// against n for each family at each k, and the peak memory at one k.
void largeSection(const std::vector<int> &ns, const std::vector<int> &ks) {
  std::printf("\n| (f) family | n | k | answer | blockreach -s | peak KiB "
              "|\n|---|---|---|---|---|---|\n");
  std::map<std::pair<int, int>, int> over;       // (family, k) -> n
  std::map<std::tuple<int, int, int>, Large> at; // (family, k, n)
  double worst1000 = 0, worst = 0;
  int failed = 0, cases = 0, small[2] = {0, 0}, all[2] = {0, 0}, timedout = 0,
      skipped = 0;
  for (int n : ns)
    for (int f = 0; f < LargeFamilies; f++)
      for (int k : ks) {
        Large l{"", 0, 0, 0, false, false, true};
        std::string shown;
        if (!writeTo.empty()) {
          Problem p = large(f, n, k, 1000003ull * f + 1009ull * n + k);
          std::ofstream(writeTo + "/f" + std::to_string(f) + "-n" +
                        std::to_string(n) + "-k" + std::to_string(k) + ".txt")
              << p.text(0) << '\n';
          continue;
        }
        if (over.count({f, k})) {
          shown = "skipped (> " + std::to_string((int)limit) +
                  " s at n = " + std::to_string(over[{f, k}]) + ")";
        } else {
          Problem p = large(f, n, k, 1000003ull * f + 1009ull * n + k);
          std::string in = p.text(0);
          l = large1(in);
          cases++;
          char t[64];
          std::snprintf(t, sizeof t, l.timedout ? "> %g s" : "%.4f s",
                        l.seconds);
          shown = t;
          if (l.timedout) over[{f, k}] = n;
          if (l.failed) failed++, shown = "FAILED";
          if (!l.failed)
            (n <= 1000 ? worst1000 : worst) =
                std::max(n <= 1000 ? worst1000 : worst, l.seconds);
        }
        // the targets: under 1 s at n <= 1000, under 10 s at any n (a
        // skipped case counts as missing them)
        if (!l.failed) {
          bool done = !l.skipped && !l.timedout;
          if (n <= 1000) small[0]++, small[1] += done && l.seconds < 1;
          all[0]++, all[1] += done && l.seconds < 10;
          timedout += l.timedout, skipped += l.skipped;
        }
        // the solvers run where the program ran out of time too
        if (solvers && !l.failed)
          versus("(f) " + std::string(largeName(f)) + ", n = " +
                     std::to_string(n) + ", k = " + std::to_string(k),
                 large(f, n, k, 1000003ull * f + 1009ull * n + k),
                 std::to_string(f) + "/" + std::to_string(k),
                 l.timedout || l.skipped ? "" : l.answer, l.seconds, shown);
        at[{f, k, n}] = l;
        std::printf("| (f) %s | %d | %d | `%s` | %s | %s |\n", largeName(f), n,
                    k, l.answer.c_str(), shown.c_str(),
                    l.peak ? std::to_string(l.peak).c_str() : "");
        std::fflush(stdout);
      }
  // and the inputs in bench/hard/large that the hunt found slow
  if (writeTo.empty())
    for (auto &file : inputs(HARD "/large")) {
      std::ifstream is(file);
      std::string in((std::istreambuf_iterator<char>(is)), {});
      Problem p = parse(in);
      Large l = large1(in);
      cases++, failed += l.failed;
      if (!l.failed && solvers)
        versus("(f) hard/large/" + file.filename().string(), p, "",
               l.timedout ? "" : l.answer, l.seconds,
               "> " + std::to_string((int)limit) + " s");
      if (!l.failed)
        (p.n <= 1000 ? worst1000 : worst) =
            std::max(p.n <= 1000 ? worst1000 : worst, l.seconds);
      std::printf("| (f) hard/large/%s | %d | %d | `%s` | %s | %s |\n",
                  file.filename().c_str(), p.n, p.k, l.answer.c_str(),
                  l.failed ? "FAILED"
                  : l.timedout
                      ? ("> " + std::to_string((int)limit) + " s").c_str()
                      : secs(l.seconds).c_str(),
                  l.peak ? std::to_string(l.peak).c_str() : "");
      std::fflush(stdout);
    }
  auto most = [&](double t) {
    return t >= limit ? "> " + std::to_string((int)limit) + " s" : secs(t);
  };
  std::printf("| (f) slowest at n <= 1000 | | | | %s | |\n"
              "| (f) slowest at n > 1000 | | | | %s | |\n"
              "| (f) failed | | | | %d of %d run | |\n"
              "| (f) out of time, skipped | | | | %d, %d | |\n"
              "| (f) under 1 s at n <= 1000 | | | | %d of %d | |\n"
              "| (f) under 10 s | | | | %d of %d | |\n",
              most(worst1000).c_str(), most(worst).c_str(), failed, cases,
              timedout, skipped, small[1], small[0], all[1], all[0]);

  // growth: the time against n at each k, then the peak memory at the
  // middle k
  for (int round = 0; round <= (int)ks.size(); round++) {
    bool mem = round == (int)ks.size();
    int k = mem ? ks[ks.size() / 2] : ks[round];
    std::printf(mem ? "\nPeak KiB against n at k = %d:\n\n| family |"
                    : "\nSeconds against n at k = %d (-s, medians of 3 where "
                      "under 1 s):\n\n| family |",
                k);
    for (int n : ns) std::printf(" n = %d |", n);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < ns.size(); i++) std::printf("---|");
    std::printf("\n");
    for (int f = 0; f < LargeFamilies; f++) {
      std::printf("| %s |", largeName(f));
      for (int n : ns) {
        const Large &l = at[{f, k, n}];
        if (l.skipped)
          std::printf(" - |");
        else if (l.failed)
          std::printf(" failed |");
        else if (l.timedout)
          std::printf(" > %g s |", limit);
        else if (mem)
          std::printf(" %ld |", l.peak);
        else
          std::printf(" %.4f |", l.seconds);
      }
      std::printf("\n");
    }
  }
  std::fflush(stdout);
}

// The thread counts of (g): one, 8 and every CPU this process may run on.
std::vector<int> threadCounts() {
  cpu_set_t s;
  int cpus = sched_getaffinity(0, sizeof s, &s) == 0 ? CPU_COUNT(&s) : 1;
  std::vector<int> v = {1, std::min(8, cpus), cpus};
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// What (g) found, for its closing lines.
struct Speedups {
  int slow = 0, fast = 0, timedout = 0, differs = 0; // cases
  std::map<int, std::vector<double>> at, old; // threads -> speed-ups
} speedups;

// threads -- section (g) for one case: -s on one thread once, and when
// that took 0.3 s or more, -s with each thread count in turns (the order
// rotated every turn), 5 turns, 3 when one thread takes 2 s or more; the
// medians and the speed-ups over one thread. With --old the old build runs
// in the same turns, each thread count of each build in the rotation. A
// case past the time limit on one thread is shown so and not timed
// further.
void threads(const std::string &name, const std::string &in) {
  std::vector<int> tc = threadCounts();
  std::vector<std::string> builds = {exe};
  if (!old.empty()) builds.push_back(old);
  auto args = [](int j) {
    return std::vector<std::string>{"-j", std::to_string(j), "-s"};
  };
  Result first = run(exe, in, nullptr, args(1), limit);
  if (first.status != 0 && !first.timedout) {
    std::fprintf(stderr, "bench: %s failed on %s\n", exe.c_str(),
                 name.c_str());
    std::exit(1);
  }
  if (!first.timedout && first.seconds < 0.3) {
    speedups.fast++;
    return;
  }
  std::printf("| (g) %s | `%s` |", name.c_str(), first.out.c_str());
  if (first.timedout) {
    speedups.timedout++;
    std::printf(" > %g s |", limit);
    for (std::size_t i = 1; i < tc.size(); i++) std::printf(" | |");
    std::printf(old.empty() ? " |\n" : " | | |\n");
    std::fflush(stdout);
    return;
  }
  speedups.slow++;
  int turns = first.seconds >= 2 ? 3 : 5;
  std::vector<std::pair<int, int>> runs; // (build, threads)
  for (std::size_t w = 0; w < builds.size(); w++)
    for (int j : tc) runs.push_back({(int)w, j});
  std::map<std::pair<int, int>, std::vector<double>> t, cpu;
  std::map<std::pair<int, int>, bool> over;
  bool same = true;
  for (int i = 0; i < turns; i++)
    for (std::size_t r = 0; r < runs.size(); r++) {
      auto bj = runs[(i + r) % runs.size()];
      if (over[bj]) continue;
      const std::string &prog = builds[bj.first];
      Result x = run(prog, in, nullptr, args(bj.second), limit);
      if (x.timedout) {
        over[bj] = true;
        continue;
      }
      if (x.status != 0) {
        std::fprintf(stderr, "bench: %s -j %d failed on %s\n", prog.c_str(),
                     bj.second, name.c_str());
        std::exit(1);
      }
      same = same && x.out == first.out;
      t[bj].push_back(x.seconds), cpu[bj].push_back(x.cpu);
    }
  speedups.differs += !same;
  auto at = [&](int w, int j) {
    return over[{w, j}] ? limit : median(t[{w, j}]);
  };
  // the speed-up of build w on j threads, or 0 when either ran out
  auto speedup = [&](int w, int j) {
    return over[{w, 1}] || over[{w, j}] ? 0 : at(w, 1) / at(w, j);
  };
  std::printf(over[{0, 1}] ? " > %g s |" : " %.4f s |", at(0, 1));
  for (std::size_t w = 1; w < tc.size(); w++) {
    int j = tc[w];
    std::printf(over[{0, j}] ? " > %g s |" : " %.4f s |", at(0, j));
    if (double x = speedup(0, j))
      std::printf(" %.2fx |", x), speedups.at[j].push_back(x);
    else
      std::printf(" |");
  }
  int all = tc.back();
  if (!over[{0, 1}] && !over[{0, all}])
    std::printf(" %.2fx |", median(cpu[{0, all}]) / median(cpu[{0, 1}]));
  else
    std::printf(" |");
  if (!old.empty()) { // the old build's one thread and speed-ups
    std::printf(over[{1, 1}] ? " > %g s |" : " %.4f s |", at(1, 1));
    std::string ups;
    for (std::size_t w = 1; w < tc.size(); w++) {
      double x = speedup(1, tc[w]);
      char c[32];
      std::snprintf(c, sizeof c, x ? "%.2fx" : "-", x);
      ups += (w > 1 ? ", " : "") + std::string(c);
      if (x) speedups.old[tc[w]].push_back(x);
    }
    std::printf(" %s |", ups.c_str());
  }
  std::printf("%s\n", same ? "" : " OUTPUT DIFFERS |");
  std::fflush(stdout);
}

// What (h) found, for its closing lines.
struct Listed {
  std::vector<double> first, whole; // ratios to -s
  std::vector<double> fewWhole;      // whole, on cases of <= 1000 lines
  std::vector<double> written;       // whole, to -s plus cat, where over 2x
  int firstOver = 0, wholeOver = 0, wholeTimedOut = 0, notRun = 0, cases = 0;
  int writtenOver = 0;
  double firstWorst = 0, wholeWorst = 0;
} listed;

// bestWhole -- section (h) for one case: -s, the first line of -b (read
// from a pipe as it comes) and the whole of -b (written to /dev/null), in
// turns, the order rotated every turn, 5 turns (3 when -s takes 0.1 s or
// more); medians, and each over -s. -b is not run to its end when its
// summary counts more than 10^8 lines (the whole run is then the output).
// Where -b writes more than 1000 lines, the output may be what takes the
// time: cat then copies -b's output from the page cache to /dev/null in
// the same turns, and the last column is -b over -s plus cat, the time of
// a search that answered as fast as -s and wrote its lines as fast as cat
// copies them. The closing line sums it up where -b takes over twice -s.
void bestWhole(const std::string &name, const std::string &in) {
  Result s0 = run(exe, in, nullptr, with(exe, {"-s"}), limit);
  if (s0.timedout) {
    std::printf("| (h) %s | | > %g s | | | | | | | |\n", name.c_str(),
                limit);
    std::fflush(stdout);
    return;
  }
  if (s0.status != 0) {
    std::fprintf(stderr, "bench: %s failed on %s\n", exe.c_str(),
                 name.c_str());
    std::exit(1);
  }
  listed.cases++;
  std::string count = s0.out.substr(s0.out.rfind(' ') + 1);
  bool toEnd = count.size() <= 9 && std::atoll(count.c_str()) <= 100000000;
  int turns = s0.seconds >= 0.1 ? 3 : 5;
  std::vector<double> sum, first, whole, cat;
  bool wholeOut = false, firstOut = false;
  // -b's output in a file for cat, where it is more than 1000 lines
  char file[] = "/tmp/blockreach-bench-h-XXXXXX";
  bool copy = false;
  if (toEnd && std::atoll(count.c_str()) > 1000) {
    Result w = run(exe, in, nullptr, with(exe, {"-b"}), limit);
    if (!w.timedout && w.status == 0) {
      int fd = mkstemp(file);
      copy = fd >= 0 &&
             write(fd, w.out.data(), w.out.size()) == (ssize_t)w.out.size();
      if (fd >= 0) close(fd);
    }
  }
  for (int i = 0; i < turns; i++)
    for (int w = 0; w < 4; w++)
      switch ((i + w) % 4) {
      case 0: {
        Result x = run(exe, in, nullptr, with(exe, {"-s"}), limit);
        if (x.status != 0 || x.out != s0.out) {
          std::fprintf(stderr, "bench: -s differs between runs on %s\n",
                       name.c_str());
          std::exit(1);
        }
        sum.push_back(x.seconds);
        break;
      }
      case 1: {
        if (firstOut) break;
        Listing l = listing(in, limit, true, exe);
        if (!l.lines) firstOut = true;
        else first.push_back(l.first);
        break;
      }
      case 2: {
        if (!toEnd || wholeOut) break;
        Result x = run(exe, in, "/dev/null", with(exe, {"-b"}), limit);
        if (x.timedout) {
          wholeOut = true;
          break;
        }
        if (x.status != 0) {
          std::fprintf(stderr, "bench: -b failed on %s\n", name.c_str());
          std::exit(1);
        }
        whole.push_back(x.seconds);
        break;
      }
      case 3: {
        if (!copy) break;
        if (resident(file) < 1) run("/bin/cat", "", "/dev/null", {file});
        cat.push_back(run("/bin/cat", "", "/dev/null", {file}).seconds);
        break;
      }
      }
  if (copy) std::remove(file);
  double s = median(sum);
  std::string f = "> " + secs(limit), fr, b, br, c, cr;
  if (!firstOut) {
    double r = median(first) / s;
    f = secs(median(first)), fr = times(r);
    listed.first.push_back(r), listed.firstOver += r > 2;
    listed.firstWorst = std::max(listed.firstWorst, r);
  } else
    listed.firstOver++;
  if (!toEnd) {
    b = "not run (" + count + " lines)", listed.notRun++;
  } else if (wholeOut) {
    b = "> " + secs(limit), listed.wholeOver++, listed.wholeTimedOut++;
  } else {
    double r = median(whole) / s;
    b = secs(median(whole)), br = times(r);
    listed.whole.push_back(r), listed.wholeOver += r > 2;
    if (std::atoll(count.c_str()) <= 1000) listed.fewWhole.push_back(r);
    listed.wholeWorst = std::max(listed.wholeWorst, r);
    if (copy) {
      double q = median(whole) / (s + median(cat));
      c = secs(median(cat)), cr = times(q);
      if (r > 2) listed.written.push_back(q), listed.writtenOver += q > 2;
    }
  }
  std::printf("| (h) %s | `%s` | %s | %s | %s | %s | %s | %s | %s | %s |\n",
              name.c_str(), s0.out.c_str(), secs(s).c_str(), f.c_str(),
              fr.c_str(), b.c_str(), br.c_str(), count.c_str(), c.c_str(),
              cr.c_str());
  std::fflush(stdout);
}

// quartiles -- "median M (quartiles Q1 and Q3)" of a list, or "-".
std::string quartiles(std::vector<double> v) {
  if (v.empty()) return "-";
  std::sort(v.begin(), v.end());
  char c[96];
  std::snprintf(c, sizeof c, "median %.2fx (quartiles %.2fx and %.2fx)",
                v[v.size() / 2], v[v.size() / 4], v[3 * v.size() / 4]);
  return c;
}

} // namespace

int main(int argc, char **argv) {
  ownPeak = true; // the table shows the program's own peak memory
  std::string sections;
  std::vector<int> ns = {100, 200, 500, 1000, 2000, 5000, 10000},
                   ks = {2, 10, 50};
  for (int i = 1; i < argc; i++) {
    bool more = i + 1 < argc;
    if (!std::strcmp(argv[i], "--exe") && more)
      exe = argv[++i];
    else if (!std::strcmp(argv[i], "--limit") && more)
      limit = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--solver-limit") && more)
      solverLimit = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--old") && more)
      old = argv[++i];
    else if (!std::strcmp(argv[i], "--solvers"))
      solvers = true;
    else if (!std::strcmp(argv[i], "--jobs") && more)
      jobs = argv[++i];
    else if (!std::strcmp(argv[i], "--write") && more)
      writeTo = argv[++i];
    else if (!std::strcmp(argv[i], "--full"))
      ks = {1, 2, 5, 10, 20, 50};
    else if (!std::strcmp(argv[i], "--n") && more)
      ns = list(argv[++i]);
    else if (!std::strcmp(argv[i], "--k") && more)
      ks = list(argv[++i]);
    else if (std::strspn(argv[i], "abcdefgh") == std::strlen(argv[i]))
      sections += argv[i];
    else
      return std::fprintf(stderr,
                          "usage: bench [--exe PATH] [--old PATH] [--limit "
                          "SECONDS] [--solvers] [--solver-limit SECONDS] [--n "
                          "LIST] [--k LIST] [--full] [--write DIR] [--jobs N] "
                          "[SECTIONS "
                          "of abcdefgh]\n"),
             2;
  }
  if (sections.empty()) sections = "abcdefgh";
  if (ns.empty() || ks.empty())
    return std::fprintf(stderr, "bench: --n and --k need numbers\n"), 2;
  auto on = [&](char s) { return sections.find(s) != std::string::npos; };

  // The problems of (a) and (b), drawn in one fixed order whichever
  // sections run, so every run times the same graphs.
  std::mt19937_64 rng(2026);
  struct Case {
    std::string name, in; // in: the input text
  };
  // solve -- the program's row of a case of (b) or (d), and the solvers'
  // beside it with --solvers.
  auto solve = [&](const char *section, const Case &c) {
    Timing t = row(section, c.name, c.in, 5);
    if (solvers)
      versus("(" + std::string(section) + ") " + c.name, parse(c.in), "",
             t.timedout ? "" : t.out, t.median, seconds(t));
    return t.median;
  };
  std::vector<Case> a = {
      {"(a) 8 successors each, k = 6", gen(rng, Sparse, 54, 6, 8).text(0)},
      {"(a) 3 successors each, vertex 1 has 9, k = 6",
       star(rng, 3, 6).text(0)}};
  std::vector<Case> b;
  for (int deg : {3, 5, 8, 12})
    for (int k = 10; k <= 26; k += 4)
      for (int seed = 0; seed < 2; seed++)
        b.push_back({std::to_string(deg) + " successors each, vertex 1 has " +
                         std::to_string(k + 3) + ", k = " + std::to_string(k),
                     star(rng, deg, k).text(0)});
  for (int k = 10; k <= 26; k += 8)
    b.push_back({"half of all edges, vertex 1 has " + std::to_string(k + 3) +
                     ", k = " + std::to_string(k),
                 gen(rng, Dense, 54, k, 0, k + 3).text(0)});

  if (sections.find_first_of("abcd") != std::string::npos)
    std::printf(old.empty() ? "| case | answer | blockreach | reference or "
                              "cat | ratio | peak KiB |\n"
                            : "| case | answer | blockreach | old build or "
                              "cat | ratio | peak KiB |\n");
  if (sections.find_first_of("abcd") != std::string::npos)
    std::printf("|---|---|---|---|---|---|\n");

  // (a) search cases the exhaustive reference can still finish.
  if (on('a'))
    for (auto &c : a) {
      const std::string &in = c.in;
      if (!old.empty()) { // against the old build instead of the reference
        row("a", c.name.substr(4), in, 11);
        continue;
      }
      Timing ref = time(REFERENCE, in, 3, {"all"}),
             got = time(exe, in, 11, {}, false, limit);
      if (!got.timedout && ref.out != got.out)
        return std::fprintf(stderr, "bench: differs\n"), 1;
      std::printf("| %s | `%s` | %s | %.2f s | %.0fx | %ld |\n", c.name.c_str(),
                  ref.out.c_str(), seconds(got).c_str(), ref.median,
                  ref.median / got.median, got.maxrss);
      std::fflush(stdout);
    }

  // (b) search cases beyond the reference: vertex 1 has k + 3 successors,
  // so no blocking set isolates it. Target: each under a second.
  if (on('b')) {
    double worst = 0;
    for (auto &c : b) worst = std::max(worst, solve("b", c));
    std::printf("| (b) slowest | | %.4f s | | | |\n", worst);
  }

  // (c) output-bound: no edges, every set isolates; 4292145 lines of 23
  // bytes at n = 30, 498501 of 8 at n = 1000.
  std::string notes;
  if (on('c')) {
    for (auto [in, name] :
         {std::pair{"30 0 8", "30 vertices, no edges, k = 8"},
          std::pair{"1000 0 2", "1000 vertices, no edges, k = 2"}}) {
      notes += outputBound(in, name, exe);
      if (!old.empty() && std::atoi(in) <= 54) // the old build's limit
        notes += outputBound(in, name + std::string(", old build"), old);
    }
  }

  // (d) structured graphs, n = 52..54, where the random cases' pruning
  // meets independent pieces, disjoint paths, matchings and long chains.
  // Vertex 1 has more than k successors in every one. Target: each under
  // a second.
  std::vector<Case> d;
  {
    std::mt19937_64 srng(54);
    auto add = [&](std::string name, Problem p) {
      d.push_back({name + ", k = " + std::to_string(p.k), p.text(0)});
    };
    for (int k : {6, 13, 20, 25})
      add("26 private pieces of 2 (n = 53)", privatePieces(26, k));
    for (int k : {8, 17})
      add("17 paths of 3 and 1 of 2, last vertices to every vertex",
          paths(lengths(17, 3, 1, 2), FanIn, k));
    add("17 paths of 3, last vertices to every vertex (n = 52)",
        paths(lengths(17, 3), FanIn, 16));
    add("13 paths of 4 and 1 of 1, last vertices to every vertex",
        paths(lengths(13, 4, 1, 1), FanIn, 12));
    for (int k : {10, 17})
      add("17 paths of 3 and 1 of 2, last vertices joined",
          paths(lengths(17, 3, 1, 2), EndsJoined, k));
    for (int k : {12, 20})
      add("11 paths of 3 and 10 of 2, last vertices joined",
          paths(lengths(11, 3, 10, 2), EndsJoined, k));
    add("17 paths of 3 and 1 of 2, last vertices in a ring",
        paths(lengths(17, 3, 1, 2), Ring, 17));
    add("26 paths of 2 and 1 of 1, last vertices in a ring",
        paths(lengths(26, 2, 1, 1), Ring, 20));
    add("layers of 13, matchings", layered(srng, 54, 13, 0, 12));
    add("layers of 13, matchings and 10 more edges",
        layered(srng, 54, 13, 10, 12));
    add("layers of 17, matchings and 5 more edges (n = 52)",
        layered(srng, 52, 17, 5, 16));
    add("layers of 9, matchings and 20 more edges",
        layered(srng, 54, 9, 20, 8));
    add("grid 9 wide", grid(54, 9, false, 8));
    add("grid 13 wide (n = 53)", grid(53, 13, false, 12));
    add("torus 9 wide", grid(54, 9, true, 8));
    add("torus 13 wide (n = 53)", grid(53, 13, true, 12));
    add("tree, 20 under vertex 1, 30 cross edges",
        treeCross(srng, 54, 20, 30, 15));
    add("tree, 20 under vertex 1, 30 cross edges",
        treeCross(srng, 54, 20, 30, 19));
    add("tree, 12 under vertex 1, 60 cross edges",
        treeCross(srng, 54, 12, 60, 11));
    add("17 copies of a 3-vertex piece (n = 52)",
        pieces(srng, 52, 3, 17, 1, 0.5, 16));
    add("13 copies of a 4-vertex piece (n = 53)",
        pieces(srng, 53, 4, 13, 1, 0.4, 12));
    add("8 copies of a 6-vertex piece, 2 entries",
        pieces(srng, 54, 6, 8, 2, 0.3, 15));
    add("6 copies of an 8-vertex piece, 2 entries",
        pieces(srng, 54, 8, 6, 2, 0.3, 11));
    add("26 private pieces of 2, relabelled",
        relabel(privatePieces(26, 13), srng));
    add("17 paths of 3 and 1 of 2, last vertices joined, relabelled",
        relabel(paths(lengths(17, 3, 1, 2), EndsJoined, 17), srng));
    // and the inputs the hunt found hard, in bench/hard
    for (auto &f : inputs(HARD)) {
      std::ifstream is(f);
      std::string in((std::istreambuf_iterator<char>(is)), {});
      d.push_back({"hard/" + f.filename().string(), in});
    }
  }
  if (on('d')) {
    double worst = 0;
    int over = 0;
    for (auto &c : d) {
      double t = solve("d", c);
      worst = std::max(worst, t), over += t >= 1;
    }
    std::printf("| (d) slowest; %d of %zu at 1 s or more | | %s | | | |\n",
                over, d.size(),
                seconds({worst, 0, "", limit > 0 && worst >= limit}).c_str());
  }

  // (e) -b on the search cases of (b) and (d): the first line against the
  // summary alone, and how many lines a second. Target: the first line
  // within twice the summary's time.
  if (on('e')) {
    if (old.empty())
      std::printf("\n| case | answer | summary (-s) | first line of -b | "
                  "ratio | lines of -b | lines/s |\n"
                  "|---|---|---|---|---|---|---|\n");
    else
      std::printf("\n| case | answer | -s | -s, old build | ratio | first "
                  "line of -b | the same, old build | ratio |\n"
                  "|---|---|---|---|---|---|---|---|\n");
    double worst = 0;
    for (auto *cases : {&b, &d})
      for (auto &c : *cases) worst = std::max(worst, best(c.name, c.in));
    std::printf("| (e) largest ratio | | | | %.2fx | | |\n", worst);
  }

  if (!ratios.empty()) {
    std::sort(ratios.begin(), ratios.end());
    std::printf("\nAgainst the old build (%s), time over the old build's "
                "time: median %.2fx, quartiles %.2fx and %.2fx, largest %.2fx, "
                "over %zu rows of (a), (b), (d) and (e).\n",
                old.c_str(), ratios[ratios.size() / 2],
                ratios[ratios.size() / 4], ratios[3 * ratios.size() / 4],
                worstRatio, ratios.size());
  }

  if (on('f')) largeSection(ns, ks);
  if (!writeTo.empty()) return 0;

  // (g) threads: -s on 1, 8 and all CPUs' threads for every case of (b),
  // (d) and hard/large that takes 0.3 s or more on one thread, and for
  // (f)'s families at n = 100 (each k) and n = 2000 (the first k). Targets:
  // 5 times as fast on 8 threads, 8 times on 15.
  if (on('g')) {
    bool peak = ownPeak;
    ownPeak = false; // no tracing: the times alone
    std::vector<int> tc = threadCounts();
    std::printf("\n| case | answer | -s -j 1 |");
    for (std::size_t i = 1; i < tc.size(); i++)
      std::printf(" -j %d | speed-up |", tc[i]);
    std::printf(" CPU time, -j %d over -j 1 |", tc.back());
    if (!old.empty()) {
      std::printf(" old build, -j 1 | old build, speed-ups on");
      for (std::size_t i = 1; i < tc.size(); i++)
        std::printf("%s %d", i > 1 ? "," : "", tc[i]);
      std::printf(" |");
    }
    std::printf("\n|---|---|---|");
    for (std::size_t i = 1; i < tc.size(); i++) std::printf("---|---|");
    std::printf(old.empty() ? "---|\n" : "---|---|---|\n");
    for (auto *cases : {&b, &d})
      for (auto &c : *cases) threads(c.name, c.in);
    for (auto &file : inputs(HARD "/large")) {
      std::ifstream is(file);
      std::string in((std::istreambuf_iterator<char>(is)), {});
      threads("hard/large/" + file.filename().string(), in);
    }
    std::map<std::pair<int, int>, bool> over; // (family, k) ran out
    for (auto [n, k0] : {std::pair{100, -1}, std::pair{2000, ks[0]}})
      for (int f = 0; f < LargeFamilies; f++)
        for (int k : ks) {
          if ((k0 >= 0 && k != k0) || over[{f, k}]) continue;
          int before = speedups.timedout;
          threads("(f) " + std::string(largeName(f)) + ", n = " +
                      std::to_string(n) + ", k = " + std::to_string(k),
                  large(f, n, k, 1000003ull * f + 1009ull * n + k).text(0));
          over[{f, k}] = speedups.timedout > before;
        }
    std::printf("\n(g): %d cases took 0.3 s or more on one thread, %d less, "
                "%d ran out of the %g s%s.",
                speedups.slow, speedups.fast, speedups.timedout, limit,
                speedups.differs ? "; OUTPUTS DIFFER" : "");
    for (std::size_t i = 1; i < tc.size(); i++) {
      int j = tc[i];
      double target = j >= 15 ? 8 : j >= 8 ? 5 : 0;
      auto &v = speedups.at[j];
      long met = std::count_if(v.begin(), v.end(),
                               [&](double x) { return x >= target; });
      std::printf(" Speed-up on %d threads: %s, smallest %.2fx", j,
                  quartiles(v).c_str(),
                  v.empty() ? 0 : *std::min_element(v.begin(), v.end()));
      if (target > 0)
        std::printf(", %ld of %zu at %gx or more", met, v.size(), target);
      if (!old.empty())
        std::printf("; the old build %s", quartiles(speedups.old[j]).c_str());
      std::printf(".");
    }
    std::printf("\n");
    std::fflush(stdout);
    ownPeak = peak;
  }

  // (h) -b against -s on every case of (b), (d) and hard/large: the first
  // line and the whole run. Targets: both within twice -s's time.
  if (on('h')) {
    bool peak = ownPeak;
    ownPeak = false;
    std::printf("\n| case | answer | -s | first line of -b | ratio | whole "
                "-b | ratio | lines | cat of -b's lines | -b over -s + cat "
                "|\n|---|---|---|---|---|---|---|---|---|---|\n");
    for (auto *cases : {&b, &d})
      for (auto &c : *cases) bestWhole(c.name, c.in);
    for (auto &file : inputs(HARD "/large")) {
      std::ifstream is(file);
      std::string in((std::istreambuf_iterator<char>(is)), {});
      bestWhole("hard/large/" + file.filename().string(), in);
    }
    std::printf(
        "\n(h), over -s, on %d cases that -s finished: first line of -b %s, "
        "largest %.2fx, %d over 2x; whole -b %s, largest %.2fx, %d over 2x "
        "(%d of them past the %g s), %d not run to the end; whole -b on "
        "the %zu cases of at most 1000 lines: %s, largest %.2fx, %ld over "
        "2x; whole -b over -s plus cat, on the %zu cases over 2x of -s: %s, "
        "largest %.2fx, %d over 2x.\n",
        listed.cases, quartiles(listed.first).c_str(), listed.firstWorst,
        listed.firstOver, quartiles(listed.whole).c_str(), listed.wholeWorst,
        listed.wholeOver, listed.wholeTimedOut, limit, listed.notRun,
        listed.fewWhole.size(), quartiles(listed.fewWhole).c_str(),
        listed.fewWhole.empty() ? 0
                                : *std::max_element(listed.fewWhole.begin(),
                                                    listed.fewWhole.end()),
        (long)std::count_if(listed.fewWhole.begin(), listed.fewWhole.end(),
                            [](double x) { return x > 2; }),
        listed.written.size(), quartiles(listed.written).c_str(),
        listed.written.empty()
            ? 0
            : *std::max_element(listed.written.begin(), listed.written.end()),
        listed.writtenOver);
    std::fflush(stdout);
    ownPeak = peak;
  }

  if (solvers) {
    std::printf("\nSide by side with general solvers (one run each, killed "
                "after %g s; ratio: the solver's time over the program's):\n\n"
                "| case | answer | blockreach | CBC | ratio | clingo, minimum "
                "| ratio | clingo, count | ratio | agree |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n",
                solverLimit);
    for (auto &r : versusRows) std::printf("%s\n", r.c_str());
    std::printf("\nDisagreements: %d. A solver faster than the program: %d "
                "cases; a solver finished where the program did not: %d.\n",
                disagreements, solverFaster, solverOnly);
  }

  std::printf("\n%sprogram: %s; %sruns past %g s are killed.\n",
              notes.c_str(), exe.c_str(),
              sections.find_first_of("abcdef") != std::string::npos
                  ? "peak KiB is the program's own peak resident size (VmHWM "
                    "as it exits); "
                  : "",
              limit);
}
