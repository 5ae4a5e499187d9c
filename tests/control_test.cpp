// Runs that stop early or come in parts: --part and --merge against the
// summary of the whole search; --time-limit and Ctrl-C, whose one line must
// hold bounds around the true answer and a set that gives the upper one;
// and the progress line, which must leave standard output as it was.
#include "gen.h"
#include "proc.h"
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace {

std::string file(const std::string &name) {
  std::ifstream f(std::string(SOURCE_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// reach -- how many vertices vertex 1 reaches in the problem `in` ("n m k"
// and edges) with the vertices `blocked` blocked
int reach(const std::string &in, const std::vector<int> &blocked) {
  std::istringstream s(in);
  int n, m, k;
  s >> n >> m >> k;
  std::vector<std::vector<int>> out(n + 1);
  for (int a, b; m-- > 0 && s >> a >> b;) out[a].push_back(b);
  std::vector<char> seen(n + 1, 0);
  for (int b : blocked) seen[b] = 1;
  std::vector<int> todo{1};
  seen[1] = 1;
  int count = 0;
  while (!todo.empty()) {
    int a = todo.back();
    todo.pop_back();
    count++;
    for (int b : out[a])
      if (!seen[b]) seen[b] = 1, todo.push_back(b);
  }
  return count;
}

std::vector<int> numbers(const std::string &text) {
  std::istringstream s(text);
  std::vector<int> v;
  for (int x; s >> x;) v.push_back(x);
  return v;
}

// spawn -- the program on standard input `in` with `args`, its standard
// output a pipe the caller reads (out), its standard error a file; wait
// collects the status and both outputs
struct Spawned {
  pid_t pid;
  int out, err;
  Result wait(std::string got) {
    for (char buf[65536]; ssize_t r = read(out, buf, sizeof buf);)
      if (r > 0) got.append(buf, r); else break;
    int st = 0;
    waitpid(pid, &st, 0);
    Result r{got, slurp(err), WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st), 0, 0};
    close(out), close(err);
    return r;
  }
};
Spawned spawn(const std::string &in, std::vector<const char *> args) {
  int fin = scratch(), ferr = scratch(), p[2];
  EXPECT_EQ(pwrite(fin, in.data(), in.size(), 0), (ssize_t)in.size());
  EXPECT_EQ(pipe2(p, O_CLOEXEC), 0);
  args.insert(args.begin(), BLOCKREACH);
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fin, 0), dup2(p[1], 1), dup2(ferr, 2);
    execv(BLOCKREACH, const_cast<char *const *>(args.data()));
    _exit(127);
  }
  close(fin), close(p[1]);
  return {pid, p[0], ferr};
}

// parts -- the tallies of all `of` parts of the search of `in`, in the
// order the rng shuffles them
std::string parts(const std::string &in, int of, std::vector<std::string> args,
                  std::mt19937_64 &rng) {
  std::vector<std::string> lines;
  for (int i = 1; i <= of; i++) {
    std::vector<std::string> a = args;
    a.push_back("--part=" + std::to_string(i) + "/" + std::to_string(of));
    Result r = run(BLOCKREACH, in, nullptr, a);
    EXPECT_EQ(r.status, 0) << r.err;
    lines.push_back(r.out);
  }
  std::shuffle(lines.begin(), lines.end(), rng);
  std::string all;
  for (const std::string &l : lines) all += l;
  return all;
}

// For N = 1..16 parts, one or two threads each, the merged tallies give
// the summary of the whole search, on searches, on sets that isolate
// vertex 1 and on k out of range.
TEST(Parts, MergedTalliesAreTheSummary) {
  std::mt19937_64 rng(1313);
  int bad = 0;
  for (int i = 0; i < 240 && bad < 5; i++) {
    int n = 8 + (int)(rng() % 47);
    Problem p;
    if (i % 4) {
      p = searchGraph(rng, i, n);
      p.k = 1 + (int)(rng() % std::min(succ1(p) - 1, 8));
    } else {
      p = gen(rng, Family(i % Families), n, -1 + (int)(rng() % (n + 2)));
    }
    std::string in = p.text(0);
    std::vector<std::string> args = {"-j", i % 2 ? "1" : "2"};
    if (i % 2 == 0) args.push_back("--threads-after=0");
    int of = 1 + i % 16;
    Result whole = run(BLOCKREACH, in, nullptr, {"-s"});
    Result merged =
        run(BLOCKREACH, parts(in, of, args, rng), nullptr, {"--merge"});
    if (merged.out != whole.out || merged.status != 0) {
      bad++;
      ADD_FAILURE() << "input:\n" << in << "\nin " << of << " parts: "
                    << merged.out << merged.err << "\nwhole: " << whole.out;
    }
  }
}

// The tallies are files too, and more than one; "-" is standard input.
TEST(Parts, MergeReadsFilesAndStandardInput) {
  std::mt19937_64 rng(7);
  std::string in = file("bench/hard/sparse-13-k21.txt");
  std::string all = parts(in, 3, {"-j", "2"}, rng);
  std::string one = all.substr(0, all.find('\n') + 1), rest = all.substr(one.size());
  char name[] = "/tmp/blockreach-parts-XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, one.data(), one.size()), (ssize_t)one.size());
  close(fd);
  Result r = run(BLOCKREACH, rest, nullptr, {"--merge", name, "-"});
  unlink(name);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, run(BLOCKREACH, in, nullptr, {"-s"}).out);
}

