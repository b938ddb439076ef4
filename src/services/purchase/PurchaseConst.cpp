/*
 * Ties each product to its id, its store entry and its gem count. The name table serves the
 * conversion in both directions, while the item list and the count switch stand apart from it, so
 * a new product has to be added to all three.
 */
#include "services/purchase/PurchaseConst.h"

#include <array>
#include <utility>

#include "core/types/Const.h"

namespace qv {

namespace {

// The array's size is written out and must grow with the list.
constexpr std::array<std::pair<ProductType, std::string_view>, 6> kNames{{
    {ProductType::Gem1, "Gem1"},
    {ProductType::Gem2, "Gem2"},
    {ProductType::Gem3, "Gem3"},
    {ProductType::Gem4, "Gem4"},
    {ProductType::Gem5, "Gem5"},
    {ProductType::SpecialPack, "SpecialPack"},
}};

}  // namespace

std::string_view ToString(ProductType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  // Reached only by a value outside the table. "Unknown" is not an id, so `ProductTypeFromId`
  // gives nothing for it.
  return "Unknown";
}

std::optional<ProductType> ProductTypeFromId(std::string_view productId) {
  for (const auto& [value, name] : kNames)
    if (name == productId) return value;
  return std::nullopt;
}

const std::vector<PurchaseItem>& PurchaseConst::ConsumableItems() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The first string of each item is spelled as in `kNames`.
  static const std::vector<PurchaseItem> items{
      {"Gem1", Const::BundleId + ".gem1", "mibo_gem_1"}, {"Gem2", Const::BundleId + ".gem2", "mibo_gem_2"},
      {"Gem3", Const::BundleId + ".gem3", "mibo_gem_3"}, {"Gem4", Const::BundleId + ".gem4", "mibo_gem_4"},
      {"Gem5", Const::BundleId + ".gem5", "mibo_gem_5"}, {"SpecialPack", Const::BundleId + ".sp_pack", "mibo_sp_pack"},
  };
  return items;
}

int PurchaseConst::GemCount(ProductType type) {
  // Without a `default`, compilers can warn when a new product has no case here. The 0 at the end
  // answers for values outside the enum.
  switch (type) {
    case ProductType::Gem1:
      return Gem1Count;
    case ProductType::Gem2:
      return Gem2Count;
    case ProductType::Gem3:
      return Gem3Count;
    case ProductType::Gem4:
      return Gem4Count;
    case ProductType::Gem5:
      return Gem5Count;
    case ProductType::SpecialPack:
      return GemSpecialPackCount;
  }
  return 0;
}

}  // namespace qv
