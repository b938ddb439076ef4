#pragma once
// The print forms of every number text in the game, independent of the C locale: the point always marks the
// decimals and the comma always groups thousands.
//
// A float is printed the way the player has always seen it: first rounded to seven significant digits, then to
// the requested count of decimals, both half away from zero (so 0.125 prints 0.13 with two decimals, and a float
// that sits just below 2.5 in binary still prints 3 with none). Negative values that round to zero print without
// a sign.
//
// TextBuilder writes into a fixed buffer on the stack, so a text costs one string at the end and nothing else.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class TextBuilder {
 public:
  // More decimals than this are not printed (the grouped form of the largest float with them still fits).
  static constexpr unsigned kMaxDecimals = 99;

  TextBuilder& Append(std::string_view text);
  TextBuilder& Append(char c);
  // F(x, decimals) without grouping, N(x, decimals) with it.
  TextBuilder& AppendFixed(float x, unsigned decimals, bool groupThousands);
  // A whole number, at least minDigits digits after the sign ("-05" for -5 with two), optionally grouped.
  TextBuilder& AppendInteger(std::int64_t v, int minDigits = 1, bool groupThousands = false);
  TextBuilder& AppendUnsigned(std::uint64_t v, bool groupThousands = false);

  std::string_view View() const { return {buffer_, size_}; }
  std::size_t Size() const { return size_; }
  std::string Str() const { return std::string(buffer_, size_); }

 private:
  static constexpr std::size_t kCapacity = 512;
  // The longest AppendFixed text: a sign, the 39 digits of the largest float with 12 commas, the point and
  // the most decimals.
  static constexpr std::size_t kMaxFixedLength = 1 + 39 + 12 + 1 + kMaxDecimals;
  void AppendDigits(std::string_view digits, bool groupThousands);

  char buffer_[kCapacity];
  std::size_t size_ = 0;
};

namespace NumberFormat {
// F(x, decimals): exactly that many decimals, no grouping ("1234.50").
std::string Fixed(float x, unsigned decimals);
// N(x, decimals): exactly that many decimals, commas between groups of three integer digits ("1,234.50").
std::string Grouped(float x, unsigned decimals);
}  // namespace NumberFormat

}  // namespace qv
