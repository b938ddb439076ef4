#pragma once
// The game playing itself (--autoplay): it looks at the screen a few times a second and answers it with the
// input a player would give, injected as touches. It reads what is shown to decide, and never calls the game's
// own operations: a tap that would not reach a button (covered, switched off, off the screen) is never made.
//
// Outside the battle it skips the story, starts from the title, answers dialogs (takes offered rewards and the
// bomb, declines everything else) and reads each story scene for the same while in every language before it skips it.
// In the battle it is given a BattlePlay, the battle's part of the policy.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace qv::platform {
class Button;
}

namespace qv::autoplay {

class AutoPlayer : public platform::Component {
 public:
  // Seconds of unscaled time between two looks at the screen.
  static constexpr float ThinkSeconds = 0.2f;
  // Seconds between two shopping rounds, and the most rows bought in one.
  static constexpr float ShopEverySeconds = 6;
  static constexpr int BuysPerRound = 4;
  // Seconds of growing stronger between two challenges of a boss that won.
  static constexpr float RevengeEverySeconds = 120;
  // Seconds a dialog without the usual answers waits before another harmless button is pressed.
  static constexpr float StuckSeconds = 5;
  // Seconds a story scene is read before it is skipped: longer than any line of any language takes to type, so a
  // seeded run leaves the scene at the same moment in every language (a line still typing is waited for).
  static constexpr float ReadSeconds = 3;
  // The finger that holds down on the field for automatic fire; taps use another.
  static constexpr int HoldFinger = 1;
  static constexpr int TapFinger = 0;

  // Puts the player on the persistent object, its choices drawn from the seed.
  static AutoPlayer* Install(std::uint64_t seed);

  void Update() override;
  void OnDestroy() override;

  // The answer a dialog scene gets: the name of the button to press first, in order of preference.
  static std::vector<std::string> DialogAnswers(const std::string& sceneName);

  int TapsMade() const { return taps_; }

 private:
  // One look at the screen; true when it made a move.
  bool Think();
  bool AnswerDialog(platform::Scene scene);
  bool ReadCutIn(platform::Scene scene);
  bool PlayBattle(platform::Scene scene);
  // The battle's moves besides shooting, in order: collect a bonus, use a ready skill, shop.
  bool CollectBonus(platform::Scene scene);
  bool UseSkill();
  bool Shop();
  // In the Outfits tab: the body costumes, then the headgear; puts on the best piece shown when it beats the worn one.
  // True while it has a move to make; false when the round there is over.
  bool ChangeOutfit();
  bool Revenge();
  bool PressIfTappable(platform::Button* button);
  void Tap(platform::Vector2 screen);
  void Hold(platform::Vector2 screen);
  void ReleaseHold();

  std::unique_ptr<platform::Xoshiro256> random_;
  float untilThink_ = 0;
  std::optional<platform::Vector2> holdAt_;
  int taps_ = 0;
  float heldFor_ = 0;
  // Shopping: the menu tab being shopped in (-1: none) and the time until the next round.
  int shoppingTab_ = -1;
  std::size_t nextShopTab_ = 0;
  float untilShopping_ = 0;
  int buysThisRound_ = 0;
  // The Outfits round: 0 the body costumes, 1 the headgear, 2 done.
  int outfitStep_ = 0;
  float untilRevenge_ = RevengeEverySeconds;
  // A dialog that none of the usual answers closes: how long it has been on top.
  int stuckScene_ = 0;
  float stuckFor_ = 0;
  // The story scene being read and for how long.
  int readScene_ = 0;
  float readFor_ = 0;
};

}  // namespace qv::autoplay
