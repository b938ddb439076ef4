// The altar beside the hero in the scene "Main": a player below the critical skill's level sees no altar; one who
// starts above it sees the altar's model at once, and the critical skill opens it and its end shuts it. Pictures
// of the open altar are kept in the build folder ("altar_screenshots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/MainSceneScreen.h"
#include "battle/hero/Player.h"
#include "core/save/GameDataManager.h"
#include "growth/scenery/ShintoAltarArt.h"
#include "platform/render/Screen.h"

using namespace qv;
using namespace qv::platform;

namespace {

class ShintoAltarSceneTest : public qv::testing::MainSceneScreen {
 protected:
  void Shot(const std::string& name) {
    auto folder = std::filesystem::current_path() / "altar_screenshots";
    std::filesystem::create_directories(folder);
    Redraw();
    display->SaveScreenshot((folder / name).string());
  }
  static ShintoAltarManager* Altar() {
    return Player::ExistsInstance() ? Player::Instance()->shintoAltarManager.Get() : nullptr;
  }
  static std::string State() {
    Animator* animator = Altar() ? Altar()->Animator() : nullptr;
    if (!animator) return "no model";
    for (const char* state : {"Closed", "Open", "Opened", "Close"})
      if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) return state;
    return "other";
  }
};

TEST_F(ShintoAltarSceneTest, AHeroBelowTheCriticalSkillHasNoAltarYet) {
  GameDataManager::GameData().miboLevel = 249;
  LoadMain(90);
  ASSERT_NE(Altar(), nullptr);
  EXPECT_EQ(Altar()->PrevLevel(), 0);
  EXPECT_EQ(State(), "no model");
}

TEST_F(ShintoAltarSceneTest, AHeroAboveItStartsWithTheAltarWhichTheCriticalSkillOpens) {
  GameDataManager::GameData().miboLevel = 260;
  LoadMain(90);
  ASSERT_NE(Altar(), nullptr);
  EXPECT_EQ(Altar()->PrevLevel(), 1);
  EXPECT_EQ(State(), "Closed");
  Player::Instance()->BeginBuffSkillCritical();
  Frames(60);
  EXPECT_EQ(State(), "Opened");
  Shot("altar_open_portrait.png");
  Screen::SetResolution(1136, 640, false);
  Frames(30);
  Shot("altar_open_landscape.png");
  Player::Instance()->EndBuffSkillCritical();
  Frames(60);
  EXPECT_EQ(State(), "Closed");
}

}  // namespace
