// search.h -- the search for the smallest reach count, its count and its
// sets, over vertex sets of `words` 64-bit words and counts of type N, and
// what the output modes make of it: the sets of the smallest count in
// order, and the picture. Uses sets.h, counts.h, output.h and the globals
// n and k.
//
// Why no blocking set needs to be visited one by one:
//
// A blocking set S contains every successor of vertex 1 (other than 1) iff
// it isolates vertex 1. With d such successors and d <= k, the isolating
// sets are those d plus any k - d others, the smallest reach count is 1 and
// it occurs C(n-1-d, k-d) times; isolate prints them, and writing them
// is its whole cost.
//
// Otherwise every S leaves a reached set R: vertex 1 and all it enters, each
// reachable inside R, with every successor of R outside R (the boundary of
// R) in S. Conversely each R with a boundary of j <= k vertices is left by
// exactly C(n - |R| - j, k - j) blocking sets: its boundary plus any k - j
// of the vertices neither in R nor on its boundary. grow enumerates the sets
// R by deciding frontier vertices one at a time, reached or blocked, and
// tallies those counts. Every R has one decision path, so none is counted
// twice. Only the smallest |R| is wanted, so a branch whose lower bound
// exceeds the best size found is cut: it holds no set of the smallest size.
//
// The same search solves a subproblem: a universe U of vertices that may be
// blocked or reached, a frontier in it, and a number of vertices of U to
// block, counting only the vertices of U that end up reached. The whole
// problem is U = 2..n with the frontier D; pieces (below) are others.
//
// Techniques, cheapest first; each ends a branch or shrinks it, and the
// build with BLOCKREACH_PLAIN leaves out the first and the last two, as a
// second route to the same answers for the tests:
//  - one way in: a frontier vertex entered only from one reached vertex,
//    or dominated by another vertex than 1, is reached, as no set of the
//    smallest count blocks it (oneway, dominees);
//  - closing: when every vertex still reachable must end up reached or
//    blocked, the branch is one binomial;
//  - trees: a lower bound from disjoint trees out of the frontier;
//  - force: Menger's theorem finds vertices that cannot be cut off any more;
//  - pieces: when the reachable vertices fall apart into pieces no edge
//    joins (edges into the frontier and the forced vertices join nothing),
//    each is solved alone and the results combine.
// Before the search, greedy, leave and hull each find a count that some
// blocking set gives, so that the bounds cut from the start; once the
// search has run a while, a dive down its tree by the bound of the
// linear relaxation (lagrange) finds another, and the first nodes at each
// depth take that bound too (all left out of the plain build too).
// Where all that vertex 1 reaches is narrow (an order of its vertices
// leaves few of them open at a time, as on rings and chains of paths), the
// answer comes from a sweep over that order instead of the search, and
// the sets from walking back through its tables (sweep.h, sweeporder,
// swept, sweptfirst): at n >= 64, not in the plain build.
// Cost: exponential in the worst case, like the problem; in practice the
// bounds keep the tree small (see bench/). Every routine works on sets of
// any width, its set operations costing one step a word.
#ifdef BLOCKREACH_PLAIN
static constexpr bool plain = true;
#else
static constexpr bool plain = false;
#endif
// The build with BLOCKREACH_FARSIDE answers every search it can from the
// other side (farside) alone, at once and without a time limit, in turns
// of 64 nodes: a route for the tests to the answers that farside gives
// only where it is fast, and to its resuming.
#ifdef BLOCKREACH_FARSIDE
static constexpr bool faronly = true;
#else
static constexpr bool faronly = false;
#endif
// Depths (decisions from the root) above which force and pieces run: both
// cost O(n) or more a node, and nodes near the root are few. Deeper nodes
// inherit the forced set; measured on bench/, looking for pieces at every
// depth made random graphs 1.4 times slower.
static constexpr int forcedepth = 2, piecedepth = 4;
static constexpr int nobest = 1 << 30; // more than any reach count

