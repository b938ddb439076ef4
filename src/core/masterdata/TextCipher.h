#pragma once
// The enciphered text form of saves, master-data sheets, the wallet and support uploads.
//
// AES-128-CBC with PKCS#7 padding; a fresh random 16-byte initialisation vector is put in front of the cipher
// text and the whole is base64 (standard alphabet, padded, no line breaks).
//
// This is obfuscation only. The key ships inside the program, and the form carries no integrity check: anyone
// with the program can read and rewrite these texts, and a damaged text may decipher to garbage without an error.
// Never treat a deciphered text as trusted.

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// Raised by Decipher for text that is not valid base64, too short, not whole blocks, or badly padded.
class TextCipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TextCipher {
 public:
  // The key in force (Settings::CipherKey); only its first 16 bytes are used. Never log it.
  static std::string KeyText();

  // Does not fail on any text (only an unusable key setting throws, see Settings::CipherKey). Invalid UTF-8 in
  // `text` is stored as U+FFFD, one per invalid sequence; a lone surrogate half (ED A0..BF xx) is one U+FFFD.
  static std::string Encipher(std::string_view text);
  static std::string Encipher(std::string_view text, std::string_view keyText);

  // Throws TextCipherError. Each sequence of bytes that is not valid UTF-8 comes back as one U+FFFD.
  static std::string Decipher(std::string_view text);
  static std::string Decipher(std::string_view text, std::string_view keyText);
};

// Replaces every byte sequence that is not valid UTF-8 (overlong forms and encoded surrogates included) by U+FFFD:
// one for each maximal invalid subpart (a lead byte with the continuation bytes that could still have completed it),
// so a truncated character is one U+FFFD, and each byte of an encoded surrogate is one.
std::string SanitizeUtf8(std::string_view bytes);

}  // namespace qv
