// The queue behind MainThreadQueue: a mutex-guarded list swapped out whole on each drain, so tasks
// run without the lock held and may post again.
#include "platform/scene/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/io/Log.h"

namespace qv::platform::MainThreadQueue {

namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
};
Queue& TheQueue() {
  static Queue queue;
  return queue;
}
}  // namespace

void Post(std::function<void()> task) {
  if (!task) return;
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.tasks.push_back(std::move(task));
}

std::size_t Drain() {
  Queue& q = TheQueue();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    batch.swap(q.tasks);
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (const std::exception& e) {
      Log::Error("A task posted to the main loop failed: {}", e.what());
    }
  }
  return batch.size();
}

std::size_t PendingCount() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.tasks.size();
}

void Clear() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.tasks.clear();
}

}  // namespace qv::platform::MainThreadQueue
