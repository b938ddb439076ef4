/*
 * Converts between raw bytes and base64 text with OpenSSL's block calls, which report how much
 * they wrote. Both directions size a string for the full result, let OpenSSL fill it, then trim it
 * to the true length.
 */
#include "core/masterdata/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace qv::Base64 {

namespace {
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Encode(std::string_view bytes) {
  // Rounds up to whole groups of 3 bytes: 5 bytes give 4 × (7 / 3) = 8 characters. OpenSSL also
  // writes a closing NUL, which lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::string Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw std::invalid_argument("not valid base64 (length)");
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  // OpenSSL skips blanks at the ends, so characters are checked here first. In "AB=C" padding is
  // 1, so the "=" at index 2 is checked and refused.
  for (std::size_t i = 0; i < text.size() - padding; ++i)
    if (!IsLetter(text[i])) throw std::invalid_argument("not valid base64 (character)");
  std::string bytes(text.size() / 4 * 3, '\0');
  const int decoded =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (decoded < 0) throw std::invalid_argument("not valid base64");
  // OpenSSL counts padding as zero bytes: "QQ==" decodes to 3, less 2 leaves 1.
  bytes.resize(static_cast<std::size_t>(decoded) - padding);
  return bytes;
}

}  // namespace qv::Base64
