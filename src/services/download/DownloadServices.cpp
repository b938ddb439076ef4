/*
 * Chooses between a replacement and the game's own instance each time a service is asked for,
 * separately for the two services.
 */
#include "services/download/DownloadServices.h"

#include "core/masterdata/SpreadsheetDataManager.h"
#include "platform/io/AssetBundles.h"

namespace qv {

namespace {
struct Setting {
  platform::AssetBundles* bundles = nullptr;
  SpreadsheetDataManager* sheets = nullptr;
};
// A static inside the function is created on first use, so callers do not depend on the
// initialisation order of other globals.
Setting& Current() {
  static Setting setting;
  return setting;
}
}  // namespace

platform::AssetBundles& DownloadServices::Bundles() {
  return Current().bundles ? *Current().bundles : platform::AssetBundles::Shared();
}

SpreadsheetDataManager& DownloadServices::Sheets() {
  return Current().sheets ? *Current().sheets : SpreadsheetDataManager::Instance();
}

// Sets both at once, so a null for one drops an earlier replacement. The pointers are not owned
// and must stay valid while set.
void DownloadServices::Set(platform::AssetBundles* bundles, SpreadsheetDataManager* sheets) {
  Current() = Setting{bundles, sheets};
}

}  // namespace qv
