#pragma once
// Sends what is written to the standard error stream (file descriptor 2) to /dev/null while it lives.
// Probing sound and video drivers makes some system libraries print lines of their own; the caller reports
// the gist in one line from SDL's error text instead. Log nothing while one is alive.

namespace qv::platform {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace qv::platform