template <int words, class N> struct Search {
  using Bits = Set<words>;
  using clock = std::chrono::steady_clock;
  static constexpr int cap = 64 * words; // vertex numbers 0..cap-1

  // Tally -- the smallest reach count a search found, how many blocking
  // sets give it, the lexicographically first of them, and every vertex in
  // one
  struct Tally {
    int best = nobest;
    N ways = 0;
    Bits first{}, some{};
    Bits last{}; // the last set recorded (see memofind)
  };

  // Graph -- what every thread of a search reads and none writes: V[a],
  // the successors of a; P[b], the predecessors of b; the binomials
  struct Graph {
    std::vector<Bits> V, P;
    Binomials<N> bin;
    // The same edges as lists, in increasing order, on sets of 4 words or
    // more: out(a) and in(b) begin at at[a] and at[n + 1 + b] in e.
    std::vector<int> at, e;
  };
  const Graph *g;
  const Bits *V, *P;
  N C(int a, int b) const { return g->bin(a, b); } // a choose b
  Bits all{};   // the vertices 2..n, which may be blocked
  Bits D{};     // what blocking must cover to isolate vertex 1
  Bits fixed{}; // see optimum
  Bits doms{};  // see dominees
  int best = 0; // the smallest reach count
  bool propagating = true; // whether nodes below forcedepth propagate
  // Scratch arrays of vertices for trees, spread and disjoint, which call
  // no routine that uses them: on the stack for narrow sets, where they
  // are small, and in sc for wide ones, where they would make the frames
  // of a deep search large.
  static constexpr bool onstack = words <= 2;
  std::vector<int> sc;
  int *scratch(int *local, int at) { return onstack ? local : sc.data() + at; }
  // pieces' tables, one set for each depth at which it runs
  std::vector<Bits> parts[piecedepth];
  std::vector<Tally> TT[piecedepth], SS[piecedepth], NN[piecedepth];
  std::vector<int> LL[piecedepth];

  // load -- the graph from adj: n + 1 rows of successors, then n + 1 of
  // predecessors, `words` words a row; and the binomials of n and k
  static void load(Graph *gr, const std::vector<u64> &adj) {
    gr->V.resize(n + 1), gr->P.resize(n + 1);
    for (int a = 0; a <= n; a++) {
      std::memcpy(gr->V[a].w, adj.data() + a * words, sizeof(u64) * words);
      std::memcpy(gr->P[a].w, adj.data() + (n + 1 + a) * words, sizeof(u64) * words);
    }
    if (k >= 0 && k <= n - 1) gr->bin.init(n - 1, k);
    if constexpr (!lists) return;
    gr->at.assign(2 * (n + 1) + 1, 0);
    for (int r = 0; r < 2 * (n + 1); r++) {
      gr->at[r] = int(gr->e.size());
      each(r <= n ? gr->V[r] : gr->P[r - n - 1],
           [&](int b) { gr->e.push_back(b); });
    }
    gr->at[2 * (n + 1)] = int(gr->e.size());
  }

  // Lists or sets: a routine that looks at the successors of v inside
  // some set either tests each of v's edges (a step an edge) or ands v's
  // row with the set (a step a word). Which is cheaper depends on v, so
  // it is chosen per vertex: the list where v has fewer edges than a set
  // has words (short), the set where v leads to many (a fan-in to every
  // vertex, whose lists would cost n steps a vertex). Both visit the same
  // vertices in the same increasing order, so the search's tree is the
  // same either way. Narrow sets always use the rows.
  static constexpr bool lists = words >= 4;
  std::span<const int> out(int v) const {
    return {g->e.data() + g->at[v], g->e.data() + g->at[v + 1]};
  }
  std::span<const int> in(int v) const {
    return {g->e.data() + g->at[n + 1 + v], g->e.data() + g->at[n + 2 + v]};
  }
  bool shortout(int v) const {
    if constexpr (lists) return g->at[v + 1] - g->at[v] < words;
    return false;
  }
  bool shortin(int v) const {
    if constexpr (lists) return g->at[n + 2 + v] - g->at[n + 1 + v] < words;
    return false;
  }

  explicit Search(const Graph &gr)
      : g(&gr), V(gr.V.data()), P(gr.P.data()), sc(18 * cap + 2) {}

  // before -- whether set a comes before set b in lexicographic order: of
  // two sets of one size, the first holds the lowest vertex that only one
  // of them holds
  static bool before(const Bits &a, const Bits &b) {
    Bits d = a ^ b;
    return d && (lowbit(d) & a);
  }

  // record -- w blocking sets with reach count r, the first of them S, M
  // the vertices in any of them
  static void record(Tally *t, int r, const N &w, const Bits &S,
                     const Bits &M) {
    if (zero(w) || r > t->best) return;
    if (r < t->best) setbest(t, r);
    if (zero(t->ways) || before(S, t->first)) t->first = S;
    t->ways += w, t->some |= M, t->last = S;
  }
  // setbest -- t's best count lowered to b: its sets of a larger one go
  static void setbest(Tally *t, int b) {
    t->best = b, t->ways = 0, t->some = Bits{};
  }
  // lower -- a best count shared between threads lowered to b, if larger
  static void lower(std::atomic<int> &a, int b) {
    for (int c = a.load(); b < c;)
      if (a.compare_exchange_weak(c, b)) break;
  }

  // Collecting the sets of the smallest count, for -b (see collected):
  // while fam is set, each record into the search's own tally of a count
  // that is still the best also keeps what it counted, as a family: the
  // sets X with any j1 of P1 and j2 of P2, of count r. Those of pieces,
  // whose counts are products, are not kept: `piecesat` is the least count
  // pieces recorded, and with nopieces they are left to the search. Past
  // famsmax families, those no longer the best are dropped, and past it
  // still, keeping stops (famfull).
  struct Family {
    Bits X, P1, P2;
    int j1, j2, r;
  };
  std::vector<Family> *fam = nullptr;
  int piecesat = nobest;
  bool nopieces = false, famfull = false;
  static constexpr std::size_t famsmax = (std::size_t(1) << 28) / sizeof(Family);
  void keep(const Tally *t, int r, const Bits &X, const Bits &P1 = {},
            int j1 = 0, const Bits &P2 = {}, int j2 = 0) {
    if (!fam || t != top || r > t->best || famfull) return;
    if (fam->size() >= famsmax) {
      std::erase_if(*fam, [&](const Family &f) { return f.r > t->best; });
      if (fam->size() >= famsmax) return void(famfull = true);
    }
    fam->push_back({X, P1, P2, j1, j2, r});
  }

  // some -- s when a > 0, else nothing: the vertices in any a-set of s
  static Bits some(const Bits &s, int a) { return a > 0 ? s : Bits{}; }

  // spread -- the vertices reached from `from` through the set `in` (from
  // lies in it), along edges, or against them with `back`. Each reached
  // vertex's successors (predecessors) are looked at once. With `stop`,
  // it may end as soon as it reaches a vertex of *stop.
  Bits spread(const Bits &from, const Bits &in, bool back = false,
              const Bits *stop = nullptr) {
    const Bits *A = back ? P : V;
    Bits R = from, none{};
    const Bits &S = stop ? *stop : none;
    if constexpr (words == 1) {
      for (u64 todo = from.w[0]; todo && !(R.w[0] & S.w[0]);) {
        int v = std::countr_zero(todo);
        todo &= todo - 1;
        u64 w = A[v].w[0] & in.w[0] & ~R.w[0];
        R.w[0] |= w, todo |= w;
      }
    } else {
      // st[h..sp): reached, not yet looked at, breadth first, so that a
      // stop near `from` is met before the far side of the graph
      int st0[onstack ? cap : 1], sp = 0, h = 0;
      int *st = scratch(st0, 0);
      each(from, [&](int v) { st[sp++] = v; });
      for (bool met = stop && bool(from & S); h < sp && !met;) {
        int v = st[h++];
        if (back ? shortin(v) : shortout(v)) {
          for (int u : back ? this->in(v) : out(v))
            if (in.has(u) && !R.has(u)) R.add(u), st[sp++] = u, met |= S.has(u);
          continue;
        }
        Bits w = A[v] & in & ~R;
        R |= w, met = stop && bool(w & S);
        each(w, [&](int u) { st[sp++] = u; });
      }
    }
    return R;
  }

  // trees -- a lower bound on how many vertices of F and beyond `seen` end
  // up reached when at most `left` more vertices are blocked. Each vertex of
  // F roots a tree; the trees grow in rounds, one vertex a tree a round,
  // each by a successor of one of its vertices outside `seen` and off the
  // other trees, so they stay disjoint. A tree with no blocked vertex is
  // reached whole (its root, a successor of R or a forced vertex, ends up
  // reached unless blocked), and a blocked vertex spoils at most the tree
  // it lies in, so at least the |F| - left smallest trees are reached
  // whole. (Disjoint paths, grown the same way, are one kind of tree:
  // trees take in the branches too, and on random graphs with 10 blocks,
  // n = 200, cut the search from 23.6 to 0.75 million nodes.) Returns
  // early with a weaker bound that still holds once it can tell the
  // answer to "more than goal?": yes, when the trees yet to stop, each at
  // least as large as the round, already take the sum past goal; no, when
  // they could not even if every vertex left joined them.
  // Cost: a step an edge looked at, O(words) for a row, until then.
  int trees(Bits seen, const Bits &F, int left, int goal = nobest) {
    int e0[onstack ? 5 * cap : 1], *hd = scratch(e0, cap), p = 0, ng = 0;
    int *tl = hd + cap, *sz = tl + cap, *grows = sz + cap, *nx = grows + cap;
    // tree q: sz[q] vertices, in the order they joined, listed through nx
    // from hd[q], the first that may still have a successor to take, to
    // the last, tl[q]
    each(F, [&](int v) {
      hd[p] = tl[p] = v, nx[v] = -1, sz[p] = 1, grows[ng++] = p++;
    });
    // In rounds, a tree stops no larger than any that stopped after it,
    // and those still growing are the largest: the |F| - left that stop
    // first are the smallest, and once no more than `left` grow, growing
    // the rest would change nothing
    int need = p - left, sum = 0; // need: the smallest not yet summed
    int unseen = popcount(~seen), most = p; // most: in the growing trees
    for (int round = 1; ng > left; round++) {
      if (sum + need * round > goal) return sum + need * round;
      if (goal < nobest && sum + long(need) * (most + unseen) / ng <= goal)
        return sum + need * round;
      for (int j = 0; j < ng;) {
        int q = grows[j], u = -1;
        while (hd[q] >= 0 && (u = firstout(hd[q], seen)) < 0) hd[q] = nx[hd[q]];
        if (u >= 0) {
          seen.add(u), nx[u] = -1, nx[tl[q]] = u, tl[q] = u;
          sz[q]++, most++, unseen--, j++;
        } else {
          most -= sz[q];
          if (need > 0) sum += sz[q], need--;
          grows[j] = grows[--ng];
        }
      }
    }
    return sum; // F has more than `left` vertices, so need is 0 here
  }

  // firstout -- the lowest successor of v not in `seen`, or -1
  int firstout(int v, const Bits &seen) const {
    if (shortout(v)) {
      for (int u : out(v))
        if (!seen.has(u)) return u;
      return -1;
    }
    return firstof(V[v] & ~seen);
  }

  // disjoint -- how many vertex-disjoint paths run from F through the
  // vertices `in` (F lies in it) to a vertex of E, along edges or, with
  // `back`, against them, counting at most `most`. Augmenting paths, found
  // breadth first, in the graph where each vertex is an entry and an exit
  // joined by an arc of capacity one, and each vertex of E's exit has an
  // arc to the sink. busy: the vertices on a path so far; pv[u]: the vertex
  // before u on its path (0: u is its first, in F); nx[u]: the one after u
  // (-1: u is its last). Cost: O(most * n) set steps; where paths are few,
  // a search from the smaller side meets the other sooner.
  // Two short cuts, exact since any flow that augmenting paths can no
  // longer grow is a largest one, whatever paths it began with: the paths
  // of one vertex (F in E) and of one edge (F to E) are taken first, each
  // for a few set steps, and a search ends at the first vertex of E it
  // pushes rather than pops, a level sooner. They pay where E is large,
  // as in farclose, where it holds the targets passed over: on random
  // graphs of 5 successors each both ways at n = 1000, k = 20, its 2.8
  // million checks visited 1.6 * 10^9 vertices, and 1.9 * 10^7 with both
  // (1.32 -> 0.59 s on 15 threads).
  int disjoint(const Bits &F, const Bits &in, const Bits &E, int most,
               bool back = false) {
    const Bits *A = back ? P : V;
    int s0[onstack ? 6 * cap : 1], *pv = scratch(s0, 6 * cap), flow = 0;
    int *nx = pv + cap, *q = nx + cap, *par = q + 2 * cap; // par, q: nodes
    // 2u (the entry of u) and 2u + 1 (its exit)
    Bits busy{};
    each(F & in, [&](int u) {
      if (flow == most || busy.has(u)) return; // busy: an earlier one's end
      pv[u] = 0, nx[u] = -1; // read only once u is busy
      if (!E.has(u)) {
        Bits e = A[u] & E & in & ~busy;
        if (!e) return;
        int y = first(e);
        nx[u] = y, pv[y] = u, nx[y] = -1, busy.add(y);
      }
      flow++, busy.add(u);
    });
    while (flow < most) {
      Bits ve = F & in, vx{}; // entries and exits visited
      int qt = 0, found = -1;
      auto end = [&](int y, int x) { // x's edge to y, through y to the sink
        par[2 * y] = x, par[2 * y + 1] = 2 * y, found = 2 * y + 1;
      };
      each(ve, [&](int u) { q[qt] = 2 * u, par[q[qt++]] = -1; });
      for (int qh = 0; qh < qt && found < 0; qh++) {
        int x = q[qh], u = x >> 1;
        bool onu = busy.has(u);
        if (!(x & 1)) { // from an entry: through u, or back along its path
          int y = !onu ? u : pv[u];
          if (y && !vx.has(y)) vx.add(y), par[2 * y + 1] = x, q[qt++] = 2 * y + 1;
        } else if (E.has(u) && !(onu && nx[u] < 0)) {
          found = x;
        } else if (back ? shortin(u) : shortout(u)) { // the same, from a list
          for (int y : back ? this->in(u) : out(u))
            if (in.has(y) && !ve.has(y) && !(onu && y == nx[u])) {
              if (E.has(y) && !busy.has(y)) {
                end(y, x);
                break;
              }
              ve.add(y), par[2 * y] = x, q[qt++] = 2 * y;
            }
          if (found >= 0) break;
          if (onu && !ve.has(u)) ve.add(u), par[2 * u] = x, q[qt++] = 2 * u;
        } else { // from an exit: along an unused edge, or back into u
          Bits w = A[u] & in & ~ve;
          if (onu && nx[u] >= 0) w.del(nx[u]);
          if (onu && !ve.has(u)) w.add(u);
          if (Bits e = w & E & ~busy) {
            end(first(e), x);
            break;
          }
          ve |= w;
          each(w, [&](int y) { par[2 * y] = x, q[qt++] = 2 * y; });
        }
      }
      if (found < 0) break;
      nx[found >> 1] = -1; // flip the augmenting path, arc by arc
      for (int y = found, x = par[y]; y >= 0; y = x, x = x >= 0 ? par[x] : x) {
        int a = x >> 1, b = y >> 1;
        if (x < 0)
          pv[b] = 0;
        else if (a == b)
          x & 1 ? busy.del(a) : busy.add(a);
        else if (x & 1)
          nx[a] = b, pv[b] = a; // an arc back along a path needs nothing
      }
      flow++;
    }
    return flow;
  }

  // lagrange -- a lower bound on how many vertices of Wr, all that the
  // frontier F reaches through undecided vertices, end up reached when at
  // most `left` more are blocked, from the budget priced instead of
  // counted: blocking a vertex costs lambda, reaching one costs 1. Priced,
  // the cheapest choice is a minimum cut in the network where each vertex
  // of Wr is an entry joined to its exit by an arc of capacity lambda (cut:
  // blocked), and its exit to the sink by one of capacity 1 (cut: reached);
  // F's entries hang on the source, and each edge is an arc no cut may
  // take. A choice of at most `left` blocks then reaches at least
  // cut(lambda) - lambda * left, for every lambda. cut is concave in
  // lambda, so the best lambda is found by meeting the lines of the cuts
  // on either side of it (the first two: block F, reach all), a few
  // max-flows in all; the bound is that of the linear relaxation. Cost: a
  // max-flow per lambda tried.
  // The network is built on the heads of Wr, not on all of it: a vertex v
  // outside F with one predecessor u in Wr is reached exactly when u is,
  // in every least cut, so it is one node with u, and so on up to a head,
  // a vertex of F or one with more ways in; the head's exit goes to the
  // sink with the capacity of all it stands for. (A least cut never blocks
  // such a v, nor leaves it apart from u: blocking u instead, or taking v
  // to the sink's side, would cut less.) So the cuts, and the bound, are
  // those of the whole network, whose paths through Wr made it large and
  // its max-flows long: at the root of a ring of 42 paths at n = 500,
  // k = 20, 1000 nodes against 170, where a max-flow took 33 passes of
  // Dinic's method on average; that search went 5.9 -> 1.2 s on one
  // thread. Cost: a max-flow per lambda, on 2h + 2 nodes for the h heads,
  // and a pass over the edges inside Wr.
  // A vertex of F is entered from the source alone, by an arc no cut
  // takes (edges into F are left out), so the source stands for its
  // entry: its lambda arc leaves the source, and the entry, left apart,
  // counts as on the source's side. The residual network reaches from the
  // source what it reached, so flows and cuts are the same, each path a
  // node shorter. Measured on 15 threads, medians of 3, over 86 slow rows
  // of bench (f) and hard/: median 1.00x, quartiles 0.95x and 1.01x;
  // random, 2 each, n = 500, k = 10, 3.31 -> 3.18 s.
  // With a `goal` (-1 for none), the largest bound that does not cut the
  // node (the best count less those reached), it stops as soon as the cut
  // is known either way: once a bound above goal is met, or once the lines
  // of the two cuts on either side meet at most at goal. No bound passes
  // that meeting (there the lower of the two lines, less left times
  // lambda, is largest), so the node stays, and the bound returned, the
  // best met so far, is a bound still, though not the relaxation's (lpopt
  // false). On a ring of 102 paths at n = 200, k = 50, one thread, about
  // 3500 nodes asking: 7700 to 8000 max-flows -> 5700 to 5900 (3 runs,
  // the dive's included).
  // Lines from above: the two cuts that a node's lagrange ended with are
  // cuts of the network of a node below it (see linesfrom) that has
  // reached only vertices the cut reaches, restricted to its Wr. There
  // each vertex of its F is reached or blocked, being a successor of a
  // vertex reached there or above, and each edge from a vertex reached
  // ends at one reached or blocked. So, on the same sides of `left`, they
  // take the place of block F and reach all: their meeting, tried before
  // the network is built, often shows at once that no bound passes the
  // goal, and else lies nearer the best lambda. The answer would stay
  // exact were they no cuts here: the bound comes from max-flows alone,
  // and lines that met too low would only leave a node uncut. Measured on
  // 15 threads, medians of 3: preferential attachment, 2 each, n = 200,
  // k = 20, 394 -> 297 ms; random, 2 each both ways, n = 200, k = 50,
  // 1.03 -> 0.81 s; trees with cross edges, n = 2000, k = 10, 161 ->
  // 114 ms; 86 slow rows of bench (f) and hard/, median 0.99x, largest
  // 1.15x (medians of 9: random, 3 each both ways, n = 500, k = 10, 30 ->
  // 35 ms). Cost: four sets a depth, and a few set steps a bound.
  Flow fl;
  std::vector<int> fat, fe; // a head's number in fl; arcs set by lambda
  std::vector<int> hd, up;  // each vertex's head; a walk up to it
  std::vector<long long> fcap, fsz; // fl's capacities at lambda = 0; and
                                    // how many vertices each head holds
  // Cuts -- the cuts of a lo line (rlo reached, blo blocked) and a hi one
  struct Cuts {
    Bits rlo, blo, rhi, bhi;
  };
  // Seed -- lines from above (see linesfrom), kept in `kept`, and which of
  // them hold here; small, so that it costs a node's frame nothing
  struct Seed {
    const Cuts *c = nullptr;
    bool lo = false, hi = false;
  };
  Cuts lines;         // the lines the last lagrange ended with, where
  bool lined = false; // it ended with any
  int lagrange(const Bits &F, const Bits &Wr, int left, long goal = -1,
               Seed sd = {}) {
    int nw = popcount(Wr), nf = popcount(F), nh = 0;
    lpopt = lined = false;
    if (nf <= left) return 0;
    if (left == 0) return nw;
    // where lines of a0 + b0 lambda and a1 + b1 lambda meet, b0 > left > b1,
    // the largest bound there may be, rounded up
    auto meet = [&](long a0, long b0, long p, long d) {
      return (a0 * d + (b0 - left) * p + d - 1) / d;
    };
    // lo: a cut of b0 > left blocks, a0 reached (rlo, blo); hi: b1 < left,
    // a1 (rhi, bhi)
    long a0 = 0, b0 = nf, a1 = nw, b1 = 0, got = 0;
    Bits rlo{}, blo = F, rhi = Wr, bhi{};
    if (sd.lo && popcount(sd.c->blo & Wr) > left)
      rlo = sd.c->rlo & Wr, blo = sd.c->blo & Wr, a0 = popcount(rlo),
      b0 = popcount(blo);
    if (sd.hi && popcount(sd.c->bhi & Wr) < left)
      rhi = sd.c->rhi & Wr, bhi = sd.c->bhi & Wr, a1 = popcount(rhi),
      b1 = popcount(bhi);
    if (a0 >= a1) // lo above hi at every lambda: lo is of no use, and its
      rlo = Bits{}, blo = F, a0 = 0, b0 = nf; // lambda would be below 0
    auto end = [&](int bound) {
      lined = true, lines = {rlo, blo, rhi, bhi};
      return bound;
    };
    if (goal >= 0 && meet(a0, b0, a1 - a0, b0 - b1) <= goal) return end(0);
    fat.resize(cap), hd.resize(cap);
    // hd: each vertex's one way in, or -1 for a head (at first)
    each(Wr, [&](int v) {
      int ways = 0, by = -1;
      auto from = [&](int u) {
        if (u != v && ways < 2) ways++, by = u;
      };
      if (F.has(v)) ways = 2;
      else if (shortin(v)) {
        for (int u : in(v))
          if (Wr.has(u)) from(u);
      } else {
        each(P[v] & Wr, from);
      }
      hd[v] = ways == 1 ? by : -1;
      if (ways != 1) fat[v] = nh++;
    });
    // then each vertex's head h as -2 - h (a head keeps -1), by walking up
    // the ways in, each vertex of the walk settled once
    auto head = [&](int v) { return hd[v] == -1 ? v : -2 - hd[v]; };
    each(Wr, [&](int v) {
      up.clear();
      int h = v;
      while (hd[h] >= 0) up.push_back(h), h = hd[h];
      h = head(h);
      for (int x : up) hd[x] = -2 - h;
    });
    int s = 2 * nh, t = s + 1;
    fl.reset(2 * nh + 2), fe.clear(), fsz.assign(nh, 0);
    each(Wr, [&](int v) {
      int h = head(v), a = 2 * fat[h];
      fsz[fat[h]]++;
      auto to = [&](int w) {
        if (hd[w] == -1) fl.arc(a + 1, 2 * fat[w], Flow::inf);
      };
      if (h == v) {
        fe.push_back(fl.arc(F.has(v) ? s : a, a + 1, 0));
        fe.push_back(fl.arc(a + 1, t, 0));
      }
      if (shortout(v)) { // an edge into F changes no cut: F's entries stay
        for (int w : out(v))
          if (Wr.has(w) && !F.has(w)) to(w);
      } else {
        each(V[v] & Wr & ~F, to);
      }
    });
    fcap = fl.cap;
    for (int round = 0; round < 16; round++) {
      long p = a1 - a0, d = b0 - b1; // lambda = p / d, where the lines meet
      fl.cap = fcap;
      for (std::size_t i = 0; i < fe.size(); i += 2)
        fl.cap[fe[i]] = p, fl.cap[fe[i + 1]] = d * fsz[i / 2];
      // d times the cut, or the flow so far once it shows the bound above
      // goal, which is all the caller asks then
      long long c =
          fl.maxflow(s, t, goal < 0 ? Flow::inf : p * left + goal * d + 1);
      if (long long g = c - p * left; g > 0)
        got = std::max(got, long((g + d - 1) / d));
      if (goal >= 0 && got > goal) return int(got);
      long a = 0, b = 0; // the cut's reached and blocked
      Bits rc{}, bc{};
      each(Wr, [&](int v) {
        int h = head(v), i = fat[h];
        if (fl.source(2 * i + 1)) a++, rc.add(v);
        else if (h == v && (F.has(v) || fl.source(2 * i))) b++, bc.add(v);
      });
      // a cut of `left` blocks is the relaxation's optimum; else, where both
      // lines touch the least cut at lambda, lo and hi mixed are
      if (b == left) {
        lpopt = true, lpR = rc, lpX = bc;
        break;
      }
      if (c == a0 * d + b0 * p) {
        lpopt = true, lpR = rlo & rhi, lpX = blo & bhi;
        break;
      }
      if (b > left) a0 = a, b0 = b, rlo = rc, blo = bc;
      else a1 = a, b1 = b, rhi = rc, bhi = bc;
      if (goal >= 0 && meet(a0, b0, a1 - a0, b0 - b1) <= goal) break;
    }
    return end(int(got));
  }

  // Nodes whose bound the relaxation already gave: where a node below one
  // that took lagrange's bound has reached only vertices that its optimum
  // reaches, and blocked only ones it blocks (lpR, lpX), that optimum is
  // still one of the relaxation here, which has no other solutions than
  // those it had with these vertices fixed; so the bound is the same and
  // cuts nothing the first did not. Each such node is spared its
  // max-flows. kept[d]: what the node at depth d on the search's path
  // took, `ok` false where it took none; a record from another path is
  // refused as its R or X is not within the node's. Whatever record is
  // taken, the answer stays exact: one whose U, R, X and budget the node
  // extends is of a relaxation that holds the node's, so its bound is at
  // most the node's own. Measured on a ring of
  // paths at n = 500, k = 20, with every node of the first 64 depths taking
  // the bound: 28% of them spared. Cost: a few set steps a node that takes
  // the bound.
  bool lpopt = false; // whether the last lagrange reached the optimum
  Bits lpR, lpX;      // the vertices its optimum reaches, and blocks
  struct Kept {
    Bits U, R, X, lpR, lpX;
    int left, lb;
    bool ok;
    Cuts lines; // where `lined`: the lines lagrange ended with
    bool lined;
  };
  std::vector<Kept> kept; // one a depth that takes the bound, once one does
  int keptbound(const Bits &U, const Bits &R, const Bits &X, int left,
                int depth) const {
    for (int j = std::min(depth, int(kept.size())) - 1; j >= 0; j--)
      if (const Kept &c = kept[j]; c.ok) {
        Bits dr = R & ~c.R, dx = X & ~c.X;
        bool same = c.U == U && !(c.R & ~R) && !(c.X & ~X) && !(dr & ~c.lpR) &&
                    !(dx & ~c.lpX) && left == c.left - popcount(dx);
        return same ? c.lb : -1;
      }
    return -1;
  }
  // linesfrom -- the lines of the nearest node above on the path that
  // kept some, as a node's seed for lagrange: each where U is the same, its
  // R and X are within the node's, and the line's cut reaches all the
  // node has reached since. Cost: a few set steps.
  Seed linesfrom(const Bits &U, const Bits &R, const Bits &X,
                 int depth) const {
    for (int j = std::min(depth, int(kept.size())) - 1; j >= 0; j--)
      if (const Kept &c = kept[j]; c.lined) {
        if (c.U != U || (c.R & ~R) || (c.X & ~X)) return {};
        Bits dr = R & ~c.R;
        return {&c.lines, !(dr & ~c.lines.rlo), !(dr & ~c.lines.rhi)};
      }
    return {};
  }

  // force -- Q and the vertices of Wr (undecided, still reachable, not in
  // F) that more than `left` disjoint paths reach from the frontier F
  // through the undecided vertices `rest`. Blocking `left` vertices cuts at
  // most `left` of those paths, so each such vertex ends up reached or
  // blocked, and stays so further down the tree. A vertex with more than
  // `left` predecessors in F or Q is one at once: one of them stays
  // unblocked, and so reached. Cost: one max-flow (disjoint) per vertex, so
  // it runs only near the root, and deeper nodes inherit Q.
  Bits force(const Bits &F, const Bits &rest, const Bits &Wr, Bits Q,
             int left) {
    Bits can{}; // the vertices with enough ways in
    each(Wr & ~F & ~Q, [&](int v) {
      if (popcount(P[v] & rest) > left) can.add(v);
    });
    if (std::vector<char> many; manyflows(F, rest, can, left, many)) {
      int i = 0;
      each(can, [&](int v) {
        if (many[i++] || popcount(P[v] & (F | Q)) > left) Q.add(v);
      });
      return Q;
    }
    each(can, [&](int v) {
      if (popcount(P[v] & (F | Q)) > left ||
          disjoint(F, rest & ~Bits::bit(v), P[v], left + 1) > left)
        Q.add(v);
    });
    return Q;
  }

  // manyflows -- for force, on `jobs` threads, where the max-flows are
  // many and wide enough to outweigh starting threads (the root and its
  // children at a few hundred vertices or more; never inside runtasks,
  // whose threads are busy already): many[i] whether more than `left`
  // disjoint paths reach the i-th vertex of `can`. force then adds the
  // same vertices as alone, in the same order, so the search's tree does
  // not depend on the threads; it pays for the flows of vertices its local
  // rule would have spared. Returns false where it does not apply.
  // |can| * words at least: 64 flows at n = 2000, some 70 us each, which
  // at 16 times as many held the root's child at 7 ms on one thread while
  // the others waited
  static constexpr int flowthreads = 1 << 11;
  bool manyflows(const Bits &F, const Bits &rest, const Bits &can, int left,
                 std::vector<char> &many) {
    int nc = popcount(can);
    if (pool || jobs <= 1 || nc * words < flowthreads) return false;
    std::vector<int> at;
    each(can, [&](int v) { at.push_back(v); });
    many.assign(nc, 0);
    std::atomic<int> next{0};
    threads(std::min(jobs, nc), [&] {
      Search w(*g);
      for (int i; (i = next++) < nc;)
        many[i] =
            w.disjoint(F, rest & ~Bits::bit(at[i]), P[at[i]], left + 1) > left;
    });
    return true;
  }

  // propagate -- Q and the vertices of `rest` that the local rule of force
  // proves entered (reached or blocked), applied until nothing more
  // follows: a vertex with more than `left` predecessors entered (in F or
  // Q) has one of them reached, as at most `left` are blocked. What it adds
  // stays true down the tree, where fewer blocks are left. Cost: a pass
  // over `rest`, and one over the successors of each vertex added.
  Bits propagate(const Bits &F, const Bits &rest, Bits Q, int left) {
    Bits E = F | Q; // entered
    int st0[onstack ? cap : 1], *st = scratch(st0, 0), sp = 0;
    auto enough = [&](int v) { // more than `left` predecessors entered
      if (!shortin(v)) return popcount(P[v] & E) > left;
      int c = 0;
      for (int p : in(v))
        if (E.has(p) && ++c > left) return true;
      return false;
    };
    each(rest & ~E, [&](int v) {
      if (enough(v)) st[sp++] = v;
    });
    for (int i = 0; i < sp; i++) E.add(st[i]);
    while (sp) {
      int v = st[--sp];
      auto add = [&](int w) {
        if (enough(w)) E.add(w), st[sp++] = w;
      };
      if (shortout(v)) {
        for (int w : out(v))
          if (rest.has(w) && !E.has(w)) add(w);
      } else {
        each(V[v] & rest & ~E, add);
      }
    }
    return E & ~F;
  }

  // piece -- the piece of Wr that holds v: all that v joins through edges
  // of Wr either way, except edges into E, the vertices entered (the
  // frontier and the forced): those join nothing. An entered vertex is
  // reached unless blocked, whatever happens elsewhere, so an edge into it
  // changes no one's fate; and a vertex beyond E is reached exactly when a
  // path from an unblocked entered vertex leads to it through unblocked
  // vertices outside E (the part of any path after its last entered vertex),
  // which lies in one piece. Cost: each vertex of the piece looked at once.
  Bits piece(const Bits &v, const Bits &Wr, const Bits &E) {
    Bits pc = v;
    if constexpr (words == 1) {
      for (u64 todo = v.w[0]; todo;) {
        int x = std::countr_zero(todo);
        todo &= todo - 1;
        u64 w = (V[x].w[0] & ~E.w[0]) | (E.has(x) ? 0 : P[x].w[0]);
        w &= Wr.w[0] & ~pc.w[0];
        pc.w[0] |= w, todo |= w;
      }
    } else {
      int st0[onstack ? cap : 1], sp = 0, *st = scratch(st0, 0);
      st[sp++] = first(v);
      while (sp) {
        int x = st[--sp];
        Bits w = V[x] & ~E; // and what leads into x, unless x is entered
        if (!E.has(x)) w |= P[x];
        w &= Wr & ~pc;
        pc |= w;
        each(w, [&](int u) { st[sp++] = u; });
      }
    }
    return pc;
  }

  // pieces -- when the vertices Wr that may still be reached fall apart
  // into pieces (piece), nothing done in one piece changes what the others
  // reach. Each piece is then solved alone, its entered vertices its
  // frontier, for every budget it may get, and the results combine by a
  // min-plus product over the budget, the counts of the smallest sums
  // multiplied and added. Two kinds of vertex need no search: the
  // blockable vertices `free` outside Wr take any of the budget and are
  // never reached, and an entered vertex alone in its piece is reached
  // unless blocked; they make the first table. The largest piece comes
  // last, and at each budget is asked only for results that can still
  // match t->best with the best of all the others at the rest of the
  // budget; the others, for results that can with nothing from the rest.
  // A piece of more than half of Wr is not split off: solving it for every
  // budget costs more than the search it would save (measured on bench/:
  // random graphs, where a few entered vertices fall off one large piece,
  // ran 2 to 7 times slower). Returns false then, at the cost of a pass
  // over part of Wr.
  bool pieces(const Bits &X, const Bits &free, const Bits &Wr, const Bits &F,
              const Bits &Q, int r, int left, int depth, Tally *t) {
    int nodebound = nb; // for a halt
    std::vector<Bits> &part = parts[depth];
    part.clear();
    Bits E = F | Q, lone{}; // lone: entered vertices alone in their piece
    for (Bits todo = Wr; todo;) {
      Bits pc = piece(lowbit(todo), Wr, E);
      if (2 * popcount(pc) > popcount(Wr)) return false; // see above
      todo &= ~pc;
      if (E.has(first(pc)) && !droplow(pc)) lone |= pc;
      else part.push_back(pc);
    }
    std::sort(part.begin(), part.end(), [](const Bits &a, const Bits &b) {
      return popcount(a) < popcount(b);
    });
    auto &T = TT[depth], &S = SS[depth], &Nx = NN[depth];
    auto &Lo = LL[depth];
    T.resize(left + 1), S.resize(left + 1), Nx.resize(left + 1);
    Lo.resize(left + 1);
    Bits deadset = free & ~Wr, lb = lone & free;
    int dead = popcount(deadset), nl = popcount(lb), room = dead + nl;
    int held = popcount(lone) - nl, most = t->best - r; // held: lone, fixed
    for (int b = 0; b <= left; b++) { // as many lone vertices blocked as may
      int a = std::min(b, nl);
      T[b] = {held + nl - a, C(nl, a) * C(dead, b - a),
              lowest(lb, a) | lowest(deadset, b - a),
              some(lb, a) | some(deadset, b - a)};
    }
    for (std::size_t i = 0; i < part.size(); i++) {
      const Bits &pc = part[i];
      int sz = popcount(pc);
      bool last = i + 1 == part.size();
      for (int a = 0, lo = nobest; a <= left; a++) // Lo[a]: the best of T
        Lo[a] = lo = std::min(lo, zero(T[a].ways) ? nobest : T[a].best); // to a
      for (int b = 0; b <= std::min(left, sz); b++) {
        // the least the others reach with the rest of the budget
        int rest = last ? (zero(T[left - b].ways) ? nobest : T[left - b].best)
                        : Lo[left - b];
        S[b] = {rest == nobest ? -1 : most - rest, 0};
        if (rest < nobest && left - b <= dead + popcount(Wr) - sz)
          grow(pc, Bits{}, Bits{}, E & pc, Bits{}, b, depth + 1, &S[b]);
      }
      for (int b = 0; b <= left; b++) {
        Nx[b] = {};
        for (int a = std::max(0, b - sz); a <= b && a <= room; a++)
          if (!zero(T[a].ways) && !zero(S[b - a].ways))
            record(&Nx[b], T[a].best + S[b - a].best, T[a].ways * S[b - a].ways,
                   T[a].first | S[b - a].first, T[a].some | S[b - a].some);
      }
      std::swap(T, Nx);
      room += sz;
    }
    if (halt.load(std::memory_order_relaxed)) return pend(t, nodebound), true;
    if (aborted) return true; // see grow
    record(t, r + T[left].best, T[left].ways, X | T[left].first,
           X | T[left].some);
    if (t == top && !zero(T[left].ways))
      piecesat = std::min(piecesat, r + T[left].best);
    return true;
  }

  // domtree -- the dominator tree of Cl, all that F reaches through `rest`,
  // with a root that leads to F: a vertex dominates those that every path
  // from F to them passes. post[0..np) holds Cl in a depth-first postorder
  // and size[i] how many vertices post[i] dominates, itself included.
  // Cooper, Harvey and Kennedy's iteration over reverse postorder, which
  // settles in a few passes. Returns np; the arrays are in sc. Cost: a few
  // passes over the edges in Cl.
  std::vector<int> pred, from; // domtree's predecessor lists
  int *post, *size, *idom; // idom[i]: the immediate dominator of post[i],
  int domtree(const Bits &F, const Bits &Cl) { // as a postorder number (np:
    Bits vis{};                                // the root), -1 while unknown
    int *po = sc.data() + 12 * cap, *stk = po + cap, *pos = stk + cap, np = 0;
    idom = pos + cap, post = idom + cap + 1, size = post + cap;
    each(F, [&](int f) { // depth first from the root, postorder into post
      if (vis.has(f)) return;
      int sp = 0;
      vis.add(f), stk[sp++] = f, pos[f] = 0;
      while (sp) {
        int u = stk[sp - 1], w = -1;
        if (shortout(u)) { // pos[u]: how much of u's list is looked at
          for (auto o = out(u); w < 0 && pos[u] < int(o.size()); pos[u]++)
            if (Cl.has(o[pos[u]]) && !vis.has(o[pos[u]])) w = o[pos[u]];
        } else if ((w = nextof(V[u] & Cl & ~vis, pos[u])) >= 0) {
          pos[u] = w + 1; // pos[u]: the vertex to look on from
        }
        if (w < 0) {
          po[u] = np, post[np++] = u, sp--;
        } else {
          vis.add(w), stk[sp++] = w, pos[w] = 0;
        }
      }
    });
    auto meet = [&](int a, int b) {
      while (a != b) {
        while (a < b) a = idom[a];
        while (b < a) b = idom[b];
      }
      return a;
    };
    // the predecessors of each, as postorder numbers (the root np for
    // those in F), listed once for all the passes
    pred.clear(), from.resize(np + 1);
    for (int i = 0; i < np; i++) {
      int v = post[i];
      from[i] = int(pred.size());
      if (F.has(v)) pred.push_back(np);
      if (shortin(v)) {
        for (int p : in(v))
          if (p != v && Cl.has(p)) pred.push_back(po[p]);
      } else {
        each(P[v] & Cl, [&](int p) {
          if (p != v) pred.push_back(po[p]);
        });
      }
    }
    from[np] = int(pred.size());
    std::fill(idom, idom + np, -1);
    idom[np] = np;
    for (bool changed = true; changed;) {
      changed = false;
      for (int i = np - 1; i >= 0; i--) {
        int d = -1;
        for (int e = from[i]; e < from[i + 1]; e++)
          if (int j = pred[e]; idom[j] >= 0) d = d < 0 ? j : meet(j, d);
        if (d != idom[i]) idom[i] = d, changed = true;
      }
    }
    std::fill(size, size + np, 1);
    for (int i = 0; i < np; i++)
      if (idom[i] < np) size[idom[i]] += size[i];
    return np;
  }

  // dominated -- tally at once the branch of a node where exactly one more
  // vertex is to be blocked. Blocking b in Cl, all that F reaches through
  // the undecided vertices, leaves reached all of Cl but the vertices b
  // dominates (domtree); blocking a vertex outside Cl leaves all of Cl
  // reached. Cost: one domtree, where the search would visit a node for
  // each vertex of Cl and spread through Cl at each.
  void dominated(const Bits &X, const Bits &F, const Bits &Cl,
                 const Bits &free, int r, Tally *t) {
    Bits M{};
    int np = domtree(F, Cl), most = 0, ways = 0, lo = -1; // the most one
    for (int i = 0; i < np; i++)                         // block cuts off
      if (int b = post[i]; free.has(b)) {
        if (size[i] > most) most = size[i], ways = 0, M = Bits{}, lo = b;
        if (size[i] == most) ways++, M.add(b), lo = std::min(lo, b);
      }
    if (ways) {
      record(t, r + np - most, N(ways), X | Bits::bit(lo), X | M);
      keep(t, r + np - most, X, M, 1);
    }
    if (Bits out = free & ~Cl) {
      record(t, r + np, N(popcount(out)), X | lowbit(out), X | out);
      keep(t, r + np, X, out, 1);
    }
  }

  // dominees -- the vertices that every path from vertex 1 to them passes
  // through some other vertex u (domtree, before any block): no set of the
  // smallest count blocks one. Blocked, such an x is cut off and its block
  // wasted (any vertex still reached would do better, and vertex 1 reaches
  // more than itself wherever the search runs), or reached were it not
  // blocked, and then u is reached, and blocking u instead cuts off x and
  // u both, as in oneway. So one on the frontier, or forced, is
  // reached in every set of the smallest count. Cost: one domtree.
  Bits dominees() {
    Bits M{};
    int np = domtree(D, spread(D, all));
    for (int i = 0; i < np; i++)
      if (idom[i] != np) M.add(post[i]);
    return M;
  }

  // greedy -- what vertex 1 reaches beyond itself when k vertices are
  // blocked one at a time, each the one that cuts off the most (domtree),
  // and those k in S (with the lowest others where fewer cut off all):
  // a count some blocking set gives, so the search need look for nothing
  // larger, which lets its bounds cut from the start. Cost: k domtrees.
  int greedy(Bits *S) {
    Bits X{};
    for (int i = 0; i < k; i++) {
      int np, b = cutsmost(X, &np);
      if (b < 0) break;
      X.add(post[b]);
    }
    Bits rest = all & ~X;
    *S = X | lowest(rest, k - popcount(X));
    return popcount(spread(D & rest, rest));
  }

  // dive -- what vertex 1 reaches beyond itself with S blocked, S found
  // by one path down the search's tree, each node's branch vertex chosen
  // as grow's (the frontier vertex that opens the most) and its side the
  // one whose bound (lagrange) is the smaller: a count some blocking set
  // gives. It is for inputs where the search meets the best count late,
  // cutting by worse ones until then (measured: a grid at n = 135, k = 32,
  // where the best keeps a corner, greedy's 44 against the best 27, which
  // the search met at its 11,966,490th and last node; the dive finds 27
  // and the search takes 0.13 s instead of 7). Gives up (nobest) past
  // `until`, or at a halt. Cost: two lagrange a level, as deep as the set
  // it finds.
  int dive(Bits *S, clock::time_point until) {
    Bits R{}, X{}, F = D;
    int left = k;
    while (popcount(F) > left && left > 0) {
      if (clock::now() > until || halt.load(std::memory_order_relaxed))
        return nobest;
      Bits seen = ~all | R | X | F;
      int u = -1, most = -1;
      each(F, [&](int x) {
        if (int c = popcount(V[x] & ~seen); c > most) most = c, u = x;
      });
      Bits v = Bits::bit(u), Fr = (F & ~v) | (V[u] & ~seen), Fb = F & ~v;
      Bits rr = all & ~(R | v) & ~X, rb = all & ~R & ~(X | v);
      if (1 + lagrange(Fr, spread(Fr, rr), left) <
          lagrange(Fb, spread(Fb, rb), left - 1))
        R |= v, F = Fr;
      else
        X |= v, F = Fb, left--;
    }
    if (left > 0) X |= F;
    *S = X | lowest(all & ~X, k - popcount(X));
    Bits rest = all & ~*S;
    return popcount(spread(D & rest, rest));
  }

  // hull -- what vertex 1 reaches beyond itself when the blocks are the
  // boundary of a reached set grown from vertex 1, less than `most`; the
  // blocks in S (nobest where no such set is found). Another count some
  // blocking set gives, for inputs where the best reached set is a ball
  // with a short rim, which greedy's blocks, each the one that cuts off
  // the most alone, do not make. Measured at k = 50: random graphs with 2
  // successors each, both ways, n = 200: 146 from greedy and leave
  // against 72, 52 after swaps, and the search stopped at 10 s with 52
  // instead of 81; preferential attachment, 2 each, n = 500: 440 against
  // 317, 302 at 10 s instead of 339. The set grows once from each
  // successor of vertex 1 (rim), those that lead to the fewest others
  // first, and the smallest wins. Cost: the edges as lists, then rims
  // while they have taken fewer than hullsteps steps (an edge looked at, a
  // vertex, a heap step): with 5000 successors at n = 10,000, rims
  // without that cap took 3 s. It runs at n < 1024 only: at n = 10,000 it
  // took 4 to 69 ms and found at most 1.7% less than greedy. At n <= 63
  // the rims are grown in set steps (rimbits).
  static constexpr long hullsteps = 1l << 20;
  int hull(Bits *S, int most) {
    std::vector<std::vector<int>> out, in;
    if (words > 1) {
      out.resize(n + 1), in.resize(n + 1);
      for (int a = 2; a <= n; a++)
        each(V[a] & all,
             [&](int b) { out[a].push_back(b), in[b].push_back(a); });
    }
    std::vector<std::pair<int, int>> from; // a successor's others, it
    each(D, [&](int s) { from.push_back({popcount(V[s] & all & ~D), s}); });
    std::sort(from.begin(), from.end());
    int c = nobest;
    long steps = 0;
    for (auto [_, s] : from) {
      if (steps >= hullsteps) break;
      int m = std::min(c, most);
      c = std::min(c, words == 1 ? rimbits(s, m, &steps, S)
                                 : rim(s, m, out, in, &steps, S));
    }
    return c;
  }

  // rimbits -- rim for sets of one word, in set steps: the boundary B and
  // the vertices not met U as sets, a boundary vertex's gain a popcount.
  // It makes rim's choices (the least gain, the lowest vertex of those),
  // so the count is the same, at a popcount a boundary vertex a step
  // instead of rim's lists and heap: at n = 54, hull went from 0.2 to
  // 0.6 ms (of runs of 2 to 3 ms) to 15 to 34 us.
  int rimbits(int s, int most, long *steps, Bits *S) {
    Bits B = D, U = all & ~D;
    int r = 0;
    *steps += n;
    for (int u = s; popcount(B) > k; u = -1) {
      if (r >= most || *steps >= hullsteps) return nobest;
      if (u < 0) {
        int e = n + 1;
        each(B, [&](int x) {
          if (int g = popcount(V[x] & U); g < e) e = g, u = x;
        });
        *steps += popcount(B);
      }
      Bits fresh = V[u] & U;
      B.del(u), B |= fresh, U &= ~fresh, r++;
    }
    int b = popcount(B);
    if (popcount(U) < k - b) return nobest; // blocks that would cut the set
    *S = B | lowest(U, k - b);
    return r;
  }

  // rim -- for hull: the set grown from vertex 1 by reaching s, then each
  // time the boundary vertex whose successors add the fewest new vertices
  // to the boundary (the lowest of those), until the boundary takes k
  // blocks or fewer. Where the set is smaller than `most`, its size: the
  // count of blocking the boundary and others outside the set, which go
  // in S; else nobest, as where *steps reaches hullsteps first. Cost: n
  // steps, and a heap step an edge, each added to *steps.
  int rim(int s, int most, const std::vector<std::vector<int>> &out,
          const std::vector<std::vector<int>> &in, long *steps, Bits *S) {
    enum : char { Unmet, Rim, Fresh, Reached };
    std::vector<char> at(n + 1, Unmet);
    std::vector<int> gain(n + 1), fresh; // a rim vertex's unmet successors
    using Key = std::pair<int, int>;      // a gain and its vertex
    std::priority_queue<Key, std::vector<Key>, std::greater<Key>> q;
    auto meet = [&](int w) {
      at[w] = Rim, gain[w] = 0;
      for (int x : out[w]) gain[w] += at[x] == Unmet;
      q.push({gain[w], w}), *steps += 1 + long(out[w].size());
    };
    int r = 0, b = popcount(D);
    *steps += n;
    each(D, [&](int x) { at[x] = Rim; });
    each(D, meet);
    for (int u = s; b > k; u = -1) {
      if (r >= most || *steps >= hullsteps) return nobest;
      for (; u < 0; q.pop(), ++*steps)
        if (auto [e, x] = q.top(); at[x] == Rim && e == gain[x]) u = x;
      at[u] = Reached, r++, b--, fresh.clear();
      for (int w : out[u])
        if (at[w] == Unmet) at[w] = Fresh, b++, fresh.push_back(w);
      for (int w : fresh)
        for (int x : in[w])
          if (at[x] == Rim) q.push({--gain[x], x}), ++*steps;
      for (int w : fresh) meet(w);
    }
    Bits B{}, U{}; // the boundary, the vertices not met
    for (int v = 2; v <= n; v++)
      if (at[v] == Rim) B.add(v);
      else if (at[v] == Unmet) U.add(v);
    if (popcount(U) < k - b) return nobest; // blocks that would cut the set
    *S = B | lowest(U, k - b);
    return r;
  }

  // cutsmost -- with X blocked, the postorder number in domtree of the
  // first vertex that cuts off the most of what vertex 1 still reaches
  // (-1 where it reaches nothing), and in *np how much that is. Cost: a
  // domtree.
  int cutsmost(const Bits &X, int *np) {
    Bits rest = all & ~X, F = D & rest;
    int b = -1;
    *np = domtree(F, spread(F, rest));
    for (int j = 0; j < *np; j++)
      if (b < 0 || size[j] > size[b]) b = j;
    return b;
  }

  // swaps -- a first answer c, given by blocking S, made better one swap
  // at a time: with a vertex x of S unblocked, the vertex that then cuts
  // off the most (domtree) takes its place where that leaves fewer
  // reached; passes over S repeat while one keeps a swap, at most four.
  // The count stays one that S gives. Measured: on random graphs with 2
  // successors each, n = 200, k = 10, greedy's 100 became the best, 92,
  // and the search took half the time. Cost: a domtree a vertex of S a
  // pass.
  int swaps(Bits *S, int c) {
    for (int pass = 0; pass < 4; pass++) {
      bool better = false;
      Bits S0 = *S;
      each(S0, [&](int x) {
        Bits T = *S;
        T.del(x);
        int np, b = cutsmost(T, &np);
        if (b >= 0 && np - size[b] < c)
          c = np - size[b], T.add(post[b]), *S = T, better = true;
      });
      if (!better) break;
    }
    return c;
  }

  // firstanswer -- the least count of greedy's, leave's and hull's blocking
  // sets, each made better by swaps, and its set in S. Each is swapped,
  // not only the least: a set a little larger can swap to one smaller
  // (measured at n = 54, k = 14: greedy's 37 and leave's 36 each swap to
  // the best, 28, hull's 29 to none better, and the search from 29 took
  // twice as long). Cost: swaps three times, 0.1 to 2.5 ms each at n = 54
  // to 200, and 15 to 60 ms at n = 1000. With threads, past one word,
  // the three swaps (hull's after hull) run side by side, each on a copy
  // of the search with scratch of its own: the same sets, so the same
  // count and set, in the time of the longest.
  int firstanswer(Bits *S) {
    Bits T, H;
    int a = greedy(S), b = leave(&T), most = std::min(a, b), h = nobest;
    auto swap3 = [&](Search &s, int i) {
      if (i == 0) a = s.swaps(S, a);
      if (i == 1 && b < nobest) b = s.swaps(&T, b);
      if (i == 2 && words <= 16 && (h = s.hull(&H, most)) < nobest)
        h = s.swaps(&H, h);
    };
    if (jobs > 1 && words > 1) {
      std::atomic<int> who{0};
      threads(3, [&] {
        Search s(*g);
        s.all = all, s.D = D;
        swap3(s, who++);
      });
    } else {
      for (int i = 0; i < 3; i++) swap3(*this, i);
    }
    if (b < a) *S = T, a = b;
    if (h < a) *S = H, a = h;
    return a;
  }

  // leave -- what vertex 1 reaches beyond itself when all of its
  // successors are blocked but d - k of them (the k blocked in S), or all
  // but d - k + 1 and one vertex b that is not a successor, whichever
  // leaves fewer (keepleast chooses those kept). Another count some
  // blocking set gives, for inputs whose best blocking leaves a few of
  // vertex 1's successors that lead almost nowhere, or nowhere once b is
  // blocked: there the vertex that alone cuts off the most is a poor
  // first block, greedy's count is far from the best, and the search,
  // reached side first, meets the best only after a long while
  // (measured: 1.5 to 2 s at n = 54, k = 22, where the best is 3 or 8;
  // with b, 1.6 s where the best keeps three that lead only into b).
  // Cost: keepleast once, and once more for each b. So it is tried (else
  // nobest) only where fewer successors are kept than blocked, the inputs
  // it is for, and where its steps stay below 2^26 (measured: with 400
  // successors and k = 2, at n = 1000, the spreads of keepleast cost three
  // times the search), and each b only where all of theirs stay below
  // 2^22 (at 2^26, a random graph at n = 500, k = 10, went from 0.02 s to
  // 0.09 s).
  int leave(Bits *S) {
    int d = popcount(D);
    auto cost = [&](int keep) { return (long(d) * n + long(keep) * d) * words; };
    if (d - k > k || cost(d - k) > 1l << 26) return nobest;
    int c = keepleast(Bits{}, d - k, S);
    if (k >= 1 && cost(d - k + 1) * (n - d) <= 1l << 22)
      each(all & ~D, [&](int b) {
        Bits T;
        if (int e = keepleast(Bits::bit(b), d - k + 1, &T); e < c) c = e, *S = T;
      });
    return c;
  }

  // keepleast -- for leave: what vertex 1 reaches beyond itself with B
  // blocked and all of its successors but `keep`, those kept chosen one
  // at a time, each the one that adds the least to what the ones kept
  // reach (each successor's own cone: what it reaches through the
  // vertices outside D and B); the blocking set in S. Cost: d spreads and
  // d * keep unions, words steps each.
  int keepleast(const Bits &B, int keep, Bits *S) {
    int d = popcount(D);
    std::vector<Bits> cone;
    std::vector<int> at;
    Bits in = all & ~D & ~B;
    each(D, [&](int v) {
      cone.push_back(spread(Bits::bit(v), in | Bits::bit(v)));
      at.push_back(v);
    });
    Bits R{}, kept{};
    for (int i = 0; i < keep; i++) {
      int b = -1, least = 0;
      for (int j = 0; j < d; j++)
        if (!kept.has(at[j]))
          if (int c = popcount(R | cone[j]); b < 0 || c < least)
            b = j, least = c;
      R |= cone[b], kept.add(at[b]);
    }
    *S = (D & ~kept) | B;
    return popcount(R);
  }

  // close -- tally the branch where every vertex of Wr, the undecided
  // vertices that may still be reached, ends up reached unless blocked: the
  // fewest are reached with as many blocks in Wr as it can take, the rest
  // among the blockable vertices `free` outside it; X is blocked already.
  void close(const Bits &X, const Bits &Wr, const Bits &free, int r, int left,
             Tally *t) {
    Bits in = Wr & free, out = free & ~Wr;
    int wb = popcount(in), b = std::min(left, wb), c;
    if ((c = r + popcount(Wr) - b) <= t->best) {
      record(t, c, C(wb, b) * C(popcount(out), left - b),
             X | lowest(in, b) | lowest(out, left - b),
             X | some(in, b) | some(out, left - b));
      keep(t, c, X, in, b, out, left - b);
    }
  }

  // grow -- tally into t the sets reached in the universe U, where R is
  // reached, X blocked, F the undecided successors of R (the frontier), Q
  // undecided vertices that will end up reached or blocked, and exactly
  // `left` more vertices of U are to be blocked. depth: decisions so far;
  // lb: a lower bound on every count in the branch, which is what a halt
  // leaves known of it (pend); spare: how many more nodes on this path of
  // reach decisions go without the bound from trees (lean). The search
  // goes as deep as the vertices it reaches, so each level keeps only its
  // sets here, and node does the rest.
  void grow(const Bits &U, Bits R, Bits X, Bits F, Bits Q, int left, int depth,
            Tally *t, int lb = 0, int from = -1, int spare = 0) {
    if (halt.load(std::memory_order_relaxed))
      return pend(t, std::max(lb, bound(U, R, X, F, Q, left)));
    if (checks && !(++ticks & 255)) tick(t);
    if (aborted || (giveup && giveup->load(std::memory_order_relaxed)))
      return unfinished(t, R, X, F, Q, left, depth, lb);
    Bits seen;
    bool counted = measuring && t == top && depth <= measuredepth;
    std::size_t before = undone ? undone->size() : 0; // see settleleft
    int u = onstack
                ? node(U, R, X, F, Q, seen, left, depth, t, from, lb, spare)
                : nodeout(U, R, X, F, Q, seen, left, depth, t, from, lb, spare);
    if (u < 0) {
      // pieces stopped part way (they record nothing then): the node
      // again, from what it has found, which holds in the whole branch
      if (aborted) return unfinished(t, R, X, F, Q, left, depth, lb);
      if (counted) settle(R, X, left);
      return;
    }
    int b = nb;
    Bits v = Bits::bit(u);
    // the blocking side goes to an idle thread, if one waits
    bool give = pool && t == top && pool->idle.load(std::memory_order_relaxed);
    std::size_t mi = 0; // the memo's slot for this node, claimed with stamp ms
    u64 ms = 0;
    if (memoon && t == top && !give && memofind(U, R, X, F, left, t, mi, ms)) {
      if (counted) settle(R, X, left);
      return;
    }
    if (give) {
      handed++;
      if (measuring && depth >= measuredepth) mydone -= share(R, X | v, left - 1);
      handover({R, X | v, F & ~v, Q & ~v, left - 1, depth + 1, b});
    }
    grow(U, R | v, X, (F & ~v) | (V[u] & ~seen), Q & ~v, left, depth + 1, t, b,
         u, spare);
    if (!give) grow(U, R, X | v, F & ~v, Q & ~v, left - 1, depth + 1, t, b, u);
    if (ms) memokeep(mi, ms, X, t);
    if (counted && depth == measuredepth) settleleft(R, X, left, before);
  }

  // memofind -- the tallies of subtrees searched before, for searches
  // whose branches meet again. Below a node, what counts is only what may
  // still be reached: W, the undecided vertices that the frontier F
  // reaches through undecided ones. An undecided vertex outside W is never
  // reached, and a block there only spends a block. So two nodes with the
  // same W, F, blocks left, reach count r and number `out` of blockable
  // vertices outside W hold the same counts, and as many sets of each: on
  // a ring of 22 paths of 12 at k = 10, a million branch nodes were 823
  // such states. A subtree searched to its end leaves a fact that holds
  // wherever its state comes back. With b the tally's best count at its
  // end, every set of count b or less in it was recorded, since a branch
  // was cut only with a bound above the best of the time, b or more; so
  // it holds exactly `ways` sets of count lo = b and none below (with no
  // ways, none of count lo or less). The only cuts that drop sets from a
  // subtree, forcing a vertex with one way in or dominated, drop none of
  // the smallest count whatever the history, so the ways of that count
  // are the same from every history that meets the state. Met again, the
  // fact is recorded where lo may still be the best and cuts where lo is
  // above it; a bound alone cuts only where it is not below the best.
  // The set recorded is the subtree's last, moved to the new node: its
  // blocks in W as they were, those outside W on the lowest blockable
  // vertices there, for the same count. That is a set of the count but
  // not always the lexicographically first, so run allows it (memoable)
  // only for the outputs that show no set but the stop line's. Cost: a
  // spread, a hash of W and F and a compare at each branch node, and a
  // slot of three sets (about 12 us a look at n = 500, on a tree with
  // cross edges), so it starts only once a search has run 10 ms, as the
  // dive does, and a search whose first memotrial looks found fewer than
  // one in 8 met again stops looking. On one thread, least of 5: the ring
  // of 22 paths 2.83 s -> 43 ms (646646 ways), relabelled 3.88 -> 1.13 s
  // (and 59 ms with the branch choice of node); a ring of paths at
  // n = 500, k = 10: 138 -> 34 ms.
  struct Memo {
    Bits W, F, Y; // Y: the blocks the subtree's last set adds
    int left = 0, r = 0, out = 0, lo = 0;
    bool done = false; // the subtree's fact is in lo and ways (until
                       // then, t's best count and ways before it)
    u64 stamp = 0;     // which node claimed the slot
    u64 handed = 0;    // the branches handed to other threads before it
    N ways{};
  };
  std::vector<int> indeg; // each vertex's predecessors, while memoon
  void degrees() {
    indeg.assign(cap, 0);
    for (int v = 1; v <= n; v++) indeg[v] = popcount(P[v]);
  }
  std::vector<Memo> memo;
  bool memoable = false; // whether the output allows it; it starts (memoon)
  bool memoon = false;   // at memoat, as the dive does
  clock::time_point memoat;
  u64 memolooks = 0, memohits = 0, memostamp = 0, handed = 0;
  static constexpr u64 memotrial = 1024;
  // memofind -- whether the memo settles the branch node's subtree
  // (recorded into t, or cut); if not, the slot mi claimed with stamp ms
  // for memokeep (none where the memo has stopped)
  [[gnu::noinline]] bool memofind(const Bits &U, const Bits &R, const Bits &X,
                                  const Bits &F, int left, Tally *t,
                                  std::size_t &mi, u64 &ms) {
    if (memolooks == memotrial) {
      if (memohits * 8 < memolooks) return memoon = false, memo = {}, false;
      // about 4 MB a thread
      memo.assign(std::bit_floor(
                      std::max<std::size_t>((4u << 20) / sizeof(Memo), 1024)),
                  Memo{});
    }
    if (memo.empty()) memo.resize(1024);
    memolooks++;
    Bits rest = U & ~R & ~X, W = spread(F, rest), off = rest & ~fixed & ~W;
    int r = popcount(R), out = popcount(off);
    u64 h = (u64(left) << 40 | u64(r) << 20 | u64(out)) * 0x9e3779b97f4a7c15;
    for (int i = 0; i < words; i++)
      h = ((h ^ W.w[i]) * 0xff51afd7ed558ccd ^ F.w[i]) * 0xc4ceb9fe1a85ec53,
      h ^= h >> 31;
    mi = h & (memo.size() - 1);
    Memo &m = memo[mi];
    if (m.done && m.left == left && m.r == r && m.out == out && m.W == W &&
        m.F == F) {
      memohits++;
      if (!zero(m.ways) && m.lo <= t->best) {
        Bits S = X | (m.Y & W) | lowest(off, popcount(m.Y & ~W));
        record(t, m.lo, m.ways, S, S);
        return true;
      }
      if (!zero(m.ways) || m.lo >= t->best) return true;
    }
    m.W = W, m.F = F, m.left = left, m.r = r, m.out = out, m.done = false;
    m.stamp = ms = ++memostamp, m.handed = handed, m.lo = t->best;
    m.ways = t->ways;
    return false;
  }
  // memokeep -- the fact a subtree searched to its end leaves, into the
  // slot its node claimed, if no other node has taken it since, from t's
  // best count and ways before it (in the slot) and after. A subtree that
  // handed a branch to another thread, or stopped, was not searched here
  // to its end.
  [[gnu::noinline]] void memokeep(std::size_t mi, u64 ms, const Bits &X,
                                  const Tally *t) {
    if (aborted || halt.load(std::memory_order_relaxed) ||
        (giveup && giveup->load(std::memory_order_relaxed)) ||
        mi >= memo.size() || memo[mi].stamp != ms || memo[mi].handed != handed)
      return;
    Memo &m = memo[mi];
    m.ways = t->best < m.lo ? t->ways : t->ways - m.ways, m.lo = t->best;
    if (!zero(m.ways)) m.Y = t->last & ~X;
    m.done = true;
  }

  // farside -- the search from the other side, for graphs where k blocks
  // cut off few vertices (dense random graphs: there the reached sets grow
  // and merge without end, but the sets cut off stay small). A blocking
  // set leaves a set I cut off, neither reached nor blocked, and a reach
  // count of n - 1 - k - |I| beside vertex 1, so the answer is the largest
  // I. Such an I is closed: every edge into it comes from I or from its
  // in-boundary B, all blocked; it holds no successor of vertex 1. A
  // largest I is cut off by exactly the C(|rest|, k - |B|) sets of B and
  // k - |B| of the `rest` (the vertices neither in I nor in B): none cuts
  // off more, and each cuts off all of I. So tallying those over every
  // largest I is the answer, with the sets themselves as families for -b.
  // The search builds each closed I on one path: a target, the lowest
  // vertex of I not yet in it, and then each vertex with an edge into I,
  // taken into I or blocked (farclose), until none is left (farmore).
  // Targets are tried in increasing order, and a target passed over is
  // out of I from then on (O): blocked where it enters I. Where blocks cut
  // off a vertex of O, the branch ends, as the I it builds is not the
  // whole set cut off and so not a largest one; the other vertices they
  // cut off join I at once. Cost: the closed sets with at most k blocks,
  // times the n targets each tries; measured at k = 10, n = 200: random
  // graphs of 8 successors each in 0.05 s (the search from vertex 1 took
  // 55 s on one thread), 5 each in 6 s; so it stops past `farend`
  // (farlost), and a later call goes on where it stopped (farpath).
  Bits farcand{};     // what may be cut off: reached from 1, not entered by it
  u64 farnodes = 0;
  clock::time_point farend;
  bool farlost = false, farbegun = false, fargone = false;
  std::atomic<bool> *farstop = nullptr; // set when another route answered
  std::atomic<bool> *farquit = nullptr; // set when a fellow of farmany stopped
  std::size_t farmax = famsmax; // the families it may keep (farmany's share)
  std::atomic<int> *farknown = nullptr; // the best count farside has found
  std::atomic<int> *nearknown = nullptr; // the best the threads have found
  Tally fart;
  std::vector<Family> farfam;
  bool farkeep = false; // whether -b wants the families
  // farpath -- where farside stopped: the choice of each node from there
  // up to the first, innermost first (a target at farmore, 0 for I and 1
  // for blocked at farclose). The next call takes that path down again,
  // popping the choices, without the checks, records and siblings that
  // the first pass made before it: the search and its tally are those of
  // one call. What it builds depends on the count known only through
  // farforce's cut, which the way back does not make (the nodes on the
  // path passed it) and which, lower later, cuts only sets of a larger
  // count. A resumption costs a few steps a level of the path.
  std::vector<int> farpath;
  int farnext() {
    int c = farpath.back();
    farpath.pop_back();
    return c;
  }
  void farmark(int c) {
    if (!fargone) farpath.push_back(c);
  }
  // farside -- go on from where the last call stopped, until it answers
  // (true) or `end`; fargone once its families outgrow famsmax
  bool farside(clock::time_point end) {
    farnodes = 0, farend = end, farlost = false;
    if (!farbegun) {
      farbegun = true, fart = Tally{}, farfam.clear(), farpath.clear();
      farcand = spread(Bits::bit(1), all | Bits::bit(1)) & all & ~D;
    }
    farmore(Bits{}, Bits{}, Bits{}, k, 0, !farpath.empty());
    return !farlost;
  }
  void farclose(Bits I, Bits X, const Bits &O, Bits F, int left, int last,
                bool fresh = false) {
    bool again = !farpath.empty(); // on the way back to where it stopped
    if (!again && !(++farnodes & 63) &&
        (halt.load(std::memory_order_relaxed) || clock::now() > farend ||
         (farstop && farstop->load(std::memory_order_relaxed)) ||
         (farquit && farquit->load(std::memory_order_relaxed))))
      return void(farlost = true);
    Bits may = farcand & ~O, must = F & ~may; // must: may not join I, blocked
    int c = popcount(must);
    if (c > left) return;
    X |= must, F &= ~must, left -= c;
    if (!F) return farmore(I, X, O, left, last, again);
    // With no block left, the branch is one path: each vertex with an edge
    // into I joins it in turn, so I ends as all that reaches F past X, one
    // spread back, and the branch ends where that takes in a vertex that
    // may not join I, as the path would at that vertex. The path's nodes
    // each cost a disjoint-paths check, and took two thirds of the checks
    // on grids at n = 200, k = 10. Measured on this side alone there:
    // random graphs of 5 successors each 1.6 -> 1.1 s, the torus 5.7 ->
    // 3.3 s (and 20% less again with spread breadth first, where the
    // stop is met sooner).
    if (left == 0) {
      Bits bad = all & ~may, B = spread(F, all & ~X & ~I, true, &bad);
      if (B & bad) return;
      return farmore(I | B, X, O, 0, last, again);
    }
    // Closing I takes as many blocks as there are disjoint paths into it
    // from vertex 1's successors and from O (Menger): O's vertices end
    // reached or blocked, as vertex 1's do. Only where the frontier is
    // larger than the blocks left (a smaller one has fewer paths), and
    // not at a target, whose closing mostly ends at once anyway: there it
    // made random graphs at n = 200 twice as slow. It costs up to left + 1
    // breadth-first passes, hundreds of nodes' time. Measured at k = 10,
    // against none: layered graphs and fan-ins at n = 100 to 500 from over
    // 20 s to 0.05 s or less, random graphs at n = 500, 8 successors each
    // and 3 each both ways, from over 20 s to 0.9 and 2.8 s; grids and
    // tori 2 to 3 times as slow. The paths are sought from I's side,
    // against the edges, F to D and O: F lies next to I, while O spreads
    // over the graph as the targets pass, and a pass from there met F
    // only after most of the graph (this side alone, at n = 200, k = 10:
    // the grid 11 -> 5.5 s, the torus 3.4 -> 0.9 s, random graphs as
    // before). Sought from O's side, a check where the frontier was only
    // 1 or 2 past the blocks left cost 3% to 140% more than it saved; from
    // I's side it pays there too (medians of 3: the torus at n = 200 1.10
    // -> 0.65 s, the grid 4.6 -> 3.9 s, small world at n = 100 1.96 ->
    // 1.50 s, random graphs as before).
    if (!again && !fresh && popcount(F) > left &&
        disjoint(F, all & ~X & ~I, D | O, left + 1, true) > left)
      return;
    int x = first(F), go = again ? farnext() : 0;
    Bits xb = Bits::bit(x), in = I | xb;
    if (go == 0) {
      farclose(in, X, O, (F & ~xb) | (P[x] & ~in & ~X), left, last);
      if (farlost) return farmark(0);
    }
    if (farpool && !again && left > farhandleft &&
        farpool->idle.load(std::memory_order_relaxed) > 0)
      return farhand({I, X | xb, O, F & ~xb, left - 1, last});
    farclose(I, X | xb, O, F & ~xb, left - 1, last); // left > 0 here
    if (farlost) return farmark(1);
  }
  // FarPool -- farmany's work beyond the first level's targets: the
  // blocked sides of farclose that a thread hands over (farhand) while
  // another waits, as the search from vertex 1 does in runtasks. One
  // target can hold much of the work: on hard/large/sparse-10 (n = 421,
  // k = 25), the largest of 300 took 12.5 s of about 90, and 11 threads
  // 11 to 14 s. A side handed over is the rest of its node's call, so each
  // closed set is still built on one path, into one thread's tally.
  // Cost: a relaxed load at each node that branches, a lock a side. Only
  // sides with more than farhandleft blocks left go: on 15 threads, handing
  // over every side made preferential attachment at n = 100, k = 10 (3
  // each) 26 -> 36 ms, as threads took turns at the lock for sides of a
  // few nodes; with 5, that row took 29 ms and sparse-10 8.2 s, not 9.2.
  static constexpr int farhandleft = 5;
  struct FarTask {
    Bits I, X, O, F;
    int left, last;
  };
  struct FarPool {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<FarTask> todo;
    int busy = 0; // threads at work, on targets or on a side handed over
    std::atomic<int> idle{0};
  };
  FarPool *farpool = nullptr; // while farmany runs
  void farhand(const FarTask &s) {
    std::lock_guard l(farpool->mu);
    farpool->todo.push_back(s);
    farpool->cv.notify_one();
  }
  // farserve -- a thread of farmany, its targets done: sides handed over
  // until none is left and no thread is at work, or until farside stops
  void farserve(std::atomic<bool> &lost) {
    FarPool &p = *farpool;
    std::unique_lock l(p.mu);
    for (p.busy--;; p.busy--) {
      if (p.busy == 0 || lost) p.cv.notify_all();
      while (p.todo.empty() && p.busy > 0 && !lost) {
        p.idle++;
        p.cv.wait(l);
        p.idle--;
      }
      if (p.todo.empty() || lost) return;
      FarTask s = p.todo.back();
      p.todo.pop_back();
      p.busy++;
      l.unlock();
      farclose(s.I, s.X, s.O, s.F, s.left, s.last);
      if (farlost) lost = true;
      l.lock();
    }
  }
  // farcut -- for farmore: what the blocks X cut off, all that vertex 1
  // does not reach with X blocked, where I, closed, is among it. farmore
  // asks at every closed set, and a spread costs a pass over the edges
  // (1.8 us at n = 200, two thirds of the search from this side), though
  // in most (85% of them on random graphs at n = 200, k = 10) X cuts off
  // nothing beyond I. So the tree of a spread with nothing blocked, made
  // once, is looked at first: farsub[v] holds v and all below it. A
  // vertex whose path down the tree meets no vertex of I or X is still
  // reached, as the path is one of the graph's; the others, bad, are those
  // below I and X, one union of rows. A vertex of bad is reached exactly
  // when a path runs to it from the rest through bad: each that has a
  // predecessor outside bad, I and X starts one, and a spread inside bad
  // finds the others. At one word the spread is a few word operations and
  // goes first.
  // Up to n = 2047, a second tree (farsub2) clears more: its parents are
  // other predecessors one level up where there are any, and a vertex
  // whose path down either tree is clear is reached. Where blocks fall on
  // hubs, much of the graph lies below them in the first tree, less in
  // both: on 15 threads, preferential attachment, 3 each, k = 10,
  // n = 1000: 7.4 -> 4.4 s (one run), n = 500: 0.57 -> 0.33 s (medians of
  // 3). A third tree cut little more and cost more. Cost: a tree's rows,
  // cap sets, 0.5 MB a thread at n = 2047, and a second union a vertex of
  // I and X.
  static constexpr bool fartwo = words <= 32;
  std::vector<Bits> farsub, farsub2;
  Bits farcut(const Bits &I, const Bits &X) {
    if constexpr (words > 1) {
      if (farsub.empty()) { // the trees, once
        std::vector<int> up(cap), lev(cap), ord{1};
        farsub.assign(cap, Bits{});
        Bits R = Bits::bit(1);
        for (std::size_t i = 0; i < ord.size(); i++)
          each(V[ord[i]] & all & ~R, [&](int u) {
            R.add(u), up[u] = ord[i], lev[u] = lev[ord[i]] + 1;
            ord.push_back(u);
          });
        for (std::size_t i = ord.size(); i-- > 1;)
          farsub[ord[i]].add(ord[i]), farsub[up[ord[i]]] |= farsub[ord[i]];
        each(all & ~R, [&](int u) { farsub[u].add(u); });
        if (fartwo) { // the highest other predecessor one level up
          farsub2.assign(cap, Bits{});
          for (std::size_t i = ord.size(); i-- > 1;) {
            int v = ord[i], p = up[v];
            each(P[v] & R, [&](int u) {
              if (lev[u] == lev[v] - 1 && u != up[v]) p = u;
            });
            farsub2[v].add(v), farsub2[p] |= farsub2[v];
          }
          each(all & ~R, [&](int u) { farsub2[u].add(u); });
        }
      }
      Bits gone = I | X, bad{}, bad2{}, from{};
      each(gone, [&](int v) { bad |= farsub[v]; });
      if (fartwo && bad) {
        each(gone, [&](int v) { bad2 |= farsub2[v]; });
        bad &= bad2;
      }
      bad = (bad | (all & ~farsub[1])) & ~gone;
      if (!bad) return I;
      Bits ok = (all | Bits::bit(1)) & ~gone & ~bad;
      each(bad, [&](int b) {
        if (P[b] & ok) from.add(b);
      });
      return I | (bad & ~spread(from, bad));
    }
    return all & ~spread(Bits::bit(1), (all | Bits::bit(1)) & ~X) & ~X;
  }
  // farforce -- for farmore: M, vertices of `rest` (neither in I nor
  // blocked, all reached) that every set built from here leaves reached
  // or blocked, grown by those of `look` with more than `left`
  // predecessors in M, and by the successors of each that joins, in turn:
  // at most `left` more are blocked, so one of them stays reached. D's and
  // O's vertices are in M from the start. No I built from here holds a
  // vertex of M, so M joins O: its vertices are blocked where they enter
  // I, a set that cuts one off is dropped, and none is a target. And a
  // set built from here has a count of |M| - left at least: each vertex of
  // M reached or newly blocked, and each block left over taken from a
  // vertex reached; where that is more than farbar, a count some set
  // gives, farmore builds nothing more. With few blocks left, M takes in
  // most of `rest`, and so cuts the many unions of small closed sets that
  // spend the last blocks on a few vertices. Measured at k = 10 on one
  // thread, this side alone: random graphs of 5 successors each at
  // n = 200, 6.0 -> 2.4 s; preferential attachment, 3 each, at n = 500,
  // 40 -> 18 s; the grid at n = 200, 42 -> 32 s; the torus as before.
  // Cost: a word operation a word for each vertex looked at, so only
  // where at most floorleft blocks are left: a pass over `rest` when
  // farmore begins, and over the successors of each target passed over
  // after (2, 3, 6 and all took about as long, before farshort). With
  // farshort, 8 cuts more than 4 where k is 20 or more: this side alone,
  // one thread, n = 200: random graphs of 3 successors each both ways,
  // k = 20, 18.7 -> 16.7 s, of 8 each, 2.6 -> 2.1 s, 8 each both ways,
  // k = 50, 3.7 -> 3.0 s; at k = 10 it took 0.98 to 1.07 times as long.
  static constexpr int floorleft = 8;
  int farcap = nobest; // a count some set gives, from the search from 1
  std::atomic<int> *farnear = nullptr; // the same, as that search goes on
  int farbar() const {
    int b = std::min(fart.best, farcap);
    if (farknown) b = std::min(b, farknown->load(std::memory_order_relaxed));
    if (farnear) b = std::min(b, farnear->load(std::memory_order_relaxed));
    return b;
  }
  void farforce(const Bits &rest, Bits &M, Bits look, int left) {
    for (look &= rest & ~M; look;) {
      Bits fresh{};
      each(look, [&](int u) {
        if (popcount(P[u] & M) > left) fresh.add(u);
      });
      M |= fresh, look = Bits{};
      each(fresh, [&](int w) { look |= V[w]; });
      look &= rest & ~M;
    }
  }
  // farshort -- for farmore: whether the `left` blocks still to place
  // cannot cut off `need` more of `rest` (neither in I nor blocked), M
  // those of rest that end up reached or blocked (farforce). A vertex u
  // of rest outside M is cut off only where all its predecessors in M
  // are blocked, as none of them is cut off; with c(u) of them, give each
  // a share 1/c(u) of u. The vertices cut off that have a predecessor in
  // M then number at most the shares that the blocked vertices of M
  // hold, so at most the `left` largest sums of shares; those with none
  // (z) are counted whole. farforce leaves each u at most `left`
  // predecessors in M, so c(u) <= floorleft and the shares are whole
  // 840ths. It cuts where M's own bound (|M| - left) does not: the
  // vertices outside M that could each be cut off alone need blocks of
  // their own, and the blocks left are few. Measured on this side alone
  // (the far build), one thread, k = 10: preferential attachment, 2
  // each, n = 200, over 20 s -> 10.3 s, and 3 each, n = 500, 11.4 ->
  // 8.3 s; 2 each both ways, n = 200, 2.2 -> 1.5 s; random graphs of 5
  // each, n = 200, 1.1 -> 0.7 s; small world, grids and tori within the
  // noise. Asked again after each target passed over too, it cut twice
  // as much on preferential attachment but cost up to 1.5 times the time
  // elsewhere (small world, random graphs of 8 each). Cost: a pass over
  // rest outside M, ending once z reaches need, a word operation a word
  // for each vertex, and one a predecessor in M.
  static constexpr int shares = 840; // 1 to 8 divide it
  static_assert(floorleft <= 8);
  std::vector<int> farshares; // each vertex's sum of shares
  bool farshort(const Bits &rest, const Bits &M, int left, int need) {
    if (need <= 0) return false;
    Bits cand = rest & ~M, ys{};
    if (popcount(cand) < need) return true;
    farshares.resize(cap);
    int z = 0;
    for (int u = firstof(cand); u >= 0; u = nextof(cand, u + 1)) {
      Bits pm = P[u] & M;
      int c = popcount(pm);
      if (c == 0) { // counted whole
        if (++z >= need) return false;
        continue;
      }
      each(pm & ~ys, [&](int y) { farshares[y] = 0; });
      ys |= pm;
      each(pm, [&](int y) { farshares[y] += shares / c; });
    }
    int top[floorleft] = {}; // the left largest sums, largest first
    each(ys, [&](int y) {
      for (int i = 0, x = farshares[y]; i < left; i++)
        if (x > top[i]) std::swap(x, top[i]);
    });
    int sum = 0;
    for (int i = 0; i < left; i++) sum += top[i];
    return z + sum / shares < need;
  }
  void farmore(Bits I, const Bits &X, Bits O, int left, int last,
               bool again = false, bool targets = true) {
    Bits cut = farcut(I, X);
    if (cut & O) return;
    I |= cut;
    Bits rest = all & ~I & ~X;
    int r = n - 1 - k - popcount(I);
    if (N w = C(popcount(rest), left); !again && r <= fart.best && !zero(w)) {
      if (r < fart.best && farknown) lower(*farknown, r);
      if (r < fart.best) farfam.clear();
      record(&fart, r, w, X | lowest(rest, left), X | some(rest, left));
      if (farkeep && farfam.size() >= farmax)
        return void(farlost = fargone = true);
      if (farkeep) farfam.push_back({X, rest, Bits{}, left, 0, r});
    }
    if (left == 0 || !targets) return;
    // On the way back to where farside stopped, M is made as on the first
    // pass, which it does not depend on, but cuts nothing before the
    // target it stopped in: the path must be taken down again.
    bool floor = left <= floorleft, done = false;
    Bits M{};
    if (floor) {
      M = (O | D) & rest, farforce(rest, M, rest & ~M, left), O |= M;
      if (!again && (popcount(M) - left > farbar() ||
                     farshort(rest, M, left, r - farbar())))
        return;
    }
    int from = again ? farnext() : 0; // the targets below it are done
    each(farcand & ~I & ~X & ~O & ~Bits::below(last + 1), [&](int v) {
      Bits vb = Bits::bit(v);
      if (farlost || done || O.has(v)) return;
      if (v >= from) {
        farclose(I | vb, X, O, P[v] & ~I & ~vb & ~X, left, v, true);
        if (farlost) return farmark(v);
      }
      O |= vb;
      if (floor) {
        M.add(v), farforce(rest, M, V[v], left), O |= M;
        done = v >= from && popcount(M) - left > farbar();
      }
    });
  }

  // farmany -- farside to its end on threads of its own, beside the
  // threads of the search from vertex 1: this one and `more` more, once
  // the search has run as long as it waits for its own threads
  // (--threads-after, 10 ms by default). Each takes the next target of the first
  // level, with the targets below it passed over (O), as farmore's loop
  // would, into a tally and families of its own; every closed set is
  // built under one target, so the tallies merged are those of one pass.
  // The threads cut by each other's count (farbar), which drops only sets
  // of a count above the smallest. The first answers of a hard search
  // come from the vertex 1 side as often as from this one, so it gets
  // more threads only once a search has shown it is long: random graphs
  // at n = 200, k = 10 took 8 to 14 s here on one thread. Long is as
  // long as the search from vertex 1 waits for its own threads, which
  // these then share the cores with. Against 1 s, on 15 threads
  // at n = 200 to 500, k = 10: random graphs (5 each, 2 each both ways)
  // 0.86 -> 0.29 s and 1.19 -> 0.48 s, the grid 1.4 -> 0.8 s, the torus
  // 0.45 -> 0.2 s with 100 ms; 10 ms, against 100 ms: at n = 100, 2 each
  // both ways 0.12 -> 0.05 s, the torus 0.10 -> 0.04 s, and the grid at
  // n = 392, k = 45, 0.14 -> 0.06 s. Where the search from vertex 1
  // answers, up to 1.35 times its time (random, 3 each, n = 200).
  bool farmany(int more) {
    farbegun = true, fart = Tally{}, farfam.clear(), farpath.clear();
    farlost = fargone = false, farend = clock::time_point::max();
    farcand = spread(Bits::bit(1), all | Bits::bit(1)) & all & ~D;
    farmore(Bits{}, Bits{}, Bits{}, k, 0, false, false); // nothing more cut off
    Bits I0 = farcut(Bits{}, Bits{}); // what vertex 1 never reaches
    std::vector<int> tg;
    if (k > 0) each(farcand & ~I0, [&](int v) { tg.push_back(v); });
    std::atomic<std::size_t> next{0};
    std::atomic<bool> lost{false};
    FarPool fp;
    fp.busy = 1 + more;
    auto work = [&](Search &w) {
      w.farpool = &fp;
      for (std::size_t j; !lost && (j = next++) < tg.size();) {
        Bits vb = Bits::bit(tg[j]);
        w.farclose(I0 | vb, Bits{}, farcand & ~I0 & Bits::below(tg[j]),
                   P[tg[j]] & ~I0 & ~vb, k, tg[j], true);
        if (w.farlost) lost = true;
      }
      w.farserve(lost);
      w.farpool = nullptr;
    };
    // This thread works at once; the others are started beside it by one
    // on a small stack, which waits for them.
    std::vector<std::unique_ptr<Search>> ws(more);
    farquit = &lost, farmax = famsmax / (1 + more);
    std::thread starter([&] {
      std::atomic<int> id{0};
      threads(more, [&] {
        Search &w = *(ws[id++] = std::make_unique<Search>(*g));
        w.all = all, w.D = D, w.farkeep = farkeep, w.farstop = farstop;
        w.farknown = farknown, w.farquit = &lost, w.farmax = farmax;
        w.farcap = farcap, w.farnear = farnear;
        w.farbegun = true, w.farcand = farcand, w.farend = farend;
        work(w);
      });
    });
    work(*this);
    starter.join();
    farquit = nullptr, farmax = famsmax; // fart: the top's and this thread's
    for (auto &w : ws)
      if (w) {
        record(&fart, w->fart.best, w->fart.ways, w->fart.first, w->fart.some);
        fargone |= w->fargone;
      }
    for (auto &w : ws)
      if (w && farkeep && w->fart.best == fart.best)
        farfam.insert(farfam.end(), w->farfam.begin(), w->farfam.end());
    std::erase_if(farfam, [&](const Family &f) { return f.r != fart.best; });
    return !(farlost = lost);
  }

  // firstlp -- whether a node at `depth` takes lagrange's bound, from the
  // dive on: the first 2 that grow meets at each of the first 64 depths
  // (and at n = 64 to 2047 every node of the first 128, see lpall).
  // It costs a few max-flows, tens of nodes' time, and pays where it cuts
  // a subtree of many more; the first nodes at each depth after the best
  // count fell, on the path the search then goes down, hold the largest.
  // Measured: a relabelled grid at n = 392, k = 45, 5.3 s -> 0.39 s on one
  // thread (with the first 16 at each depth; 2 took as long, and cost
  // searches of 10 to 30 ms at n <= 54 less). Taken at every node, random
  // graphs at n = 200 ran up to 4 times slower, and with the nodes chosen
  // by the share that cut times the size of a subtree there, measured as
  // the search went, 2 to 4 times. The cut stays exact whichever nodes
  // take it.
  // Past the dive, at n = 64 to 2047, every node shallower than lpall
  // takes it too, under the same hold: where the relaxation cuts, it cuts
  // near the root, and the first nodes of each depth alone missed most of
  // it. Measured on 15 threads: the mutated torus at n = 345, k = 60,
  // 1.15 -> 0.36 s; random, 5 each both ways, n = 100, k = 50, 5.3 ->
  // 2.6 s; two rows that ran out of 10 s finish (preferential attachment,
  // 2 each, n = 500, k = 10; the ring of paths at n = 500, k = 50). Where
  // its cuts save little, up to 1.9 times slower (the ring of paths at
  // n = 200, k = 50: 95 -> 180 ms). Elsewhere they saved less than they
  // cost: at n <= 54, searches of 20 to 50 ms took up to 1.9 times as
  // long, and at n = 2000 and 5000, where each bound costs tens of ms,
  // trees with cross edges at k = 10 took 1.3 to 1.6 times. That was
  // with lpall = 32; once the network was built on heads, 128 (or 64)
  // took a ring of 102 paths at n = 500, k = 50, where the search goes
  // deep, 6.9 -> 0.15 s on 15 threads, and moved no other slow row of
  // bench (f) and hard/large past the noise of one turn. Once the hold
  // below was a half, n = 1024 to 2047 gained too: the tree with cross
  // edges at n = 2000, k = 10, 302 -> 157 ms, and at k = 20 10.5 ->
  // 0.50 s (15 threads, medians of 3); the other rows at n = 2000, k = 2
  // to 50, within the noise. At n = 5000 it changed little (the tree,
  // k = 10: 450 -> 366 ms), so it stops at 2047 (lpevery).
  // The bounds that cut nothing are held to 10 ms and half the time the
  // search has taken on the thread (lpidle): at n = 10000, k = 2, each of
  // the 63 once took 60 ms and none cut, 40% of the search. Those that
  // cut are not counted, and at n <= 54, where a bound takes 0.1 ms, the
  // 10 ms leave every node that asks its bound. Held to an eighth, as
  // before, the hold stopped the bounds of searches where a third of the
  // nodes that ask are not cut, and yet the bounds that cut pay for those
  // (on 15 threads, random, 2 each both ways, n = 200, k = 50: 2.5 ->
  // 1.3 s; preferential attachment, 3 each, n = 200, k = 20: 2.4 ->
  // 1.4 s); at n = 2000 to 10000, k = 2, it moved nothing past the noise.
  static constexpr int lpdepths = 64, lpall = 128;
  static constexpr bool lpevery = words > 1 && words <= 32; // n = 64 to 2047
  unsigned lpmet[lpdepths] = {}; // nodes that asked at each depth
  bool lpon = false; // from the dive on
  clock::duration lpidle{}; // in bounds that cut nothing
  bool firstlp(int depth) {
    using namespace std::chrono_literals;
    bool every = lpevery && depth < lpall;
    return lpon && (every || (depth < lpdepths && ++lpmet[depth] <= 2)) &&
           2 * lpidle <= clock::now() - started + 20ms;
  }

  // oneway -- the vertices x of L whose one way in is from a reached
  // vertex u: every edge into x but from u (and x) comes from a blocked
  // vertex. Such an x is reached in every set of the smallest count: were
  // it blocked, blocking u instead would still cut it off, since every
  // path to it passes u, and would cut off u as well, so k blocks would
  // leave one fewer reached. That holds whatever a branch's constraints
  // are (fixed, the prefix -b asks for, a piece's budget: the swap stays
  // in the piece), and every tally wants only sets that can be of the
  // smallest count, so nothing it counts is lost. On chains (a path of many
  // vertices, as in a ring of paths) the search then branches only where a
  // chain starts or two ways meet; measured on a ring of 22 paths, n = 200,
  // k = 10: more than 10 s -> 0.09 s. Cost: a step an edge into each vertex
  // of L.
  Bits oneway(const Bits &L, const Bits &R, const Bits &X) const {
    Bits z{};
    each(L, [&](int x) {
      int u = -1;
      auto one = [&](int p) { // false once a second way in shows
        if (p == x || X.has(p)) return true;
        if (u >= 0) return false;
        return u = p, true;
      };
      if (shortin(x)) {
        for (int p : in(x))
          if (!one(p)) return;
      } else {
        Bits w = P[x] & ~X;
        w.del(x);
        if (popcount(w) != 1) return;
        u = first(w);
      }
      if (u >= 0 && R.has(u)) z.add(x);
    });
    return z;
  }

  [[gnu::noinline]] int nodeout(const Bits &U, Bits &R, const Bits &X,
                                Bits &F, Bits &Q, Bits &seen, int left,
                                int depth, Tally *t, int from, int pb,
                                int &spare) {
    return node(U, R, X, F, Q, seen, left, depth, t, from, pb, spare);
  }

  // node -- one node of grow: tally the branch and return -1 where it ends
  // here, else the frontier vertex to branch on, with R, F and Q as the
  // node leaves them, `seen` all that is decided or on the frontier, and
  // nb a lower bound on every count in the branch. pb: grow's lb, a bound
  // that holds here already; spare: grow's, and on return the reach
  // side's (lean)
  int node(const Bits &U, Bits &R, const Bits &X, Bits &F, Bits &Q, Bits &seen,
           int left, int depth, Tally *t, int from, int pb, int &spare) {
    // reached as soon as they are on the frontier: the vertices `fixed`,
    // those some other vertex than vertex 1 dominates (dominees), and
    // those with one way in (oneway). Below a node that decided `from`,
    // only its successors can have come to one way in: those it leads to,
    // if it was reached, or those that lost it as a way in, if blocked.
    for (Bits look = from < 0 ? F : F & V[from];;) {
      Bits z = F & (fixed | doms);
      if (!plain) z |= oneway(look, R, X);
      if (!z) break;
      Bits was = F;
      R |= z, Q &= ~R;
      each(z, [&](int x) { F |= V[x]; });
      F &= U & ~R & ~X;
      look = F & ~was;
    }
    int r = popcount(R), nf = popcount(F);
    Bits rest = U & ~R & ~X, free = rest & ~fixed; // undecided; blockable
    if (nf <= left) {                              // block the whole frontier
      if (r <= t->best) {
        record(t, r, C(popcount(free) - nf, left - nf),
               X | F | lowest(free & ~F, left - nf),
               X | F | some(free & ~F, left - nf));
        keep(t, r, X | F, free & ~F, left - nf);
      }
      return -1;
    }
    if (left == 0) { // nothing more may be blocked: all F reaches is reached
      int c = r + popcount(spread(F, rest));
      if (c <= t->best) record(t, c, N(1), X, X), keep(t, c, X);
      return -1;
    }
    seen = ~U | R | X | F;
    // what the frontier reaches through the undecided vertices, made once
    // a node (F and rest stay as they are from here on)
    Bits wr{};
    bool haswr = false;
    auto reach = [&]() -> const Bits & {
      if (!haswr) wr = spread(F, rest), haswr = true;
      return wr;
    };
    // The bounds take the forced vertices Q as frontier too (E): trees
    // root a tree at each and lagrange hangs its entry on the source, as
    // each asks only that its roots end up reached unless blocked, which
    // a forced vertex does. That holds the relaxation to cuts where Q is
    // reached or blocked, so it cuts where few blocks are left against
    // many ways in (force finds more there). Measured on 15 threads,
    // medians of 3 in turns: random, 3 each, n = 1000, k = 5, 5.85 ->
    // 1.33 s; 5 each 5.34 -> 0.33 s; 2 each 1.11 -> 0.72 s, its nodes on
    // one thread 70,813 -> 45,189 (the relaxation's part alone); at k = 10
    // to 50 and at n = 2000 within the noise. Cost: a set step a word.
    Bits E = F | Q;
    int goal = t->best == nobest ? nobest : t->best - r;
    int skip = spare; // see lean
    spare = 0;
    if (lean(left) && skip > 0) {
      nb = pb, spare = skip - 1;
    } else {
      if ((nb = r + trees(seen | Q, E, left, goal)) > t->best) return -1;
      if (lean(left) && goal != nobest)
        spare = std::clamp(t->best - nb - 2, 0, 8);
    }
    if (std::size_t(depth) < kept.size())
      kept[depth].ok = kept[depth].lined = false;
    if (!plain && firstlp(depth)) {
      if (int lb = keptbound(U, R, X, left, depth); lb >= 0) {
        nb = std::max(nb, lb);
      } else {
        auto was = clock::now();
        Seed sd = linesfrom(U, R, X, depth);
        lb = r + lagrange(E & reach(), reach(), left,
                          t->best == nobest ? -1 : t->best - r, sd);
        if (lb > t->best) return -1;
        if (lpopt || lined) {
          if (kept.empty()) kept.resize(lpevery ? lpall : lpdepths);
          kept[depth] = {U, R, X, lpR, lpX, left, lb, lpopt, lines, lined};
        }
        nb = std::max(nb, lb), lpidle += clock::now() - was;
      }
    }
    if (!plain && left == 1) return dominated(X, F, reach(), free, r, t), -1;
    if (!plain && depth < forcedepth)
      Q = force(F, rest, reach(), Q, left);
    else if (!plain && propagating)
      Q = propagate(F, rest, Q, left);
    if (int lo = r + popcount(F | Q) - left; lo > t->best) return -1;
    else nb = std::max(nb, lo);
    Bits opens{}; // what the frontier opens
    // Branch on the frontier vertex that opens the most, the lowest of
    // those; while the memo is on, the one of them with the most ways in
    // (indeg). That is where paths meet, as a ring's last vertices, and
    // deciding those first leaves the same states behind whatever was
    // blocked before, for the memo to find again: on one thread, the ring
    // of 22 paths of 12, relabelled, 1.36 s -> 59 ms, and 40 paths of 20,
    // k = 18, over 20 s -> 0.48 s. Any frontier vertex keeps the tally
    // exact.
    int u = -1, most = 0;
    each(F, [&](int x) {
      int c = 0;
      if (shortout(x)) {
        for (int y : out(x))
          if (!seen.has(y)) opens.add(y), c++;
      } else {
        Bits o = V[x] & ~seen;
        opens |= o, c = popcount(o);
      }
      if (c > most || (c == most && memoon && c > 0 && indeg[x] > indeg[u]))
        most = c, u = x;
    });
    if (u < 0) return close(X, F, free, r, left, t), -1; // nothing opens
    // Wr, the undecided vertices that may still be reached, only where it
    // can close the branch (all that opens is forced) or split it
    bool closes = Q && !(opens & ~Q),
         split = !plain && depth < piecedepth && !nopieces;
    Bits Wr = closes || split ? reach() : Bits{};
    if (closes && !(Wr & ~F & ~Q)) return close(X, Wr, free, r, left, t), -1;
    if (split && pieces(X, free, Wr, F, Q, r, left, depth, t)) return -1;
    return u;
  }

  // lean -- whether a node with `left` blocks left may go without the
  // bound from trees, on the reach side of one that took it. With 2
  // blocks left, that bound grows its trees over nearly all the frontier
  // reaches, a pass over the edges, some 40 us a node at n = 2000; and
  // along a path of reach decisions it moves by about one a node. So
  // where it came out s below the best count, the next s - 2 nodes on
  // that path (8 at most) do without it and keep their parent's bound
  // (nb), which holds for their branches too. A bound not taken cuts
  // nothing, so no count changes, only what is searched: a branch it
  // would have cut holds no set of the smallest count. The blocking
  // sides take their own bounds (one block left: trees, then a dominator
  // tree). Measured in turns, medians of 9: random, 3 each, n = 2000,
  // k = 2, whose 564 nodes with both blocks left are one chain, 68 -> 56
  // ms on 15 threads, 199 -> 185 ms on one; on 15 threads, medians of 3,
  // the 61 cases of (f) at n = 1000 and 2000 that finish, median 0.98x
  // (the tree with cross edges, n = 2000, k = 10, 337 -> 316 ms), largest
  // 1.07x. Only at 16 words or more (n >= 512), where the pass is long:
  // at n = 200 to 500 it changed nothing (median 0.99x over 29 cases).
  bool lean(int left) const { return !plain && words >= 16 && left == 2; }

  // Task -- a subtree to search: grow's arguments, lb its bound
  struct Task {
    Bits R, X, F, Q;
    int left, depth, lb;
  };

  // A search on one thread first, and on `jobs` threads once it has run
  // threadsafter ms: then it stops (timing, until, aborted), and the
  // branches it had not finished go on as subtrees on the threads (see
  // unfinished), each tallied alone and the tallies merged by record,
  // which is exact in any order (the smallest count, the ways of it
  // summed, the lexicographically first set, the vertices in any).
  // The first search counts those ms from its first answers on (began),
  // which take 6 to 100 ms at n = 300 to 1000, and the dive and the
  // memo's trial (memoat) move up with the threads. Measured on 15
  // threads, medians of 3, 38 rows of (f) and hard/ of 50 ms or more:
  // median 0.96x; random, 8 each, n = 200, k = 10, 31 -> 24 ms (9 runs);
  // the relabelled grid at n = 392, k = 45, 61 -> 50 ms. With the memo's
  // trial left where it was, the ring of 22 paths of 12 took 1.14 times
  // as long.
  bool timing = false, aborted = false;
  clock::time_point began{}; // of the first answers (run)
  bool checks = false; // whether grow calls tick: timing, watching,
                       // diving, on runtasks' threads, or a search that
                       // gives up at quitat (collected)
  std::atomic<bool> *giveup = nullptr;
  clock::time_point quitat;
  unsigned ticks = 0;
  clock::time_point until;
  Tally *top = nullptr; // the tally of the search, or of the subtree a
                        // thread runs; others are pieces'
  Tally *acc = nullptr; // the thread's tally of the subtrees it ran
  int slot = 0;         // the thread's in slots (watch.h)
  int nb = 0;           // see node
  int lowpending = nobest; // the least lb of the branches a halt left

  // pend -- a branch of bound lb left undone by a halt
  void pend(const Tally *t, int lb) {
    if (t == top) lowpending = std::min(lowpending, lb);
  }
  // unfinished -- a branch of the search that the stop at threadsafter
  // left undone, as a subtree for the threads: the branch where the stop
  // came, then, as the search unwinds, each blocking side not yet begun,
  // deepest first. With what the search tallied before the stop, they
  // hold every blocking set once. So the threads go on where the one
  // thread was, with its best count, rather than open the tree again
  // from the root: a relabelled grid at n = 392, k = 45, had its top
  // nodes' bounds (tens of ms) taken again on each thread, and met its
  // best counts 150 ms later than on one thread (15 threads: 0.52 s ->
  // 0.17 s, one thread 0.36 s). The largest are opened further in place
  // (widest), so that each thread starts on a large one; sorted by size
  // instead, the branches near where the search stopped, which held its
  // better counts, came last, and the grid took more than 10 s.
  std::vector<Task> *undone = nullptr; // while the first phase runs
  void unfinished(const Tally *t, const Bits &R, const Bits &X, const Bits &F,
                  const Bits &Q, int left, int depth, int lb) {
    if (undone && t == top && aborted)
      undone->push_back({R, X, F, Q, left, depth, lb});
  }

  // bound -- node's lower bounds for a branch of grow, without its
  // tallies: for what a halt leaves undone, a few branches a thread
  int bound(const Bits &U, const Bits &R, const Bits &X, const Bits &F,
            const Bits &Q, int left) {
    int r = popcount(R);
    if (popcount(F) <= left) return r;
    if (left == 0) return r + popcount(spread(F, U & ~R & ~X));
    return std::max(r + trees(~U | R | X | F, F, left),
                    r + popcount(F | Q) - left);
  }

  // The share of all blocking sets the search has settled, for the
  // progress line. A branch holds the C(u, left) blocking sets of the u
  // blockable vertices neither reached nor blocked in it, and the two
  // sides of a branch share its sets; so summing the shares of the
  // branches that end at depths up to measuredepth, and of those at that
  // depth when they end, counts each set once. Subtrees handed to another
  // thread are counted there, whole. Cost: a few lookups and an exp at a
  // node that near the root, only while the line is drawn.
  static constexpr int measuredepth = 20;
  bool measuring = false;
  double mydone = 0; // settled here, not yet added to done
  std::vector<double> lf; // lf[i] = log(i!) + log C(n - 1, k)
  double share(const Bits &R, const Bits &X, int left) const {
    int u = n - 1 - popcount(R) - popcount(X);
    return std::exp(lf[u] - lf[left] - lf[u - left]);
  }
  void settle(const Bits &R, const Bits &X, int left) {
    if (!halt.load(std::memory_order_relaxed)) mydone += share(R, X, left);
  }
  // settleleft -- settle a branch at measuredepth as it ends, but for the
  // subtrees a stop at threadsafter left in it (undone from entry `from`
  // on), which the threads count as they finish them
  void settleleft(const Bits &R, const Bits &X, int left, std::size_t from) {
    if (!aborted) return settle(R, X, left);
    double s = share(R, X, left);
    for (std::size_t i = from; undone && i < undone->size(); i++)
      s -= share((*undone)[i].R, (*undone)[i].X, (*undone)[i].left);
    if (!halt.load(std::memory_order_relaxed)) mydone += s;
  }
  void measure() {
    lf.assign(n + 1, 0);
    double all = std::lgamma(n) - std::lgamma(k + 1) - std::lgamma(n - k);
    for (int i = 0; i <= n; i++) lf[i] = std::lgamma(i + 1) + all;
    measuring = true;
  }

  // The dive (see dive) costs a few max-flows a level, more than a small
  // input's whole search, so it waits as the threads do (threadsafter):
  // from diveat on, the first tick of the search's own tally tries it,
  // with a tenth of the time the search has taken so far (divemin at
  // least: 10 ms, twice that after each try that gave up), and where that
  // was too short tries again once the search has taken ten times as
  // long; so dives that give up cost a long search a few tens of ms and a
  // tenth of its time at most. (With 10 ms every time, a grid at n = 135
  // whose dive takes 11 ms gave up at 10 ms and at 0.1 s, and found its
  // count at 1 s: 1.2 s in all, against 0.13 s.) A better count it finds
  // becomes the search's best, to cut by: some set gives it, so the
  // branches it cuts hold no set of the smallest count, and the sets
  // tallied at a larger one are dropped, as record would drop them.
  // With threads, the first phase ends where the dive would start, the
  // bound on from there for every thread (lpon, tick), and the dive is the
  // pool's first thread's (serve): dived in the first phase, it held all
  // the threads back for its 5 to 11 ms, and mostly gave up. Measured on
  // 15 threads, medians of 3: the relabelled grid at n = 392, k = 45,
  // 80 -> 67 ms; the grid at n = 200, k = 10, which farside answers, 563
  // -> 372 ms; rows of 40 to 60 ms a quarter faster. With the bound left
  // off for the other threads until the dive ended, the mutated torus at
  // n = 345, k = 60 took 3.8 times as long.
  bool diving = false;
  clock::time_point started, diveat;
  clock::duration divemin = std::chrono::milliseconds(10);
  int divebest = nobest; // what the dive found, blocking diveset
  Bits diveset{};
  void trydive(Tally *t) {
    auto now = clock::now();
    if (now < diveat) return;
    Bits S;
    lpon = true;
    auto most = std::max<clock::duration>((now - started) / 10, divemin);
    int c = dive(&S, now + most);
    if (c == nobest) {
      divemin *= 2;
      return void(diveat = now + 9 * (now - started));
    }
    diving = false;
    if (c < t->best)
      setbest(t, c), divebest = c, diveset = S;
  }

  // On one thread, the search from the other side (farside) takes turns
  // with this one: from threadsafter on, a quarter of the time taken so
  // far, then a wait of 3 times as long as that turn took, each turn going
  // on where the last stopped, until it answers, which ends this search
  // (farwon, aborted). So it takes a quarter of the time: where it never
  // answers, the search takes 4/3 of its own time, and where it does, it
  // answers within about 4 times its own. With an eighth (and 8/7), on one
  // thread, where it answers at n = 100 to 500, k = 10 and 50: random
  // graphs 5.4 -> 2.9 s and 11.0 -> 5.4 s, the grid 13.0 -> 6.5 s, the
  // torus 2.8 -> 1.4 s; where it does not, up to 1.3 times the time
  // (the ring of 22 paths 1.7 -> 2.3 s); with half, those 1.75 to 2.6
  // times.
  // Each turn is about twice as long as the last, so a resumption costs
  // nothing that shows; the first, as long as it is, settles at once what
  // farside answers in a few ms (the slowest inputs at n <= 54: with a
  // first turn of a sixteenth, searches of 15 to 20 ms took a third
  // longer). With threads, it runs on threads of its own beside them
  // (search, farmany).
  static constexpr int farshare = 4;
  bool faring = false, farwon = false;
  clock::time_point farat;
  void tryfar() {
    auto now = clock::now();
    // once it has answered, the ticks of the search unwinding after it
    // must not start it again: its tally would count each set twice
    if (farwon || now < farat || fargone) return;
    farcap = top->best;
    if (farside(now + (now - started) / farshare))
      return void(farwon = aborted = true);
    farat = now + farshare * (clock::now() - now); // the turn, 3 times it
    if (fart.best < top->best) // some set gives it: cut by it, as sharebest
      setbest(top, fart.best);
  }

  // tick -- every 256 nodes where checks is set: the best count shared
  // with the other threads, a dive, whether the time before threads is
  // up, and what the progress line shows. Out of line, as yieldcheck is:
  // inlined into grow they made it slower (random, 8 each both ways,
  // n = 200, k = 50, on 8 threads: 2.63 -> 2.82 s)
  [[gnu::noinline]] void tick(Tally *t) {
    if (pool && t == top) sharebest(t);
    if (diving && t == top && !timing) trydive(t); // threads: see trydive
    if (timing && clock::now() > until) aborted = true, lpon = lpon || diving;
    if (memoable && !memoon && !memolooks && t == top && clock::now() >= memoat)
      memoon = true, degrees();
    // not once threads are to start: farmany begins farside anew on its
    // own, and a turn here, 2.5 ms at 10 ms, would hold them back
    if (faring && t == top && !pool && !aborted) tryfar();
    if (giveup && clock::now() > quitat) giveup->store(true);
    if (!watching && !yield) return;
    if (mydone != 0) done += mydone, mydone = 0;
    if (yield && t == top && !yield->load(std::memory_order_relaxed))
      yieldcheck();
    if (watching && t == top) publish();
  }
  // sharebest -- the best count found on any thread, for t to cut by,
  // and t's for the others: every thread's is a count some set gives, so
  // a branch bound to exceed it holds no set of the smallest count. The
  // sets t tallied at a larger count are dropped, as a better count would
  // drop them in the merge.
  void sharebest(Tally *t) {
    int b = pool->known.load(std::memory_order_relaxed);
    if (farknown) b = std::min(b, farknown->load(std::memory_order_relaxed));
    if (b < t->best) setbest(t, b);
    lower(pool->known, t->best);
    if (nearknown) lower(*nearknown, t->best);
  }
  void publish() {
    int b = top->best;
    double w = approx(top->ways);
    if (acc && acc->best <= b)
      w = (acc->best == b ? w : 0) + approx(acc->ways), b = acc->best;
    slots[slot].best.store(b, std::memory_order_relaxed);
    slots[slot].ways.store(w, std::memory_order_relaxed);
  }

  // search -- grow from the root, X blocked and F the frontier, with
  // `left` to block, into t; with --part, only that part of the tree
  void search(const Bits &X, const Bits &F, int left, Tally *t) {
    top = t, checks = watching || giveup || diving || faring;
    farwon = false; // of this search: later ones (-b's) may not take it
    farbegun = fargone = false;
    if (partof) return part(X, F, left, t);
    started = clock::now(), lpidle = {};
    diveat = farat = memoat = started + std::chrono::milliseconds(threadsafter);
    // the far build's turns end at their first look at the clock, every
    // 64 nodes, so that each answer is also one resumed all the way
    if (faronly && faring) {
      farcap = t->best;
      while (!fargone && !halt.load(std::memory_order_relaxed))
        if (farside(clock::now())) return takefar(t);
    }
    if (jobs <= 1) {
      grow(all, Bits{}, X, F, Bits{}, left, 0, t);
      if (farwon) takefar(t);
      return;
    }
    std::vector<Task> rest; // what the first phase leaves (unfinished)
    timing = checks = true, aborted = false, undone = &rest;
    until = (phase == 1 ? began : clock::now()) +
            std::chrono::milliseconds(threadsafter);
    diveat = std::min(diveat, until), memoat = std::min(memoat, until);
    grow(all, Bits{}, X, F, Bits{}, left, 0, t);
    timing = false, checks = watching || giveup, undone = nullptr;
    if (farwon) return takefar(t);
    if (aborted && !(giveup && *giveup)) {
      aborted = false; // t keeps what the first phase finished
      if (!faring) {
        runtasks(widest(std::move(rest), t, 4 * std::size_t(jobs), true, jobs),
                 t, jobs);
      } else {
        // the threads and farside side by side, the first to answer
        // stopping the other, on half the jobs each (see farjobs for when
        // farside takes more), so that -j N runs N threads. Measured on
        // 15 cores against 15 threads here and 8 more for farside,
        // medians of 3 over 22 slow rows of bench (f) and hard/large:
        // median 0.92x, the grid at n = 200, k = 10, 608 -> 462 ms; the
        // worst, the mutated torus, which the threads here answer, 0.89
        // -> 1.33 s. A third for farside: the grid at n = 500, k = 10,
        // 2.8 -> 3.4 s.
        std::atomic<bool> rstop{false}, fstop{false};
        std::atomic<int> known{nobest};
        Search f(*g);
        f.all = all, f.D = D, f.farkeep = farkeep, f.farstop = &fstop;
        f.farknown = farknown = &known;
        std::atomic<int> nearbest{t->best}; // lowered by sharebest
        f.farcap = t->best, f.farnear = nearknown = &nearbest;
        auto *was = giveup;
        giveup = &rstop, quitat = clock::time_point::max();
        std::atomic<int> who{0}, yielded{0};
        int fj = farjobs(t->best); // farside's, this thread among them
        Joinable jn;
        joinable = &jn, yieldstop = &fstop;
        if (!cutsmall(t->best)) yield = &yielded; // see yieldcheck
        threads(2, [&] {
          if (who++ == 0) {
            if ((farwon = f.farmany(fj - 1)))
              rstop = true;
            else if (yielded == 2)
              threads(fj, [&] { join(); });
          } else {
            runtasks(widest(std::move(rest), t, 4 * std::size_t(jobs), true,
                            jobs - fj),
                     t, jobs - fj);
            fstop = true;
          }
        });
        giveup = was, aborted = false, farknown = nullptr;
        nearknown = nullptr, joinable = nullptr, yield = nullptr;
        yieldstop = nullptr;
        fart = f.fart; // for the stop line, if that is how it ends
        if (farwon) farfam = std::move(f.farfam), takefar(t);
      }
    }
    if (mydone != 0) done += mydone, mydone = 0;
  }

  // farjobs -- farside's share of the jobs when the threads start, best
  // the count found by then: half, or all but one where that count leaves
  // a set cut off of at most farsmall vertices (n - 1 - k - best),
  // the kind of answer farside reaches first (dense random graphs, where
  // blocks cut off little), and a quarter where it leaves more than
  // farwide (below). Either side may answer, so the answer stays
  // exact whatever the share; only the time moves. On the rows of bench
  // (f) looked at, the count at the start left 2 to 8 cut off where
  // farside answered first, and 16 to 98 where the search from vertex 1
  // did, but for grids (25 and 32, farside first: they keep half). Given
  // 11 of 15 threads where 7 was its share, farside answered up to 1.6
  // times as fast, and where the search from vertex 1 answers, with 4 of
  // 15, that took up to 1.7 times as long. Measured on 15 threads, least
  // of 3 in turns over 83 rows of 50 ms or more of (f) at n = 100 to 2000
  // and hard/: median 0.95x (quartiles 0.87x and 1.00x); random, 5 each,
  // n = 200, k = 20: 5.6 -> 4.0 s; 3 each both ways, n = 200, k = 50:
  // 2.8 -> 1.8 s; the torus at n = 500, k = 10: 0.86 -> 0.53 s; on 8
  // threads (6 against 4) the first 9.7 to 10.6 -> 6.8 to 7.1 s.
  // All but one (14 of 15) against three quarters (11): on 15 threads,
  // medians of 3 in turns, over the 44 rows of (f) at n = 100 to 2000 and
  // hard/large of 30 ms to 10 s where the count left at most farsmall:
  // median 0.88x, quartiles 0.81x and 0.99x; random, 3 each both ways,
  // n = 200, k = 20: 2.64 -> 2.12 s; the torus at n = 500, k = 10: 570
  // -> 466 ms; `hard/large/sparse-10-n421-k25`: 6.8 -> 5.5 s. Slower on
  // three searches of 34 to 77 ms: preferential attachment, 3 each,
  // n = 1000, k = 5, 34 -> 48 ms; random, 5 each both ways, k = 10,
  // n = 1000, 39 -> 49 ms, and n = 2000, 77 -> 87 ms.
  // Where the count leaves more than farwide cut off, farside has a
  // quarter: on 72 rows of (f) at n = 100 to 1000 where farside ran beside
  // the threads (-j 5), it answered first on none of the 23 with more than
  // 40, and on 2 of the 17 with 12 to 40 (the grids above). Measured on 15
  // threads (12 against 3), medians of 3: the mutated torus at n = 345,
  // k = 60, 182 -> 136 ms; the ring of paths at n = 500, k = 50, 94 -> 69
  // ms; no row of the 21 looked at slower past noise.
  static constexpr int farsmall = 12, farwide = 40;
  int farjobs(int best) const {
    if (best < nobest && n - 1 - k - best > farwide)
      return std::max(1, jobs / 4);
    return cutsmall(best) ? jobs - 1 : jobs / 2;
  }
  bool cutsmall(int best) const {
    return best < nobest && n - 1 - k - best <= farsmall;
  }

  // yieldcheck -- whether farside, on half or a quarter of the threads beside
  // the pool (not where it took more, see farjobs), stops and leaves them to
  // the pool: once, at the first tick of a pool's thread from ten times
  // threadsafter on (100 ms), where the search from vertex 1 has by then
  // settled at least yieldshare of all blocking sets (done, the share the
  // progress line shows), it is the one that answers. On 15 threads, at
  // 100 ms, over the 20 rows of bench (f) and hard/large of 100 ms or more
  // looked at: 66% to 99% where this search answered but for the mutated
  // torus (4%); 20% and 4% on the two grids, where farside answered with
  // half; 2% to 69% where it answered with three quarters, its share
  // there then. Either side answers exactly alone, so the answer stays
  // exact whichever stops; a wrong call costs farside's answer. Cost:
  // done kept on every search that starts threads, a few lookups and an
  // exp at a node of the first 20 depths.
  // From twice threadsafter (20 ms) farside yields sooner, as soon as that
  // share is settled and the pool's best count is below farside's: behind
  // on both, it is neither the side that answers nor one whose count helps
  // the pool cut. Measured on 15 threads, medians of 5 in turns: random, 8
  // each, n = 100, k = 50, 56 -> 44 ms; the small-world ring at n = 200,
  // k = 10, 135 -> 95 ms. Yielding on the share alone from 20 ms made
  // random, 5 each both ways, n = 100, k = 50, take 616 ms instead of 304:
  // there farside's count was the pool's at 20 ms, and its better one
  // came later.
  static constexpr double yieldshare = 0.3;
  std::atomic<int> *yield = nullptr; // 0 undecided, 1 farside goes on, 2 not
  std::atomic<bool> *yieldstop = nullptr; // farside's farstop
  [[gnu::noinline]] void yieldcheck() {
    using ms = std::chrono::milliseconds;
    auto now = clock::now();
    if (now < started + ms(2 * threadsafter)) return;
    bool late = now >= started + ms(10 * threadsafter);
    bool settled = done.load() >= yieldshare; // read once: done may fall
    if (!late && !(settled && nearknown->load() < farknown->load())) return;
    int to = settled ? 2 : 1, no = 0;
    if (yield->compare_exchange_strong(no, to) && to == 2)
      yieldstop->store(true);
  }

  // takefar -- farside's answer as the search's
  void takefar(Tally *t) {
    *t = fart, aborted = false, lowpending = nobest;
    if (fam) *fam = std::move(farfam), piecesat = nobest, famfull = false;
  }

  // part -- the search's part partno of partof: the tree opened the same
  // way in every part (widest), and its subtrees dealt out, the largest
  // first, each to the part with the fewest blocking sets so far, the
  // work a subtree takes growing with its sets. What the top nodes
  // settle is part 1's; the others keep only the best count it gives, to
  // cut by. Every blocking set falls in one part, and each part finds
  // every set of its own that can match the smallest count, so merging
  // the tallies is exact.
  void part(const Bits &X, const Bits &F, int left, Tally *t) {
    Tally t0 = *t;
    std::vector<Task> all = widest({{Bits{}, X, F, Bits{}, left, 0, 0}}, t,
                                   16 * std::size_t(partof)),
                      mine;
    if (partno != 1) t0.best = t->best, *t = t0;
    std::vector<double> load(partof, 0);
    for (const Task &s : all) { // all is largest first
      int to = int(std::min_element(load.begin(), load.end()) - load.begin());
      load[to] += std::exp(sets(s) - sets(all[0]));
      if (to == partno - 1) mine.push_back(s);
    }
    runtasks(std::move(mine), t, jobs);
  }

  // sets -- the log of the number of blocking sets in the subtree s
  double sets(const Task &s) const {
    int u = n - 1 - popcount(s.R) - popcount(s.X);
    return std::lgamma(u + 1) - std::lgamma(s.left + 1) -
           std::lgamma(u - s.left + 1);
  }

  // widest -- the subtrees `open` opened further, the one of the most
  // blocking sets first, tallying what their top nodes settle into t,
  // until `want` subtrees are open (or 8 want nodes have been opened);
  // returns them, the largest first, ties in the order they came, or with
  // `inplace` in the order given, each opened one's two sides where it
  // was. Cost: a node each, and a pass over the open subtrees for each.
  // With `least` (the pool's threads), it stops once that many are open
  // and it has run widetime: a node near the root can cost milliseconds
  // (the relaxation's max-flows) while every other thread waits, and the
  // pool's threads hand work to any of them that waits anyway (see
  // runtasks). Only which subtrees the threads start from moves, never
  // what they count. On 15 threads, the ring of paths at
  // n = 200, k = 50 spent 53 ms here opening 8 nodes for 14 idle threads
  // (38 subtrees open, 60 wanted). Not for part, whose tree must be the
  // same in every part.
  static constexpr auto widetime = std::chrono::milliseconds(1);
  std::vector<Task> widest(std::vector<Task> open, Tally *t, std::size_t want,
                           bool inplace = false, std::size_t least = 0) {
    std::vector<double> size;
    for (const Task &s : open) size.push_back(sets(s));
    auto stop = clock::now() + widetime;
    for (std::size_t step = 0; !open.empty() && open.size() < want && step < 8 * want;
         step++) {
      if (least && open.size() >= least && clock::now() > stop) break;
      std::size_t i = std::max_element(size.begin(), size.end()) - size.begin();
      Task s = open[i];
      open.erase(open.begin() + i), size.erase(size.begin() + i);
      Bits seen;
      int spare = 0; // the bound from trees taken here (lean)
      int u = node(all, s.R, s.X, s.F, s.Q, seen, s.left, s.depth, t, -1, s.lb,
                   spare);
      if (u < 0) {
        if (measuring) settle(s.R, s.X, s.left);
        continue;
      }
      Bits v = Bits::bit(u);
      Task two[] = {{s.R | v, s.X, (s.F & ~v) | (V[u] & ~seen), s.Q & ~v,
                     s.left, s.depth + 1, nb},
                    {s.R, s.X | v, s.F & ~v, s.Q & ~v, s.left - 1, s.depth + 1, nb}};
      std::size_t at = inplace ? i : open.size();
      open.insert(open.begin() + at, two, two + 2);
      size.insert(size.begin() + at, {sets(two[0]), sets(two[1])});
    }
    if (inplace) return open;
    std::vector<std::size_t> by(open.size());
    std::iota(by.begin(), by.end(), 0);
    std::stable_sort(by.begin(), by.end(),
                     [&](std::size_t a, std::size_t b) { return size[a] > size[b]; });
    std::vector<Task> out;
    for (std::size_t i : by) out.push_back(open[i]);
    return out;
  }

  // runtasks -- the subtrees `todo` on `count` threads, into t: the threads
  // take them from a queue, in the order given, and a thread that meets a branch while another
  // waits for work hands that branch's blocking side over as a subtree of
  // its own. Each subtree wants no count above the best known when it
  // starts, which cuts no branch that can still tie, and its tally is
  // merged into its thread's. Cost: a copy of the search's scratch per
  // thread, and a lock for each subtree handed over.
  struct Pool {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<Task> todo;
    int busy = 0, lowpending = nobest;
    std::atomic<int> idle{0}, known{nobest};
    std::vector<Tally> acc; // each thread's tally, by its id
    std::atomic<std::size_t> ids{0};
    int joined = 0; // threads come from farside (join), still here
    std::condition_variable gone; // a joined thread ended
  };
  Pool *pool = nullptr; // while runtasks runs, on the threads' copies

  // Where farside runs on threads beside the pool, and gives way (see
  // yieldcheck), its threads go on as more of the pool's: joinable holds
  // the pool while it takes them, and join is such a thread.
  struct Joinable {
    std::mutex mu;
    Pool *pool = nullptr;
  };
  Joinable *joinable = nullptr;
  void join() {
    Pool *p;
    {
      std::lock_guard l(joinable->mu);
      if (!(p = joinable->pool)) return; // the pool has ended
      std::lock_guard l2(p->mu);
      p->joined++;
    }
    serve(*p);
    std::lock_guard l(p->mu);
    p->joined--;
    p->gone.notify_all();
  }

  void handover(const Task &s) {
    std::lock_guard lock(pool->mu);
    pool->todo.push_back(s);
    pool->cv.notify_one();
  }

  void runtasks(std::vector<Task> todo, Tally *t, int count) {
    Pool p;
    p.todo.assign(todo.rbegin(), todo.rend()); // taken from the back
    p.known = t->best;
    p.acc.resize(std::max(count, jobs)); // and farside's, should they join
    if (mydone != 0) done += mydone, mydone = 0; // the first phase's, widest's
    if (watching) publish();
    if (joinable) {
      std::lock_guard l(joinable->mu);
      joinable->pool = &p;
    }
    threads(count, [&] { serve(p); });
    if (joinable) { // no more may join; those who have must end
      std::lock_guard l(joinable->mu);
      joinable->pool = nullptr;
    }
    {
      std::unique_lock lock(p.mu);
      p.gone.wait(lock, [&] { return p.joined == 0; });
    }
    for (const Tally &o : p.acc) record(t, o.best, o.ways, o.first, o.some);
    lowpending = std::min(lowpending, p.lowpending);
    if (watching) publish();
  }

  // serve -- a thread of runtasks' pool: subtrees from the queue until
  // none is left and none is being searched
  void serve(Pool &p) {
    std::size_t id = p.ids++;
    if (id >= p.acc.size()) return;
    Search w(*g);
    w.all = all, w.D = D, w.fixed = fixed, w.doms = doms, w.best = best;
    w.pool = &p;
    w.checks = true, w.measuring = measuring, w.lf = lf; // see sharebest
    w.giveup = giveup, w.quitat = quitat, w.nopieces = nopieces;
    w.lpon = lpon, w.farknown = farknown, w.nearknown = nearknown;
    w.yield = yield, w.yieldstop = yieldstop;
    w.memoon = memoable && (memoon || memolooks < memotrial);
    if (w.memoon) w.degrees();
    std::vector<Family> kept;
    if (fam) w.fam = &kept;
    // the first thread goes on with a dive that gave up before
    w.diving = diving && id == 0, w.started = started, w.diveat = diveat;
    w.divemin = divemin;
    Tally &mine = p.acc[id];
    w.acc = &mine, w.slot = 1 + int(id % maxjobs);
    std::unique_lock lock(p.mu);
    for (;;) {
      while (p.todo.empty() && p.busy > 0) {
        p.idle++;
        p.cv.wait(lock);
        p.idle--;
      }
      if (p.todo.empty()) break; // and none busy: all done
      Task s = p.todo.back();
      p.todo.pop_back();
      p.busy++;
      lock.unlock();
      Tally o{p.known.load()};
      w.top = &o;
      w.grow(all, s.R, s.X, s.F, s.Q, s.left, s.depth, &o, s.lb);
      if (measuring && s.depth > measuredepth) w.settle(s.R, s.X, s.left);
      lower(p.known, o.best);
      record(&mine, o.best, o.ways, o.first, o.some);
      if (watching) w.top = &mine, w.acc = nullptr, w.publish(), w.acc = &mine;
      lock.lock();
      if (--p.busy == 0 && p.todo.empty()) p.cv.notify_all();
    }
    p.lowpending = std::min(p.lowpending, w.lowpending);
    if (fam) {
      fam->insert(fam->end(), kept.begin(), kept.end());
      piecesat = std::min(piecesat, w.piecesat), famfull |= w.famfull;
    }
    if (w.mydone != 0) done += w.mydone;
    if (w.divebest < divebest) divebest = w.divebest, diveset = w.diveset;
  }

  // threads -- f on each of `count` threads, with stacks as deep as a
  // search may go, until all return
  template <class F> static void threads(int count, F f) {
    pthread_attr_t at;
    pthread_attr_init(&at);
    pthread_attr_setstacksize(&at, stacksize());
    std::vector<pthread_t> th(count);
    auto body = [](void *p) -> void * {
      (*static_cast<F *>(p))();
      return nullptr;
    };
    for (pthread_t &h : th)
      if (pthread_create(&h, &at, body, &f) != 0)
        die("cannot start a thread: %s", std::strerror(errno));
    for (pthread_t &h : th) pthread_join(h, nullptr);
    pthread_attr_destroy(&at);
  }

  // optimum -- the blocking sets of the smallest count that block every
  // vertex of blk and none of unb: the search again, under those
  // constraints, wanting only sets of the count already known. While it
  // runs, the vertices `fixed` may not be blocked.
  Tally optimum(const Bits &blk, const Bits &unb) {
    Tally t{best - 1}; // vertex 1 is not in the search's count
    fixed = unb;
    search(blk, D & ~blk, k - popcount(blk), &t);
    fixed = Bits{};
    if (t.best != best - 1) t.ways = 0;
    return t;
  }

  // bestlines -- every blocking set of the smallest count, one line each,
  // in lexicographic order. The first is known from the search and goes out
  // at once; listbest then finds them all, the first again, whose bytes
  // flush drops: all of them, where the line is longer than the buffer and
  // part of it went out before the rest was put.
  void bestlines(const Tally &ans) {
    std::size_t len = putset(ans.first);
    flush();
    std::vector<Bits> sets;
    if (std::vector<std::size_t> runs; collected(ans, sets, runs)) {
      bool put = false; // the first is out
      return inorder(sets, runs, [&](const Bits &s) {
        if (put) putset(s);
        put = true;
      });
    }
    if (halt.load()) return void(cut = true);
    drop = len;
    if (everyk(ans)) return isolate(core, ans.some & ~core, k - popcount(core));
    listbest(2, Bits{}, ans, true);
  }

  // collected -- every blocking set of the smallest count into S, as runs
  // in lexicographic order that begin at the offsets `runs` (see inorder),
  // from the families the search kept (keep), where it kept them all (none
  // came from pieces, and there were not too many), else from one more
  // search that keeps them and wants nothing but that count, so its
  // bounds cut from the start: where
  // the sets are at most setsmax (and fit in a gigabyte), are not all the
  // ways to choose k of the vertices in them (listbest writes those
  // straight out), and the search takes no longer than the first one took
  // (with pieces left to the search, it can take longer). Returns false
  // where it does not apply or gives up. Cost: a search, and finding the
  // runs the sets came in (or sorting them, where the runs are short).
  static constexpr u64 setsmax = 10'000'000;
  clock::duration took{};       // the first search's time
  std::vector<Family> firstfam; // the families it kept, with -b
  bool firstdone = false;       // whether they hold all the best sets
  bool collectable(const Tally &ans) {
    u64 most = std::min<u64>(setsmax, (u64{1} << 30) / sizeof(Bits));
    return ans.ways != 1 && ans.ways <= N(most) && !everyk(ans);
  }
  // everyk -- whether the sets are core with every choice of the rest
  // from the other vertices in use: with ans.ways such sets, every one
  // of them is there. core, the vertices in every set, is known where the
  // sweep answered, and empty otherwise.
  Bits core{};
  bool everyk(const Tally &ans) {
    return ans.ways == C(popcount(ans.some & ~core), k - popcount(core));
  }
  bool collected(const Tally &ans, std::vector<Bits> &S,
                 std::vector<std::size_t> &runs) {
    if (!collectable(ans)) return false;
    std::vector<Family> f;
    if (sweptall) {
      S = std::move(swepts);
    } else if (firstdone) {
      f = std::move(firstfam);
    } else {
      std::atomic<bool> quit{false};
      fam = &f, nopieces = true, giveup = &quit;
      quitat = clock::now() + took + std::chrono::milliseconds(20);
      Tally t{best - 1};
      search(Bits{}, D, k, &t);
      fam = nullptr, nopieces = false, giveup = nullptr, aborted = false;
      if (quit || halt.load()) return false;
    }
    S.reserve(std::size_t(approx(ans.ways)));
    for (const Family &m : f)
      if (m.r == best - 1)
        choose(m.P1, m.j1, [&](const Bits &a) {
          choose(m.P2, m.j2, [&](const Bits &b) { S.push_back(m.X | a | b); });
        });
    // A family's sets mostly come in order, and families are few: 1,581,592
    // sets of 12 successors each at k = 10 came from 26 of them, in 19
    // runs. std::sort took 93 ms over them, and merged (inorder) the whole
    // run took 62 ms instead of 130 (one thread, medians of 9).
    runs.assign(1, 0);
    for (std::size_t i = 1; i < S.size(); i++)
      if (before(S[i], S[i - 1])) runs.push_back(i);
    if (runs.size() > S.size() / 16)
      std::sort(S.begin(), S.end(), before), runs.assign(1, 0);
    std::size_t lo = 0;
    for (std::size_t r : runs)
      if (before(S[r], S[lo])) lo = r;
    if (N(S.size()) != ans.ways || S[lo] != ans.first)
      die("internal error: %zu blocking sets collected", S.size());
    return true;
  }
  // inorder -- f(s) for each set s of S in lexicographic order, where S is
  // runs in that order beginning at the offsets `runs`, the first at 0:
  // the runs merged through a heap of their next sets, the least on top.
  // Cost: two comparisons a level of the heap, for each set.
  template <class F>
  static void inorder(const std::vector<Bits> &S,
                      const std::vector<std::size_t> &runs, F f) {
    struct Run {
      std::size_t at, end;
    };
    std::vector<Run> h;
    for (std::size_t i = 0; i < runs.size(); i++)
      h.push_back({runs[i], i + 1 < runs.size() ? runs[i + 1] : S.size()});
    auto less = [&](const Run &a, const Run &b) {
      return before(S[a.at], S[b.at]);
    };
    auto down = [&](std::size_t i) { // sift h[i] down to its place
      for (std::size_t c; (c = 2 * i + 1) < h.size(); i = c) {
        if (c + 1 < h.size() && less(h[c + 1], h[c])) c++;
        if (!less(h[c], h[i])) return;
        std::swap(h[c], h[i]);
      }
    };
    for (std::size_t i = h.size(); i-- > 0;) down(i);
    while (!h.empty()) {
      f(S[h[0].at]);
      if (++h[0].at == h[0].end) h[0] = h.back(), h.pop_back();
      if (!h.empty()) down(0);
    }
  }

  // choose -- f(A) for every j-set A of the vertices P
  template <class F> static void choose(const Bits &P, int j, F f) {
    int v[64 * words], np = 0, at[64 * words + 1];
    each(P, [&](int x) { v[np++] = x; });
    if (j > np) return;
    for (int i = 0; i < j; i++) at[i] = i;
    for (;;) {
      Bits A{};
      for (int i = 0; i < j; i++) A.add(v[at[i]]);
      f(A);
      int i = j - 1;
      while (i >= 0 && at[i] == np - j + i) i--;
      if (i < 0) return;
      at[i]++;
      for (int l = i + 1; l < j; l++) at[l] = at[l - 1] + 1;
    }
  }

  // listbest -- print, in lexicographic order, the t.ways blocking sets of
  // the smallest count that block exactly blk among the vertices below v;
  // every vertex in one of them is in t.some, and when `known`, the first
  // of them is t.first. Deciding the vertices of t.some from v up in turn,
  // blocked first, visits the sets in that order: optimum finds those that
  // block the next one, and the rest are the others, so each choice costs
  // one search. When one set is left, or every way to finish is of the
  // smallest count, the lines are written straight out. Cost: at most n - 1
  // searches a line, and far fewer when choices are free.
  void listbest(int v, const Bits &blk, const Tally &t, bool known) {
    if (known && t.ways == 1) return void(putset(t.first));
    int left = k - popcount(blk);
    Bits later = t.some & ~blk & ~Bits::below(v);
    if (t.ways == C(popcount(later), left)) return isolate(blk, later, left);
    v = first(later);
    Bits b = Bits::bit(v);
    Tally tb = optimum(blk | b, all & Bits::below(v) & ~blk);
    if (halt.load(std::memory_order_relaxed)) return void(cut = true);
    if (!zero(tb.ways)) listbest(v + 1, blk | b, tb, true);
    if (t.ways > tb.ways && !cut)
      listbest(v + 1, blk, {best, t.ways - tb.ways, Bits{}, t.some & ~b}, false);
  }
  bool cut = false; // whether a halt cut listbest short

  // dot -- the graph in Graphviz DOT, with the first blocking set of the
  // smallest count marked: blocked vertices dark boxes, those the source
  // still reaches salmon, the rest (cut off) white; the source doubled. The
  // label says what is blocked, what it leaves reached and how many
  // blocking sets do as well, and a legend names the kinds of vertex.
  // Vertices keep their numbers as node names; named ones are labelled.
  void dot(const Tally &ans) {
    static const char *const reachedstyle = "fillcolor=\"#f4a582\"",
                             *const blockedstyle =
                                 "fillcolor=\"#404040\", fontcolor=white, "
                                 "shape=box";
    auto quoted = [](const std::string &t) { // t in a DOT string
      for (char c : t) {
        if (c == '"' || c == '\\') put("\\", 1);
        put(&c, 1);
      }
    };
    Bits blk = ans.first, reached = spread(Bits::bit(1), ~blk);
    putf("digraph blockreach {\n  labelloc=t;\n  label=\"k = %d: ", k);
    if (!zero(ans.ways)) {
      putf("blocking ");
      bool any = false;
      each(blk, [&](int v) {
        if (any) put(" ", 1);
        quoted(vname(v)), any = true;
      });
      putf("%s leaves %d of %d vertices reached, the fewest: ",
           any ? "" : "nothing", ans.best, n);
      putnum(ans.ways);
      put(" of the ", 8);
      putnum(C(n - 1, k));
      putf(" blocking sets %s so\";\n", ans.ways == 1 ? "does" : "do");
    } else {
      putf("there is no set of %d vertices to block\";\n", k);
    }
    putf("  node [shape=circle, style=filled, fillcolor=white];\n");
    for (int v = 1; v <= n; v++) {
      const char *style = v == 1          ? "fillcolor=\"#f4a582\", shape=doublecircle"
                          : blk.has(v)     ? blockedstyle
                          : reached.has(v) ? reachedstyle
                                           : nullptr;
      putf("  %d", v);
      if (style || !names.empty()) {
        put(" [", 2);
        if (!names.empty()) {
          put("label=\"", 7), quoted(vname(v)), put("\"", 1);
          if (style) put(", ", 2);
        }
        if (style) put(style, std::strlen(style));
        put("]", 1);
      }
      put(";\n", 2);
    }
    for (int a = 1; a <= n; a++)
      each(V[a], [&](int b) { putf("  %d -> %d;\n", a, b); });
    putf("  subgraph cluster_legend {\n    label=\"legend\";\n");
    putf("    legend_source [label=\"source\", fillcolor=\"#f4a582\", "
         "shape=doublecircle];\n");
    putf("    legend_reached [label=\"reached\", %s];\n", reachedstyle);
    putf("    legend_blocked [label=\"blocked\", %s];\n", blockedstyle);
    putf("    legend_cut [label=\"cut off\"];\n  }\n}\n");
  }

  // cuts -- the smallest count's sets compactly: a line for each reached
  // set R of that size, its boundary (which every set leaving R blocks),
  // and "+ any J of M" when J more of the M vertices in neither complete
  // it. Where sets isolate vertex 1, R is vertex 1 alone and its boundary
  // vertex 1's successors. Otherwise every such R has a boundary of all k
  // (with a block to spare, blocking a vertex of R would reach fewer), so
  // the lines are the sets themselves.
  void cuts(const Tally &ans, int d) {
    if (d > k) return bestlines(ans);
    each(D, putvertex);
    if (k > d) {
      putf("+ any %d of ", k - d);
      putnum(static_cast<u64>(n - 1 - d));
    }
    put("\n", 1);
  }

  // sweeporder -- the lists of the edges among all that vertex 1 reaches,
  // for a sweep (sweep.h), and the cost of the order found for it, or -1
  // where every order tried costs more than sweepmost steps. Cost: a pass
  // over the edges, and the order's.
  // swept -- the smallest count and its ways into t from that sweep. t's
  // count on entry, where it is the first answers', is one some set gives,
  // and doms holds vertices no set of the smallest count blocks: the sweep
  // cuts by both. The k blocks fall j among the m vertices reached and
  // k - j among the u others, which no reached vertex enters: those change
  // nothing reached, so each j-set of the sweep's gives C(u, k - j)
  // blocking sets. For -b, --cuts and --dot it keeps the sweep's tables
  // and gives the first set and the vertices in use (sweptfirst) and, where
  // they are few enough, the sets themselves; it returns false, leaving
  // them to the search, where the tables pass keptmost, or where lines are
  // wanted and the sweep's sets pass setsmax and are not those in every
  // set with every choice of the rest (everyk; bestlines writes those
  // straight out: the ring of paths at n = 1000, k = 20 has 573,166,440
  // sets, every 20 of 33 vertices, and the search wrote no line of them in
  // 20 s). Where a deadline or Ctrl-C stops the sweep, it returns false
  // too, and the search it falls back on stops at once with what the
  // first answers found.
  // run sweeps before the first answers where the sweep costs at most
  // sweepquick steps (a few ms), and after them, cutting by their count,
  // where it costs more. Measured on 15 threads, medians of 3, against the
  // first answers before every sweep: private pieces at n = 1000, k = 10,
  // 27 -> 14 ms; and the other way,
  // against the first answers after none: the ring of 102 paths at
  // n = 2000, k = 50, 54 -> 44 ms; copies of a gadget at n = 2000, k = 50,
  // 65 -> 41 ms; a tree (preferential attachment, 1 each) at n = 500,
  // k = 20, 35 -> 18 ms.
  // Not in the plain and far builds, which check the search's routes; nor
  // at n <= 63, where searches are short and the sweep would only add its
  // tries at an order.
  static constexpr long sweepmost = 30'000'000, sweepquick = 2'000'000;
  static constexpr bool sweepable = !plain && !faronly && words > 1;
  Sweep sw;
  std::vector<int> swid, swv; // a vertex's number in sw, or -1; its inverse
  long sweeporder() {
    Bits U = spread(D, all);
    sw.m = popcount(U), sw.k = k;
    swid.assign(n + 1, -1);
    int m = 0;
    swv.clear();
    each(U, [&](int v) { swid[v] = m++, swv.push_back(v); });
    auto lists = [&](std::vector<int> &at, std::vector<int> &e, auto row) {
      at.assign(1, 0), e.clear();
      each(U, [&](int v) {
        each(row(v) & U, [&](int u) {
          if (u != v) e.push_back(swid[u]);
        });
        at.push_back(int(e.size()));
      });
    };
    lists(sw.sat, sw.se, [&](int v) { return V[v]; });
    lists(sw.pat, sw.pe, [&](int v) { return P[v]; });
    lists(sw.nat, sw.ne, [&](int v) { return V[v] | P[v]; });
    sw.one.assign(m, 0);
    each(D, [&](int v) { sw.one[swid[v]] = 1; });
    return sw.order(sweepmost);
  }
  bool swept(Tally *t, int mode) {
    bool sets = mode == 'b' || mode == 'c' || mode == 'D';
    int m = sw.m;
    sw.stay.assign(m, 0), sw.most = t->best;
    each(doms, [&](int v) {
      if (swid[v] >= 0) sw.stay[swid[v]] = 1;
    });
    std::vector<int> lo;
    std::vector<u64> w64;
    std::vector<N> ways;
    sw.keeping = sets;
    bool ran = sw.run(lo, w64, halt);
    sw.keeping = false;
    if (!ran) return false; // the search stops at once
    if (sets && !sw.keptall) return false;
    int u = n - 1 - m, best = nobest, from = std::max(0, k - u);
    bool many = false; // a count of the answer's past 64 bits
    u64 fams = 0;      // the sweep's sets of it, saturating
    for (int j = from; j <= std::min(k, m); j++) best = std::min(best, lo[j]);
    std::vector<std::pair<int, Sweep::Ways>> g; // (j, its ways back)
    for (int j = from; j <= std::min(k, m); j++)
      if (lo[j] == best) {
        many |= w64[j] == Sweep::many;
        if (__builtin_add_overflow(fams, w64[j], &fams)) fams = Sweep::many;
        if (sets) g.push_back({j, sw.ways(j, best)}); // before a run anew
      }
    if (!many) {
      ways.assign(w64.begin(), w64.end());
    } else if constexpr (std::is_same_v<N, u64>) {
      return false; // only a count of 2^64 - 1 itself: the search then
    } else if (!sw.run(lo, ways, halt)) {
      return false;
    }
    Tally a = *t;
    a.best = best, a.ways = 0;
    for (int j = from; j <= std::min(k, m); j++)
      if (lo[j] == best) a.ways += ways[j] * C(u, k - j);
    if (sets) {
      sweptfirst(&a, g);
      // the lines: held below, or written straight out (everyk), or else
      // left to the search
      if (mode != 'D' && fams > setsmax && !everyk(a))
        return core = Bits{}, false;
      swepts.clear(), sweptall = collectable(a);
      Bits fr = far();
      if (sweptall)
        for (auto &[j, w] : g) {
          int spare = k - j; // clang 14's lambdas take no structured binding
          Sweep::sets(w, [&](const std::vector<int> &X) {
            Bits S{};
            for (int x : X) S.add(swv[x]);
            choose(fr, spare, [&](const Bits &b) { swepts.push_back(S | b); });
          });
        }
    }
    *t = a;
    return true;
  }

  // sweptfirst -- the smallest count's first set and the vertices in some
  // set of it, into t, from the sweep's ways back (Sweep::ways), for -b,
  // --cuts and --dot: its sets are each j-set X of the sweep's of that
  // count, with any k - j of the vertices vertex 1 does not reach. t's
  // first set is the first of the sweep's first sets (the numbers in the
  // sweep keep the vertices' order) each with the lowest k - j of those;
  // the vertices in some set are those blocked on an edge of the ways
  // back, as every edge lies on one, and core those in every set
  // (Sweep::always). Where collected would hold the sets (see
  // collectable), swept walks them into swepts, for collected to sort,
  // once it knows from the sweep's count that they are at most setsmax;
  // where they are core with every choice of the rest (everyk), they
  // stream: the ring of paths at n = 1000, k = 15 has 1,081,575 sets, 7
  // vertices with any 8 of 25, and their walk and sort took 2.6 s before
  // the first line. Cost: a set of the blocks per node of the graphs.
  std::vector<Bits> swepts;
  bool sweptall = false; // whether swepts holds them all
  Bits far() { return all & ~spread(D, all); } // not reached by 1
  void sweptfirst(Tally *t,
                  const std::vector<std::pair<int, Sweep::Ways>> &g) {
    Bits fr = far();
    t->some = Bits{}, core = g.empty() ? Bits{} : all;
    bool any = false;
    for (auto &[j, w] : g) {
      for (auto [to, x] : w.edge)
        if (x >= 0) t->some.add(swv[x]);
      std::vector<char> in = Sweep::always(w, sw.m);
      Bits c{};
      for (int x = 0; x < sw.m; x++)
        if (in[x]) c.add(swv[x]);
      core &= c;
      Bits f = lowest(fr, k - j);
      for (int x : Sweep::firstset(w)) f.add(swv[x]);
      if (!any || before(f, t->first)) t->first = f;
      t->some |= some(fr, k - j), any = true;
    }
  }

  // run -- answer the problem in the output mode: the summary, after the
  // isolation lines, or the sets of the smallest count, or the picture;
  // with --part, the part's tally. A halt in the search ends the run with
  // what it knows (stop); one while lines are written ends it after the
  // whole lines (flush).
  void run(int mode) {
    if (k < 0 || k > n - 1) {
      if (mode == 'D') dot({});
      if (partof) putpart({});
      return;
    }
    Tally ans;
    all = Bits::below(n + 1) & ~Bits::below(2);
    D = V[1] & all;
    int d = popcount(D);
    if (d <= k) {
      ans = {1, C(n - 1 - d, k - d), D | lowest(all & ~D, k - d), Bits{}};
      if (partof && partno != 1) ans = {}; // part 1's
    } else {
      Bits g{}; // the set of the first answer
      began = clock::now();
      // the answer from a sweep where the graph is narrow (see
      // sweeporder), else the search
      long sc = -1;
      if (sweepable && !partof) sc = sweeporder();
      bool done = sc >= 0 && sc <= sweepquick && swept(&ans, mode);
      if (!plain && !done) {
        doms = dominees();
        ans.best = greedybest = firstanswer(&g);
      }
      done = done || (sc > sweepquick && swept(&ans, mode));
      if (!done) {
        phase = 1;
        if (mode == 'b' || mode == 'c') fam = &firstfam;
        diving = faring = !plain && !partof;
        if (drawing_progress || (faring && jobs > 1)) measure(); // yieldcheck's
        auto t0 = clock::now();
        farkeep = fam != nullptr;
        memoable = !plain && words > 1 && !fam && mode != 'D';
        search(Bits{}, D, k, &ans);
        diving = faring = memoable = memoon = false, memo = {};
        if (divebest < nobest) g = diveset;
        firstdone = fam && !famfull && piecesat > ans.best;
        fam = nullptr;
        took = clock::now() - t0;
        phase = 0, measuring = false;
        if (halt && lowpending < nobest) stop(ans, g);
      }
      ans.best++; // vertex 1
    }
    best = ans.best;
    if (partof) return putpart(ans);
    if (mode == 'D') return dot(ans);
    phase = 2, linestotal = approx(ans.ways), stoplines = true;
    stoptotal = decimal(ans.ways);
    stopnote = "the smallest reach count is " + std::to_string(ans.best);
    if (mode == 'c') cuts(ans, d);
    if (d <= k && (!mode || mode == 'b')) isolate(D, all & ~D, k - d);
    if (d > k && mode == 'b') bestlines(ans);
    if (cut) flush(); // and stop
    stoplines = false, phase = 0;
    putnum(ans.best);
    put(" ", 1);
    putnum(ans.ways);
  }

  // stop -- what a halted search knows: the least bound of the branches
  // it left (none of their counts can be smaller) or of the count it
  // found, and the best set it has seen, from its tally, farside's or
  // greedy's g, counted anew
  [[noreturn]] void stop(const Tally &t, const Bits &g) {
    int lo = std::min(t.best, lowpending) + 1, hi = nobest;
    Bits S{};
    auto seen = [&](const Bits &s) {
      int c = popcount(spread(Bits::bit(1), ~s));
      if (c < hi || (c == hi && (lowbit(s ^ S) & s))) hi = c, S = s;
    };
    if (!zero(t.ways)) seen(t.first);
    if (!zero(fart.ways)) seen(fart.first);
    if (!plain) seen(g);
    lo = std::min(lo, hi);
    std::string what = "the smallest reach count is ";
    if (hi == nobest)
      what += "at least " + std::to_string(lo);
    else if (lo < hi)
      what += "between " + std::to_string(lo) + " and " + std::to_string(hi);
    else
      what += std::to_string(hi);
    if (hi < nobest) {
      what += "; " + std::to_string(hi) + " by blocking";
      each(S, [&](int v) { what += " " + vname(v); });
      if (!S) what += " nothing";
    }
    stopped(what);
  }

  // putpart -- the part's tally as one line (see parts.h)
  void putpart(const Tally &t) {
    char head[64];
    std::snprintf(head, sizeof head, "blockreach-part 1 %d/%d %016llx ", partno,
                  partof, static_cast<unsigned long long>(inputid));
    std::string line = head;
    if (zero(t.ways))
      line += "none 0";
    else
      line += std::to_string(t.best), line += ' ', line += decimal(t.ways);
    std::string check = checksum(line);
    line += ' ', line += check, line += '\n';
    put(line.data(), line.size());
  }
};
