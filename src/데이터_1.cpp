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

#include <gmpxx.h>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <pthread.h>
#include <queue>
#include <sched.h>
#include <set>
#include <span>
#include <type_traits>
#include <vector>

static int n; // vertex count, vertices are 1..n
static int k; // how many vertices to block
static constexpr int maxn = 10000; // the most vertices a graph may have

[[noreturn, gnu::format(printf, 1, 2)]] static void die(const char *fmt, ...);

static std::size_t stacksize();

#include "sets.h"
#include "counts.h"
#include "input.h"
#include "watch.h"
#include "output.h"
#include "options.h"
#include "parts.h"
#include "flow.h"
#include "sweep.h"
#include "search.h"

static std::vector<u64> adj; // the graph as read, see Search
static int wordsfor(int n);
static int cpus();
template <std::size_t i> static void solve(int mode);
template <int w, class N> static void answer(int mode);

int main(int argc, char **argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  int mode = options(argc, argv);
  if (merging) return merge(operands), flush(), 0;
  int nw = 0; // words a set of vertices takes
  readgraph(
      [&](int vn, int vk) {
        n = vn, k = vk, nw = wordsfor(n);
        adj.assign(2 * std::size_t(n + 1) * nw, 0);
      },
      [&](int a, int b) {
        adj[std::size_t(a) * nw + b / 64] |= u64{1} << (b % 64);
        adj[std::size_t(n + 1 + b) * nw + a / 64] |= u64{1} << (a % 64);
      });
  if (!jobs) jobs = cpus();
  if (partof) inputid = identify(adj, n, k, nw);
  // Ctrl-C stops the search with what it has found; the watch keeps the
  // deadline and draws the progress line
  struct sigaction sa {};
  sa.sa_handler = interrupted;
  sigaction(SIGINT, &sa, nullptr);
  drawing_progress = progressopt || isatty(2);
  watching = drawing_progress || timelimit > 0;
  std::thread watcher;
  if (watching) watcher = std::thread(watch);
  // A search goes as deep as the vertices it reaches, with a few sets a
  // level: past the few words the main thread's stack holds for every n,
  // it runs on a thread with a stack to match.
  if (nw <= 2) {
    solve<0>(mode);
  } else {
    static int m;
    m = mode;
    pthread_attr_t at;
    pthread_t th;
    pthread_attr_init(&at);
    pthread_attr_setstacksize(&at, stacksize());
    auto body = [](void *) -> void * {
      solve<0>(m);
      return nullptr;
    };
    if (pthread_create(&th, &at, body, nullptr) != 0)
      die("cannot start the search: %s", std::strerror(errno));
    pthread_join(th, nullptr);
  }
  if (watching) {
    {
      std::lock_guard lock(drawmu);
      watchend = true;
    }
    drawcv.notify_all();
    watcher.join();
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

// cpus -- how many CPUs this process may run on
static int cpus() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

// stacksize -- a stack for a search as deep as n levels, each with a few
// sets of the width wordsfor(n) chooses
static std::size_t stacksize() {
  std::size_t set = setbytes(wordsfor(n));
  return (std::size_t(n) + 64) * (set * 64 + 4096) + (std::size_t(64) << 20);
}

// wordsfor -- the words of the narrowest set width that holds the vertex
// numbers 0..n
static int wordsfor(int n) {
  for (int w : widths)
    if (64 * w > n) return w;
  return widths[std::size(widths) - 1];
}

// solve -- the search on sets of widths[i] words, the width wordsfor
// chose, with 64-bit counts where they fit and GMP's where not
template <std::size_t i> static void solve(int mode) {
  constexpr int w = widths[i];
  if constexpr (i + 1 < std::size(widths))
    if (64 * w <= n) return solve<i + 1>(mode);
  if constexpr (w > 1)
    if (k >= 0 && k <= n - 1 && !fits64(n, k)) return answer<w, mpz_class>(mode);
  answer<w, u64>(mode);
}

// answer -- the graph in sets of w words and counts of type N, and the
// problem answered in the output mode
template <int w, class N> static void answer(int mode) {
  typename Search<w, N>::Graph g;
  Search<w, N>::load(&g, adj);
  adj = {}; // the graph as read is not needed any more
  Search<w, N>(g).run(mode);
}
