/*
 * Replaces the global operator new and delete with versions over malloc and free that count each
 * allocation in one atomic. While a trace runs, the throwing forms also pass through Record, which
 * files the call stack in a fixed hash table. StartAllocationTrace empties that table and marks
 * the calling thread as the one recorded, so it has to come before a resume. PrintAllocationTrace
 * then turns the stored addresses into names and prints shares by caller and by stack.
 */
#include "AllocationCounter.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<std::uint64_t> allocations{0};

// ---- the trace: fixed tables, so recording a stack allocates nothing ----
constexpr int kFrames = 28;
constexpr int kSkippedFrames = 2;  // Record and Allocate (operator new is kept: it names the kind of call)
constexpr std::size_t kSlots = 4096;
// A count of 0 marks a free slot, whatever the other fields still hold; only the first `frames`
// entries of `frame` are filled.
struct StackRecord {
  std::uint64_t hash = 0;
  std::uint64_t count = 0;
  int frames = 0;
  void* frame[kFrames];
};
StackRecord records[kSlots];
std::atomic<bool> tracing{false};
int period = 1;
std::uint64_t seen = 0;
std::uint64_t dropped = 0;
// Set while Record runs, so an operator new reached from inside it returns at once and does not
// recurse.
thread_local bool inside = false;
thread_local bool tracer = false;  // the thread that started the trace

// The table, `seen` and `dropped` have no lock: they rely on a single thread starting traces and
// thus passing the `tracer` test.
void Record() {
  if (inside || !tracer) return;
  inside = true;
  // With a period of 4, the 4th, 8th and 12th allocations are recorded.
  if (++seen % static_cast<std::uint64_t>(period) == 0) {
    void* frame[kFrames];
    const int n = ::backtrace(frame, kFrames);
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = kSkippedFrames; i < n; ++i)
      hash = (hash ^ reinterpret_cast<std::uintptr_t>(frame[i])) * 1099511628211ull;
    std::size_t slot = hash % kSlots;
    bool kept = false;
    // Linear probing: a slot taken by another hash sends the search to the next one, wrapping from
    // 4095 to 0. Once every slot holds some other stack, the sample only raises `dropped`.
    for (std::size_t probe = 0; probe < kSlots && !kept; ++probe, slot = (slot + 1) % kSlots) {
      StackRecord& r = records[slot];
      if (r.count == 0) {
        r.hash = hash;
        r.frames = n - kSkippedFrames;
        std::memcpy(r.frame, frame + kSkippedFrames, sizeof(void*) * static_cast<std::size_t>(r.frames));
      } else if (r.hash != hash) {
        continue;
      }
      ++r.count;
      kept = true;
    }
    if (!kept) ++dropped;
  }
  inside = false;
}

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (tracing.load(std::memory_order_relaxed)) Record();
  // malloc(0) may return null, which would look like exhausted memory here, so an empty request
  // takes one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

// "binary(_ZN2qv3FooEv+0x1c) [0x...]" becomes "qv::Foo()+0x1c".
std::string Readable(const char* symbol) {
  std::string text(symbol);
  const auto open = text.find('('), plus = text.find('+', open), close = text.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return text;
  // Without a symbol name, as in "binary(+0x1c)", the text is returned whole.
  if (plus == std::string::npos || plus > close || plus == open + 1) return text;
  const std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  // A plain C name does not demangle and is kept as it stands.
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  if (name.size() > 160) name = name.substr(0, 157) + "...";
  return name + text.substr(plus, close - plus);
}
}  // namespace

std::uint64_t qv::bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void qv::bench::StartAllocationTrace(int every) {
  tracing = false;
  // Clearing the counts is enough to free the slots.
  for (auto& r : records) r.count = 0;
  // At least 1, since Record divides by it.
  period = std::max(1, every);
  seen = dropped = 0;
  tracer = true;
  void* warm[2];
  ::backtrace(warm, 2);  // the unwinder loads on first use, which allocates
  tracing = true;
}

void qv::bench::StopAllocationTrace() { tracing = false; }

void qv::bench::ResumeAllocationTrace() { tracing = true; }

void qv::bench::PrintAllocationTrace(std::FILE* out, int stacks, int depth) {
  // Recording stops here because the strings and vectors below allocate while the table is being
  // read; the former state returns at the end.
  const bool was = tracing.exchange(false);
  std::vector<const StackRecord*> found;
  std::uint64_t total = 0;
  for (const auto& r : records)
    if (r.count > 0) {
      found.push_back(&r);
      total += r.count;
    }
  // Sorted before the names are built, so `names[i]` belongs to `found[i]`.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->count > b->count; });
  auto share = [total](std::uint64_t n) {
    return total ? 100.0 * static_cast<double>(n) / static_cast<double>(total) : 0.0;
  };
  std::fprintf(out, "allocation stacks: %llu sampled (every %d), %zu different, %llu not kept\n",
               static_cast<unsigned long long>(total), period, found.size(), static_cast<unsigned long long>(dropped));
  // Each stack's frames as names, up to the frame loop (what lies beyond is the caller of the frames).
  std::vector<std::vector<std::string>> names;
  for (const StackRecord* r : found) {
    // One malloc block holds all the strings, hence the single free; if it is null, each frame
    // reads "?".
    char** symbols = ::backtrace_symbols(r->frame, r->frames);
    std::vector<std::string> frames;
    for (int f = 0; f < r->frames; ++f) {
      frames.push_back(symbols ? Readable(symbols[f]) : "?");
      if (frames.back().find("PlayerLoop::RunFrame") != std::string::npos) break;
    }
    std::free(symbols);
    names.push_back(std::move(frames));
  }
  // By the game's own call that led to the allocation: the innermost frame outside the engine and the library.
  std::vector<std::pair<std::string, std::uint64_t>> byGameCall;
  for (std::size_t i = 0; i < found.size(); ++i) {
    std::string caller = "(engine only)";
    for (const std::string& frame : names[i])
      if (frame.starts_with("qv::") && !frame.starts_with("qv::platform::")) {
        // Cutting the offset turns "qv::Foo()+0x1c" into "qv::Foo()", so different call sites in
        // one function add up.
        caller = frame.substr(0, frame.rfind('+'));
        break;
      }
    auto it = std::find_if(byGameCall.begin(), byGameCall.end(), [&](auto& e) { return e.first == caller; });
    if (it == byGameCall.end())
      byGameCall.emplace_back(caller, found[i]->count);
    else
      it->second += found[i]->count;
  }
  std::sort(byGameCall.begin(), byGameCall.end(), [](auto& a, auto& b) { return a.second > b.second; });
  std::fprintf(out, "by the game's innermost call:\n");
  // Callers under half a percent are left out: 4 samples of 1000 are not listed, 5 are.
  for (const auto& [caller, n] : byGameCall)
    if (share(n) >= 0.5) std::fprintf(out, "  %5.1f%%  %s\n", share(n), caller.c_str());
  for (int i = 0; i < stacks && i < static_cast<int>(found.size()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    std::fprintf(out, "#%d  %llu sampled (%.1f%%)\n", i + 1, static_cast<unsigned long long>(found[k]->count),
                 share(found[k]->count));
    for (int f = 0; f < depth && f < static_cast<int>(names[k].size()); ++f)
      std::fprintf(out, "      %s\n", names[k][static_cast<std::size_t>(f)].c_str());
  }
  tracing = was;
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Returns malloc's null instead of throwing, and bypasses Allocate: counted, but never in a trace.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
