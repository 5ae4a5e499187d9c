// Black-box tables: each row runs the built program on one input and checks
// standard output byte for byte, standard error and the exit status.
#include "proc.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row for Accepts. The name becomes the gtest parameter name through the lambda at the end of
// each suite, so it may hold just letters, digits and underscores and must be unique within its
// suite. Input and expected output are C strings, which end at their first NUL byte; input with a
// NUL in it needs a std::string of given length, as in NulAndLongTokensAreShownEscapedAndCut.
struct Case {
  // The expected output is compared byte for byte: each vertex of a blocking is followed by a
  // space, each blocking ends in a line break, and the closing count line has none. So "2 3 \n1 1"
  // reads: block 2 and 3; the smallest reach is 1, given by 1 blocking.
  const char *name, *in, *out;
  // A row that leaves this out demands a silent standard error, so an unexpected warning fails the
  // row even when the answer is right.
  const char *err = ""; // all of standard error: warnings, if any
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would show the struct as raw bytes, pointers for the most part, instead of
// the row's name.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// Carries no state of its own; it ties the parameter type to the suite name that Basics and Mends
// instantiate.
class Accepts : public testing::TestWithParam<Case> {};

// Runs one row on standard input with no options and expects success. Status 0 is demanded of rows
// with a warning too: a k that no set can meet, such as 5 with n = 4, is a warning and an empty
// answer, not an error.
TEST_P(Accepts, PrintsExactly) {
  Result r = run(BLOCKREACH, GetParam().in);
  // EXPECT rather than ASSERT, so one failing row reports differences in output, messages and
  // status together.
  EXPECT_EQ(r.out, GetParam().out);
  EXPECT_EQ(r.err, GetParam().err);
  EXPECT_EQ(r.status, 0);
}

// The worked example, the documented edge cases and input layouts.
INSTANTIATE_TEST_SUITE_P(
    Basics, Accepts,
    testing::Values(
        Case{"worked_example", "4 3 2\n1 2\n1 3\n3 4\n", "2 3 \n1 1"},
        Case{"one_cut_vertex_no_isolation", "5 4 1 1 2 2 3 2 4 1 5", "2 1"},
        Case{"no_edges_every_set_isolates", "3 0 1", "2 \n3 \n1 2"},
        Case{"k0_isolated_prints_empty_line", "3 0 0", "\n1 1"},
        Case{"k0_counts_everything", "4 3 0 1 2 1 3 3 4", "4 1"},
        Case{"k_is_n_minus_1", "5 0 4", "2 3 4 5 \n1 1"},
        Case{"chain_three_isolating_sets", "5 4 3 1 2 2 3 3 4 4 5",
             "2 3 4 \n2 3 5 \n2 4 5 \n1 3"},
        Case{"diamond_counts_shared_vertex_once", "4 4 1 1 2 1 3 2 4 3 4",
             "3 3"},
        Case{"k_above_n_minus_1_prints_nothing", "4 3 5 1 2 1 3 3 4", "",
             "blockreach: warning: line 1: no set of 5 vertices among 2..4: "
             "nothing to print\n"},
        Case{"single_vertex_k1_prints_nothing", "1 0 1", "",
             "blockreach: warning: line 1: k is 1, but vertex 1 is the only "
             "vertex: nothing to print\n"},
        Case{"single_vertex_k0", "1 0 0", "\n1 1"},
        Case{"negative_k_prints_nothing", "3 0 -1", "",
             "blockreach: warning: line 1: k is -1, less than 0: nothing to "
             "print\n"},
        // The same answer, with a word on the layout.
        Case{"one_number_per_line", "4\n3\n2\n1\n2\n1\n3\n3\n4\n", "2 3 \n1 1",
             "blockreach: warning: line 1: the header n m k is not on one "
             "line\nblockreach: warning: line 4: an odd count of numbers, 1, "
             "on a line of edges \"a b\"\n"},
        Case{"tabs_crlf_blank_lines", "\r\n4\t3 2\r\n\r\n1\t2\r\n1 3\n\n3 4",
             "2 3 \n1 1"},
        Case{"signs_and_leading_zeros", "+4 03 +2 1 +2 01 3 3 0004",
             "2 3 \n1 1"},
        Case{"repeated_edge_changes_nothing", "4 4 2 1 2 1 2 1 3 3 4",
             "2 3 \n1 1"},
        Case{"numbers_after_last_edge_ignored", "4 3 2 1 2 1 3 3 4 9 9 x y",
             "2 3 \n1 1",
             "blockreach: warning: line 1: more input after all that the "
             "header counts (m = 3), ignored\n"},
        Case{"negative_m_reads_no_edges", "3 -2 1 zz", "2 \n3 \n1 2",
             "blockreach: warning: line 1: more input after all that the "
             "header counts (m = -2), ignored\n"},
        Case{"m0_all_sets_isolate", "4 0 2", "2 3 \n2 4 \n3 4 \n1 3"}),
    [](const auto &info) { return std::string(info.param.name); });

// Vertex 1 is counted once however often an edge leads back into it, and
// tallies do not wrap at 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Mends, Accepts,
    testing::Values(
        Case{"loop_on_vertex_1_still_isolates", "3 2 1 1 1 1 2", "2 \n1 1"},
        Case{"edge_back_into_1_counted_once", "3 3 0 1 2 2 1 2 3", "3 1"},
        Case{"cycles_into_1_keep_count_in_range",
             "3 6 1 1 2 2 1 1 3 3 1 2 2 3 3", "2 2"}),
    [](const auto &info) { return std::string(info.param.name); });

