// sweep.h -- the smallest reach count and how many blocking sets give it,
// by a sweep over the vertices in an order that keeps few of them open at
// once: for graphs that are narrow in that sense, as rings and chains of
// paths are, where the search meets one tie along many branches and
// prices each with max-flows; and, from its tables kept, the sets
// themselves (ways, sets, firstset). Uses counts.h for the 64-bit count
// type.
//
// Why it is exact. Call a set R of vertices closed for a blocking set X
// when it holds vertex 1, none of X, and the head of every edge out of R
// lies in R or X. What vertex 1 reaches with X blocked is closed, and lies
// inside every closed R for X (each vertex reached is entered from one
// reached before it). So over all pairs (X, R), |X| = k, R closed for X,
// the smallest |R| is the smallest reach count, and a pair of that size has
// R the reached set of X: such pairs and blocking sets of the smallest
// count are one to one. Closure is a condition on each edge alone. So the
// sweep gives the vertices one state each in turn -- reached (R), blocked
// (X) or neither (O) -- and keeps, for each way of giving states to the
// swept vertices that still have an edge to one not yet swept (the open
// ones) and each number of blocks so far, the least number reached and the
// ways of it; a vertex's edges to those swept before are checked as it is
// given its state. Prefixes that agree on the open states and the blocks
// have the same completions, so keeping only the least of each loses no
// pair of the smallest size.
// Cost: the sum, over the vertices in turn, of 3^(open + 1) (blocks + 1)
// steps: linear in n where the open vertices stay few, and out of reach
// where they do not; order finds an order and its cost without sweeping.

// Sweep -- the vertices 0..m-1 that vertex 1 reaches (vertex 1 left out),
// their edges among themselves as lists, which are entered from vertex 1
// (and so may not be O), and what is known of the smallest count's sets:
// the vertices none of them blocks, and a count some set gives. A prefix
// that blocks one of the first or reaches more than the second is
// dropped, as no pair of the smallest size holds it. k blocks are placed
// among them.
struct Sweep {
  int m = 0, k = 0;
  std::vector<int> sat, se; // successors of v: se[sat[v] .. sat[v + 1])
  std::vector<int> pat, pe; // predecessors
  std::vector<int> nat, ne; // neighbours either way, each once
  std::vector<char> one;    // entered from vertex 1
  std::vector<char> stay;   // blocked in no set of the smallest count
  int most = 1 << 30;       // no set of the smallest count reaches more
  std::vector<int> ord;     // the order to sweep in (order)
  long cost = 0;            // its cost in steps (order)
  static constexpr int widest = 19; // the most open vertices a sweep holds
  // the most entries a table holds (12 MB with 64-bit counts)
  static constexpr long tablemost = 1 << 20;
  static constexpr int none = 1 << 30;

  // The tables kept for sets, where `keeping`: after each vertex in turn,
  // the open vertices, how the vertex's edges met the open ones before it
  // (into, outof, keep as in run), and the live rows, sorted, each with its
  // entries' least counts in 16 bits (a count is below n <= 10000), all
  // steps' in one array of each. Kept while they fit in keptmost bytes,
  // else dropped (keptall false).
  struct Step {
    unsigned into = 0, outof = 0, keep = 0;
    std::size_t slot = 0, row = 0; // its first in kslot, krow
    int slots = 0, rows = 0;
  };
  static constexpr std::uint16_t gone = 0xffff;
  static constexpr std::size_t keptmost = std::size_t(1) << 28;
  bool keeping = false, keptall = false;
  std::vector<Step> kept;
  std::vector<int> kslot;
  std::vector<unsigned> krow;
  std::vector<std::uint16_t> kL; // row r's entry j: kL[r * (k + 1) + j]
  std::span<const int> slotsof(int i) const { // after step i (-1: none)
    if (i < 0) return {};
    return {kslot.data() + kept[i].slot, std::size_t(kept[i].slots)};
  }

  // allows -- whether vertex v may take state s (0 R, 1 X, 2 O) after
  // the open slots whose states are R in Rm and O in Om, where into and
  // outof hold those with an edge to v and from it: R, where none of its
  // successors among them is O; X, where a set of the smallest count may
  // block it; O, where no reached one enters it, nor vertex 1. The one
  // check of an edge to a vertex swept before, for run and ways alike.
  bool allows(int s, int v, unsigned into, unsigned outof, unsigned Rm,
              unsigned Om) const {
    return s == 0 ? !(outof & Om) : s == 1 ? !stay[v] : !one[v] && !(into & Rm);
  }

