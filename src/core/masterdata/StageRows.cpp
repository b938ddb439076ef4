/*
 * Turns the comma-separated id texts of a stage row into one chosen id. Both choosers split the
 * text with SplitIdList, pick a piece and convert only that piece with ParseIdPiece, so a
 * malformed entry throws only when it is the one picked.
 */
#include "core/masterdata/StageRows.h"

#include <charconv>
#include <stdexcept>

#include "core/extensions/CollectionExtensions.h"

namespace qv {

std::vector<std::string> SplitIdList(std::string_view text) {
  std::vector<std::string> pieces;
  ForEachIdPiece(text, [&pieces](std::string_view piece) {
    pieces.emplace_back(piece);
    return true;
  });
  return pieces;
}

int ParseIdPiece(std::string_view piece) {
  int value = 0;
  const char* first = piece.data();
  const char* last = piece.data() + piece.size();
  // std::from_chars accepts a minus sign but no plus, so one plus is skipped; "+" alone leaves an
  // empty range and throws.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (piece.empty() || error != std::errc() || end != last)
    throw std::invalid_argument("not an id: \"" + std::string(piece) + "\"");
  return value;
}

int StageEnemyData::ChooseEnemyId(int prevEnemyId, platform::RandomSource& random) const {
  const std::vector<std::string> ids = SplitIdList(enemiesId);
  if (ids.size() == 1) return ParseIdPiece(ids.front());
  const std::string previous = std::to_string(prevEnemyId);
  std::vector<std::string> others;
  for (const auto& id : ids) {
    // The comparison is on text: after enemy 7, an entry "07" stays a candidate.
    if (id != previous) others.push_back(id);
  }
  return ParseIdPiece(ListExtensions::RandomChoose(others.empty() ? ids : others, random));
}

int StageEnemyData::ChooseEnemyId(int prevEnemyId) const {
  auto random = platform::MakeClockSeededRandom();
  return ChooseEnemyId(prevEnemyId, *random);
}

int StageEnemyData::ChooseBossId(int seed) const {
  return ParseIdPiece(ListExtensions::RandomChoose(SplitIdList(bossesId), seed));
}

}  // namespace qv
