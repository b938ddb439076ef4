#pragma once
// Text helpers: version texts, integer parsing, Shift_JIS check and the compressed text form.

#include <string>
#include <string_view>

namespace qv::StringExtensions {

// The text as a decimal integer: optional sign, digits, surrounding white space; anything else throws.
int ToInt(std::string_view str);

// Compares dotted version texts part by part: 0 when equal, otherwise the difference at the first unequal
// part; when one is a prefix of the other the shorter counts as the greater ("1.0" vs "1.0.1" gives 1).
// A part that is not a number throws.
int CompareVersion(std::string_view a, std::string_view b);

// True when the text contains digits.digits.digits anywhere.
bool IsVersion(std::string_view str);

// True when the text holds a character that Shift_JIS cannot write.
bool CheckPictograph(std::string_view text);

// UTF-8 text as raw deflate in base64 with CR LF after every 76 characters, and back.
std::string Compression(std::string_view str);
std::string DeCompression(std::string_view str);

}  // namespace qv::StringExtensions
