#pragma once
// Work handed to the main loop from any thread: answers of outside services that arrive on a worker
// thread are posted here and run on the main thread, in the order posted, once per frame (the frame
// loop drains the queue right after the scene operations, before input and the updates). A task posted
// while the queue drains runs on the next frame.

#include <cstddef>
#include <functional>

namespace qv::platform {

namespace MainThreadQueue {
// Thread-safe. An empty task is ignored.
void Post(std::function<void()> task);
// Runs the tasks posted before the call (the frame loop calls it); returns how many ran. A task that
// throws is logged and the others still run.
std::size_t Drain();
// Thread-safe.
std::size_t PendingCount();
// Drops every waiting task (engine reset).
void Clear();
}  // namespace MainThreadQueue

}  // namespace qv::platform
