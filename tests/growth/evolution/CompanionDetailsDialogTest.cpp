// A companion's details: a skill at exactly the companion's level is open, the higher ones locked; two requests in
// a row show one after the other. Pictures of both layouts are kept in the build folder ("evolution_screenshots").
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/device/BackButtonManager.h"
#include "growth/evolution/CompanionDetailsDialogManager.h"
#include "growth/evolution/CompanionSkillNode.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/EnglishDialogGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/TransitionManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// The helpers find the dialog's objects by name in the loaded scenes. They skip inactive ones, so
// that after a rotation they read the layout now on screen.
class CompanionDetailsDialogTest : public qv::testing::EnglishDialogGame {
 protected:
  static bool Shown() { return SceneManager::GetSceneByName(ToString(GameScenes::CompanionDetailsDialog)).isLoaded(); }
  static std::string TextOf(const std::string& name) {
    for (Text* text : FindObjectsOfType<Text>())
      if (text->gameObject().name() == name && text->gameObject().activeInHierarchy()) return text->text();
    // A missing text gives an empty string, so the comparison in the test fails instead of a null
    // being read.
    return {};
  }
  // The shown layout's skills: level text → locked.
  static std::map<std::string, bool> Locks() {
    std::map<std::string, bool> locks;
    // Nodes without a level text or a lock are passed over. The level text is the key, so two
    // skills with the same text would count as one.
    for (auto* node : FindObjectsOfType<CompanionSkillNode>())
      if (node->gameObject().activeInHierarchy() && node->levelText && node->lockObject)
        locks[node->levelText->text()] = node->lockObject->activeSelf();
    return locks;
  }
  static void PressClose() {
    // The name alone is not enough, since another loaded scene may have a button of the same name.
    for (Button* button : FindObjectsOfType<Button>())
      if (button->gameObject().name() == "CloseButton" && button->gameObject().activeInHierarchy() &&
          button->gameObject().scene().name() == ToString(GameScenes::CompanionDetailsDialog)) {
        button->Press();
        return;
      }
    ADD_FAILURE() << "no close button";
  }
  static std::string ShotPath(const std::string& name) {
    auto folder = std::filesystem::current_path() / "evolution_screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  }
  static CompanionData Fox() {
    CompanionData row;
    row.id = 1;
    row.shotInterval = 1;
    row.explanationId = 14001;
    return row;
  }
  // The form belongs to the companion through companionId, which has to match the id that Fox
  // sets.
  static CompanionEvolutionData FoxForm() {
    CompanionEvolutionData row;
    row.id = 1;
    row.companionId = 1;
    row.level = 1;
    row.nameId = 14101;
    row.templateName = "FoxKit";
    return row;
  }
};

TEST_F(CompanionDetailsDialogTest, ASkillAtExactlyItsLevelIsOpenAndASecondRequestWaitsForTheFirst) {
  // Both requests are made before a single frame runs, so the second meets a dialog that is
  // already on its way.
  CompanionDetailsDialogManager::ShowDialog(Fox(), FoxForm(), 75);
  CompanionDetailsDialogManager::ShowDialog(Fox(), FoxForm(), 24);
  Frames(40);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(TextOf("Level"), "Lv75");
  auto locks = Locks();
  ASSERT_GE(locks.size(), 3u);
  // The companion is at level 75: 25 lies below it and 75 is equal, so both are open, while 150 is
  // still locked.
  EXPECT_FALSE(locks.at("Unlocks at Lv25"));
  EXPECT_FALSE(locks.at("Unlocks at Lv75"));  // exactly its level
  EXPECT_TRUE(locks.at("Unlocks at Lv150"));
  Redraw();
  display->SaveScreenshot(ShotPath("details-portrait.png"));
  PressClose();
  Frames(40);
  ASSERT_TRUE(Shown()) << "the second waited in the queue";
  EXPECT_EQ(TextOf("Level"), "Lv24");
  // Level 24 is one short of 25, the other side of the same boundary.
  EXPECT_TRUE(Locks().at("Unlocks at Lv25"));
  // The rotation happens with the dialog open, so the close button pressed next is the landscape
  // layout's.
  Screen::SetResolution(1136, 640, false);
  Frames(20);
  Redraw();
  display->SaveScreenshot(ShotPath("details-landscape.png"));
  PressClose();
  Frames(40);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(DialogManager::isShowing());
}

}  // namespace
