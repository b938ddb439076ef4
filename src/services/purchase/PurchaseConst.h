#pragma once
// The product table: each product's ids in the two stores and the gems it credits. All are consumable.

#include <string>
#include <vector>

#include "services/purchase/ProductType.h"

namespace qv {

struct PurchaseItem {
  std::string productId;  // the ProductType name
  std::string productNameWithApple;
  std::string productNameWithGooglePlay;
};

struct PurchaseConst {
  static constexpr int Gem1Count = 100;
  static constexpr int Gem2Count = 540;
  static constexpr int Gem3Count = 1200;
  static constexpr int Gem4Count = 4800;
  static constexpr int Gem5Count = 10000;
  static constexpr int GemSpecialPackCount = 480;

  // The six items in table order.
  static const std::vector<PurchaseItem>& ConsumableItems();
  // The gems a product credits.
  static int GemCount(ProductType type);
};

}  // namespace qv
