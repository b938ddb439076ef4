/*
 * Fills a mission row with its texts, gauge and button state, and hides it once its reward is
 * taken. Complete stores a callback and triggers "Hide"; the clip's end event reaches OnCompleted
 * through the handler added in Start, and that runs the callback.
 */
#include "goals/missions/MissionNode.h"

#include <algorithm>
#include <utility>

#include "goals/missions/MissionCategoryExtension.h"
#include "platform/io/Format.h"
#include "presentation/widgets/UiKit.h"
#include "rules/BonusPresentCategoryExtension.h"

namespace qv {

namespace {
std::string CountPart(MissionCategory category, int value) {
  if (category == MissionCategory::ActivePlayTime) return MissionCategoryExtension::ToPlayTimeText(value);
  return platform::Format("{0}", value);
}
}  // namespace

void MissionNode::Initialize(const MissionData& data, int count, const BonusData& bonusData, Action onClick) {
  missionId = data.id;
  const MissionCategory category = data.Category();
  if (statusText) statusText->SetText(MissionCategoryExtension::ToMissionName(category, data.normaCount));
  if (countText)
    countText->SetText(platform::Format(UiKit::UiWord(TextFormatId), CountPart(category, count),
                                        CountPart(category, data.normaCount)));
  const bool reached = count >= data.normaCount;
  if (button) {
    button->SetInteractable(reached);
    // Listeners add up, so a second Initialize on the same row would make one click run both
    // actions.
    button->onClick().AddListener([action = std::move(onClick)] {
      if (action) action();
    });
  }
  if (lockObject) lockObject->SetActive(!reached);
  if (bonusText) bonusText->SetText(platform::Format("{0}", BonusPresentRules::BonusCount(bonusData.value)));
  if (gauge) {
    // A count past the norm is capped, 65 of 60 showing a full gauge, and a norm of 0 counts as
    // full instead of dividing by it.
    const float fraction = data.normaCount > 0 ? static_cast<float>(count) / static_cast<float>(data.normaCount) : 1.0f;
    gauge->Initialize(std::min(1.0f, fraction));
  }
}

void MissionNode::Complete(Action onHidden) {
  // Never left empty, since OnCompleted calls it without a check.
  callback = onHidden ? std::move(onHidden) : Action([] {});
  isHiding = true;
  if (button) button->SetInteractable(false);
  if (completedObject) completedObject->SetActive(true);
  // An inactive row is not triggered here; isHiding lets OnEnable start the hide when the row is
  // shown.
  if (animator && gameObject().activeInHierarchy()) animator->SetTrigger("Hide");
}

void MissionNode::OnCompleted() { callback(); }

void MissionNode::Start() {
  if (animator)
    animator->AddEventHandler(this, "OnCompleted", [this](const platform::AnimationEvent&) { OnCompleted(); });
}

void MissionNode::OnEnable() {
  if (isHiding && animator) animator->SetTrigger("Hide");
}

}  // namespace qv
