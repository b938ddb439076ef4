// One skill button on its own: the use with and without the free-use chance, the effect phase and the cooldown
// after it, cooldowns derived from the save record's stamps (after a restart, a pause, a reboot), the short lock,
// recovery, the hero's end of the skills and a change of the registered cooldown. Cooldowns and effect times
// come from the rules, as the game reads them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <deque>

#include "battle/hero/Player.h"
#include "battle/skill/Skill.h"
#include "core/StorageFixture.h"
#include "core/device/NativeUtils.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "rules/GameLogic.h"
#include "rules/PowerUpRegistry.h"

using namespace qv;
using namespace qv::platform;

namespace {

constexpr int kLaser = 1, kMachineGun = 2, kPowerUp = 3;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Draws that the test writes down in advance.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<double> draws) : draws_(std::move(draws)) {}
  std::uint64_t NextUInt64() override { return 0; }
  double NextDouble() override {
    const double d = draws_.front();
    draws_.pop_front();
    return d;
  }

 private:
  std::deque<double> draws_;
};

class SkillTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    GameLogic::AllReset();
    // The device clock follows the game's clock from a boot long ago, plus what a test lets pass while away.
    NativeUtils::SetBootClock(
        [this] { return kBootMilliseconds + away * 1000 + std::llround(Time::timeAsDouble() * 1000); });
    Data().ResetAllSkill();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    NativeUtils::SetBootClock({});
    GameLogic::AllReset();
    storage.TearDown();
  }
  static GameData& Data() { return GameDataManager::GameData(); }

  // A skill button with a widget set per layout, as the scene makes it, unlocked by the hero when asked.
  Skill* MakeSkill(int id, float effectiveTime, bool unlock = true) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* object = GameObject::Create("Skill");
    object->SetActive(false);
    auto* skill = object->AddComponent<Skill>();
    skill->id = id;
    for (int layout = 0; layout < 2; ++layout) {
      auto widget = [&](const char* name) {
        auto* o = GameObject::Create(name, &canvas->transform());
        o->AddComponent<RectTransform>();
        return o;
      };
      skill->buttonArray.push_back(widget("Button")->AddComponent<Button>());
      skill->iconArray.push_back(widget("Icon")->AddComponent<Image>());
      skill->cooldownGaugeArray.push_back(widget("Cooldown")->AddComponent<Image>());
      skill->buffGaugeArray.push_back(widget("Buff")->AddComponent<Image>());
      skill->effectArray.push_back(widget("Ready"));
    }
    object->SetActive(true);
    skill->onUseOrRecovery.AddListener([this] { ++events; });
    skill->Initialize(
        effectiveTime, [this] { ++clicks; }, [this] { ++ends; });
    if (unlock) skill->SetInteractable(true, true);
    return skill;
  }
  static bool Usable(const Skill& skill) {
    return skill.buttonArray[0]->interactable() && skill.buttonArray[1]->interactable() &&
           skill.effectArray[1]->activeSelf();
  }
  static float Cooldown(const Skill& skill) { return skill.cooldownGaugeArray[1]->fillAmount(); }
  static float Buff(const Skill& skill) { return skill.buffGaugeArray[1]->fillAmount(); }
  static std::int64_t Uptime() { return NativeUtils::systemClockTime(); }
  // Both stamps as if the cooldown had started `seconds` ago.
  static void StampedAgo(int id, double seconds) {
    const auto i = static_cast<std::size_t>(id - 1);
    Data().skillLastPlaySystemTimeList[i] = Uptime() - std::llround(seconds);
    Data().skillLastPlayTimeList[i] = PackedDateTime::FromUtcTicks(PackedDateTime::UtcTicks(PackedDateTime::Now()) -
                                                                   std::llround(seconds * kTicksPerSecond));
  }
  void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60))); }
  static void FreeUseChance(float chance) {
    GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                       PowerUpCategory::SkillRecoveryBonus, chance);
  }

  static constexpr std::int64_t kBootMilliseconds = 3'600'000'000;
  std::int64_t away = 0;
  int clicks = 0, ends = 0, events = 0;
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

