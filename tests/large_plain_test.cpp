// The program against its own build without forcing and pieces, byte for
// byte, on graphs of every kind at n = 55..500, past what the reference
// can search and past the n = 30..54 of diff_test. A difference prints the
// input that shows it.
#include "gen.h"
#include "proc.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The program against its build without forcing and pieces, n = 55..500,
// each kind of graph of searchGraph in turn (a test each), k below vertex
// 1's successor count so the answer is the summary alone; with -b too
// where it lists at most 20 sets. The plain build gets 3 s a run; the
// cases it cannot finish are skipped (their number is printed), and k stays
// where it mostly can: at most 8 up to 120 vertices, 4 up to 250, 3 above,
// and lower for the shapes where it slows down (as at n <= 54).
class LargeAgainstPlain : public testing::TestWithParam<int> {};

TEST_P(LargeAgainstPlain, SearchCasesAgree) {
  int kind = GetParam();
  std::mt19937_64 rng(58 + kind);
  int bad = 0, skipped = 0, total = 6;
  for (int i = 0; i < total && bad < 3; i++) {
    int n = 55 + (int)(rng() % 446);
    Problem p = searchGraph(rng, kind, n);
    int d = succ1(p), top = std::min(d - 1, n <= 120 ? 8 : n <= 250 ? 4 : 3);
    if ((kind == Private || kind == BackChains) && n > 100)
      top = std::min(top, 2);
    if (kind == PathsFanIn || kind == Pendants)
      top = std::max(1, std::min(top, d - 5));
    if (kind == PathsJoined) top = std::max(1, std::min(top, d - 3));
    if (kind == Layered) top = std::max(1, std::min(top, d / 2));
    p.k = 1 + (int)(rng() % top);
    std::string in = p.text(i % 3, &rng);
    Result want = run(PLAIN, in, nullptr, {}, 3);
    if (want.timedout) {
      skipped++;
      continue;
    }
    Result got = run(BLOCKREACH, in);
    bool same = got.out == want.out && got.status == 0 && want.status == 0 &&
                got.err == want.err && want.out.find('\n') == std::string::npos;
    std::string count = want.out.substr(want.out.find(' ') + 1);
    if (same && count.size() <= 2 && std::stoi(count) <= 20) {
      want = run(PLAIN, in, nullptr, {"-b"}, 3);
      got = run(BLOCKREACH, in, nullptr, {"-b"});
      same = want.timedout ||
             (got.out == want.out && got.status == 0 && counted(got.out));
    }
    if (!same)
      ADD_FAILURE() << "input:\n"
                    << in << "\nplain (" << want.status << "):\n"
                    << shown(want.out, got.out) << want.err << "\nblockreach ("
                    << got.status << "):\n"
                    << shown(got.out, want.out) << got.err;
    bad += !same;
  }
  std::printf("skipped %d of %d, too slow for the plain build\n", skipped,
              total);
}

// kindName -- the name of searchGraph's kind of graph
std::string kindName(const testing::TestParamInfo<int> &i) {
  static const char *rest[] = {"sparse", "dense", "acyclic", "tree"};
  std::string s =
      i.param < Shapes ? shapeName(Shape(i.param)) : rest[i.param - Shapes];
  std::replace(s.begin(), s.end(), '-', '_');
  return s;
}

INSTANTIATE_TEST_SUITE_P(Kinds, LargeAgainstPlain,
                         testing::Range(0, searchKinds), kindName);

} // namespace
