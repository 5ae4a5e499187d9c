// reference -- the plain exhaustive method, kept slow on purpose so that it
// is obviously right: every blocking set in turn, one depth-first traversal
// from vertex 1 each, vertex 1 counted once, counts in 64 bits.
//
// With the argument "-b" it prints every blocking set of the smallest reach
// count instead of the isolating ones: a first pass finds that count, a
// second prints them.
//
// It also judges its input on its own, token by token, and says only
// "invalid" (status 1) where the program would refuse it. It declines
// (status 3) a problem with more blocking sets than a test should wait for,
// unless it is run with the argument "all".
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

std::vector<int> V[55]; // successor lists, in input order
int n;
int A[55];       // 0 free, 1 blocked, 2 reached
long long B[55]; // blocking sets by reach count
int shown = 1;   // the reach count whose blocking sets are printed
bool quiet;      // print no set (the first pass with -b)

int ff(int x) {
  int c = 1;
  for (int w : V[x])
    if (A[w] == 0) {
      A[w] = 2;
      c += ff(w);
    }
  return c;
}

void f(int a, int b) {
  if (a == 0) {
    A[1] = 2;
    int c = ff(1);
    B[c]++;
    if (c == shown && !quiet) {
      for (int i = 1; i <= n; i++)
        if (A[i] == 1) std::printf("%d ", i);
      std::printf("\n");
    }
    for (int i = 0; i <= n; i++)
      if (A[i] == 2) A[i] = 0;
    return;
  }
  for (int i = b; i <= n; i++)
    if (A[i] == 0) {
      A[i] = 1;
      f(a - 1, i);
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
  n = (int)number();
  long long m = number(), k = number();
  if (n < 1 || n > 54) invalid();
  for (long long i = 0; i < m; i++) {
    long long a = number();
    if (a < 1 || a > n) invalid();
    long long b = number();
    if (b < 1 || b > n) invalid();
    V[a].push_back((int)b);
  }
  if (k < 0 || k > n - 1) return 0;
  double sets = 1;
  for (long long i = 0; i < k; i++) sets = sets * (n - 1 - i) / (i + 1);
  bool all = false, best = false;
  for (int i = 1; i < argc; i++)
    all |= std::string(argv[i]) == "all", best |= std::string(argv[i]) == "-b";
  if (sets > 3e6 && !all) return 3;
  if (best) {
    quiet = true;
    f((int)k, 2);
    while (B[shown] == 0) shown++;
    for (int c = 0; c <= 54; c++) B[c] = 0;
    quiet = false;
  }
  f((int)k, 2);
  for (int c = 1; c <= n; c++)
    if (B[c] > 0) {
      std::printf("%d %lld", c, B[c]);
      break;
    }
  return 0;
}
