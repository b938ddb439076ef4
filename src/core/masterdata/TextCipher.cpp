/*
 * Converts text to and from its enciphered form. Encipher first makes the text valid UTF-8, then
 * encrypts it behind a random block and encodes the whole as base64; Decipher undoes these steps
 * in reverse order and cleans the result again. The overloads without a key take it from the
 * settings on each call. OpenSSL contexts are owned by a smart pointer, so the error paths that
 * throw release them too.
 */
#include "core/masterdata/TextCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/masterdata/Base64.h"
#include "core/types/Settings.h"

namespace qv {

namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

using Key = std::array<unsigned char, kBlockSize>;

// Copies at most 16 bytes of the key text; a shorter text leaves the remaining bytes zero, and of
// a 20-byte text the last four have no effect.
Key MakeKey(std::string_view keyText) {
  Key key{};
  for (std::size_t i = 0; i < key.size() && i < keyText.size(); ++i) key[i] = static_cast<unsigned char>(keyText[i]);
  return key;
}

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw std::bad_alloc();
  return context;
}

std::string Base64Encode(const std::vector<unsigned char>& bytes) {
  return Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<unsigned char> Base64Decode(std::string_view text) {
  // The decoder's std::invalid_argument is turned into TextCipherError, so callers handle bad
  // base64 like other damaged text.
  try {
    const std::string bytes = Base64::Decode(text);
    return {bytes.begin(), bytes.end()};
  } catch (const std::invalid_argument& e) {
    throw TextCipherError(std::string("enciphered text is ") + e.what());
  }
}

// The sequence starting at `i`: its length and whether it is valid UTF-8. An invalid one is the maximal subpart
// there (a lead byte and the continuation bytes that could still have completed it, at least one byte), which
// becomes one U+FFFD.
struct Utf8Sequence {
  // Number of bytes to step over, at least 1 even when invalid, which keeps the loop in Sanitize
  // moving forward.
  std::size_t length;
  bool valid;
};

Utf8Sequence ScanUtf8(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {1, true};
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    // Covers stray continuation bytes (80..BF), C0 and C1, which could only start overlong forms,
    // and F5 and above.
    return {1, false};
  }
  for (std::size_t k = 1; k < length; ++k) {
    // A text ending in E3 81 returns length 2 and invalid, so the cut character becomes a single
    // U+FFFD.
    if (i + k >= s.size()) return {k, false};
    const unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
    // The offending byte is not counted. For E3 41 the length is 1, and 41 is scanned next as the
    // letter A.
    if (byte(i + k) < lo || byte(i + k) > hi) return {k, false};
  }
  return {length, true};
}

// A surrogate code unit written as three bytes (ED A0..BF 80..BF): a lone half of a pair.
bool IsEncodedSurrogate(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  return i + 2 < s.size() && byte(i) == 0xED && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xBF && byte(i + 2) >= 0x80 &&
         byte(i + 2) <= 0xBF;
}

std::string Sanitize(std::string_view bytes, bool surrogateAsOne) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    // This test has to come before ScanUtf8, which rejects ED A0 80 one byte at a time and would
    // give three replacements instead of one.
    if (surrogateAsOne && IsEncodedSurrogate(bytes, i)) {
      out += kReplacement;
      i += 3;
      continue;
    }
    const Utf8Sequence sequence = ScanUtf8(bytes, i);
    if (sequence.valid) {
      out.append(bytes.substr(i, sequence.length));
    } else {
      out += kReplacement;
    }
    i += sequence.length;
  }
  return out;
}

}  // namespace

std::string SanitizeUtf8(std::string_view bytes) { return Sanitize(bytes, false); }

std::string TextCipher::KeyText() { return Settings::CipherKey(); }

std::string TextCipher::Encipher(std::string_view text) { return Encipher(text, KeyText()); }
std::string TextCipher::Decipher(std::string_view text) { return Decipher(text, KeyText()); }

std::string TextCipher::Encipher(std::string_view text, std::string_view keyText) {
  const std::string plain = Sanitize(text, true);  // a lone surrogate half is one character
  const Key key = MakeKey(keyText);

  // Room for the initialisation vector and the padded text. PKCS#7 adds 1 to 16 bytes, so 5 bytes
  // of text need 16 + 16, and 16 bytes need 16 + 32.
  std::vector<unsigned char> out(kBlockSize + (plain.size() / kBlockSize + 1) * kBlockSize);
  // The vector is written straight into the front of the output, where the cipher's initialisation
  // below reads it. Because it is random, the same text enciphers differently each time.
  if (RAND_bytes(out.data(), static_cast<int>(kBlockSize)) != 1) throw std::runtime_error("no random source");

  CipherContext context = NewContext();
  int written = 0, finalWritten = 0;
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), out.data()) != 1 ||
      EVP_EncryptUpdate(context.get(), out.data() + kBlockSize, &written,
                        reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + kBlockSize + written, &finalWritten) != 1) {
    throw std::runtime_error("AES encryption failed");
  }
  out.resize(kBlockSize + static_cast<std::size_t>(written + finalWritten));
  return Base64Encode(out);
}

std::string TextCipher::Decipher(std::string_view text, std::string_view keyText) {
  const std::vector<unsigned char> raw = Base64Decode(text);
  if (raw.size() < kBlockSize) throw TextCipherError("enciphered text is shorter than its initialisation vector");
  const std::size_t cipherSize = raw.size() - kBlockSize;
  // Even an empty text enciphers to one block of padding, so no cipher text at all is an error;
  // the shortest valid input is 32 bytes.
  if (cipherSize == 0 || cipherSize % kBlockSize != 0)
    throw TextCipherError("enciphered text is not a whole number of blocks");

  const Key key = MakeKey(keyText);
  std::string plain(cipherSize, '\0');
  auto* plainBytes = reinterpret_cast<unsigned char*>(plain.data());
  CipherContext context = NewContext();
  int written = 0, finalWritten = 0;
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), raw.data()) != 1 ||
      EVP_DecryptUpdate(context.get(), plainBytes, &written, raw.data() + kBlockSize, static_cast<int>(cipherSize)) !=
          1) {
    throw TextCipherError("AES decryption failed");
  }
  // DecryptUpdate holds back the last block until its padding is checked here. For 32 bytes of
  // cipher text, written is 16 and this call adds 0 to 15 more.
  if (EVP_DecryptFinal_ex(context.get(), plainBytes + written, &finalWritten) != 1)
    throw TextCipherError("enciphered text has wrong padding (wrong key or damaged text)");
  // Cuts off the space that the padding took up.
  plain.resize(static_cast<std::size_t>(written + finalWritten));
  return SanitizeUtf8(plain);
}

}  // namespace qv
