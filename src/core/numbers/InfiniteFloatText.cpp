// The texts of huge numbers: unit suffixes (K, M, B, T, Q, then an exponent) and the East Asian myriad units.
#include <cmath>

#include "core/numbers/FloatExtentions.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/numbers/NumberFormat.h"

namespace qv {

namespace {

inline float P10(std::int64_t exponent) { return detail::PowerOfTen(exponent); }

// Scientific form of the number: |mantissa| < 10 and its power of ten.
struct Scientific {
  float mantissa;
  std::int64_t exponent;
};
Scientific ToScientific(float value, std::int64_t index) {
  // A stored infinity would never shrink; it prints as itself.
  while (std::isfinite(value) && (value >= 10 || value <= -10)) {
    value *= 0.1f;
    ++index;
  }
  return {value, index};
}

}  // namespace

std::string InfiniteFloat::ToString() const { return BuildUnitText(unit, false, 1, 3); }
std::string InfiniteFloat::ToString(std::span<const std::string_view> units) const {
  return BuildUnitText(units, false, 1, 3);
}
std::string InfiniteFloat::ToString(unsigned decimalCount, int minIndex) const {
  return BuildUnitText(unit, false, decimalCount, minIndex);
}
// The whole-number choice matters only below minIndex; from there up the text still carries
// decimalCount decimals.
std::string InfiniteFloat::ToStringInt(unsigned decimalCount, int minIndex) const {
  return BuildUnitText(unit, true, decimalCount, minIndex);
}
std::string InfiniteFloat::ToChineseNumerals() const { return BuildMyriadText(1, unitC, std::end(unitC)[-1], false); }
// lastUnit comes apart from units because it is written only when the number has run past the end
// of the table.
std::string InfiniteFloat::ToChineseNumerals(std::span<const std::string_view> units, std::string_view lastUnit) const {
  return BuildMyriadText(1, units, lastUnit, false);
}
std::string InfiniteFloat::ToChineseNumeralsInt() const { return BuildMyriadText(0, unitC, std::end(unitC)[-1], true); }
std::string InfiniteFloat::ToChineseNumeralsInt(std::span<const std::string_view> units,
                                                std::string_view lastUnit) const {
  return BuildMyriadText(0, units, lastUnit, true);
}

std::string InfiniteFloat::BuildUnitText(std::span<const std::string_view> units, bool isInt, unsigned decimalCount,
                                         int minIndex) const {
  const Scientific sci = ToScientific(value, index);
  TextBuilder text;
  // The scaled exponent decides, not index: 250 at index 0 has exponent 2, so with a minIndex of 3
  // it is written out in full.
  if (sci.exponent < minIndex) {
    if (index < 0) {
      if (isInt) return "0";
      text.AppendFixed(FloatExtentions::Floor(value, 2), 2, false).Append('e').AppendInteger(index);
    } else {
      const float x = value * P10(index);
      if (isInt) {
        text.AppendFixed(FloatExtentions::Floor(x, 1), 0, true);
      } else {
        // Floor has to come first: AppendFixed rounds half away from zero and would by itself show
        // 1.96 as 2.0 with one decimal.
        text.AppendFixed(FloatExtentions::Floor(x, decimalCount), decimalCount, true);
      }
    }
    return text.Str();
  }
  const std::int64_t q = index / 3;
  // Both limits must hold before units[q] is read, so an empty table leads to the exponent form.
  // 12.5 at index 3 gives q = 1 and prints the stored value followed by units[1].
  if (q >= 0 && static_cast<std::uint64_t>(q) < units.size()) {
    text.AppendFixed(FloatExtentions::Floor(value, decimalCount), decimalCount, true).Append(units[q]);
  } else {
    text.AppendFixed(FloatExtentions::Floor(sci.mantissa, decimalCount), decimalCount, true)
        .Append('e')
        .AppendInteger(sci.exponent);
  }
  return text.Str();
}

// zeroIndexDecimals applies only to texts without a unit; a number with a unit from the table has
// one decimal, and one beyond the table has two.
std::string InfiniteFloat::BuildMyriadText(unsigned zeroIndexDecimals, std::span<const std::string_view> units,
                                           std::string_view lastUnit, bool isInt) const {
  // The exponent beyond the last unit counts from the standard table's last unit, whatever table is passed.
  constexpr std::int64_t kBeyondLastUnit = 4 * static_cast<std::int64_t>(std::size(unitC)) - 1;
  TextBuilder text;
  if (index >= 1) {
    std::int64_t q = index / 4;
    std::int64_t r = index % 4;
    float m = value;
    // Moves surplus powers of ten from m into r; whole groups of four then go from r into q.
    // 1234.5 at index 3 starts with q = 0 and r = 3, reaches m near 1.2345 and r = 6, and ends
    // with q = 1 and r = 2.
    while (std::isfinite(m) && (m >= 10 || m <= -10)) {
      m *= 0.1f;
      ++r;
    }
    if (r >= 4) {
      q += r / 4;
      r %= 4;
    }
    if (static_cast<std::uint64_t>(q) < units.size()) {
      // Keeps one decimal by flooring at ten times the size: with m near 1.2345 and r = 2, 1234.5
      // drops to 1234 and prints as 123.4. The floor goes towards minus infinity, so the same
      // number with a minus sign prints -123.5.
      const float v = std::floor(m * P10(r) * 10) * 0.1f;
      if (q == 0) {
        text.AppendFixed(v, zeroIndexDecimals, false);
      } else {
        text.AppendFixed(v, 1, false).Append(units[q]);
      }
    } else {
      const Scientific sci = ToScientific(value, index);
      text.AppendFixed(FloatExtentions::Floor(sci.mantissa, 2), 2, false)
          .Append(lastUnit)
          .Append('+')
          .AppendInteger(sci.exponent - kBeyondLastUnit);
    }
  } else if (index == 0) {
    text.AppendFixed(FloatExtentions::Floor(value, 1), zeroIndexDecimals, false);
  } else if (isInt) {
    return "0";
  } else {
    // Below one the myriad form has nothing to count in: the plain fraction, rounded down to one decimal.
    text.AppendFixed(FloatExtentions::Floor(value * P10(index), 1), zeroIndexDecimals, false);
  }
  return text.Str();
}

}  // namespace qv
