// hunt -- look for inputs that make the program slow. First it times
// generated problems from every family (structured and random, at n = 54
// and at n = 100 to 1000, vertex 1 always given more successors than k, so
// the answer is a search), then it climbs from the slowest: it mutates one
// of the slowest found so far (adds, removes or redirects a few edges,
// renames the vertices, moves k) and keeps the mutant when it is slower.
// Several runs go in parallel.
//
//   hunt [--exe PATH] [--seconds S] [--workers W] [--limit L] [--seed N]
//        [--out PREFIX] [--small] [--jobs N]
//   hunt --compare FILE --with OTHER [--exe PATH] [--reps R] [--limit L]
//
// The first form runs for S seconds (default 600) with W workers (default
// 6), kills a run after L seconds (default 20), prints a line on every new
// slowest case and every 30 seconds, and keeps the slowest input in
// PREFIX.txt (default hunt-slowest), the four after it in PREFIX-2.txt to
// PREFIX-5.txt at the end, and when those ran out of time the slowest that
// did not in PREFIX-finished.txt. --small keeps to n = 54; the program
// runs with -j 1 where it takes -j (--jobs N: -j N). The second
// times the program (or PATH) and OTHER on one input, R runs each (default
// 5), and says whether they agree.
#include "../tests/gen.h"
#include "../tests/proc.h"
#include "large.h"
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

struct Found {
  Problem p;
  std::string what; // how it was made
  double seconds;   // the time it took, or the limit when it ran out
  std::string out;
  bool timedout;
};

std::string exe = BLOCKREACH;
double limit = 20;
bool small = false;     // n = 54 only
std::string jobs = "1"; // --jobs: the program's threads, where it takes -j

// with -- `-j JOBS` for a program that takes -j (one search thread unless
// asked otherwise, so that the workers do not compete for the CPUs);
// builds from before -j take none.
std::vector<std::string> with(const std::string &prog) {
  static std::mutex mu;
  static std::map<std::string, bool> takes;
  std::lock_guard lock(mu);
  if (!takes.count(prog))
    takes[prog] = run(prog, "1 0 0", nullptr, {"-j", "1", "-s"}).status == 0;
  return takes[prog] ? std::vector<std::string>{"-j", jobs}
                     : std::vector<std::string>{};
}

// fix -- keep vertex 1 above k successors, and k at least 1.
void fix(Problem &p, std::mt19937_64 &rng) {
  p.k = std::max(p.k, 1);
  int d = successors(p);
  for (int tries = 0; d <= p.k && tries < 1000; tries++)
    p.edges.push_back({1, 2 + (int)(rng() % (p.n - 1))}), d = successors(p);
  p.k = std::min(p.k, d - 1);
}

// fresh -- a new problem from a random family: at n = 54 a third of the
// time (always with --small), else at n = 100 to 1000, where half are the
// families of the benchmark's section (f).
Found fresh(std::mt19937_64 &rng) {
  auto pick = [&](int lo, int hi) { return lo + (int)(rng() % (hi - lo + 1)); };
  const int n = small || rng() % 3 == 0 ? 54 : pick(100, 1000);
  Found f{};
  std::ostringstream what;
  if (n > 54) what << "n = " << n << ", ";
  int kind = pick(0, n > 54 ? 3 : 2);
  // structured, k just under vertex 1's successors or well under
  if (kind == 0) {
    Shape s = Shape(pick(0, Shapes - 1));
    if (n > 54 && (s == PathsFanIn || s == Pendants))
      s = PathsJoined; // n^2 edges
    f.p = shaped(rng, s, n, 0);
    int d = std::max(2, successors(f.p));
    int hi = std::min(d - 1, n > 54 ? 60 : d);
    f.p.k = pick(std::min(std::max(1, d / 3), hi), hi);
    what << shapeName(s);
    if (rng() % 2) f.p = relabel(f.p, rng), what << ", relabelled";
  } else if (kind == 1) { // sparse: 2 to 16 successors each
    int deg = pick(2, 16), k = pick(n > 54 ? 1 : 4, 30);
    f.p = gen(rng, Sparse, n, k, deg, k + pick(1, 8));
    what << "sparse, " << deg << " successors each";
  } else if (kind == 2) { // dense or acyclic
    int k = pick(4, 30);
    Family fam = rng() % 2 && n <= 200 ? Dense : Acyclic;
    f.p = gen(rng, fam, n, k, 0, k + pick(1, 8));
    what << (fam == Dense ? "dense" : "acyclic");
  } else { // the families of section (f)
    int fam = pick(0, LargeFamilies - 1), k = pick(1, 50);
    f.p = large(fam, n, k, rng());
    what << largeName(fam);
  }
  fix(f.p, rng);
  what << ", k = " << f.p.k;
  f.what = what.str();
  return f;
}

