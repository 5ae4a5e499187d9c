// proc.h -- run a program on a given standard input and collect what it did.
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct Result {
  std::string out, err;
  int status;     // exit status, or 128 + signal number when killed by one
  double seconds; // wall time from start to exit
  long maxrss;    // peak resident memory, KiB
};

inline std::string slurp(int fd) {
  std::string s;
  char buf[1 << 16];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t r; (r = read(fd, buf, sizeof buf)) > 0;) s.append(buf, r);
  return s;
}

// Scratch files, one set per test process: standard input is written to a
// file first, so no pipe can fill up and stall either side.
inline int scratch() {
  char name[] = "/tmp/blockreach-test-XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  unlink(name);
  return fd;
}

// run -- exe with standard input `in` and arguments `args`; standard
// output goes to `outpath` instead of being collected when one is given.
inline Result run(const std::string &exe, const std::string &in,
                  const char *outpath = nullptr,
                  std::vector<std::string> args = {}) {
  static int fin = scratch(), fout = scratch(), ferr = scratch();
  for (int fd : {fin, fout, ferr})
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0)
      throw std::runtime_error("cannot reset a scratch file");
  if (pwrite(fin, in.data(), in.size(), 0) != (ssize_t)in.size())
    throw std::runtime_error("cannot write test input");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fin, 0);
  if (outpath)
    posix_spawn_file_actions_addopen(&fa, 1, outpath, O_WRONLY, 0);
  else
    posix_spawn_file_actions_adddup2(&fa, fout, 1);
  posix_spawn_file_actions_adddup2(&fa, ferr, 2);
  std::vector<char *> argv{const_cast<char *>(exe.c_str())};
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid;
  int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) throw std::runtime_error("cannot start " + exe);
  int ws;
  rusage ru;
  while (wait4(pid, &ws, 0, &ru) < 0) {
  }
  std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
  return {slurp(fout), slurp(ferr),
          WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws), dt.count(),
          ru.ru_maxrss};
}
