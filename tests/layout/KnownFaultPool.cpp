/*
 * Keeps one text file per run, an entry number on each line and "end" last, and merges them into
 * one set. The writer fills a side file and renames it over the real one; the reader gives up at
 * the first file that is missing or lacks its "end".
 */
#include "layout/KnownFaultPool.h"

#include <fstream>
#include <system_error>

namespace qv::testing {

void RecordKnownMatches(const std::filesystem::path& folder, const std::string& run,
                        const std::set<std::size_t>& matched) {
  std::filesystem::create_directories(folder);
  const auto file = folder / (run + ".txt");
  const auto part = folder / (run + ".txt.part");
  {
    // The inner block closes the stream, so everything is written out before the rename.
    std::ofstream out(part, std::ios::trunc);
    for (std::size_t entry : matched) out << entry << "\n";
    out << "end\n";  // a file cut short lacks it
  }
  std::filesystem::rename(part, file);
}

std::optional<std::set<std::size_t>> PooledKnownMatches(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& runs) {
  std::set<std::size_t> pooled;
  for (const std::string& run : runs) {
    std::ifstream in(folder / (run + ".txt"));
    if (!in) return std::nullopt;
    bool whole = false;
    for (std::string line; std::getline(in, line);) {
      if (line == "end") {
        whole = true;
        break;
      }
      pooled.insert(std::stoul(line));
    }
    if (!whole) return std::nullopt;
  }
  return pooled;
}

}  // namespace qv::testing
