#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks) on OpenSSL's codec.

#include <string>
#include <string_view>

namespace qv::Base64 {

std::string Encode(std::string_view bytes);
// Throws std::invalid_argument on a length that is not a multiple of 4, a character outside the alphabet, or
// padding anywhere but at the end.
std::string Decode(std::string_view text);

}  // namespace qv::Base64
