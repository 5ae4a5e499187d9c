// input.h -- reading the problem: "n m k", then m edges "a b", from the
// file descriptor ifd. Every token is checked as it is read, and bad input
// is refused with die() (declared before this is included), naming the
// file (inname) and the line. Uses the C library and POSIX read only.

static int ifd;                 // where the problem is read from
static const char *inname = ""; // "FILE: " before input messages, for a file

// Input is read lazily in chunks, so nothing after the last edge is waited
// for; ln is the line the next byte is on, lastln the line of the last byte
// read (0 before any), where a line break belongs to the line it ends.
static unsigned char ib[1 << 16];
static std::size_t ip, ie;
static int ln = 1, lastln;

static int getb() {
  if (ip == ie) {
    ssize_t r;
    do r = read(ifd, ib, sizeof ib);
    while (r < 0 && errno == EINTR);
    if (r < 0) die("%sread error: %s", inname, std::strerror(errno));
    if (r == 0) return -1;
    ip = 0;
    ie = static_cast<std::size_t>(r);
  }
  lastln = ln;
  if (ib[ip] == '\n') ln++;
  return ib[ip++];
}

static bool space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// next -- the next integer into *v and its line into *at; false at the end.
// A number is an optional sign and decimal digits that fit 32 bits.
static bool next(int *v, int *at) {
  int c;
  while ((c = getb()) != -1 && space(c)) {
  }
  if (c == -1) return false;
  *at = ln;
  char shown[40]; // the token as it appears in a message, cut and escaped
  std::size_t sn = 0;
  bool neg = c == '-', bad = false, cut = false;
  int digits = 0;
  long long x = 0;
  if (c == '-' || c == '+') {
    shown[sn++] = static_cast<char>(c);
    c = getb();
  }
  for (; c != -1 && !space(c); c = getb()) {
    if (sn >= 24)
      cut = true;
    else if (c >= 0x21 && c <= 0x7e)
      shown[sn++] = static_cast<char>(c);
    else
      sn += std::snprintf(shown + sn, 5, "\\x%02x", c);
    if (c < '0' || c > '9')
      bad = true;
    else // past 2^32 the value only has to stay out of range
      x = std::min(x * 10 + (c - '0'), 1LL << 32), digits++;
  }
  std::strcpy(shown + sn, cut ? "..." : "");
  if (bad || digits == 0)
    die("%sline %d: not a decimal integer: %s", inname, *at, shown);
  if (x > INT32_MAX + static_cast<long long>(neg))
    die("%sline %d: out of range: %s", inname, *at, shown);
  *v = static_cast<int>(neg ? -x : x);
  return true;
}

// readgraph -- read and check the header and the m edges: header(n, k)
// once the header is read and n checked, then arc(a, b) for each edge in
// input order. A negative m means no edges; k may be anything. Nothing
// after the m-th edge is read.
template <class Header, class Arc> static void readgraph(Header header, Arc arc) {
  int n, m, k, at;
  if (!next(&n, &at)) {
    if (lastln == 0) die("%sempty input, expected the header n m k", inname);
    die("%sline %d: empty input, expected the header n m k", inname, lastln);
  }
  if (!next(&m, &at) || !next(&k, &at))
    die("%sline %d: the header needs three numbers: n m k", inname, lastln);
  if (n < 1 || n > maxn)
    die("%sline %d: n is %d, must be 1 to %d", inname, at, n, maxn);
  header(n, k);
  for (int i = 0; i < m; i++) {
    int e[2];
    for (int &x : e) {
      if (!next(&x, &at))
        die("%sline %d: input ends after %d of %d edges", inname, lastln, i, m);
      if (x < 1 || x > n)
        die("%sline %d: vertex %d is not in 1..%d", inname, at, x, n);
    }
    arc(e[0], e[1]);
  }
}

