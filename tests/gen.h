// gen.h -- problems from random and structured graph families, for the
// differential tests, the benchmark and the hunt. Deterministic for a given
// generator state.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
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

// ---------------------------------------------------------------------------
// Structured families: the shapes where the search meets independent
// pieces, disjoint paths and long forced chains. Each builder numbers the
// vertices it uses from 2 up; vertices it does not use stay isolated.

// succ1 -- how many distinct successors vertex 1 has besides itself. With
// more than k, no blocking set isolates it and the answer is one line.
inline int succ1(const Problem &p) {
  std::vector<bool> s(p.n + 1);
  for (auto [a, b] : p.edges)
    if (a == 1 && b != 1) s[b] = true;
  return (int)std::count(s.begin(), s.end(), true);
}

// relabel -- the same problem with 2..n renamed by a random permutation and
// the edges reordered. The summary line is unchanged; isolation lines are
// those of the renamed sets.
inline Problem relabel(Problem p, std::mt19937_64 &rng) {
  std::vector<int> to(p.n + 1);
  std::iota(to.begin(), to.end(), 0);
  if (p.n > 2) std::shuffle(to.begin() + 2, to.end(), rng);
  for (auto &[a, b] : p.edges) a = to[a], b = to[b];
  std::shuffle(p.edges.begin(), p.edges.end(), rng);
  return p;
}

// privatePieces -- vertex 1 points at a_1..a_p and each a_i at its own b_i:
// a_i is 1 + i, b_i is 1 + p + i, so n = 2p + 1.
inline Problem privatePieces(int p, int k) {
  Problem r{2 * p + 1, k, {}};
  for (int i = 1; i <= p; i++)
    r.edges.insert(r.edges.end(), {{1, 1 + i}, {1 + i, 1 + p + i}});
  return r;
}

// Where the second vertex of each private chain of backChains points:
//  NextHead: at the first vertex of the next chain (the last chain's at
//    nothing);
//  RingHead: the same, the last chain's at the first chain's;
//  AllHeads: at the first vertex of every chain.
enum Back { NextHead, RingHead, AllHeads };

// backChains -- vertex 1 points at the first vertices of `count` private
// chains of `len` >= 2 vertices each, laid out on consecutive vertices from
// 2 up (n = 1 + count * len), and each chain's second vertex also points at
// first vertices as `back` says. Those edges lead into vertex 1's
// successors, which are reached unless blocked whatever else is, so the
// chains stay independent pieces.
inline Problem backChains(int count, int len, Back back, int k) {
  Problem r{1 + count * len, k, {}};
  auto head = [&](int i) { return 2 + (i % count) * len; };
  for (int i = 0; i < count; i++) {
    r.edges.push_back({1, head(i)});
    for (int j = 1; j < len; j++)
      r.edges.push_back({head(i) + j - 1, head(i) + j});
    if (back == AllHeads)
      for (int h = 0; h < count; h++) r.edges.push_back({head(i) + 1, head(h)});
    else if (back == RingHead || i + 1 < count)
      r.edges.push_back({head(i) + 1, head(i + 1)});
  }
  return r;
}

// pieces -- one random gadget of `size` vertices, copied `copies` times on
// consecutive vertices from 2 up; vertex 1 points at the same `entries`
// gadget vertices of every copy. The gadget is a path through all its
// vertices in random order, starting at an entry, plus each other ordered
// pair with probability q, so each copy is reached whole unless blocked.
// n is at least what the copies need; the rest stay isolated.
inline Problem pieces(std::mt19937_64 &rng, int n, int size, int copies,
                      int entries, double q, int k) {
  Problem r{std::max(n, 1 + size * copies), k, {}};
  std::vector<int> order(size);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), rng);
  std::vector<std::pair<int, int>> g;
  for (int i = 1; i < size; i++) g.push_back({order[i - 1], order[i]});
  std::bernoulli_distribution coin(q);
  for (int a = 0; a < size; a++)
    for (int b = 0; b < size; b++)
      if (a != b && coin(rng)) g.push_back({a, b});
  std::vector<int> in{order[0]}; // the path's start, then others at random
  std::shuffle(order.begin() + 1, order.end(), rng);
  for (int i = 1; i < std::min(entries, size); i++) in.push_back(order[i]);
  for (int c = 0; c < copies; c++) {
    int base = 2 + c * size;
    for (int e : in) r.edges.push_back({1, base + e});
    for (auto [a, b] : g) r.edges.push_back({base + a, base + b});
  }
  return r;
}

