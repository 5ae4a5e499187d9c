// blockreach -- which k-vertex blockings cut vertex 1 off the rest of a graph
//
// Reads "n m k" and m directed edges "a b" from a file or standard input.
// Tries every way of blocking k of the vertices 2..n and counts what vertex
// 1 still reaches (itself included). Prints each blocking that leaves vertex
// 1 reaching only itself, in lexicographic order, one line each, then the
// smallest reach count seen and how many blockings gave it. Options print
// the blockings of the smallest count instead, the count alone, or a
// picture of the graph.
//
// Input is checked in full before anything is printed; bad input is one line
// on standard error and exit status 1, bad usage exit status 2.

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>

using u64 = std::uint64_t;

static u64 V[55];     // V[a]: the successors of vertex a, bit b for vertex b
static u64 P[55];     // P[b]: the predecessors of vertex b
static u64 Nb[55];    // Nb[a]: the vertices joined to a by an edge either way
static int n;         // vertex count, vertices are 1..n
static int k;         // how many vertices to block
static u64 C[55][55]; // C[a][b]: a choose b, exact in 64 bits for a <= 54
static u64 all;       // the vertices 2..n, which may be blocked
static u64 D;         // what blocking must cover to isolate vertex 1
static int best;      // the smallest reach count

// Tally -- the smallest reach count a search found, how many blocking sets
// give it, the lexicographically first of them, and every vertex in one
struct Tally {
  int best = 99;
  u64 ways = 0, first = 0, some = 0;
};

// Output goes through one buffer written with unbuffered stdio, so a failed
// write (a full disk, a closed descriptor) is seen and reported. Writers
// flush it before a line could come within 256 bytes of its end.
static char ob[1 << 17];
static std::size_t on, drop; // bytes in ob; how many of them not to write

static constexpr int maxn = 54; // the most vertices a graph may have

[[noreturn, gnu::format(printf, 1, 2)]] static void die(const char *fmt, ...);
static int options(int argc, char **argv);
static void isolate(u64 S, u64 from, int t);
static void bestlines(Tally ans);
static void dot(Tally ans);
static void grow(u64 U, u64 R, u64 X, u64 F, u64 Q, int left, int depth,
                 Tally *t);
static void flush();
static void put(const char *s, std::size_t len);
static void putnum(u64 x);
static void putset(u64 S);
[[gnu::format(printf, 1, 2)]] static void putf(const char *fmt, ...);
static u64 lowest(u64 s, int a);
static char *copy(char *d, const char *s, int len);

#include "input.h"
#include "options.h"

int main(int argc, char **argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  int mode = options(argc, argv);
  readgraph([](int vn, int vk) { n = vn, k = vk; },
            [](int a, int b) {
              V[a] |= u64{1} << b;
              P[b] |= u64{1} << a;
            });
  for (int a = 1; a <= n; a++) Nb[a] = V[a] | P[a];
  if (k >= 0 && k <= n - 1) {
    Tally ans;
    for (int a = 0; a <= 54; a++)
      for (int b = 0; b <= a; b++)
        C[a][b] = b == 0 || b == a ? 1 : C[a - 1][b - 1] + C[a - 1][b];
    all = (~u64{0} >> (63 - n)) & ~u64{3};
    D = V[1] & all;
    int d = std::popcount(D);
    if (d <= k) {
      ans = {1, C[n - 1 - d][k - d], D | lowest(all & ~D, k - d)};
    } else {
      grow(all, 0, 0, D, 0, k, 0, &ans);
      ans.best++; // vertex 1
    }
    best = ans.best;
    if (mode == 'D') {
      dot(ans);
    } else {
      if (d <= k && mode != 's') isolate(D, all & ~D, k - d);
      if (d > k && mode == 'b') bestlines(ans);
      putnum(ans.best);
      put(" ", 1);
      putnum(ans.ways);
    }
  } else if (mode == 'D') {
    dot({});
  }
  flush();
  return 0;
}

