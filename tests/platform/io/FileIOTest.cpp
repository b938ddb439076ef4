/*
 * Exercises file reading, atomic replacement and the setting aside of damaged files inside a
 * temporary folder. Each test counts or rereads what is left on disk, because a failed or repeated
 * operation must not lose the earlier content.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "platform/io/FileIO.h"
#include "support/FileSizeLimit.h"

namespace fs = std::filesystem;
using namespace qv::platform;

namespace {
// The process id in the name keeps test processes running side by side apart. Owner permissions
// are restored before removal, since a folder without them could not be emptied.
struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("qv-fileio-" + std::to_string(::getpid()));
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() {
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(path);
  }
};
}  // namespace

TEST(FileIO, AtomicWriteReplacesContentAndLeavesNoTemporaryFiles) {
  TempFolder folder;
  auto file = folder.path / "a.txt";
  WriteFileAtomically(file, "first");
  WriteFileAtomically(file, "second, longer");
  EXPECT_EQ(ReadFile(file), "second, longer");
  // One entry means that just the target itself is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

TEST(FileIO, FailedWriteKeepsThePreviousFileAndReportsErrno) {
  // A file-size limit makes the write fail the way a full disk does, even for root.
  TempFolder folder;
  auto file = folder.path / "a.txt";
  WriteFileAtomically(file, "kept");
  // The 4 bytes already written fit under the limit of 16, while the 4096 that follow cannot.
  FileSizeLimit limit(16);
  try {
    WriteFileAtomically(file, std::string(4096, 'x'));
    FAIL() << "write beyond the size limit succeeded";
  } catch (const FileError& e) {
    EXPECT_EQ(e.ErrorNumber(), EFBIG);
  }
  EXPECT_EQ(ReadFile(file), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

TEST(FileIO, MissingFileAndSetAside) {
  TempFolder folder;
  EXPECT_THROW(ReadFile(folder.path / "none"), FileError);
  auto file = folder.path / "Main_Data.vorel";
  WriteFileAtomically(file, "broken");
  auto aside = SetFileAside(file);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadFile(aside), "broken");
  EXPECT_NE(aside.filename().string().find("Main_Data.vorel.corrupt-"), std::string::npos);
  WriteFileAtomically(file, "again broken");
  EXPECT_NE(SetFileAside(file), aside);  // a second damaged copy never overwrites the first
}
