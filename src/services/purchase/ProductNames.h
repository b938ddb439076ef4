#pragma once
// The names the game shows for its products, in the player's language: the shop's rows and the thanks after a
// purchase name a product the same way.

#include <string>

#include "services/purchase/ProductType.h"

namespace qv {

struct ProductNames {
  static constexpr int GemsFormatId = 30022;   // "{0} Gems"
  static constexpr int SpecialPackId = 30023;  // the special pack's short name

  static std::string Of(ProductType type);
};

}  // namespace qv
