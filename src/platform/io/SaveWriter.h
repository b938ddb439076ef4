#pragma once
// Saves written off the frame. The frame thread hands over a save's texts (its snapshot) and goes on; a worker
// thread writes each of its files atomically (WriteFileAtomically: temporary file, flush to disk, rename),
// strictly in the order the saves were asked for, and what came of a save is told back on the frame thread (a
// task of the main loop's queue, or Finish). A save asked for while an earlier one of the same kind still waits
// its turn takes that one's place with its newer texts, so a burst of requests during a slow write becomes one
// more write of the latest snapshot.
//
// A launch turns the worker on (UseWorker); until then a save is written on the calling thread and told before
// Write returns. Every other write of the same files goes through WriteNow, which first waits for the saves
// queued before it, so the files always change in the order they were asked to.

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform::SaveWriter {

struct File {
  std::filesystem::path path;
  std::string content;
};

// What came of a save: the error of each of its files, in order (null for a file written), and how many
// requests the write stood for (more than one when later ones took the place of a waiting save).
using Done = std::function<void(const std::vector<std::exception_ptr>& errors, int requests)>;

// Queues a save: its files written one after the other (a failed one does not stop the next), then `done` on
// the frame thread. A waiting save of the same non-empty `kind` is replaced (its `done` never runs; the count of
// requests passes on).
void Write(std::string_view kind, std::vector<File> files, Done done);
// Writes a file on this thread, after every save queued before it.
void WriteNow(const std::filesystem::path& path, std::string_view content);
// Blocks until every queued save is written.
void Wait();
// Blocks until every queued save is written, then tells what came of them (the frame thread, at exit).
void Finish();

// On from a launch's start; off writes on the calling thread. Turning it off finishes what is queued.
void UseWorker(bool on);
bool UsesWorker();

}  // namespace qv::platform::SaveWriter
