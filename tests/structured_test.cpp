// Structured graphs whose answers follow in closed form, far beyond the
// reference: at n = 52..54, and at n = 67 to 10000 with counts past 64
// bits, up to C(9999, 5000) of 3010 digits. Each row builds its graph,
// states the smallest reach count and how many blocking sets give it as a
// formula (computed with GMP), and says why above the row. In the first
// tables vertex 1 has more than k successors, so no set isolates it and
// the answer is the summary line alone; the last table is of sets that
// isolate it, which -s counts without listing them.
//
// Two arguments come back:
//  - Disjoint paths to a fan-in: if vertex 1 starts k + 1 vertex-disjoint
//    paths each ending at a vertex that points at every vertex, any k
//    blocked vertices leave one path whole, and through its end every
//    unblocked vertex is reached: every one of the C(n - 1, k) sets
//    leaves n - k.
//  - Counting the unreached: the reach count is n - k minus the unblocked
//    vertices left unreached, so the smallest count comes from the sets
//    that strand the most unblocked vertices.
#include "gen.h"
#include "proc.h"
#include <algorithm>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// C -- the binomial coefficient, of any size
mpz_class C(unsigned long a, unsigned long b) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), a, b);
  return c;
}

struct Row {
  const char *name;
  Problem (*make)();
  int reach;       // the smallest reach count
  mpz_class count; // how many blocking sets give it
};

void PrintTo(const Row &r, std::ostream *os) { *os << r.name; }

std::mt19937_64 &rng() {
  static std::mt19937_64 r(52);
  return r;
}

// summary -- the line the row expects
std::string summary(const Row &r) {
  return std::to_string(r.reach) + " " + r.count.get_str();
}

// drawn -- whether the label of --dot's drawing names, as whole numbers,
// the row's reach and count and the C(n - 1, k) blocking sets of all
bool drawn(const Row &r, const Problem &p, const std::string &dot) {
  std::size_t at = dot.find("label=");
  std::string label = dot.substr(at, dot.find('\n', at) - at);
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < label.size();) {
    std::size_t e = label.find_first_not_of("0123456789", i);
    if (e != i) numbers.push_back(label.substr(i, e - i));
    i = e == std::string::npos ? label.size() : std::max(e, i + 1);
  }
  auto has = [&](const std::string &x) {
    return std::find(numbers.begin(), numbers.end(), x) != numbers.end();
  };
  return at != std::string::npos && has(std::to_string(r.reach)) &&
         has(r.count.get_str()) && has(C(p.n - 1, p.k).get_str());
}

// pendant -- p with one vertex more, p.n + 1, entered from the vertices
// `from` and leaving none
Problem pendant(Problem p, std::vector<int> from) {
  p.n++;
  for (int a : from) p.edges.push_back({a, p.n});
  return p;
}

class ClosedForm : public testing::TestWithParam<Row> {};

TEST_P(ClosedForm, PrintsTheSummary) {
  const Row &r = GetParam();
  Problem p = r.make();
  ASSERT_GT(succ1(p), p.k); // no set isolates, or the formula is moot
  Result got = run(BLOCKREACH, p.text(0));
  EXPECT_EQ(got.out, summary(r));
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
}

// Past 54 vertices: the summary alone (-s), and the same figures in the
// label of the drawing (--dot).
class ClosedFormLarge : public testing::TestWithParam<Row> {};

TEST_P(ClosedFormLarge, PrintsTheSummary) {
  const Row &r = GetParam();
  Problem p = r.make();
  ASSERT_GT(succ1(p), p.k); // no set isolates, or the formula is moot
  std::string in = p.text(0);
  Result got = run(BLOCKREACH, in, nullptr, {"-s"});
  EXPECT_EQ(got.out, summary(r));
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
  Result dot = run(BLOCKREACH, in, nullptr, {"--dot"});
  EXPECT_TRUE(drawn(r, p, dot.out)) << dot.out.substr(0, 300);
  EXPECT_EQ(dot.status, 0);
}

