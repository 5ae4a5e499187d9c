// output.h -- standard output: one buffer written with unbuffered stdio, so
// a failed write (a full disk, a closed descriptor) is seen and reported,
// and the isolation lines, written at the speed of copying their text.
// Uses <cstdio>, <charconv>, GMP for counts past 64 bits, and die().

// ob: the buffer, obcap bytes; on: bytes in it; drop: how many of them not
// to write. Writers flush before a line could come within obslack bytes of
// its end; isolate makes the buffer larger when its lines are longer.
static char ob0[1 << 17];
static char *ob = ob0;
static std::size_t obcap = sizeof ob0, obslack = 256, on, drop;

// While lines are written (stoplines), a halt ends the run at the next
// flush, after the whole lines in the buffer, saying that the list of
// stoptotal lines is incomplete (how far it got, when watching counts the
// lines), and stopnote, what else is known.
static bool stoplines;
static std::string stoptotal, stopnote;

static void flush() {
  std::size_t end = on;
  bool stop = stoplines && halt.load(std::memory_order_relaxed);
  if (stop)
    while (end > drop && ob[end - 1] != '\n') end--;
  if (end > drop && std::fwrite(ob + drop, 1, end - drop, stdout) != end - drop)
    die("write error: %s", std::strerror(errno));
  if (watching && end > drop) linesout += std::count(ob + drop, ob + end, '\n');
  // bytes to drop not yet put are dropped from the next: a flush of an
  // empty buffer (isolate's, making room for long lines) between bestlines'
  // first line and its copy must keep them, or that line comes out twice
  drop = drop > on ? drop - on : 0, on = 0;
  if (stop)
    stopped((watching ? std::to_string(linesout.load()) + " of " + stoptotal +
                            " lines written, the list is incomplete; "
                      : "the list of " + stoptotal + " lines is incomplete; ") +
            stopnote);
}

static void put(const char *s, std::size_t len) {
  if (on + len > obcap) flush();
  if (len > obcap) {
    if (std::fwrite(s, 1, len, stdout) != len)
      die("write error: %s", std::strerror(errno));
    return;
  }
  std::memcpy(ob + on, s, len);
  on += len;
}

static void putnum(u64 x) {
  char d[20];
  put(d, std::to_chars(d, d + sizeof d, x).ptr - d);
}

static void putnum(const mpz_class &x) {
  std::size_t len = mpz_sizeinbase(x.get_mpz_t(), 10) + 2;
  char d0[256];
  std::vector<char> big;
  char *d = len <= sizeof d0 ? d0 : (big.resize(len), big.data());
  mpz_get_str(d, 10, x.get_mpz_t());
  put(d, std::strlen(d));
}

// putf -- printf into the output, a line of at most 255 bytes
[[gnu::format(printf, 1, 2)]] static void putf(const char *fmt, ...) {
  char line[256];
  std::va_list ap;
  va_start(ap, fmt);
  int len = std::vsnprintf(line, sizeof line, fmt, ap);
  va_end(ap);
  put(line, std::min<std::size_t>(len, sizeof line - 1));
}

// vname -- how vertex v is written: its name in the input where vertices
// have names, else its number
static const std::string &vname(int v) {
  static std::vector<std::string> text; // made on first use
  if (text.empty()) {
    text.resize(n + 1);
    for (int u = 0; u <= n; u++)
      text[u] = names.empty() || u == 0 ? std::to_string(u) : names[u];
  }
  return text[v];
}

// putvertex -- vertex v and a blank
static void putvertex(int v) {
  const std::string &t = vname(v);
  put(t.data(), t.size());
  put(" ", 1);
}

// copy -- len bytes from s to d in whole 16- or 32-byte blocks, so both
// need 32 bytes of slack; returns d + len. Short copies of varying length
// are the inner loop of the isolation lines, and one fixed block covers
// most of them without a call or a loop.
static char *copy(char *d, const char *s, int len) {
  if (len <= 16) {
    std::memcpy(d, s, 16);
  } else {
    std::memcpy(d, s, 32);
    for (int i = 32; i < len; i += 32) std::memcpy(d + i, s + i, 32);
  }
  return d + len;
}

