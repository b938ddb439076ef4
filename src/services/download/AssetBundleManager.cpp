/*
 * Makes a loader that lives only for the length of the call, so `action` must not keep a reference
 * to it; an empty `action` is skipped.
 */
#include "services/download/AssetBundleManager.h"

namespace qv {

void AssetBundleManager::LoadAsset(const std::string& assetBundleName,
                                   const std::function<void(AssetLoader&)>& action) {
  AssetLoader loader(assetBundleName);
  if (action) action(loader);
}

}  // namespace qv
