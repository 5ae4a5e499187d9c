// proc.h -- run a program on a given standard input and collect what it did.
#pragma once
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct Result {
  std::string out, err;
  int status;     // exit status, or 128 + signal number when killed by one
  double seconds; // wall time from start until the program exits
  long maxrss;    // peak resident memory of the program itself, KiB
  bool timedout = false; // killed at the time limit (status is then 137)
  double cpu = 0;        // user plus system time of the program, seconds
};

inline std::string slurp(int fd) {
  std::string s;
  char buf[1 << 16];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t r; (r = read(fd, buf, sizeof buf)) > 0;) s.append(buf, r);
  return s;
}

// Scratch files, one set per thread: standard input is written to a file
// first, so no pipe can fill up and stall either side.
inline int scratch() {
  char name[] = "/tmp/blockreach-test-XXXXXX";
  int fd = mkostemp(name, O_CLOEXEC); // dup2 makes the child's copies
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  unlink(name);
  return fd;
}

// vmhwm -- the "VmHWM:" line of /proc/PID/status, in KiB: the peak resident
// size of the process's current program image; -1 if unreadable.
inline long vmhwm(pid_t pid) {
  std::string path = "/proc/" + std::to_string(pid) + "/status";
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  std::string s = slurp(fd);
  close(fd);
  auto at = s.find("VmHWM:");
  return at == std::string::npos ? -1 : std::atol(s.c_str() + at + 6);
}

// ownPeak -- whether run traces the program to measure its own peak memory
// (below). Off by default: LeakSanitizer refuses to run under a tracer, so
// the tests, which run sanitized builds, leave it off, and maxrss is then
// the child's rusage, which also counts this process's memory.
inline bool ownPeak = false;

// run -- exe with standard input `in` and arguments `args`; standard
// output goes to `outpath` instead of being collected when one is given.
// With a time limit (seconds > 0) the program is killed when it runs
// longer, and the result says so.
//
// Peak memory: the rusage of a child counts the memory of the process it
// started as before exec, and with posix_spawn or fork that is this one's:
// from a process holding 100 MiB, /bin/true shows 103000 KiB. With ownPeak
// the child is traced instead: it stops as it exits, and VmHWM of its own
// image is read then (/bin/true: about 1100 KiB, whatever this process
// holds). The wall time then ends at that stop.
inline Result run(const std::string &exe, const std::string &in,
                  const char *outpath = nullptr,
                  std::vector<std::string> args = {}, double limit = 0) {
  static thread_local int fin = scratch(), fout = scratch(), ferr = scratch();
  for (int fd : {fin, fout, ferr})
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0)
      throw std::runtime_error("cannot reset a scratch file");
  if (pwrite(fin, in.data(), in.size(), 0) != (ssize_t)in.size())
    throw std::runtime_error("cannot write test input");
  int fout1 = outpath ? open(outpath, O_WRONLY | O_CLOEXEC) : fout;
  if (fout1 < 0) throw std::runtime_error(std::string("cannot open ") + outpath);
  std::vector<char *> argv{const_cast<char *>(exe.c_str())};
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int report[2]; // the child writes errno here if exec fails
  if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) { // only async-signal-safe calls until exec
    if (dup2(fin, 0) < 0 || dup2(fout1, 1) < 0 || dup2(ferr, 2) < 0)
      _exit(127);
    if (ownPeak) ptrace(PTRACE_TRACEME, 0, nullptr, nullptr); // or not
    execve(exe.c_str(), argv.data(), environ);
    int e = errno;
    if (write(report[1], &e, sizeof e) < 0) _exit(127);
    _exit(127);
  }
  close(report[1]);
  if (outpath) close(fout1);
  int e = 0;
  ssize_t got;
  while ((got = read(report[0], &e, sizeof e)) < 0 && errno == EINTR) {
  }
  close(report[0]);

  // The watchdog kills the child at the time limit. pidfd names this very
  // process, so a late kill cannot hit a reused pid.
  std::mutex mu;
  std::condition_variable cv;
  bool done = false, killed = false;
  std::thread watchdog;
  int pidfd = limit > 0 ? (int)syscall(SYS_pidfd_open, pid, 0) : -1;
  if (pidfd >= 0)
    watchdog = std::thread([&] {
      std::unique_lock lock(mu);
      if (!cv.wait_for(lock, std::chrono::duration<double>(limit),
                       [&] { return done; })) {
        killed = true;
        syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
      }
    });

  auto t1 = t0;
  long peak = -1;
  bool first = true;
  int ws;
  rusage ru{};
  for (;;) {
    if (wait4(pid, &ws, __WALL, &ru) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("wait failed");
    }
    if (!WIFSTOPPED(ws)) break;
    int sig = WSTOPSIG(ws), fwd = 0;
    if (first && sig == SIGTRAP) { // stopped after exec: trace the exit
      ptrace(PTRACE_SETOPTIONS, pid, nullptr,
             (void *)(long)(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    } else if (ws >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
      t1 = std::chrono::steady_clock::now();
      peak = vmhwm(pid);
    } else if (siginfo_t si; ptrace(PTRACE_GETSIGINFO, pid, nullptr, &si) == 0) {
      fwd = sig; // a signal for the program: deliver it
    } // else a group stop: just go on
    first = false;
    ptrace(PTRACE_CONT, pid, nullptr, (void *)(long)fwd);
  }
  if (peak < 0) { // not traced after all, or killed: the best there is
    t1 = std::chrono::steady_clock::now();
    peak = ru.ru_maxrss;
  }
  if (watchdog.joinable()) {
    {
      std::lock_guard lock(mu);
      done = true;
    }
    cv.notify_all();
    watchdog.join();
  }
  if (pidfd >= 0) close(pidfd);
  if (got == sizeof e)
    throw std::runtime_error("cannot start " + exe + ": " + std::strerror(e));
  std::chrono::duration<double> dt = t1 - t0;
  return {slurp(fout),
          slurp(ferr),
          WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws),
          dt.count(),
          peak,
          killed,
          ru.ru_utime.tv_sec + ru.ru_stime.tv_sec +
              1e-6 * (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec)};
}