// A set of tallies that is damaged, incomplete, repeated or mixed from
// two searches is refused with one line and status 1.
TEST(Parts, RefusesWhatIsNotOneWholeSearch) {
  std::mt19937_64 rng(3);
  std::string in = file("bench/hard/sparse-13-k21.txt");
  std::string other = in;
  other.replace(other.find('\n') - 2, 2, "20"); // k = 20
  auto line = [](const std::string &all, int i) {
    std::istringstream s(all);
    std::string l;
    for (int j = 0; j <= i; j++) std::getline(s, l);
    return l + "\n";
  };
  // the parts in order 1..4, so that line(all, i) is part i + 1
  std::string all;
  for (int i = 1; i <= 4; i++)
    all += run(BLOCKREACH, in, nullptr, {"--part=" + std::to_string(i) + "/4"}).out;
  std::string l1 = line(all, 0), l2 = line(all, 1), l3 = line(all, 2),
              l4 = line(all, 3);
  std::string edited = l2;
  edited[edited.find(" 21 ") + 2] = '0'; // its count, 21 -> 20
  struct Case {
    const char *name;
    std::string text, err;
  } cases[] = {
      {"missing", l1 + l2 + l4,
       "blockreach: 1 of the 4 parts are missing, part 3/4 the first\n"},
      {"repeated", l1 + l2 + l3 + l2 + l4,
       "blockreach: standard input:4: part 2/4 is given twice\n"},
      {"edited", l1 + edited + l3 + l4,
       "blockreach: standard input:2: not a sound part's tally "
       "(blockreach-part 1 I/N ID BEST WAYS CHECK): " +
           edited.substr(0, std::min<std::size_t>(60, edited.size() - 1)) + "\n"},
      {"cut short", l1 + l2.substr(0, l2.size() - 5) + "\n" + l3 + l4, ""},
      {"another input",
       l1 + l2 + run(BLOCKREACH, other, nullptr, {"--part=3/4"}).out + l4, ""},
      {"another split",
       l1 + l2 + run(BLOCKREACH, in, nullptr, {"--part=3/5"}).out + l4, ""},
      {"not a tally", l1 + "29 43877\n" + l3 + l4, ""},
  };
  for (const Case &c : cases) {
    Result r = run(BLOCKREACH, c.text, nullptr, {"--merge"});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    if (!c.err.empty()) {
      EXPECT_EQ(r.err, c.err) << c.name;
    }
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << r.err;
    EXPECT_EQ(r.err.rfind("blockreach: ", 0), 0u) << c.name;
  }
  EXPECT_NE(run(BLOCKREACH, l1 + l2 + run(BLOCKREACH, other, nullptr, {"--part=3/4"}).out + l4,
                nullptr, {"--merge"})
                .err.find("is of another search than part 1/4 (input"),
            std::string::npos);
  Result whole = run(BLOCKREACH, l4 + l3 + l2 + l1, nullptr, {"--merge"});
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.out, run(BLOCKREACH, in, nullptr, {"-s"}).out);
}

// stopsAsItShould -- the stop line of a halted search of `in`, whose
// smallest count is `best`: bounds around it, and a set of k vertices
// that gives the upper bound
void stopsAsItShould(const Result &r, const std::string &in, int best, int k,
                     int status) {
  EXPECT_EQ(r.status, status) << r.err;
  EXPECT_EQ(r.out, "");
  static const std::regex line(
      "blockreach: stopped after [0-9.]+ s: the smallest reach count is "
      "(between ([0-9]+) and )?([0-9]+); ([0-9]+) by blocking((?: [0-9]+)+)\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(r.err, m, line)) << r.err;
  int hi = std::stoi(m[3]), lo = m[2].matched ? std::stoi(m[2]) : hi;
  EXPECT_LE(lo, best);
  EXPECT_GE(hi, best);
  EXPECT_EQ(std::stoi(m[4]), hi);
  std::vector<int> set = numbers(m[5]);
  EXPECT_EQ((int)set.size(), k);
  EXPECT_EQ(reach(in, set), hi) << m[5];
}

// A search that cannot finish in the time stops with status 3, on one
// thread and on several, and its line holds the answer between its bounds.
// The random graph takes about 0.6 s on 3 threads, 1.5 s on one.
TEST(Deadline, StopsWithBoundsAroundTheAnswer) {
  std::string in = file("tests/random-300-k5.txt");
  Result whole = run(BLOCKREACH, in, nullptr, {"-s"});
  ASSERT_EQ(whole.status, 0);
  int best = numbers(whole.out)[0];
  for (const char *jobs : {"1", "3"}) {
    Result r = run(BLOCKREACH, in, nullptr,
                   {"-s", "-j", jobs, "--threads-after=0", "--time-limit=0.05"});
    stopsAsItShould(r, in, best, 5, 3);
  }
}

// cputicks -- the processor time process pid has used, in clock ticks
long cputicks(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(f)), {});
  std::istringstream rest(s.substr(s.rfind(')') + 2)); // after the name
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; i++)
    if (i == 14) utime = std::stol(field);
    else if (i == 15) stime = std::stol(field);
  return utime + stime;
}

