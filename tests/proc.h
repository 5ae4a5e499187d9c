// proc.h -- run a program on a given standard input and collect what it did.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct Result {
  std::string out, err;
  int status; // exit status, or 128 + signal number when killed by one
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

// run -- exe with standard input `in`; standard output goes to `outpath`
// instead of being collected when one is given.
inline Result run(const std::string &exe, const std::string &in,
                  const char *outpath = nullptr) {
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
  char *argv[] = {const_cast<char *>(exe.c_str()), nullptr};
  pid_t pid;
  int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) throw std::runtime_error("cannot start " + exe);
  int ws;
  while (waitpid(pid, &ws, 0) < 0) {
  }
  Result r{slurp(fout), slurp(ferr),
           WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws)};
  return r;
}
