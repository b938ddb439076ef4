#pragma once
// The known list's entries each run of the layout test matched, pooled across the runs: each run (one orientation
// and language, maybe in a process of its own) writes what it matched into one folder, and once every run has
// written, the pool tells which entries no run matched any more. ctest clears the folder before the runs.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv::testing {

// Writes the entries (by their place in the list) one run matched, replacing what that run wrote before; the
// file appears whole or not at all, so a run reading the pool at the same time never sees half of it.
void RecordKnownMatches(const std::filesystem::path& folder, const std::string& run,
                        const std::set<std::size_t>& matched);

// The entries matched by any of the runs, once each of them has written; nothing while one has not.
std::optional<std::set<std::size_t>> PooledKnownMatches(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& runs);

}  // namespace qv::testing
