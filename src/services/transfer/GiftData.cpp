/*
 * Turns a stored gift text into a category and a value, refusing malformed text before the rules
 * check the pair: "3_50" becomes category 3 with value 50 if BonusPresentRules accepts it.
 */
#include "services/transfer/GiftData.h"

#include <charconv>

#include "rules/BonusPresentCategoryExtension.h"

namespace qv {

namespace {

std::optional<int> StrictInteger(std::string_view text) {
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12a" is refused by the end check
  // and an overflowing number by the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<GiftReward> ParseGift(std::string_view text) {
  const std::size_t split = text.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const auto category = StrictInteger(text.substr(0, split));
  const auto value = StrictInteger(text.substr(split + 1));
  if (!category || !value || *value <= 0) return std::nullopt;
  const auto reward = static_cast<BonusPresentCategory>(*category);
  if (!BonusPresentRules::Accepts(reward, static_cast<float>(*value))) return std::nullopt;
  return GiftReward{reward, *value};
}

}  // namespace qv
