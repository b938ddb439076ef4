/*
 * Runs the planter dialog as a cycle of clock check, wait, purchase and growth clip. Start fills
 * both layouts from the saved level and the diary sheet, then UpdateButton asks for a time check
 * whose answer reaches OnTimeValidated. That method sets readiness_, which decides between a
 * locked button, a countdown that ends in another check, and a button LevelUp may act on. After a
 * purchase isLevelingUp_ keeps the button locked until OnEndUpdatePlanter clears it and starts the
 * next check. Widgets exist once per layout, and missing ones are skipped.
 */
#include "goals/planter/PlanterDialogManager.h"

#include <algorithm>
#include <string>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/LocalTime.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "currency/ReincarnationPointManager.h"
#include "goals/planter/PlanterPurchase.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/widgets/UiKit.h"
#include "rules/GameLogic.h"
#include "services/time/TimeValidator.h"

namespace qv {

using namespace platform;
using T = SceneTimerExtensions;

namespace {

struct LinksState {
  PlanterDialogManager::Links links;
};

std::string Word(int id, const std::string& fallback) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : fallback;
}

std::string Localized(const InfiniteFloat& value) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(value)
                                           : value.ToStringInt(1, 3);
}

void PlaySE(std::string_view path) {
  if (auto* sound = SoundManager::Instance()) sound->PlaySE(std::string(path));
}

// Visits only live components whose object is active in the hierarchy. The animator list holds
// every plant of both layouts, so this narrows it to the picture on screen.
template <class C>
void ForEachShown(const std::vector<Ref<C>>& list, const std::function<void(C&)>& action) {
  for (const auto& each : list)
    if (each && each->gameObject().activeInHierarchy()) action(*each);
}

}  // namespace

// The links live in the current engine's state, so a new engine starts with links of its own
// rather than those of the previous one.
PlanterDialogManager::Links& PlanterDialogManager::links() { return Engine::Current().Get<LinksState>().links; }

void PlanterDialogManager::ShowDialog() {
  // Removing the tag both tests and consumes it, so the explanation is queued once, and ahead of
  // the dialog.
  if (LocalCacheManager::Remove(Const::GetPlanterTag)) PlanterDescriptionDialog::ShowDialog();
  DialogScene::Show(GameScenes::PlanterDialog);
}

PlanterRules::DiaryRows PlanterDialogManager::Rows() const {
  try {
    return GameDataManager::Sheets().GetBaseDataList<PlanterDiaryData>(Const::PlanterDiaryDataSheet);
  } catch (const std::exception& e) {
    // An unreadable sheet leaves the dialog usable: with no rows there are no diary lines, and the
    // picture stays as the scene set it up.
    Log::Error("The planter diary could not be read: {}", e.what());
    return {};
  }
}

void PlanterDialogManager::Start() {
  intervalTextFormat = Word(IntervalTextFormatId, intervalTextFormat);
  bonusTextFormat = Word(BonusTextFormatId, bonusTextFormat);
  Ref<PlanterDialogManager> self(this);
  for (auto& button : levelUpButtonArray) {
    if (!button) continue;
    // The buttons stay off until the clock check has answered, which may be well after Start
    // returns.
    button->SetInteractable(false);
    button->onClick().AddListener([self] {
      if (self) self->LevelUp();
    });
  }
  const GameData& gameData = GameDataManager::GameData();
  const int level = gameData.PlanterLevel();
  for (auto& text : levelTextArray)
    if (text) text->SetText(Format("LV {0}", level));
  const auto rows = Rows();
  // Entries pair the rows up to this level with the recorded times. Fewer entries than rows means
  // some levels have no time, which is logged but does not stop the dialog.
  const auto entries = PlanterRules::DiaryEntries(rows, level, gameData.planterLevelUpTimeList);
  if (entries.size() < PlanterRules::RowsUpTo(rows, level).size())
    Log::Warning("The planter diary has more rows up to level {} than recorded times ({}): the rest stay undated",
                 level, gameData.planterLevelUpTimeList.size());
  for (const auto& entry : entries) InstantiateDiaryNode(*entry.row, entry.time);
  ScrollToNewest();
  if (const auto last = PlanterRules::LastRowUpTo(rows, level)) {
    // The picture is switched before the animator is told its level, because UpdateAnimator
    // reaches only objects that are already active.
    UpdatePlanter(*last);
    UpdateAnimator(*last);
  }
  UpdateUI(gameData);
  UpdateButton();
  RegisterBackAction();
}

