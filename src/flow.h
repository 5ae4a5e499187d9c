// flow.h -- maximum flows on small networks with integer capacities, and
// the minimum cut they leave, by Dinic's method: breadth-first levels,
// then blocking flows along them by depth-first search. The arrays are
// kept between calls, so a network built again costs no allocation once
// they have grown. Uses <vector> and <algorithm>.

struct Flow {
  static constexpr long long inf = 1ll << 60;
  // The network as built: arc e to to[e] of capacity cap[e], its reverse
  // e ^ 1, so that it leaves to[e ^ 1]. The search runs on a copy with each
  // node's arcs in one run (start[a] to start[a + 1]; arc i to cto[i], its
  // reverse crev[i], capacity ccap[i]; pos[e]: where arc e went), built at
  // the first maxflow after an arc is added. A list of arcs threaded through
  // the network's memory cost a dependent load an arc: on 15 threads, the
  // hunt's random graph of 3 successors each at n = 904, k = 6, where the
  // max-flows take four fifths of the time, 22.5 -> 19.1 s; one thread, the
  // mutated torus at n = 345, k = 60, 1.46 -> 1.26 s. Every maximum flow
  // leaves the same side reached from s, so the order the arcs are tried in
  // changes no cut. cap may change between maxflows; it is copied in.
  std::vector<int> to, level, it, queue, start, pos, cto, crev;
  std::vector<long long> cap, ccap;
  int nodes = 0;
  bool built = false;

  // reset -- an empty network of `count` nodes
  void reset(int count) {
    nodes = count, built = false;
    level.resize(count), it.resize(count + 1), queue.resize(count);
    to.clear(), cap.clear();
  }
  // arc -- an arc a -> b of capacity c, as arc e and its reverse e ^ 1;
  // returns e
  int arc(int a, int b, long long c) {
    int e = int(to.size());
    to.push_back(b), cap.push_back(c);
    to.push_back(a), cap.push_back(0);
    built = false;
    return e;
  }
  // build -- the arcs grouped by the node they leave, in the order added
  void build() {
    int m = int(to.size());
    start.assign(nodes + 1, 0);
    for (int e = 0; e < m; e++) start[to[e ^ 1] + 1]++;
    for (int a = 0; a < nodes; a++) start[a + 1] += start[a];
    pos.resize(m), cto.resize(m), crev.resize(m), ccap.resize(m);
    std::copy(start.begin(), start.end(), it.begin());
    for (int e = 0; e < m; e++) pos[e] = it[to[e ^ 1]]++;
    for (int e = 0; e < m; e++) cto[pos[e]] = to[e], crev[pos[e]] = pos[e ^ 1];
    built = true;
  }

  // levels -- the distance from s of every node the residual network
  // reaches from it (-1 for the others); whether t is one. It stops as
  // soon as it reaches t: a node as far as t or farther lies on no
  // shortest path to it, and the pass that finds no path, whose levels
  // source reads, goes through all that s reaches. (Measured on a ring of
  // paths at n = 500, k = 20, one thread, with every node of the first 64
  // depths taking lagrange's bound: 7.4 -> 5.8 s, least of 3.)
  bool levels(int s, int t) {
    std::fill(level.begin(), level.end(), -1);
    int qh = 0, qt = 0;
    level[s] = 0, queue[qt++] = s;
    while (qh < qt) {
      int a = queue[qh++];
      for (int i = start[a]; i < start[a + 1]; i++)
        if (ccap[i] > 0 && level[cto[i]] < 0) {
          level[cto[i]] = level[a] + 1, queue[qt++] = cto[i];
          if (cto[i] == t) return true;
        }
    }
    return level[t] >= 0;
  }
  // push -- up to f more along the levels from a to t, through as many
  // arcs as it takes, so that one call sends what a node can pass on, not
  // one path a call; and a node that can send nothing more leaves the
  // levels, so no later path of the pass looks into it again. The flow is
  // as large as before, and so the cut that source reads the same: the
  // side the residual network reaches from s is that of every maximum
  // flow. (Measured on one thread, least of 5: rings of paths where the
  // max-flows took three fifths of the time, 102 paths at n = 200, k =
  // 50: 314 -> 293 ms; 42 at n = 500, k = 20: 885 -> 700 ms.)
  long long push(int a, int t, long long f) {
    if (a == t) return f;
    long long sent = 0;
    for (int &i = it[a]; i < start[a + 1]; i++) {
      int b = cto[i];
      if (ccap[i] <= 0 || level[b] != level[a] + 1) continue;
      if (long long d = push(b, t, std::min(f - sent, ccap[i])); d > 0) {
        ccap[i] -= d, ccap[crev[i]] += d, sent += d;
        if (sent == f) return sent;
      }
    }
    level[a] = -1;
    return sent;
  }
  // maxflow -- the largest flow from s to t; afterwards, source(v) says
  // whether v is on the source side of a minimum cut (the side the
  // residual network reaches from s). With `enough`, it stops once the
  // flow reaches that, returning the flow so far (source then says
  // nothing): a caller that only asks whether the cut is that large is
  // spared the rest, and the last pass through all that s reaches.
  long long maxflow(int s, int t, long long enough = inf) {
    if (!built) build();
    for (std::size_t e = 0; e < cap.size(); e++) ccap[pos[e]] = cap[e];
    long long flow = 0;
    while (levels(s, t)) {
      std::copy(start.begin(), start.end(), it.begin());
      while (long long f = push(s, t, enough - flow))
        if ((flow += f) >= enough) return flow;
    }
    return flow;
  }
  bool source(int v) const { return level[v] >= 0; }
};
