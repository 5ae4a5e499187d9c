// Graphs past 54 vertices, up to 10000. The program against the plain
// exhaustive reference byte for byte, in the default mode and with -b,
// wherever the reference is cheap: few blocking sets (k <= 3, or k close
// to n - 1), or little that vertex 1 reaches. And isolation lines at large
// n against their definition: every set that holds all of vertex 1's
// successors, in numeric order across 2-, 3-, 4- and 5-digit vertex
// numbers. (large_plain_test compares the program with its plain build at
// n = 55..500.)
#include "gen.h"
#include "proc.h"
#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

// effort -- about how many steps the reference takes on p: its blocking
// sets times what one traversal can visit (vertices and edges that vertex 1
// reaches with nothing blocked)
double effort(const Problem &p) {
  if (p.k < 0 || p.k > p.n - 1) return 0;
  std::vector<std::vector<int>> out(p.n + 1);
  for (auto [a, b] : p.edges) out[a].push_back(b);
  std::vector<bool> seen(p.n + 1);
  std::vector<int> stack{1};
  seen[1] = true;
  double visit = p.k;
  while (!stack.empty()) {
    int x = stack.back();
    stack.pop_back();
    visit += 1 + out[x].size();
    for (int w : out[x])
      if (!seen[w]) seen[w] = true, stack.push_back(w);
  }
  mpz_class sets;
  mpz_bin_uiui(sets.get_mpz_t(), p.n - 1, p.k);
  return sets.get_d() * visit;
}

// fit -- p with k moved towards 0 or towards n - 1, whichever is nearer,
// until the reference's effort is within `budget`
Problem fit(Problem p, double budget) {
  while (effort(p) > budget) p.k += 2 * p.k < p.n - 1 ? -1 : 1;
  return p;
}

// agree -- the program and the reference on one input, in the default
// mode and with -b; false, with the input reported, when they differ
bool agree(const std::string &in, const char *exe = BLOCKREACH) {
  std::string d = differ(REFERENCE, exe, in);
  if (!d.empty()) ADD_FAILURE() << d;
  return d.empty();
}

// Vertex counts around the 64-bit words of a vertex set and the digits of
// a vertex number, then anything in 55..2000.
const int sizes[] = {55,  63,  64,   65,   99,   100,  101,  127, 128,
                     129, 191, 192,  193,  255,  256,  257,  511, 512,
                     513, 999, 1000, 1001, 1023, 1024, 1025, 2000};

int size(std::mt19937_64 &rng, int i) {
  return i % 2 ? sizes[rng() % std::size(sizes)] : 55 + (int)(rng() % 1946);
}

// Random graphs of every family, n = 55..2000: k from 0 to 3 (or within 3
// of n - 1, or outside 0..n - 1), vertex 1 with k - 1 to k + 3 successors
// most of the time, so that some sets isolate it and others leave a search.
// Dense and complete graphs stay at n <= 150.
TEST(LargeRandom, AgreesWithReference) {
  std::mt19937_64 rng(55);
  int bad = 0;
  for (int i = 0; i < 120 && bad < 5; i++) {
    int n = size(rng, i);
    auto fam = Family(i % Families);
    if ((fam == Dense || fam == Complete) && n > 150) fam = Sparse;
    int r = (int)(rng() % 10);
    int k = r < 7 ? r % 4 : r == 7 ? n - 1 - (int)(rng() % 4) : r == 8 ? -1 : n;
    int hub =
        rng() % 4 ? std::max(0, std::min(k, 3) - 1 + (int)(rng() % 5)) : -1;
    Problem p = fit(gen(rng, fam, n, k, 1 + (int)(rng() % 4), hub), 2e7);
    bad += !agree(p.text(i % 3, &rng));
  }
}