// How the last vertices of the paths are joined:
//  FanIn: each points at every vertex 1..n;
//  EndsJoined: each points at every other last vertex;
//  Ring: the i-th points at the (i+1)-th, the last at the first;
//  Open: not at all (independent paths).
enum Ends { FanIn, EndsJoined, Ring, Open };

// paths -- vertex 1 points at the first vertex of vertex-disjoint paths of
// the given lengths (in vertices), laid out on consecutive vertices from 2
// up; n = 1 + the sum of the lengths.
inline Problem paths(const std::vector<int> &lens, Ends ends, int k) {
  Problem r{1 + std::accumulate(lens.begin(), lens.end(), 0), k, {}};
  std::vector<int> last;
  for (int v = 2; int len : lens) {
    r.edges.push_back({1, v});
    for (int i = 1; i < len; i++) r.edges.push_back({v + i - 1, v + i});
    last.push_back(v + len - 1);
    v += len;
  }
  for (std::size_t i = 0; i < last.size(); i++) {
    if (ends == FanIn)
      for (int b = 1; b <= r.n; b++) r.edges.push_back({last[i], b});
    if (ends == EndsJoined)
      for (int b : last)
        if (b != last[i]) r.edges.push_back({last[i], b});
    if (ends == Ring && last.size() > 1)
      r.edges.push_back({last[i], last[(i + 1) % last.size()]});
  }
  return r;
}

// lengths -- `count` paths of length `len`, then `count2` of length `len2`.
inline std::vector<int> lengths(int count, int len, int count2 = 0,
                                int len2 = 0) {
  std::vector<int> v(count, len);
  v.insert(v.end(), count2, len2);
  return v;
}

// pendants -- p with `count` vertices more, p.n + 1 .. p.n + count, each
// entered by 1 to `arcs` arcs from random vertices of 2..n other than
// itself (a vertex of p or another pendant), and leaving none.
inline Problem pendants(Problem p, int count, int arcs, std::mt19937_64 &rng) {
  int n0 = p.n;
  p.n += count;
  for (int v = n0 + 1; v <= p.n; v++)
    for (int j = 0, m = 1 + (int)(rng() % arcs); j < m; j++) {
      int a = 2 + (int)(rng() % (p.n - 2));
      p.edges.push_back({a < v ? a : a + 1, v});
    }
  return p;
}

// layered -- vertex 1 points at a first layer of w vertices; vertices 2..n
// fill layers of w in order (the last one may be short), the j-th vertex of
// each layer points at the j-th of the next, and `extra` random edges join
// random vertices of consecutive layers. Every vertex with no successor in
// the next layer (the last layer, and what the short one leaves unmatched)
// points at every vertex.
inline Problem layered(std::mt19937_64 &rng, int n, int w, int extra, int k) {
  Problem r{n, k, {}};
  w = std::clamp(w, 1, std::max(1, n - 1));
  auto at = [&](int layer, int j) { return 2 + layer * w + j; };
  int layers = (n - 1 + w - 1) / w;
  for (int v = 2; v <= n; v++) {
    int layer = (v - 2) / w, j = (v - 2) % w;
    if (layer == 0) r.edges.push_back({1, v});
    if (at(layer + 1, j) <= n)
      r.edges.push_back({v, at(layer + 1, j)});
    else
      for (int b = 1; b <= n; b++) r.edges.push_back({v, b});
  }
  for (int i = 0; i < extra && layers > 1; i++) {
    int layer = (int)(rng() % (layers - 1)), a = at(layer, (int)(rng() % w)),
        b = at(layer + 1, (int)(rng() % w));
    if (a <= n && b <= n) r.edges.push_back({a, b});
  }
  return r;
}

