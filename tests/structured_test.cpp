// Structured graphs at n = 52..54, far beyond the reference, whose answers
// follow in closed form. Each row builds its graph, states the smallest
// reach count and how many blocking sets give it as a formula, and says
// why above the row. Vertex 1 has more than k successors in every row, so
// no set isolates it and the answer is the summary line alone.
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
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

std::uint64_t C(int a, int b) {
  if (b < 0 || b > a) return 0;
  std::uint64_t c = 1;
  for (int i = 1; i <= b; i++) c = c * (a - b + i) / i; // exact at each step
  return c;
}

struct Row {
  const char *name;
  Problem (*make)();
  int reach;            // the smallest reach count
  std::uint64_t count;  // how many blocking sets give it
};

void PrintTo(const Row &r, std::ostream *os) { *os << r.name; }

std::mt19937_64 &rng() {
  static std::mt19937_64 r(52);
  return r;
}

class ClosedForm : public testing::TestWithParam<Row> {};

TEST_P(ClosedForm, PrintsTheSummary) {
  const Row &r = GetParam();
  Problem p = r.make();
  ASSERT_GT(succ1(p), p.k); // no set isolates, or the formula is moot
  Result got = run(BLOCKREACH, p.text(0));
  EXPECT_EQ(got.out, std::to_string(r.reach) + " " + std::to_string(r.count));
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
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
            [] { return pieces(rng(), 54, 8, 6, 1, 0.3, 3); }, 25, C(6, 3)}),
    [](const testing::TestParamInfo<Row> &i) { return i.param.name; });

} // namespace