void PlanterDialogManager::OnDestroy() {
  StopCoroutine(timeValidateCoroutine);
  timeValidateCoroutine.reset();
  // The timer, resume and scroll routines capture a raw this, so they must not run on after the
  // dialog is destroyed.
  T::SafeStopRoutine(timerHandle);
  T::SafeStopRoutine(resumeHandle_);
  T::SafeStopRoutine(scrollHandle_);
  DialogManagerParent::OnDestroy();
}

void PlanterDialogManager::OnApplicationPause(bool paused) {
  if (paused) {
    isPause = true;
    return;
  }
  if (!isPause) return;
  isPause = false;
  // Only a running countdown needs a new check after a pause. Without one, the dialog is ready,
  // still unvalidated or awaiting an answer, and is left as it is.
  if (!timerHandle) return;
  T::SafeStopRoutine(resumeHandle_);
  resumeHandle_ = T::CallWaitForOneFrame(this, [this] { UpdateButton(); });
}

void PlanterDialogManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  DialogManagerParent::OnChangeDeviceOrientation(deviceOrientation);
  // The plants of the layout that was hidden have missed earlier calls, so the level is set again
  // for whichever picture is shown now.
  UpdateAnimator();
}

// Adds one diary line to both layouts, so turning the device needs no rebuild. The template's
// children are looked up by the names "Record" and "Date"; a missing child is skipped. The count
// rises once per entry, not once per layout.
void PlanterDialogManager::InstantiateDiaryNode(const PlanterDiaryData& row, std::int64_t time) {
  const LanguageDataType language = LanguageManager::GetDeviceLanguageDataType();
  const std::string record = LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(row.textId) : "";
  const std::string date = PlanterRules::DiaryDate(ToLocalTime(time), language);
  for (int layout = 0; layout < 2; ++layout) {
    RectTransform* content = contentArray[static_cast<std::size_t>(layout)].Get();
    if (!content || !diaryNodeTemplate) continue;
    GameObject* node = diaryNodeTemplate(*content, layout);
    if (!node) continue;
    if (Transform* child = node->transform().Find("Record"))
      if (auto* text = child->gameObject().GetComponent<Text>()) {
        text->SetText(record);
        if (language == LanguageDataType::English) text->SetLineSpacing(1.6f);
      }
    if (Transform* child = node->transform().Find("Date"))
      if (auto* text = child->gameObject().GetComponent<Text>()) text->SetText(date);
  }
  ++diaryCount_;
}

void PlanterDialogManager::ScrollToNewest() {
  T::SafeStopRoutine(scrollHandle_);
  // Position 1 is the right-hand end, where the newest node stands. A scroll still pending is
  // dropped first, so at most one is waiting.
  scrollHandle_ = T::CallWaitForOneFrame(this, [this] {
    for (auto& scroll : scrollRectArray)
      if (scroll) scroll->SetHorizontalNormalizedPosition(1);
  });
}

// Plant ids start at 1 and list indices at 0: plantId 3 shows element 2 and hides the others. Both
// layouts are switched, including the one not on screen.
void PlanterDialogManager::UpdatePlanter(const PlanterDiaryData& row) {
  for (const auto* list : {&planterObjectArrayLandscape, &planterObjectArrayPortrait})
    for (std::size_t p = 0; p < list->size(); ++p)
      if ((*list)[p]) (*list)[p]->SetActive(static_cast<int>(p) == row.plantId - 1);
}

void PlanterDialogManager::UpdateAnimator(const PlanterDiaryData& row) {
  ForEachShown<Animator>(planterAnimatorArray, [&row](Animator& animator) { animator.SetInteger("Level", row.id); });
}

void PlanterDialogManager::UpdateAnimator() {
  if (const auto last = PlanterRules::LastRowUpTo(Rows(), GameDataManager::GameData().PlanterLevel()))
    UpdateAnimator(*last);
}

