// input.h -- reading the problem from the file descriptor ifd: by default
// "n m k" and m edges "a b"; with --format an edge list, a DIMACS file or a
// Matrix Market file, k then coming from -k. Every token is checked as it is
// read, and bad input is refused with die() (declared before this is
// included), naming the file (inname) and the line. What looks like a slip
// of layout is a warning on standard error once the input is accepted. Uses
// the C library, POSIX read, and std::string, std::vector and
// std::unordered_map for the names of an edge list; needs maxn.

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

// What the command line asks of the reader; options() sets these.
static int ifd;                 // where the problem is read from
static const char *inname = ""; // "FILE: " before input messages, for a file
static int format;              // 0 for "n m k", 'e' edges, 'd' dimacs, 'm' mtx
static int kopt;                // -k: how many vertices to block, other formats
static const char *source;      // --source=NAME, or null: the vertex named 1
static bool undirected;         // --undirected: every edge both ways
static bool drawing;            // --dot: the picture says when no set exists

// names[v]: the token that names vertex v (1..n) in the input, vertex 1
// being the source; empty when every vertex is its own number.
static std::vector<std::string> names;

// Input is read lazily in chunks, so nothing after the last edge is waited
// for; ln is the line the next byte is on, lastln the line of the last byte
// read (0 before any), where a line break belongs to the line it ends.
// Both count in 64 bits, so no input is long enough to wrap them.
static unsigned char ib[1 << 16];
static std::size_t ip, ie;
static bool eof;   // read() has reported the end of the input
static bool began; // a token has been read (the first may hold a BOM)
static long long ln = 1, lastln;

// more -- refill the buffer, used up; false at the end of the input
static bool more() {
  if (eof) return false;
  ssize_t r;
  do r = read(ifd, ib, sizeof ib);
  while (r < 0 && errno == EINTR);
  if (r < 0) die("%sread error: %s", inname, std::strerror(errno));
  if (r == 0) return eof = true, false;
  ip = 0;
  ie = static_cast<std::size_t>(r);
  return true;
}

static int peekb() { return ip < ie || more() ? ib[ip] : -1; }

static int getb() {
  int c = peekb();
  if (c == -1) return c;
  ip++;
  lastln = ln;
  if (c == '\n') ln++;
  return c;
}

static bool space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// Warnings: at most one line of each kind, kept in the order found and
// written by warnings() once the whole input is accepted, so that a refusal
// stays one line.
enum { wheader, wodd, wtail, wk, wkinds };
static char wtext[wkinds][200];
static int worder[wkinds], nwarned;

// warn -- a warning of the given kind, unless one was given already
[[gnu::format(printf, 2, 3)]] static void warn(int kind, const char *fmt, ...) {
  if (wtext[kind][0]) return;
  std::va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(wtext[kind], sizeof wtext[kind], fmt, ap);
  va_end(ap);
  worder[nwarned++] = kind;
}

// warnings -- write the warnings found, each on its own line
static void warnings() {
  for (int i = 0; i < nwarned; i++)
    std::fprintf(stderr, "blockreach: warning: %s%s\n", inname,
                 wtext[worder[i]]);
}

// checkk -- warn when k admits no blocking set among n vertices, so that
// nothing but this is printed; `line` is where k stands (0: the command
// line). The picture of --dot says so itself.
static void checkk(int n, int k, long long line) {
  if (drawing || (k >= 0 && k <= n - 1)) return;
  char at[40] = "";
  if (line) std::snprintf(at, sizeof at, "line %lld: ", line);
  const char *one = names.empty() ? "vertex 1" : "the source";
  if (k < 0)
    warn(wk, "%sk is %d, less than 0: nothing to print", at, k);
  else if (n == 1)
    warn(wk, "%sk is %d, but %s is the only vertex: nothing to print", at, k,
         one);
  else if (names.empty())
    warn(wk, "%sno set of %d vertices among 2..%d: nothing to print", at, k, n);
  else
    warn(wk,
         "%sno set of %d vertices among the %d besides the source: "
         "nothing to print",
         at, k, n - 1);
}

