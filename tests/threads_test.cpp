// The threaded search, byte for byte: with -j 8 and threads started at
// once (--threads-after=0), so even small searches are split, against the
// plain exhaustive reference on small graphs and against one thread on
// larger ones; and one thread with the dive at once (see DiveOnAGrid). A
// difference prints the input that shows it.
#include "gen.h"
#include "proc.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const std::vector<std::string> threaded = {"-j", "8", "--threads-after=0"};
// one thread, with the dive at once
const std::vector<std::string> diving = {"-j", "1", "--threads-after=0"};

// with -- args followed by more
std::vector<std::string> with(std::vector<std::string> args,
                              std::initializer_list<const char *> more) {
  for (const char *m : more) args.push_back(m);
  return args;
}

// same -- whether exe with args a and the program threaded with args b
// print the same on `in` (reporting the input when not)
bool same(const char *exe, const std::vector<std::string> &a,
          const std::vector<std::string> &b, const std::string &in) {
  Result want = run(exe, in, nullptr, a);
  if (want.status == 3) return true; // too many sets for the reference
  Result got = run(BLOCKREACH, in, nullptr, b);
  if (got.out == want.out && got.status == want.status) return true;
  ADD_FAILURE() << "input:\n"
                << in << "\nwanted (" << want.status << "):\n"
                << want.out << "\nthreaded (" << got.status << "):\n"
                << got.out << got.err;
  return false;
}

TEST(Threads, AgreeWithReferenceOnSmallGraphs) {
  std::mt19937_64 rng(13);
  int bad = 0;
  for (int i = 0; i < 600 && bad < 5; i++) {
    int n = 1 + (int)(rng() % 16), k = -1 + (int)(rng() % (n + 2));
    int deg = 1 + (int)(rng() % 4), hub = rng() % 3 ? -1 : (int)(rng() % n);
    std::string in =
        gen(rng, Family(i % Families), n, k, deg, hub).text(i % 3, &rng);
    bad += !same(REFERENCE, {}, threaded, in);
    bad += !same(REFERENCE, {"-b"}, with(threaded, {"-b"}), in);
    bad += !same(REFERENCE, {"-b"}, with(diving, {"-b"}), in);
  }
}

// The dive's first answer, on the grid whose best keeps a corner that the
// search, cutting by greedy's count, meets at its last node: the count is
// the one a full search without the dive gives, and the set is the one
// -b lists.
TEST(Threads, DiveOnAGrid) {
  std::ifstream f(SOURCE_DIR "/bench/hard/large/grid-n135-k32.txt");
  std::string in((std::istreambuf_iterator<char>(f)), {});
  for (const auto &args : {diving, threaded}) {
    EXPECT_EQ(run(BLOCKREACH, in, nullptr, with(args, {"-s"})).out, "28 1");
    EXPECT_EQ(run(BLOCKREACH, in, nullptr, with(args, {"-b"})).out,
              "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 "
              "25 26 27 28 29 30 31 72 113 \n28 1");
  }
}

// Search cases at n = 30..54 and random graphs at n = 60..300, where the
// answer is a search's: one thread against eight, the summary and, where
// the sets are few, -b.
TEST(Threads, AgreeWithOneThreadOnSearches) {
  std::mt19937_64 rng(14);
  int bad = 0;
  for (int i = 0; i < searchKinds * 8 && bad < 5; i++) {
    int n = 30 + (int)(rng() % 25);
    Problem p = searchGraph(rng, i, n);
    int d = succ1(p);
    p.k = 1 + (int)(rng() % std::min(d - 1, 6));
    std::string in = p.text(0);
    bad += !same(BLOCKREACH, {"-j", "1", "-s"}, with(threaded, {"-s"}), in);
    bad += !same(BLOCKREACH, {"-j", "1", "--cuts"},
                 with(threaded, {"--cuts"}), in);
  }
  for (int i = 0; i < 40 && bad < 5; i++) {
    int n = 60 + (int)(rng() % 241), k = 1 + (int)(rng() % 3);
    Problem p = gen(rng, Family(i % Families), n, k, 2 + (int)(rng() % 2),
                    k + 1 + (int)(rng() % 3)); // more than k: a search
    std::string in = p.text(0);
    bad += !same(BLOCKREACH, {"-j", "1", "-b"}, with(threaded, {"-b"}), in);
  }
  // at n = 1500..2000 the max-flows of the top nodes run on threads
  for (int i = 0; i < 4 && bad < 5; i++) {
    int n = 1500 + (int)(rng() % 501), k = 2;
    Problem p = gen(rng, Sparse, n, k, 2 + i % 2, k + 3);
    bad += !same(BLOCKREACH, {"-j", "1", "-s"}, with(threaded, {"-s"}), p.text(0));
  }
}