// mutate -- a few edges added, removed or redirected, or the vertices
// renamed, or k moved by one.
Found mutate(const Found &from, std::mt19937_64 &rng) {
  Found f{from.p, from.what, 0, "", false};
  Problem &p = f.p;
  auto vert = [&] { return 1 + (int)(rng() % p.n); };
  int how = (int)(rng() % 10), times = 1 + (int)(rng() % 4);
  const char *said = "";
  if (how == 0) {
    p = relabel(p, rng), said = "relabel";
  } else if (how == 1) {
    p.k += rng() % 2 ? 1 : -1, said = "k";
  } else {
    for (int i = 0; i < times; i++) {
      int op = (int)(rng() % 3);
      if (op == 0 || p.edges.empty()) {
        p.edges.push_back({vert(), vert()});
      } else {
        std::size_t e = rng() % p.edges.size();
        if (op == 1)
          p.edges.erase(p.edges.begin() + e);
        else
          (rng() % 2 ? p.edges[e].first : p.edges[e].second) = vert();
      }
    }
    said = "edges";
  }
  fix(p, rng);
  auto at = f.what.find(" +");
  std::string base = at == std::string::npos ? f.what : f.what.substr(0, at);
  int steps = at == std::string::npos ? 0 : std::atoi(f.what.c_str() + at + 2);
  f.what = base + " +" + std::to_string(steps + 1) +
           " mutations (last: " + said + ", k = " + std::to_string(p.k) + ")";
  return f;
}

void time1(Found &f, const std::string &prog) {
  Result r;
  for (int tries = 0;; tries++) { // a rebuild may be replacing the program
    try {
      r = run(prog, f.p.text(0), nullptr, with(prog), limit);
      break;
    } catch (const std::runtime_error &e) {
      if (tries == 10) throw;
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }
  f.timedout = r.timedout;
  f.seconds = r.timedout ? limit : r.seconds;
  f.out = r.timedout ? "" : r.out;
  if (!r.timedout && r.status != 0) {
    std::fprintf(stderr, "hunt: status %d on\n%s\n", r.status,
                 f.p.text(0).c_str());
    std::exit(1);
  }
}

// save -- the input as a file: the header line, then one edge a line.
void save(const Found &f, const std::string &file) {
  std::ofstream os(file);
  os << f.p.n << ' ' << f.p.edges.size() << ' ' << f.p.k << '\n';
  for (auto [a, b] : f.p.edges) os << a << ' ' << b << '\n';
}

std::string describe(const Found &f) {
  char s[64];
  std::snprintf(s, sizeof s, f.timedout ? "> %g s" : "%.4f s", f.seconds);
  return std::string(s) + "  `" + (f.timedout ? "?" : f.out) + "`  " + f.what;
}

int hunt(double seconds, int workers, std::uint64_t seed,
         const std::string &prefix) {
  std::mutex mu;
  std::vector<Found> pool; // the slowest so far, slowest first
  const std::size_t keep = 12;
  long runs = 0;
  auto t0 = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
        .count();
  };
  double last = 0;
  std::atomic<bool> stop{false};
  auto offer = [&](Found f) { // under mu
    runs++;
    bool best = pool.empty() || f.seconds > pool[0].seconds;
    pool.push_back(std::move(f));
    std::stable_sort(pool.begin(), pool.end(),
                     [](auto &a, auto &b) { return a.seconds > b.seconds; });
    // at most 5 that ran out of time (slowest, but no use to climb from),
    // and the `keep` slowest that finished
    std::size_t over = 0, done = 0;
    std::erase_if(pool, [&](const Found &g) {
      return g.timedout ? ++over > 5 : ++done > keep;
    });
    if (best) {
      save(pool[0], prefix + ".txt");
      std::printf("[%4.0f s] %ld runs, new slowest: %s\n", elapsed(), runs,
                  describe(pool[0]).c_str());
    } else if (elapsed() - last > 30) {
      std::string done; // the slowest that finished, when the slowest did not
      for (auto &g : pool)
        if (!g.timedout) {
          if (pool[0].timedout) done = "; finished: " + describe(g);
          break;
        }
      std::printf("[%4.0f s] %ld runs, slowest %s%s\n", elapsed(), runs,
                  describe(pool[0]).c_str(), done.c_str());
    } else {
      return;
    }
    last = elapsed();
    std::fflush(stdout);
  };
  auto work = [&](int id) {
    std::mt19937_64 rng(seed * 1000 + id);
    while (!stop) {
      Found f{};
      double bar = 0;
      {
        std::lock_guard lock(mu);
        // explore for the first third, then mostly climb
        bool explore =
            pool.size() < keep || elapsed() < seconds / 3 || rng() % 5 == 0;
        // climb from one of the four slowest that finished in time; a
        // mutant of one that ran out could not show itself slower
        std::vector<std::size_t> open;
        for (std::size_t j = 0; j < pool.size(); j++)
          if (!pool[j].timedout) open.push_back(j);
        if (!explore && !open.empty()) {
          std::size_t parent =
              open[std::min<std::size_t>(rng() % 4, open.size() - 1)];
          f = mutate(pool[parent], rng);
          bar = pool[parent].seconds;
        }
      }
      if (f.p.n == 0) f = fresh(rng);
      time1(f, exe);
      // a mutant that looks slower is timed twice more; its median counts
      if (bar > 0 && f.seconds > bar && !f.timedout) {
        Found g = f, h = f;
        time1(g, exe), time1(h, exe);
        double t[3] = {f.seconds, g.seconds, h.seconds};
        std::sort(t, t + 3);
        f.seconds = t[1];
        f.timedout = g.timedout && h.timedout; // two of three ran out
      }
      std::lock_guard lock(mu);
      if (bar == 0 || f.seconds > bar)
        offer(std::move(f));
      else
        runs++;
    }
  };
  std::vector<std::thread> ts;
  for (int i = 0; i < workers; i++) ts.emplace_back(work, i);
  while (elapsed() < seconds)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  stop = true;
  for (auto &t : ts) t.join();
  std::printf("done: %ld runs in %.0f s. Slowest:\n", runs, elapsed());
  for (std::size_t i = 0; i < pool.size() && i < 5; i++) {
    std::string file = prefix + (i ? "-" + std::to_string(i + 1) : "") + ".txt";
    save(pool[i], file);
    std::printf("  %s: %s\n", file.c_str(), describe(pool[i]).c_str());
  }
  // and the slowest that finished within the limit, when those above did not
  for (auto &f : pool)
    if (!f.timedout) {
      if (pool[0].timedout) {
        save(f, prefix + "-finished.txt");
        std::printf("Slowest that finished: %s-finished.txt: %s\n",
                    prefix.c_str(), describe(f).c_str());
      }
      break;
    }
  return 0;
}

