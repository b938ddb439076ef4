// The landscape's sprites, background changes by stage, the sky's effects and music, and the scroll cues.
#include <gtest/gtest.h>

#include <map>

#include "battle/background/BackgroundFixture.h"
#include "battle/background/BackgroundManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/Particles.h"
#include "platform/scene/GameObject.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/CustomFadeMaterial.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Builds a small landscape by hand and checks how BackgroundManager changes its sprites, effects,
// music and scroll cues. Two sets of ground layers, one object for each effect group, a rain
// system and a stage lookup are wired up before LoadSprites runs, and two frames then let the
// manager become ready. Tests add stage rows to the map behind the lookup, call the manager and
// advance time to just before and just after a delay ends. Music is read from the recording sound
// device.
class BackgroundManagerTest : public qv::testing::BackgroundFixture {
 protected:
  void SetUp() override {
    BackgroundFixture::SetUp();
    auto* sound = GameObject::Create("Sound");
    sound->AddComponent<SoundManager>();
    auto* root = GameObject::Create("Backgrounds");
    manager = root->AddComponent<BackgroundManager>();
    for (int i = 0; i < 2; ++i) {
      // Returns the renderer so that the overlays can be switched off at once: an overlay is
      // active only while a cross-fade runs.
      auto add = [&](const char* name, std::vector<Ref<SpriteRenderer>>& into) {
        auto* r = GameObject::Create(name, &root->transform())->AddComponent<SpriteRenderer>();
        into.push_back(r);
        return r;
      };
      add("Ground", manager->groundFadeArray1);
      add("GroundOverlay", manager->groundFadeArray2)->gameObject().SetActive(false);
      add("Far", manager->groundFarFadeArray1);
      add("FarOverlay", manager->groundFarFadeArray2)->gameObject().SetActive(false);
    }
    // Each group holds a single object, also kept by name so that a test can read whether the
    // manager switched it on.
    auto group = [&](const char* name) {
      auto* object = GameObject::Create(name, &root->transform());
      groups[name] = object;
      return std::vector<Ref<GameObject>>{object};
    };
    manager->nightUIArray = group("nightUI");
    manager->nightEffectArray = group("night");
    manager->thunderstormsEffectArray = group("thunder");
    manager->spaceEffectArray = group("space");
    manager->yomiEffectArray = group("yomi");
    manager->noCloudsEffectInverseArray = group("clouds");
    auto* rain = GameObject::Create("Rain", &root->transform());
    manager->rain = rain->AddComponent<ParticleSystem>();
    // Starts hidden, so the rain test sees the storm sky switch it on.
    rain->SetActive(false);
    // The map is searched at each call, so rows added by Stage() after SetUp are found as well. A
    // stage without a row gives null.
    manager->stageDataLookup = [this](int stage) -> std::shared_ptr<const StageData> {
      auto it = stages.find(stage);
      return it == stages.end() ? nullptr : it->second;
    };
    manager->LoadSprites();
    Frames(2);
  }
  // A second row for the same stage replaces the first.
  void Stage(int stage, int backgroundId, bool areaBoss) {
    auto row = std::make_shared<StageData>();
    row->stageCount = stage;
    row->backgroundId = backgroundId;
    row->isAreaBoss = areaBoss;
    stages[stage] = row;
  }
  SpriteRenderer& Ground(int i = 0) { return *manager->groundFadeArray1[static_cast<std::size_t>(i)]; }
  SpriteRenderer& Overlay(int i = 0) { return *manager->groundFadeArray2[static_cast<std::size_t>(i)]; }
  // The path of the latest play that has BGM in it, or an empty string when there is none. Other
  // sounds are passed over, and music that simply goes on still counts as the last.
  std::string LastMusic() {
    std::string path;
    for (const auto& r : Audio::Recorder()->Plays())
      if (r.path.find("BGM") != std::string::npos) path = r.path;
    return path;
  }

  BackgroundManager* manager = nullptr;
  std::map<std::string, GameObject*> groups;
  std::map<int, std::shared_ptr<const StageData>> stages;
};

