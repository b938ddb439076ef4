/*
 * Turns comma-separated id texts into numbers and draws ids from them, with SplitIdList and
 * ParseIdPiece feeding ChooseBossId.
 */
#include "core/StageRows.h"

#include <charconv>
#include <stdexcept>

namespace qv {

std::vector<std::string> SplitIdList(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (true) {
    const std::size_t comma = text.find(',', begin);
    std::string_view piece = text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // Empty pieces are kept, so "3,,5" gives three pieces and an empty text gives one. The result
    // is therefore never empty.
    pieces.emplace_back(piece);
    if (comma == std::string_view::npos) break;
    begin = comma + 1;
  }
  return pieces;
}

int ParseIdPiece(std::string_view piece) {
  int value = 0;
  const char* first = piece.data();
  const char* last = piece.data() + piece.size();
  // from_chars takes a minus but no plus, so "+7" needs this skip.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (piece.empty() || error != std::errc() || end != last)
    throw std::invalid_argument("not an id: \"" + std::string(piece) + "\"");
  return value;
}

int StageEnemyData::ChooseEnemyId(int prevEnemyId) const {
  auto random = SeededRandom::FromClock();
  return ChooseEnemyId(prevEnemyId, random);
}

// The same seed and list give the same boss. Just the drawn piece is parsed, so it alone can
// throw.
int StageEnemyData::ChooseBossId(int seed) const {
  const std::vector<std::string> ids = SplitIdList(bossesId);
  SeededRandom random(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
  return ParseIdPiece(ids[static_cast<std::size_t>(random.NextInt(static_cast<int>(ids.size())))]);
}

}  // namespace qv