// Ctrl-C stops a search the same way, with status 130. The signal goes
// once the program has used 0.1 s of processor time, so it is searching
// (a loaded machine can take longer than that to start a sanitized build),
// and not done: the search takes about 0.5 s on one thread here.
TEST(Deadline, InterruptSaysWhatIsKnown) {
  std::string in = file("tests/random-both-2-n100-k10.txt");
  int best = numbers(run(BLOCKREACH, in, nullptr, {"-s"}).out)[0];
  Spawned p = spawn(in, {"-s", "-j", "1"});
  long tick = sysconf(_SC_CLK_TCK);
  for (int i = 0; i < 2000 && cputicks(p.pid) < tick / 10; i++) usleep(5000);
  kill(p.pid, SIGINT);
  stopsAsItShould(p.wait(""), in, best, 10, 130);
}

// The lines that isolate vertex 1, cut off by the deadline while a slow
// reader takes them: whole lines only, as many as the stop line says, of
// the C(1999, 3) there are.
TEST(Deadline, IsolationLinesStopAfterWholeLines) {
  Spawned p = spawn("2000 0 3", {"--time-limit=0.2"});
  std::string got;
  char buf[65536];
  for (int i = 0; i < 6; i++, usleep(50000))
    if (ssize_t r = read(p.out, buf, sizeof buf); r > 0) got.append(buf, r);
  Result r = p.wait(got);
  EXPECT_EQ(r.status, 3);
  std::smatch m;
  static const std::regex line(
      "blockreach: stopped after [0-9.]+ s: ([0-9]+) of 1329336999 lines "
      "written, the list is incomplete; the smallest reach count is 1\n");
  ASSERT_TRUE(std::regex_match(r.err, m, line)) << r.err;
  EXPECT_EQ(std::to_string(std::count(r.out.begin(), r.out.end(), '\n')), m[1].str());
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.back(), '\n');
  EXPECT_EQ(r.out.substr(0, 8), "2 3 4 \n2");
}

// -b's lines, cut off by the deadline: 400 vertex-1 successors with one
// successor each and 10 pairs of them joined below, k = 3, whose
// 11407010 best sets (blocking cuts off 2 a block, by three single ones
// or a pair and one) are too many to collect and not every 3-set of the
// vertices in them, so they are found in order a few at a time. Taken by
// a slow reader, and by a fast one that the deadline stops between
// searches: whole lines in order, each a best set, as many as the stop
// line says.
TEST(Deadline, BestSetsStopAfterWholeLines) {
  std::ostringstream g;
  int n = 1 + 2 * 400 + 4 * 10, m = 2 * 400 + 5 * 10, v = 2;
  g << n << " " << m << " 3\n";
  for (int j = 0; j < 400; j++, v += 2) g << "1 " << v << " " << v << " " << v + 1 << "\n";
  for (int i = 0; i < 10; i++, v += 4)
    g << "1 " << v << " 1 " << v + 1 << " " << v << " " << v + 2 << " " << v + 1
      << " " << v + 2 << " " << v + 2 << " " << v + 3 << "\n";
  std::string in = g.str();
  ASSERT_EQ(run(BLOCKREACH, in, nullptr, {"-s"}).out, "835 11407010");
  static const std::regex stop(
      "blockreach: stopped after [0-9.]+ s: ([0-9]+) of 11407010 lines "
      "written, the list is incomplete; the smallest reach count is 835\n");
  for (bool slow : {true, false}) {
    SCOPED_TRACE(slow ? "slow reader" : "fast reader");
    // the search before the first line takes 0.02 s, and up to 0.2 s
    // under the sanitizers, more on a loaded machine: the limit leaves it
    // time to end first
    Spawned p = spawn(in, {"-b", "--time-limit=1"});
    std::string got;
    char buf[65536];
    for (int i = 0; slow && i < 20; i++, usleep(50000))
      if (ssize_t r = read(p.out, buf, sizeof buf); r > 0) got.append(buf, r);
    Result r = p.wait(got);
    EXPECT_EQ(r.status, 3);
    std::smatch sm;
    ASSERT_TRUE(std::regex_match(r.err, sm, stop)) << r.err;
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
    std::istringstream lines(r.out);
    std::vector<int> last;
    long count = 0;
    for (std::string l; std::getline(lines, l); count++) {
      std::vector<int> set = numbers(l);
      ASSERT_EQ(set.size(), 3u) << l;
      ASSERT_LT(last, set) << l;
      if (count < 2000) {
        ASSERT_EQ(reach(in, set), 835) << l;
      }
      last = set;
    }
    EXPECT_EQ(std::to_string(count), sm[1].str());
    EXPECT_EQ(reach(in, last), 835);
    // as far as it got: on a loaded machine, under the sanitizers, the
    // slow reader's second may leave the first line alone
    std::string first = "2 4 6 \n2 4 8 \n";
    EXPECT_EQ(r.out.substr(0, 14), first.substr(0, std::min<std::size_t>(14, r.out.size())));
  }
}

