// Differential test: the program against the plain exhaustive reference,
// byte for byte, on generated problems with a fixed seed. A difference
// prints the input that shows it.
#include "gen.h"
#include "proc.h"
#include <gtest/gtest.h>

namespace {

// agree -- both programs on one input; false (with the input reported)
// when they differ.
bool agree(const std::string &in) {
  Result want = run(REFERENCE, in);
  if (want.status == 3) return true; // too many sets for the reference
  Result got = run(BLOCKREACH, in);
  bool same = got.out == want.out && got.status == want.status &&
              (got.status != 0 || got.err.empty());
  if (!same)
    ADD_FAILURE() << "input:\n"
                  << in << "\nreference (" << want.status << "):\n"
                  << want.out << "\nblockreach (" << got.status << "):\n"
                  << got.out << got.err;
  return same;
}

// sweep -- `count` problems with n in [lo, hi], every family, k from -1
// to n, all three layouts.
void sweep(std::uint64_t seed, int count, int lo, int hi) {
  std::mt19937_64 rng(seed);
  int bad = 0;
  for (int i = 0; i < count && bad < 5; i++) {
    int n = lo + (int)(rng() % (hi - lo + 1));
    int k = -1 + (int)(rng() % (n + 2));
    auto fam = Family(i % Families);
    int deg = 1 + (int)(rng() % 4);
    int hub = rng() % 3 ? -1 : (int)(rng() % n); // often more than k
    bad += !agree(gen(rng, fam, n, k, deg, hub).text(i % 3, &rng));
  }
}

TEST(Differential, SmallGraphs) { sweep(1, 3000, 1, 12); }
TEST(Differential, MediumGraphs) { sweep(2, 300, 13, 20); }

} // namespace