  static long pow3(int e) {
    long p = 1;
    while (e-- > 0) p *= 3;
    return p;
  }
  std::span<const int> list(const std::vector<int> &at,
                            const std::vector<int> &e, int v) const {
    return {e.data() + at[v], e.data() + at[v + 1]};
  }

  // order -- ord, an order to sweep in, grown greedily: next, the vertex
  // beside those swept that leaves the fewest open, the earliest met of
  // those (a vertex of fewest neighbours where none is beside them, as
  // between two parts no edge joins). Tried from a vertex of fewest
  // neighbours and from one farthest from it, the cheaper kept. Returns
  // the sweep's cost in steps, or -1 where both pass `budget`. Cost: a
  // few passes over the edges and a set of the candidates, each looked at
  // again where one of its neighbours' open neighbours changes.
  // It first asks whether any order could do: every order has a step
  // with at least as many open as the graph's degeneracy (the most, over
  // its subgraphs, of their fewest neighbours), which is at most its
  // treewidth, and that step costs 3^(open + 1) (min(k, open) + 1) or
  // more. So graphs with a dense core are declined at once (layers of
  // 50 edges a vertex at n = 2000: 13 ms spent on trying orders before).
  long order(long budget) {
    std::vector<int> deg(m), dist(m, -1), q;
    int s0 = 0;
    for (int v = 0; v < m; v++) {
      deg[v] = nat[v + 1] - nat[v];
      if (deg[v] < deg[s0]) s0 = v;
    }
    int dg = degeneracy(deg);
    if (dg + 1 > widest || pow3(dg + 1) * (std::min(k, dg) + 1) > budget)
      return -1;
    dist[s0] = 0, q.push_back(s0);
    for (std::size_t h = 0; h < q.size(); h++)
      for (int u : list(nat, ne, q[h]))
        if (dist[u] < 0) dist[u] = dist[q[h]] + 1, q.push_back(u);
    std::vector<int> o;
    long best = tryorder(s0, deg, budget, ord);
    long c = tryorder(q.back(), deg, best < 0 ? budget : best, o);
    if (c >= 0 && (best < 0 || c < best)) best = c, ord.swap(o);
    return cost = best;
  }
  // degeneracy -- the vertices taken off one of fewest neighbours at a
  // time (a queue of buckets by neighbours left): the most a vertex had
  // when taken. Cost: a pass over the edges.
  int degeneracy(const std::vector<int> &deg) const {
    int top = 0, dg = 0;
    for (int v = 0; v < m; v++) top = std::max(top, deg[v]);
    std::vector<int> left(deg);
    std::vector<std::vector<int>> bucket(top + 1);
    for (int v = 0; v < m; v++) bucket[deg[v]].push_back(v);
    std::vector<char> gone(m, 0);
    for (int d = 0, taken = 0; taken < m;) {
      if (bucket[d].empty()) {
        d++;
        continue;
      }
      int v = bucket[d].back();
      bucket[d].pop_back();
      if (gone[v] || left[v] != d) continue; // moved to a lower bucket
      gone[v] = 1, taken++, dg = std::max(dg, d);
      for (int u : list(nat, ne, v))
        if (!gone[u]) bucket[--left[u]].push_back(u), d = std::min(d, left[u]);
    }
    return dg;
  }

