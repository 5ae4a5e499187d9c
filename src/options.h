// options.h -- the command line: the output mode and the input file,
// --help and --version. Bad usage is one line on standard error, then the
// usage line, exit status 2. Uses getopt_long, and put and flush for the
// help text.

static const char usage[] = "usage: blockreach [-b | -s | --dot] [file]\n";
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
    "      --dot      print the graph in Graphviz DOT, with the first\n"
    "                 blocking of the smallest count marked\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Only one of -b, -s and --dot may be given.\n"
    "Exit status: 0 answered, 1 bad input or a read or write error,\n"
    "2 bad usage.\n";
static const char version[] = "blockreach 1.0.0\n";

// misuse -- what is wrong with the command line (what, then arg) and the
// usage, exit status 2
[[noreturn]] static void misuse(const char *what, const char *arg = "") {
  std::fprintf(stderr, "blockreach: %s%s\n%s", what, arg, usage);
  std::exit(2);
}

// options -- the output mode from the command line ('b', 's', 'D' for
// --dot, 0 for the default), and the input: the one operand, if any and
// not "-", is the file to read.
static int options(int argc, char **argv) {
  static const option longs[] = {{"best", no_argument, nullptr, 'b'},
                                 {"summary", no_argument, nullptr, 's'},
                                 {"dot", no_argument, nullptr, 'D'},
                                 {"help", no_argument, nullptr, 'h'},
                                 {"version", no_argument, nullptr, 'V'},
                                 {}};
  int mode = 0;
  opterr = 0;
  for (int c; (c = getopt_long(argc, argv, "bsh", longs, nullptr)) != -1;) {
    if (c == 'h') {
      put(usage, sizeof usage - 1);
      put(help, sizeof help - 1);
      flush();
      std::exit(0);
    } else if (c == 'V') {
      put(version, sizeof version - 1);
      flush();
      std::exit(0);
    } else if (c == '?') { // an unknown short option, or a long one misused
      char shortopt[3] = {'-', static_cast<char>(optopt), 0};
      misuse("unknown option: ", optopt && !std::strchr("bshDV", optopt)
                                     ? shortopt
                                     : argv[optind - 1]);
    } else if (mode && mode != c) {
      misuse("choose one of -b, -s and --dot");
    }
    mode = c;
  }
  if (argc - optind > 1) misuse("too many operands");
  if (const char *f = argv[optind]; f && std::strcmp(f, "-") != 0) {
    if ((ifd = open(f, O_RDONLY)) < 0) die("%s: %s", f, std::strerror(errno));
    static char name[4096 + 3];
    std::snprintf(name, sizeof name, "%s: ", f);
    inname = name;
  }
  return mode;
}

