/*
 * Writes saves in request order, either at once on the calling thread or through a queue drained
 * by one worker. Write adds a job or renews the last waiting one, Run writes it and moves it to
 * the finished list, and Deliver, posted to the main thread or called by Finish, runs the
 * callbacks. The mutex guards the queue, the finished list and the busy flag and is released
 * during disk writes, so a slow disk does not hold up callers.
 */
#include "platform/io/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/io/FileIO.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MainThreadQueue.h"

namespace qv::platform::SaveWriter {

namespace {

struct Job {
  std::string kind;
  std::vector<File> files;
  Done done;
  int requests = 1;
  std::vector<std::exception_ptr> errors;
};

std::vector<std::exception_ptr> WriteFiles(const std::vector<File>& files) {
  std::vector<std::exception_ptr> errors(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    try {
      WriteFileAtomically(files[i].path, files[i].content);
    } catch (...) {
      // Errors are kept by index, so each file's result stays at its own position and the
      // remaining files are still written.
      errors[i] = std::current_exception();
    }
  }
  return errors;
}

void Deliver();

// A launch's writer. Its end writes what is still queued (the final save waits for the worker) without telling:
// whoever would have been told is gone by then.
struct WriterState {
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Job> waiting;    // not begun, in the order asked
  std::vector<Job> finished;  // written, not told yet
  bool busy = false;          // a job is being written
  bool stop = false;
  bool worker = false;
  std::thread thread;

  ~WriterState() { StopThread(); }

  void StopThread() {
    if (!thread.joinable()) return;
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    wake.notify_all();
    thread.join();
    // Cleared after the join so that a thread started later does not quit as soon as its queue is
    // empty.
    stop = false;
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stop || !waiting.empty(); });
      if (waiting.empty()) return;  // stopping, and everything asked for is written
      Job job = std::move(waiting.front());
      waiting.pop_front();
      // Set under the same lock as the pop; otherwise WaitIdle could see an empty queue while this
      // job is still unwritten.
      busy = true;
      lock.unlock();
      job.errors = WriteFiles(job.files);
      lock.lock();
      busy = false;
      finished.push_back(std::move(job));
      MainThreadQueue::Post([] { Deliver(); });
      idle.notify_all();
    }
  }

  void WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return waiting.empty() && !busy; });
  }
};

WriterState& State() { return Engine::Current().Get<WriterState>(); }

void Deliver() {
  WriterState& s = State();
  std::vector<Job> told;
  {
    std::lock_guard lock(s.mutex);
    // Takes the whole list, so a later posted Deliver may find nothing. The callbacks run after
    // the lock is released, which lets them call Write without deadlock.
    told.swap(s.finished);
  }
  for (Job& job : told)
    if (job.done) job.done(job.errors, job.requests);
}

}  // namespace

void Write(std::string_view kind, std::vector<File> files, Done done) {
  WriterState& s = State();
  if (!s.worker) {
    const auto errors = WriteFiles(files);
    if (done) done(errors, 1);
    return;
  }
  {
    std::lock_guard lock(s.mutex);
    // Only the last waiting job may be replaced, which preserves order: with A then B waiting, a
    // new A is appended. A job already being written has left the queue and is never altered.
    if (!kind.empty() && !s.waiting.empty() && s.waiting.back().kind == kind) {
      Job& waiting = s.waiting.back();
      waiting.files = std::move(files);
      waiting.done = std::move(done);
      ++waiting.requests;
      return;
    }
    s.waiting.push_back(Job{std::string(kind), std::move(files), std::move(done), 1, {}});
    // The thread starts with the first queued save and keeps a reference to this state, whose
    // destructor joins it.
    if (!s.thread.joinable()) s.thread = std::thread([&s] { s.Run(); });
  }
  s.wake.notify_one();
}

void WriteNow(const std::filesystem::path& path, std::string_view content) {
  Wait();
  WriteFileAtomically(path, content);
}

void Wait() { State().WaitIdle(); }

void Finish() {
  Wait();
  Deliver();
}

void UseWorker(bool on) {
  WriterState& s = State();
  if (!on && s.worker) {
    Finish();
    // A callback run by Finish may have queued another save; the worker empties the queue before
    // it ends, so that one is written too.
    s.StopThread();
  }
  s.worker = on;
}

bool UsesWorker() { return State().worker; }

}  // namespace qv::platform::SaveWriter