  long tryorder(int s, const std::vector<int> &deg, long budget,
                std::vector<int> &o) {
    // rem: neighbours not yet swept; shut: swept neighbours whose last one
    // that is, so that sweeping it closes them
    std::vector<int> rem(deg), shut(m, 0), met(m, -1), bydeg(m), dirty;
    std::vector<char> done(m, 0);
    std::iota(bydeg.begin(), bydeg.end(), 0);
    std::stable_sort(bydeg.begin(), bydeg.end(),
                     [&](int a, int b) { return deg[a] < deg[b]; });
    // candidates by the change in open vertices their sweep makes, then by
    // when they were met
    std::set<std::tuple<int, int, int>> cand;
    auto gain = [&](int c) { return int(rem[c] > 0) - shut[c]; };
    auto lastof = [&](int u) { // u's one neighbour not yet swept
      for (int w : list(nat, ne, u))
        if (!done[w]) return w;
      return -1;
    };
    o.clear();
    long cost = 0;
    int open = 0, next = 0;
    for (int i = 0; i < m; i++) {
      int v = s;
      if (i > 0 && !cand.empty()) {
        v = std::get<2>(*cand.begin());
      } else if (i > 0) {
        while (done[bydeg[next]]) next++;
        v = bydeg[next];
      }
      if (met[v] >= 0) cand.erase({gain(v), met[v], v});
      if (open + 1 > widest || pow3(open + 1) * (k + 1) > tablemost) return -1;
      cost += pow3(open + 1) * (std::min(k, i) + 1);
      if (cost > budget) return -1;
      // every candidate whose gain changes leaves the set first
      dirty.clear();
      auto touch = [&](int c) {
        if (met[c] >= 0) cand.erase({gain(c), met[c], c});
        dirty.push_back(c);
      };
      for (int u : list(nat, ne, v))
        if (!done[u]) touch(u);
      done[v] = 1, o.push_back(v);
      for (int u : list(nat, ne, v)) {
        if (--rem[u] == 0 && done[u]) {
          open--;
        } else if (rem[u] == 1 && done[u]) {
          int c = lastof(u);
          touch(c), shut[c]++;
        }
      }
      if (rem[v] > 0) open++;
      if (rem[v] == 1) shut[lastof(v)]++; // in dirty, as v's neighbour
      for (int c : dirty) {
        if (met[c] < 0) met[c] = i * m + c; // unique, in the order met
        cand.insert({gain(c), met[c], c});
      }
    }
    return cost;
  }