// Random graphs of 4 to 8 successors each at n = 60..200, k = 2..5, where
// blocking cuts off few and the search from the other side answers: with
// threads it runs on several of its own, each building the closed sets of
// its targets, and their tallies and sets merged must be one thread's.
TEST(Threads, FarSideOnThreads) {
  std::mt19937_64 rng(16);
  int bad = 0;
  for (int i = 0; i < 60 && bad < 5; i++) {
    int n = 60 + (int)(rng() % 141), k = 2 + (int)(rng() % 4);
    Problem p = gen(rng, i % 2 ? Sparse : Messy, n, k, 4 + (int)(rng() % 5),
                    k + 1 + (int)(rng() % 3));
    std::string in = p.text(0);
    bad += !same(BLOCKREACH, {"-j", "1", "-s"}, with(threaded, {"-s"}), in);
    bad += !same(BLOCKREACH, {"-j", "1", "-b"}, with(threaded, {"-b"}), in);
  }
}

// Three pieces of random sparse graphs, each entered 4 to 6 times from
// vertex 1: the search splits them at the root, and solving them takes
// more than the first tick, so the threads, started at once, begin where
// the one thread stopped inside them. That branch must be searched again
// whole, and what the pieces had tallied of it left out.
TEST(Threads, TakeOverInsidePieces) {
  std::mt19937_64 rng(15);
  int bad = 0;
  for (int i = 0; i < 300 && bad < 5; i++) {
    int s = 16 + (int)(rng() % 7);
    Problem p{1 + 3 * s, 0, {}};
    for (int q = 0, base = 2; q < 3; q++, base += s) {
      for (int e = 0, in = 4 + (int)(rng() % 3); e < in; e++)
        p.edges.push_back({1, base + e});
      for (int v = 0; v < s; v++)
        for (int j = 0; j < 2; j++)
          if (int u = (int)(rng() % s); u != v)
            p.edges.push_back({base + v, base + u});
    }
    p.k = succ1(p) - 2 - (int)(rng() % 5);
    std::string in = p.text(0);
    bad += !same(BLOCKREACH, {"-j", "1", "-s"}, with(threaded, {"-s"}), in);
    bad += !same(BLOCKREACH, {"-j", "1", "-b"}, with(threaded, {"-b"}), in);
  }
}

// A random graph at n = 300, k = 5, where the search from vertex 1 has
// settled most blocking sets at its threads' first look (threads-after=0
// puts that look at once), so farside, on threads beside it, stops and its
// threads join the pool part way: the merged tally, the -b list and the
// cuts must be one thread's. (Checked with a build that counted the
// threads that joined: 4 of the 8, in each mode.)
TEST(Threads, FarSideGivesWay) {
  std::ifstream f(SOURCE_DIR "/tests/random-300-k5.txt");
  std::string in((std::istreambuf_iterator<char>(f)), {});
  for (const char *mode : {"-s", "-b", "--cuts"})
    EXPECT_TRUE(same(BLOCKREACH, {"-j", "1", mode}, with(threaded, {mode}), in))
        << mode;
}

// Threads halted by the deadline while the watch reads what they publish
// for the progress line: the stop line, status 3, and (in the
// ThreadSanitizer build) no race; and a run that finishes with both, its
// output as without. The torus takes about 0.4 s on 8 threads.
TEST(Threads, HaltAndProgressLine) {
  std::ifstream f(SOURCE_DIR "/bench/hard/large/torus-mutated-n345-k60.txt");
  std::string in((std::istreambuf_iterator<char>(f)), {});
  Result cut = run(BLOCKREACH, in, nullptr,
                   with(threaded, {"-s", "--progress", "--time-limit=0.03"}));
  EXPECT_EQ(cut.status, 3) << cut.err;
  EXPECT_EQ(cut.out, "");
  EXPECT_NE(cut.err.find("blockreach: stopped after "), std::string::npos) << cut.err;
  EXPECT_EQ(cut.err.find("ThreadSanitizer"), std::string::npos) << cut.err;
  std::string small = "6 7 2 1 2 1 3 2 4 3 4 4 5 5 6 2 6";
  Result done = run(BLOCKREACH, small, nullptr,
                    with(threaded, {"-b", "--progress", "--time-limit=100"}));
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.out, run(BLOCKREACH, small, nullptr, {"-b", "-j", "1"}).out);
  EXPECT_EQ(done.err, "");
}

} // namespace
