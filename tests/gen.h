// gen.h -- random problems from a few graph families, for the differential
// tests and the benchmark. Deterministic for a given generator state.
#pragma once
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct Problem {
  int n, k;
  std::vector<std::pair<int, int>> edges;

  // text -- the problem as input: layout 0 puts everything on one line,
  // 1 one number per line, 2 mixes blanks, tabs, CRLF and blank lines.
  std::string text(int layout, std::mt19937_64 *rng = nullptr) const {
    std::vector<long long> nums{n, (long long)edges.size(), k};
    for (auto [a, b] : edges) nums.insert(nums.end(), {a, b});
    static const char *seps[] = {" ", "\t", "\r\n", "\n\n", "  \t"};
    std::string s;
    for (std::size_t i = 0; i < nums.size(); i++) {
      if (i) s += layout == 0 ? " " : layout == 1 ? "\n" : seps[(*rng)() % 5];
      s += std::to_string(nums[i]);
    }
    return s + (layout == 1 ? "\n" : "");
  }
};

enum Family { None, Sparse, Dense, Complete, Acyclic, Tree, Messy, Families };

// gen -- a graph of the family on n vertices. Sparse gives each vertex `deg`
// random successors; Messy adds self-loops, repeated edges and edges into
// vertex 1. With hub >= 0, vertex 1 then gets exactly `hub` successors
// instead (as many as there are, at most).
inline Problem gen(std::mt19937_64 &rng, Family fam, int n, int k, int deg = 2,
                   int hub = -1) {
  Problem p{n, k, {}};
  auto vert = [&] { return 1 + (int)(rng() % n); };
  auto coin = [&](double q) {
    return std::uniform_real_distribution<>(0, 1)(rng) < q;
  };
  switch (fam) {
  case None:
    break;
  case Sparse:
    for (int a = 1; a <= n; a++)
      for (int j = 0; j < deg; j++) {
        int b = vert();
        if (b != a) p.edges.push_back({a, b});
      }
    break;
  case Dense:
    for (int a = 1; a <= n; a++)
      for (int b = 1; b <= n; b++)
        if (a != b && coin(0.5)) p.edges.push_back({a, b});
    break;
  case Complete:
    for (int a = 1; a <= n; a++)
      for (int b = 1; b <= n; b++)
        if (a != b) p.edges.push_back({a, b});
    break;
  case Acyclic:
    for (int a = 1; a <= n; a++)
      for (int b = a + 1; b <= n; b++)
        if (coin(0.3)) p.edges.push_back({a, b});
    break;
  case Tree:
    for (int b = 2; b <= n; b++)
      p.edges.push_back({1 + (int)(rng() % (b - 1)), b});
    break;
  case Messy:
    for (int i = 0, m = (int)(rng() % (3 * n + 1)); i < m; i++) {
      int a = vert(), b = coin(0.2) ? a : coin(0.1) ? 1 : vert();
      p.edges.push_back({a, b});
      if (coin(0.2)) p.edges.push_back({a, b});
    }
    break;
  case Families:
    break;
  }
  if (hub >= 0) {
    std::erase_if(p.edges, [](auto e) { return e.first == 1; });
    std::vector<int> to;
    for (int b = 2; b <= n; b++) to.push_back(b);
    std::shuffle(to.begin(), to.end(), rng);
    to.resize(std::min<std::size_t>(hub, to.size()));
    for (int b : to) p.edges.push_back({1, b});
  }
  std::shuffle(p.edges.begin(), p.edges.end(), rng);
  return p;
}
