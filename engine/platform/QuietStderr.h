#pragma once
// Sends the process's standard error to /dev/null for the life of the object, then puts it
// back. For the calls into system libraries (sound and display back ends) that write their
// own diagnostics straight to the terminal when a device is missing; the engine reports the
// outcome itself in one line.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace rf {

class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace rf
