/*
 * Ties tests to the one registry they share. The fixture resets it around a test, and an
 * EventRecorder created in the test body then subscribes to its events and fills its action slots.
 * Notifications arrive as short names in a single list, so a test can compare their order across
 * different events. Since a reset drops listeners, a recorder hears nothing more after AllReset.
 */
#pragma once
// Shared helpers of the registry tests: a clean registry per test and a recorder of every change
// event, sleep action and companion refresh action, in the order they were raised.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace qv::testing {

using C = PowerUpCategory;
using E = PowerUpExecutor;
using S = PowerUpState;
using platform::LogCapture;
using platform::LogLevel;

inline float F(const InfiniteFloat& value) { return value.ToFloat(); }

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { GameLogic::AllReset(); }
  // Resets afterwards too, so tests without this fixture do not inherit modifiers.
  void TearDown() override { GameLogic::AllReset(); }
};

// Records every notification of the registry as a short name ("PlayerAttack", "Speed2=0.5",
// "Action3", "SleepPoint").
class EventRecorder {
 public:
  EventRecorder() {
    using namespace GameLogic;
    Listen(OnUpdatePlayerAttack(), "PlayerAttack");
    Listen(OnUpdatePlayerUpgradeCost(), "PlayerUpgradeCost");
    Listen(OnUpdateSkillPowerUpEffectiveTime(), "SkillPowerUpEffectiveTime");
    Listen(OnUpdateSkillPointUp(), "SkillPointUp");
    Listen(OnUpdateSkillMachineGun(), "SkillMachineGun");
    Listen(OnUpdateSkillLaser(), "SkillLaser");
    Listen(OnUpdateSkillCutter(), "SkillCutter");
    Listen(OnUpdateSkillCriticalUpEffectiveTime(), "SkillCriticalUpEffectiveTime");
    Listen(OnUpdateSkillPointUpEffectiveTime(), "SkillPointUpEffectiveTime");
    Listen(OnUpdateSkillCooldownTime(), "SkillCooldownTime");
    Listen(OnUpdateCompanionsAttack(), "CompanionsAttack");
    Listen(OnUpdateCompanionsUpgradeCost(), "CompanionsUpgradeCost");
    for (int n = 1; n <= 5; ++n) {
      // The lambdas hold this, so a recorder must stay where it was built and not be copied or
      // moved.
      subs_.push_back(OnUpdateCompanionAttackSpeedMagnification(n).Subscribe(
          [this, n](float factor) { calls.push_back("Speed" + std::to_string(n) + "=" + Text(factor)); }));
    }
    subs_.push_back(OnUpdateSleepingDuringCompanionsPowerUpMagnification().Assign(
        [this] { calls.push_back("SleepDuringCompanions"); }));
    subs_.push_back(OnUpdateSleepingPointUpMagnification().Assign([this] { calls.push_back("SleepPoint"); }));
    for (int id = 1; id <= 5; ++id) {
      subs_.push_back(SetUpdateCompanionPowerMagnificationAction(
          id, [this, id] { calls.push_back("Action" + std::to_string(id)); }));
    }
  }

  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // The swap empties calls, so the next Take returns just what came later.
    taken.swap(calls);
    return taken;
  }

  std::vector<std::string> calls;

 private:
  // Trims to_string's six decimals: 0.500000 becomes 0.5, and 10.000000 becomes "10." and then 10.
  static std::string Text(float value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  }
  void Listen(GameLogic::UpdateParameterEvent& event, std::string name) {
    subs_.push_back(event.Subscribe([this, name] { calls.push_back(name); }));
  }
  // Declared after calls and therefore destroyed before it.
  std::vector<Subscription> subs_;
};

}  // namespace qv::testing
