/*
 * Loads a small pack from a temporary resource folder and checks both ways of using it.
 * AssetBundleManager hands a loader to a callback, which looks up sprites and templates by name
 * and gets null for a missing one. AssetBundleLoader works from a filled-in list when its object
 * becomes active: it puts sprites on targets and places template copies under parents. The
 * resource root and cache are global, so the test restores them at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AssetServerFixture.h"
#include "platform/io/FileIO.h"
#include "platform/io/Resources.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/ui/UiImage.h"
#include "services/download/AssetBundleLoader.h"
#include "services/download/AssetBundleManager.h"

using namespace qv;
using namespace qv::platform;
namespace fs = std::filesystem;

TEST(AssetBundleLoader, PutsThePacksSpritesOnTargetsAndCopiesOfItsTemplatesUnderTheirParents) {
  Engine engine;
  const auto root = platform::testing::FreshTempFolder("packs");
  fs::create_directories(root / "AssetBundle" / "Title");
  const auto png = Texture::FromRgba(2, 2, std::vector<std::uint8_t>(16, 255))->EncodeToPng();
  WriteFileAtomically(root / "AssetBundle" / "Title" / "Logo.png", std::string(png.begin(), png.end()));
  Resources::SetRoot(root);
  // The template adds nothing to the object; the test needs just its name and a copy to place.
  Resources::RegisterTemplate("AssetBundle/Title/Cloud", [](GameObject&) {});

  AssetBundleManager::LoadAsset("Title", [](AssetLoader& loader) {
    EXPECT_EQ(loader.AssetBundleName(), "Title");
    EXPECT_NE(loader.LoadAsset<Sprite>("Logo"), nullptr);
    EXPECT_EQ(loader.LoadAsset<Sprite>("Missing"), nullptr);
    EXPECT_NE(loader.LoadAsset<GameObject>("Cloud"), nullptr);
  });

  auto* image = GameObject::Create("Logo");
  image->AddComponent<RectTransform>();
  image->AddComponent<Image>();
  auto* renderer = GameObject::Create("LogoInWorld");
  renderer->AddComponent<SpriteRenderer>();
  auto* sky = GameObject::Create("Sky");
  auto* ground = GameObject::Create("Ground");
  std::vector<std::string> announced;

  auto* holder = GameObject::Create("AssetBundleLoader");
  // An active object would start loading as soon as the component is added, before the list below
  // is filled in.
  holder->SetActive(false);
  auto* loader = holder->AddComponent<AssetBundleLoader>();
  // Reads the parent, so the copy must already be attached when the callback runs.
  const auto announce = [&](Transform& copy) {
    announced.push_back(copy.parent()->gameObject().name() + "/" + copy.gameObject().name());
  };
  loader->assetBundleInfos = {
      {"Title",
       {{"Logo", {image}, TargetAssetType::Image}, {"Logo", {renderer}, TargetAssetType::SpriteRenderer}},
       {{"Cloud", {{&sky->transform(), announce}, {&ground->transform(), announce}}}}}};
  holder->SetActive(true);  // created: it loads

  EXPECT_NE(image->GetComponent<Image>()->sprite(), nullptr);
  // Both targets share one sprite object: the second request for the same name does not build
  // another.
  EXPECT_EQ(renderer->GetComponent<SpriteRenderer>()->sprite(), image->GetComponent<Image>()->sprite());
  // The copies follow the order of the parents in the list and keep the template's plain name.
  EXPECT_EQ(announced, (std::vector<std::string>{"Sky/Cloud", "Ground/Cloud"}));
  EXPECT_EQ(sky->transform().childCount(), 1);

  Resources::SetRoot(Application::ResourceRoot() / "assets");
  // Without this, sprites from the deleted pack could still be found by later tests in the same
  // process.
  Resources::ClearCache();
  fs::remove_all(root);
}