// counted -- whether -b's output lists as many sets as its summary counts
inline bool counted(const std::string &out) {
  if (out.empty()) return true; // no blocking set at all
  auto lines = std::count(out.begin(), out.end(), '\n');
  return std::to_string(lines) == out.substr(out.rfind(' ') + 1);
}

// shown -- an output for a report: whole when short, else its size, its
// first line, its summary and the line where it first parts from `other`
inline std::string shown(const std::string &out, const std::string &other) {
  if (out.size() <= 2000) return out;
  auto line = [&](std::size_t at) { // the line that holds byte `at`
    std::size_t b = at == 0 ? 0 : out.rfind('\n', at - 1);
    b = b == std::string::npos ? 0 : b + (at != 0);
    return out.substr(b, out.find('\n', b) - b);
  };
  std::size_t d =
      std::mismatch(out.begin(), out.end(), other.begin(), other.end()).first -
      out.begin();
  auto lines = [&](std::size_t end) {
    return std::to_string(std::count(out.begin(), out.begin() + end, '\n'));
  };
  return std::to_string(out.size()) + " bytes, " + lines(out.size()) +
         " lines; first: \"" + line(0) + "\"; summary: \"" +
         out.substr(out.rfind('\n') + 1) + "\"; after " + lines(d) +
         " lines the same: \"" + line(d) + "\"\n";
}

// onlyWarnings -- whether standard error holds nothing but whole lines
// that begin "blockreach: warning: " (remarks on an accepted input)
inline bool onlyWarnings(const std::string &err) {
  for (std::size_t b = 0; b < err.size();) {
    std::size_t e = err.find('\n', b);
    if (e == std::string::npos || err.compare(b, 21, "blockreach: warning: "))
      return false;
    b = e + 1;
  }
  return true;
}

// differ -- the reference `ref` and the program `exe` on the input `in`, in
// the default mode and with -b (whose lines must also number what its
// summary counts); empty when they agree byte for byte (the program's
// standard error holding warnings at most) or the reference declines
// (status 3), else a report that gives the input and both answers.
inline std::string differ(const std::string &ref, const std::string &exe,
                          const std::string &in) {
  for (const char *mode : {"", "-b"}) {
    std::vector<std::string> args;
    if (*mode) args.push_back(mode);
    Result want = run(ref, in, nullptr, args);
    if (want.status == 3) return "";
    Result got = run(exe, in, nullptr, args);
    bool same = got.out == want.out && got.status == want.status &&
                (got.status != 0 || onlyWarnings(got.err)) &&
                (!*mode || counted(got.out));
    if (!same)
      return "input:\n" + in + "\nreference " + mode + " (" +
             std::to_string(want.status) + "):\n" + shown(want.out, got.out) +
             "\nblockreach " + mode + " (" + std::to_string(got.status) +
             "):\n" + shown(got.out, want.out) + got.err;
  }
  return "";
}
