/*
 * Reads master-data sheets from two sources, the built-in folder and the asset bundle, and keeps
 * the parsed rows in one dictionary by sheet name. Text from either source is deciphered first,
 * then parsed as JSON into rows. File, cipher, JSON and field errors on the way become SheetError
 * with the sheet's name in the message. The asset pack loader at the end is separate and only
 * builds resource paths.
 */
#include "core/masterdata/SpreadsheetDataManager.h"

#include <fmt/format.h>

#include "core/masterdata/TextCipher.h"
#include "core/types/Const.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"

namespace qv {

namespace {
std::string SheetMessage(std::string_view sheetName, std::string_view problem) {
  return fmt::format("master-data sheet \"{}\" {}", sheetName, problem);
}
}  // namespace

SpreadsheetDataManager::SpreadsheetDataManager(std::filesystem::path builtInFolder, platform::AssetBundles& bundles)
    : builtInFolder_(std::move(builtInFolder)), bundles_(bundles) {
  // A missing or unreadable date does not stop construction: it is logged and the date string
  // stays empty.
  try {
    downloadDate_ = LoadData("DownloadDate");
  } catch (const SheetError& error) {
    platform::Log::Warning("{}", error.what());
  }
}

SpreadsheetDataManager::~SpreadsheetDataManager() { *alive_ = false; }

namespace {
// A launch's sheets, read through its asset service.
struct LaunchSheets {
  SpreadsheetDataManager sheets{SpreadsheetDataManager::DefaultBuiltInFolder(), platform::AssetBundles::Shared()};
};
}  // namespace

SpreadsheetDataManager& SpreadsheetDataManager::Instance() {
  return platform::Engine::Current().Get<LaunchSheets>().sheets;
}

std::filesystem::path SpreadsheetDataManager::DefaultBuiltInFolder() { return platform::GameDataFolder() / "Data"; }

// "StageData" gives "Assets/Resource/AssetBundles/Data/StageData.txt".
std::string SpreadsheetDataManager::BundleAssetName(std::string_view sheetName) {
  return fmt::format("Assets/Resource/AssetBundles/Data/{}.txt", sheetName);
}

std::string SpreadsheetDataManager::LoadData(std::string_view assetName) const {
  const auto relative = platform::SafeRelativePath(assetName);
  // An empty path means the name was refused, so it never reaches the file system.
  if (relative.empty()) throw SheetError(SheetMessage(assetName, "is not a built-in resource name"));
  std::string text;
  try {
    text = platform::ReadFile(builtInFolder_ / (relative.string() + ".txt"));
  } catch (const platform::FileError& error) {
    throw SheetError(SheetMessage(assetName, fmt::format("has no built-in copy under \"Data/\": {}", error.what())));
  }
  try {
    return TextCipher::Decipher(text);
  } catch (const TextCipherError& error) {
    throw SheetError(SheetMessage(assetName, fmt::format("does not decipher: {}", error.what())));
  }
}

// Needs text that is already deciphered. For LanguageData, [{"id":1},{"id":"x"}] fails with: row
// 1: field "id" expects an integer, got "x". Rows are counted from 0, and one bad row rejects the
// whole sheet.
RowList SpreadsheetDataManager::ParseSheet(std::string_view sheetName, const std::string& json, const RowType& type) {
  try {
    return JsonHelper::GetJsonArray(json, type);
  } catch (const nlohmann::json::exception& error) {
    throw SheetError(SheetMessage(sheetName, fmt::format("is not valid JSON: {}", error.what())));
  } catch (const JsonFieldError& error) {
    throw SheetError(SheetMessage(sheetName, fmt::format("does not fit its rows: {}", error.what())));
  }
}

// Replaces the whole list under the name. Row pointers handed out earlier stay valid, because
// their holders share ownership.
void SpreadsheetDataManager::Store(std::string_view worksheetName, RowList rows) {
  dataDictionary_.insert_or_assign(std::string(worksheetName), std::move(rows));
}

void SpreadsheetDataManager::LoadAssetBundle(std::function<void()> successCallback,
                                             std::function<void()> failCallback) {
  // Shared by the callbacks of all requests, so it outlives this call. `pending` counts the sheets
  // not yet stored.
  struct LoadState {
    int pending = 0;
    bool failed = false;
    std::function<void()> success, fail;
  };
  auto state = std::make_shared<LoadState>();
  state->success = std::move(successCallback);
  state->fail = std::move(failCallback);
  std::weak_ptr<bool> alive = alive_;

  // Every failure is logged, but only the first one reaches the fail callback.
  const auto failOnce = [state](const std::string& message) {
    platform::Log::Error("{}", message);
    if (state->failed) return;
    state->failed = true;
    if (state->fail) state->fail();
  };

  for (const SheetData& sheet : Const::BaseSheetNameList) {
    ++state->pending;
    bundles_.LoadTextAssetAsync(
        BundleAssetName(sheet.name),
        [this, alive, state, sheet, failOnce](const std::string& text) {
          // Must come before anything that touches `this`: the weak pointer expires with the
          // manager, and a late completion then returns without calling either callback.
          if (alive.expired()) return;
          RowList rows;
          try {
            const RowType* type = JsonHelper::FindRowType(sheet.className);
            if (!type) throw SheetError(SheetMessage(sheet.name, "names an unknown row class " + sheet.className));
            std::string json;
            try {
              json = TextCipher::Decipher(text);
            } catch (const TextCipherError& error) {
              throw SheetError(SheetMessage(sheet.name, fmt::format("does not decipher: {}", error.what())));
            }
            rows = ParseSheet(sheet.name, json, *type);
          } catch (const SheetError& error) {
            failOnce(error.what());
            return;
          }
          // Stored before the count drops, so the success callback finds every base sheet cached.
          // A failed sheet returns earlier and never decrements: with three sheets and one failure
          // the count stops at 1 and success is not called, though the other two are still stored.
          Store(sheet.name, std::move(rows));
          if (--state->pending <= 0 && state->success) state->success();
        },
        [alive, sheet, failOnce](const platform::AssetBundleError& error) {
          if (alive.expired()) return;
          failOnce(SheetMessage(sheet.name, fmt::format("could not be loaded from the bundle: {}", error.reason)));
        });
  }
}

// Pack "Title" and asset "Logo" give "AssetBundle/Title/Logo"; the loaders below all build their
// paths here.
std::string AssetLoader::AssetPath(std::string_view assetName) const {
  return fmt::format("AssetBundle/{}/{}", assetBundleName_, assetName);
}

platform::GameObject* AssetLoader::LoadTemplate(std::string_view assetName) const {
  return platform::Resources::LoadTemplate(AssetPath(assetName));
}
std::optional<std::filesystem::path> AssetLoader::LoadSprite(std::string_view assetName) const {
  return platform::Resources::SpritePath(AssetPath(assetName));
}
std::optional<platform::TextAsset> AssetLoader::LoadText(std::string_view assetName) const {
  return platform::Resources::LoadText(AssetPath(assetName));
}

}  // namespace qv
