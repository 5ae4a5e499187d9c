// large.h -- graph families at any n (100 to 10000 and beyond) for the
// benchmark's section (f) and the hunt: random graphs one way and both
// ways, grids and tori, layers, preferential attachment, small-world rings,
// and the structured shapes of tests/gen.h scaled up. Vertex 1 always gets
// more successors than k, so no blocking set isolates it.
#pragma once
#include "../tests/gen.h"
#include <cmath>
#include <set>

// successors -- how many distinct successors vertex 1 has besides itself,
// at any n.
inline int successors(const Problem &p) {
  std::set<int> s;
  for (auto [a, b] : p.edges)
    if (a == 1 && b != 1) s.insert(b);
  return (int)s.size();
}

// ensureHub -- add successors of vertex 1 until it has at least h: the
// vertices 2, 3, ... in order when `inOrder` (a grid's next rows), else at
// random.
inline void ensureHub(Problem &p, int h, std::mt19937_64 &rng,
                      bool inOrder = false) {
  h = std::min(h, p.n - 1);
  std::set<int> s;
  for (auto [a, b] : p.edges)
    if (a == 1 && b != 1) s.insert(b);
  for (int v = 2; (int)s.size() < h; v++) {
    int b = inOrder ? v : 2 + (int)(rng() % (p.n - 1));
    if (s.insert(b).second) p.edges.push_back({1, b});
  }
}

// bothWays -- every edge also the other way round.
inline Problem bothWays(Problem p) {
  std::size_t m = p.edges.size();
  for (std::size_t i = 0; i < m; i++)
    p.edges.push_back({p.edges[i].second, p.edges[i].first});
  return p;
}

// prefAttach -- preferential attachment: each vertex from 2 on is joined,
// both ways, to `d` distinct earlier vertices, drawn with probability in
// proportion to their degree plus one.
inline Problem prefAttach(std::mt19937_64 &rng, int n, int d, int k) {
  Problem p{n, k, {}};
  std::vector<int> urn{1}; // each vertex once, plus once per edge end
  for (int v = 2; v <= n; v++) {
    std::set<int> to;
    for (int tries = 0; (int)to.size() < std::min(d, v - 1) && tries < 100;
         tries++)
      to.insert(urn[rng() % urn.size()]);
    for (int b : to) {
      p.edges.insert(p.edges.end(), {{v, b}, {b, v}});
      urn.insert(urn.end(), {v, b});
    }
    urn.push_back(v);
  }
  return p;
}

// smallWorld -- a ring of n vertices, each joined both ways to the next
// `reach` along it, each such edge moved to a random far end with
// probability `q` (Watts and Strogatz).
inline Problem smallWorld(std::mt19937_64 &rng, int n, int reach, double q,
                          int k) {
  Problem p{n, k, {}};
  std::bernoulli_distribution coin(q);
  for (int a = 1; a <= n; a++)
    for (int j = 1; j <= reach && j < n; j++) {
      int b = coin(rng) ? 1 + (int)(rng() % n) : 1 + (a - 1 + j) % n;
      if (a != b) p.edges.insert(p.edges.end(), {{a, b}, {b, a}});
    }
  return p;
}

// spread -- `count` path lengths that add up to `cells`, as even as can be.
inline std::vector<int> spread(int cells, int count) {
  count = std::clamp(count, 1, std::max(1, cells));
  std::vector<int> v(count, cells / count);
  for (int i = 0; i < cells % count; i++) v[i]++;
  return v;
}

enum LargeFamily {
  Random2,
  Random3,
  Random5,
  Random8,
  Both2,
  Both3,
  Both5,
  Both8,
  GridF,
  TorusF,
  LayeredF,
  Attach1,
  Attach2,
  Attach3,
  SmallWorldF,
  PrivateF,
  GadgetF,
  FanInF,
  JoinedF,
  RingF,
  TreeF,
  LargeFamilies
};

inline const char *largeName(int f) {
  static const char *names[] = {
      "random, 2 successors each",
      "random, 3 successors each",
      "random, 5 successors each",
      "random, 8 successors each",
      "random, 2 successors each, both ways",
      "random, 3 successors each, both ways",
      "random, 5 successors each, both ways",
      "random, 8 successors each, both ways",
      "grid",
      "torus",
      "layers of k + 3, matchings, n / 10 more edges",
      "preferential attachment, 1 each, both ways",
      "preferential attachment, 2 each, both ways",
      "preferential attachment, 3 each, both ways",
      "small-world ring, 4 neighbours, 10% moved",
      "private pieces of 2",
      "copies of a 4-vertex piece",
      "k + 3 paths, last vertices to every vertex",
      "k + 3 paths, last vertices joined",
      "2k + 2 paths, last vertices in a ring",
      "tree, k + 3 under vertex 1, n / 2 cross edges"};
  return names[f];
}

// large -- the family's problem on n vertices with budget k, drawn from
// `seed` alone, so a case is the same whatever else runs. Vertex 1 gets
// k + 3 successors (random graphs: exactly; the others: what the shape
// gives it, topped up to k + 3).
inline Problem large(int f, int n, int k, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  const int hub = k + 3, cells = n - 1;
  Problem p{n, k, {}};
  bool inOrder = false;
  switch (f) {
  case Random2:
  case Random3:
  case Random5:
  case Random8:
  case Both2:
  case Both3:
  case Both5:
  case Both8: {
    static const int deg[] = {2, 3, 5, 8};
    p = gen(rng, Sparse, n, k, deg[(f - Random2) % 4], hub);
    if (f >= Both2) p = bothWays(p);
    break;
  }
  case GridF:
  case TorusF:
    p = grid(n, (int)std::ceil(std::sqrt(cells)), f == TorusF, k);
    inOrder = true;
    break;
  case LayeredF:
    p = layered(rng, n, hub, n / 10, k);
    break;
  case Attach1:
  case Attach2:
  case Attach3:
    p = prefAttach(rng, n, 1 + f - Attach1, k);
    break;
  case SmallWorldF:
    p = smallWorld(rng, n, 2, 0.1, k);
    break;
  case PrivateF:
    p = privatePieces(cells / 2, k);
    p.n = n;
    break;
  case GadgetF:
    p = pieces(rng, n, 4, cells / 4, 1, 0.4, k);
    break;
  case FanInF:
    p = paths(spread(cells, hub), FanIn, k);
    break;
  case JoinedF:
    p = paths(spread(cells, hub), EndsJoined, k);
    break;
  case RingF:
    p = paths(spread(cells, 2 * k + 2), Ring, k);
    break;
  case TreeF:
    p = treeCross(rng, n, hub, n / 2, k);
    break;
  }
  p.n = n, p.k = k;
  ensureHub(p, hub, rng, inOrder);
  return p;
}