  // run -- sweep in the order `ord`: lo[j], the least number reached with
  // exactly j of the m vertices blocked (none where no set of j blocks
  // leaves one), and ways[j], how many j-sets give it. 64-bit counts
  // saturate at `many` (a sum that would pass it is many): below it a
  // count is exact, as all it adds up are, and a count of many asks for
  // the sweep again in GMP's. So the large counts that sets with blocks to
  // spare make along the way (a subtree cut off, whose vertices take them
  // in C(size, j) ways) cost nothing where the counts of the answer fit:
  // a tree at n = 200, k = 50 whose answer is 220 sets passed 64 bits, and
  // with the sweep again in GMP's took 40 ms in all, the sweep 5 ms.
  // It stops, returning false, once `stop` is raised (a deadline or
  // Ctrl-C), looking at it each vertex.
  static constexpr u64 many = ~u64{0};
  template <class W>
  bool run(std::vector<int> &lo, std::vector<W> &ways,
           const std::atomic<int> &stop) {
    const int K = k + 1;
    std::vector<int> slot, nslot, pos(m, -1), rem(m);
    for (int v = 0; v < m; v++) rem[v] = nat[v + 1] - nat[v];
    // The table: row x holds the open vertices' states, slot p's as the
    // p-th digit of x in base 3 (0 R, 1 X, 2 O), and entry j of a row the
    // least reached with j blocks and its ways. Only the rows some prefix
    // gives are live: each has a block of entries, in the order met, set up
    // as it is met (stamped with the step), and its entries of some count
    // lie from jlo to jhi. The cuts, and the vertices entered from vertex
    // 1 that may not be O, leave most rows and entries empty: a tree with
    // cross edges at n = 100, k = 50, 20 -> 15 ms on 15 threads (18 -> 14
    // on one) against tables of every row cleared at each step.
    struct Table {
      std::vector<unsigned> stamp; // by row
      std::vector<int> at, jlo, jhi;
      std::vector<long> live;      // by block
      std::vector<int> L;
      std::vector<W> w;
    } A, B;
    auto fresh = [&](Table &T, long rows, unsigned step) {
      if (long(T.stamp.size()) < rows)
        T.stamp.resize(rows, 0), T.at.resize(rows), T.jlo.resize(rows),
            T.jhi.resize(rows);
      T.live.clear();
      return [&T, K, step](long r) -> std::size_t {
        if (T.stamp[r] != step) {
          T.stamp[r] = step, T.jlo[r] = K, T.jhi[r] = -1;
          T.at[r] = int(T.live.size()), T.live.push_back(r);
          std::size_t e = T.live.size() * K;
          if (T.L.size() < e) {
            std::size_t z = std::max(e, std::min(2 * e, std::size_t(tablemost)));
            T.L.resize(z), T.w.resize(z);
          }
          std::fill(T.L.begin() + (e - K), T.L.begin() + e, none);
          std::fill(T.w.begin() + (e - K), T.w.begin() + e, W(0));
        }
        return std::size_t(T.at[r]) * K;
      };
    };
    {
      std::size_t e = fresh(A, 1, 1)(0);
      A.L[e] = 0, A.w[e] = 1, A.jlo[0] = A.jhi[0] = 0;
    }
    std::size_t keptsize = 0;
    std::vector<int> by; // a table's blocks in the order of their rows
    kept.clear(), kslot.clear(), krow.clear(), kL.clear();
    keptall = keeping;
    // room for the tables kept at once, of at most the sweep's steps, as
    // the arrays' growth by doubling (copies and page faults) cost the
    // ring of paths at n = 2000, k = 50 a third of its sweep
    if (keeping) {
      std::size_t most = std::min<std::size_t>(cost, keptmost / 2);
      kept.resize(m), kL.reserve(most), krow.reserve(most / K + 1);
    }
    for (int i = 0; i < m; i++) {
      if (stop.load(std::memory_order_relaxed)) return false;
      int v = ord[i], a = int(slot.size());
      unsigned into = 0, outof = 0, keep = (1u << a) - 1;
      for (int u : list(pat, pe, v))
        if (pos[u] >= 0) into |= 1u << pos[u];
      for (int u : list(sat, se, v))
        if (pos[u] >= 0) outof |= 1u << pos[u];
      for (int u : list(nat, ne, v))
        if (--rem[u] == 0 && pos[u] >= 0) keep &= ~(1u << pos[u]);
      nslot.clear();
      for (int p = 0; p < a; p++)
        if (keep >> p & 1) nslot.push_back(slot[p]);
      long vw = rem[v] > 0 ? pow3(int(nslot.size())) : 0;
      if (rem[v] > 0) nslot.push_back(v);
      auto row = fresh(B, pow3(int(nslot.size())), unsigned(i) + 2);
      bool canX = allows(1, v, into, outof, 0, 0);
      for (std::size_t b = 0; b < A.live.size(); b++) {
        long x = A.live[b];
        unsigned Rm = 0, Om = 0;
        long y = 0, wt = 1; // x with the closing slots left out
        for (int p = 0, z = int(x); p < a; p++, z /= 3) {
          int d = z % 3;
          Rm |= unsigned(d == 0) << p, Om |= unsigned(d == 2) << p;
          if (keep >> p & 1) y += d * wt, wt *= 3;
        }
        bool canR = allows(0, v, into, outof, Rm, Om),
             canO = allows(2, v, into, outof, Rm, Om);
        std::size_t at = b * K;
        auto give = [&](long r, int j, int c, const W &wj) {
          if (c > most) return;
          std::size_t e = row(r) + j;
          B.jlo[r] = std::min(B.jlo[r], j), B.jhi[r] = std::max(B.jhi[r], j);
          if (c < B.L[e]) {
            B.L[e] = c, B.w[e] = wj;
          } else if (c == B.L[e]) {
            if constexpr (std::is_same_v<W, u64>) {
              if (__builtin_add_overflow(B.w[e], wj, &B.w[e])) B.w[e] = many;
            } else {
              B.w[e] += wj;
            }
          }
        };
        for (int j = A.jlo[x]; j <= A.jhi[x]; j++) {
          int c = A.L[at + j];
          if (c == none) continue;
          const W &wj = A.w[at + j];
          if (canR) give(y, j, c + 1, wj);
          if (j < k && canX) give(y + vw, j + 1, c, wj);
          if (canO) give(y + 2 * vw, j, c, wj);
        }
      }
      if (keptall) {
        keptsize += B.live.size() * (sizeof(unsigned) + 2 * K) + 64;
        if (keptsize > keptmost) {
          keptall = false, kept.clear(), kslot.clear(), krow.clear(),
          kL.clear();
        } else {
          kept[i] = {into,        outof,       keep, kslot.size(),
                     krow.size(), int(nslot.size()), int(B.live.size())};
          kslot.insert(kslot.end(), nslot.begin(), nslot.end());
          by.resize(B.live.size());
          std::iota(by.begin(), by.end(), 0);
          std::sort(by.begin(), by.end(),
                    [&](int a, int b) { return B.live[a] < B.live[b]; });
          std::size_t r = krow.size();
          krow.resize(r + by.size()), kL.resize((r + by.size()) * K);
          for (int b : by) {
            krow[r] = unsigned(B.live[b]);
            const int *c = &B.L[std::size_t(b) * K];
            std::uint16_t *e = &kL[r++ * K];
            for (int j = 0; j < K; j++)
              e[j] = c[j] == none ? gone : std::uint16_t(c[j]);
          }
        }
      }
      std::swap(A, B), slot.swap(nslot);
      for (int u : nslot) pos[u] = -1;
      for (int p = 0; p < int(slot.size()); p++) pos[slot[p]] = p;
    }
    lo.assign(K, none), ways.assign(K, W(0));
    if (!A.live.empty()) // the one row of no open vertex
      for (int j = 0; j < K; j++) lo[j] = A.L[j], ways[j] = A.w[j];
    return true;
  }

