// counts.h -- how many blocking sets: 64-bit where every count the search
// can form fits in 64 bits, GMP's mpz_class where not, decided once from n
// and k (fits64). Binomials come from a table where it is small, and from
// GMP on demand where it would be large. Uses <gmpxx.h>.

// fits64 -- whether every count fits in 64 bits. A count of the search is
// of sets of at most k of the n - 1 blockable vertices, so at most
// C(n - 1, b) for some b <= k, the largest being at b = min(k, (n - 1) / 2);
// the binomials it multiplies and adds are of the same kind. Every graph
// of up to 67 vertices fits.
static bool fits64(int n, int k) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), n - 1, std::min(k, (n - 1) / 2));
  return mpz_sizeinbase(c.get_mpz_t(), 2) <= 64;
}

// Binomials -- C(a, b) for 0 <= a <= na and 0 <= b <= nb, and 0 where
// b < 0 or b > a. A table of (na + 1)(nb + 1) counts by Pascal's rule when
// that is at most tablemax of them (always for 64-bit counts, which only
// fit for small k), else each computed by GMP when asked.
template <class N> struct Binomials {
  static constexpr long tablemax = 1 << 20;
  std::vector<N> c;
  int na = 0, nb = 0;
  bool table = true;

  void init(int a, int b) {
    na = a, nb = b;
    table = std::is_same_v<N, u64> || long(na + 1) * (nb + 1) <= tablemax;
    if (!table) return;
    c.assign(std::size_t(na + 1) * (nb + 1), N(0));
    for (int x = 0; x <= na; x++)
      for (int y = 0; y <= std::min(x, nb); y++)
        at(x, y) = y == 0 || y == x ? N(1) : at(x - 1, y - 1) + at(x - 1, y);
  }
  N &at(int a, int b) { return c[std::size_t(a) * (nb + 1) + b]; }
  N operator()(int a, int b) const {
    if (b < 0 || b > a) return N(0);
    if (table && b <= nb) return c[std::size_t(a) * (nb + 1) + b];
    mpz_class r;
    mpz_bin_uiui(r.get_mpz_t(), a, b);
    if constexpr (std::is_same_v<N, u64>)
      return 0; // not reached: 64-bit counts always have the table
    else
      return r;
  }
};

// zero -- whether a count is 0
static bool zero(u64 x) { return x == 0; }
static bool zero(const mpz_class &x) { return sgn(x) == 0; }

// decimal, approx -- a count in decimal, and near enough as a double
static std::string decimal(u64 x) { return std::to_string(x); }
static std::string decimal(const mpz_class &x) { return x.get_str(); }
static double approx(u64 x) { return static_cast<double>(x); }
static double approx(const mpz_class &x) { return x.get_d(); }
