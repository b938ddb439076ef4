#pragma once
// One day of the daily-bonus calendar: its day number, the reward's icon and amount, and the "received" stamp.

#include <array>
#include <memory>
#include <vector>

#include "core/masterdata/BonusRows.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class DailyBonusNode : public platform::Component {
 public:
  static constexpr int DayTextFormatId = 7001;
  // The icons by reward: points, gems, bombs, costume tickets, a roulette chance.
  static constexpr int PointIcon = 0, GameMoneyIcon = 1, BombIcon = 2, CostumeTicketIcon = 3, RouletteIcon = 4;
  // The stamp's event at the end of its appearing animation.
  static constexpr const char* EndReceiveEvent = "OnEndReceive";

  std::array<platform::Ref<platform::Image>, 5> iconArray;
  platform::Ref<platform::Text> dayText;
  platform::Ref<platform::Text> bonusText;
  platform::Ref<platform::Animator> receivedAnimator;
  bool isReceived = false;

  void Initialize(const BonusData& data, int day, bool isReceived);
  // Shows the stamp, which plays its appearing animation.
  void Receive();
  // Shows the stamp at once when the day is received (after a rotation).
  void UpdateUI();

  // The icon a reward shows and its amount text (none for a roulette chance).
  static int IconOf(BonusPresentCategory category);

  // The stamp's animator controller: "Show" (appearing, its end fires EndReceiveEvent) and "Shown"
  // (trigger "ImmediateShow").
  static std::shared_ptr<const platform::AnimatorController> StampController();
};

// The 14 day nodes of one layout, in day order.
struct DailyBonusNodeList {
  std::vector<platform::Ref<DailyBonusNode>> nodeList;
  const std::vector<platform::Ref<DailyBonusNode>>& NodeList() const { return nodeList; }
};

}  // namespace qv
