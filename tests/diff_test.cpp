// Differential tests, byte for byte, on generated problems with fixed
// seeds: the program against the plain exhaustive reference (random and
// structured graphs, n <= 20; and its build that answers from the side of
// the vertices cut off, n <= 40), and against its own build without the
// structured techniques (n = 30..54, where the reference cannot go). A
// difference prints the input that shows it.
#include "gen.h"
#include "proc.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// agree -- the program (or exe) and the reference on one input, in the
// default mode and with -b; false, with the input reported, when they
// differ
bool agree(const std::string &in, const char *exe = BLOCKREACH) {
  std::string d = differ(REFERENCE, exe, in);
  if (!d.empty()) ADD_FAILURE() << d;
  return d.empty();
}

// sweep -- `count` problems with n in [lo, hi], every family, k from -1
// to n, all three layouts, for exe.
void sweep(std::uint64_t seed, int count, int lo, int hi,
           const char *exe = BLOCKREACH) {
  std::mt19937_64 rng(seed);
  int bad = 0;
  for (int i = 0; i < count && bad < 5; i++) {
    int n = lo + (int)(rng() % (hi - lo + 1));
    int k = -1 + (int)(rng() % (n + 2));
    auto fam = Family(i % Families);
    int deg = 1 + (int)(rng() % 4);
    int hub = rng() % 3 ? -1 : (int)(rng() % n); // often more than k
    bad += !agree(gen(rng, fam, n, k, deg, hub).text(i % 3, &rng), exe);
  }
}

TEST(Differential, SmallGraphs) { sweep(1, 3000, 1, 12); }
TEST(Differential, MediumGraphs) { sweep(2, 300, 13, 20); }

// The search from the side of the vertices cut off, which the program
// takes only where it is fast, on every search of the same problems.
TEST(Differential, FarSideTinyGraphs) { sweep(3, 1500, 1, 8, FAR); }
TEST(Differential, FarSideSmallGraphs) { sweep(6, 1500, 9, 12, FAR); }
TEST(Differential, FarSideMediumGraphs) { sweep(4, 300, 13, 20, FAR); }

// And where blocking cuts off few: random graphs of 3 to 8 successors
// each at n = 21..40, vertex 1 with more than k, k = 1..4.
TEST(Differential, FarSideDenseGraphs) {
  std::mt19937_64 rng(5);
  int bad = 0;
  for (int i = 0; i < 200 && bad < 5; i++) {
    int n = 21 + (int)(rng() % 20), k = 1 + (int)(rng() % 4);
    Problem p = gen(rng, i % 2 ? Sparse : Messy, n, k, 3 + (int)(rng() % 6),
                    k + 1 + (int)(rng() % 4));
    bad += !agree(p.text(i % 3, &rng), FAR);
  }
}

// A win from the other side in its turns on one thread, where the search
// from vertex 1 is some hundreds of levels deep when it comes (random, 12
// successors each, n = 2000, k = 9): the tally counts each set once, as
// the far build's does. The ticks of the search unwinding after the win
// must not start another turn, whose pass would add every set again
// (`1988 7` for `1988 4`).
TEST(Differential, FarSideWinOnOneThreadCountsOnce) {
  std::mt19937_64 rng(1);
  std::string in = gen(rng, Sparse, 2000, 9, 12, 14).text(0);
  Result far = run(FAR, in, nullptr, {"-s"});
  Result one = run(BLOCKREACH, in, nullptr, {"-s", "-j", "1"});
  EXPECT_EQ(far.out, "1988 4");
  EXPECT_EQ(one.out, far.out);
  EXPECT_EQ(one.status, 0);
}

// Structured shapes at n = 4..16, against the reference: each shape with
// its sizes drawn at random (path lengths, layer widths, gadgets, grid
// widths), k from 0 to n - 1 so that both isolating and searching cases
// come up, relabelled half the time, all three layouts.
class Shaped : public testing::TestWithParam<Shape> {};

