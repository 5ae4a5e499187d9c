// reference -- the plain exhaustive method, kept slow on purpose so that it
// is obviously right: every blocking set in turn, one depth-first traversal
// from vertex 1 each, vertex 1 counted once, counts of any size (GMP).
//
// With the argument "-b" it prints every blocking set of the smallest reach
// count instead of the isolating ones: a first pass finds that count, a
// second prints them.
//
// It also judges its input on its own, token by token, and says only
// "invalid" (status 1) where the program would refuse it (n outside
// 1..10000 among the rest). It declines (status 3) a problem with more
// blocking sets than a test should wait for, unless it is run with the
// argument "all".
#include <cstdio>
#include <gmpxx.h>
#include <iostream>
#include <string>
#include <vector>

std::vector<std::vector<int>> V; // successor lists, in input order
int n;
std::vector<int> A;       // 0 free, 1 blocked, 2 reached
std::vector<mpz_class> B; // blocking sets by reach count
std::vector<int> chosen;  // the blocking set, in increasing order
std::vector<int> seen;    // the vertices reached, in the order found
std::vector<int> stack;   // reached vertices whose successors are unseen
int shown = 1;            // the reach count whose blocking sets are printed
bool quiet;               // print no set (the first pass with -b)

// ff -- mark what vertex 1 reaches around the blocked vertices, and list
// it in `seen`; an explicit stack, so that n = 10000 needs no deep calls
void ff() {
  seen.assign(1, 1);
  stack.assign(1, 1);
  A[1] = 2;
  while (!stack.empty()) {
    int x = stack.back();
    stack.pop_back();
    for (int w : V[x])
      if (A[w] == 0) {
        A[w] = 2;
        seen.push_back(w);
        stack.push_back(w);
      }
  }
}

// f -- every way to block `a` more vertices from b..n, each counted and,
// at the shown reach count, printed
void f(int a, int b) {
  if (a == 0) {
    ff();
    int c = (int)seen.size();
    B[c]++;
    if (c == shown && !quiet) {
      for (int i : chosen) std::printf("%d ", i);
      std::printf("\n");
    }
    for (int i : seen) A[i] = 0;
    return;
  }
  for (int i = b; i <= n - a + 1; i++) { // leave enough for the rest
    A[i] = 1;
    chosen.push_back(i);
    f(a - 1, i + 1);
    chosen.pop_back();
    A[i] = 0;
  }
}

[[noreturn]] void invalid() {
  std::fprintf(stderr, "invalid\n");
  std::exit(1);
}

// number -- the next token, which must be a 32-bit decimal integer
long long number() {
  std::string t;
  if (!(std::cin >> t)) invalid();
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size()) invalid();
  long long v = 0;
  for (; i < t.size(); i++) {
    if (t[i] < '0' || t[i] > '9') invalid();
    v = v * 10 + (t[i] - '0');
    if (v > 2147483648LL) invalid();
  }
  if (t[0] == '-') v = -v;
  if (v > 2147483647LL) invalid();
  return v;
}

int main(int argc, char **argv) {
  long long nn = number(), m = number(), k = number();
  if (nn < 1 || nn > 10000) invalid();
  n = (int)nn;
  V.resize(n + 1);
  for (long long i = 0; i < m; i++) {
    long long a = number();
    if (a < 1 || a > n) invalid();
    long long b = number();
    if (b < 1 || b > n) invalid();
    V[a].push_back((int)b);
  }
  if (k < 0 || k > n - 1) return 0;
  mpz_class sets;
  mpz_bin_uiui(sets.get_mpz_t(), n - 1, k);
  bool all = false, best = false;
  for (int i = 1; i < argc; i++)
    all |= std::string(argv[i]) == "all", best |= std::string(argv[i]) == "-b";
  if (sets > 3000000 && !all) return 3;
  A.assign(n + 1, 0);
  B.assign(n + 1, 0);
  if (best) {
    quiet = true;
    f((int)k, 2);
    while (B[shown] == 0) shown++;
    B.assign(n + 1, 0);
    quiet = false;
  }
  f((int)k, 2);
  for (int c = 1; c <= n; c++)
    if (B[c] > 0) {
      std::printf("%d %s", c, B[c].get_str().c_str());
      break;
    }
  return 0;
}