// die -- one line on standard error, exit status 1
[[noreturn]] static void die(const char *fmt, ...) {
  std::va_list ap;
  va_start(ap, fmt);
  std::fputs("blockreach: ", stderr);
  std::vfprintf(stderr, fmt, ap);
  std::fputc('\n', stderr);
  va_end(ap);
  std::exit(1);
}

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
// build with BLOCKREACH_PLAIN leaves out the last two, as a second route to
// the same answers for the tests:
//  - closing: when every vertex still reachable must end up reached or
//    blocked, the branch is one binomial;
//  - paths: a lower bound from disjoint paths out of the frontier;
//  - force: Menger's theorem finds vertices that cannot be cut off any more;
//  - pieces: when the reachable vertices fall apart into pieces no edge
//    joins, each is solved alone and the results combine.
// Cost: exponential in the worst case, like the problem; in practice the
// bounds keep the tree small (see bench/).
#ifdef BLOCKREACH_PLAIN
static constexpr bool plain = true;
#else
static constexpr bool plain = false;
#endif
// Depths (decisions from the root) above which force and pieces run: both
// cost O(n) or more a node, and nodes near the root are few. Deeper nodes
// inherit the forced set; measured on bench/, looking for pieces at every
// depth made random graphs 1.4 times slower.
static constexpr int forcedepth = 2, piecedepth = 4;

// Vertices that may not be blocked: none, but while the blocking sets of
// the smallest count are listed, those that come before the next choice.
static u64 fixed;

// record -- w blocking sets with reach count r, the first of them S, M
// the vertices in any of them. Of two sets of one size, the first in
// lexicographic order holds the lowest vertex that only one of them holds.
static void record(Tally *t, int r, u64 w, u64 S, u64 M) {
  if (w == 0 || r > t->best) return;
  if (r < t->best) t->best = r, t->ways = 0, t->some = 0;
  u64 d = S ^ t->first;
  if (!t->ways || (d & -d & S)) t->first = S;
  t->ways += w, t->some |= M;
}

// some -- s when a > 0, else nothing: the vertices in any a-set of s
static u64 some(u64 s, int a) { return a > 0 ? s : 0; }

// lowest -- the a lowest vertices of s: the first a-set of s in
// lexicographic order, which with any fixed set added stays the first.
static u64 lowest(u64 s, int a) {
  u64 x = 0;
  for (; a > 0; a--) x |= s & -s, s &= s - 1;
  return x;
}

// spread -- the vertices reached from `from` through the set `in`
// (from lies in it). Each reached vertex's successors are looked at once.
static u64 spread(u64 from, u64 in) {
  u64 R = from;
  for (u64 todo = from; todo;) {
    int v = std::countr_zero(todo);
    todo &= todo - 1;
    u64 w = V[v] & in & ~R;
    R |= w, todo |= w;
  }
  return R;
}

// paths -- a lower bound on how many vertices of F and beyond `seen` end up
// reached when at most `left` more vertices are blocked. Each vertex of F
// starts a path; the paths grow one step at a time in turn, each through
// vertices outside `seen` and off the other paths, so they stay disjoint.
// A path with no blocked vertex is reached whole (its first vertex is a
// successor of R), and a blocked vertex spoils only the path it lies on, so
// at least the |F| - left shortest paths are reached whole. Cost: one step
// per vertex added to a path, O(n).
static int paths(u64 seen, u64 F, int left) {
  int end[54], steps[54] = {0}, grows[54], p = 0, ng = 0; // grows: not stuck
  for (u64 s = F; s; s &= s - 1)
    end[p] = std::countr_zero(s), grows[ng++] = p++;
  while (ng)
    for (int j = 0; j < ng;) {
      int q = grows[j];
      if (u64 c = V[end[q]] & ~seen) {
        end[q] = std::countr_zero(c);
        seen |= c & -c;
        steps[q]++, j++;
      } else {
        grows[j] = grows[--ng];
      }
    }
  int len[55] = {0};
  for (int q = 0; q < p; q++) len[steps[q]]++; // len[l]: paths with l steps
  int need = p - left, sum = need;
  for (int l = 0; need > 0; l++) {
    int t = std::min(need, len[l]);
    sum += t * l, need -= t;
  }
  return sum;
}

