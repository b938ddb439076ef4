#pragma once
// The master data: every sheet's rows, cached under the sheet's name for the whole run.
//
// After the asset-bundle download the base sheets are loaded from the bundle (LoadAssetBundle); any sheet asked
// for before that (the word sheets always) is read on demand from its built-in enciphered copy under "Data/".

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/masterdata/JsonHelper.h"
#include "core/masterdata/MasterRow.h"
#include "core/masterdata/SheetData.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"

namespace qv {

// A sheet that could not be read or parsed, or a cached sheet asked for with the wrong row class.
class SheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SpreadsheetDataManager {
 public:
  // `builtInFolder` holds the built-in copies ("<folder>/<name>.txt"); `bundles` serves the bundle's copies.
  SpreadsheetDataManager(std::filesystem::path builtInFolder, platform::AssetBundles& bundles);
  ~SpreadsheetDataManager();
  SpreadsheetDataManager(const SpreadsheetDataManager&) = delete;
  SpreadsheetDataManager& operator=(const SpreadsheetDataManager&) = delete;

  // The game's manager: built-in copies from GameDataFolder()/Data, bundles from AssetBundles::Shared().
  static SpreadsheetDataManager& Instance();
  static std::filesystem::path DefaultBuiltInFolder();

  // Asset name of a sheet inside the bundle.
  static std::string BundleAssetName(std::string_view sheetName);

  // Loads every base sheet from the bundle, all requests issued at once; the completions come on later frames.
  // `successCallback` runs once when every sheet has been stored; `failCallback` runs once at the first sheet that
  // fails to load, decipher or parse (that sheet is not stored, so success never follows).
  void LoadAssetBundle(std::function<void()> successCallback, std::function<void()> failCallback);

  // The sheet's rows (read from the built-in copy when not cached). A new list each call; the rows are shared and
  // must not be changed. Throws SheetError naming the sheet when it cannot be read, or when the cached rows are
  // not of class T.
  template <class T>
  std::vector<std::shared_ptr<const T>> GetBaseDataList(std::string_view worksheetName) {
    if (!ExistsDataList(worksheetName)) LoadAndCache<T>(worksheetName);
    const RowList& rows = dataDictionary_.find(worksheetName)->second;
    std::vector<std::shared_ptr<const T>> list;
    list.reserve(rows.size());
    for (const auto& row : rows) {
      auto typed = std::dynamic_pointer_cast<const T>(row);
      if (!typed) throw SheetError("master-data sheet \"" + std::string(worksheetName) + "\" holds other rows");
      list.push_back(std::move(typed));
    }
    return list;
  }

  bool ExistsDataList(std::string_view worksheetName) const {
    return dataDictionary_.find(worksheetName) != dataDictionary_.end();
  }

  // Reads the built-in copy with row class T and caches it under the name, replacing an earlier list.
  // Throws SheetError naming the sheet; nothing is cached then.
  template <class T>
  bool LoadAndCache(std::string_view worksheetName) {
    Store(worksheetName, ParseSheet(worksheetName, LoadData(worksheetName), JsonHelper::MakeRowType<T>("")));
    return true;
  }

  // The built-in text resource "Data/" + assetName, deciphered. Throws SheetError naming it.
  std::string LoadData(std::string_view assetName) const;

  const std::string& DownloadDateString() const { return downloadDate_; }

  // Parses a deciphered sheet text into rows of `type`; throws SheetError naming the sheet.
  static RowList ParseSheet(std::string_view sheetName, const std::string& json, const RowType& type);

 private:
  void Store(std::string_view worksheetName, RowList rows);

  std::filesystem::path builtInFolder_;
  platform::AssetBundles& bundles_;
  std::map<std::string, RowList, std::less<>> dataDictionary_;
  std::string downloadDate_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // bundle completions after destruction do nothing
};

// The screen-side asset packs: resources under "AssetBundle/<bundle name>/".
class AssetLoader {
 public:
  explicit AssetLoader(std::string assetBundleName) : assetBundleName_(std::move(assetBundleName)) {}
  const std::string& AssetBundleName() const { return assetBundleName_; }
  // The resource path of an asset of this pack: "AssetBundle/{0}/{1}".
  std::string AssetPath(std::string_view assetName) const;
  // The pack's assets by kind: an object template, a sprite's image file, a text asset (empty when missing).
  platform::GameObject* LoadTemplate(std::string_view assetName) const;
  std::optional<std::filesystem::path> LoadSprite(std::string_view assetName) const;
  std::optional<platform::TextAsset> LoadText(std::string_view assetName) const;
  // The asset by the kind asked for: GameObject (the template, or null), Sprite (or null), TextAsset (optional).
  template <class T>
  auto LoadAsset(std::string_view assetName) const {
    if constexpr (std::is_same_v<T, platform::GameObject>)
      return LoadTemplate(assetName);
    else if constexpr (std::is_same_v<T, platform::Sprite>)
      return platform::Sprite::Find(AssetPath(assetName));
    else if constexpr (std::is_same_v<T, platform::TextAsset>)
      return LoadText(assetName);
    else
      static_assert(sizeof(T) == 0, "an asset pack holds templates, sprites and texts");
  }

 private:
  std::string assetBundleName_;
};

}  // namespace qv
