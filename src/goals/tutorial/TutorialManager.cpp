/*
 * Keeps one current step and switches the guide objects of that step on in both layouts. Every
 * move goes through ShowGuid, which hides the old step, shows the new one and records it; the flow
 * starters only choose which step to ask for. SetGuid may replace a step's objects at any time and
 * keeps their visibility in line with the current step.
 */
#include "goals/tutorial/TutorialManager.h"

#include "core/save/GameDataManager.h"
#include "presentation/menu/MenuManager.h"

namespace qv {

using platform::GameObject;
using platform::Ref;
using T = TutorialType;

namespace {

// Forwards to the manager while it lives.
class ManagerGuide final : public TutorialGuide {
 public:
  explicit ManagerGuide(Ref<TutorialManager> manager) : manager_(manager) {}
  T Type() const override { return manager_ ? manager_->Type() : T::None; }
  void ShowGuid(T type, bool immediate) override {
    if (manager_) manager_->ShowGuid(type, immediate);
  }

 private:
  Ref<TutorialManager> manager_;
};

// Reaching one of these hides the last arrow and shows none, yet it still becomes the current step
// and is recorded.
bool IsEnd(T step) {
  return step == T::EndUpgradeMibo || step == T::EndCostumeGacha || step == T::EndReincarnationAccessoryGacha;
}

}  // namespace

void TutorialManager::Awake() {
  if (CheckInstance()) return;
  // SetGuid indexes the arrays without a size check, so arrays filled by the scene with fewer
  // entries are padded with empty slots here.
  guidLandscapeArray.resize(StepCount);
  guidPortraitArray.resize(StepCount);
}

bool TutorialManager::HasGuid(T step) {
  const int index = static_cast<int>(step);
  return index >= 0 && index < StepCount && !IsEnd(step);
}

void TutorialManager::SetShown(T step, bool shown) {
  if (!HasGuid(step)) return;
  const auto index = static_cast<std::size_t>(step);
  for (auto* array : {&guidLandscapeArray, &guidPortraitArray})
    if (index < array->size() && (*array)[index]) (*array)[index]->SetActive(shown);
}

void TutorialManager::SetGuid(T step, GameObject* guidLandscape, GameObject* guidPortrait) {
  if (!HasGuid(step)) return;
  const bool current = step == type;
  // The old objects must be hidden before their slots are overwritten; afterwards nothing here
  // could reach them to switch them off.
  if (current) SetShown(step, false);
  const auto index = static_cast<std::size_t>(step);
  guidLandscapeArray[index] = guidLandscape;
  guidPortraitArray[index] = guidPortrait;
  SetShown(step, current);
}

void TutorialManager::ShowGuid(T step, bool immediate) {
  // Steps compare by enum value, so the declaration order of TutorialType is the order of the
  // tutorial.
  if (type >= step && !immediate) return;
  // Hiding comes first so that an immediate move to the step already current ends with its objects
  // visible.
  SetShown(type, false);
  SetShown(step, true);
  type = step;
  GameDataManager::GameData().lastTutorialType = step;
}

void TutorialManager::Begin(T closed, int ownTab, T onOwnTab, T onOtherTab) {
  // A missing menu counts as closed. The move is not immediate, so starting a flow whose step is
  // already reached or passed changes nothing.
  if (!menu || !menu->IsOpen())
    ShowGuid(closed, false);
  else
    ShowGuid(menu->OpenIndex() == ownTab ? onOwnTab : onOtherTab, false);
}

void TutorialManager::BeginUpgradeMibo() {
  Begin(T::UpgradeMiboMenuButton, MenuManager::UpgradeMiboTabIndex, T::UpgradeMiboUpgradeButton,
        T::UpgradeMiboTabButton);
}

void TutorialManager::BeginCostumeGacha() {
  Begin(T::CostumeGachaMenuButton, MenuManager::CostumeTabIndex, T::CostumeGachaDialogButton, T::CostumeGachaTabButton);
}

void TutorialManager::BeginReincarnationAccessoryGacha() {
  Begin(T::ReincarnationAccessoryGachaMenuButton, MenuManager::ReincarnationAccessoryTabIndex,
        T::ReincarnationAccessoryGachaGachaButton, T::ReincarnationAccessoryGachaTabButton);
}

GameObject* TutorialManager::CurrentGuid(int layout) const {
  if (!HasGuid(type)) return nullptr;
  const auto& array = layout == 0 ? guidLandscapeArray : guidPortraitArray;
  const auto index = static_cast<std::size_t>(type);
  return index < array.size() ? array[index].Get() : nullptr;
}

std::shared_ptr<TutorialGuide> TutorialManager::Guide() {
  return std::make_shared<ManagerGuide>(Ref<TutorialManager>(this));
}

}  // namespace qv