// escape -- s (len bytes) as a message shows it: printable ASCII as it is,
// other bytes as \xHH, cut with "..." once 24 characters are shown; out
// holds 40.
static void escape(const char *s, std::size_t len, char *out) {
  std::size_t o = 0, i = 0;
  for (; i < len && o < 24; i++) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x21 && c <= 0x7e)
      out[o++] = static_cast<char>(c);
    else
      o += std::snprintf(out + o, 5, "\\x%02x", c);
  }
  std::strcpy(out + o, i < len ? "..." : "");
}

// bom -- refuse the first token of the input when it starts with a UTF-8
// byte-order mark, which no format here allows
static void bom(const char *s, std::size_t len) {
  bool first = !began;
  began = true;
  if (first && len >= 3 && std::memcmp(s, "\xef\xbb\xbf", 3) == 0)
    die("%sline %lld: the input starts with a UTF-8 byte-order mark: save it "
        "without one",
        inname, ln);
}

// number -- the token at the next byte (not a blank) as a decimal integer
// into *v: an optional sign and digits, within 32 bits. 0 if it is one, 1
// if it is not a decimal integer, 2 if it is out of range. The first byte
// that decides a refusal ends the reading: the token is then shown in *tok
// (40 bytes) as far as the input already read holds it, and an endless one
// costs nothing more. Stops at the blank after the token, not taking it.
static int number(int *v, char *tok) {
  char raw[25];
  std::size_t rn = 0, len = 0;
  int r = 0, c = peekb();
  bool neg = c == '-', digit = false;
  long long x = 0, lim = INT32_MAX + static_cast<long long>(neg);
  if (c == '-' || c == '+') raw[rn++] = static_cast<char>(c), ip++, len++;
  for (; (c = r ? (ip < ie ? ib[ip] : -1) : peekb()) != -1 && !space(c);
       ip++, len++) {
    if (rn < sizeof raw) raw[rn++] = static_cast<char>(c);
    if (r && len >= 24) break; // enough to show, and ... follows
    if (c < '0' || c > '9')
      r = 1;
    else if (digit = true, x = std::min(x * 10 + (c - '0'), lim + 1); x > lim)
      r = r ? r : 2;
  }
  lastln = ln;
  bom(raw, rn);
  if (!r && !digit) r = 1;
  if (r) escape(raw, std::min(rn, len + (c != -1 && !space(c))), tok);
  *v = static_cast<int>(neg ? -x : x);
  return r;
}

// next -- the next integer into *v and its line into *at; false at the end.
// Refuses what is not a 32-bit decimal integer, with a hint for comments.
static bool next(int *v, long long *at) {
  int c;
  while ((c = peekb()) != -1 && space(c)) getb();
  if (c == -1) return false;
  *at = ln;
  char tok[40];
  if (int r = number(v, tok); r == 1)
    die("%sline %lld: not a decimal integer: %s%s", inname, *at, tok,
        *tok == '#' || *tok == '%' ? " (comments need --format=edges)" : "");
  else if (r == 2)
    die("%sline %lld: out of range: %s", inname, *at, tok);
  return true;
}

// vertex -- check that the number v read on line at is a vertex of 1..n
static void vertex(int v, int n, long long at) {
  if (v < 1 || v > n)
    die("%sline %lld: vertex %d is not in 1..%d%s", inname, at, v, n,
        v == 0 ? " (vertices are numbered from 1)" : "");
}

// tail -- warn when the input already read shows more after the last
// number than blanks and, in a line format (comment, its comment mark, not
// 0), the rest of that line and comment lines. `header` names the line
// that holds the count m, and `count` the count. (A line of edges with an
// odd count of numbers is always found before this: the counts add up to
// 2m.)
static void tail(int comment, const char *header, const char *count,
                 long long m) {
  long long l = ln, more = 0;
  bool word = false, skip = comment != 0;
  for (std::size_t p = ip; p < ie && !more; p++) {
    int c = ib[p];
    if (c == '\n') {
      l++, word = false, skip = false;
    } else if (space(c)) {
      word = false;
    } else {
      skip |= !word && comment && c == comment;
      if (!word && !skip) more = l;
      word = true;
    }
  }
  if (more)
    warn(wtail,
         "line %lld: more input after all that the %s counts (%s = "
         "%lld), ignored",
         more, header, count, m);
}

