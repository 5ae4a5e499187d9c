// flow.h -- maximum flows on small networks with integer capacities, and
// the minimum cut they leave, by Dinic's method: breadth-first levels,
// then blocking flows along them by depth-first search. The arrays are
// kept between calls, so a network built again costs no allocation once
// they have grown. Uses <vector> only.

struct Flow {
  static constexpr long long inf = 1ll << 60;
  std::vector<int> head, next, to, level, it, queue;
  std::vector<long long> cap;

  // reset -- an empty network of `nodes` nodes
  void reset(int nodes) {
    head.assign(nodes, -1), level.resize(nodes), it.resize(nodes);
    queue.resize(nodes), next.clear(), to.clear(), cap.clear();
  }
  // arc -- an arc a -> b of capacity c, as arc e and its reverse e ^ 1;
  // returns e
  int arc(int a, int b, long long c) {
    int e = int(to.size());
    to.push_back(b), cap.push_back(c), next.push_back(head[a]), head[a] = e;
    to.push_back(a), cap.push_back(0), next.push_back(head[b]), head[b] = e + 1;
    return e;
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
      for (int e = head[a]; e >= 0; e = next[e])
        if (cap[e] > 0 && level[to[e]] < 0) {
          level[to[e]] = level[a] + 1, queue[qt++] = to[e];
          if (to[e] == t) return true;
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
    for (int &e = it[a]; e >= 0; e = next[e]) {
      int b = to[e];
      if (cap[e] <= 0 || level[b] != level[a] + 1) continue;
      if (long long d = push(b, t, std::min(f - sent, cap[e])); d > 0) {
        cap[e] -= d, cap[e ^ 1] += d, sent += d;
        if (sent == f) return sent;
      }
    }
    level[a] = -1;
    return sent;
  }
  // maxflow -- the largest flow from s to t; afterwards, source(v) says
  // whether v is on the source side of a minimum cut (the side the
  // residual network reaches from s)
  long long maxflow(int s, int t) {
    long long flow = 0;
    while (levels(s, t)) {
      it = head;
      while (long long f = push(s, t, inf)) flow += f;
    }
    return flow;
  }
  bool source(int v) const { return level[v] >= 0; }
};
