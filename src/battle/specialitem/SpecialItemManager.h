#pragma once
// The special items of the item list, bought with paid gems: points now, the recovery of every skill, an hour of
// automatic tapping (which the daily bonus and the special pack extend), doubled points until the next
// reincarnation and two bombs. The auto-tap time and the doubled points outlive a restart through the save
// record.

#include <functional>
#include <memory>
#include <string_view>

#include "battle/MainBattle.h"
#include "battle/specialitem/SpecialItemAutoTap.h"
#include "battle/specialitem/SpecialItems.h"
#include "core/extensions/SceneSingleton.h"
#include "core/numbers/InfiniteFloat.h"

namespace qv {

class SpecialItemManager final : public SceneSingleton<SpecialItemManager> {
 public:
  // The registry's executor id of the doubled points.
  static constexpr int DoublePointExecutorId = 4;

  // Set by the scene.
  platform::Ref<platform::GameObject> itemsParent;
  platform::Ref<platform::RectTransform> contentLandscape;
  platform::Ref<platform::RectTransform> contentPortrait;
  platform::Ref<SpecialItemEarnPointNow> specialItemEarnPointNow;
  platform::Ref<SpecialItem> specialItemSkillRecovery;
  platform::Ref<SpecialItemAutoTap> specialItemAutoTap;
  platform::Ref<SpecialItemDoublePoint> specialItemDoublePoint;
  platform::Ref<SpecialItem> specialItemBomb;
  // The main scene's context (bound when the scene is built): the skills, the hero's automatic tapping, the bomb
  // stock, the stage and the driver's save. Without a neighbour the items stay safe: no skill counts as cooling
  // (so the recovery is never sold), the tapping is left alone, and bombs go straight into the save record so that
  // a paid bomb is never lost.
  std::shared_ptr<MainBattle> battle;
  // Spends the gems of a purchase; false when the wallet refused (empty: the scene's gem manager, else the wallet).
  std::function<bool(int cost)> spendGems;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void BeginAutoTap(float time);
  void BeginOrAddAutoTap(float time);
  void DailyBonusAutoTap();
  // After the special pack's gems were credited: an hour more of auto tap and the points of now, no gems spent.
  void PurchasedSpecialPack();
  void OnCheckSkill();
  void DisableSkillRecovery();
  void EnableSkillRecovery();
  // Writes the remaining auto-tap time into the save record (at every save).
  void Interruption();
  // Every item's buttons against the gem count.
  void CheckInteractable(int ownGameMoney);

  // The uses of the items' buttons, with the cost the button showed.
  void UseEarnPointNow(int cost);
  void UseSkillRecovery(int cost);
  void UseAutoTap(int cost);
  void UseDoublePoint(int cost);
  void UseBomb(int cost);

  bool IsDisableSkillRecovery() const { return isDisableSkillRecovery; }

 private:
  // The neighbours through the context.
  void RecoverySkills() const;
  bool IsAnySkillCooldowning() const;
  void BeginAutoTap() const;
  void EndAutoTap() const;
  // Adds bombs; a negative count takes bombs back (a payment the wallet refused).
  void AddBomb(int count) const;
  // Adds points (a negative amount takes them back); none without the context's point counter.
  void AddPoints(const InfiniteFloat& points, bool takeBack) const;
  // A paid use: nothing unless the gems cover the cost now; then the effect, the save, the payment and the
  // report. A payment the wallet refuses takes the effect back and saves again.
  void Purchase(int cost, std::string_view analyticsName, const std::function<void()>& apply,
                const std::function<void()>& takeBack);
  void AutoTapEnd();
  // The points-now explanation with the points of the current stage (every second, and at the start).
  void UpdateEarnPointNowExplanation();
  void ApplyDoublePoint();
  int StageCount() const;
  InfiniteFloat EarnPointsNow() const;
  bool SpendGems(int cost);
  void SaveGame();
  void ForEachItem(const std::function<void(SpecialItemBase&)>& action) const;

  float timer = 0.0f;
  bool isDisableSkillRecovery = false;
  // The gem counter listened to, and the listener (removed from that same counter).
  platform::Ref<GameMoneyManager> gemCounter;
  int gemListenerId = 0;
};

}  // namespace qv