// readnmk -- the default format: "n m k", then m pairs "a b". A negative m
// means no edges; k may be anything. Nothing after the m-th edge is read.
// The layout does not matter, but a header not on one line, a line of
// edges with an odd count of numbers and more numbers after the last edge
// are warned of.
template <class Header, class Arc> static void readnmk(Header header, Arc arc) {
  int n, m, k;
  long long at, top;
  if (!next(&n, &at)) {
    if (lastln == 0) die("%sempty input, expected the header n m k", inname);
    die("%sline %lld: empty input, expected the header n m k", inname, lastln);
  }
  top = at;
  if (!next(&m, &at) || !next(&k, &at))
    die("%sline %lld: the header needs three numbers: n m k", inname, lastln);
  if (at != top)
    warn(wheader, "line %lld: the header n m k is not on one line", top);
  if (n < 1 || n > maxn)
    die("%sline %lld: n is %d, must be 1 to %d", inname, at, n, maxn);
  checkk(n, k, at);
  header(n, k);
  long long line = at; // the line of edges being counted
  int on = 0;          // how many numbers of edges it holds so far
  for (int i = 0; i < m; i++) {
    int e[2];
    for (int &x : e) {
      if (!next(&x, &at))
        die("%sline %lld: input ends after %d of %d edges", inname, lastln, i,
            m);
      vertex(x, n, at);
      if (at != line) {
        if (on % 2)
          warn(wodd,
               "line %lld: an odd count of numbers, %d, on a line of "
               "edges \"a b\"",
               line, on);
        line = at, on = 0;
      }
      on++;
    }
    arc(e[0], e[1]);
    if (undirected) arc(e[1], e[0]);
  }
  tail(0, "header", "m", m);
}

// Line formats: a line holds fields separated by blanks (a carriage return
// is one, so CRLF files read as any others).

// blanks -- skip the blanks at the reading point, not the line break;
// the next byte (not taken), -1 at the end
static int blanks() {
  int c;
  while ((c = peekb()) != -1 && c != '\n' && space(c)) getb();
  return c;
}

// endline -- skip the rest of the line, line break included
static void endline() {
  for (int c; (c = getb()) != -1 && c != '\n';) {
  }
}

// atend -- whether the line has no more fields
static bool atend() {
  int c = blanks();
  return c == -1 || c == '\n';
}

// word -- the field at the reading point into w, at most 4096 bytes; for a
// name (`name` true) no control characters either
static void word(std::string &w, long long at, bool name) {
  w.clear();
  for (int c; (c = peekb()) != -1 && !space(c); ip++) {
    w += static_cast<char>(c);
    char tok[40];
    if (name && (c < 0x20 || c == 0x7f)) {
      escape(w.data(), w.size(), tok);
      die("%sline %lld: a vertex name may not hold a control character: %s",
          inname, at, tok);
    }
    if (w.size() > 4096) {
      escape(w.data(), w.size(), tok);
      die("%sline %lld: a field longer than 4096 bytes: %s", inname, at, tok);
    }
  }
  lastln = ln;
  bom(w.data(), w.size());
}

// field -- the next field of line `at` as a 32-bit integer; the line is
// expected to read as `shape` (for the message when it ends early)
static int field(long long at, const char *shape) {
  if (atend())
    die("%sline %lld: the line ends early, expected %s", inname, at, shape);
  char tok[40];
  int v, r = number(&v, tok);
  if (r == 1)
    die("%sline %lld: not a decimal integer: %s, expected %s", inname, at, tok,
        shape);
  if (r == 2) die("%sline %lld: out of range: %s", inname, at, tok);
  return v;
}

// Where the numbered formats put the source s: vertex 1, the vertices below
// it one up, so the output keeps their order. names then says which is
// which; with s = 1 nothing moves and names stays empty.
static int src = 1;

static int renumber(int v) { return v == src ? 1 : v < src ? v + 1 : v; }

// numbered -- the source of a graph on 1..n, from --source; on line at
static void numbered(int n, long long at) {
  if (!source) return;
  char *end;
  errno = 0;
  long v = std::strtol(source, &end, 10);
  if (*source < '0' || *source > '9' || *end || errno || v < 1 || v > n)
    die("%sline %lld: no vertex %s in 1..%d for --source", inname, at, source,
        n);
  src = static_cast<int>(v);
  if (src == 1) return;
  names.resize(n + 1);
  for (int i = 1; i <= n; i++) names[renumber(i)] = std::to_string(i);
}

