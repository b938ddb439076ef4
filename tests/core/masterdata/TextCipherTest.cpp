#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "core/masterdata/TextCipher.h"

using qv::TextCipher;
using qv::TextCipherError;

namespace {
std::vector<unsigned char> DecodeBase64(const std::string& text) {
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  const int n =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  bytes.resize(static_cast<std::size_t>(n));
  return bytes;
}
}  // namespace

TEST(TextCipher, LengthsFollowTheVectorAndWholePaddingBlocks) {
  struct Case {
    std::string plain;
    std::size_t base64Length;
  };
  const std::vector<Case> cases = {
      {"", 44},                    // vector + one padding block = 32 bytes
      {"0123456789abcdef", 64},    // 16 bytes gain a whole block: 48 bytes
      {"0123456789abcde", 44},     // 15 bytes fit one block
      {std::string(33, 'x'), 88},  // 16 + 48 = 64 bytes
  };
  for (const auto& c : cases) {
    const std::string enciphered = TextCipher::Encipher(c.plain);
    EXPECT_EQ(enciphered.size(), c.base64Length) << c.plain.size();
    EXPECT_EQ(enciphered.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(TextCipher::Decipher(enciphered), c.plain);
  }
}

TEST(TextCipher, TwoEncipheringsDifferInTheirVectorAndBothRoundTrip) {
  const std::string a = TextCipher::Encipher("same text");
  const std::string b = TextCipher::Encipher("same text");
  EXPECT_NE(a, b);
  const auto rawA = DecodeBase64(a), rawB = DecodeBase64(b);
  EXPECT_NE(std::vector<unsigned char>(rawA.begin(), rawA.begin() + 16),
            std::vector<unsigned char>(rawB.begin(), rawB.begin() + 16));
  EXPECT_EQ(TextCipher::Decipher(a), "same text");
  EXPECT_EQ(TextCipher::Decipher(b), "same text");
}

TEST(TextCipher, JapaneseTextComesBackUnchanged) {
  const std::string text = "ミボの冒険、ステージ１６０１へ！ 漢字とカタカナ";
  EXPECT_EQ(TextCipher::Decipher(TextCipher::Encipher(text)), text);
}

TEST(TextCipher, InvalidUtf8IsStoredAsReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    std::string text, stored;
  };
  const Case cases[] = {
      {"a\x80"
       "b",
       "a" + r + "b"},             // a lone continuation byte
      {"b\xED\xA0\x80", "b" + r},  // a lone surrogate half is one character
      {"\xE3\x81"
       "A",
       r + "A"},                         // a truncated character is one sequence
      {"\xF0\x9F\x98", r},               // truncated at the end
      {"\xC0\xAF", r + r},               // an overlong form: two bytes that start nothing
      {"\xE3\x81\x82", "\xE3\x81\x82"},  // valid text is kept
  };
  for (const auto& c : cases) EXPECT_EQ(TextCipher::Decipher(TextCipher::Encipher(c.text)), c.stored) << c.text;
}

TEST(TextCipher, InvalidUtf8InADecipheredTextBecomesReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string plain, read;
  };
  const Case cases[] = {
      {"\xE3\x81"
       "A",
       r + "A"},
      {"\xED\xA0\x80", r + r + r},  // a stored surrogate: no character starts at any of its bytes
      {"x\xFF", "x" + r},
  };
  for (const auto& c : cases) {
    // Enciphered here without the cipher's own clean-up, as another writer might have done.
    const std::string key = TextCipher::KeyText();
    unsigned char vector[16] = {7};
    std::vector<unsigned char> raw(vector, vector + 16);
    raw.resize(16 + c.plain.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0, last = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), vector);
    EVP_EncryptUpdate(context, raw.data() + 16, &written, reinterpret_cast<const unsigned char*>(c.plain.data()),
                      static_cast<int>(c.plain.size()));
    EVP_EncryptFinal_ex(context, raw.data() + 16 + written, &last);
    EVP_CIPHER_CTX_free(context);
    raw.resize(static_cast<std::size_t>(16 + written + last));
    std::string text(4 * ((raw.size() + 2) / 3), '\0');
    text.resize(static_cast<std::size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), raw.data(), static_cast<int>(raw.size()))));
    EXPECT_EQ(TextCipher::Decipher(text), c.read);
  }
}

TEST(TextCipher, AChangedVectorCharacterChangesOnlyTheFirstBlock) {
  const std::string plain = "0123456789abcdefGHIJKLMNOPQRSTUV";
  std::string enciphered = TextCipher::Encipher(plain);
  enciphered[2] = enciphered[2] == 'A' ? 'B' : 'A';  // inside the vector's first bytes
  const std::string changed = TextCipher::Decipher(enciphered);
  ASSERT_EQ(changed.size() >= 16, true);
  EXPECT_EQ(changed.substr(changed.size() - 16), plain.substr(16));
  EXPECT_NE(changed.substr(0, 16), plain.substr(0, 16));
}

TEST(TextCipher, AChangedCipherCharacterGivesAnErrorOrOtherText) {
  const std::string plain = "0123456789abcdefGHIJKLMNOPQRSTUV";
  const std::string good = TextCipher::Encipher(plain);
  for (std::size_t at : {24u, 40u, 60u}) {
    std::string changed = good;
    changed[at] = changed[at] == 'A' ? 'B' : 'A';
    try {
      EXPECT_NE(TextCipher::Decipher(changed), plain) << at;
    } catch (const TextCipherError&) {
    }
  }
}

TEST(TextCipher, MalformedTextIsAnError) {
  const std::string good = TextCipher::Encipher("some sheet text of a few blocks, long enough");
  const std::vector<std::string> bad = {
      "not base64!",
      good.substr(0, good.size() - 4),  // truncated: no longer whole blocks
      good.substr(0, good.size() - 1),  // truncated base64
      "AAAAAAAAAAAAAAAAAAAA",           // 15 bytes, shorter than the vector
      "AAAAAAAAAAAAAAAAAAAAAA==",       // 16 bytes: a vector and no cipher text
      "A=AA",                           // padding inside
  };
  for (const auto& text : bad) EXPECT_THROW(TextCipher::Decipher(text), TextCipherError) << text;
  // With another key the padding check fails nearly always; when it passes by chance (about one time in 256,
  // the vector is random) the text still never comes back.
  try {
    EXPECT_NE(TextCipher::Decipher(good, "anotherKey123456"), "some sheet text of a few blocks, long enough");
  } catch (const TextCipherError&) {
  }
}

TEST(TextCipher, RandomBytesNeverCrashAndMostlyFail) {
  std::uint32_t state = 12345;
  int failures = 0;
  for (int i = 0; i < 200; ++i) {
    std::string text;
    const int length = static_cast<int>(state % 90);
    for (int k = 0; k < length; ++k) {
      state = state * 1664525u + 1013904223u;
      text += static_cast<char>(state >> 24);
    }
    try {
      TextCipher::Decipher(text);
    } catch (const TextCipherError&) {
      ++failures;
    }
  }
  EXPECT_GT(failures, 190);
}
