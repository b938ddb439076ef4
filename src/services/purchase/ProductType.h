#pragma once
// The products the game sells. Each value's name is the product id the purchase service knows it by.

#include <optional>
#include <string_view>

namespace qv {

enum class ProductType { Gem1 = 0, Gem2 = 1, Gem3 = 2, Gem4 = 3, Gem5 = 4, SpecialPack = 5 };

std::string_view ToString(ProductType type);
// The product of an id (exact, case-sensitive), or nothing for an id the game does not sell.
std::optional<ProductType> ProductTypeFromId(std::string_view productId);

}  // namespace qv