// size -- the header's numbers of vertices and edges, on line at
static void size(int n, int m, long long at, const char *what) {
  if (n < 1 || n > maxn)
    die("%sline %lld: n is %d, must be 1 to %d", inname, at, n, maxn);
  if (m < 0)
    die("%sline %lld: %s is %d, must be 0 or more", inname, at, what, m);
  numbered(n, at);
  checkk(n, kopt, 0);
}

// readedges -- an edge list: a line "a b" for each edge a -> b, further
// fields ignored, lines starting with # or % and blank lines skipped.
// Vertices are any tokens, numbered in order of first appearance with the
// source first; the arcs are kept until n is known, at the end.
template <class Header, class Arc>
static void readedges(Header header, Arc arc) {
  std::unordered_map<std::string, int> id;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> arcs;
  names.assign(2, "");
  names[1] = source ? source : "1";
  id.emplace(names[1], 1);
  bool seen = false; // the source is in an edge
  std::string w;
  auto get = [&](long long at) {
    word(w, at, true);
    auto [it, fresh] = id.try_emplace(w, static_cast<int>(names.size()));
    if (fresh && names.size() > static_cast<std::size_t>(maxn)) {
      char tok[40];
      escape(w.data(), w.size(), tok);
      die("%sline %lld: %s would be vertex %d, past the limit of %d", inname,
          at, tok, maxn + 1, maxn);
    }
    if (fresh) names.push_back(w);
    seen |= it->second == 1;
    return static_cast<std::uint32_t>(it->second);
  };
  for (int c; (c = blanks()) != -1;) {
    long long at = ln;
    if (c == '#' || c == '%' || c == '\n') {
      endline();
      continue;
    }
    std::uint32_t a = get(at);
    if (atend()) {
      char tok[40];
      escape(w.data(), w.size(), tok);
      die("%sline %lld: expected an edge \"a b\", found only %s", inname, at,
          tok);
    }
    arcs.push_back({a, get(at)});
    endline();
  }
  if (arcs.empty()) {
    if (lastln == 0) die("%sempty input, expected edges \"a b\"", inname);
    die("%sline %lld: no edge in the input, expected lines \"a b\"", inname,
        lastln);
  }
  if (!seen && source)
    die("%sno vertex named %s, the source given by --source", inname, source);
  if (!seen)
    die("%sno vertex named 1, the default source: name one with "
        "--source=NAME",
        inname);
  int n = static_cast<int>(names.size()) - 1;
  checkk(n, kopt, 0);
  header(n, kopt);
  for (auto [a, b] : arcs) {
    arc(static_cast<int>(a), static_cast<int>(b));
    if (undirected) arc(static_cast<int>(b), static_cast<int>(a));
  }
}

// readdimacs -- a DIMACS file: "c" comment lines, the problem line "p edge
// N M" or "p sp N M", then M lines "e U V" (an edge both ways) or "a U V
// [W]" (an arc U -> V), further fields ignored. Nothing after the M-th is
// read.
template <class Header, class Arc>
static void readdimacs(Header header, Arc arc) {
  std::string w;
  int n = 0, m = -1, got = 0;
  long long at = 0;
  while (m != got) {
    int c = blanks();
    if (c == -1) break;
    at = ln;
    if (c == '\n') {
      getb();
      continue;
    }
    word(w, at, false);
    if (w == "c") {
      endline();
    } else if (w == "p") {
      if (m >= 0) die("%sline %lld: a second problem line", inname, at);
      const char *shape = "\"p edge N M\" or \"p sp N M\"";
      if (atend() || (word(w, at, false), w != "edge" && w != "sp"))
        die("%sline %lld: expected the problem line %s", inname, at, shape);
      n = field(at, shape), m = field(at, shape);
      size(n, m, at, "M");
      header(n, kopt);
      if (m > 0) endline();
    } else if (w == "e" || w == "a") {
      const char *shape = w == "e" ? "\"e U V\"" : "\"a U V [W]\"";
      if (m < 0)
        die("%sline %lld: an edge before the problem line \"p edge N M\"",
            inname, at);
      int a = field(at, shape), b;
      vertex(a, n, at);
      vertex(b = field(at, shape), n, at);
      a = renumber(a), b = renumber(b);
      arc(a, b);
      if (w == "e" || undirected) arc(b, a);
      if (++got < m) endline();
    } else {
      char tok[40];
      escape(w.data(), w.size(), tok);
      die("%sline %lld: expected a line \"c ...\", \"p edge N M\", \"e U V\" "
          "or \"a U V [W]\", not one starting %s",
          inname, at, tok);
    }
  }
  if (m < 0) {
    if (lastln == 0) die("%sempty input, expected \"p edge N M\"", inname);
    die("%sline %lld: no problem line \"p edge N M\"", inname, lastln);
  }
  if (got < m)
    die("%sline %lld: input ends after %d of %d edges", inname, lastln, got, m);
  tail('c', "problem line", "M", m);
}