  // ways -- the graph of the ways back from the last step to the start
  // for j blocks and the count c, the least for j, through the tables kept
  // by a run: at each vertex, a state of it and of the slots that closed
  // there that gives the entry its least count, as run made it. Every
  // entry of a table was made by some prefix, so every way back reaches
  // the start, and the ways back and the pairs (X, R) are one to one: for
  // the smallest count, the blocking sets. Node 0 is the start and node 1
  // the last step's entry; each other node an entry of a step, its edges
  // to entries of the step before, each with the vertex it blocks or -1.
  // Nodes are numbered before those below them. jump: where a run of
  // single edges that block nothing leads, so that the walks (sets,
  // firstset) cost the sets' blocks and the points where they part, not m
  // steps each: 92378 sets at n = 2000 (the ring of paths, k = 10) took
  // 4 s walked a step at a time. Cost: each entry of the graph looks at
  // 3^(closing + 1) rows of the table before it.
  struct Ways {
    std::vector<int> at, jump; // node id's edges: edge[at[id] .. at[id + 1])
    std::vector<int> vert;     // the vertex whose state node id's edges give
    std::vector<std::pair<int, int>> edge; // (node, vertex blocked or -1)
  };
  Ways ways(int j, int c) const {
    const int K = k + 1;
    // where in kL the entry of step i's table at row x, jj blocks lies,
    // or -1 where the row is not live
    auto entry = [&](int i, unsigned x, int jj) -> long {
      auto rows = krow.begin() + long(kept[i].row);
      auto at = std::lower_bound(rows, rows + kept[i].rows, x);
      if (at == rows + kept[i].rows || *at != x) return -1;
      return long(at - krow.begin()) * K + jj;
    };
    struct Node {
      unsigned row;
      int j, c;
    };
    Ways g;
    std::vector<Node> node{{0, 0, 0}, {0, j, c}};
    std::vector<int> layer{1}, below; // this step's nodes; the next's
    // the node of an entry of the step below, by its place in kL from
    // that step's first, where its stamp is the step's
    std::vector<int> seen, stamp;
    g.at.assign(2, 0), g.vert.assign(2, -1);
    for (int i = m - 1; i >= 0; i--) {
      const Step &s = kept[i];
      std::span<const int> now = slotsof(i);
      int v = ord[i], a = int(slotsof(i - 1).size()), b = int(now.size());
      bool vopen = b > 0 && now[b - 1] == v;
      int closing = a - std::popcount(s.keep);
      below.clear();
      std::size_t base = i > 0 ? kept[i - 1].row * K : 0;
      if (i > 0 && seen.size() < std::size_t(kept[i - 1].rows) * K)
        seen.resize(std::size_t(kept[i - 1].rows) * K),
            stamp.resize(seen.size(), -1);
      for (int id : layer) {
        g.at[id] = int(g.edge.size()), g.vert[id] = v;
        unsigned dig[widest + 1], y = node[id].row; // slots kept, then v
        for (int t = 0; t < b; t++, y /= 3) dig[t] = y % 3;
        int s0 = vopen ? int(dig[b - 1]) : 0, s1 = vopen ? s0 : 2;
        for (long z = 0; z < pow3(closing); z++)
          for (int sv = s0; sv <= s1; sv++) {
            unsigned x = 0, w = 1, Rm = 0, Om = 0;
            for (int p = 0, t = 0, zz = int(z); p < a; p++, w *= 3) {
              unsigned d = s.keep >> p & 1 ? dig[t++] : unsigned(zz % 3);
              if (!(s.keep >> p & 1)) zz /= 3;
              x += d * w, Rm |= unsigned(d == 0) << p;
              Om |= unsigned(d == 2) << p;
            }
            int pj = node[id].j - (sv == 1), pc = node[id].c - (sv == 0);
            if (!allows(sv, v, s.into, s.outof, Rm, Om) || pj < 0 || pc < 0)
              continue;
            int to = 0; // the start, at row 0 with nothing blocked
            if (i == 0 && (x != 0 || pj != 0 || pc != 0)) continue;
            if (i > 0) {
              long e = entry(i - 1, x, pj);
              if (e < 0 || kL[std::size_t(e)] != pc) continue;
              std::size_t at = std::size_t(e) - base;
              if (stamp[at] != i) {
                stamp[at] = i, seen[at] = int(node.size());
                node.push_back({x, pj, pc}), g.at.push_back(0);
                g.vert.push_back(-1);
                below.push_back(seen[at]);
              }
              to = seen[at];
            }
            g.edge.push_back({to, sv == 1 ? v : -1});
          }
      }
      layer.swap(below);
    }
    int nn = int(node.size());
    g.at.push_back(int(g.edge.size())), g.jump.assign(nn, 0);
    for (int id = nn - 1; id > 0; id--) {
      int e = g.at[id];
      bool run = g.at[id + 1] - e == 1 && g.edge[e].second < 0;
      g.jump[id] = run ? g.jump[g.edge[e].first] : id;
    }
    return g;
  }