// One row for Refuses. The message is stored without the leading "blockreach: " and the closing
// line break, which the test adds. There is no field for output or status, since refused input has
// the same in each row: nothing and 1.
struct Bad {
  const char *name, *in, *err;
};

// Same purpose as the overload for Case: a failure names the row rather than dumping its pointers.
void PrintTo(const Bad &c, std::ostream *os) { *os << c.name; }

// The plain TEST further down may share this name: the parameterized suites are registered with
// their prefix, as BadInput/Refuses and EndOfInput/Refuses, and so do not collide with Refuses
// itself.
class Refuses : public testing::TestWithParam<Bad> {};

TEST_P(Refuses, SaysWhyAndWhere) {
  Result r = run(BLOCKREACH, GetParam().in);
  // Output must be empty even if the fault comes late in the input, as in "edge_cut_in_half",
  // where two good edges come before it. An answer begun before the input was read to its end
  // would show up here.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, std::string("blockreach: ") + GetParam().err + "\n");
  EXPECT_EQ(r.status, 1);
}

// Many rows sit right at a limit. 2147483648 and -2147483649 are the first values outside 32
// signed bits, and 10001 is one past the largest n. In "edge_cut_in_half" the lone 3 does not
// count as an edge, so the message says 2 of 3. In "vertex_above_n" the edge is split over two
// lines, and the line named is the one that holds the bad number, 3, not the one where the edge
// starts.
INSTANTIATE_TEST_SUITE_P(
    BadInput, Refuses,
    testing::Values(
        Bad{"empty", "", "empty input, expected the header n m k"},
        Bad{"only_blanks", " \n\t\n",
            "line 2: empty input, expected the header n m k"},
        Bad{"short_header", "4 3\n",
            "line 1: the header needs three numbers: n m k"},
        Bad{"letter", "4 3 2\n1 2\n1 x\n", "line 3: not a decimal integer: x"},
        Bad{"digits_then_letters", "4 3 2 12ab",
            "line 1: not a decimal integer: 12ab"},
        Bad{"lone_sign", "4 - 2", "line 1: not a decimal integer: -"},
        Bad{"double_sign", "4 +-3 2", "line 1: not a decimal integer: +-3"},
        Bad{"above_int32", "4 2147483648 0",
            "line 1: out of range: 2147483648"},
        Bad{"below_int32", "4 0 -2147483649",
            "line 1: out of range: -2147483649"},
        Bad{"int32_min_with_a_digit_more", "4 0 -21474836481",
            "line 1: out of range: -21474836481"},
        Bad{"n_zero", "0 0 0", "line 1: n is 0, must be 1 to 10000"},
        Bad{"n_10001", "\n10001 0 0", "line 2: n is 10001, must be 1 to 10000"},
        Bad{"too_few_edges", "4 3 2\n1 2\n1 3\n",
            "line 3: input ends after 2 of 3 edges"},
        Bad{"edge_cut_in_half", "4 3 2\n1 2\n1 3\n3",
            "line 4: input ends after 2 of 3 edges"},
        Bad{"vertex_0", "4 1 2\n0 2",
            "line 2: vertex 0 is not in 1..4 (vertices are numbered from 1)"},
        Bad{"vertex_above_n", "4 1 2\n1\n5", "line 3: vertex 5 is not in 1..4"},
        Bad{"negative_vertex", "4 1 2 1 -1",
            "line 1: vertex -1 is not in 1..4"}),
    [](const auto &info) { return std::string(info.param.name); });