TEST_F(SkillTest, UnlockedShowsTheIconAndIsReadyLockedShowsTheFullSweep) {
  Skill* skill = MakeSkill(kPowerUp, GameLogic::SkillPowerUpEffectiveTime(), false);
  EXPECT_FALSE(skill->iconArray[0]->gameObject().activeSelf());
  skill->SetInteractable(false, true);
  EXPECT_FALSE(Usable(*skill));
  EXPECT_FLOAT_EQ(Cooldown(*skill), 1);
  EXPECT_FLOAT_EQ(skill->CooldownTime(), GameLogic::SkillCooldownTime(kPowerUp));

  skill->SetInteractable(true, false);
  EXPECT_TRUE(skill->iconArray[1]->gameObject().activeSelf());
  EXPECT_TRUE(Usable(*skill));
  EXPECT_FLOAT_EQ(Cooldown(*skill), 0);
  EXPECT_FALSE(skill->IsCooldowning());
}

TEST_F(SkillTest, AUseRunsTheEffectPhaseThenCoolsDownFromTheEndOfThePhase) {
  const float effect = GameLogic::SkillPowerUpEffectiveTime();
  const float cooldown = GameLogic::SkillCooldownTime(kPowerUp);
  Skill* skill = MakeSkill(kPowerUp, effect);
  const std::int64_t usedAt = Uptime();
  ASSERT_TRUE(skill->OnUseSkill());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Data().skillLastPlaySystemTimeList[kPowerUp - 1], usedAt + std::llround(effect));
  EXPECT_TRUE(skill->IsUsingBuff());
  EXPECT_FALSE(Usable(*skill));
  // While the effect lasts the remaining cooldown is more than the whole cooldown.
  EXPECT_GT(skill->CooldowningTime(), cooldown);

  Seconds(10);
  EXPECT_NEAR(Buff(*skill), 1 - 10 / effect, 0.02f);
  Seconds(effect - 10 + 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(skill->IsUsingBuff());
  EXPECT_FLOAT_EQ(Buff(*skill), 0);
  EXPECT_FALSE(Usable(*skill));
  EXPECT_NEAR(skill->CooldowningTime(), cooldown - 2, 1.5f);
  EXPECT_GT(Cooldown(*skill), 0.99f);
}

