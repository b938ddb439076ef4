#pragma once
// Hands out the loaders of the screens' asset packs: the built-in resources under "AssetBundle/<name>/".

#include <functional>
#include <string>

#include "core/masterdata/SpreadsheetDataManager.h"

namespace qv {

struct AssetBundleManager {
  // Calls `action` at once with a new loader for the pack.
  static void LoadAsset(const std::string& assetBundleName, const std::function<void(AssetLoader&)>& action);
};

}  // namespace qv