TEST_P(Shaped, AgreesWithReference) {
  std::mt19937_64 rng(100 + GetParam());
  int bad = 0;
  for (int i = 0; i < 100 && bad < 5; i++) {
    int n = 4 + (int)(rng() % 13), k = (int)(rng() % n);
    Problem p = shaped(rng, GetParam(), n, k);
    if (rng() % 2) p = relabel(p, rng);
    bad += !agree(p.text(i % 3, &rng));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Structured, Shaped, testing::Range(Private, Shapes),
    [](const testing::TestParamInfo<Shape> &i) {
      std::string s = shapeName(i.param);
      std::replace(s.begin(), s.end(), '-', '_');
      return s;
    });

// The named constructions of the structured tests and the benchmark, at
// small sizes, for every k.
struct Small {
  const char *name;
  Problem p;
};

void PrintTo(const Small &c, std::ostream *os) { *os << c.name; }

class SmallShape : public testing::TestWithParam<Small> {};

TEST_P(SmallShape, AgreesWithReferenceForEveryK) {
  std::mt19937_64 rng(7);
  Problem p = GetParam().p;
  for (p.k = 0; p.k < p.n; p.k++) {
    if (!agree(p.text(0))) break;
    if (!agree(relabel(p, rng).text(2, &rng))) break;
  }
}

std::mt19937_64 smallRng(8);

INSTANTIATE_TEST_SUITE_P(
    Named, SmallShape,
    testing::Values(
        Small{"private_7", privatePieces(7, 0)},
        Small{"fan_in_4x3_1x2", paths(lengths(4, 3, 1, 2), FanIn, 0)},
        Small{"fan_in_5x3", paths(lengths(5, 3), FanIn, 0)},
        Small{"joined_4x3_1x2", paths(lengths(4, 3, 1, 2), EndsJoined, 0)},
        Small{"joined_3x3_3x2", paths(lengths(3, 3, 3, 2), EndsJoined, 0)},
        Small{"ring_4x3_1x2", paths(lengths(4, 3, 1, 2), Ring, 0)},
        Small{"open_2x4_3x2", paths(lengths(2, 4, 3, 2), Open, 0)},
        Small{"layers_of_3", layered(smallRng, 14, 3, 0, 0)},
        Small{"layers_of_4_extra", layered(smallRng, 16, 4, 4, 0)},
        Small{"grid_4_wide", grid(16, 4, false, 0)},
        Small{"grid_5_wide_short_row", grid(14, 5, false, 0)},
        Small{"torus_4_wide", grid(16, 4, true, 0)},
        Small{"torus_3_wide_short_row", grid(15, 3, true, 0)},
        Small{"tree_5_under_1_cross_6", treeCross(smallRng, 15, 5, 6, 0)},
        Small{"pieces_4x3_one_entry", pieces(smallRng, 13, 3, 4, 1, 0.4, 0)},
        Small{"pieces_2x6_two_entries_isolated",
              pieces(smallRng, 15, 6, 2, 2, 0.3, 0)}),
    [](const testing::TestParamInfo<Small> &i) { return i.param.name; });

// shownBoth -- the input and both runs' outputs, for a failure report
std::string shownBoth(const std::string &in, const char *what,
                      const Result &want, const Result &got) {
  return "input:\n" + in + "\n" + what + " (" + std::to_string(want.status) +
         "):\n" + want.out + want.err + "\nblockreach (" +
         std::to_string(got.status) + "):\n" + got.out + got.err;
}

// The program against its build without the structured techniques, on
// n = 30..54 graphs of every kind where no set isolates vertex 1 (k below
// its successor count), so the answer is the summary line alone; with -b
// too where it lists at most 20 sets. k is kept
// out of the ranges where that build takes seconds: private pieces and
// chains pointing back with k away from both ends, fan-in paths (with
// pendants or without) and joined paths with k within four or two of
// vertex 1's successor count, and layers with k above half of it.
TEST(AgainstPlain, SearchCasesAgree) {
  std::mt19937_64 rng(30);
  int bad = 0;
  for (int i = 0; i < searchKinds * 30 && bad < 5; i++) {
    int n = 30 + (int)(rng() % 25);
    Problem p = searchGraph(rng, i, n);
    int d = succ1(p), kind = i % searchKinds, top = d - 1;
    if (kind == PathsFanIn || kind == Pendants) top = std::max(1, d - 5);
    if (kind == PathsJoined) top = std::max(1, d - 3);
    if (kind == Layered) top = std::max(1, d / 2);
    p.k = 1 + (int)(rng() % top);
    if ((kind == Private || kind == BackChains) && p.k > 5 && p.k < d - 3)
      p.k = rng() % 2 ? 5 : d - 3;
    std::string in = p.text(i % 3, &rng);
    Result want = run(PLAIN, in), got = run(BLOCKREACH, in);
    bool same = got.out == want.out && got.status == 0 && want.status == 0 &&
                got.err == want.err && want.out.find('\n') == std::string::npos;
    // and the sets themselves, where they are few
    if (same && std::stoll(want.out.substr(want.out.find(' ') + 1)) <= 20) {
      want = run(PLAIN, in, nullptr, {"-b"});
      got = run(BLOCKREACH, in, nullptr, {"-b"});
      same = got.out == want.out && got.status == 0 && counted(got.out);
    }
    if (!same) ADD_FAILURE() << shownBoth(in, "plain", want, got);
    bad += !same;
  }
}

// Small problems of every family with their vertices spread over n = 64
// to 130 by a renaming, among vertices that vertex 1 does not reach (with
// edges among those, into the problem's and into vertex 1) and a few it
// reaches through them: the program takes these with a sweep over the
// vertices reached, against its build without it and, where k <= 2, the
// reference; with -b, --cuts and --dot too where the sets are few, which
// the sweep finds by walking back through its tables. k is below vertex
// 1's successor count, so the answer is the summary alone; counts pass 64
// bits from k = 10 on.
TEST(AgainstPlain, SmallCoresAtLargeN) {
  std::mt19937_64 rng(31);
  int bad = 0;
  for (int i = 0; i < 700 && bad < 5; i++) {
    int n0 = 2 + (int)(rng() % 13), n = 64 + (int)(rng() % 67);
    Problem p = gen(rng, Family(i % Families), n0, 0, 1 + (int)(rng() % 4),
                    1 + (int)(rng() % (n0 - 1)));
    p.n = n;
    auto any = [&](int lo) { return lo + (int)(rng() % (n - lo + 1)); };
    for (int e = (int)(rng() % (2 * n)); e > 0; e--)
      p.edges.push_back({any(n0 + 1), any(1)});
    for (int e = (int)(rng() % 4); e > 0; e--)
      p.edges.push_back({any(2) % n0 + 1, any(n0 + 1)});
    int d = succ1(p);
    if (d == 0) continue;
    p.k = (int)(rng() % d);
    std::string in = relabel(p, rng).text(i % 3, &rng);
    Result want = run(PLAIN, in, nullptr, {"-s"}), got = run(BLOCKREACH, in);
    bool same = got.out == want.out && got.status == 0 && want.status == 0 &&
                got.err == want.err;
    if (!same) ADD_FAILURE() << shownBoth(in, "plain -s", want, got);
    // the sets themselves where they are at most 9999, and the picture
    std::string ways = want.out.substr(want.out.find(' ') + 1);
    for (const char *o : {"-b", "--cuts", "--dot"})
      if (same && ways.size() <= 5) {
        want = run(PLAIN, in, nullptr, {o}), got = run(BLOCKREACH, in, nullptr, {o});
        same = got.out == want.out && got.status == 0 && want.status == 0;
        if (!same) ADD_FAILURE() << shownBoth(in, o, want, got);
      }
    if (same && p.k <= 2) same = agree(in);
    bad += !same;
  }
}

} // namespace
