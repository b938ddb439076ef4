#pragma once
// Whole-file reads and atomic whole-file writes.
//
// WriteFileAtomically writes a temporary file in the same folder, flushes it to the disk and renames it over the
// target, so a crash or a full disk mid-write leaves the previous file intact.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv::platform {

// An I/O failure with the operating system's error number (errno), so callers can tell a full disk apart.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& message, int errorNumber) : std::runtime_error(message), errorNumber_(errorNumber) {}
  int ErrorNumber() const { return errorNumber_; }

 private:
  int errorNumber_;
};

// Throws FileError when the file cannot be opened or read.
std::string ReadFile(const std::filesystem::path& path);

// Throws FileError; on failure the previous content of `path` is untouched. An existing device or pipe (such as
// /dev/null) is written in place instead, as there is no file to replace.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files WriteFileAtomically left beside `path` in processes that have ended (killed
// between the write and the rename), and logs how many. Every owner of a file written atomically calls it once
// at start, before its first read or write of the file. Returns how many it removed; a file it cannot remove
// is left.
int RemoveStaleTemporaryFiles(const std::filesystem::path& path);

// Renames a damaged file out of the way as "<name>.corrupt-<UTC time>" and returns the new path.
// Throws FileError when it cannot be moved.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

}  // namespace qv::platform
