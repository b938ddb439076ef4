// The load chain over damaged copies: the input is cut at "\n--\n" into the texts of the main copy, its
// backup, the previous generation's backup, the oldest generation and its backup. Loading never raises,
// always gives a record the load accepts again, and saves it. A part that starts with '<' is taken as a
// record's XML and enciphered first, so the fuzzer reaches past the cipher.

#include "FuzzWorld.h"
#include "core/types/Const.h"

using namespace qv;

namespace {

std::vector<std::string> Parts(std::string_view input) {
  std::vector<std::string> parts;
  constexpr std::string_view kCut = "\n--\n";
  while (parts.size() < 4) {
    const std::size_t cut = input.find(kCut);
    if (cut == std::string_view::npos) break;
    parts.emplace_back(input.substr(0, cut));
    input.remove_prefix(cut + kCut.size());
  }
  parts.emplace_back(input);
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& world = fuzz::FuzzWorld::Get();
  world.ClearStore();
  const auto parts = Parts(fuzz::Text(data, size));
  const std::string& tag = Const::GameDataTag;
  const char* prefKeys[] = {nullptr, "Main_Data?tag=GameData", "MainData?tag=GameData", nullptr,
                            "SaveData?tag=GameData"};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    const std::string text = fuzz::AsTransferText(parts[i]);
    try {
      if (i == 0) {
        VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, tag, text);
      } else if (i == 3) {
        DataManager::Save<std::string>(tag, text);
      } else {
        platform::PlayerPrefs::SetString(prefKeys[i], text);
      }
    } catch (const StorageError&) {
      // a text the store cannot hold (not UTF-8): that copy stays absent
    }
  }
  platform::PlayerPrefs::Save();
  fuzz::FuzzWorld::ResetCaches();
  try {
    GameData& record = GameDataManager::GameData();
    const std::string text = GameDataManager::GameDataToString(record);
    GameData again = GameDataManager::StringToGameData(text);
    (void)again;
    GameDataManager::SaveGameData();
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  return 0;
}