// The progress line leaves standard output as it is: the isolation lines
// of 1000 0 2 taken by a slow reader, so that the line is drawn, and -b.
TEST(Progress, LeavesTheOutputAsItIs) {
  Result fast = run(BLOCKREACH, "1000 0 2", nullptr, {});
  ASSERT_EQ(fast.status, 0);
  Spawned p = spawn("1000 0 2", {"--progress"});
  std::string got;
  char buf[65536];
  auto t0 = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(1600))
    if (ssize_t r = read(p.out, buf, sizeof buf); r > 0) {
      got.append(buf, r);
      usleep(30000);
    } else {
      break;
    }
  Result slow = p.wait(got);
  EXPECT_EQ(slow.status, 0);
  EXPECT_EQ(slow.out, fast.out);
  EXPECT_EQ(slow.err.rfind("\rblockreach: 1.", 0), 0u) << slow.err;
  EXPECT_NE(slow.err.find(" of 498501 lines\033[K"), std::string::npos) << slow.err;
  EXPECT_EQ(slow.err.substr(slow.err.size() - 4), "\r\033[K");
  std::string in = file("bench/hard/sparse-11-k18.txt");
  EXPECT_EQ(run(BLOCKREACH, in, nullptr, {"-b", "--progress"}).out,
            run(BLOCKREACH, in, nullptr, {"-b"}).out);
}

// underTerminal -- the program with standard error on a pseudo-terminal,
// what it wrote there and its status
std::pair<std::string, int> underTerminal(const std::string &in,
                                          std::vector<const char *> args) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  EXPECT_EQ(grantpt(master), 0);
  EXPECT_EQ(unlockpt(master), 0);
  std::string slave = ptsname(master);
  int fin = scratch(), fout = scratch();
  EXPECT_EQ(pwrite(fin, in.data(), in.size(), 0), (ssize_t)in.size());
  args.insert(args.begin(), BLOCKREACH);
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int s = open(slave.c_str(), O_RDWR | O_NOCTTY);
    dup2(fin, 0), dup2(fout, 1), dup2(s, 2);
    execv(BLOCKREACH, const_cast<char *const *>(args.data()));
    _exit(127);
  }
  std::string err;
  char buf[4096];
  for (ssize_t got; (got = read(master, buf, sizeof buf)) > 0;) err.append(buf, got);
  int st = 0;
  waitpid(pid, &st, 0);
  close(master), close(fin), close(fout);
  return {err, WIFEXITED(st) ? WEXITSTATUS(st) : -1};
}

// On a terminal the line is drawn without being asked for, and erased
// before the stop line; elsewhere only when asked for.
TEST(Progress, DrawnOnATerminalOnly) {
  // over a minute on one thread
  std::string in = file("bench/hard/large/random-both-5-n203-k31.txt");
  auto [err, status] = underTerminal(in, {"-s", "-j", "1", "--time-limit=1.6"});
  EXPECT_EQ(status, 3);
  EXPECT_EQ(err.rfind("\rblockreach: 1.", 0), 0u) << err;
  EXPECT_NE(err.find("searched\033[K\r\033[Kblockreach: stopped after "),
            std::string::npos)
      << err;
  Result piped = run(BLOCKREACH, in, nullptr, {"-s", "-j", "1", "--time-limit=1.6"});
  EXPECT_EQ(piped.status, 3);
  EXPECT_EQ(piped.err.rfind("blockreach: stopped after ", 0), 0u) << piped.err;
  EXPECT_EQ(std::count(piped.err.begin(), piped.err.end(), '\n'), 1) << piped.err;
}

} // namespace
