/*
 * Fills a scene from asset packs while its object awakes. For each configured pack it borrows a
 * loader, sets the sprites first and then copies the templates under their parents, so everything
 * is in place when `Awake` returns.
 */
#include "services/download/AssetBundleLoader.h"

#include "platform/io/Log.h"
#include "platform/render/Render.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "services/download/AssetBundleManager.h"

namespace qv {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

// A target without the component its type names is left as it is. Nothing is logged for it.
void SetSprite(platform::GameObject& target, TargetAssetType type, const platform::SpritePtr& sprite) {
  if (type == TargetAssetType::Image) {
    if (auto* image = target.GetComponent<platform::Image>()) image->SetSprite(sprite);
  } else if (auto* renderer = target.GetComponent<platform::SpriteRenderer>()) {
    renderer->SetSprite(sprite);
  }
}
}  // namespace

void AssetBundleLoader::Awake() {
  for (const auto& info : assetBundleInfos) {
    // Capturing `info` by reference is sound because `LoadAsset` runs the function before it
    // returns. A loader that called back later would need its own copy.
    AssetBundleManager::LoadAsset(info.assetBundlePath, [&info](AssetLoader& loader) {
      for (const auto& pack : info.loadPacks) {
        const platform::SpritePtr sprite = loader.LoadAsset<platform::Sprite>(pack.assetName);
        // A missing sprite is reported but does not stop the pack: the null is still set on each
        // target.
        if (!sprite) platform::Log::Warning("アセット {} がありません。", loader.AssetPath(pack.assetName));
        for (const auto& target : pack.targetObjects)
          if (target) SetSprite(*target, pack.targetAssetType, sprite);
      }
      for (const auto& pack : info.templatePacks) {
        platform::GameObject* original = loader.LoadAsset<platform::GameObject>(pack.assetName);
        if (!original) continue;  // the resources have logged it
        for (const auto& parent : pack.parentPack) {
          platform::GameObject* copy = platform::Instantiate(original, parent.parent.Get());
          if (!copy) continue;
          std::string name = copy->name();
          // Only one suffix at the very end is cut: "Cloud(Clone)" becomes "Cloud", while a name
          // without it stays whole.
          if (name.ends_with(kCloneSuffix)) name.erase(name.size() - kCloneSuffix.size());
          copy->SetName(std::move(name));
          // Runs after the renaming, so the callback already sees the copy under its final name
          // and parent.
          if (parent.callback) parent.callback(copy->transform());
        }
      }
    });
  }
}

}  // namespace qv
