// OverWriteGameData with a transferred text: it never raises; a refused text leaves the record in use as it
// was; an accepted one is converted at once and its text reads back. An input that starts with '<' is taken
// as the record's XML and enciphered first, so the fuzzer reaches past the cipher into the record and the
// converters; any other input is passed as it is.

#include "FuzzWorld.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& world = fuzz::FuzzWorld::Get();
  world.ClearStore();
  try {
    GameDataManager::GameData().stageCount = 6;
    const std::string before = TextCipher::Decipher(GameDataManager::GetGameDataString());
    if (!GameDataManager::OverWriteGameData(fuzz::AsTransferText(fuzz::Text(data, size)))) {
      FUZZ_CHECK(TextCipher::Decipher(GameDataManager::GetGameDataString()) == before);
      return 0;
    }
    GameData again = GameDataManager::StringToGameData(GameDataManager::GetGameDataString());
    FUZZ_CHECK(again.lastPlayedVersion == platform::Application::Version());
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  return 0;
}