// putset -- the blocking set S as a line: each vertex and a blank. The
// lines of -b are millions where the sets are collected and ordered, and
// sets next to each other in that order share most of their vertices: so
// the line is the last one's text up to the lowest vertex the two sets do
// not share, then the text "v " of each vertex from there on, each one
// copy from vt (at vo[v], vl[v] bytes long, with copy's slack), and then
// one copy into the buffer, with one check for room. The bytes are those
// of each vertex put in turn, whatever the order of the sets. Lines longer
// than the buffer go out a vertex at a time. Returns the line's length.
// 212,834 lines of 21 vertices (hard/sparse-13-k21), one thread, medians
// of 5: 90 -> 44 ms, where -s takes 15 ms. Memory: the names' text, and
// the last line.
static std::vector<char> vt;
static std::vector<int> vo, vl;
static std::size_t vlmax;
template <int W> static std::size_t putset(const Set<W> &S) {
  static Set<W> last{};         // the last line's set
  static std::vector<char> lt;  // its text, with copy's slack
  static std::vector<int> lp{0}; // lp[i]: where its i-th vertex starts
  if (vo.empty()) {
    vo.resize(n + 1), vl.resize(n + 1);
    for (int v = 0; v <= n; v++) {
      const std::string &t = vname(v);
      vo[v] = int(vt.size()), vl[v] = int(t.size()) + 1;
      vt.insert(vt.end(), t.begin(), t.end()), vt.push_back(' ');
      vlmax = std::max<std::size_t>(vlmax, vl[v]);
    }
    vt.resize(vt.size() + 32);
  }
  int c = popcount(S);
  std::size_t most = c * vlmax + 1 + 32;
  if (most > obcap) {
    std::size_t len = 1;
    each(S, [&](int v) { putvertex(v), len += vl[v]; });
    return put("\n", 1), len;
  }
  if (lt.size() < most) lt.resize(most);
  if (int(lp.size()) < c + 1) lp.resize(c + 1);
  // i: the vertices the two lines share, all below the lowest of d
  Set<W> d = S ^ last, low = d ? Set<W>::below(firstof(d)) : S;
  int i = popcount(S & low);
  Set<W> from = S & ~low;
  char *e = lt.data() + lp[i];
  const char *t = vt.data();
  const int *o = vo.data(), *l = vl.data();
  each(from, [&](int v) {
    e = copy(e, t + o[v], l[v]), lp[++i] = int(e - lt.data());
  });
  *e++ = '\n';
  last = S;
  if (on + most > obcap) flush();
  on = copy(ob + on, lt.data(), int(e - lt.data())) - ob;
  return e - lt.data();
}

// The text of the isolation lines, kept so that each line is two short
// copies. The vertices that may be chosen are fr[0..nfr), ascending. at[v]
// is how much of the text of S lies below v; tl[v] is the length of "v ";
// T(v) is "v ", the text of S above v and a line break, Tl[v] bytes long.
// lb(i) is the line up to the i-th chosen vertex followed by all of S above
// it, and e[i] is where the text after that vertex starts. All of them have
// slack for copy. The tables are sized from n and the line length.
static std::vector<int> fr, at, tl, Tl, To, e;
static std::vector<char> Tt, lbt; // the texts of T(v), at To[v], and lb(i)
static std::size_t lbw;           // the room of one lb(i)
static int nfr;
static const char *T(int v) { return Tt.data() + To[v]; }
static char *lb(int i) { return lbt.data() + i * lbw; }

// The last two levels run as one flat loop over all pairs of choices, in
// lexicographic order, so a line ends no inner loop (whose exit the CPU
// would mispredict every few lines) and is two copies: the line so far and
// the pair's own text. The p-th pair's first vertex has pa[p] of S below
// it, and its text, from that vertex to the line break, is pt[po[p]..po[p+1]).
// The pairs whose first choice is fr[b] or later start at ps[b]. Only for
// up to pairmax choices: with more, the inner loop is long and its exit
// rare, and the table would grow as their square.
static constexpr int pairmax = 64;
static std::vector<int> pa, po, ps;
static std::vector<char> pt;
static int np;

// lines -- the isolation lines that extend the i chosen vertices of lb(i),
// the last of which has pv of S below it, by a = 1 or 2 more from fr[b] on.
static void lines(int a, int i, int b, int pv) {
  // Locals, as stores through char pointers would make the compiler reload
  // any global after each of them.
  char *o = ob + on, *full = ob + obcap - obslack;
  const char *l = lb(i);
  const int *fv = fr.data(), *atv = at.data(), *Tlv = Tl.data();
  int base = e[i] - pv, nf = nfr;
  if (a == 1) {
    for (int q = b; q < nf; q++) {
      if (o > full) on = o - ob, flush(), o = ob;
      int v = fv[q];
      o = copy(copy(o, l, base + atv[v]), T(v), Tlv[v]);
    }
  } else {
    const int *pav = pa.data(), *pov = po.data();
    const char *ptv = pt.data();
    for (int p = ps[b], from = pov[p], end = np; p < end; p++) {
      if (o > full) on = o - ob, flush(), o = ob;
      int to = pov[p + 1];
      o = copy(copy(o, l, base + pav[p]), ptv + from, to - from);
      from = to;
    }
  }
  on = o - ob;
}

