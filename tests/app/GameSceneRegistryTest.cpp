/*
 * Checks the scene list, the builders registered for it and the order in which placeholder screens
 * follow each other. The name table ties these together: its positions must match the enum's
 * numbers, and its names are the keys under which the scene manager is asked for a builder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameSceneRegistry.h"
#include "platform/scene/SceneManager.h"
#include "presentation/scenes/PlaceholderScene.h"

using namespace qv;

TEST(GameScenes, TheListHasItsSixtyOneNamesInOrder) {
  ASSERT_EQ(GameScenesNames.size(), 61u);
  // Two swapped entries would keep the size right but fail here, as each position must equal its
  // enum value.
  for (int i = 0; i < GameScenesCount; ++i) EXPECT_EQ(static_cast<int>(GameScenesNames[i].first), i);
  EXPECT_EQ(ToString(GameScenes::TransitionManager), "TransitionManager");
  EXPECT_EQ(ToString(GameScenes::ReincarnationAccessoryDescriptionDialog), "ReincarnationAccessoryDescriptionDialog");
  EXPECT_EQ(ToString(GameScenes::DebugOption), "DebugOption");
  EXPECT_EQ(GameScenesFromName("CostumeGachaResult"), GameScenes::CostumeGachaResult);
  EXPECT_EQ(GameScenesFromName("Nowhere"), std::nullopt);
}

// The scenes still shown as the placeholder screen. A scene that gets its own builder leaves this list.
TEST(GameSceneRegistry, ThePlaceholdersLeftAreListedHere) {
  using enum GameScenes;
  // Expects none left, so a scene falling back to the placeholder fails the test.
  EXPECT_EQ(GameSceneRegistry::Placeholders(), (std::vector<GameScenes>{}));
}

TEST(GameSceneRegistry, EveryScenesNameHasABuilder) {
  // Fills the scene manager's registry, which the loop then queries by name.
  GameSceneRegistry::RegisterAll();
  for (const auto& [scene, name] : GameScenesNames) EXPECT_TRUE(platform::SceneManager::IsRegistered(name)) << name;
}

TEST(PlaceholderScreen, FullScreensLeadOnAlongTheFlowAndTheRestAreOpenedOnTop) {
  using enum GameScenes;
  struct Case {
    GameScenes scene;
    std::optional<GameScenes> next;
  };
  // The first five cases form a path that loops from Ending back to Title; nullopt marks a scene
  // that leads nowhere itself.
  for (const Case& c : {Case{Story, Title}, Case{Title, AssetBundleDownload}, Case{AssetBundleDownload, Main},
                        Case{Main, Ending}, Case{Ending, Title}, Case{Album, Main}, Case{Quest, Main},
                        Case{CutIn, std::nullopt}, Case{ShareDialog, std::nullopt}, Case{NewArea, std::nullopt}})
    EXPECT_EQ(PlaceholderScreen::NextScreen(c.scene), c.next) << ToString(c.scene);
}
