// bench -- time blockreach on a fixed set of generated n = 54 problems, side
// by side with the plain exhaustive reference where it can finish, and with
// cat writing the same bytes for the output-bound case. Prints a Markdown
// table of medians. Run on demand: it takes a few minutes.
#include "../tests/gen.h"
#include "../tests/proc.h"
#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

struct Timing {
  double median;
  long maxrss;
  std::string out;
};

// time -- the median wall time of `reps` runs, all of which must succeed
// and print the same.
Timing time(const std::string &exe, const std::string &in, int reps,
            std::vector<std::string> args = {}, bool discard = false) {
  std::vector<double> t;
  Timing r{0, 0, ""};
  for (int i = 0; i < reps; i++) {
    Result x = run(exe, in, discard ? "/dev/null" : nullptr, args);
    if (x.status != 0 || (i && x.out != r.out)) {
      std::fprintf(stderr, "bench: %s failed on a case\n", exe.c_str());
      std::exit(1);
    }
    t.push_back(x.seconds);
    r.out = x.out;
    r.maxrss = std::max(r.maxrss, x.maxrss);
  }
  std::sort(t.begin(), t.end());
  r.median = t[t.size() / 2];
  return r;
}

Problem star(std::mt19937_64 &rng, int deg, int k) {
  return gen(rng, Sparse, 54, k, deg, k + 3);
}

} // namespace

int main() {
  std::mt19937_64 rng(2026);
  std::printf("| case | answer | blockreach | reference or cat | ratio | "
              "peak KiB |\n|---|---|---|---|---|---|\n");

  // (a) search cases the exhaustive reference can still finish.
  struct {
    const char *name;
    Problem p;
  } a[] = {{"(a) 8 successors each, k = 6", gen(rng, Sparse, 54, 6, 8)},
           {"(a) 3 successors each, vertex 1 has 9, k = 6", star(rng, 3, 6)}};
  for (auto &c : a) {
    std::string in = c.p.text(0);
    Timing ref = time(REFERENCE, in, 3, {"all"}),
           got = time(BLOCKREACH, in, 11);
    if (ref.out != got.out) return std::fprintf(stderr, "bench: differs\n"), 1;
    std::printf("| %s | `%s` | %.4f s | %.2f s | %.0fx | %ld |\n", c.name,
                got.out.c_str(), got.median, ref.median,
                ref.median / got.median, got.maxrss);
  }

  // (b) search cases beyond the reference: vertex 1 has k + 3 successors,
  // so no blocking set isolates it.
  double worst = 0;
  for (int deg : {3, 5, 8, 12})
    for (int k = 10; k <= 26; k += 4)
      for (int seed = 0; seed < 2; seed++) {
        Timing got = time(BLOCKREACH, star(rng, deg, k).text(0), 5);
        worst = std::max(worst, got.median);
        std::printf("| (b) %d successors each, vertex 1 has %d, k = %d | "
                    "`%s` | %.4f s | | | %ld |\n",
                    deg, k + 3, k, got.out.c_str(), got.median, got.maxrss);
      }
  for (int k = 10; k <= 26; k += 8) {
    Timing got = time(BLOCKREACH, gen(rng, Dense, 54, k, 0, k + 3).text(0), 5);
    worst = std::max(worst, got.median);
    std::printf("| (b) half of all edges, vertex 1 has %d, k = %d | `%s` | "
                "%.4f s | | | %ld |\n",
                k + 3, k, got.out.c_str(), got.median, got.maxrss);
  }
  std::printf("| (b) slowest | | %.4f s | | | |\n", worst);

  // (c) output-bound: no edges, every set isolates; 4292145 lines.
  std::string in = "30 0 8", file = "/tmp/blockreach-bench-c.txt";
  std::ofstream(file) << run(BLOCKREACH, in).out;
  std::vector<double> g, c;
  for (int i = 0; i < 11; i++) { // interleaved, so both see the same noise
    g.push_back(time(BLOCKREACH, in, 1, {}, true).median);
    c.push_back(time("/bin/cat", "", 1, {file}, true).median);
  }
  std::sort(g.begin(), g.end());
  std::sort(c.begin(), c.end());
  std::printf(
      "| (c) 30 vertices, no edges, k = 8, to /dev/null | 4292145 lines "
      "| %.4f s | %.4f s (cat) | %.2fx | |\n",
      g[5], c[5], g[5] / c[5]);
  std::remove(file.c_str());
}
