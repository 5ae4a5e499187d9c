// sets.h -- sets of vertices as bit sets of W 64-bit words, vertex v being
// bit v % 64 of word v / 64. W is fixed at compile time and chosen once
// from n (see widths below), so a graph of up to 63 vertices works on one
// word with the code a plain u64 would give, and every loop over the words
// is unrolled. Uses <bit> only.

using u64 = std::uint64_t;

// Sets of 8 words or more start on a cache line, and so take whole lines
// (measured at n = 2000: max-flows ran 1.2 times slower, on the same
// instructions, where the frames left them unaligned); their size then
// includes padding, so a copy of the words is words * 8 bytes, not
// sizeof(Set), which setbytes gives.
constexpr std::size_t setalign(std::size_t W) { return W >= 8 ? 64 : 8; }
constexpr std::size_t setbytes(std::size_t W) {
  return (8 * W + setalign(W) - 1) / setalign(W) * setalign(W);
}
template <int W> struct alignas(setalign(W)) Set {
  u64 w[W];

  static Set none() { return {}; }
  static Set bit(int v) {
    Set s{};
    s.w[v >> 6] = u64{1} << (v & 63);
    return s;
  }
  // below -- the vertices 0..v-1
  static Set below(int v) {
    Set s{};
    for (int i = 0; i < W; i++)
      s.w[i] = v >= 64 * (i + 1) ? ~u64{0}
               : v > 64 * i      ? (u64{1} << (v - 64 * i)) - 1
                                 : 0;
    return s;
  }
  bool has(int v) const { return w[v >> 6] >> (v & 63) & 1; }
  void add(int v) { w[v >> 6] |= u64{1} << (v & 63); }
  void del(int v) { w[v >> 6] &= ~(u64{1} << (v & 63)); }
  explicit operator bool() const {
    u64 a = 0;
    for (int i = 0; i < W; i++) a |= w[i];
    return a != 0;
  }
  friend Set operator&(Set a, const Set &b) {
    for (int i = 0; i < W; i++) a.w[i] &= b.w[i];
    return a;
  }
  friend Set operator|(Set a, const Set &b) {
    for (int i = 0; i < W; i++) a.w[i] |= b.w[i];
    return a;
  }
  friend Set operator^(Set a, const Set &b) {
    for (int i = 0; i < W; i++) a.w[i] ^= b.w[i];
    return a;
  }
  Set operator~() const {
    Set a;
    for (int i = 0; i < W; i++) a.w[i] = ~w[i];
    return a;
  }
  Set &operator&=(const Set &b) { return *this = *this & b; }
  Set &operator|=(const Set &b) { return *this = *this | b; }
  friend bool operator==(const Set &a, const Set &b) {
    u64 d = 0;
    for (int i = 0; i < W; i++) d |= a.w[i] ^ b.w[i];
    return d == 0;
  }
};
static_assert(sizeof(Set<1>) == setbytes(1) && sizeof(Set<157>) == setbytes(157));

template <int W> int popcount(const Set<W> &s) {
  int c = 0;
  for (int i = 0; i < W; i++) c += std::popcount(s.w[i]);
  return c;
}

// first -- the lowest vertex of s, which must not be empty
template <int W> int first(const Set<W> &s) {
  int i = 0;
  while (i < W - 1 && !s.w[i]) i++;
  return 64 * i + std::countr_zero(s.w[i]);
}

// firstof -- the lowest vertex of s, or -1 when s is empty
template <int W> int firstof(const Set<W> &s) {
  for (int i = 0; i < W; i++)
    if (s.w[i]) return 64 * i + std::countr_zero(s.w[i]);
  return -1;
}

// nextof -- the lowest vertex of s from v on, or -1 when there is none
template <int W> int nextof(const Set<W> &s, int v) {
  int i = v >> 6;
  if (i >= W) return -1;
  if (u64 x = s.w[i] & (~u64{0} << (v & 63))) return 64 * i + std::countr_zero(x);
  for (i++; i < W; i++)
    if (s.w[i]) return 64 * i + std::countr_zero(s.w[i]);
  return -1;
}

// lowbit -- the lowest vertex of s as a set (s & -s); empty for empty s
template <int W> Set<W> lowbit(const Set<W> &s) {
  Set<W> r{};
  for (int i = 0; i < W; i++)
    if (s.w[i]) {
      r.w[i] = s.w[i] & -s.w[i];
      break;
    }
  return r;
}

// droplow -- s without its lowest vertex (s & (s - 1))
template <int W> Set<W> droplow(Set<W> s) {
  for (int i = 0; i < W; i++)
    if (s.w[i]) {
      s.w[i] &= s.w[i] - 1;
      break;
    }
  return s;
}

// each -- f(v) for every vertex v of s, in increasing order; f may not
// change s (it is copied word by word)
template <int W, class F> void each(const Set<W> &s, F f) {
  for (int i = 0; i < W; i++)
    for (u64 x = s.w[i]; x; x &= x - 1) f(64 * i + std::countr_zero(x));
}

// lowest -- the a lowest vertices of s: the first a-set of s in
// lexicographic order, which with any fixed set added stays the first.
template <int W> Set<W> lowest(const Set<W> &s, int a) {
  Set<W> x{};
  for (int i = 0; i < W && a > 0; i++) {
    u64 y = s.w[i];
    if (int c = std::popcount(y); c <= a) {
      x.w[i] = y, a -= c;
    } else {
      for (; a > 0; a--) x.w[i] |= y & -y, y &= y - 1;
    }
  }
  return x;
}

// Set widths that are instantiated: a graph of n vertices uses the first
// that holds the vertex numbers 0..n. Each doubles the last, so no graph
// pays more than twice the words it needs; the last fits the largest n.
static constexpr int widths[] = {1, 2, 4, 8, 16, 32, 64, 128, 157};
