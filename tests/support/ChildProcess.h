#pragma once
// Runs a body in a child process, as one run of the game, and ends the child with _exit so
// that nothing is saved on the way out that the body did not save itself: a crash or a kill
// right after the body.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/World.h"

namespace rf::test {

// Returns the child's exit status (0 when the body returned), or -1 when there was no child or
// it did not exit.
inline int RunInChildAndCut(const std::function<void()>& body) {
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        auto* world = new World();  // never destroyed: the run is cut off
        (void)world;
        body();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace rf::test