// Sets that isolate vertex 1: it has d <= k successors, and a set isolates
// it exactly when it holds all d, so the summary is 1 and C(n - 1 - d,
// k - d). Only -s and --dot, as the lines are astronomically many.
class ClosedFormIsolating : public testing::TestWithParam<Row> {};

TEST_P(ClosedFormIsolating, CountsTheSetsWithoutListingThem) {
  const Row &r = GetParam();
  Problem p = r.make();
  ASSERT_LE(succ1(p), p.k);
  std::string in = p.text(0);
  Result got = run(BLOCKREACH, in, nullptr, {"-s"});
  EXPECT_EQ(got.out, summary(r));
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
  Result dot = run(BLOCKREACH, in, nullptr, {"--dot"});
  EXPECT_TRUE(drawn(r, p, dot.out)) << dot.out.substr(0, 300);
  EXPECT_EQ(dot.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Big, ClosedForm,
    testing::Values(
        // Vertex 1 points at a_1..a_26 and each a_i at a private b_i
        // (n = 53). Blocking a_i strands b_i as well, blocking anything
        // else strands nothing, so the best blocks k of the a_i: reach
        // 53 - 2k, in C(26, k) ways.
        Row{"private_pieces_k6", [] { return privatePieces(26, 6); }, 41,
            C(26, 6)},
        Row{"private_pieces_k13", [] { return privatePieces(26, 13); }, 27,
            C(26, 13)},
        Row{"private_pieces_k20", [] { return privatePieces(26, 20); }, 13,
            C(26, 20)},
        Row{"private_pieces_k25", [] { return privatePieces(26, 25); }, 3,
            C(26, 25)},
        // The same renamed: the summary does not depend on the names.
        Row{"private_pieces_k13_relabelled",
            [] { return relabel(privatePieces(26, 13), rng()); }, 27,
            C(26, 13)},

        // Disjoint paths to a fan-in: 18 paths (17 of 3 vertices, 1 of 2;
        // n = 54) whose last vertices point at every vertex, k <= 17.
        Row{"fan_in_17x3_1x2_k17",
            [] { return paths(lengths(17, 3, 1, 2), FanIn, 17); }, 37,
            C(53, 17)},
        Row{"fan_in_17x3_1x2_k8",
            [] { return paths(lengths(17, 3, 1, 2), FanIn, 8); }, 46,
            C(53, 8)},
        // 17 paths of 3 (n = 52), k = 16.
        Row{"fan_in_17x3_k16", [] { return paths(lengths(17, 3), FanIn, 16); },
            36, C(51, 16)},
        // 14 paths (13 of 4, one single vertex; n = 54), k = 12.
        Row{"fan_in_13x4_1x1_k12",
            [] { return paths(lengths(13, 4, 1, 1), FanIn, 12); }, 42,
            C(53, 12)},
        // Layers of 13 (n = 54: four full layers and one vertex) joined by
        // matchings: 13 disjoint columns, each ending at a vertex that
        // points at every vertex (the vertex of the short layer, or a last
        // vertex with no partner). Extra edges change nothing: the count
        // cannot exceed n - k anyway.
        Row{"layers_of_13_k12",
            [] { return layered(rng(), 54, 13, 0, 12); }, 42, C(53, 12)},
        Row{"layers_of_13_extra_edges_k12_relabelled",
            [] { return relabel(layered(rng(), 54, 13, 10, 12), rng()); }, 42,
            C(53, 12)},
        // Layers of 17 (n = 52: three full layers), k = 16.
        Row{"layers_of_17_extra_edges_k16",
            [] { return layered(rng(), 52, 17, 5, 16); }, 36, C(51, 16)},

        // Paths whose last vertices point at each other, k below the
        // number of paths, t paths of 3. Some path is left whole, so every
        // unblocked last vertex is reached, and so is every unblocked first
        // vertex (from vertex 1). Only the middle of a 3-path can be left
        // unreached, when its first vertex is blocked: at most min(k, t).
        // With k <= t the best blocks k of the first vertices of 3-paths:
        // n - 2k, in C(t, k) ways. With k > t it blocks all t and k - t of
        // the other n - 1 - 2t vertices (not the middles), and a 2-path is
        // still whole if k - t is below their number: n - k - t, in
        // C(n - 1 - 2t, k - t) ways.
        Row{"ends_joined_17x3_1x2_k17",
            [] { return paths(lengths(17, 3, 1, 2), EndsJoined, 17); }, 20,
            C(17, 17)},
        Row{"ends_joined_17x3_1x2_k10",
            [] { return paths(lengths(17, 3, 1, 2), EndsJoined, 10); }, 34,
            C(17, 10)},
        Row{"ends_joined_11x3_10x2_k20",
            [] { return paths(lengths(11, 3, 10, 2), EndsJoined, 20); }, 23,
            C(31, 9)},
        Row{"ends_joined_11x3_10x2_k12",
            [] { return paths(lengths(11, 3, 10, 2), EndsJoined, 12); }, 31,
            C(31, 1)},
        Row{"ends_joined_11x3_10x2_k20_relabelled",
            [] {
              return relabel(paths(lengths(11, 3, 10, 2), EndsJoined, 20),
                             rng());
            },
            23, C(31, 9)},

        // Independent paths (nothing joins them), k below their number: a
        // block strands at most the rest of its path, all of it at the
        // first vertex, so the best blocks the first vertices of the k
        // longest paths. 17 of 3 and 1 of 2, k = 17: only the 2-path is
        // left, 1 + 2, one way. 13 of 4 and a single vertex, k = 12: one
        // 4-path and the single vertex are left, 1 + 4 + 1, in 13 ways.
        Row{"open_17x3_1x2_k17",
            [] { return paths(lengths(17, 3, 1, 2), Open, 17); }, 3, 1},
        Row{"open_13x4_1x1_k12",
            [] { return paths(lengths(13, 4, 1, 1), Open, 12); }, 6, 13},

        // c copies of one random gadget of s vertices, entered at one
        // vertex from which a path runs through the copy, k < c. A blocked
        // entry strands its whole copy, s vertices; any blocks inside a
        // copy whose entry is open strand at most s - 1 in all (the entry
        // stays), and a blocked isolated vertex strands nothing. So each
        // block strands at most s, and s only at an entry: the best blocks
        // k entries, reaching 1 + (c - k) s, in C(c, k) ways.
        Row{"pieces_17x3_k16",
            [] { return pieces(rng(), 52, 3, 17, 1, 0.5, 16); }, 4, C(17, 16)},
        Row{"pieces_13x4_k7",
            [] { return pieces(rng(), 53, 4, 13, 1, 0.4, 7); }, 25, C(13, 7)},
        // 6 copies of 8 in n = 54: 5 isolated vertices besides.
        Row{"pieces_6x8_isolated_k3",
            [] { return pieces(rng(), 54, 8, 6, 1, 0.3, 3); }, 25, C(6, 3)},

        // Private chains whose second vertices point back at first
        // vertices: the next chain's, in a ring, or every chain's. Those
        // edges lead to successors of vertex 1, reached unless blocked
        // anyway, so the answer is that of private pieces: 26 chains of 2
        // (n = 53), 53 - 2k in C(26, k) ways; 17 chains of 3 (n = 52),
        // where blocking a first vertex strands its chain and blocking
        // another strands less, 52 - 3k in C(17, k) ways.
        Row{"back_next_26x2_k13",
            [] { return backChains(26, 2, NextHead, 13); }, 27, C(26, 13)},
        Row{"back_ring_26x2_k20",
            [] { return backChains(26, 2, RingHead, 20); }, 13, C(26, 20)},
        Row{"back_heads_26x2_k6_relabelled",
            [] { return relabel(backChains(26, 2, AllHeads, 6), rng()); }, 41,
            C(26, 6)},
        Row{"back_ring_17x3_k8",
            [] { return backChains(17, 3, RingHead, 8); }, 28, C(17, 8)},

        // Disjoint paths to a fan-in with pendants: 17 paths of 3 whose
        // last vertices point at every vertex but the pendants, k = 16, and a
        // pendant vertex entered from j of the path vertices. Some path is
        // left whole, so every unblocked vertex but the pendants is
        // reached, and a pendant is left unreached, unblocked, exactly when
        // all j are blocked. One pendant from 2 (n = 53): 53 - 16 - 1, the
        // 2 blocked and 14 of the 53 - 2 - 2 others. Two, from 2 and from
        // 3 others (n = 54): 54 - 16 - 2, the 5 and 11 of 54 - 3 - 5.
        Row{"pendant_from_2_17x3_k16",
            [] {
              return pendant(paths(lengths(17, 3), FanIn, 16), {3, 7});
            },
            36, C(49, 14)},
        Row{"pendants_from_2_and_3_17x3_k16_relabelled",
            [] {
              Problem p = paths(lengths(17, 3), FanIn, 16);
              return relabel(pendant(pendant(p, {3, 7}), {10, 20, 30}), rng());
            },
            36, C(46, 11)}),
    [](const testing::TestParamInfo<Row> &i) { return i.param.name; });

// hub -- vertex 1 points at every other vertex of 1..n, and nothing else
// is joined: every set of k leaves n - k, so the count is C(n - 1, k)
Problem hub(int n, int k) { return gen(rng(), None, n, k, 0, n - 1); }

INSTANTIATE_TEST_SUITE_P(
    Huge, ClosedFormLarge,
    testing::Values(
        // Vertex 1 pointing at every vertex: n - k, C(n - 1, k). Around
        // the ends of 64 bits: C(66, 33) is below 2^63, C(67, 33) between
        // 2^63 and 2^64, C(68, 34) above 2^64; and at n = 10000.
        Row{"hub_67_k33", [] { return hub(67, 33); }, 34, C(66, 33)},
        Row{"hub_68_k33", [] { return hub(68, 33); }, 35, C(67, 33)},
        Row{"hub_69_k34", [] { return hub(69, 34); }, 35, C(68, 34)},
        Row{"hub_10000_k50", [] { return hub(10000, 50); }, 9950, C(9999, 50)},

        // Private pieces (as at n = 53): vertex 1 points at a_1..a_p, each
        // a_i at its own b_i, n = 2p + 1; the best blocks k of the a_i:
        // n - 2k, in C(p, k) ways. At p = 67, k = 33 the count lies between
        // 2^63 and 2^64; at p = 4999, k = 3 it and C(n - 1, k) fit in 64
        // bits even at n = 9999.
        Row{"private_pieces_67_k33", [] { return privatePieces(67, 33); }, 69,
            C(67, 33)},
        Row{"private_pieces_500_k250", [] { return privatePieces(500, 250); },
            501, C(500, 250)},
        Row{"private_pieces_500_k250_relabelled",
            [] { return relabel(privatePieces(500, 250), rng()); }, 501,
            C(500, 250)},
        Row{"private_pieces_1000_k500", [] { return privatePieces(1000, 500); },
            1001, C(1000, 500)},
        Row{"private_pieces_4999_k3", [] { return privatePieces(4999, 3); },
            9993, C(4999, 3)},

        // Every vertex after the next r on a cycle (circulant): any r - 1
        // blocked vertices leave a free one among the next r of every
        // vertex, so walking forward from vertex 1 reaches all that is
        // free: n - k, C(n - 1, k), for k < r.
        Row{"circulant_10000_r11_k10", [] { return circulant(10000, 11, 10); },
            9990, C(9999, 10)},
        Row{"circulant_1000_r21_k20_relabelled",
            [] { return relabel(circulant(1000, 21, 20), rng()); }, 980,
            C(999, 20)},

        // Disjoint paths to a fan-in: 21 paths of 50 (n = 1051), k = 20:
        // n - k, C(n - 1, k).
        Row{"fan_in_21x50_k20",
            [] { return paths(lengths(21, 50), FanIn, 20); }, 1031,
            C(1050, 20)},
        // Layers of 21 (n = 1000: 47 full layers and 12 vertices) joined
        // by matchings, with 100 more edges between consecutive layers: 21
        // disjoint columns, each ending at a vertex that points at every
        // vertex (a vertex of the short layer, or one of the layer above
        // it with no partner there), k = 20.
        Row{"layers_of_21_extra_edges_k20_relabelled",
            [] { return relabel(layered(rng(), 1000, 21, 100, 20), rng()); },
            980, C(999, 20)},

        // Paths whose last vertices point at each other (as at n = 54), t
        // paths of 3 and u of 2, k below t + u: some path is left whole,
        // and only the middle of a 3-path whose first vertex is blocked is
        // left unreached. With k <= t: n - 2k, C(t, k); with k > t: all t
        // first vertices and k - t of the n - 1 - 2t others that are not
        // middles, n - k - t, C(n - 1 - 2t, k - t). t = 100, u = 80,
        // n = 461.
        Row{"ends_joined_100x3_80x2_k100",
            [] { return paths(lengths(100, 3, 80, 2), EndsJoined, 100); }, 261,
            1},
        Row{"ends_joined_100x3_80x2_k150",
            [] { return paths(lengths(100, 3, 80, 2), EndsJoined, 150); }, 211,
            C(260, 50)},

        // Independent paths, k at most the number of the longest: a block
        // strands at most the rest of its path, all of a longest one only
        // at its first vertex. 400 of 5 and 100 of 3 (n = 2301), k = 200:
        // 1 + 200 * 5 + 100 * 3, C(400, 200). Two paths of 4999 (n =
        // 9999), k = 1: 1 + 4999, either first vertex.
        Row{"open_400x5_100x3_k200",
            [] { return paths(lengths(400, 5, 100, 3), Open, 200); }, 1301,
            C(400, 200)},
        Row{"open_2x4999_k1", [] { return paths(lengths(2, 4999), Open, 1); },
            5000, 2},

        // 200 copies of a random 5-vertex gadget, each entered at one
        // vertex that a path runs from through the copy (n = 1001), k = 100:
        // a block strands at most 5, and 5 only at an entry, so the best
        // blocks 100 entries: 1 + 100 * 5, C(200, 100).
        Row{"pieces_200x5_k100",
            [] { return pieces(rng(), 1001, 5, 200, 1, 0.3, 100); }, 501,
            C(200, 100)},

        // Private chains pointing back at first vertices (as at n = 53):
        // 500 of 2 pointing at the next (n = 1001), k = 250: 501,
        // C(500, 250); 100 of 2 pointing at every first vertex (n = 201),
        // k = 50: 101, C(100, 50).
        Row{"back_next_500x2_k250",
            [] { return backChains(500, 2, NextHead, 250); }, 501,
            C(500, 250)},
        Row{"back_heads_100x2_k50_relabelled",
            [] { return relabel(backChains(100, 2, AllHeads, 50), rng()); },
            101, C(100, 50)},
        // A ring of P paths of L vertices, k < P: the paths start at
        // vertex 1 and their last vertices point each at the next one's.
        // A block inside a path strands no more than one at its first
        // vertex, which strands L - 1 (the last vertex is still entered
        // from the ring); a blocked last vertex strands the last vertices
        // of the paths after it whose first vertices are blocked. So the
        // best is k first vertices, k (L - 1) stranded, or one last vertex
        // and the first vertices of the k - 1 paths after it,
        // 1 + (k - 1) L. P = 22, L = 9, k = 10 (n = 199): 82 against 80,
        // at any of the 22 places on the ring.
        Row{"ring_22x9_k10", [] { return paths(lengths(22, 9), Ring, 10); },
            199 - 10 - 72, 22},
        Row{"ring_22x9_k10_relabelled",
            [] { return relabel(paths(lengths(22, 9), Ring, 10), rng()); },
            199 - 10 - 72, 22},
        // Paths to a fan-in with a pendant (as at n = 53): 100 paths of 3
        // and a pendant entered from 3 of their vertices (n = 302), k = 60:
        // 302 - 60 - 1, the 3 blocked and 57 of the 302 - 2 - 3 others.
        Row{"pendant_from_3_100x3_k60",
            [] {
              return pendant(paths(lengths(100, 3), FanIn, 60), {2, 3, 4});
            },
            241, C(297, 57)}),
    [](const testing::TestParamInfo<Row> &i) { return i.param.name; });

// Rings of P paths of L vertices whose best sets are many: with k <= L - 2
// (and k < P), the k first vertices strand k (L - 1), more than the
// 1 + (k - 1) L of a last vertex and the first vertices of the k - 1
// paths after it (see ring_22x9_k10): 1 + P L - k (L - 1), in C(P, k)
// ways. The search meets the same states of the ring again and again,
// on one thread and with branches handed between eight; -s only, as
// --dot's search takes no such shortcut (it shows the first set).
class ClosedFormRings : public testing::TestWithParam<Row> {};

TEST_P(ClosedFormRings, CountsEveryWayOnOneThreadAndOnEight) {
  const Row &r = GetParam();
  std::string in = r.make().text(0);
  for (std::vector<std::string> jobs :
       {std::vector<std::string>{"-j", "1"},
        std::vector<std::string>{"-j", "8", "--threads-after=0"}}) {
    jobs.insert(jobs.begin(), "-s");
    Result got = run(BLOCKREACH, in, nullptr, jobs);
    EXPECT_EQ(got.out, summary(r)) << jobs[2];
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Huge, ClosedFormRings,
    testing::Values(
        // P = 40, L = 20, k = 18 (n = 801); P = 16, L = 10, k = 8
        // relabelled (n = 161), which meets fewer states again, as the
        // branches follow the vertex numbers around the ring; and P = 64,
        // L = 12, k = 10 (n = 769), where C(n - 1, k) is past 64 bits.
        Row{"ring_40x20_k18", [] { return paths(lengths(40, 20), Ring, 18); },
            1 + 800 - 18 * 19, C(40, 18)},
        Row{"ring_16x10_k8_relabelled",
            [] { return relabel(paths(lengths(16, 10), Ring, 8), rng()); },
            1 + 160 - 8 * 9, C(16, 8)},
        Row{"ring_64x12_k10", [] { return paths(lengths(64, 12), Ring, 10); },
            1 + 768 - 10 * 11, C(64, 10)}),
    [](const testing::TestParamInfo<Row> &i) { return i.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Huge, ClosedFormIsolating,
    testing::Values(
        // No edges at all: every set isolates, C(n - 1, k); around the
        // ends of 64 bits, and the largest.
        Row{"no_edges_68_k33", [] { return gen(rng(), None, 68, 33); }, 1,
            C(67, 33)},
        Row{"no_edges_69_k34", [] { return gen(rng(), None, 69, 34); }, 1,
            C(68, 34)},
        Row{"no_edges_10000_k5000",
            [] { return gen(rng(), None, 10000, 5000); }, 1, C(9999, 5000)},
        // Random successors for everything else, vertex 1 with d of them.
        Row{"sparse_10000_3_successors_k4000",
            [] { return gen(rng(), Sparse, 10000, 4000, 3, 3); }, 1,
            C(9996, 3997)},
        Row{"sparse_10000_500_successors_k5000",
            [] { return gen(rng(), Sparse, 10000, 5000, 2, 500); }, 1,
            C(9499, 4500)},
        // d = k: the one set that is all of them.
        Row{"sparse_5000_100_successors_k100",
            [] { return gen(rng(), Sparse, 5000, 100, 2, 100); }, 1, 1},
        // k = n - 1: the one set that is every vertex but 1.
        Row{"sparse_10000_5_successors_k9999",
            [] { return gen(rng(), Sparse, 10000, 9999, 2, 5); }, 1, 1}),
    [](const testing::TestParamInfo<Row> &i) { return i.param.name; });

} // namespace