// grid -- vertices 2..n fill rows of `cols` cells in order (the last row
// may be short), each cell joined both ways to its neighbours to the right
// and below; a torus also joins each row's last cell to its first and each
// column's lowest cell to its top one. Vertex 1 points at the whole top row.
inline Problem grid(int n, int cols, bool torus, int k) {
  Problem r{n, k, {}};
  int cells = n - 1;
  cols = std::clamp(cols, 1, std::max(1, cells));
  auto both = [&](int a, int b) {
    if (a != b) r.edges.insert(r.edges.end(), {{2 + a, 2 + b}, {2 + b, 2 + a}});
  };
  for (int c = 0; c < cells; c++) {
    int row = c / cols, col = c % cols, rowend = std::min(cells, (row + 1) * cols);
    if (row == 0) r.edges.push_back({1, 2 + c});
    if (c + 1 < rowend) both(c, c + 1);
    if (c + cols < cells) both(c, c + cols);
    if (torus && c + 1 == rowend && rowend - row * cols > 2)
      both(c, row * cols);
    if (torus && c + cols >= cells && c >= 2 * cols) both(c, col);
  }
  return r;
}

// treeCross -- a random tree hanging from vertex 1, whose first `root`
// vertices (2..root+1) are its children and the rest hang below a random
// earlier vertex other than 1, plus `cross` random edges between vertices
// of 2..n.
inline Problem treeCross(std::mt19937_64 &rng, int n, int root, int cross,
                         int k) {
  Problem r{n, k, {}};
  root = std::clamp(root, std::min(1, n - 1), n - 1);
  for (int b = 2; b <= n; b++)
    r.edges.push_back({b <= root + 1 ? 1 : 2 + (int)(rng() % (b - 2)), b});
  for (int i = 0; i < cross && n > 2; i++) {
    int a = 2 + (int)(rng() % (n - 1)), b = 2 + (int)(rng() % (n - 1));
    if (a != b) r.edges.push_back({a, b});
  }
  return r;
}

// circulant -- every vertex v points at the r vertices after it on the
// cycle 1, 2, ..., n, 1 (r < n). Any r - 1 blocked vertices leave each
// vertex a free one among the next r, so walking forward from vertex 1
// reaches every free vertex.
inline Problem circulant(int n, int r, int k) {
  Problem p{n, k, {}};
  for (int v = 1; v <= n; v++)
    for (int j = 1; j <= r; j++) p.edges.push_back({v, 1 + (v - 1 + j) % n});
  return p;
}

// embed -- the problem on n >= small.n vertices: vertex 1 stays, 2..small.n
// go to random distinct vertices, and `extra` random edges leave vertices
// outside that image. Nothing vertex 1 reaches leads to them, so every
// reach count is that of `small`, while the blocking sets are those of n.
inline Problem embed(const Problem &small, int n, int extra,
                     std::mt19937_64 &rng) {
  std::vector<int> to(n + 1);
  std::iota(to.begin(), to.end(), 0);
  if (n > 2) std::shuffle(to.begin() + 2, to.end(), rng);
  Problem p{n, small.k, {}};
  for (auto [a, b] : small.edges) p.edges.push_back({to[a], to[b]});
  std::vector<bool> image(n + 1);
  for (int v = 1; v <= small.n; v++) image[to[v]] = true;
  for (int i = 0; i < extra && n > small.n; i++) {
    int a = 1 + (int)(rng() % n), b = 1 + (int)(rng() % n);
    if (!image[a]) p.edges.push_back({a, b});
  }
  std::shuffle(p.edges.begin(), p.edges.end(), rng);
  return p;
}

enum Shape {
  Private,     // privatePieces
  Pieces,      // pieces of one random gadget
  PathsFanIn,  // paths, last vertices pointing at every vertex
  PathsJoined, // paths, last vertices pointing at each other
  PathsRing,   // paths, last vertices in a cycle
  Layered,     // layers joined by matchings
  Grid,        // grid, vertex 1 on the top row
  Torus,       // torus, the same
  TreeCross,   // tree with cross edges
  BackChains,  // backChains: private chains pointing back at first vertices
  Pendants,    // paths to a fan-in, and pendants entered from anywhere
  Shapes
};