TEST_F(BackgroundManagerTest, LoadsEveryNamedSpriteOnceAndIsReadyOneFrameLater) {
  EXPECT_EQ(BackgroundManager::ResourcePath(BackgroundManager::SkyPathFormat, "sky_b"), "Backgrounds/Skys/sky_b");
  EXPECT_EQ(BackgroundManager::ResourcePath(BackgroundManager::GroundPathFormat, "ground_meadow"),
            "Backgrounds/Grounds/ground_meadow");
  EXPECT_TRUE(manager->IsInitialized());
  // The two frames at the end of SetUp have passed, so no load is still being counted.
  EXPECT_EQ(manager->LoadCounter(), 0);
  ASSERT_NE(manager->GetSprite("sky_a_b"), nullptr);
  ASSERT_NE(manager->GetSprite("sky_a_c"), nullptr);
  ASSERT_NE(manager->GetSprite("ground_meadow"), nullptr);
  EXPECT_FALSE(manager->GetSprite("ground_meadow")->placeholder);

  // A name not yet in the map lowers the ready flag until its frame has passed; a known one changes nothing.
  manager->LoadSprite(BackgroundManager::SkyPathFormat, "sky_a_a");
  EXPECT_TRUE(manager->IsInitialized());
  manager->LoadSprite(BackgroundManager::SkyPathFormat, "sky_missing_art");
  EXPECT_FALSE(manager->IsInitialized());
  EXPECT_EQ(manager->GetSprite("sky_missing_art"), nullptr);  // kept as none: the layer shows nothing
  Frames(1);
  EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(BackgroundManagerTest, TheFirstBackgroundShowsAtOnceAndTheNextCrossFadesOverOneSecond) {
  // With no earlier background there is nothing to fade from, so the sprite goes straight to the
  // base layer and the overlay stays off.
  manager->UpdateBackground(1);
  EXPECT_EQ(Ground().sprite(), manager->GetSprite("ground_meadow"));
  EXPECT_FALSE(Overlay().gameObject().activeSelf());
  EXPECT_EQ(manager->PrevId(), 1);

  // The new sprite goes on the overlay while the base keeps the old one. After 0.5 s both stand
  // near half alpha. At 1.1 s the base has taken over the new sprite at full alpha and the overlay
  // is off, ready for the next change.
  manager->UpdateBackground(2);
  EXPECT_TRUE(Overlay().gameObject().activeSelf());
  EXPECT_EQ(Overlay().sprite(), manager->GetSprite("ground_forest"));
  EXPECT_EQ(Ground().sprite(), manager->GetSprite("ground_meadow"));
  Seconds(0.5f);
  EXPECT_NEAR(Ground().color().a, 0.5f, 0.05f);
  EXPECT_NEAR(Overlay().color().a, 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_EQ(Ground().sprite(), manager->GetSprite("ground_forest"));
  EXPECT_FLOAT_EQ(Ground().color().a, 1);
  EXPECT_FALSE(Overlay().gameObject().activeSelf());
  EXPECT_EQ(manager->PrevId(), 2);
}

TEST_F(BackgroundManagerTest, AnAreaBossBackgroundShowsOnlyUntilThatBossIsBeaten) {
  Stage(10, 1, false);
  Stage(20, 2, true);
  Stage(21, 3, false);
  // Stage 20 counts as beaten when the cleared count reaches 20; lowered to 19 further down, the
  // same stage shows its own background again.
  GameDataManager::GameData().clearedStageCount = 20;

  // The scene's first background is taken even on a beaten area boss's stage.
  manager->OnUpdateBackground(20);
  EXPECT_EQ(manager->PrevId(), 2);
  manager->OnUpdateBackground(21);
  EXPECT_EQ(manager->PrevId(), 3);
  // Coming back to the beaten area boss keeps the current background.
  manager->OnUpdateBackground(20);
  EXPECT_EQ(manager->PrevId(), 3);
  // Not yet beaten: its own background.
  GameDataManager::GameData().clearedStageCount = 19;
  manager->OnUpdateBackground(20);
  EXPECT_EQ(manager->PrevId(), 2);
}

TEST_F(BackgroundManagerTest, TheSkyNameSwitchesTheEffectGroupsAndTheMusic) {
  struct Row {
    const char* sky;
    bool nightUI, night, thunder, space, yomi, clouds;
    const char* music;
  };
  // Each part of the name acts on its own: sky_e_sky_g turns on both the space and the yomi group,
  // and it is the one row that turns the clouds off. The boss music goes with sky_c alone.
  const Row rows[] = {
      {"sky_a_a", false, false, false, false, false, true, "Sounds/BGM/Main"},
      {"sky_c", false, false, true, false, false, true, "Sounds/BGM/Boss"},
      {"sky_d", true, true, false, false, false, true, "Sounds/BGM/Main"},
      {"sky_e", true, false, false, true, false, true, "Sounds/BGM/Main"},
      {"sky_g", true, false, false, false, true, true, "Sounds/BGM/Main"},
      {"sky_e_sky_g", true, false, false, true, true, false, "Sounds/BGM/Main"},
  };
  // The rows share one manager, so each sky must also switch off what the row before it left on.
  // After sky_c, for example, sky_d has to end the thunder and bring back the main music.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sky);
    manager->UpdateEffects(row.sky);
    Seconds(1.1f);  // the music's fade
    EXPECT_EQ(groups["nightUI"]->activeSelf(), row.nightUI);
    EXPECT_EQ(groups["night"]->activeSelf(), row.night);
    EXPECT_EQ(groups["thunder"]->activeSelf(), row.thunder);
    EXPECT_EQ(groups["space"]->activeSelf(), row.space);
    EXPECT_EQ(groups["yomi"]->activeSelf(), row.yomi);
    EXPECT_EQ(groups["clouds"]->activeSelf(), row.clouds);
    EXPECT_EQ(LastMusic(), row.music);
  }
}

TEST_F(BackgroundManagerTest, RainFallsUnderTheStormSkyAndIsHiddenTwoSecondsAfterIt) {
  GameObject& rain = manager->rain->gameObject();
  manager->UpdateEffects("sky_c");
  EXPECT_TRUE(rain.activeSelf());
  EXPECT_TRUE(manager->rain->main.loop);
  manager->UpdateEffects("sky_b");
  // Looping stops at once but the object stays for 2 s, so drops already in the air can finish
  // falling. The checks stand at 1.9 s, still shown, and 2.1 s, hidden.
  EXPECT_FALSE(manager->rain->main.loop);
  Seconds(1.9f);
  EXPECT_TRUE(rain.activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(rain.activeSelf());
  // Back to the storm before the 2 s are up: the rain stays.
  manager->UpdateEffects("sky_c");
  manager->UpdateEffects("sky_b");
  Seconds(1);
  manager->UpdateEffects("sky_c");
  // The hiding asked for by sky_b was due 2 s after it, and this check comes 3 s after it, so the
  // return to the storm must have cancelled it.
  Seconds(2);
  EXPECT_TRUE(rain.activeSelf());
}

TEST_F(BackgroundManagerTest, ADashSpeedsUpForTwoSecondsUnlessSpeedUpOrAnotherDashComes) {
  int ups = 0, downs = 0;
  manager->onSpeedUp.AddListener([&] { ++ups; });
  manager->onSpeedDown.AddListener([&] { ++downs; });
  manager->Dash();
  EXPECT_EQ(ups, 1);
  Seconds(1.9f);
  EXPECT_EQ(downs, 0);
  Seconds(0.2f);
  EXPECT_EQ(downs, 1);

  manager->Dash();
  Seconds(1);
  manager->Dash();  // starts the 2 s again
  // 2.5 s after the first of these two dashes but only 1.5 s after the second. A slow-down left
  // over from the first would have raised the count to 2.
  Seconds(1.5f);
  EXPECT_EQ(downs, 1);
  manager->SpeedUp();  // cancels the pending slow-down
  // The last dash would have slowed down at 2 s and this is 2.5 s after it, so the count of 1
  // shows the cancelling.
  Seconds(1);
  EXPECT_EQ(downs, 1);
  // Three dashes and one direct SpeedUp: a dash raises the event even while another is still
  // running.
  EXPECT_EQ(ups, 4);
  manager->SpeedDown();
  EXPECT_EQ(downs, 2);
}

}  // namespace