void PlanterDialogManager::UpdateUI(const GameData& gameData) {
  const int level = gameData.PlanterLevel();
  // Without a point manager the points show as zero and the dialog still opens.
  const InfiniteFloat own = ReincarnationPointManager::ExistsInstance()
                                ? ReincarnationPointManager::Instance()->OwnPoint()
                                : InfiniteFloat::Zero();
  const std::string points = Localized(own);
  const std::string price = Localized(GameLogic::ReincarnationPlantCost(level));
  const std::string bonus = Format(bonusTextFormat, Localized(PlanterRules::BonusPercent(level)));
  for (std::size_t l = 0; l < 2; ++l) {
    if (reincarnationPointTextArray[l]) reincarnationPointTextArray[l]->SetText(points);
    if (costTextArray[l]) costTextArray[l]->SetText(price);
    if (bonusTextArray[l]) bonusTextArray[l]->SetText(bonus);
    if (levelTextArray[l]) levelTextArray[l]->SetText(Format("LV {0}", level));
  }
}

void PlanterDialogManager::UpdateButton() {
  // Stopping the previous check first keeps an older answer from arriving after a newer request.
  StopCoroutine(timeValidateCoroutine);
  timeValidateCoroutine.reset();
  Ref<PlanterDialogManager> self(this);
  auto callback = [self](TimeValidationResult result) {
    if (self) self->OnTimeValidated(result);
  };
  // The main scene's check is preferred, then the persistent validator. With neither, the callback
  // runs at once, so OnTimeValidated has finished before this method returns.
  if (links().timeValidation)
    timeValidateCoroutine = links().timeValidation(std::move(callback));
  else if (TimeValidator::ExistsInstance())
    timeValidateCoroutine = TimeValidator::Instance()->TimeValidation(std::move(callback));
  else
    callback(TimeValidationResult::Success);
}

void PlanterDialogManager::OnTimeValidated(TimeValidationResult result) {
  timeValidateCoroutine.reset();
  // Every answer ends the old countdown before choosing a state; only the waiting case starts a
  // new one.
  T::SafeStopRoutine(timerHandle);
  timerHandle = {};
  const GameData& gameData = GameDataManager::GameData();
  const int level = gameData.PlanterLevel();
  // A planter that has never been levelled has no recorded time, and 0 stands in for it.
  const std::int64_t last = gameData.planterLevelUpTimeList.empty() ? 0 : gameData.planterLevelUpTimeList.back();
  readiness_ = PlanterRules::Evaluate(result, level, last, PackedDateTime::Now());
  if (isLevelingUp_) readiness_.state = PlanterRules::State::Unvalidated;  // the clip's end checks again
  switch (readiness_.state) {
    case PlanterRules::State::Unvalidated:
      SetButtons(false);
      // The lock is shown before its text is written, since SetWaitingTexts skips labels that are
      // not active.
      ShowLock(true);
      SetWaitingTexts(Format(intervalTextFormat, "-"));
      return;
    case PlanterRules::State::Ready: {
      ShowLock(false);
      const InfiniteFloat own = ReincarnationPointManager::ExistsInstance()
                                    ? ReincarnationPointManager::Instance()->OwnPoint()
                                    : InfiniteFloat::Zero();
      // Ready with too few points still removes the lock: the caption is visible but the button
      // stays off.
      SetButtons(PlanterRules::IsAffordable(GameLogic::ReincarnationPlantCost(level), own));
      return;
    }
    case PlanterRules::State::Waiting: {
      ShowLock(true);
      SetButtons(false);
      const auto remaining = static_cast<float>(readiness_.remainingSeconds);
      timerHandle = T::CallLerpRealtime(
          this, remaining,
          [this, remaining](float t) {
            // t goes from 0 to 1 over the wait. With 90 seconds remaining, t = 0.25 leaves 67.5,
            // which the plain fallback prints as 67.
            const std::string left =
                LanguageManager::ExistsInstance()
                    ? LanguageManager::Instance()->ToLocalizedTimerString((1 - t) * remaining, true)
                    : std::to_string(static_cast<int>((1 - t) * remaining));
            SetWaitingTexts(Format(intervalTextFormat, left));
          },
          [this] {
            // The end of the countdown does not enable the button itself. It drops the finished
            // handle and asks the clock again, and that answer decides.
            timerHandle = {};
            UpdateButton();
          });
      return;
    }
  }
}