// An error at the end of the input names the line of its last byte, a line
// break counting as part of the line it ends: never a line past the input.
INSTANTIATE_TEST_SUITE_P(
    EndOfInput, Refuses,
    testing::Values(Bad{"only_a_line_break", "\n",
                        "line 1: empty input, expected the header n m k"},
                    Bad{"only_blanks_no_line_break", "  \t ",
                        "line 1: empty input, expected the header n m k"},
                    Bad{"blank_last_line", "\n  ",
                        "line 2: empty input, expected the header n m k"},
                    Bad{"short_header_no_line_break", "4 3",
                        "line 1: the header needs three numbers: n m k"},
                    Bad{"short_header_then_empty_line", "4 3\n\n",
                        "line 2: the header needs three numbers: n m k"},
                    Bad{"short_header_crlf", "4 3\r\n",
                        "line 1: the header needs three numbers: n m k"},
                    Bad{"too_few_edges_crlf", "4 3 2\r\n1 2\r\n",
                        "line 2: input ends after 1 of 3 edges"},
                    Bad{"too_few_edges_then_empty_lines",
                        "4 3 2\n1 2\n1 3\n\n\n",
                        "line 5: input ends after 2 of 3 edges"},
                    Bad{"too_few_edges_then_blanks", "4 3 2\n1 2\n1 3\n  ",
                        "line 4: input ends after 2 of 3 edges"},
                    Bad{"too_few_edges_one_line", "4 3 2 1 2",
                        "line 1: input ends after 1 of 3 edges"}),
    [](const auto &info) { return std::string(info.param.name); });

// Bytes that could garble a terminal are expected as \x escapes, and a long token is expected cut
// short, so that a message stays one readable line whatever the input holds.
TEST(Refuses, NulAndLongTokensAreShownEscapedAndCut) {
  // The explicit length 7 keeps what follows the NUL; built from the literal alone, the string
  // would stop at "4 3". The bytes are 4, space, 3, NUL, 0x01, space, 2. NUL and 0x01 are not
  // blanks, so they belong to the token that starts with 3.
  Result r = run(BLOCKREACH, std::string("4 3\0\x01 2", 7));
  EXPECT_EQ(r.err, "blockreach: line 1: not a decimal integer: 3\\x00\\x01\n");
  // The header and the edge's first vertex are valid, so the 100 nines are the first thing to
  // refuse. They are all digits, hence "out of range" and not "not a decimal integer".
  r = run(BLOCKREACH, "4 3 2 1 " + std::string(100, '9'));
  // Of the 100 digits the first 24 are shown, then three dots to mark the cut.
  EXPECT_EQ(r.err, "blockreach: line 1: out of range: " + std::string(24, '9') +
                       "...\n");
  EXPECT_EQ(r.status, 1);
}

// On Linux each write to /dev/full fails with ENOSPC. The input is the worked example, which is
// valid, so the failed write is the one reason left for status 1. A program that ignored the
// result of its writes would exit 0 here with its answer lost.
TEST(Output, FailedWriteIsAnError) {
  Result r = run(BLOCKREACH, "4 3 2 1 2 1 3 3 4", "/dev/full");
  EXPECT_EQ(r.status, 1);
  // The text after "write error: " is the C library's wording for ENOSPC.
  EXPECT_EQ(r.err, "blockreach: write error: No space left on device\n");
}

// Answers whose blocking sets are far too many to visit one by one.
TEST(Output, LargeCountsAreExactAndInFull) {
  // Complete directed graph on 54 vertices, k = 10: no set isolates, and
  // every unblocked vertex is reached from vertex 1 directly, so each of
  // the C(53, 10) = 19499099620 sets leaves 54 - 10 = 44 reached.
  std::string in = "54 2862 10";
  // Writes each ordered pair of distinct vertices once, 54 * 53 = 2862 edges. That must equal m in
  // the header: with fewer pairs the input would be refused, with more the rest would be ignored
  // with a warning.
  for (int a = 1; a <= 54; a++)
    for (int b = 1; b <= 54; b++)
      if (a != b)
        in.append(" ")
            .append(std::to_string(a))
            .append(" ")
            .append(std::to_string(b));
  // The count line stands alone, because the smallest reach is 44 and blockings are listed by
  // default just when it is 1. The tally is above 2^32 = 4294967296.
  EXPECT_EQ(run(BLOCKREACH, in).out, "44 19499099620");
  // Vertex 1 points at 2..40 and nothing else has edges, k = 19: each set
  // leaves vertex 1 and the 39 - 19 = 20 unblocked ones, 21 in all, in
  // C(39, 19) = 68923264410 ways, which does not fit 32 bits.
  in = "40 39 19";
  // One edge from 1 to each of 2..40 makes the 39 edges the header promises.
  for (int b = 2; b <= 40; b++) in.append(" 1 ").append(std::to_string(b));
  // Isolating vertex 1 would take all 39 targets and k is 19, so again no blocking is listed and
  // the count line is the whole output.
  EXPECT_EQ(run(BLOCKREACH, in).out, "21 68923264410");
}

