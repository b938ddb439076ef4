#pragma once
// Counts heap allocations made through operator new, so a benchmark can report how many an
// operation costs (the replacement operators live in AllocationCounter.cpp). It can also tell where they come
// from: while a trace runs, every n-th allocation of the main thread records its call stack, and the report
// lists the most frequent stacks with their callers (the program is linked with -rdynamic for the names).

#include <cstdint>
#include <cstdio>

namespace qv::bench {

// Allocations since the program started.
std::uint64_t AllocationCount();

// Records the call stack of every `period`-th allocation until StopAllocationTrace (a new trace forgets the
// stacks of the last one).
void StartAllocationTrace(int period);
void StopAllocationTrace();
// Goes on recording into the stacks kept so far (after a stop).
void ResumeAllocationTrace();
// The `stacks` most frequent recorded stacks, `depth` callers each (the allocator's own frames left out).
void PrintAllocationTrace(std::FILE* out, int stacks, int depth);

}  // namespace qv::bench
