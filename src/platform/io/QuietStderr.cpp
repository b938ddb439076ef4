/*
 * Swaps file descriptor 2 for /dev/null on construction and puts the saved duplicate back on
 * destruction.
 */
#include "platform/io/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace qv::platform {

QuietStderr::QuietStderr() {
  // Flushing before each swap sends buffered text to the target that was current when it was
  // printed.
  std::fflush(stderr);
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  // Duplicates to descriptor 3 or above, clear of the standard streams.
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_ >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
    ::close(saved_);
    saved_ = -1;
  }
  ::close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace qv::platform
