// The transfer text of a save record (cipher, base64, the entry-name shorthand and the XML): only the
// documented errors escape, and a record that reads writes a text that reads back to the same record.

#include "FuzzWorld.h"
#include "core/save/DataContractXml.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzWorld::Get();
  GameData record = GameData::ZeroValues();
  try {
    record = GameDataManager::StringToGameData(fuzz::Text(data, size));
  } catch (const DataContractXml::Error&) {
    return 0;
  } catch (const TextCipherError&) {
    return 0;
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  try {
    record.OnDeserialized();
    const std::string text = GameDataManager::GameDataToString(record);
    GameData again = GameDataManager::StringToGameData(text);
    again.OnDeserialized();
    FUZZ_CHECK(TextCipher::Decipher(GameDataManager::GameDataToString(again)) == TextCipher::Decipher(text));
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  return 0;
}
