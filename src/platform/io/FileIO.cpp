/*
 * Reads whole files and replaces them through a temporary file, turning failed POSIX calls into
 * FileError. A replacement is written, flushed, closed and renamed, and then its folder is
 * flushed; a failure up to the rename deletes the temporary file and leaves the target alone. The
 * temporary name carries the writer's process id, which the cleanup reads back to tell abandoned
 * files from those still in use.
 */
#include "platform/io/FileIO.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>

#include "platform/io/Log.h"

namespace qv::platform {

namespace {

FileError ErrnoError(std::string_view what, const std::filesystem::path& path, int errorNumber) {
  return FileError(fmt::format("{} {}: {}", what, path.string(), std::strerror(errorNumber)), errorNumber);
}

// write may take fewer bytes than asked: if 4096 of 10000 go out, the next call starts at byte
// 4096 with 5904 left.
void WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw ErrnoError("could not write", path, errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

// RemoveStaleTemporaryFiles parses this shape, so both must change together: "a.json" written by
// process 123 gives ".a.json.tmp-123".
std::string TemporaryName(const std::filesystem::path& path, long pid) {
  return fmt::format(".{}.tmp-{}", path.filename().string(), pid);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ErrnoError("could not open", path, errno);
  std::string content;
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, so it is saved first.
      int error = errno;
      ::close(fd);
      throw ErrnoError("could not read", path, error);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode)) throw ErrnoError("could not write", path, EISDIR);
    // A device or a pipe is written in place: renaming over it would replace the device node itself.
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) throw ErrnoError("could not open", path, errno);
    try {
      WriteAll(fd, content, path);
    } catch (...) {
      ::close(fd);
      throw;
    }
    if (::close(fd) != 0) throw ErrnoError("could not close", path, errno);
    return;
  }
  // rename works only within one file system, hence the target's own folder. A bare "a.json" has
  // an empty parent and uses ".".
  auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  auto temp = folder / TemporaryName(path, ::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw ErrnoError("could not create", temp, errno);
  try {
    WriteAll(fd, content, temp);
    // Without this flush the rename could reach the disk before the data, and a power cut could
    // leave an empty file under the real name.
    if (::fsync(fd) != 0) throw ErrnoError("could not flush", temp, errno);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  // This close stands outside the try block, whose handler would otherwise close the descriptor a
  // second time.
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    throw ErrnoError("could not close", temp, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    throw ErrnoError("could not replace", path, error);
  }
  // Make the rename itself durable.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place, so a folder that cannot be opened or flushed is not
  // reported as a failed write.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& path) {
  const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  const std::string prefix = "." + path.filename().string() + ".tmp-";
  int removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    long pid = 0;
    const auto [last, parseError] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The whole rest of the name must be a positive number: ".a.json.tmp-123" qualifies,
    // ".a.json.tmp-12x" does not.
    if (digits.empty() || parseError != std::errc() || last != digits.data() + digits.size() || pid <= 0) continue;
    // A writer that still runs may be about to rename its file: only the files of ended processes are stale.
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    // This code is separate because a failed removal stored in `error` would end the loop.
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) ++removed;
  }
  if (removed > 0) Log::Info("{}: removed {} temporary files left by unfinished writes", path.string(), removed);
  return removed;
}

std::filesystem::path SetFileAside(const std::filesystem::path& path) {
  auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  auto target = path;
  target += std::string(".corrupt-") + stamp;
  // rename would silently replace a file set aside in the same second, so the suffixes "-1", "-2"
  // and so on are tried until a name is free.
  for (int n = 1; std::filesystem::exists(target); ++n) {
    target = path;
    target += fmt::format(".corrupt-{}-{}", stamp, n);
  }
  if (::rename(path.c_str(), target.c_str()) != 0) throw ErrnoError("could not set aside", path, errno);
  return target;
}

}  // namespace qv::platform