int compare(const std::string &file, const std::string &other, int reps) {
  std::ifstream is(file);
  std::string in((std::istreambuf_iterator<char>(is)), {});
  if (in.empty())
    return std::fprintf(stderr, "hunt: cannot read %s\n", file.c_str()), 2;
  std::string outs[2];
  for (int w = 0; w < 2; w++) {
    const std::string &prog = w ? other : exe;
    std::vector<double> t;
    bool out = false;
    for (int i = 0; i < reps && !out; i++) {
      Result r = run(prog, in, nullptr, with(prog), limit);
      out = r.timedout;
      t.push_back(r.seconds);
      outs[w] = out ? "" : r.out;
    }
    std::sort(t.begin(), t.end());
    if (out)
      std::printf("%s: > %g s\n", prog.c_str(), limit);
    else
      std::printf("%s: %.4f s (median of %d), `%s`\n", prog.c_str(),
                  t[t.size() / 2], reps, outs[w].c_str());
  }
  bool both = !outs[0].empty() && !outs[1].empty();
  std::printf("%s\n", !both ? "not compared (a run ran out of time)"
                      : outs[0] == outs[1] ? "same output"
                                           : "OUTPUTS DIFFER");
  return both && outs[0] != outs[1];
}

} // namespace

int main(int argc, char **argv) {
  double seconds = 600;
  int workers = 6, reps = 5;
  std::uint64_t seed = 1;
  std::string prefix = "hunt-slowest", file, other;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--exe" && more)
      exe = argv[++i];
    else if (a == "--seconds" && more)
      seconds = std::atof(argv[++i]);
    else if (a == "--workers" && more)
      workers = std::max(1, std::atoi(argv[++i]));
    else if (a == "--limit" && more)
      limit = std::atof(argv[++i]);
    else if (a == "--seed" && more)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--out" && more)
      prefix = argv[++i];
    else if (a == "--compare" && more)
      file = argv[++i];
    else if (a == "--with" && more)
      other = argv[++i];
    else if (a == "--reps" && more)
      reps = std::max(1, std::atoi(argv[++i]));
    else if (a == "--small")
      small = true;
    else if (a == "--jobs" && more)
      jobs = argv[++i];
    else
      return std::fprintf(stderr, "usage: see the top of bench/hunt.cpp\n"), 2;
  }
  if (!file.empty()) return compare(file, other.empty() ? exe : other, reps);
  return hunt(seconds, workers, seed, prefix);
}
