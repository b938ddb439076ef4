#pragma once
// A gift's reward as the store keeps it: a category number, "_", and a value, both plain decimal integers.

#include <optional>
#include <string_view>

#include "core/masterdata/BonusRows.h"

namespace qv {

struct GiftReward {
  BonusPresentCategory category;
  int value = 0;
  bool operator==(const GiftReward&) const = default;
};

// The reward of a gift text, or nothing for a text that is not two integers (no sign, spaces or other
// characters), whose value is not above 0, or whose category and value no reward grants.
std::optional<GiftReward> ParseGift(std::string_view text);

}  // namespace qv
