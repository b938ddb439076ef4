// The damage per second: the first reading at once, averages over at most the last five seconds, the hero's and
// the companions' damage apart.
#include <gtest/gtest.h>

#include "battle/points/StatusManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "presentation/localization/LanguageManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class StatusManagerTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto text = [&](const char* name) {
      auto* o = GameObject::Create(name, &canvas->transform());
      o->AddComponent<RectTransform>();
      return o->AddComponent<Text>();
    };
    auto* object = GameObject::Create("StatusManager");
    object->SetActive(false);
    status = object->AddComponent<StatusManager>();
    player = text("PlayerDPS");
    companion = text("CompanionDPS");
    status->playerDPSTextArray = {player};
    status->companionDPSTextArray = {companion};
    object->SetActive(true);
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }
  // One second of play with this much damage dealt by the hero and the companions.
  void Second(float hero, float companions) {
    status->AddPlayerDamage(InfiniteFloat(hero, 0));
    status->AddCompanionDamage(InfiniteFloat(companions, 0));
    Frames(60);
  }

  StatusManager* status = nullptr;
  Text* player = nullptr;
  Text* companion = nullptr;
};

TEST_F(StatusManagerTest, TheAveragesCoverTheLastFiveSecondsAndStartAtOnce) {
  Frames(1);
  EXPECT_EQ(player->text(), "Mibo's DPS 0");  // the first reading comes on the first frame
  EXPECT_EQ(status->DpsList().size(), 2u);
  for (int s = 0; s < 6; ++s) Second(100, 30);
  EXPECT_EQ(player->text(), "Mibo's DPS 100");
  EXPECT_EQ(companion->text(), "Friends' DPS 30");
  EXPECT_EQ(status->DpsList().size(), StatusManager::WindowSeconds);
  Second(0, 0);
  EXPECT_EQ(player->text(), "Mibo's DPS 80");
  EXPECT_EQ(companion->text(), "Friends' DPS 24");
  for (int s = 0; s < 4; ++s) Second(0, 0);
  EXPECT_EQ(player->text(), "Mibo's DPS 0");
}

}  // namespace