// The search from the side of the vertices cut off, alone (the far
// build), where its sets are of several words: random graphs of 1 to 8
// successors each at n = 55..520, vertex 1 with more than k, k = 1..3, so
// that every answer is searched; the sparse ones leave vertices that
// vertex 1 never reaches, which every blocking set cuts off.
TEST(LargeRandom, FarSideAgreesWithReference) {
  std::mt19937_64 rng(56);
  int bad = 0;
  for (int i = 0; i < 80 && bad < 5; i++) {
    int n = i % 2 ? sizes[rng() % 21] : 55 + (int)(rng() % 466);
    int k = 1 + (int)(rng() % 3), deg = 1 + (int)(rng() % 8);
    Problem p = gen(rng, i % 3 ? Sparse : Messy, n, k, deg,
                    k + 1 + (int)(rng() % 4));
    bad += !agree(fit(p, 2e7).text(i % 3, &rng), FAR);
  }
}

// Every structured shape at n = 55..2000, k as above, relabelled half the
// time.
class LargeShaped : public testing::TestWithParam<Shape> {};

TEST_P(LargeShaped, AgreesWithReference) {
  std::mt19937_64 rng(200 + GetParam());
  int bad = 0;
  for (int i = 0; i < 12 && bad < 3; i++) {
    int n = size(rng, i), r = (int)(rng() % 5);
    int k = r < 4 ? r : n - 1 - (int)(rng() % 3);
    Problem p = shaped(rng, GetParam(), n, k);
    if (rng() % 2) p = relabel(p, rng);
    bad += !agree(fit(p, 2e7).text(i % 3, &rng));
  }
}

INSTANTIATE_TEST_SUITE_P(Structured, LargeShaped,
                         testing::Range(Private, Shapes),
                         [](const testing::TestParamInfo<Shape> &i) {
                           std::string s = shapeName(i.param);
                           std::replace(s.begin(), s.end(), '-', '_');
                           return s;
                         });

// Grids 6 or 7 wide and 36 to 57 long (n = 217..400), each vertex to the
// next in its row and column, some edges back, vertex 1 to 3..6 random
// vertices, k = 1 or 2, relabelled: narrow enough for the sweep of the
// summary, and long enough that it runs after the first answers, cutting
// by their count and by the vertices no set of the smallest count blocks.
TEST(LargeNarrow, AgreesWithReference) {
  std::mt19937_64 rng(57);
  int bad = 0;
  for (int i = 0; i < 30 && bad < 3; i++) {
    int w = 6 + (int)(rng() % 2), h = 36 + (int)(rng() % 22);
    Problem p{1 + w * h, 1 + (int)(rng() % 2), {}};
    auto at = [&](int r, int c) { return 2 + r * w + c; };
    for (int r = 0; r < h; r++)
      for (int c = 0; c < w; c++) {
        if (c + 1 < w) p.edges.push_back({at(r, c), at(r, c + 1)});
        if (r + 1 < h) p.edges.push_back({at(r, c), at(r + 1, c)});
        if (r > 0 && rng() % 4 == 0) p.edges.push_back({at(r, c), at(r - 1, c)});
      }
    for (int e = 3 + (int)(rng() % 4); e > 0; e--)
      p.edges.push_back({1, 2 + (int)(rng() % (w * h))});
    if (succ1(p) <= p.k) continue;
    bad += !agree(relabel(p, rng).text(i % 3, &rng));
  }
}

// Sets that are one vertex with any k - 1 of the rest in use: vertex 1
// to h = 4..7 paths of one length (1 to 3), each into a hub, the hub to a
// ring of the other vertices (n = 64..90) with short chords. Every best set
// blocks the hub and the first vertices of k - 1 paths, so -b writes the
// hub with each such choice, in order once relabelled, straight out.
TEST(LargeNarrow, OneInEveryBestSetWithAnyOfTheRest) {
  std::mt19937_64 rng(58);
  int bad = 0;
  for (int i = 0; i < 30 && bad < 3; i++) {
    int n = 64 + (int)(rng() % 27), h = 4 + (int)(rng() % 4), v = 2;
    int len = 1 + (int)(rng() % 3);
    Problem p{n, 2 + (int)(rng() % 2), {}};
    int hub = v++;
    for (int a = 0; a < h; a++) {
      int from = 1;
      for (int l = 0; l < len; l++) p.edges.push_back({from, v}), from = v++;
      p.edges.push_back({from, hub});
    }
    for (int x = v; x < n; x++) {
      p.edges.push_back({x == v ? hub : x - 1, x});
      if (rng() % 3 == 0)
        p.edges.push_back({x, std::min(n - 1, x + 2 + (int)(rng() % 3))});
    }
    p.edges.push_back({n - 1, v});
    bad += !agree(relabel(p, rng).text(i % 3, &rng));
  }
}