  // sets -- f(X) for each set X on a way back of g, its vertices in the
  // order met (latest in the sweep's order first)
  template <class F> static void sets(const Ways &g, F f) {
    std::vector<int> X;
    auto walk = [&](auto &self, int id) -> void {
      id = g.jump[id];
      if (id == 0) return f(static_cast<const std::vector<int> &>(X));
      for (int e = g.at[id]; e < g.at[id + 1]; e++) {
        auto [to, u] = g.edge[e];
        if (u >= 0) X.push_back(u);
        self(self, to);
        if (u >= 0) X.pop_back();
      }
    };
    walk(walk, 1);
  }

  // always -- whether each vertex is blocked by every set on a way back of
  // g: those blocked on an edge of their step and left unblocked on none.
  // A way back takes one edge at each step, and every edge lies on one.
  static std::vector<char> always(const Ways &g, int m) {
    std::vector<char> in(m, 0), out(m, 0);
    for (std::size_t id = 1; id < g.vert.size(); id++)
      for (int e = g.at[id]; e < g.at[id + 1]; e++)
        (g.edge[e].second >= 0 ? in : out)[g.vert[id]] = 1;
    for (int x = 0; x < m; x++) in[x] &= !out[x];
    return in;
  }

  // firstset -- the lexicographically first set on a way back of g, in
  // increasing order. Sets on one way back below a node and above it share
  // no vertex, and adding the same vertices to two sets keeps their order,
  // so each node's first set below it is the first, over its edges, of
  // the edge's vertex with its target's: one choice a node, from the start
  // up, each node's set written out once (nodes in a run of single edges
  // have their run's end's). Cost: a set of the node's blocks per edge.
  static std::vector<int> firstset(const Ways &g) {
    int nn = int(g.jump.size());
    std::vector<std::size_t> at(nn, 0); // node id's set: pool[at[id] ..)
    std::vector<int> size(nn, 0), pool, a, b;
    auto of = [&](int e, std::vector<int> &X) { // edge e's set, sorted
      int to = g.jump[g.edge[e].first], u = g.edge[e].second;
      X.assign(pool.begin() + at[to], pool.begin() + at[to] + size[to]);
      if (u >= 0) X.insert(std::lower_bound(X.begin(), X.end(), u), u);
    };
    for (int id = nn - 1; id > 0; id--) {
      if (g.jump[id] != id) continue;
      of(g.at[id], a);
      for (int e = g.at[id] + 1; e < g.at[id + 1]; e++)
        if (of(e, b), b < a) a.swap(b);
      at[id] = pool.size(), size[id] = int(a.size());
      pool.insert(pool.end(), a.begin(), a.end());
    }
    int r = g.jump[1];
    return {pool.begin() + at[r], pool.begin() + at[r] + size[r]};
  }
};