// disjoint -- how many vertex-disjoint paths run from F to t through the
// vertices `in` (t not in F or in), counting at most `cap`. Augmenting
// paths, found breadth first, in the graph where each vertex is an entry
// and an exit joined by an arc of capacity one. busy: the vertices on a
// path so far; pv[u]: the vertex before u on its path (0: u is its first, in
// F); nx[u]: the one after u. Cost: O(cap * n) bit steps.
static int disjoint(u64 F, u64 in, int t, int cap) {
  int pv[55], nx[55], flow = 0;
  int q[110], par[110]; // nodes 2u (entry of u) and 2u+1 (exit of u)
  u64 busy = 0;
  while (flow < cap) {
    u64 ve = F & in, vx = 0; // entries and exits visited
    int qt = 0, found = -1;
    for (u64 s = ve; s; s &= s - 1)
      q[qt] = 2 * std::countr_zero(s), par[q[qt++]] = -1;
    for (int qh = 0; qh < qt && found < 0; qh++) {
      int x = q[qh], u = x >> 1;
      bool onu = busy >> u & 1;
      if (!(x & 1)) { // from an entry: through u, or back along its path
        int y = !onu ? u : pv[u];
        if (y && !(vx >> y & 1))
          vx |= u64{1} << y, par[2 * y + 1] = x, q[qt++] = 2 * y + 1;
      } else if ((V[u] >> t & 1) && !(onu && nx[u] == t)) {
        found = x;
      } else { // from an exit: along an unused edge, or back into u
        u64 w = V[u] & in & ~ve;
        if (onu) w &= ~(u64{1} << nx[u]);
        if (onu && !(ve >> u & 1)) w |= u64{1} << u;
        for (ve |= w; w; w &= w - 1) {
          int y = std::countr_zero(w);
          par[2 * y] = x, q[qt++] = 2 * y;
        }
      }
    }
    if (found < 0) break;
    nx[found >> 1] = t; // flip the augmenting path, arc by arc
    for (int y = found, x = par[y]; y >= 0; y = x, x = x >= 0 ? par[x] : x) {
      int a = x >> 1, b = y >> 1;
      if (x < 0)
        pv[b] = 0;
      else if (a == b)
        busy = x & 1 ? busy & ~(u64{1} << a) : busy | u64{1} << a;
      else if (x & 1)
        nx[a] = b, pv[b] = a; // an arc back along a path needs nothing
    }
    flow++;
  }
  return flow;
}

// force -- Q and the vertices of W (undecided, still reachable, not in F)
// that more than `left` disjoint paths reach from the frontier F through
// the undecided vertices `rest`. Blocking `left` vertices cuts at most
// `left` of those paths, so each such vertex ends up reached or blocked,
// and stays so further down the tree. A vertex with more than `left`
// predecessors in F or Q is one at once: one of them stays unblocked, and
// so reached. Cost: one max-flow (disjoint) per vertex, so it runs only
// near the root, and deeper nodes inherit Q.
static u64 force(u64 F, u64 rest, u64 W, u64 Q, int left) {
  for (u64 s = W & ~F & ~Q; s; s &= s - 1) {
    int v = std::countr_zero(s);
    if (std::popcount(P[v] & rest) <= left) continue; // too few ways in
    if (std::popcount(P[v] & (F | Q)) > left ||
        disjoint(F, rest & ~(u64{1} << v), v, left + 1) > left)
      Q |= u64{1} << v;
  }
  return Q;
}

// pieces -- when the vertices W that may still be reached fall apart into
// pieces that no edge joins, nothing done in one piece changes what the
// others reach. Each piece is then solved alone, for every budget it may
// get (the blockable vertices `free` outside W take the rest of the budget
// and are never reached), and the results combine by a min-plus product over
// the budget, the counts of the smallest sums multiplied and added. Only
// results that can still match t->best are wanted, which bounds each
// piece's search. Returns false, at the cost of one pass over W, when W is
// one piece.
static bool pieces(u64 X, u64 free, u64 W, u64 F, u64 Q, int r, int left,
                   int depth, Tally *t) {
  u64 part[54];
  int np = 0;
  for (u64 todo = W; todo; todo &= ~part[np++]) {
    u64 c = todo & -todo;
    for (u64 fr = c; fr;) {
      u64 w = Nb[std::countr_zero(fr)] & W & ~c;
      fr = (fr & (fr - 1)) | w, c |= w;
    }
    part[np] = c;
    if (np == 0 && c == W) return false;
  }
  Tally T[55], S[55], N[55]; // T[b]: b blocked among the pieces so far
  int dead = std::popcount(free & ~W), room = dead, cap = t->best - r;
  for (int b = 0; b <= left; b++)
    T[b] = {0, C[dead][b], lowest(free & ~W, b), some(free & ~W, b)};
  for (int i = 0; i < np; i++) {
    int sz = std::popcount(part[i]);
    for (int b = 0; b <= std::min(left, sz); b++) {
      S[b] = {cap, 0}; // unless the rest can take the other left - b
      if (left - b <= dead + std::popcount(W) - sz)
        grow(part[i], 0, 0, F & part[i], Q & part[i], b, depth + 1, &S[b]);
    }
    for (int b = 0; b <= left; b++) {
      N[b] = {};
      for (int a = std::max(0, b - sz); a <= b && a <= room; a++)
        if (T[a].ways && S[b - a].ways)
          record(&N[b], T[a].best + S[b - a].best, T[a].ways * S[b - a].ways,
                 T[a].first | S[b - a].first, T[a].some | S[b - a].some);
    }
    std::copy(N, N + left + 1, T);
    room += sz;
  }
  record(t, r + T[left].best, T[left].ways, X | T[left].first,
         X | T[left].some);
  return true;
}

