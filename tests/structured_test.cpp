// Structured graphs at n = 52..54, far beyond the reference, whose answers
// follow in closed form; each row says why.
#include "proc.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Vertex 1 points at a_1..a_26 and each a_i at a private b_i (n = 53),
// k = 13. Blocking a_i removes two vertices, anything else at most one, so
// the best blocks 13 of the a_i and reaches 1 + 13 * 2 = 27 vertices, in
// C(26, 13) = 10400600 ways.
TEST(ClosedForm, PrivatePieces) {
  std::string in = "53 52 13";
  for (int i = 0; i < 26; i++)
    in += " 1 " + std::to_string(2 + i) + " " + std::to_string(2 + i) + " " +
          std::to_string(28 + i);
  EXPECT_EQ(run(BLOCKREACH, in).out, "27 10400600");
}

} // namespace