void PlanterDialogManager::SetButtons(bool interactable) {
  for (auto& button : levelUpButtonArray)
    if (button) button->SetInteractable(interactable);
}

// The lock lies over the grow button with a text of its own: the button's caption hides under it, never showing
// through the lock's shade beside the lock's text.
void PlanterDialogManager::ShowLock(bool locked) {
  for (auto& lock : lockObjectArray)
    if (lock) lock->SetActive(locked);
  // The lock is the button's sibling, not its child, so this search finds the button's caption and
  // never the lock's text.
  for (auto& button : levelUpButtonArray)
    if (auto* caption = button ? button->gameObject().GetComponentInChildren<Text>(true) : nullptr)
      caption->gameObject().SetActive(!locked);
}

void PlanterDialogManager::SetWaitingTexts(const std::string& text) {
  // Only the visible layout is written. During a countdown the other one catches up with the first
  // tick after the device is turned.
  for (auto& lock : lockTextArray)
    if (lock && lock->gameObject().activeInHierarchy()) lock->SetText(text);
}

void PlanterDialogManager::LevelUp() {
  // A second press before the clip has ended, or one before the wait is over, buys nothing.
  if (isClosing || isLevelingUp_ || readiness_.state != PlanterRules::State::Ready) return;
  if (!ReincarnationPointManager::ExistsInstance()) return;
  SetButtons(false);
  GameData& gameData = GameDataManager::GameData();
  if (!PlanterPurchase::BuyLevel(gameData, *ReincarnationPointManager::Instance(), PackedDateTime::Now(),
                                 links().saveData)) {
    // Nothing was bought, so a new check restores the buttons that were switched off just above.
    UpdateButton();
    return;
  }
  // From here until the clip ends, this flag blocks a second purchase and makes OnTimeValidated
  // treat any answer as unvalidated.
  isLevelingUp_ = true;
  readiness_ = {};
  PlaySE(SoundPaths::PlanterGrow);
  bool animated = false;
  ForEachShown<Animator>(planterAnimatorArray, [&animated](Animator& animator) {
    animator.SetTrigger("LevelUp");
    animated = true;
  });
  // With no plant on screen no clip event would arrive, so both steps are run directly; otherwise
  // isLevelingUp_ would stay set.
  if (!animated) {  // no clip to wait for
    OnUpdatePlanter();
    OnEndUpdatePlanter();
  }
}

void PlanterDialogManager::OnUpdatePlanter() {
  // The purchase has already raised the saved level, so this finds the row for the new level, or
  // the nearest one below it.
  if (const auto last = PlanterRules::LastRowUpTo(Rows(), GameDataManager::GameData().PlanterLevel())) {
    UpdatePlanter(*last);
    UpdateAnimator(*last);
  }
}

void PlanterDialogManager::OnEndUpdatePlanter() {
  if (!isLevelingUp_) return;  // both layouts' clips end: the first one counts
  // The flag must be cleared before UpdateButton, because an immediate answer would otherwise be
  // turned into unvalidated.
  isLevelingUp_ = false;
  const GameData& gameData = GameDataManager::GameData();
  const int level = gameData.PlanterLevel();
  // The diary needs a row for exactly this level. A level without one adds no line, though the
  // texts and the button are still refreshed.
  if (const auto row = PlanterRules::RowOfLevel(Rows(), level); row && !gameData.planterLevelUpTimeList.empty()) {
    InstantiateDiaryNode(*row, gameData.planterLevelUpTimeList.back());
    ScrollToNewest();
  }
  UpdateUI(gameData);
  UpdateButton();
}

void PlanterDialogManager::OnClosed() {
  // A countdown reaching zero during the closing would start another clock check, so it is stopped
  // first.
  T::SafeStopRoutine(timerHandle);
  timerHandle = {};
  FinishClosing(GameScenes::PlanterDialog);
}

// ---- The explanation ----

void PlanterDescriptionDialog::ShowDialog() { DialogScene::Show(GameScenes::PlanterDescriptionDialog); }

void PlanterDescriptionDialog::Start() { RegisterBackAction(); }

void PlanterDescriptionDialog::OnClosed() { FinishClosing(GameScenes::PlanterDescriptionDialog); }

}  // namespace qv