// The command line. In a row, "{worked}" stands for the absolute path of
// examples/worked.txt, "{dir}" for a scratch directory, and "{file}" for a
// file in it that holds the row's `file` text (when that is not null).
struct Call {
  // Used twice: as the gtest parameter name and, with ".txt" added, as the name of the row's
  // scratch file. Letters, digits and underscores suit both.
  const char *name;
  // The arguments after the program name. Each goes through fill, so a token may stand alone or
  // inside a longer argument, as in "{dir}/nosuch.txt".
  std::vector<std::string> args;
  // A null `file` means that no file is written, while "" writes an empty one, as "empty_file"
  // needs. `in` is given on standard input even when the row names a file.
  // "file_operand_not_stdin" puts a different problem there, "5 0 1", so reading the wrong source
  // would change the answer. `out` and `err` may hold tokens too.
  const char *file, *in, *out, *err;
  // The rows use 0 for an answer, a warning included, 1 for input that is refused or cannot be
  // read, and 2 for a wrong command line.
  int status;
};

// Same purpose as the overload for Case.
void PrintTo(const Call &c, std::ostream *os) { *os << c.name; }

// The exact usage text. It takes the place of {usage} in the rows with status 2 and is also what
// --help must begin with, so a change to the program's usage has to be repeated here, and just
// here, to the byte.
const char *const usage =
    "usage: blockreach [-b | -s | --cuts | --dot] [--undirected] [-j N]\n"
    "                  [--format=FORMAT -k K [--source=NAME]]\n"
    "                  [--time-limit=SECONDS] [--progress] [--part=I/N] [file]\n"
    "       blockreach --merge [file...]\n";
// Expected for examples/worked.txt and for the same problem given inline, "4 3 2 1 2 1 3 3 4".
// With edges 1->2, 1->3 and 3->4, blocking 2 and 3 leaves vertex 1 alone, while the other two
// pairs, 2 4 and 3 4, each leave one neighbour reached.
const char *const worked_answer = "2 3 \n1 1";