// lower -- s in lower case, for the banner's words, which ignore case
static std::string lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// readmtx -- a Matrix Market file: the banner "%%MatrixMarket matrix
// coordinate pattern|integer|real general|symmetric", % comment lines, the
// size line "N N NNZ", then NNZ entries "i j [value]", each an arc i -> j
// (both ways when symmetric), values ignored. Nothing after the NNZ-th
// entry is read.
template <class Header, class Arc> static void readmtx(Header header, Arc arc) {
  // each word of the banner: the spellings taken (in any case), as shown
  static const char *const banner[][2] = {
      {"|%%matrixmarket|", "%%MatrixMarket"},
      {"|matrix|", "matrix"},
      {"|coordinate|", "coordinate"},
      {"|pattern|integer|real|", "pattern, integer or real"},
      {"|general|symmetric|", "general or symmetric"}};
  if (peekb() == -1)
    die("%sempty input, expected the banner \"%%%%MatrixMarket matrix "
        "coordinate ...\"",
        inname);
  std::string w;
  bool both = undirected;
  for (auto &[take, shown] : banner) {
    std::string got = atend() ? "" : (word(w, 1, false), lower(w));
    if (got.empty() || got.find('|') != std::string::npos ||
        !std::strstr(take, ("|" + got + "|").c_str())) {
      char tok[40];
      escape(w.data(), w.size(), tok);
      die("%sline 1: expected %s in the banner \"%%%%MatrixMarket matrix "
          "coordinate pattern|integer|real general|symmetric\", found %s",
          inname, shown, got.empty() ? "the line's end" : tok);
    }
    both |= got == "symmetric";
  }
  endline();
  int n = 0, m = -1, got = 0;
  long long at = 0;
  while (m != got) {
    int c = blanks();
    if (c == -1) break;
    at = ln;
    if (c == '%' || c == '\n') {
      endline();
    } else if (m < 0) {
      const char *shape = "the size line \"N N NNZ\"";
      int rows = field(at, shape), cols = field(at, shape);
      m = field(at, shape);
      if (rows != cols)
        die("%sline %lld: the matrix is %d by %d; a graph's is square", inname,
            at, rows, cols);
      size(n = rows, m, at, "NNZ");
      header(n, kopt);
      if (m > 0) endline();
    } else {
      const char *shape = "an entry \"i j [value]\"";
      int a = field(at, shape), b;
      vertex(a, n, at);
      vertex(b = field(at, shape), n, at);
      a = renumber(a), b = renumber(b);
      arc(a, b);
      if (both && a != b) arc(b, a);
      if (++got < m) endline();
    }
  }
  if (m < 0) die("%sline %lld: no size line \"N N NNZ\"", inname, lastln);
  if (got < m)
    die("%sline %lld: input ends after %d of %d entries", inname, lastln, got,
        m);
  tail('%', "size line", "NNZ", m);
}

// readgraph -- read and check the problem in the format asked for:
// header(n, k) once n is known and checked against maxn, then arc(a, b)
// for each arc a -> b in input order (vertices 1..n, vertex 1 the source;
// with --undirected b -> a follows each). Then the warnings, if any.
template <class Header, class Arc>
static void readgraph(Header header, Arc arc) {
  if (format == 'e')
    readedges(header, arc);
  else if (format == 'd')
    readdimacs(header, arc);
  else if (format == 'm')
    readmtx(header, arc);
  else
    readnmk(header, arc);
  warnings();
}
