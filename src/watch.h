// watch.h -- a long run seen from outside: the deadline (--time-limit),
// Ctrl-C, and the progress line on standard error. A thread of its own
// (watch) sleeps until the next redraw or the deadline; at the deadline,
// or on SIGINT, it only raises `halt`, which the search looks at once a
// node and the writers of lines at each flush. The search publishes what
// the line shows (slots, done) every few hundred nodes, so watching costs
// it next to nothing, and nothing at all when neither is asked for.
// Uses <atomic>, <chrono>, <mutex>, <condition_variable>, <csignal>.

using steady = std::chrono::steady_clock;
static steady::time_point started = steady::now(); // when the run began
static double timelimit;  // --time-limit, seconds; 0 for none
static bool progressopt;  // --progress: the line even when not a terminal
static bool watching;     // whether the run is timed or drawn
static bool drawing_progress; // whether the line is drawn
// halt: why the run stops early, as its exit status: 0 while it need not,
// 3 at the deadline, 130 on SIGINT
static std::atomic<int> halt{0};

// What the line shows. phase: 1 while searching, 2 while writing lines.
// slots: the best count each search thread has found (beyond vertex 1)
// and how many sets give it, so far; done: the share of all blocking sets
// the search has settled; linesout: lines written, of linestotal.
static std::atomic<int> phase{0};
struct Slot {
  std::atomic<int> best{1 << 30};
  std::atomic<double> ways{0};
};
static constexpr int maxjobs = 4096;
static Slot slots[maxjobs + 1];
static std::atomic<int> greedybest{1 << 30};
static std::atomic<double> done{0}, linestotal{0};
static std::atomic<unsigned long long> linesout{0};

static std::mutex drawmu; // the line on standard error, and the watch
static std::condition_variable drawcv;
static bool watchend, drawn;

// elapsed -- seconds since the run began
static double elapsed() {
  return std::chrono::duration<double>(steady::now() - started).count();
}

// seconds -- t seconds as the messages write them, to three figures or
// to the second
static std::string seconds(double t) {
  char b[32];
  std::snprintf(b, sizeof b, t < 10 ? "%.2f s" : t < 60 ? "%.1f s" : "%.0f s", t);
  return b;
}

// erase -- the progress line off the terminal, with drawmu held
static void erase() {
  if (drawn) (void)!write(2, "\r\033[K", 4), drawn = false;
}

// stopped -- the run ends early: what is known, one line on standard
// error, and the exit status halt says (3 for the deadline, 130 for
// SIGINT). Standard output has had only whole lines.
[[noreturn]] static void stopped(const std::string &known) {
  std::lock_guard lock(drawmu);
  erase();
  std::string s = "blockreach: stopped after " + seconds(elapsed()) + ": " +
                  known + "\n";
  (void)!write(2, s.data(), s.size());
  std::_Exit(halt.load());
}

// draw -- the progress line of phase ph, with drawmu held
static void draw(int ph) {
  char b[256];
  int len = std::snprintf(b, sizeof b, "\rblockreach: %s", seconds(elapsed()).c_str());
  auto more = [&](const char *fmt, auto... a) {
    if (len < int(sizeof b))
      len += std::snprintf(b + len, sizeof b - len, fmt, a...);
  };
  if (ph == 1) {
    int best = greedybest;
    double ways = 0;
    for (const Slot &s : slots) {
      int sb = s.best.load(std::memory_order_relaxed);
      if (sb < best) best = sb, ways = 0;
      if (sb == best) ways += s.ways.load(std::memory_order_relaxed);
    }
    if (best < 1 << 30) {
      more(", best so far %d", best + 1);
      if (ways > 0) more(ways < 1e15 ? " (%.0f sets)" : " (%.3g sets)", ways);
    }
    more(", %.1f%% searched", 100 * std::clamp(done.load(), 0.0, 1.0));
  } else if (ph == 2) {
    double of = linestotal;
    more(of < 1e15 ? ", %llu of %.0f lines" : ", %llu of %.3g lines",
         linesout.load(), of);
  }
  more("%s", "\033[K");
  (void)!write(2, b, std::min(len, int(sizeof b) - 1));
  drawn = true;
}

// watch -- the thread that keeps time: raises halt at the deadline, and
// redraws the line four times a second once the run has taken a second
static void watch() {
  std::unique_lock lock(drawmu);
  auto deadline = started + std::chrono::duration_cast<steady::duration>(
                                std::chrono::duration<double>(timelimit));
  while (!watchend) {
    auto next = steady::now() + std::chrono::milliseconds(250);
    if (timelimit > 0 && deadline < next) next = deadline;
    drawcv.wait_until(lock, next);
    if (watchend) break;
    if (timelimit > 0 && steady::now() >= deadline) {
      int no = 0;
      halt.compare_exchange_strong(no, 3);
    }
    // not once the run is halted: the stop line replaces the line, and
    // the phase it would show may be ending
    int ph = phase;
    if (drawing_progress && elapsed() >= 1 && ph && !halt) draw(ph);
  }
  erase();
}

// interrupted -- SIGINT: the search stops with what it has; a second one
// ends the run at once
extern "C" void interrupted(int) {
  if (halt.exchange(130)) _exit(130);
}
