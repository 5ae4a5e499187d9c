// options.h -- the command line: the output mode, the input file and its
// format, -k, --source, --undirected, --help and --version. The reader's
// settings are the globals of input.h (format, kopt, source, undirected,
// drawing), set here. Bad usage is one line on standard error, then the
// usage, exit status 2. Uses getopt_long, and put and flush for the help
// text.

static int jobs;             // -j: threads for a search, 0 for every CPU
static int threadsafter = 10; // milliseconds a search runs before threads
                              // and the dive
static int partno, partof;   // --part=I/N: the I-th of N parts; 0/0 all
static bool merging;          // --merge: the operands are parts' tallies
// Filled by options for --merge alone, with pointers into argv, not copies. When it stays empty,
// merge reads standard input.
static std::vector<const char *> operands;

// Printed both by misuse, after its line, and at the top of --help, so it has to make sense in
// either place and end with its own line break.
static const char usage[] =
    "usage: blockreach [-b | -s | --cuts | --dot] [--undirected] [-j N]\n"
    "                  [--format=FORMAT -k K [--source=NAME]]\n"
    "                  [--time-limit=SECONDS] [--progress] [--part=I/N] [file]\n"
    "       blockreach --merge [file...]\n";
static const char help[] = // after the usage line
    "\n"
    "Reads a directed graph, \"n m k\" and then m edges \"a b\", from file\n"
    "or standard input. For every way of blocking k of the vertices 2..n,\n"
    "counts the vertices that vertex 1 still reaches. Prints each blocking\n"
    "that leaves vertex 1 reaching only itself, then the smallest count\n"
    "and how many blockings give it.\n"
    "\n"
    "  -b, --best     print every blocking that gives the smallest count,\n"
    "                 then the count line\n"
    "  -s, --summary  print only the count line\n"
    "      --cuts     print what every blocking of the smallest count must\n"
    "                 hold, one line for each way it can end, as \"2 9 +\n"
    "                 any 8 of 37\" where any 8 others complete it, then the\n"
    "                 count line\n"
    "      --dot      print the graph in Graphviz DOT, with the first\n"
    "                 blocking of the smallest count marked\n"
    "      --format=FORMAT\n"
    "                 read another format, with k given by -k:\n"
    "                 edges   one edge \"a b\" a line, further fields\n"
    "                         ignored, # and % lines skipped; vertices are\n"
    "                         any names, numbered as they first appear\n"
    "                 dimacs  \"p edge N M\" or \"p sp N M\", then \"e U V\"\n"
    "                         (both ways) or \"a U V [W]\" lines; c comments\n"
    "                 mtx     Matrix Market coordinate (pattern, integer or\n"
    "                         real; general or symmetric), i -> j an entry\n"
    "  -k K           block K vertices (with --format)\n"
    "      --source=NAME\n"
    "                 the vertex to start from (with --format; default 1)\n"
    "      --undirected\n"
    "                 take every edge both ways\n"
    "  -j, --jobs=N   search on N threads (default: every CPU this process\n"
    "                 may use); the output is the same for every N\n"
    "      --threads-after=MS\n"
    "                 start the threads, and a first answer from the\n"
    "                 search's bound, once a search has run MS\n"
    "                 milliseconds (default 10), so small ones use neither\n"
    "      --time-limit=SECONDS\n"
    "                 stop a search still running after SECONDS, saying\n"
    "                 on standard error what it has found (exit status 3)\n"
    "      --progress also draw the progress line when standard error is\n"
    "                 not a terminal (on a terminal it is drawn anyway)\n"
    "      --part=I/N search only the I-th of N parts of the search and\n"
    "                 print its tally as one line, for --merge\n"
    "      --merge    read the tallies of all N parts from the files (or\n"
    "                 standard input) and print the count line\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Only one of -b, -s, --cuts and --dot may be given.\n"
    "Ctrl-C stops a search as --time-limit does.\n"
    "Exit status: 0 answered, 1 bad input or a read or write error,\n"
    "2 bad usage, 3 stopped by --time-limit, 130 stopped by Ctrl-C.\n";
static const char version[] = "blockreach 1.0.0\n";

// misuse -- what is wrong with the command line (what, then arg) and the
// usage, exit status 2
[[noreturn]] static void misuse(const char *what, const char *arg = "") {
  // what and arg are joined with nothing between them, so a caller puts the blank in one of them:
  // "unknown option: " with "-x", or "-j" with " is out of range".
  std::fprintf(stderr, "blockreach: %s%s\n%s", what, arg, usage);
  std::exit(2);
}

