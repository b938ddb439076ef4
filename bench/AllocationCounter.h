#pragma once
// Counts heap allocations made through operator new, so a benchmark can report how many an
// operation costs (the replacement operators live in AllocationCounter.cpp).

#include <cstdint>

namespace qv::bench {

// Allocations since the program started.
std::uint64_t AllocationCount();

}  // namespace qv::bench
