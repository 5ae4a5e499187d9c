// Damaged input: a few thousand corruptions of valid problems, fixed seed.
// Whatever the damage, the program must end by itself, never by a signal:
// either status 0 with nothing but warnings on standard error, or status 1
// with nothing on standard output and exactly one line on standard error
// (after any warnings). It must refuse
// exactly what the reference refuses, and where the damaged input is still
// valid, print what the reference prints.
#include "proc.h"
#include <gtest/gtest.h>
#include <random>

namespace {

const char *seeds[] = {
    "4 3 2\n1 2\n1 3\n3 4\n",
    "5 4 3 1 2 2 3 3 4 4 5",
    "3 2 1\n1 1\n1 2\n",
    "6 9 2\r\n1 2\r\n1 3\r\n1 4\r\n2 5\r\n3 5\r\n4 6\r\n5 1\r\n6 6\r\n2 2\r\n",
    "8 12 3 1 2 1 3 1 4 1 5 2 6 3 6 4 7 5 7 6 8 7 8 8 1 2 3",
    "7 6 1\n1 2\n2 3\n3 1\n1 4\n4 5\n5 6\n",
};

// What damage inserts: digits, signs, letters, NUL, CR, huge numbers,
// vertex 0, one past n, 55 and negative vertices, and the largest n and
// one past it.
const std::string pieces[] = {
    "0",           "7",    "+",     "-",    "x",           std::string(1, '\0'),
    "\r",          "\n",   " ",     "\t",   "99999999999", "2147483648",
    "-2147483648", "55",   "-3",    "9",    "54",          "1e3",
    "0x10",        "\xff", "10000", "10001"};

std::string damage(std::string s, std::mt19937_64 &rng) {
  auto at = [&](std::size_t extra) { return rng() % (s.size() + extra); };
  switch (rng() % 6) {
  case 0: // cut anywhere
    return s.substr(0, at(1));
  case 1: // insert a piece
    return s.insert(at(1), pieces[rng() % std::size(pieces)]);
  case 2: { // delete a few bytes
    std::size_t p = at(0);
    return s.erase(p, 1 + rng() % 3);
  }
  case 3: // replace a byte
    s[at(0)] = pieces[rng() % std::size(pieces)][0];
    return s;
  default: { // duplicate or drop a line
    std::vector<std::string> lines;
    std::size_t b = 0;
    for (std::size_t e; (e = s.find('\n', b)) != std::string::npos; b = e + 1)
      lines.push_back(s.substr(b, e - b + 1));
    lines.push_back(s.substr(b));
    std::size_t i = rng() % lines.size();
    if (rng() % 2)
      lines.insert(lines.begin() + i, lines[i]);
    else
      lines.erase(lines.begin() + i);
    std::string t;
    for (auto &l : lines) t += l;
    return t;
  }
  }
}

// refusal -- whether standard error is warnings, then one line of error
bool refusal(const std::string &err) {
  std::size_t last = err.rfind('\n', err.size() - 2) + 1; // npos + 1 is 0
  return !err.empty() && err.back() == '\n' &&
         onlyWarnings(err.substr(0, last)) &&
         err.compare(last, 12, "blockreach: ") == 0 &&
         err.compare(last, 21, "blockreach: warning: ") != 0;
}

TEST(Damaged, EndsCleanlyAndAgreesWithReference) {
  std::mt19937_64 rng(4);
  int bad = 0;
  for (int i = 0; i < 3000 && bad < 5; i++) {
    std::string in = damage(seeds[i % std::size(seeds)], rng);
    Result got = run(BLOCKREACH, in), want = run(REFERENCE, in);
    bool ok;
    if (got.status == 0)
      ok = onlyWarnings(got.err) &&
           (want.status == 3 || (want.status == 0 && want.out == got.out));
    else
      ok = got.status == 1 && want.status == 1 && got.out.empty() &&
           refusal(got.err);
    if (!ok) {
      bad++;
      ADD_FAILURE() << "input (" << in.size()
                    << " bytes): " << testing::PrintToString(in)
                    << "\nblockreach (" << got.status << "): " << got.out
                    << got.err << "\nreference (" << want.status
                    << "): " << want.out;
    }
  }
}

} // namespace