// Owns one directory under /tmp from construction to destruction. It does not track what is put
// inside: whoever creates a file there must remove it before the destructor runs.
class ScratchDir {
public:
  ScratchDir() {
    // mkdtemp overwrites the six X's in place, so the template has to be a writable array, not a
    // pointer to a literal. The name it makes is unique, which keeps test processes that run at
    // the same time out of each other's files.
    char name[] = "/tmp/blockreach-cli-XXXXXX";
    // Without a directory the rows that use it would fail for misleading reasons, so this stops
    // the calling test with the real one.
    if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  // rmdir removes a directory only if it is empty, which is why Invokes unlinks each row's file. A
  // file left behind would keep the directory in /tmp.
  ~ScratchDir() { rmdir(path_.c_str()); }
  // The reference stays valid as long as the object does; for the one in scratch_dir that is until
  // the process exits.
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

// The directory is made on the first call and removed when the static is destroyed at normal exit.
// All rows run in one process share it, and a run that selects no Invokes row creates nothing.
const std::string &scratch_dir() {
  static ScratchDir d;
  return d.path();
}

// Turns a row's text into what it means on this machine. It is applied to the arguments and to the
// expected output alike, so a path that the program echoes in a message matches the path it was
// given. With the directory /tmp/d, for example, "{dir}/nosuch.txt" becomes "/tmp/d/nosuch.txt" on
// both sides.
std::string fill(std::string s, const std::string &file) {
  // The tokens are handled in this order, each over the whole string, so text put in for one is
  // searched again for those after it. The paths and the usage text are expected to hold no token
  // themselves.
  const std::pair<std::string, std::string> subs[] = {
      {"{worked}", SOURCE_DIR "/examples/worked.txt"},
      {"{file}", file},
      {"{dir}", scratch_dir()},
      {"{usage}", usage}};
  // The search starts again from the front after each replacement, which handles a token that
  // occurs several times. It ends because no replacement contains its own token; one that did
  // would be expanded without end.
  for (const auto &[from, to] : subs)
    for (size_t at; (at = s.find(from)) != std::string::npos;)
      s.replace(at, from.size(), to);
  // `s` was taken by value, so the table row the text came from is unchanged.
  return s;
}

// Shared by the tables for operands, file errors, options and output modes. The plain tests named
// Invokes below do not use this fixture: they have no row and call run themselves.
class Invokes : public testing::TestWithParam<Call> {};

// Runs one command line in four steps: write the row's file if it has one, expand the arguments,
// run, remove the file. The results are compared last.
TEST_P(Invokes, AsACommandLineFilter) {
  const Call &c = GetParam();
  // The path is built even for a row without a file, because fill takes it each time; in that case
  // nothing is created there.
  std::string file = scratch_dir() + "/" + c.name + ".txt";
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the program opens it. Binary mode writes the row's bytes unchanged, which
  // "crlf_file" relies on for its \r\n.
  if (c.file) std::ofstream(file, std::ios::binary) << c.file;
  std::vector<std::string> args;
  // `args` has to be a fresh vector, as the row returned by GetParam is const.
  for (const auto &a : c.args) args.push_back(fill(a, file));
  // nullptr stands where FailedWriteIsAnError passes /dev/full: here the output is captured in the
  // result instead.
  Result r = run(BLOCKREACH, c.in, nullptr, args);
  // Removed before the checks, so the scratch directory is empty again whether the row passes or
  // fails.
  if (c.file) unlink(file.c_str());
  // The expected text is expanded with the same `file` as the arguments, or messages that name the
  // file could not match.
  EXPECT_EQ(r.out, fill(c.out, file));
  EXPECT_EQ(r.err, fill(c.err, file));
  EXPECT_EQ(r.status, c.status);
}

// Where the problem is read from: standard input by default or for "-",
// else the one file operand.
INSTANTIATE_TEST_SUITE_P(
    Operands, Invokes,
    testing::Values(
        Call{"no_operand_reads_stdin",
             {},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             worked_answer,
             "",
             0},
        Call{"dash_reads_stdin",
             {"-"},
             nullptr,
             "5 0 1",
             "2 \n3 \n4 \n5 \n1 4",
             "",
             0},
        Call{"file_operand", {"{worked}"}, nullptr, "", worked_answer, "", 0},
        Call{"file_operand_not_stdin",
             {"{worked}"},
             nullptr,
             "5 0 1",
             worked_answer,
             "",
             0},
        Call{"double_dash_then_file",
             {"--", "{worked}"},
             nullptr,
             "",
             worked_answer,
             "",
             0},
        Call{"double_dash_then_dash",
             {"--", "-"},
             nullptr,
             "5 0 1",
             "2 \n3 \n4 \n5 \n1 4",
             "",
             0},
        Call{"double_dash_ends_options",
             {"--", "-no-such-file"},
             nullptr,
             "5 0 1",
             "",
             "blockreach: -no-such-file: No such file or directory\n",
             1},
        Call{"missing_file",
             {"{dir}/nosuch.txt"},
             nullptr,
             "5 0 1",
             "",
             "blockreach: {dir}/nosuch.txt: No such file or directory\n",
             1},
        Call{"directory",
             {"{dir}"},
             nullptr,
             "",
             "",
             "blockreach: {dir}: read error: Is a directory\n",
             1},
        Call{"crlf_file",
             {"{file}"},
             "4 3 2\r\n1 2\r\n1 3\r\n3 4\r\n",
             "",
             worked_answer,
             "",
             0}),
    [](const auto &info) { return std::string(info.param.name); });

// Refused input in a file: the same message, after the file's name.
INSTANTIATE_TEST_SUITE_P(
    FileErrors, Invokes,
    testing::Values(
        Call{"vertex_out_of_range",
             {"{file}"},
             "4 2 2\n1 2\n7 1\n",
             "",
             "",
             "blockreach: {file}: line 3: vertex 7 is not in 1..4\n",
             1},
        Call{"not_a_number",
             {"{file}"},
             "4 3 2\n1 x\n",
             "",
             "",
             "blockreach: {file}: line 2: not a decimal integer: x\n",
             1},
        Call{"too_few_edges",
             {"{file}"},
             "4 3 2\n1 2\n1 3\n",
             "",
             "",
             "blockreach: {file}: line 3: input ends after 2 of 3 edges\n",
             1},
        Call{"empty_file",
             {"{file}"},
             "",
             "4 3 2 1 2 1 3 3 4",
             "",
             "blockreach: {file}: empty input, expected the header n m k\n",
             1},
        Call{"dash_error_has_no_prefix",
             {"-"},
             nullptr,
             "4 3\n",
             "",
             "blockreach: line 1: the header needs three numbers: n m k\n",
             1},
        Call{"warning_names_the_file",
             {"{file}"},
             "3 0 7\n",
             "",
             "",
             "blockreach: warning: {file}: line 1: no set of 7 vertices "
             "among 2..3: nothing to print\n",
             0},
        Call{"other_format_error_names_the_file",
             {"--format=edges", "-k", "1", "{file}"},
             "1 2\n3\n",
             "",
             "",
             "blockreach: {file}: line 2: expected an edge \"a b\", found "
             "only 3\n",
             1}),
    [](const auto &info) { return std::string(info.param.name); });

// Options: --version, and the usage errors, each a message and the usage
// line on standard error with status 2.
INSTANTIATE_TEST_SUITE_P(
    Options, Invokes,
    testing::Values(
        Call{"version",
             {"--version"},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             "blockreach 1.0.0\n",
             "",
             0},
        Call{"unknown_short_option",
             {"-x"},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             "",
             "blockreach: unknown option: -x\n{usage}",
             2},
        Call{"unknown_short_option_after_file",
             {"{worked}", "-x"},
             nullptr,
             "",
             "",
             "blockreach: unknown option: -x\n{usage}",
             2},
        Call{"unknown_long_option",
             {"--frob"},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             "",
             "blockreach: unknown option: --frob\n{usage}",
             2},
        Call{"value_for_help",
             {"--help=3"},
             nullptr,
             "",
             "",
             "blockreach: unknown option: --help=3\n{usage}",
             2},
        Call{"two_operands",
             {"{worked}", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: too many operands\n{usage}",
             2},
        Call{"dash_and_file",
             {"-", "{worked}"},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             "",
             "blockreach: too many operands\n{usage}",
             2},
        Call{"jobs_zero",
             {"-j", "0", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: -j is out of range\n{usage}",
             2},
        Call{"jobs_not_a_number",
             {"--jobs=many", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: -j needs a count of threads, 1 or more\n{usage}",
             2},
        Call{"threads_after_negative",
             {"--threads-after=-1", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: --threads-after needs a count of milliseconds\n{usage}",
             2},
        Call{"time_limit_zero",
             {"--time-limit=0", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: --time-limit needs a number of seconds, more than "
             "0: 0\n{usage}",
             2},
        Call{"time_limit_not_a_number",
             {"--time-limit=soon", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: --time-limit needs a number of seconds, more than "
             "0: soon\n{usage}",
             2},
        Call{"time_limit_met_answer_as_without",
             {"--time-limit=100", "--progress", "{worked}"},
             nullptr,
             "",
             worked_answer,
             "",
             0},
        Call{"part_past_its_count",
             {"--part=3/2", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: --part needs I/N, the I-th of N parts (1 <= I <= N "
             "<= 1000000), not 3/2\n{usage}",
             2},
        Call{"part_without_slash",
             {"--part=3", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: --part needs I/N, the I-th of N parts (1 <= I <= N "
             "<= 1000000), not 3\n{usage}",
             2},
        Call{"part_with_best",
             {"--part=1/2", "-b", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: --part prints a tally for --merge: not with -b, "
             "--cuts or --dot\n{usage}",
             2},
        Call{"merge_with_format",
             {"--merge", "--format=edges", "-k", "1"},
             nullptr,
             "",
             "",
             "blockreach: --merge reads tallies, not a graph: it goes only "
             "with -s\n{usage}",
             2},
        Call{"merge_of_nothing",
             {"--merge"},
             nullptr,
             "",
             "",
             "blockreach: no tallies to merge\n",
             1},
        Call{"merge_missing_file",
             {"--merge", "{dir}/none.txt"},
             nullptr,
             "",
             "",
             "blockreach: {dir}/none.txt: No such file or directory\n",
             1},
        Call{"jobs_given_answer_as_without",
             {"-j", "3", "--threads-after=0", "{worked}"},
             nullptr,
             "",
             worked_answer,
             "",
             0},
        Call{"best_and_summary",
             {"-b", "-s"},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             "",
             "blockreach: choose one of -b, -s, --cuts and --dot\n{usage}",
             2},
        Call{"summary_and_dot",
             {"--summary", "--dot"},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             "",
             "blockreach: choose one of -b, -s, --cuts and --dot\n{usage}",
             2},
        Call{"dot_and_best",
             {"--dot", "--best", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: choose one of -b, -s, --cuts and --dot\n{usage}",
             2},
        Call{"cuts_and_summary",
             {"--cuts", "-s"},
             nullptr,
             "",
             "",
             "blockreach: choose one of -b, -s, --cuts and --dot\n{usage}",
             2},
        // -k and --source belong to the other formats: the default one
        // has k in its header and starts from vertex 1.
        Call{"k_without_format",
             {"-k", "2", "{worked}"},
             nullptr,
             "",
             "",
             "blockreach: -k needs --format: in \"n m k\" input the header "
             "holds k and vertex 1 is the source\n{usage}",
             2},
        Call{"source_without_format",
             {"--source=3"},
             nullptr,
             "4 0 1",
             "",
             "blockreach: --source needs --format: in \"n m k\" input the "
             "header holds k and vertex 1 is the source\n{usage}",
             2},
        Call{"format_without_k",
             {"--format=edges"},
             nullptr,
             "1 2\n",
             "",
             "blockreach: --format needs -k K, how many to block\n{usage}",
             2},
        Call{"unknown_format",
             {"--format=csv", "-k", "1"},
             nullptr,
             "",
             "",
             "blockreach: --format must be edges, dimacs or mtx, not "
             "csv\n{usage}",
             2},
        Call{"k_not_a_number",
             {"--format=edges", "-k", "two"},
             nullptr,
             "",
             "",
             "blockreach: -k needs a whole number, not two\n{usage}",
             2},
        Call{"k_out_of_range",
             {"--format=edges", "-k", "2147483648"},
             nullptr,
             "",
             "",
             "blockreach: -k is out of range: 2147483648\n{usage}",
             2},
        Call{"k_without_value",
             {"--format=edges", "-k"},
             nullptr,
             "",
             "",
             "blockreach: a value is needed after -k\n{usage}",
             2},
        Call{"format_without_value",
             {"--format"},
             nullptr,
             "",
             "",
             "blockreach: a value is needed after --format\n{usage}",
             2},
        Call{"empty_source",
             {"--format=edges", "-k", "1", "--source="},
             nullptr,
             "",
             "",
             "blockreach: --source needs a vertex name\n{usage}",
             2},
        Call{"value_for_undirected",
             {"--undirected=yes"},
             nullptr,
             "",
             "",
             "blockreach: unknown option: --undirected=yes\n{usage}",
             2}),
    [](const auto &info) { return std::string(info.param.name); });

// The output modes. -b lists every blocking set of the smallest count, in
// order, and is the default output when that count is 1; -s prints only
// the count line, at once even when the sets are astronomically many.
INSTANTIATE_TEST_SUITE_P(
    Modes, Invokes,
    testing::Values(
        Call{"summary_of_worked",
             {"-s"},
             nullptr,
             "4 3 2 1 2 1 3 3 4",
             "1 1",
             "",
             0},
        // Nothing to block but k of 53 edgeless vertices: C(53, 26) sets.
        Call{"summary_of_huge_output",
             {"--summary"},
             nullptr,
             "54 0 26",
             "1 973469712824056",
             "",
             0},
        Call{"summary_without_isolation",
             {"-s"},
             nullptr,
             "5 4 1 1 2 2 3 2 4 1 5",
             "2 1",
             "",
             0},
        Call{"summary_of_no_set",
             {"-s"},
             nullptr,
             "4 3 5 1 2 1 3 3 4",
             "",
             "blockreach: warning: line 1: no set of 5 vertices among 2..4: "
             "nothing to print\n",
             0},
        // Blocking 2 or 3 leaves three reached, 4 or 5 leaves four.
        Call{"best_of_several",
             {"-b"},
             nullptr,
             "5 4 1 1 2 1 3 2 4 3 5",
             "2 \n3 \n3 2",
             "",
             0},
        // The diamond: every single vertex blocked leaves three reached.
        Call{"best_all_sets",
             {"--best"},
             nullptr,
             "4 4 1 1 2 1 3 2 4 3 4",
             "2 \n3 \n4 \n3 3",
             "",
             0},
        Call{"best_when_isolating_is_default",
             {"-b", "{worked}"},
             nullptr,
             "",
             worked_answer,
             "",
             0},
        Call{"best_k0", {"-b"}, nullptr, "4 3 0 1 2 1 3 3 4", "\n4 1", "", 0},
        Call{"best_of_no_set",
             {"-b"},
             nullptr,
             "3 0 -1",
             "",
             "blockreach: warning: line 1: k is -1, less than 0: nothing to "
             "print\n",
             0}),
    [](const auto &info) { return std::string(info.param.name); });

// --dot: a graph that Graphviz reads, with exactly the first blocking set
// of the smallest count drawn as dark boxes, the vertices it leaves
// reached filled salmon, and a label that says so in words.
TEST(Invokes, DotMarksTheFirstBestSet) {
  // Looked for at this one path, not along PATH. It is needed for the rendering at the end alone;
  // the checks on the text of the graph run without it.
  const char *dot = "/usr/bin/dot";
  // 12 vertices, 20 edges, k = 3, which gives C(11, 3) = 165 blockings. With 3, 4 and 5 blocked,
  // vertex 1 can go only to 2, then 6, 9 and 12, and 12 leads back to 2. That leaves 1, 2, 6, 9
  // and 12 reached, the 5 that the label must state.
  std::string in = "12 20 3 1 2 1 3 1 4 1 5 2 6 3 6 3 7 4 7 4 8 5 8 6 9 7 9 "
                   "7 10 8 10 8 11 9 12 10 12 11 12 12 2 5 11";
  Result g = run(BLOCKREACH, in, nullptr, {"--dot"});
  // ASSERT, because the checks below have nothing to read if the run failed; what the program said
  // is shown with the failure.
  ASSERT_EQ(g.status, 0) << g.err;
  EXPECT_EQ(g.err, "");
  // Looked for as a part of the output, not compared with all of it, so the layout of the rest of
  // the graph may change without breaking this check.
  EXPECT_NE(g.out.find("label=\"k = 3: blocking 3 4 5 leaves 5 of 12 vertices "
                       "reached, the fewest: 1 of the 165 blocking sets does "
                       "so\""),
            std::string::npos)
      << g.out;
  // Vertex numbers in the order their lines appear, each followed by a space. Comparing these
  // strings checks which vertices are marked and also that they come in ascending order.
  std::string boxes, red;
  std::istringstream lines(g.out);
  for (std::string l; std::getline(lines, l);) {
    int v;
    // sscanf returns 1 as soon as the number is read, whether or not a "[" follows. A line for an
    // edge starts with a number too, so it has to be told apart by its "->"; otherwise attributes
    // on an edge could be taken for those of a vertex.
    if (std::sscanf(l.c_str(), " %d [", &v) != 1 || l.find("->") != l.npos)
      continue;
    // The box shape marks a blocked vertex.
    if (l.find("shape=box") != l.npos) boxes += std::to_string(v) + " ";
    // The salmon fill marks a reached one. The two tests are independent, so a vertex drawn with
    // both marks would land in both strings and fail the comparison below, where no number is in
    // both.
    if (l.find("#f4a582") != l.npos) red += std::to_string(v) + " ";
  }
  EXPECT_EQ(boxes, "3 4 5 ");
  EXPECT_EQ(red, "1 2 6 9 12 ");
  // GTEST_SKIP returns from the test, so it has to come after the checks that need no Graphviz.
  // Those have run by now, and a failure among them still counts.
  if (access(dot, X_OK) != 0)
    GTEST_SKIP() << dot << " is not installed (Debian: graphviz), so the "
                 << "output was not rendered";
  // Feeds the generated text to Graphviz on its standard input. An empty standard error shows that
  // it was parsed without a syntax error or a warning, which the string searches above cannot
  // tell.
  Result svg = run(dot, g.out, nullptr, {"-Tsvg"});
  EXPECT_EQ(svg.status, 0);
  EXPECT_EQ(svg.err, "");
  EXPECT_NE(svg.out.find("<svg"), std::string::npos);
}

// The help text is for people; what it must hold: the usage first,
// every option, and a word on the exit statuses.
TEST(Invokes, HelpListsEveryOptionAndTheStatuses) {
  // A complete, valid problem waits on standard input, yet the output has to start with the usage:
  // --help takes precedence over solving.
  Result r = run(BLOCKREACH, "4 3 2 1 2 1 3 3 4", nullptr, {"--help"});
  // Compares just as many characters as `usage` has, leaving the wording after it free.
  EXPECT_EQ(r.out.substr(0, std::strlen(usage)), usage);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // Each word may stand anywhere in the text. The word is added to the failure message, so several
  // lost entries are each named in one run.
  for (const char *word :
       {"-b", "--best", "-s", "--summary", "--cuts", "--dot", "--format",
        "-j", "--jobs", "--threads-after", "--time-limit", "--progress",
        "--part", "--merge", "Ctrl-C", "3 stopped", "130",
        "edges", "dimacs", "mtx", "-k", "--source", "--undirected", "-h",
        "--help", "--version", "status"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  // ASSERT, since back() on an empty string is undefined.
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.back(), '\n');
  // Run on empty input, which would be refused with status 1 if it were read as a problem. Equal
  // text and status 0 show that -h is the same as --help and needs no input.
  Result h = run(BLOCKREACH, "", nullptr, {"-h"});
  EXPECT_EQ(h.out, r.out);
  EXPECT_EQ(h.err, "");
  EXPECT_EQ(h.status, 0);
}

} // namespace