// close -- tally the branch where every vertex of W, the undecided vertices
// that may still be reached, ends up reached unless blocked: the fewest are
// reached with as many blocks in W as it can take, the rest among the
// blockable vertices `free` outside it; X is blocked already.
static void close(u64 X, u64 W, u64 free, int r, int left, Tally *t) {
  int wb = std::popcount(W & free), b = std::min(left, wb), c;
  if ((c = r + std::popcount(W) - b) <= t->best)
    record(t, c, C[wb][b] * C[std::popcount(free & ~W)][left - b],
           X | lowest(W & free, b) | lowest(free & ~W, left - b),
           X | some(W & free, b) | some(free & ~W, left - b));
}

// grow -- tally into t the sets reached in the universe U, where R is
// reached, X blocked, F the undecided successors of R (the frontier), Q
// undecided vertices that will end up reached or blocked, and exactly
// `left` more vertices of U are to be blocked. depth: decisions so far.
static void grow(u64 U, u64 R, u64 X, u64 F, u64 Q, int left, int depth,
                 Tally *t) {
  while (u64 z = F & fixed) { // reached as soon as it is on the frontier
    R |= z & -z, Q &= ~R;
    F = (F & ~R) | (V[std::countr_zero(z)] & U & ~R & ~X);
  }
  int r = std::popcount(R), nf = std::popcount(F);
  u64 rest = U & ~R & ~X, free = rest & ~fixed; // undecided; blockable
  if (nf <= left) {                             // block the whole frontier
    if (r <= t->best)
      record(t, r, C[std::popcount(free) - nf][left - nf],
             X | F | lowest(free & ~F, left - nf),
             X | F | some(free & ~F, left - nf));
    return;
  }
  if (left == 0) { // nothing more may be blocked: all F reaches is reached
    int c = r + std::popcount(spread(F, rest));
    if (c <= t->best) record(t, c, 1, X, X);
    return;
  }
  u64 seen = ~U | R | X | F;
  if (r + paths(seen, F, left) > t->best) return;
  if (!plain && depth < forcedepth)
    Q = force(F, rest, spread(F, rest), Q, left);
  if (r + std::popcount(F | Q) - left > t->best) return;
  u64 v = 0, opens = 0; // opens: what the frontier opens
  int most = 0;         // branch on the frontier vertex that opens the most
  for (u64 s = F; s; s &= s - 1) {
    int u = std::countr_zero(s);
    u64 o = V[u] & ~seen;
    opens |= o;
    if (std::popcount(o) > most) most = std::popcount(o), v = u64{1} << u;
  }
  if (!v) return close(X, F, free, r, left, t); // nothing opens: W is F
  // W, the undecided vertices that may still be reached, only where it
  // can close the branch (all that opens is forced) or split it
  bool closes = Q && !(opens & ~Q), split = !plain && depth < piecedepth;
  u64 W = closes || split ? spread(F, rest) : 0;
  if (closes && !(W & ~F & ~Q)) return close(X, W, free, r, left, t);
  if (split && pieces(X, free, W, F, Q, r, left, depth, t)) return;
  int u = std::countr_zero(v);
  grow(U, R | v, X, (F & ~v) | (V[u] & ~seen), Q & ~v, left, depth + 1, t);
  grow(U, R, X | v, F & ~v, Q & ~v, left - 1, depth + 1, t);
}

