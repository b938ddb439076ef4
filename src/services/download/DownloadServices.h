#pragma once
// The services the download screen and its dialogs work with: the game's own asset-bundle service and master
// data, unless a test sets its own.

namespace qv::platform {
class AssetBundles;
}

namespace qv {

class SpreadsheetDataManager;

struct DownloadServices {
  static platform::AssetBundles& Bundles();
  static SpreadsheetDataManager& Sheets();
  // Null restores the game's own.
  static void Set(platform::AssetBundles* bundles, SpreadsheetDataManager* sheets);
};

}  // namespace qv
