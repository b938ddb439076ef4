/*
 * Routes the public text conversions into two shared builders, so the overloads differ just in the
 * arguments they pass on: the unit table, an integer flag, a decimal count and either a minimum
 * index or a last unit.
 */
#include "core/InfiniteFloat.h"

namespace qv {

// Passes the same arguments as ToString(1, 3).
std::string InfiniteFloat::ToString() const { return BuildUnitText(unit, false, 1, 3); }
std::string InfiniteFloat::ToString(std::span<const std::string_view> units) const {
  return BuildUnitText(units, false, 1, 3);
}
std::string InfiniteFloat::ToString(unsigned decimalCount, int minIndex) const {
  return BuildUnitText(unit, false, decimalCount, minIndex);
}
std::string InfiniteFloat::ToStringInt(unsigned decimalCount, int minIndex) const {
  return BuildUnitText(unit, true, decimalCount, minIndex);
}
// The entry at position 12 of unitC is handed over separately as the last unit; callers with their
// own table supply both.
std::string InfiniteFloat::ToChineseNumerals() const { return BuildMyriadText(1, unitC, unitC[12], false); }
std::string InfiniteFloat::ToChineseNumerals(std::span<const std::string_view> units, std::string_view lastUnit) const {
  return BuildMyriadText(1, units, lastUnit, false);
}
std::string InfiniteFloat::ToChineseNumeralsInt() const { return BuildMyriadText(0, unitC, unitC[12], true); }
std::string InfiniteFloat::ToChineseNumeralsInt(std::span<const std::string_view> units,
                                                std::string_view lastUnit) const {
  return BuildMyriadText(0, units, lastUnit, true);
}

std::string InfiniteFloat::BuildUnitText(std::span<const std::string_view>, bool, unsigned, int) const { return {}; }
std::string InfiniteFloat::BuildMyriadText(unsigned, std::span<const std::string_view>, std::string_view,
                                           bool) const {
  return {};
}

}  // namespace qv
