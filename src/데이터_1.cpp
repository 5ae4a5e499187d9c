// blockreach -- which k-vertex blockings cut vertex 1 off the rest of a graph
//
// Reads "n m k" and m directed edges "a b" from standard input. Tries every
// way of blocking k of the vertices 2..n and counts what vertex 1 still
// reaches (itself included). Prints each blocking that leaves vertex 1
// reaching only itself, in lexicographic order, one line each, then the
// smallest reach count seen and how many blockings gave it.
//
// Input is checked in full before anything is printed; bad input is one line
// on standard error and exit status 1.

#include <bit>
#include <charconv>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using u64 = std::uint64_t;

static u64 V[55]; // V[a]: the successors of vertex a, bit b for vertex b
static int n;     // vertex count, vertices are 1..n
static u64 B[55]; // B[c]: blocking sets found whose reach count is c

static void readgraph(int *k);
static void f(int a, int b);
static void flush();
static void put(const char *s, std::size_t len);
static void putnum(u64 x);

int main() {
  int k;
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  readgraph(&k);
  if (k >= 0 && k <= n - 1) f(k, 2);
  for (int c = 1; c <= n; c++) {
    if (B[c] > 0) {
      putnum(c);
      put(" ", 1);
      putnum(B[c]);
      break;
    }
  }
  flush();
  return 0;
}

// die -- one line on standard error, exit status 1
[[noreturn]] static void die(const char *fmt, ...) {
  std::va_list ap;
  va_start(ap, fmt);
  std::fputs("blockreach: ", stderr);
  std::vfprintf(stderr, fmt, ap);
  std::fputc('\n', stderr);
  va_end(ap);
  std::exit(1);
}

// Input is read lazily in chunks, so nothing after the last edge is waited
// for; ln is the line of the byte last read.
static unsigned char ib[1 << 16];
static std::size_t ip, ie;
static int ln = 1;

static int getb() {
  if (ip == ie) {
    ssize_t r;
    do r = read(0, ib, sizeof ib);
    while (r < 0 && errno == EINTR);
    if (r < 0) die("read error: %s", std::strerror(errno));
    if (r == 0) return -1;
    ip = 0;
    ie = static_cast<std::size_t>(r);
  }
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
  while ((c = getb()) != -1 && space(c))
    if (c == '\n') ln++;
  if (c == -1) return false;
  *at = ln;
  char shown[40]; // the token as it appears in a message, cut and escaped
  std::size_t sn = 0;
  bool neg = c == '-', bad = false;
  int digits = 0;
  long long x = 0;
  if (c == '-' || c == '+') {
    shown[sn++] = static_cast<char>(c);
    c = getb();
  }
  for (; c != -1 && !space(c); c = getb()) {
    if (sn < 24) {
      if (c >= 0x21 && c <= 0x7e) shown[sn++] = static_cast<char>(c);
      else sn += std::snprintf(shown + sn, 5, "\\x%02x", c);
    } else if (sn < 27) {
      shown[sn++] = '.';
    }
    if (c < '0' || c > '9') bad = true;
    else if (x <= INT32_MAX) x = x * 10 + (c - '0'), digits++;
    else digits++;
  }
  if (c == '\n') ln++;
  shown[sn] = 0;
  if (bad || digits == 0) die("line %d: not a decimal integer: %s", *at, shown);
  if (x > INT32_MAX + static_cast<long long>(neg))
    die("line %d: out of range: %s", *at, shown);
  *v = static_cast<int>(neg ? -x : x);
  return true;
}

// readgraph -- read and check the header and the m edges into n and V.
// A negative m means no edges; k may be anything. Nothing after the m-th
// edge is read.
static void readgraph(int *k) {
  int m, at = 1;
  if (!next(&n, &at)) die("line %d: empty input, expected the header n m k", ln);
  if (!next(&m, &at) || !next(k, &at))
    die("line %d: the header needs three numbers: n m k", ln);
  if (n < 1 || n > 54) die("line %d: n is %d, must be 1 to 54", at, n);
  for (int i = 0; i < m; i++) {
    int e[2];
    for (int &x : e) {
      if (!next(&x, &at))
        die("line %d: input ends after %d of %d edges", ln, i, m);
      if (x < 1 || x > n) die("line %d: vertex %d is not in 1..%d", at, x, n);
    }
    V[e[0]] |= u64{1} << e[1];
  }
}

// ff -- the vertices reached from the set R without entering the set X.
// Each reached vertex's successors are looked at once: O(reached).
static u64 ff(u64 R, u64 X) {
  u64 todo = R;
  while (todo) {
    int v = std::countr_zero(todo);
    todo &= todo - 1;
    u64 w = V[v] & ~R & ~X;
    R |= w;
    todo |= w;
  }
  return R;
}

static u64 X; // the blocking set being built by f

// f -- block a more vertices, each at least b, then count what vertex 1
// reaches and print the set if that is only vertex 1 itself.
static void f(int a, int b) {
  if (a == 0) {
    int c = std::popcount(ff(u64{1} << 1, X));
    B[c]++;
    if (c == 1) {
      for (u64 s = X; s; s &= s - 1) {
        putnum(std::countr_zero(s));
        put(" ", 1);
      }
      put("\n", 1);
    }
    return;
  }
  for (int i = b; i <= n - a + 1; i++) {
    X |= u64{1} << i;
    f(a - 1, i + 1);
    X &= ~(u64{1} << i);
  }
}

// Output goes through one buffer written with unbuffered stdio, so a failed
// write (a full disk, a closed descriptor) is seen and reported.
static char ob[1 << 16];
static std::size_t on;

static void flush() {
  if (on && std::fwrite(ob, 1, on, stdout) != on)
    die("write error: %s", std::strerror(errno));
  on = 0;
}

static void put(const char *s, std::size_t len) {
  if (on + len > sizeof ob) flush();
  std::memcpy(ob + on, s, len);
  on += len;
}

static void putnum(u64 x) {
  char d[20];
  put(d, std::to_chars(d, d + sizeof d, x).ptr - d);
}