TEST_F(SkillTest, TheLaserWithoutAnEffectPhaseCoolsDownAtOnceAndIsReadyAtItsEnd) {
  Skill* skill = MakeSkill(kLaser, -1);
  ASSERT_TRUE(skill->OnUseSkill());
  EXPECT_FALSE(skill->IsUsingBuff());
  EXPECT_FALSE(Usable(*skill));
  EXPECT_GT(Cooldown(*skill), 0.99f);
  // Most of the cooldown passed while away: the display is derived again on the return.
  StampedAgo(kLaser, skill->CooldownTime() - 2);
  PlayerLoop::SendApplicationPause(true);
  PlayerLoop::SendApplicationPause(false);
  EXPECT_NEAR(Cooldown(*skill), 2 / skill->CooldownTime(), 0.01f);
  events = 0;
  Seconds(2.5f);
  EXPECT_TRUE(Usable(*skill));
  EXPECT_FLOAT_EQ(Cooldown(*skill), 0);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(SkillTest, TheFreeUseChanceDecidesPerUseWhetherAStampIsLeft) {
  struct Case {
    const char* name;
    int id;
    float effect;
    float chance;
    double draw;
    bool free;
  };
  const Case cases[] = {
      {"laser, no chance registered", kLaser, -1, 0, 0.0, false},
      {"laser, draw under the chance", kLaser, -1, 0.5f, 0.49, true},
      {"laser, draw over the chance", kLaser, -1, 0.5f, 0.51, false},
      {"laser, a sure chance", kLaser, -1, 1, 0.99, true},
      {"machine gun, a sure chance", kMachineGun, Const::SkillMachineGunEffectiveTime, 1, 0.99, true},
      {"machine gun, draw over the chance", kMachineGun, Const::SkillMachineGunEffectiveTime, 0.5f, 0.7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameLogic::AllReset();
    Data().ResetAllSkill();
    if (c.chance > 0) FreeUseChance(c.chance);
    Skill* skill = MakeSkill(c.id, c.effect);
    skill->SetRandom(std::make_unique<ScriptedRandom>(std::deque<double>{c.draw}));
    ASSERT_TRUE(skill->OnUseSkill());
    EXPECT_EQ(Data().skillLastPlaySystemTimeList[static_cast<std::size_t>(c.id - 1)] == INT_MIN, c.free);
    // The ready effect goes out on every use.
    EXPECT_FALSE(skill->effectArray[0]->activeSelf());
    if (c.effect < 0) {
      // Without a phase a free use leaves the buttons on.
      EXPECT_EQ(skill->buttonArray[0]->interactable(), c.free);
    } else {
      Seconds(c.effect + 0.2f);
      EXPECT_EQ(Usable(*skill), c.free);
    }
    Destroy(&skill->gameObject());
    Frames(1);
  }
}

TEST_F(SkillTest, ARestartDuringThePhaseFindsTheWholeCooldownPlusThePhaseLeftAndNoEffect) {
  const float effect = GameLogic::SkillPowerUpEffectiveTime();
  Skill* first = MakeSkill(kPowerUp, effect);
  ASSERT_TRUE(first->OnUseSkill());
  Destroy(&first->gameObject());
  Frames(1);
  // 10 s later the scene is built again (the stamps moved 10 s back stand for the time passed).
  const auto i = static_cast<std::size_t>(kPowerUp - 1);
  Data().skillLastPlaySystemTimeList[i] -= 10;
  Data().skillLastPlayTimeList[i] =
      PackedDateTime::FromUtcTicks(PackedDateTime::UtcTicks(Data().skillLastPlayTimeList[i]) - 10 * kTicksPerSecond);
  clicks = ends = 0;
  Skill* again = MakeSkill(kPowerUp, effect);
  EXPECT_NEAR(again->CooldowningTime(), again->CooldownTime() + effect - 10, 0.5f);
  EXPECT_FALSE(again->IsUsingBuff());
  EXPECT_FLOAT_EQ(Buff(*again), 0);
  EXPECT_FLOAT_EQ(Cooldown(*again), 1);
  EXPECT_FALSE(Usable(*again));
  EXPECT_EQ(clicks + ends, 0);
}

TEST_F(SkillTest, ACooldownKeepsRunningWhileTheGameIsClosedOrPaused) {
  const float cooldown = GameLogic::SkillCooldownTime(kPowerUp);
  StampedAgo(kPowerUp, 1000);
  Skill* skill = MakeSkill(kPowerUp, GameLogic::SkillPowerUpEffectiveTime());
  EXPECT_NEAR(Cooldown(*skill), 1 - 1000 / cooldown, 0.002f);
  EXPECT_FALSE(Usable(*skill));

  // A pause of 400 s: the gauge is derived from the stamps again on the return.
  PlayerLoop::SendApplicationPause(true);
  away += 400;
  PlayerLoop::SendApplicationPause(false);
  EXPECT_NEAR(Cooldown(*skill), 1 - 1400 / cooldown, 0.002f);

  // A pause over the rest: ready one frame after the return.
  PlayerLoop::SendApplicationPause(true);
  away += static_cast<std::int64_t>(cooldown);
  PlayerLoop::SendApplicationPause(false);
  EXPECT_FALSE(Usable(*skill));
  Frames(2);
  EXPECT_TRUE(Usable(*skill));
  EXPECT_FLOAT_EQ(Cooldown(*skill), 0);
}

TEST_F(SkillTest, AfterARebootTheUtcStampDecides) {
  const float cooldown = GameLogic::SkillCooldownTime(kPowerUp);
  StampedAgo(kPowerUp, 100);
  // The device clock restarted from zero: the uptime stamp lies ahead of it.
  Data().skillLastPlaySystemTimeList[kPowerUp - 1] = Uptime() + 5000;
  Skill* skill = MakeSkill(kPowerUp, GameLogic::SkillPowerUpEffectiveTime());
  EXPECT_NEAR(skill->CooldowningTime(), cooldown - 100, 0.5f);
  // A cleared stamp is far below any uptime, without overflowing the difference.
  Data().ResetSkill(kPowerUp);
  EXPECT_LT(skill->CooldowningTime(), -2.0e9f);
}

TEST_F(SkillTest, TheShortLockAfterAnotherSkillLastsHalfASecondAndOnlyForAReadySkill) {
  Skill* ready = MakeSkill(kMachineGun, Const::SkillMachineGunEffectiveTime);
  ready->OnUsedOtherSkill();
  EXPECT_FALSE(Usable(*ready));
  EXPECT_FLOAT_EQ(Cooldown(*ready), 1);
  Seconds(0.4f);
  EXPECT_FALSE(Usable(*ready));
  events = 0;
  Seconds(0.2f);
  EXPECT_TRUE(Usable(*ready));
  EXPECT_FLOAT_EQ(Cooldown(*ready), 0);
  EXPECT_EQ(events, 1);

  // A cooling skill keeps its gauge; a recovery during the short lock cancels the lock's own end.
  Skill* cooling = MakeSkill(kLaser, -1);
  ASSERT_TRUE(cooling->OnUseSkill());
  const float before = Cooldown(*cooling);
  events = 0;
  cooling->OnUsedOtherSkill();
  EXPECT_FLOAT_EQ(Cooldown(*cooling), before);
  ready->OnUsedOtherSkill();
  ready->Recovery();
  Seconds(0.6f);
  EXPECT_TRUE(Usable(*ready));
  EXPECT_EQ(events, 0);
}

TEST_F(SkillTest, RecoveryEndsACooldownAtOnceAndLetsARunningPhaseFinish) {
  Skill* laser = MakeSkill(kLaser, -1);
  ASSERT_TRUE(laser->OnUseSkill());
  laser->Recovery();
  EXPECT_TRUE(Usable(*laser));
  EXPECT_FALSE(laser->IsCooldowning());
  Seconds(1);
  EXPECT_TRUE(Usable(*laser));  // the stopped gauge does not come back

  Skill* gun = MakeSkill(kMachineGun, Const::SkillMachineGunEffectiveTime);
  ASSERT_TRUE(gun->OnUseSkill());
  Seconds(1);
  gun->Recovery();
  EXPECT_TRUE(gun->IsUsingBuff());
  EXPECT_FALSE(Usable(*gun));
  Seconds(Const::SkillMachineGunEffectiveTime);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Usable(*gun));
  EXPECT_FALSE(gun->IsCooldowning());
}

TEST_F(SkillTest, ATapTheHeroCannotActOnDoesNothing) {
  Skill* skill = MakeSkill(kMachineGun, Const::SkillMachineGunEffectiveTime);
  // A hero not yet set up cannot act.
  skill->battle = std::make_shared<MainBattle>();
  auto* hero = GameObject::Create("Hero");
  hero->SetActive(false);
  skill->battle->hero = hero->AddComponent<Player>();
  EXPECT_FALSE(skill->OnUseSkill());
  EXPECT_EQ(Data().skillLastPlaySystemTimeList[kMachineGun - 1], INT_MIN);
  EXPECT_EQ(clicks + events, 0);
  EXPECT_FALSE(skill->IsUsingBuff());
  EXPECT_TRUE(Usable(*skill));
}

TEST_F(SkillTest, TheHerosDeathEndsThePhaseAndARevivalResumesTheCooldown) {
  Skill* skill = MakeSkill(kMachineGun, Const::SkillMachineGunEffectiveTime);
  ASSERT_TRUE(skill->OnUseSkill());
  Seconds(1);
  skill->ImmidiateEnd();
  skill->SetInteractable(false, false);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(skill->IsUsingBuff());
  EXPECT_FLOAT_EQ(Buff(*skill), 0);
  Seconds(Const::SkillMachineGunEffectiveTime);
  EXPECT_EQ(ends, 1);  // the phase ended once

  away += 60;
  skill->Restart(true);
  EXPECT_FALSE(Usable(*skill));
  EXPECT_TRUE(skill->IsCooldowning());
  EXPECT_LT(Cooldown(*skill), 1);
}

TEST_F(SkillTest, AChangeOfTheRegisteredCooldownRestartsTheGaugeFromTheNewShare) {
  StampedAgo(kLaser, 100);
  Skill* skill = MakeSkill(kLaser, -1);
  const float before = skill->CooldownTime();
  EXPECT_NEAR(Cooldown(*skill), 1 - 100 / before, 0.002f);
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 2, PowerUpState::Overwrite,
                     PowerUpCategory::SkillCooldownTime, 300.0f);
  EXPECT_FLOAT_EQ(skill->CooldownTime(), GameLogic::SkillCooldownTime(kLaser));
  EXPECT_GT(skill->CooldownTime(), before);
  EXPECT_NEAR(Cooldown(*skill), 1 - 100 / skill->CooldownTime(), 0.002f);

  // A cooldown now shorter than what has passed: ready at once rather than after the old time.
  GameLogic::PowerDown(PowerUpExecutor::ReincarnationAccessory, 2, PowerUpCategory::SkillCooldownTime);
  StampedAgo(kLaser, skill->CooldownTime() + 10);
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 3, PowerUpState::Overwrite,
                     PowerUpCategory::SkillCooldownTime, 5.0f);
  EXPECT_TRUE(Usable(*skill));
}

}  // namespace