inline const char *shapeName(Shape s) {
  static const char *names[] = {"private",      "pieces", "paths-fan-in",
                                "paths-joined", "paths-ring", "layered",
                                "grid",         "torus",  "tree-cross",
                                "back-chains",  "pendants"};
  return names[s];
}

// shaped -- a problem of the shape on exactly n vertices (n >= 2), its
// sizes drawn at random: path lengths, layer width, gadget, grid width, and
// so on. Vertex 1 gets from about 2 to n / 2 successors.
inline Problem shaped(std::mt19937_64 &rng, Shape s, int n, int k) {
  auto pick = [&](int lo, int hi) {
    return lo + (int)(rng() % (std::max(hi, lo) - lo + 1));
  };
  int cells = n - 1;
  if (cells < 1) return Problem{n, k, {}};
  switch (s) {
  case Private: {
    Problem p = privatePieces(cells / 2, k);
    p.n = n; // an odd vertex left over stays isolated
    return p;
  }
  case Pieces: {
    int size = std::min(pick(3, 8), cells), copies = cells / size;
    return pieces(rng, n, size, copies, pick(1, 2), 0.2 + 0.1 * pick(0, 4), k);
  }
  case PathsFanIn:
  case PathsJoined:
  case PathsRing: {
    // lengths around a random mean, the last one taking what is left
    std::vector<int> lens;
    int mean = pick(1, std::max(1, std::min(6, cells / 2)));
    for (int left = cells; left > 0;) {
      int len = std::min(left, std::max(1, mean + pick(0, 2) - 1));
      lens.push_back(len);
      left -= len;
    }
    return paths(lens, Ends(s - PathsFanIn), k);
  }
  case Layered:
    return layered(rng, n, pick(2, std::max(2, cells / 3)), pick(0, cells / 4),
                   k);
  case Grid:
  case Torus:
    return grid(n, pick(2, std::max(2, cells / 2)), s == Torus, k);
  case TreeCross:
    return treeCross(rng, n, pick(2, std::max(2, cells / 2)), pick(0, cells), k);
  case BackChains: {
    if (cells < 2) return Problem{n, k, {}};
    int len = std::min(pick(2, 3), cells);
    Problem p = backChains(std::max(1, cells / len), len, Back(pick(0, 2)), k);
    p.n = std::max(p.n, n); // vertices left over stay isolated
    return p;
  }
  case Pendants: {
    int count = std::min(pick(1, 3), cells - 1), mean = pick(1, 4);
    std::vector<int> lens;
    for (int left = cells - count; left > 0; left -= lens.back())
      lens.push_back(std::min(left, std::max(1, mean + pick(0, 2) - 1)));
    return pendants(paths(lens, FanIn, k), count, pick(1, 3), rng);
  }
  case Shapes:
    break;
  }
  return Problem{n, k, {}};
}

// searchGraph -- the i-th kind of graph on n vertices for comparing two
// searches: kind i % searchKinds is every structured shape in turn, then
// sparse, dense, acyclic and tree; relabelled half the time. Vertex 1 has
// at least two successors; the caller picks k below their number.
constexpr int searchKinds = Shapes + 4;
inline Problem searchGraph(std::mt19937_64 &rng, int i, int n) {
  int kind = i % searchKinds;
  Problem p;
  if (kind < Shapes) {
    p = shaped(rng, Shape(kind), n, 0);
  } else {
    static const Family fams[] = {Sparse, Dense, Acyclic, Tree};
    int deg = 2 + (int)(rng() % 11), hub = 2 + (int)(rng() % (n / 2));
    p = gen(rng, fams[kind - Shapes], n, 0, deg, hub);
  }
  for (int b = 2; succ1(p) < 2 && b <= n; b++) p.edges.push_back({1, b});
  return rng() % 2 ? relabel(p, rng) : p;
}
