// parts.h -- one search spread over many runs (--part=I/N on each, then
// --merge): the input's identity, which each part's tally carries so that
// parts of different inputs are not merged, and the merge itself. A tally
// is one line,
//
//   blockreach-part 1 I/N ID BEST WAYS CHECK
//
// 1 the version of the line, ID the input's identity in 16 hex digits,
// BEST the smallest reach count the part holds and WAYS how many of its
// blocking sets give it, or "none 0" when it holds none that can be the
// smallest, and CHECK 8 hex digits of FNV-1a over all before its blank,
// so that a damaged line is refused. Uses <gmpxx.h>, die() and put.

static u64 inputid; // the input's identity, for --part

// fnv -- FNV-1a of the bytes of s, after h
static u64 fnv(std::string_view s, u64 h = 0xcbf29ce484222325) {
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3;
  return h;
}

// checksum -- a tally line's CHECK for the text before it
static std::string checksum(std::string_view s) {
  char b[9];
  std::snprintf(b, sizeof b, "%08llx", static_cast<unsigned long long>(fnv(s) >> 32));
  return b;
}

// identify -- FNV-1a over n, k and the successor rows of the graph as
// read (nw words a row): the same for the same graph and k, whatever the
// file looked like, and different for another with all but certainty
static u64 identify(const std::vector<u64> &adj, int n, int k, int nw) {
  u64 h = fnv("");
  auto mix = [&](u64 x) {
    char b[8];
    for (int i = 0; i < 8; i++) b[i] = static_cast<char>(x >> (8 * i));
    h = fnv({b, 8}, h);
  };
  mix(static_cast<u64>(n)), mix(static_cast<u64>(static_cast<unsigned>(k)));
  for (std::size_t i = 0; i < std::size_t(n + 1) * nw; i++) mix(adj[i]);
  return h;
}

// merge -- the count line of the search whose parts' tallies the files
// (or standard input) hold: the smallest count of any part, and the ways
// of it summed over the parts that hold it. Every part of one input and
// one N must be there, once each; anything else is refused, one line.
static void merge(const std::vector<const char *> &files) {
  std::vector<const char *> from = files;
  if (from.empty()) from.push_back("-");
  std::vector<char> have;
  int of = 0, best = 0, parts = 0;
  std::string id, first;
  mpz_class ways = 0;
  for (const char *f : from) {
    bool in = !std::strcmp(f, "-");
    std::FILE *fp = in ? stdin : std::fopen(f, "r");
    if (!fp) die("%s: %s", f, std::strerror(errno));
    const char *name = in ? "standard input" : f;
    std::string line;
    long at = 0;
    for (int c = 0; c != EOF;) {
      line.clear();
      while ((c = std::getc(fp)) != EOF && c != '\n')
        if (line.size() < 4096) line += static_cast<char>(c);
      if (c == EOF && line.empty()) break;
      at++;
      if (line.empty()) continue;
      char idt[17] = {}, bt[8] = {};
      int i = 0, n1 = 0, end = 0;
      int got = std::sscanf(line.c_str(), "blockreach-part 1 %d/%d %16[0-9a-f] %7s %n",
                            &i, &n1, idt, bt, &end);
      std::string w = got == 4 ? line.substr(end) : "", check;
      if (std::size_t sp = w.rfind(' '); sp != std::string::npos)
        check = w.substr(sp + 1), w.resize(sp);
      bool sound = check.size() == 8 &&
                   checksum(std::string_view(line).substr(0, line.size() - 9)) == check;
      bool none = !std::strcmp(bt, "none");
      int b = none ? 0 : std::atoi(bt);
      bool ok = got == 4 && sound && i >= 1 && i <= n1 && n1 <= 1000000 &&
                std::strlen(idt) == 16 && !w.empty() &&
                w.find_first_not_of("0123456789") == std::string::npos &&
                (none ? w == "0"
                      : bt[0] != '0' && std::strspn(bt, "0123456789") == std::strlen(bt) &&
                            b >= 1 && (w[0] != '0' || w == "0"));
      if (!ok)
        die("%s:%ld: not a sound part's tally (blockreach-part 1 I/N ID BEST WAYS CHECK): %.60s",
            name, at, line.c_str());
      std::string self = std::to_string(i) + "/" + std::to_string(n1);
      if (!of) of = n1, id = idt, first = self, have.assign(of + 1, 0);
      if (n1 != of || id != idt)
        die("%s:%ld: part %s is of another search than part %s (%s of %s)",
            name, at, self.c_str(), first.c_str(),
            n1 != of ? "split in another number of parts" : "input", id.c_str());
      if (have[i]) die("%s:%ld: part %s is given twice", name, at, self.c_str());
      have[i] = 1, parts++;
      if (none || w == "0") continue;
      mpz_class x(w);
      if (!best || b < best) best = b, ways = 0;
      if (b == best) ways += x;
    }
    if (std::ferror(fp)) die("%s: %s", name, std::strerror(errno));
    if (!in) std::fclose(fp);
  }
  if (!of) die("no tallies to merge");
  if (parts < of) {
    int miss = 1;
    while (have[miss]) miss++;
    die("%d of the %d parts are missing, part %d/%d the first", of - parts, of,
        miss, of);
  }
  if (best) putnum(static_cast<u64>(best)), put(" ", 1), putnum(ways);
}
