// The cipher of sheets and save texts: deciphering any text raises only TextCipherError, and a UTF-8 text
// enciphers to one that deciphers back to it (bytes that are not UTF-8 become U+FFFD once, as the text
// encoding writes them, and the result then round-trips).

#include <nlohmann/json.hpp>

#include "FuzzWorld.h"

using namespace qv;

namespace {
bool IsUtf8(std::string_view text) {
  try {
    (void)nlohmann::json(std::string(text)).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  try {
    const std::string plain = TextCipher::Decipher(input);
    FUZZ_CHECK(TextCipher::Decipher(TextCipher::Encipher(plain)) == plain);
  } catch (const TextCipherError&) {
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  try {
    const std::string once = TextCipher::Decipher(TextCipher::Encipher(input));
    FUZZ_CHECK(TextCipher::Decipher(TextCipher::Encipher(once, "anotherKeyOf16By"), "anotherKeyOf16By") == once);
    if (once != input) FUZZ_CHECK(!IsUtf8(input));
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  return 0;
}