// optimum -- the blocking sets of the smallest count that block every
// vertex of blk and none of unb: the search again, under those
// constraints, wanting only sets of the count already known.
static Tally optimum(u64 blk, u64 unb) {
  Tally t{best - 1}; // vertex 1 is not in the search's count
  fixed = unb;
  grow(all, 0, blk, D & ~blk, 0, k - std::popcount(blk), 0, &t);
  fixed = 0;
  if (t.best != best - 1) t.ways = 0;
  return t;
}

static void listbest(int v, u64 blk, Tally t, bool known);

// bestlines -- every blocking set of the smallest count, one line each, in
// lexicographic order. The first is known from the search and goes out at
// once; listbest then finds them all, the first again, whose bytes flush
// drops.
static void bestlines(Tally ans) {
  putset(ans.first);
  std::size_t len = on;
  flush();
  drop = len;
  listbest(2, 0, ans, true);
}

// listbest -- print, in lexicographic order, the t.ways blocking sets of
// the smallest count that block exactly blk among the vertices below v;
// every vertex in one of them is in t.some, and when `known`, the first of
// them is t.first. Deciding the vertices of t.some from v up in turn,
// blocked first, visits the sets in that order: optimum finds those that
// block the next one, and the rest are the others, so each choice costs
// one search. When one set is left, or every way to finish is of the
// smallest count, the lines are written straight out. Cost: at most n - 1
// searches a line, and far fewer when choices are free.
static void listbest(int v, u64 blk, Tally t, bool known) {
  if (known && t.ways == 1) return putset(t.first);
  int left = k - std::popcount(blk);
  u64 later = t.some & ~blk & ~((u64{1} << v) - 1);
  if (t.ways == C[std::popcount(later)][left]) return isolate(blk, later, left);
  v = std::countr_zero(later);
  u64 b = u64{1} << v;
  Tally tb = optimum(blk | b, all & (b - 1) & ~blk);
  if (tb.ways) listbest(v + 1, blk | b, tb, true);
  if (t.ways > tb.ways)
    listbest(v + 1, blk, {best, t.ways - tb.ways, 0, t.some & ~b}, false);
}

// dot -- the graph in Graphviz DOT, with the first blocking set of the
// smallest count marked: blocked vertices dark boxes, those vertex 1 still
// reaches red, the rest white; vertex 1 doubled. The label says what the
// picture shows.
static void dot(Tally ans) {
  u64 blk = ans.first, reached = spread(u64{1} << 1, ~blk);
  putf("digraph blockreach {\n  labelloc=t;\n  label=\"k = %d: ", k);
  if (ans.ways) {
    putf("the fewest reached, %d (red), by %llu of %llu blocking sets; shown: "
         "blocking ",
         ans.best, static_cast<unsigned long long>(ans.ways),
         static_cast<unsigned long long>(C[n - 1][k]));
    putset(blk);
    on -= 1 + !!blk; // the set's last blank and line break
    putf("%s\";\n", blk ? " (dark)" : "nothing");
  } else {
    putf("no set of k vertices to block\";\n");
  }
  putf("  node [shape=circle, style=filled, fillcolor=white];\n");
  for (int v = 1; v <= n; v++) {
    const char *style =
        v == 1             ? "fillcolor=\"#f4a582\", shape=doublecircle"
        : blk >> v & 1     ? "fillcolor=\"#404040\", fontcolor=white, shape=box"
        : reached >> v & 1 ? "fillcolor=\"#f4a582\""
                           : nullptr;
    if (style)
      putf("  %d [%s];\n", v, style);
    else
      putf("  %d;\n", v);
  }
  for (int a = 1; a <= n; a++)
    for (u64 s = V[a]; s; s &= s - 1)
      putf("  %d -> %d;\n", a, std::countr_zero(s));
  putf("}\n");
}

// The text of the isolation lines, kept so that each line is two short
// copies. The vertices that may be chosen are fr[0..nfr), ascending. at[v]
// is how much of the text of S lies below v; tl[v] is the length of "v ";
// T[v] is "v ", the text of S above v and a line break, Tl[v] bytes long.
// lb[i] is the line up to the i-th chosen vertex followed by all of S above
// it, and e[i] is where the text after that vertex starts. All of them have
// slack for copy.
static int fr[54], nfr, at[55], tl[55], Tl[55], e[55];
static char T[55][256], lb[55][256];

