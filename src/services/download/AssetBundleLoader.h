#pragma once
// Puts the sprites and object templates of asset packs into a scene when its object is created: sprites onto
// images or sprite renderers, and copies of templates under their parents (each copy named as its template,
// without "(Clone)", and handed to the parent's callback).

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv {

enum class TargetAssetType { Image = 0, SpriteRenderer = 1 };

struct AssetBundleLoadPack {
  std::string assetName;
  std::vector<platform::Ref<platform::GameObject>> targetObjects;
  TargetAssetType targetAssetType = TargetAssetType::Image;
};

// The event a template's copy is announced with.
using CallBackEvent = std::function<void(platform::Transform& copy)>;

struct AssetBundleParentPack {
  platform::Ref<platform::Transform> parent;
  CallBackEvent callback;
};

struct AssetBundleTemplatePack {
  std::string assetName;
  std::vector<AssetBundleParentPack> parentPack;
};

struct AssetBundleInfo {
  std::string assetBundlePath;  // the pack's name
  std::vector<AssetBundleLoadPack> loadPacks;
  std::vector<AssetBundleTemplatePack> templatePacks;
};

class AssetBundleLoader : public platform::Component {
 public:
  std::vector<AssetBundleInfo> assetBundleInfos;

  void Awake() override;
};

}  // namespace qv
