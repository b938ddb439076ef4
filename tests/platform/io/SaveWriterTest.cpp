// Saves written off the frame: in the order asked, a burst during a slow write merged into one more write of
// the latest texts, every other write of the files after the saves before it, and nothing queued lost at the
// end. A write is held in progress by a named pipe the test reads from only when it chooses (writing to a pipe
// waits for its reader), so no test waits on the clock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/FileIO.h"
#include "platform/io/SaveWriter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MainThreadQueue.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

class SaveWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  }
  void TearDown() override {
    engine.reset();
    MainThreadQueue::Clear();
    fs::remove_all(folder);
  }
  // Lets the write held at the pipe go on: opens it (the writer's open waits for this) and reads it to the end.
  std::string ReleasePipe() const {
    const int fd = ::open(pipe.c_str(), O_RDONLY);
    std::string read;
    char buffer[256];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) read.append(buffer, std::size_t(n));
    if (fd >= 0) ::close(fd);
    return read;
  }
  // A save of one file that records when it is told.
  void Save(std::string_view kind, const fs::path& path, const std::string& text) {
    SaveWriter::Write(kind, {{path, text}}, [this, text](const std::vector<std::exception_ptr>& errors, int requests) {
      told.push_back(text + "x" + std::to_string(requests) + (errors.front() ? " failed" : ""));
    });
  }

  fs::path folder = fs::temp_directory_path() / ("qv-savewriter-" + std::to_string(::getpid()));
  fs::path pipe = folder / "slow";
  fs::path record = folder / "record.txt";
  std::optional<Engine> engine{std::in_place};
  std::vector<std::string> told;
};

TEST_F(SaveWriterTest, WithoutTheWorkerASaveIsWrittenAndToldAtOnceEachFileOnItsOwn) {
  EXPECT_FALSE(SaveWriter::UsesWorker());
  std::vector<std::exception_ptr> errors;
  SaveWriter::Write("save", {{folder / "missing" / "a.txt", "a"}, {record, "b"}},
                    [&errors](const std::vector<std::exception_ptr>& e, int) { errors = e; });
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(errors[0]);
  EXPECT_FALSE(errors[1]);
  EXPECT_EQ(ReadFile(record), "b");
}

TEST_F(SaveWriterTest, ABurstDuringASlowWriteBecomesOneMoreWriteOfTheLatest) {
  SaveWriter::UseWorker(true);
  Save("slow", pipe, "held");
  Save("save", record, "first");
  Save("save", record, "second");
  Save("save", record, "third");
  EXPECT_TRUE(told.empty());  // nothing is told before it is written
  EXPECT_EQ(ReleasePipe(), "held");
  SaveWriter::Finish();
  EXPECT_EQ(ReadFile(record), "third");
  EXPECT_EQ(told, (std::vector<std::string>{"heldx1", "thirdx3"}));
}

TEST_F(SaveWriterTest, AWriteOnTheFrameComesAfterTheSavesQueuedBeforeIt) {
  SaveWriter::UseWorker(true);
  Save("slow", pipe, "held");
  Save("save", record, "queued");
  std::thread reader([this] { ReleasePipe(); });
  SaveWriter::WriteNow(record, "now");  // waits for both saves
  reader.join();
  EXPECT_EQ(ReadFile(record), "now");
  // What was written is told by the main loop's queue on the next frame.
  MainThreadQueue::Drain();
  EXPECT_EQ(told, (std::vector<std::string>{"heldx1", "queuedx1"}));
  // A failed write is told as failed.
  Save("save", folder / "missing" / "b.txt", "lost");
  SaveWriter::Finish();
  EXPECT_EQ(told.back(), "lostx1 failed");
}

TEST_F(SaveWriterTest, TheEndOfALaunchWritesEverySaveStillQueued) {
  SaveWriter::UseWorker(true);
  Save("slow", pipe, "held");
  Save("save", record, "last");
  std::thread reader([this] { ReleasePipe(); });
  engine.reset();  // waits for the worker, which is held at the pipe until the reader takes it
  reader.join();
  EXPECT_EQ(ReadFile(record), "last");
  EXPECT_TRUE(told.empty());  // the launch that would be told is gone
}

}  // namespace
}  // namespace qv::platform
