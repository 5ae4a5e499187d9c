// solvers.h -- the same problem for two general solvers, for the
// benchmark's side-by-side comparison: an integer program for CBC (the
// minimum) and the answer-set program bench/blocking.lp for clingo (the
// minimum, and separately the number of blocking sets that give it).
//
// The integer program: binary x_v (v blocked, v = 2..n) and r_v (v
// reached, v = 1..n), r_1 = 1, the sum of the x_v equal to k, and for each
// edge a -> b with b != 1, r_b >= r_a - x_b; minimise the sum of the r_v.
// It is exact: for a fixed blocking set the constraints force r_v = 1 along
// every path from vertex 1 that enters no blocked vertex (by induction on
// the path), and setting r_v = 1 on exactly those vertices satisfies every
// constraint (an edge from a reached vertex leads to a reached or a blocked
// one; a blocked vertex may take r_v = 0). So the smallest objective over
// all x is the smallest reach count.
#pragma once
#include "../tests/gen.h"
#include "../tests/proc.h"
#include <fstream>
#include <set>
#include <sstream>

// lpModel -- the integer program above, in LP format, its lines short.
inline std::string lpModel(const Problem &p) {
  std::set<std::pair<int, int>> edges;
  for (auto [a, b] : p.edges)
    if (a != b && b != 1) edges.insert({a, b});
  std::ostringstream s;
  auto list = [&](char var, int from, const char *sep) {
    for (int v = from; v <= p.n; v++)
      s << (v > from ? sep : "") << var << v
        << ((v - from) % 16 == 15 ? "\n" : "");
  };
  s << "Minimize\n obj: ";
  list('r', 1, " + ");
  s << "\nSubject To\n";
  int i = 0;
  for (auto [a, b] : edges)
    s << " e" << i++ << ": r" << b << " - r" << a << " + x" << b << " >= 0\n";
  if (p.n >= 2) {
    s << " budget: ";
    list('x', 2, " + ");
    s << " = " << p.k << "\n";
  }
  s << " source: r1 = 1\nBinary\n";
  list('r', 1, " ");
  s << "\n";
  list('x', 2, " ");
  s << "\nEnd\n";
  return s.str();
}

// aspFacts -- the graph as clingo facts for bench/blocking.lp.
inline std::string aspFacts(const Problem &p) {
  std::set<std::pair<int, int>> edges(p.edges.begin(), p.edges.end());
  std::ostringstream s;
  s << "vertex(1.." << p.n << ").\n";
  for (auto [a, b] : edges) s << "edge(" << a << "," << b << ").\n";
  return s.str();
}

// Solved -- what a solver said: the minimum (and, for clingo's count, the
// number of optimal sets), or that it ran out of time or failed.
struct Solved {
  bool done = false, timedout = false;
  long long minimum = -1;
  std::string count; // clingo's "Optimal", when counting
  double seconds = 0;
  long maxrss = 0;
  std::string why; // when neither done nor timed out
};

// field -- the text after "key" on the line where it first appears (or
// last, when `last`), trimmed; empty if absent.
inline std::string field(const std::string &out, const std::string &key,
                         bool last = false) {
  auto at = last ? out.rfind(key) : out.find(key);
  if (at == std::string::npos) return "";
  auto from = out.find_first_not_of(" :", at + key.size());
  auto to = out.find('\n', at);
  if (from == std::string::npos || from > to) return "";
  return out.substr(from, to - from);
}

// cbc -- CBC on the integer program, through a temporary LP file.
inline Solved cbc(const Problem &p, double limit) {
  char file[] = "/tmp/blockreach-bench-cbc-XXXXXX.lp";
  int fd = mkstemps(file, 3);
  if (fd < 0) return {false, false, -1, "", 0, 0, "no temporary file"};
  std::string lp = lpModel(p);
  bool ok = write(fd, lp.data(), lp.size()) == (ssize_t)lp.size();
  close(fd);
  Solved s;
  if (!ok) return std::remove(file), s.why = "cannot write the model", s;
  Result r = run("/usr/bin/cbc", "", nullptr, {file, "solve"}, limit);
  std::remove(file);
  s.seconds = r.seconds, s.maxrss = r.maxrss, s.timedout = r.timedout;
  if (r.timedout) return s;
  std::string obj = field(r.out, "Objective value:");
  if (r.out.find("Result - Optimal solution found") == std::string::npos ||
      obj.empty())
    return s.why = "no optimum (" + field(r.out, "Result -") + ")", s;
  s.done = true;
  s.minimum = std::llround(std::atof(obj.c_str()));
  return s;
}

// clingo -- clingo on bench/blocking.lp with the graph's facts on standard
// input: the minimum alone, or with `count` every optimal answer set
// enumerated and counted.
inline Solved clingo(const Problem &p, const std::string &encoding, bool count,
                     double limit) {
  std::vector<std::string> args{encoding, "-", "-c",
                                "k=" + std::to_string(p.k)};
  if (count)
    args.insert(args.end(), {"--opt-mode=optN", "-q2,2", "0"});
  else
    args.push_back("-q2");
  Result r = run("/usr/bin/clingo", aspFacts(p), nullptr, args, limit);
  Solved s;
  s.seconds = r.seconds, s.maxrss = r.maxrss, s.timedout = r.timedout;
  if (r.timedout) return s;
  std::string opt = field(r.out, "Optimization", true);
  if (r.out.find("OPTIMUM FOUND") == std::string::npos || opt.empty())
    return s.why = r.out.find("UNSATISFIABLE") != std::string::npos
                       ? "unsatisfiable"
                       : "status " + std::to_string(r.status),
           s;
  s.done = true;
  s.minimum = std::atoll(opt.c_str());
  // clingo prints "Optimal" only when more than one answer set is optimal
  if (count) s.count = field(r.out, "Optimal");
  if (count && s.count.empty()) s.count = "1";
  return s;
}
