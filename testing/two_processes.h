// Two programs doing one thing at the same moment, as two child processes of
// the test (header only). Each child first prepares (reads what it is going
// to change), then waits until the other has prepared too; both are let go
// by one write, so their next steps race as two programs started together
// would. The children are forks: each has the test's state as it stood, and
// each ends with _exit and never returns into the test (no test assertion
// runs in a child; what it does is judged from the files it leaves).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace two_processes {

// Runs `prepare(k)` and then `act(k)` in child k (0 and 1), `act` in both
// only once both have prepared. True when both children prepared, acted
// and ended normally with `act` true.
inline bool Run_At_Once(const std::function<bool(int)>& prepare, const std::function<bool(int)>& act) {
  int ready[2];
  int go[2];
  if (::pipe(ready) != 0) return false;
  if (::pipe(go) != 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    return false;
  }
  pid_t children[2] = {-1, -1};
  for (int k = 0; k < 2; ++k) {
    children[k] = ::fork();
    if (children[k] == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      const bool prepared = prepare(k);
      char c = prepared ? 'r' : 'x';
      // Written, then closed: a child that dies before this does not keep
      // the test waiting for its byte.
      const bool told = ::write(ready[1], &c, 1) == 1;
      ::close(ready[1]);
      const bool ok = prepared && told && ::read(go[0], &c, 1) == 1 && act(k);
      ::_exit(ok ? 0 : 1);
    }
    if (children[k] < 0) break;
  }
  ::close(ready[1]);
  // Both prepared (or gone): both are let go at once. The test keeps its own
  // reading end of `go` open until then, so the write cannot break the pipe
  // when a child has already ended.
  char c = 0;
  while (::read(ready[0], &c, 1) == 1) {
  }
  ::close(ready[0]);
  const char both[2] = {'g', 'g'};
  const bool sent = ::write(go[1], both, 2) == 2;
  ::close(go[1]);
  ::close(go[0]);
  bool ok = sent;
  for (pid_t child : children) {
    if (child < 0) {
      ok = false;
      continue;
    }
    int status = 0;
    ok = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
  }
  return ok;
}

}  // namespace two_processes