// A small problem of 8 to 40 vertices hidden among n = 55..10000: every
// reach count is small, but the blocking sets are those of n, so the counts
// carry the free choices among thousands of unreachable vertices, and the
// isolation and -b lines the vertex numbers of a large graph. k up to 3 at
// a few hundred vertices, 2 at a few thousand.
TEST(LargeHidden, AgreesWithReference) {
  std::mt19937_64 rng(56);
  int bad = 0;
  for (int i = 0; i < 60 && bad < 5; i++) {
    int small = 8 + (int)(rng() % 33), k = 1 + (int)(rng() % 3);
    int n = i % 3 ? size(rng, i) : 2001 + (int)(rng() % 8000);
    Problem s = i % 2 ? shaped(rng, Shape(i / 2 % Shapes), small, k)
                      : gen(rng, Family(i / 2 % Families), small, k,
                            1 + (int)(rng() % 4), k - 1 + (int)(rng() % 4));
    Problem p = fit(embed(s, n, n, rng), 1e8);
    bad += !agree(p.text(i % 3, &rng));
  }
}

// k = 1 on whole graphs of 3000 to 10000 vertices: blocking one vertex
// strands what it dominates, so the best sets are the vertices whose
// dominator subtrees are largest. Sparse graphs where vertex 1 has two
// successors, a random tree, and two long paths.
TEST(LargeOneBlocked, AgreesWithReference) {
  std::mt19937_64 rng(57);
  Problem cases[] = {
      gen(rng, Sparse, 3000, 1, 1, 2),
      gen(rng, Sparse, 10000, 1, 2, 2),
      relabel(gen(rng, Tree, 10000, 1), rng),
      paths(lengths(2, 4999), Open, 1),
  };
  for (const Problem &p : cases) agree(p.text(0));
}

// ---------------------------------------------------------------------------
// Isolation lines at large n. Vertex 1 has the successors `succ` and no
// others; the rest of the graph is random edges between other vertices
// (into vertex 1 and self-loops too), which change nothing. The isolating
// sets are then `succ` plus any k - |succ| other vertices of 2..n: the
// test lists them, sorts each and sorts the lot as sequences of numbers,
// and expects exactly those lines, then `1 <how many>`.
struct Lines {
  const char *name;
  int n;
  std::vector<int> succ;
  int k;
  const char *first, *last; // the first and last lines, where given
};

void PrintTo(const Lines &c, std::ostream *os) { *os << c.name; }

// expected -- the isolation lines and the summary, from their definition
std::string expected(const Lines &c) {
  std::vector<int> other;
  for (int v = 2; v <= c.n; v++)
    if (std::find(c.succ.begin(), c.succ.end(), v) == c.succ.end())
      other.push_back(v);
  std::vector<std::vector<int>> sets;
  std::vector<int> pick;
  auto choose = [&](auto &self, std::size_t from, int left) -> void {
    if (left == 0) {
      sets.push_back(c.succ);
      sets.back().insert(sets.back().end(), pick.begin(), pick.end());
      std::sort(sets.back().begin(), sets.back().end());
      return;
    }
    for (std::size_t i = from; i < other.size(); i++) {
      pick.push_back(other[i]);
      self(self, i + 1, left - 1);
      pick.pop_back();
    }
  };
  choose(choose, 0, c.k - (int)c.succ.size());
  std::sort(sets.begin(), sets.end());
  std::string s;
  for (auto &set : sets) {
    for (int v : set) s += std::to_string(v) + " ";
    s += "\n";
  }
  return s + "1 " + std::to_string(sets.size());
}

