// The main scene's dated decorations: the garland on both layouts' top bands shows from the first of December
// until the 26th begins, read once on the game's local clock as the scene is built. Pictures of the garland are
// kept in the build folder ("limited_time_screenshots").
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/MainSceneScreen.h"
#include "core/save/GameData.h"
#include "goals/limitedtime/LimitedTimeData.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

using namespace qv;
using namespace qv::platform;

namespace {

using namespace std::chrono;

class MainSceneLimitedTimeTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override { PackedDateTime::SetClock({}); }
  // Noon UTC of the day: the same date in every time zone within eleven hours of it.
  static void SetToday(int y, unsigned m, unsigned d) {
    const auto at = floor<PackedDateTime::Ticks>(sys_days{year{y} / month{m} / day{d}} + hours{12});
    PackedDateTime::SetClock([at] { return at; });
  }
  // The objects of the scene's one dated window, each checked to hang on a top band.
  static std::vector<GameObject*> Garlands() {
    std::vector<GameObject*> found;
    auto* activator = FindObjectOfType<LimitedTimeActivator>();
    if (!activator || activator->limitedTimeDataArray.size() != 1) return found;
    for (const auto& object : activator->limitedTimeDataArray[0].enableArray) {
      EXPECT_TRUE(object && object->transform().parent());
      if (!object || !object->transform().parent()) continue;
      EXPECT_EQ(object->transform().parent()->gameObject().name(), "TopBand");
      found.push_back(object.Get());
    }
    return found;
  }
  void Shot(const std::string& name) {
    auto folder = std::filesystem::current_path() / "limited_time_screenshots";
    std::filesystem::create_directories(folder);
    Redraw();
    display->SaveScreenshot((folder / name).string());
  }
};

TEST_F(MainSceneLimitedTimeTest, TheGarlandHangsFromTheFirstOfDecemberUntilThe26thBegins) {
  struct Case {
    unsigned month, day;
    bool shown;
  };
  const Case cases[] = {{11, 30, false}, {12, 1, true},   {12, 20, true},
                        {12, 25, true},  {12, 26, false}, {12, 27, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "-" + std::to_string(c.day));
    SetToday(2026, c.month, c.day);
    LoadMain(30);
    const auto garlands = Garlands();
    ASSERT_EQ(garlands.size(), 2u);  // one per layout
    for (GameObject* garland : garlands) EXPECT_EQ(garland->activeSelf(), c.shown);
  }
}

TEST_F(MainSceneLimitedTimeTest, TheGarlandOnScreen) {
  SetToday(2026, 12, 20);
  LoadMain(90);
  Shot("garland_portrait.png");
  Screen::SetResolution(1136, 640, false);
  Frames(30);
  Shot("garland_landscape.png");
}

}  // namespace