// f -- print the isolating sets that extend the i chosen vertices of lb(i)
// by a more, taken from fr[b] on, in lexicographic order.
static void f(int a, int b, int i) {
  int pv = i ? at[fr[b - 1]] : 0;
  if (a == 1 || (a == 2 && nfr <= pairmax)) return lines(a, i, b, pv);
  for (int q = b; q <= nfr - a; q++) {
    int v = fr[q], l = e[i] + at[v] - pv;
    copy(copy(lb(i + 1), lb(i), l), T(v), Tl[v]);
    e[i + 1] = l + tl[v];
    f(a - 1, q + 1, i + 1);
  }
}

// isolate -- print every set of the vertices S plus t more of `from`, one
// line each. Sets that share S are in lexicographic order exactly when
// their t extra vertices are, so f enumerates those. Memory: the text of
// each vertex of `from` with S's above it, and t + 1 lines.
template <int W> static void isolate(const Set<W> &S, const Set<W> &from, int t) {
  int dl = 0;
  fr.clear();
  at.assign(n + 1, 0), tl.assign(n + 1, 0), Tl.assign(n + 1, 0);
  To.assign(n + 1, 0), e.assign(t + 2, 0);
  std::vector<char> sl; // the text of S
  for (int v = 0; v <= n; v++) {
    const std::string &d = vname(v);
    tl[v] = static_cast<int>(d.size()) + 1;
    at[v] = dl;
    if (S.has(v)) sl.insert(sl.end(), d.begin(), d.end()), sl.push_back(' ');
    if (S.has(v)) dl += tl[v];
    if (from.has(v)) fr.push_back(v);
  }
  sl.push_back('\n');
  nfr = static_cast<int>(fr.size());
  std::size_t tt = 0, extra = 0; // T's room; the text of the longest t
  for (int q = 0; q < nfr; q++) tt += tl[fr[q]] + dl - at[fr[q]] + 1 + 32;
  for (int q = nfr - 1; q >= 0 && q >= nfr - t; q--) extra += tl[fr[q]];
  Tt.assign(tt, 0);
  tt = 0;
  for (int v : fr) {
    To[v] = static_cast<int>(tt);
    std::memcpy(Tt.data() + tt, vname(v).data(), tl[v] - 1);
    Tt[tt + tl[v] - 1] = ' ';
    std::memcpy(Tt.data() + tt + tl[v], sl.data() + at[v], dl - at[v] + 1);
    Tl[v] = tl[v] + dl - at[v] + 1;
    tt += Tl[v] + 32;
  }
  std::size_t line = dl + extra + 1; // the longest line
  lbw = line + 64;
  lbt.assign((t + 1) * lbw, 0);
  std::memcpy(lb(0), sl.data(), dl + 1);
  if (line + 64 > obslack) { // room for a line and copy's slack
    flush();
    obslack = line + 64;
    if (obcap < 4 * obslack) {
      obcap = 4 * obslack;
      ob = new char[obcap]; // kept to the end
    }
  }
  np = 0;
  if (t >= 2 && nfr <= pairmax) {
    pa.assign(nfr * nfr / 2 + 1, 0), po.assign(nfr * nfr / 2 + 2, 0);
    ps.assign(nfr + 1, 0);
    std::size_t pl = 32;
    for (int q = 0; q < nfr; q++)
      for (int r = q + 1; r < nfr; r++) pl += tl[fr[q]] + Tl[fr[r]] + dl;
    pt.assign(pl, 0);
    for (int q = 0; q < nfr; q++) {
      ps[q] = np;
      for (int r = q + 1; r < nfr; r++) {
        int v = fr[q], w = fr[r], l = tl[v] + at[w] - at[v];
        pa[np] = at[v];
        std::memcpy(pt.data() + po[np], T(v), l);
        std::memcpy(pt.data() + po[np] + l, T(w), Tl[w]);
        po[np + 1] = po[np] + l + Tl[w];
        np++;
      }
    }
    ps[nfr] = np;
  }
  if (t == 0)
    put(lb(0), dl + 1);
  else
    f(t, 0, 0);
}
