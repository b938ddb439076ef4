// A story scene of the shipped script in Japanese, caught while its first line types out, written to
// build/<preset>/tests/cutin_screenshots/ to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "presentation/cutin/CutInFixture.h"

using namespace qv;

namespace {

class CutInScreenshot : public qv::testing::CutInFixture {
 protected:
  void BeforeLaunch() override {
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::LanguageDataTypeTag,
                              static_cast<int>(LanguageDataType::Japan));
    CutInFixture::BeforeLaunch();
  }
};

TEST_F(CutInScreenshot, TheFirstLandsArrivalMidLine) {
  const std::vector categories{CutInCategory::BeginStage};
  ASSERT_TRUE(CutInManager::CheckCutIn(2, categories));  // the first land's arrival, as stage 2 begins
  CutInManager::ShowScene(
      2, [] {}, categories);
  Frames(3);
  ASSERT_TRUE(CutInLoaded());
  // The line begins once the figure has entered; catch it a few characters in.
  for (int i = 0; i < 120 && ShownLine().size() < 45; ++i) Frames(1);
  CutInManager* player = Player();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->CharacterLeft(), nullptr);
  EXPECT_TRUE(player->serifTextArray[1]->IsChangingCaption());
  EXPECT_FALSE(player->nameTextArray[1]->text().empty());
  const auto folder = std::filesystem::current_path() / "cutin_screenshots";
  std::filesystem::create_directories(folder);
  display->SaveScreenshot((folder / "cutin_mid_line.png").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "cutin_mid_line.png"));
}

}  // namespace