// options -- the output mode from the command line ('b', 's', 'c' for
// --cuts, 'D' for --dot, 0 for the default), and the input: the one
// operand, if any and not "-", is the file to read, in the format given.
static int options(int argc, char **argv) {
  // With a null flag, getopt_long returns the last field, so long and short spellings share the
  // branches below. The letters missing from the short option string, such as 'c' or 'D', are
  // reachable by the long name alone. The empty entry ends the table.
  static const option longs[] = {{"best", no_argument, nullptr, 'b'},
                                 {"summary", no_argument, nullptr, 's'},
                                 {"cuts", no_argument, nullptr, 'c'},
                                 {"dot", no_argument, nullptr, 'D'},
                                 {"format", required_argument, nullptr, 'F'},
                                 {"source", required_argument, nullptr, 'S'},
                                 {"undirected", no_argument, nullptr, 'U'},
                                 {"jobs", required_argument, nullptr, 'j'},
                                 {"threads-after", required_argument, nullptr,
                                  'T'},
                                 {"time-limit", required_argument, nullptr, 'L'},
                                 {"progress", no_argument, nullptr, 'P'},
                                 {"part", required_argument, nullptr, 'p'},
                                 {"merge", no_argument, nullptr, 'M'},
                                 {"help", no_argument, nullptr, 'h'},
                                 {"version", no_argument, nullptr, 'V'},
                                 {}};
  int mode = 0;
  // Kept apart from kopt because any int is accepted as K, 0 and negatives too, so no value of
  // kopt could mean "not given".
  bool kgiven = false;
  // Silences getopt's own messages, so that misuse's line is the one printed. The leading ':' in
  // the option string below makes a missing value come back as ':' instead of '?'.
  opterr = 0;
  for (int c; (c = getopt_long(argc, argv, ":bshk:j:", longs, nullptr)) != -1;) {
    if (c == 'h') {
      // Help acts as soon as it is reached: a bad option before it is still reported, one after it
      // is not looked at. sizeof less 1 leaves out the closing null byte.
      put(usage, sizeof usage - 1);
      put(help, sizeof help - 1);
      // put leaves the text in this program's own buffer, which std::exit knows nothing of, so
      // without the flush it would be lost.
      flush();
      std::exit(0);
    } else if (c == 'V') {
      put(version, sizeof version - 1);
      flush();
      std::exit(0);
    } else if (c == '?') { // an unknown short option, or a long one misused
      char shortopt[3] = {'-', static_cast<char>(optopt), 0};
      // optopt is the letter of an unknown short option, 0 for an unknown long one, and the
      // table's letter for a long one given a value it does not take. Thus -bx reports "-x", while
      // --best=1 has 'b', found in this list, and reports the whole word. A new option's letter
      // must be added to the list.
      misuse("unknown option: ", optopt && !std::strchr("bshkjcDFSUVTLPpM", optopt)
                                     ? shortopt
                                     : argv[optind - 1]);
    } else if (c == ':') {
      // -k and -j are spelled out because the word may be a cluster: -bk reports "-k", not "-bk".
      // --jobs shares the letter and is reported as -j.
      misuse("a value is needed after ",
             optopt == 'k'   ? "-k"
             : optopt == 'j' ? "-j"
                             : argv[optind - 1]);
    } else if (c == 'j' || c == 'T') {
      char *end;
      // strtol sets errno on overflow but does not clear it, so an old error would otherwise look
      // like a value out of range.
      errno = 0;
      long v = std::strtol(optarg, &end, 10);
      const char *what = c == 'j' ? "-j" : "--threads-after";
      // strtol skips leading blanks and takes a sign; asking for a digit first refuses both. "4x"
      // fails because end stops at the x.
      if (!*optarg || *end || !std::isdigit(static_cast<unsigned char>(*optarg)))
        misuse(what, c == 'j' ? " needs a count of threads, 1 or more"
                              : " needs a count of milliseconds");
      // The upper limits also make the cast to int exact. -j 0 is refused, so jobs is 0 just when
      // the option was not given; --threads-after=0 is allowed.
      if (errno || v > (c == 'j' ? 4096 : 1000000000) || (c == 'j' && v < 1))
        misuse(what, " is out of range");
      (c == 'j' ? jobs : threadsafter) = static_cast<int>(v);
    } else if (c == 'L') {
      char *end;
      errno = 0;
      double v = std::strtod(optarg, &end);
      // The leading digit keeps out "inf", "nan" and signs, which strtod would take; it also
      // refuses ".5", while "0.5" passes. As 0 is refused, timelimit > 0 can stand for "given" in
      // the --merge check below.
      if (!*optarg || *end || errno || !(v > 0) || v > 1e9 ||
          !std::isdigit(static_cast<unsigned char>(*optarg)))
        misuse("--time-limit needs a number of seconds, more than 0: ",
               optarg);
      timelimit = v;
    } else if (c == 'P') {
      progressopt = true;
    } else if (c == 'p') {
      int i = 0, of = 0;
      auto [e1, r1] = std::from_chars(optarg, optarg + std::strlen(optarg), i);
      // The second number is read only if the first was good and a slash follows; otherwise a
      // failed result is made up, so the one test below covers both halves. "3/8" gives i = 3, of
      // = 8 and e2 at the end; "3/8x" leaves *e2 at x, and "9/8" fails of < i. The limits match
      // those merge puts on a tally.
      auto [e2, r2] = *e1 == '/' && r1 == std::errc{}
                          ? std::from_chars(e1 + 1, e1 + std::strlen(e1), of)
                          : std::from_chars_result{e1, std::errc::invalid_argument};
      if (r2 != std::errc{} || *e2 || i < 1 || of < i || of > 1000000)
        misuse("--part needs I/N, the I-th of N parts (1 <= I <= N <= "
               "1000000), not ", optarg);
      partno = i, partof = of;
    } else if (c == 'M') {
      merging = true;
    } else if (c == 'F') {
      static const char *const formats[] = {"edges", "dimacs", "mtx"};
      auto f =
          std::find_if(std::begin(formats), std::end(formats),
                       [](const char *s) { return !std::strcmp(s, optarg); });
      if (f == std::end(formats))
        misuse("--format must be edges, dimacs or mtx, not ", optarg);
      // The first letter stands for the format, which works while the names in formats begin with
      // different letters.
      format = **f == 'e' ? 'e' : **f == 'd' ? 'd' : 'm';
    } else if (c == 'k') {
      char *end;
      errno = 0;
      long v = std::strtol(optarg, &end, 10);
      // Unlike -j, a sign is let through, so "-3" is accepted here; leading blanks, which strtol
      // would skip, are not.
      if (!*optarg || *end || std::strchr(" \t\n\r\v\f", *optarg))
        misuse("-k needs a whole number, not ", optarg);
      if (errno || v < INT32_MIN || v > INT32_MAX)
        misuse("-k is out of range: ", optarg);
      kopt = static_cast<int>(v), kgiven = true;
    } else if (c == 'S') {
      if (!*optarg) misuse("--source needs a vertex name");
      source = optarg;
    } else if (c == 'U') {
      undirected = true;
    } else if (mode && mode != c) {
      // Repeating the same mode, as in -b -b, is accepted. The last two branches take whatever
      // letter is left, so a new option needs its own branch above them or it would become a mode.
      misuse("choose one of -b, -s, --cuts and --dot");
    } else {
      mode = c;
    }
  }
  // These checks wait until the loop is done, so that options may come in any order.
  if (!format && (kgiven || source))
    misuse(kgiven ? "-k" : "--source",
           " needs --format: in \"n m k\" input the header holds k and "
           "vertex 1 is the source");
  if (format && !kgiven) misuse("--format needs -k K, how many to block");
  // partof is 0 unless --part was given, as a valid N is at least 1.
  if (partof && mode && mode != 's')
    misuse("--part prints a tally for --merge: not with -b, --cuts or --dot");
  if (merging) {
    // -k and --source need no mention: without --format they were refused above, and with it this
    // test refuses them.
    if (format || undirected || partof || timelimit > 0 || (mode && mode != 's'))
      misuse("--merge reads tallies, not a graph: it goes only with -s");
    // Returning here skips the limit of one operand below, so any number of tally files may be
    // named.
    operands.assign(argv + optind, argv + argc);
    return 's';
  }
  if (argc - optind > 1) misuse("too many operands");
  // With no operand, argv[optind] is argv[argc], a null pointer, hence the test of f before
  // strcmp. Then, as for "-", ifd and inname keep the values they had.
  if (const char *f = argv[optind]; f && std::strcmp(f, "-") != 0) {
    if ((ifd = open(f, O_RDONLY)) < 0) die("%s: %s", f, std::strerror(errno));
    // Static, so the text outlasts this call. It has room for 4096 bytes of name, the ": " and the
    // null byte; snprintf cuts a longer name.
    static char name[4096 + 3];
    std::snprintf(name, sizeof name, "%s: ", f);
    inname = name;
  }
  drawing = mode == 'D';
  return mode;
}