// The last two levels run as one flat loop over all pairs of choices, in
// lexicographic order, so a line ends no inner loop (whose exit the CPU
// would mispredict every few lines) and is two copies: the line so far and
// the pair's own text. The p-th pair's first vertex has pa[p] of S below
// it, and its text, from that vertex to the line break, is pt[po[p]..po[p+1]).
// The pairs whose first choice is fr[b] or later start at ps[b].
static unsigned char pa[53 * 52 / 2];
static int po[53 * 52 / 2 + 1], ps[55], np;
static char pt[53 * 52 / 2 * 160 + 32];

// lines -- the isolation lines that extend the i chosen vertices of lb[i],
// the last of which has pv of S below it, by a = 1 or 2 more from fr[b] on.
static void lines(int a, int i, int b, int pv) {
  // Locals, as stores through char pointers would make the compiler reload
  // any global after each of them.
  char *o = ob + on, *full = ob + sizeof ob - 256;
  const char *l = lb[i];
  int base = e[i] - pv;
  if (a == 1) {
    for (int q = b; q < nfr; q++) {
      if (o > full) on = o - ob, flush(), o = ob;
      int v = fr[q];
      o = copy(copy(o, l, base + at[v]), T[v], Tl[v]);
    }
  } else {
    for (int p = ps[b], from = po[p]; p < np; p++) {
      if (o > full) on = o - ob, flush(), o = ob;
      int to = po[p + 1];
      o = copy(copy(o, l, base + pa[p]), pt + from, to - from);
      from = to;
    }
  }
  on = o - ob;
}

// f -- print the isolating sets that extend the i chosen vertices of lb[i]
// by a more, taken from fr[b] on, in lexicographic order.
static void f(int a, int b, int i) {
  int pv = i ? at[fr[b - 1]] : 0;
  if (a <= 2) return lines(a, i, b, pv);
  for (int q = b; q <= nfr - a; q++) {
    int v = fr[q], l = e[i] + at[v] - pv;
    copy(copy(lb[i + 1], lb[i], l), T[v], Tl[v]);
    e[i + 1] = l + tl[v];
    f(a - 1, q + 1, i + 1);
  }
}

// isolate -- print every set of the vertices S plus t more of `from`, one
// line each. Sets that share S are in lexicographic order exactly when
// their t extra vertices are, so f enumerates those.
static void isolate(u64 S, u64 from, int t) {
  int dl = 0;
  nfr = np = 0;
  for (int v = 0; v <= n; v++) {
    if (from >> v & 1) fr[nfr++] = v;
    tl[v] = static_cast<int>(std::to_chars(T[v], T[v] + 3, v).ptr - T[v]);
    T[v][tl[v]++] = ' ';
    at[v] = dl;
    if (S >> v & 1) std::memcpy(lb[0] + dl, T[v], tl[v]), dl += tl[v];
  }
  lb[0][dl] = '\n';
  for (int v = 0; v <= n; v++) {
    std::memcpy(T[v] + tl[v], lb[0] + at[v], dl - at[v] + 1);
    Tl[v] = tl[v] + dl - at[v] + 1;
  }
  for (int q = 0; q < nfr; q++) {
    ps[q] = np;
    for (int r = q + 1; r < nfr; r++) {
      int v = fr[q], w = fr[r], l = tl[v] + at[w] - at[v];
      pa[np] = static_cast<unsigned char>(at[v]);
      std::memcpy(pt + po[np], T[v], l);
      std::memcpy(pt + po[np] + l, T[w], Tl[w]);
      po[np + 1] = po[np] + l + Tl[w];
      np++;
    }
  }
  ps[nfr] = np;
  if (t == 0)
    put(lb[0], dl + 1);
  else
    f(t, 0, 0);
}

static void flush() {
  if (on > drop && std::fwrite(ob + drop, 1, on - drop, stdout) != on - drop)
    die("write error: %s", std::strerror(errno));
  on = drop = 0;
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

// putset -- the blocking set S as a line: each vertex and a blank
static void putset(u64 S) {
  for (; S; S &= S - 1) {
    putnum(std::countr_zero(S));
    put(" ", 1);
  }
  put("\n", 1);
}

static void put(const char *s, std::size_t len) {
  if (on + len > sizeof ob) flush();
  std::memcpy(ob + on, s, len);
  on += len;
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

static void putnum(u64 x) {
  char d[20];
  put(d, std::to_chars(d, d + sizeof d, x).ptr - d);
}