class IsolationLines : public testing::TestWithParam<Lines> {};

TEST_P(IsolationLines, AreEverySetWithTheSuccessorsInOrder) {
  const Lines &c = GetParam();
  std::mt19937_64 rng(c.n);
  Problem p{c.n, c.k, {}};
  for (int b : c.succ) p.edges.push_back({1, b});
  for (int i = 0; i < c.n; i++) {
    int a = 2 + (int)(rng() % (c.n - 1)), b = 1 + (int)(rng() % c.n);
    p.edges.push_back({a, rng() % 8 ? b : a});
  }
  std::shuffle(p.edges.begin(), p.edges.end(), rng);
  std::string in = p.text(0), want = expected(c);
  std::string summary = want.substr(want.rfind('\n') + 1);
  Result got = run(BLOCKREACH, in);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.err, "");
  EXPECT_TRUE(got.out == want)
      << "expected " << shown(want, got.out) << "got " << shown(got.out, want);
  auto lines = std::count(got.out.begin(), got.out.end(), '\n');
  EXPECT_EQ(std::to_string(lines), summary.substr(2));
  if (c.first) {
    EXPECT_EQ(got.out.substr(0, got.out.find('\n')), c.first);
  }
  if (c.last) {
    std::size_t end = got.out.rfind('\n');
    std::size_t start = got.out.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    EXPECT_EQ(got.out.substr(start, end - start), c.last);
  }
  // the smallest count is 1: -b prints the same; -s the summary alone
  Result best = run(BLOCKREACH, in, nullptr, {"-b"});
  EXPECT_TRUE(best.out == want) << shown(best.out, want);
  Result alone = run(BLOCKREACH, in, nullptr, {"-s"});
  EXPECT_TRUE(alone.out == summary) << shown(alone.out, summary);
}

INSTANTIATE_TEST_SUITE_P(
    Large, IsolationLines,
    testing::Values(
        // no successors: every pair of 2..1000, C(999, 2) = 498501 lines
        Lines{"no_edges_1000_k2", 1000, {}, 2, "2 3 ", "999 1000 "},
        // every single vertex: 2-, 3- and 4-digit numbers in a row
        Lines{"no_edges_1001_k1", 1001, {}, 1, "2 ", "1001 "},
        // the free vertex falls before, between and after the successors
        Lines{"successors_99_100_999_1000_k5",
              1001,
              {1000, 99, 999, 100},
              5,
              "2 99 100 999 1000 ",
              "99 100 999 1000 1001 "},
        Lines{"successor_9_k3_n120", 120, {9}, 3, "2 3 9 ", "9 119 120 "},
        // the largest vertex numbers
        Lines{"successor_9999_k2", 10000, {9999}, 2, "2 9999 ", "9999 10000 "},
        Lines{"successor_10000_k1", 10000, {10000}, 1, "10000 ", "10000 "},
        // vertex 1's successors on both sides of each 64-bit word edge:
        // one set, which is all of them
        Lines{"successors_at_word_edges",
              300,
              {257, 63, 64, 65, 127, 128, 129, 191, 192, 193, 255, 256},
              12,
              "63 64 65 127 128 129 191 192 193 255 256 257 ",
              nullptr},
        Lines{"successors_at_word_edges_k13",
              300,
              {257, 63, 64, 65, 127, 128, 129, 191, 192, 193, 255, 256},
              13,
              "2 63 64 65 127 128 129 191 192 193 255 256 257 ",
              "63 64 65 127 128 129 191 192 193 255 256 257 300 "}),
    [](const testing::TestParamInfo<Lines> &i) { return i.param.name; });

} // namespace
