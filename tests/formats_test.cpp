// The input formats, the warnings, --cuts and endless input: tables of
// small files with their exact output, each format against the default one
// on the same generated graphs, and one check of the reader itself (its
// line counter started past 2^31, which no test input could reach).
#include "gen.h"
#include "proc.h"
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdarg>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <pthread.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

// The reader, compiled into this test: die() throws what it would print.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn, gnu::format(printf, 1, 2)]] static void die(const char *fmt, ...) {
  char buf[512];
  std::va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  throw Refusal(buf);
}
static constexpr int maxn = 10000;
#include "../src/input.h"

namespace {

// ---- The reader's line counter ----

// readat -- the reader on `text` in format fmt, its line counter starting
// at `first`: what it refused (or ""), and the warnings it kept in `warned`
std::string readat(const std::string &text, int fmt, long long first,
                   std::string *warned) {
  int fd = scratch();
  if (pwrite(fd, text.data(), text.size(), 0) != (ssize_t)text.size())
    throw std::runtime_error("cannot write the input");
  lseek(fd, 0, SEEK_SET);
  ifd = fd, format = fmt, kopt = 1, ip = ie = 0, eof = began = false;
  ln = first, lastln = 0, nwarned = 0, src = 1;
  for (auto &w : wtext) w[0] = 0;
  names.clear();
  std::string got;
  try {
    readgraph([](int, int) {}, [](int, int) {});
  } catch (const Refusal &e) {
    got = e.what();
  }
  close(fd);
  warned->clear();
  for (int i = 0; i < nwarned; i++)
    *warned += wtext[worder[i]] + std::string("\n");
  return got;
}

// Lines past 2^31 and 2^32 are named right, in refusals and warnings: the
// counter is 64 bits wide (a 32-bit one would wrap, and UBSan would stop
// the signed one).
TEST(Reader, LineNumbersPast32Bits) {
  struct Row {
    const char *text;
    int fmt;
    long long first;
    const char *refused, *warned;
  } rows[] = {
      {"4 3 2\n1 2\n1 x\n", 0, INT32_MAX,
       "line 2147483649: not a decimal integer: x", ""},
      {"4 3 2\n1 2\n", 0, UINT32_MAX,
       "line 4294967296: input ends after 1 of 3 edges", ""},
      {"4 3\n2 1 2 1 3 3 4\n", 0, 1LL << 31, "",
       "line 2147483648: the header n m k is not on one line\n"},
      {"c x\np edge 4 1\ne 1 0\n", 'd', 1LL << 40,
       "line 1099511627778: vertex 0 is not in 1..4 (vertices are numbered "
       "from 1)",
       ""},
      {"a b\nb\n", 'e', INT32_MAX,
       "line 2147483648: expected an edge \"a b\", found only b", ""},
  };
  for (const Row &r : rows) {
    std::string warned;
    EXPECT_EQ(readat(r.text, r.fmt, r.first, &warned), r.refused) << r.text;
    EXPECT_EQ(warned, r.warned) << r.text;
  }
}

// ---- Tables of files, one format at a time ----

struct Row {
  const char *name;
  std::vector<std::string> args;
  const char *in, *out, *err;
  int status;
};

void PrintTo(const Row &r, std::ostream *os) { *os << r.name; }

class Reads : public testing::TestWithParam<Row> {};

// The row's input is standard input, after its args. A row's err is
// preceded by "blockreach: " unless it is empty. The time limit only
// keeps a fault from hanging the suite.
TEST_P(Reads, PrintsExactly) {
  const Row &r = GetParam();
  Result got = run(BLOCKREACH, r.in, nullptr, r.args, 60);
  EXPECT_EQ(got.out, r.out);
  EXPECT_EQ(got.err, *r.err ? "blockreach: " + std::string(r.err) + "\n" : "");
  EXPECT_EQ(got.status, r.status);
}

auto rowname = [](const auto &info) { return std::string(info.param.name); };

std::vector<std::string> edges(const char *k,
                               std::vector<std::string> more = {}) {
  more.insert(more.begin(), {"--format=edges", "-k", k});
  return more;
}

// Three names of 150 bytes, so that -b's lines pass the output's slack
// and the writer of every choice makes room for them: it once flushed
// between the first line, written at once, and its copy to skip, and the
// first line came out twice.
const std::string longa(150, 'a'), longb(150, 'b'), longc(150, 'c');
const std::string longin = "s " + longa + "\ns " + longb + "\ns " + longc + "\n";
const std::string longout = longa + " " + longb + " \n" + longa + " " + longc +
                            " \n" + longb + " " + longc + " \n2 3";

// 34 names of 4000 bytes and k = 33: each line of -b, 132 KB, is longer
// than the output's buffer, so the first goes out a vertex at a time and
// the rest, every 33 of the 34, from the writer of every choice.
std::string wide(int i) {
  return std::string(4000, char('a' + i % 26)) + std::to_string(i);
}
const std::string widein = [] {
  std::string s;
  for (int i = 0; i < 34; i++) s += "s " + wide(i) + "\n";
  return s;
}();
const std::string wideout = [] {
  std::string s;
  for (int j = 33; j >= 0; j--) { // the line without the j-th name
    for (int i = 0; i < 34; i++)
      if (i != j) s += wide(i) + " ";
    s += "\n";
  }
  return s + "2 34";
}();

// An edge list: names numbered as they first appear, the source first, and
// printed in that order; comments, blank lines, further fields and CRLF.
INSTANTIATE_TEST_SUITE_P(
    Edges, Reads,
    testing::Values(
        Row{"names_comments_weights_crlf", edges("2", {"--source=gw"}),
            "# company network\r\n% exported by hand\r\n\r\n"
            "gw web 10\r\n  gw\tdb 4\r\nweb cache\r\ndb cache\r\n",
            "web db \n1 1", "", 0},
        Row{"first_appearance_not_alphabet", edges("2"), "1 z\n1 a\n",
            "z a \n1 1", "", 0},
        Row{"order_of_the_lines_of_b", edges("1", {"-b"}),
            "1 z\n1 a\nz b\na b\n", "z \na \nb \n3 3", "", 0},
        Row{"long_names_b", edges("2", {"--source=s", "-b"}), longin.c_str(),
            longout.c_str(), "", 0},
        Row{"lines_longer_than_the_buffer", edges("33", {"--source=s", "-b"}),
            widein.c_str(), wideout.c_str(), "", 0},
        Row{"numbers_from_1", edges("2"), "1 2\n1 3\n3 4\n", "2 3 \n1 1", "",
            0},
        Row{"numbers_from_0", edges("2", {"--source=0"}), "0 1\n0 2\n2 3\n",
            "1 2 \n1 1", "", 0},
        Row{"source_named_later", edges("1", {"--source=c"}), "a b\nb c\nc a\n",
            "a \n1 1", "", 0},
        Row{"directed", edges("1"), "2 1\n2 3\n", "2 \n3 \n1 2", "", 0},
        Row{"undirected", edges("1", {"--undirected"}), "2 1\n2 3\n", "2 \n1 1",
            "", 0},
        Row{"no_line_break_at_the_end", edges("1"), "1 2", "2 \n1 1", "", 0},
        Row{"bom", edges("1"),
            "\xef\xbb\xbf"
            "1 2\n",
            "",
            "line 1: the input starts with a UTF-8 byte-order mark: save it "
            "without one",
            1},
        Row{"one_field", edges("1"), "1 2\n3\n", "",
            "line 2: expected an edge \"a b\", found only 3", 1},
        Row{"no_vertex_1", edges("1"), "a b\n", "",
            "no vertex named 1, the default source: name one with "
            "--source=NAME",
            1},
        Row{"no_such_source", edges("1", {"--source=x"}), "1 2\n", "",
            "no vertex named x, the source given by --source", 1},
        Row{"empty", edges("1"), "", "", "empty input, expected edges \"a b\"",
            1},
        Row{"only_comments", edges("1"), "# a b\n\n", "",
            "line 2: no edge in the input, expected lines \"a b\"", 1},
        Row{"control_character", edges("1"), "1 a\001b\n", "",
            "line 1: a vertex name may not hold a control character: a\\x01",
            1}),
    rowname);

std::vector<std::string> dimacs(const char *k,
                                std::vector<std::string> more = {}) {
  more.insert(more.begin(), {"--format=dimacs", "-k", k});
  return more;
}

// DIMACS: "e" lines go both ways, "a" lines one way; vertices 1..N, with
// the ones no line names still there to block.
INSTANTIATE_TEST_SUITE_P(
    Dimacs, Reads,
    testing::Values(
        Row{"edges_both_ways", dimacs("1"),
            "c a road\nc of four\np edge 4 3\ne 1 2\ne 2 3\ne 3 4\n", "2 \n1 1",
            "", 0},
        Row{"arcs_with_weights", dimacs("2"),
            "p sp 4 3\na 1 2 7\na 1 3 2\na 3 4 1\n", "2 3 \n1 1", "", 0},
        Row{"arcs_into_1_only", dimacs("1"), "p sp 3 1\na 2 1 1\n",
            "2 \n3 \n1 2", "", 0},
        Row{"arcs_undirected", dimacs("1", {"--undirected"}),
            "p sp 3 1\na 2 1 1\n", "2 \n1 1", "", 0},
        Row{"crlf_and_blank_lines", dimacs("1"),
            "c x\r\n\r\np edge 3 1\r\n\r\ne 2 1\r\n", "2 \n1 1", "", 0},
        Row{"unnamed_vertices_count", dimacs("1", {"-b"}), "p sp 5 1\na 1 2\n",
            "2 \n1 1", "", 0},
        // Vertex 3 is the source: internally 1, with 1 and 2 after it.
        Row{"source", dimacs("1", {"-b", "--source=3"}),
            "p sp 4 3\na 1 2\na 3 1\na 3 4\n", "1 \n2 1", "", 0},
        Row{"no_edges", dimacs("0"), "p edge 2 0\n", "\n1 1", "", 0},
        Row{"bom", dimacs("1"), "\xef\xbb\xbfp edge 2 0\n", "",
            "line 1: the input starts with a UTF-8 byte-order mark: save it "
            "without one",
            1},
        Row{"hash_comment", dimacs("1"), "# x\np edge 2 0\n", "",
            "line 1: expected a line \"c ...\", \"p edge N M\", \"e U V\" or "
            "\"a U V [W]\", not one starting #",
            1},
        Row{"edge_before_p", dimacs("1"), "e 1 2\np edge 2 1\n", "",
            "line 1: an edge before the problem line \"p edge N M\"", 1},
        Row{"unknown_problem", dimacs("1"), "p max 4 3\n", "",
            "line 1: expected the problem line \"p edge N M\" or \"p sp N M\"",
            1},
        Row{"two_problem_lines", dimacs("1"), "p edge 4 1\np edge 4 1\n", "",
            "line 2: a second problem line", 1},
        Row{"vertex_0", dimacs("1"), "p edge 4 1\ne 0 1\n", "",
            "line 2: vertex 0 is not in 1..4 (vertices are numbered from 1)",
            1},
        Row{"short_line", dimacs("1"), "p edge 4 1\ne 1\n", "",
            "line 2: the line ends early, expected \"e U V\"", 1},
        Row{"too_few_edges", dimacs("1"), "p edge 4 2\ne 1 2\n", "",
            "line 2: input ends after 1 of 2 edges", 1},
        Row{"too_many_vertices", dimacs("1"), "p edge 10001 0\n", "",
            "line 1: n is 10001, must be 1 to 10000", 1},
        Row{"no_such_source", dimacs("1", {"--source=9"}), "p edge 4 0\n", "",
            "line 1: no vertex 9 in 1..4 for --source", 1},
        Row{"no_problem_line", dimacs("1"), "c only\n", "",
            "line 1: no problem line \"p edge N M\"", 1}),
    rowname);

std::vector<std::string> mtx(const char *k,
                             std::vector<std::string> more = {}) {
  more.insert(more.begin(), {"--format=mtx", "-k", k});
  return more;
}

// Matrix Market: entry i j is the arc i -> j, both ways when symmetric;
// values are not read.
INSTANTIATE_TEST_SUITE_P(
    Mtx, Reads,
    testing::Values(
        Row{"pattern_general", mtx("2"),
            "%%MatrixMarket matrix coordinate pattern general\n% by hand\n"
            "4 4 3\n1 2\n1 3\n3 4\n",
            "2 3 \n1 1", "", 0},
        Row{"real_symmetric", mtx("1"),
            "%%MatrixMarket matrix coordinate real symmetric\n4 4 3\n"
            "2 1 1.5\n3 2 -2e3\n4 3 0.5\n",
            "2 \n1 1", "", 0},
        Row{"general_is_directed", mtx("1"),
            "%%MatrixMarket matrix coordinate integer general\n3 3 1\n2 1 7\n",
            "2 \n3 \n1 2", "", 0},
        Row{"undirected", mtx("1", {"--undirected"}),
            "%%MatrixMarket matrix coordinate integer general\n3 3 1\n2 1 7\n",
            "2 \n1 1", "", 0},
        Row{"banner_in_any_case_crlf", mtx("1"),
            "%%matrixmarket MATRIX Coordinate INTEGER General\r\n%\r\n"
            "3 3 1\r\n1 2 5\r\n",
            "2 \n1 1", "", 0},
        Row{"bom", mtx("1"),
            "\xef\xbb\xbf%%MatrixMarket matrix coordinate real general\n", "",
            "line 1: the input starts with a UTF-8 byte-order mark: save it "
            "without one",
            1},
        Row{"complex", mtx("1"),
            "%%MatrixMarket matrix coordinate complex general\n1 1 0\n", "",
            "line 1: expected pattern, integer or real in the banner "
            "\"%%MatrixMarket matrix coordinate pattern|integer|real "
            "general|symmetric\", found complex",
            1},
        Row{"array", mtx("1"), "%%MatrixMarket matrix array real general\n", "",
            "line 1: expected coordinate in the banner \"%%MatrixMarket "
            "matrix coordinate pattern|integer|real general|symmetric\", "
            "found array",
            1},
        Row{"no_banner", mtx("1"), "3 3 1\n1 2\n", "",
            "line 1: expected %%MatrixMarket in the banner \"%%MatrixMarket "
            "matrix coordinate pattern|integer|real general|symmetric\", "
            "found 3",
            1},
        Row{"not_square", mtx("1"),
            "%%MatrixMarket matrix coordinate real general\n4 5 0\n", "",
            "line 2: the matrix is 4 by 5; a graph's is square", 1},
        Row{"vertex_0", mtx("1"),
            "%%MatrixMarket matrix coordinate pattern general\n4 4 1\n0 1\n",
            "",
            "line 3: vertex 0 is not in 1..4 (vertices are numbered from 1)",
            1},
        Row{"too_few_entries", mtx("1"),
            "%%MatrixMarket matrix coordinate pattern general\n4 4 2\n1 2\n",
            "", "line 3: input ends after 1 of 2 entries", 1},
        Row{"no_size_line", mtx("1"),
            "%%MatrixMarket matrix coordinate pattern general\n% only\n", "",
            "line 2: no size line \"N N NNZ\"", 1}),
    rowname);

// The default format keeps its meaning; --undirected takes each edge both
// ways there too.
INSTANTIATE_TEST_SUITE_P(
    Default, Reads,
    testing::Values(
        Row{"directed", {}, "3 2 1 2 1 2 3", "2 \n3 \n1 2", "", 0},
        Row{"undirected", {"--undirected"}, "3 2 1 2 1 2 3", "2 \n1 1", "", 0},
        Row{"bom",
            {},
            "\xef\xbb\xbf"
            "4 3 2",
            "",
            "line 1: the input starts with a UTF-8 byte-order mark: save it "
            "without one",
            1},
        Row{"hash_after_the_edges",
            {},
            "4 0 1\n# x\n",
            "2 \n3 \n4 \n1 3",
            "warning: line 2: more input after all that the header counts "
            "(m = 0), ignored",
            0},
        Row{"hash_comment_in_edges",
            {},
            "4 1 1\n# a b\n1 2\n",
            "",
            "line 2: not a decimal integer: # (comments need --format=edges)",
            1},
        Row{"percent_comment",
            {},
            "%% x\n4 0 1\n",
            "",
            "line 1: not a decimal integer: %% (comments need --format=edges)",
            1}),
    rowname);

// The names past the limit are refused at the first of them.
TEST(Reads, AtMostMaxnNames) {
  std::string in;
  for (int i = 1; i <= 10000; i++) in += "1 v" + std::to_string(i) + "\n";
  Result r = run(BLOCKREACH, in, nullptr, {"--format=edges", "-k", "1"});
  EXPECT_EQ(r.err, "blockreach: line 10000: v10000 would be vertex 10001, "
                   "past the limit of 10000\n");
  EXPECT_EQ(r.status, 1);
  in.resize(in.rfind("1 v"));
  r = run(BLOCKREACH, in, nullptr, {"--format=edges", "-k", "10000", "-s"});
  EXPECT_EQ(r.err, "blockreach: warning: no set of 10000 vertices among the "
                   "9999 besides the source: nothing to print\n");
  EXPECT_EQ(r.status, 0);
}

// ---- Warnings ----

// Each kind of slip, and each at most once: standard output and the exit
// status are those of the same input without the warning.
INSTANTIATE_TEST_SUITE_P(
    Warnings, Reads,
    testing::Values(
        Row{"k_above_n_minus_1",
            {},
            "4 3 100\n1 2\n1 3\n3 4\n",
            "",
            "warning: line 1: no set of 100 vertices among 2..4: nothing to "
            "print",
            0},
        Row{"k_negative",
            {},
            "3 0 -1",
            "",
            "warning: line 1: k is -1, less than 0: nothing to print",
            0},
        Row{"k_on_the_only_vertex",
            {},
            "1 0 1",
            "",
            "warning: line 1: k is 1, but vertex 1 is the only vertex: "
            "nothing to print",
            0},
        Row{"k_of_an_edge_list", edges("5"), "1 2\n2 3\n", "",
            "warning: no set of 5 vertices among the 2 besides the source: "
            "nothing to print",
            0},
        Row{"k_of_dimacs", dimacs("9"), "p edge 4 0\n", "",
            "warning: no set of 9 vertices among 2..4: nothing to print", 0},
        // Road lengths in a third column: 1 2, 3 2 are read as the edges.
        Row{"weights_column",
            {},
            "4 2 1\n1 2 3\n2 3 4\n",
            "2 \n1 1",
            "warning: line 2: an odd count of numbers, 3, on a line of edges "
            "\"a b\"\nblockreach: warning: line 3: more input after all that "
            "the header counts (m = 2), ignored",
            0},
        // k on the last line: the header reads 4 3 1.
        Row{"k_on_the_last_line",
            {},
            "4 3\n1 2\n1 3\n3 4\n2\n",
            "2 \n3 \n4 \n1 3",
            "warning: line 1: the header n m k is not on one line\n"
            "blockreach: warning: line 2: an odd count of numbers, 1, on a "
            "line of edges \"a b\"",
            0},
        Row{"m_one_too_small",
            {},
            "4 2 2\n1 2\n1 3\n3 4\n",
            "2 3 \n1 1",
            "warning: line 4: more input after all that the header counts "
            "(m = 2), ignored",
            0},
        Row{"more_after_one_line",
            {},
            "4 3 2 1 2 1 3 3 4 9 9 x y",
            "2 3 \n1 1",
            "warning: line 1: more input after all that the header counts "
            "(m = 3), ignored",
            0},
        Row{"more_after_negative_m",
            {},
            "3 -2 1 zz",
            "2 \n3 \n1 2",
            "warning: line 1: more input after all that the header counts "
            "(m = -2), ignored",
            0},
        Row{"more_on_the_last_line",
            {},
            "3 2 1\n1 2\n1 3 3\n",
            "2 2",
            "warning: line 3: more input after all that the header counts "
            "(m = 2), ignored",
            0},
        Row{"one_number_a_line",
            {},
            "4\n3\n2\n1\n2\n1\n3\n3\n4\n",
            "2 3 \n1 1",
            "warning: line 1: the header n m k is not on one line\n"
            "blockreach: warning: line 4: an odd count of numbers, 1, on a "
            "line of edges \"a b\"",
            0},
        // Lines 2 and 4 are odd; only the first is named.
        Row{"one_warning_a_kind",
            {},
            "5 4 1\n1 2 1\n3 1 4 1\n5\n",
            "4 4",
            "warning: line 2: an odd count of numbers, 3, on a line of edges "
            "\"a b\"",
            0},
        Row{"dimacs_more_edges", dimacs("1"),
            "p edge 3 1\ne 1 2 5\nc done\ne 2 3\n", "2 \n1 1",
            "warning: line 4: more input after all that the problem line "
            "counts (M = 1), ignored",
            0},
        Row{"mtx_comment_after_is_fine", mtx("1"),
            "%%MatrixMarket matrix coordinate real general\n3 3 1\n1 2 "
            "0.5\n% end\n",
            "2 \n1 1", "", 0},
        // A refusal stays one line: warnings come only with an answer.
        Row{"refusal_alone",
            {},
            "4 3\n100 1 2 1 x\n",
            "",
            "line 2: not a decimal integer: x",
            1}),
    rowname);

// Every generated problem with k in 0..n-1, laid out one edge a line (LF
// or CRLF) or all on one line, is read without a warning.
TEST(Warnings, NoneForTheUsualLayouts) {
  std::mt19937_64 rng(14);
  int bad = 0;
  for (int i = 0; i < 200 && bad < 5; i++) {
    int n = 1 + (int)(rng() % 20), k = (int)(rng() % n);
    Problem p = gen(rng, Family(i % Families), n, k, 1 + (int)(rng() % 4));
    const char *eol = i % 2 ? "\r\n" : "\n";
    std::string lines = std::to_string(p.n) + " " +
                        std::to_string(p.edges.size()) + " " +
                        std::to_string(p.k) + eol;
    for (auto [a, b] : p.edges)
      lines += std::to_string(a) + " " + std::to_string(b) + eol;
    for (const std::string &in : {lines, p.text(0)}) {
      Result r = run(BLOCKREACH, in, nullptr, {"-s"});
      if (r.err.empty() && r.status == 0) continue;
      bad++;
      ADD_FAILURE() << "input:\n"
                    << in << "\nstatus " << r.status << ": " << r.err;
    }
  }
}

// With --dot the picture says that no set exists; no warning repeats it.
TEST(Warnings, NoneForThePicture) {
  Result r = run(BLOCKREACH, "4 3 100 1 2 1 3 3 4", nullptr, {"--dot"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("digraph"), std::string::npos);
}

// ---- Each format against the default one ----

// Graph -- a generated problem, with what each format makes of it
struct Graph {
  Problem p;
  std::mt19937_64 *rng;

  std::string pick(std::initializer_list<const char *> s) const {
    return s.begin()[(*rng)() % s.size()];
  }

  // nmk -- the default format's text of arcs on n vertices
  std::string nmk(int n, const std::vector<std::pair<int, int>> &arcs) const {
    std::string s = std::to_string(n) + " " + std::to_string(arcs.size()) +
                    " " + std::to_string(p.k) + "\n";
    for (auto [a, b] : arcs)
      s += std::to_string(a) + " " + std::to_string(b) + "\n";
    return s;
  }

  // both -- every arc, and each reversed after it
  std::vector<std::pair<int, int>> both() const {
    std::vector<std::pair<int, int>> r;
    for (auto [a, b] : p.edges) r.insert(r.end(), {{a, b}, {b, a}});
    return r;
  }
};

// rename -- the default format's output with each vertex of a set line
// printed as name[v]; the summary stays as it is
std::string rename(const std::string &out,
                   const std::vector<std::string> &name) {
  std::string r;
  std::size_t at = 0;
  for (std::size_t nl; (nl = out.find('\n', at)) != std::string::npos;
       at = nl + 1) {
    std::istringstream line(out.substr(at, nl - at));
    for (int v; line >> v;) r += name[v] + " ";
    r += "\n";
  }
  return r + out.substr(at);
}

// A case: what one format is given, and the default-format problem whose
// output (renamed) it must print.
struct Pair {
  const char *what;
  std::vector<std::string> args;
  std::string in, want_in;
  std::vector<std::string> want_args, name;
};

// cases -- the graph written in every format, each with its counterpart
std::vector<Pair> cases(const Graph &g) {
  const Problem &p = g.p;
  std::mt19937_64 &rng = *g.rng;
  std::string k = std::to_string(p.k);
  std::vector<Pair> v;
  v.push_back({"default --undirected",
               {"--undirected"},
               g.nmk(p.n, p.edges),
               g.nmk(p.n, g.both()),
               {},
               {}});

  // An edge list names only the vertices in edges: they are numbered by
  // first appearance, the source first, and only they may be blocked.
  std::vector<std::pair<int, int>> arcs = p.edges;
  std::shuffle(arcs.begin(), arcs.end(), rng);
  std::vector<int> id(p.n + 1, 0);
  int named = 0;
  bool has1 = false;
  for (auto [a, b] : arcs) has1 |= a == 1 || b == 1;
  id[1] = ++named;
  for (auto [a, b] : arcs)
    for (int x : {a, b})
      if (!id[x]) id[x] = ++named;
  // Vertex 1 must be in an edge, and k fit the vertices named (or the
  // warnings, worded for each format, would differ).
  if (has1 && p.k <= named - 1) {
    std::vector<std::pair<int, int>> renum;
    for (auto [a, b] : arcs) renum.push_back({id[a], id[b]});
    // Named by their numbers in that order (so numbers from 1), then by
    // words, and numbers from 0.
    std::vector<std::string> asnum(named + 1), word(named + 1),
        from0(named + 1);
    for (int x = 1; x <= p.n; x++)
      if (id[x]) {
        asnum[id[x]] = std::to_string(id[x]);
        word[id[x]] = "v" + std::to_string(x) + (x % 2 ? "-é" : "_x");
        from0[id[x]] = std::to_string(x - 1);
      }
    for (auto *name : {&asnum, &word, &from0}) {
      std::string in = g.pick({"# generated\n", "", "% x\n\n"});
      for (auto [a, b] : renum)
        in += (*name)[a] + g.pick({" ", "\t", "  "}) + (*name)[b] +
              g.pick({"\n", "\r\n", " 1.5\n", "\n\n"});
      std::vector<std::string> args{"--format=edges", "-k", k};
      if (name != &asnum) args.push_back("--source=" + (*name)[1]);
      v.push_back({name == &asnum  ? "edges, numbers"
                   : name == &word ? "edges, words"
                                   : "edges, from 0",
                   args,
                   in,
                   g.nmk(named, renum),
                   {},
                   *name});
    }
  }

  // DIMACS and Matrix Market with the source at s: vertex s is 1 inside,
  // the ones below it move up one.
  int s = rng() % 3 ? 1 : 1 + (int)(rng() % p.n);
  std::vector<int> to(p.n + 1);
  std::vector<std::string> name;
  for (int x = 1; x <= p.n; x++) to[x] = x == s ? 1 : x < s ? x + 1 : x;
  if (s != 1) {
    name.resize(p.n + 1);
    for (int x = 1; x <= p.n; x++) name[to[x]] = std::to_string(x);
  }
  auto moved = [&](std::vector<std::pair<int, int>> a) {
    for (auto &[x, y] : a) x = to[x], y = to[y];
    return a;
  };
  std::vector<std::string> srcarg;
  if (s != 1) srcarg.push_back("--source=" + std::to_string(s));
  auto with = [&](std::vector<std::string> a) {
    a.insert(a.end(), srcarg.begin(), srcarg.end());
    return a;
  };
  std::string m = std::to_string(p.edges.size());
  std::string da = "c generated\np sp " + std::to_string(p.n) + " " + m + "\n",
              de = "p edge " + std::to_string(p.n) + " " + m + "\r\n";
  for (auto [a, b] : p.edges) {
    da += "a " + std::to_string(a) + " " + std::to_string(b) +
          g.pick({"\n", " 3\n"});
    de += "e " + std::to_string(a) + " " + std::to_string(b) + "\r\n";
  }
  v.push_back({"dimacs a",
               with({"--format=dimacs", "-k", k}),
               da,
               g.nmk(p.n, moved(p.edges)),
               {},
               name});
  v.push_back({"dimacs e",
               with({"--format=dimacs", "-k", k}),
               de,
               g.nmk(p.n, moved(g.both())),
               {},
               name});

  std::string field = g.pick({"pattern", "integer", "real"});
  std::string mg = "%%MatrixMarket matrix coordinate " + field +
                   " general\n% x\n",
              ms = "%%MatrixMarket matrix coordinate real symmetric\n";
  std::string size =
      std::to_string(p.n) + " " + std::to_string(p.n) + " " + m + "\n";
  mg += size, ms += size;
  for (auto [a, b] : p.edges) {
    mg += std::to_string(a) + " " + std::to_string(b) +
          (field == "pattern" ? "\n" : " 2\n");
    ms += std::to_string(std::max(a, b)) + " " +
          std::to_string(std::min(a, b)) + " -0.5\n";
  }
  v.push_back({"mtx general",
               with({"--format=mtx", "-k", k}),
               mg,
               g.nmk(p.n, moved(p.edges)),
               {},
               name});
  v.push_back({"mtx symmetric",
               with({"--format=mtx", "-k", k}),
               ms,
               g.nmk(p.n, moved(g.both())),
               {},
               name});
  return v;
}

// Each format prints what the default format prints for the same graph,
// renumbered as that format numbers it, with its vertices' names; in the
// default mode and with -b.
TEST(Formats, AgreeWithTheDefaultFormat) {
  std::mt19937_64 rng(1400);
  int bad = 0;
  for (int i = 0; i < 60 && bad < 5; i++) {
    int n = 1 + (int)(rng() % 9), k = (int)(rng() % n);
    Graph g{gen(rng, Family(i % Families), n, k, 1 + (int)(rng() % 3)), &rng};
    for (const Pair &c : cases(g))
      for (const char *mode : {"", "-b"}) {
        auto args = c.args, wargs = c.want_args;
        if (*mode) args.push_back(mode), wargs.push_back(mode);
        Result want = run(BLOCKREACH, c.want_in, nullptr, wargs);
        Result got = run(BLOCKREACH, c.in, nullptr, args);
        std::string expect =
            c.name.empty() ? want.out : rename(want.out, c.name);
        if (got.out == expect && got.status == 0 && want.status == 0 &&
            got.err == want.err)
          continue;
        bad++;
        ADD_FAILURE() << c.what << " " << mode << ":\n"
                      << c.in << "\ngot (" << got.status << "):\n"
                      << got.out << "\n"
                      << got.err << "\nwanted, from:\n"
                      << c.want_in << "\n"
                      << expect << "\n"
                      << want.err;
      }
  }
}

// ---- --cuts ----

INSTANTIATE_TEST_SUITE_P(
    Cuts, Reads,
    testing::Values(
        Row{"worked", {"--cuts"}, "4 3 2 1 2 1 3 3 4", "2 3 \n1 1", "", 0},
        // 2 and 3 are vertex 1's successors; any one of 4, 5, 6 completes.
        Row{"isolating_with_room",
            {"--cuts"},
            "6 2 3 1 2 1 3",
            "2 3 + any 1 of 3\n1 3",
            "",
            0},
        Row{"no_edges", {"--cuts"}, "5 0 2", "+ any 2 of 4\n1 6", "", 0},
        // One line for C(39, 3) blocking sets.
        Row{"many_in_one_line",
            {"--cuts"},
            "40 0 3",
            "+ any 3 of 39\n1 9139",
            "",
            0},
        Row{"diamond",
            {"--cuts"},
            "4 4 1 1 2 1 3 2 4 3 4",
            "2 \n3 \n4 \n3 3",
            "",
            0},
        Row{"k0", {"--cuts"}, "4 3 0 1 2 1 3 3 4", "\n4 1", "", 0},
        Row{"no_set",
            {"--cuts"},
            "3 0 5",
            "",
            "warning: line 1: no set of 5 vertices among 2..3: nothing to "
            "print",
            0},
        Row{"names", edges("1", {"--cuts", "--source=a"}),
            "a b\na c\nb d\nc d\n", "b \nc \nd \n3 3", "", 0}),
    rowname);

// expand -- the blocking sets that --cuts' line (boundary B, then J of M)
// stands for on problem p, each as sorted vertices; false when the line
// is not what its boundary implies (the sets number C(M, J)): B is the boundary
// of the set R that vertex 1 reaches around it, and M counts the vertices in
// neither.
bool expand(const Problem &p, const std::string &line,
            std::vector<std::vector<int>> *sets) {
  std::istringstream in(line);
  std::vector<int> B;
  std::string tok;
  int J = 0, M = -1;
  while (in >> tok && tok != "+") B.push_back(std::stoi(tok));
  if (tok == "+") {
    std::string any, of;
    if (!(in >> any >> J >> of >> M) || any != "any" || of != "of")
      return false;
  }
  if (!std::is_sorted(B.begin(), B.end())) return false;
  std::vector<char> blocked(p.n + 1), reached(p.n + 1), bound(p.n + 1);
  for (int b : B) blocked[b] = 1;
  std::vector<int> todo{1};
  reached[1] = 1;
  while (!todo.empty()) {
    int x = todo.back();
    todo.pop_back();
    for (auto [a, b] : p.edges)
      if (a == x && !reached[b]) {
        if (blocked[b])
          bound[b] = 1;
        else
          reached[b] = 1, todo.push_back(b);
      }
  }
  std::vector<int> rest;
  for (int x = 2; x <= p.n; x++) {
    if (blocked[x] != bound[x]) return false;
    if (!reached[x] && !blocked[x]) rest.push_back(x);
  }
  if (M < 0) // no "+": the boundary is the whole set
    M = (int)rest.size();
  if ((int)rest.size() != M || (int)B.size() + J != p.k) return false;
  for (unsigned mask = 0; mask < 1u << M; mask++)
    if (std::popcount(mask) == J) {
      std::vector<int> s = B;
      for (int i = 0; i < M; i++)
        if (mask >> i & 1) s.push_back(rest[i]);
      std::sort(s.begin(), s.end());
      sets->push_back(s);
    }
  return true;
}

// --cuts against -b on generated problems: its lines, in order of their
// boundaries, expand to exactly -b's sets, and the summary counts them.
TEST(Cuts, ExpandToTheBestSets) {
  std::mt19937_64 rng(1414);
  int bad = 0;
  for (int i = 0; i < 400 && bad < 5; i++) {
    int n = 1 + (int)(rng() % 11), k = (int)(rng() % n);
    Problem p = gen(rng, Family(i % Families), n, k, 1 + (int)(rng() % 4),
                    rng() % 3 ? -1 : (int)(rng() % n));
    std::string in = p.text(0);
    Result best = run(BLOCKREACH, in, nullptr, {"-b"}),
           cuts = run(BLOCKREACH, in, nullptr, {"--cuts"});
    std::vector<std::vector<int>> want, got;
    std::vector<std::string> lines, blines;
    std::istringstream bs(best.out), cs(cuts.out);
    for (std::string l; std::getline(bs, l);) blines.push_back(l);
    for (std::string l; std::getline(cs, l);) lines.push_back(l);
    bool ok = cuts.status == 0 && !lines.empty() && !blines.empty() &&
              lines.back() == blines.back() && cuts.err.empty();
    unsigned long long total = 0;
    std::vector<std::vector<int>> bounds;
    for (std::size_t j = 0; ok && j + 1 < lines.size(); j++) {
      std::size_t before = got.size();
      ok = expand(p, lines[j], &got);
      total += got.size() - before;
      std::istringstream l(lines[j]);
      std::vector<int> b;
      for (std::string t; l >> t && t != "+";) b.push_back(std::stoi(t));
      bounds.push_back(b);
    }
    for (std::size_t j = 0; j + 1 < blines.size(); j++) {
      std::istringstream l(blines[j]);
      std::vector<int> s;
      for (int v; l >> v;) s.push_back(v);
      want.push_back(s);
    }
    std::sort(got.begin(), got.end());
    ok = ok && got == want && std::is_sorted(bounds.begin(), bounds.end()) &&
         std::adjacent_find(bounds.begin(), bounds.end()) == bounds.end() &&
         lines.back().substr(lines.back().find(' ') + 1) ==
             std::to_string(total);
    if (!ok) {
      bad++;
      ADD_FAILURE() << "input: " << in << "\n--cuts (" << cuts.status << "):\n"
                    << cuts.out << cuts.err << "\n-b:\n"
                    << best.out;
    }
  }
}

// ---- Endless input ----

// Endless -- a named pipe in a scratch directory that a thread fills with
// `head` and then `fill` over and over, until the reader goes away
class Endless {
public:
  Endless(std::string head, char fill) {
    char d[] = "/tmp/blockreach-endless-XXXXXX";
    if (!mkdtemp(d)) throw std::runtime_error("mkdtemp failed");
    dir_ = d, path_ = dir_ + "/in";
    if (mkfifo(path_.c_str(), 0600) != 0)
      throw std::runtime_error("mkfifo failed");
    writer_ = std::thread([this, head, fill] {
      sigset_t pipe;
      sigemptyset(&pipe), sigaddset(&pipe, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipe, nullptr); // EPIPE, not a signal
      int fd;
      while ((fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && !stop_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (fd < 0) return;
      fcntl(fd, F_SETFL, 0);
      std::string block = head + std::string(4096 - head.size(), fill);
      if (write(fd, block.data(), block.size()) == (ssize_t)block.size()) {
        block.assign(1 << 16, fill);
        while (!stop_ && write(fd, block.data(), block.size()) > 0) {
        }
      }
      close(fd);
    });
  }
  ~Endless() { // the program has gone, so a blocked write fails
    stop_ = true;
    writer_.join();
    unlink(path_.c_str());
    rmdir(dir_.c_str());
  }
  const std::string &path() const { return path_; }

private:
  std::string dir_, path_;
  std::atomic<bool> stop_{false};
  std::thread writer_;
};

// A token is refused at the first byte that decides it, so an endless one
// ends the run at once; the time limit only keeps a fault from hanging the
// suite.
TEST(Endless, TokensAreRefusedAtOnce) {
  struct Row {
    const char *head;
    char fill;
    std::vector<std::string> args;
    const char *err;
  } rows[] = {
      {"4 3 2\n1 ",
       'x',
       {},
       "line 2: not a decimal integer: xxxxxxxxxxxxxxxxxxxxxxxx..."},
      {"4 3 2 1 ",
       '9',
       {},
       "line 1: out of range: 999999999999999999999999..."},
      {"",
       '\0',
       {},
       "line 1: not a decimal integer: \\x00\\x00\\x00\\x00\\x00\\x00..."},
      {"1 ",
       'a',
       {"--format=edges", "-k", "1"},
       "line 1: a field longer than 4096 bytes: aaaaaaaaaaaaaaaaaaaaaaaa..."},
      {"p edge 4 1\ne 1 ",
       '7',
       {"--format=dimacs", "-k", "1"},
       "line 2: out of range: 777777777777777777777777..."},
  };
  for (const auto &r : rows) {
    Endless pipe(r.head, r.fill);
    auto args = r.args;
    args.push_back(pipe.path());
    Result got = run(BLOCKREACH, "", nullptr, args, 60);
    EXPECT_FALSE(got.timedout) << r.err;
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "blockreach: " + pipe.path() + ": " + r.err + "\n");
  }
}

} // namespace
