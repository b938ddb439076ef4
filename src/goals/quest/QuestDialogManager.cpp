/*
 * Runs the quest list and its detail page in two screen layouts, which are filled and switched
 * together so that either can be on screen. Start builds the rows; a row's callback leads to
 * OpenDetail, which asks for a time validation, and OnValidated then unlocks the start button or
 * begins a countdown that will. detailRow_ holds the quest on show, while validating_ and
 * countdown_ hold the pending work that StopChecks ends. The dialog is left through OnClosed,
 * which runs the action kept in LocalCacheManager, or through OnStartButton, which stores the
 * chosen row and loads the quest scene.
 */
#include "goals/quest/QuestDialogManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "goals/quest/QuestNode.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "services/time/TimeValidator.h"

namespace qv {

using namespace platform;
using Timers = SceneTimerExtensions;

namespace {

constexpr float kRowHeight = 96;
constexpr float kSpacerHeight = 28;
constexpr float kRowGap = 10;
constexpr const char* kUnknownTime = "-";

void PlaySE(std::string_view path) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(path));
}

std::string UiWordOr(int id, const std::string& fallback) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : fallback;
}

// A sheet that cannot be read gives an empty list, so the dialog still opens, without rows.
std::vector<std::shared_ptr<const QuestData>> QuestRows() {
  try {
    return GameDataManager::Sheets().GetBaseDataList<QuestData>(Const::QuestDataSheet);
  } catch (const std::exception& e) {
    Log::Error("The quest sheet could not be read: {}", e.what());
    return {};
  }
}

// Null stands both for an unknown id and for an unreadable sheet; OpenDetail then shows the quest
// without a costume icon.
std::shared_ptr<const CostumeData> FindCostume(int id) {
  try {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<CostumeData>(Const::CostumeDataSheet))
      if (row->id == id) return row;
  } catch (const std::exception& e) {
    Log::Error("The costume sheet could not be read: {}", e.what());
  }
  return nullptr;
}

using CloseAction = std::function<void()>;

}  // namespace

void QuestDialogManager::ShowDialog() {
  DialogScene::Show(GameScenes::QuestDialog, [] {
    // This close action drops the stored scroll position, so the next list is not moved by Start
    // to a place left over from an earlier visit.
    LocalCacheManager::Save(QuestDialogCallbackTag, CloseAction([] {
                              LocalCacheManager::Remove(QuestDialogScrollTag);
                              DialogScene::Closed(GameScenes::QuestDialog);
                            }));
  });
}

void QuestDialogManager::ShowDialogFromAlbum(std::function<void()> callback) {
  // Stored under the same tag as ShowDialog's action, so closing runs the album's callback in its
  // place.
  LocalCacheManager::Save(QuestDialogCallbackTag, CloseAction(std::move(callback)));
  if (auto* transition = TransitionManager::Instance())
    transition->LoadSceneAdditive(GameScenes::QuestDialog, SceneType::Default);
  else
    Log::Error("No transition service to load the quest list");
}

void QuestDialogManager::Awake() {
  // The field's own value is the fallback, so without a language manager the format stays as it
  // was set.
  intervalTextFormat = UiWordOr(IntervalTextFormatId, intervalTextFormat);
  stageLockTextFormat = UiWordOr(StageLockTextFormatId, stageLockTextFormat);
  // A validation supplied beforehand is kept; the default is filled in only when there is none.
  if (!timeValidation)
    timeValidation = [](std::function<void(TimeValidationResult)> callback) -> std::shared_ptr<TimeValidateCoroutine> {
      if (!TimeValidator::ExistsInstance()) {
        // This answer arrives before the function returns, a case OpenDetail has to allow for when
        // it keeps the handle.
        callback(TimeValidationResult::OffLine);
        return nullptr;
      }
      return TimeValidator::Instance()->TimeValidation(std::move(callback));
    };
}

void QuestDialogManager::Start() {
  CreateList();
  // Until a first quest is cleared, the description stands in place of the list.
  const bool anyCleared = !GameDataManager::GameData().clearedQuestIdList.empty();
  for (int layout = 0; layout < 2; ++layout) {
    if (auto& list = listObjectArray[layout]) list->SetActive(anyCleared);
    if (auto& description = descriptionObjectArray[layout]) description->SetActive(!anyCleared);
    if (auto& detail = detailObjectArray[layout]) detail->SetActive(false);
  }
  RegisterBackAction();
  Ref<QuestDialogManager> self(this);
  // The position is applied a frame later, when the dialog may already be gone, hence the test of
  // `self`. With nothing stored, the scroll views stay where they are.
  Timers::CallWaitForOneFrame(this, [self] {
    if (!self || !LocalCacheManager::Exists(QuestDialogScrollTag)) return;
    const float position = LocalCacheManager::Load<float>(QuestDialogScrollTag, 1.0f);
    for (auto& scroll : self->scrollRectArray)
      if (scroll) scroll->SetVerticalNormalizedPosition(position);
  });
}

void QuestDialogManager::CreateList() {
  // The rows of an earlier call go first, so building the list again does not double it.
  for (int layout = 0; layout < 2; ++layout) {
    for (auto& row : rows_[layout])
      if (row) Destroy(row.Get());
    rows_[layout].clear();
  }
  const GameData& data = GameDataManager::GameData();
  entries_ = QuestRules::BuildList(QuestRows(), data.clearedQuestIdList, data.clearedStageCount);
  Ref<QuestDialogManager> self(this);
  for (const auto& entry : entries_) {
    for (int layout = 0; layout < 2; ++layout) {
      auto& content = contentArray[layout];
      if (!content) continue;
      if (entry.IsSpacer()) {
        if (GameObject* spacer = spacerTemplate ? spacerTemplate(layout, *content) : nullptr)
          rows_[layout].emplace_back(spacer);
        continue;
      }
      GameObject* object = nodeTemplate ? nodeTemplate(layout, *content) : nullptr;
      auto* node = object ? object->GetComponent<QuestNode>() : nullptr;
      if (!node) continue;
      rows_[layout].emplace_back(object);
      const std::string title =
          LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(entry.row->nameId) : std::string();
      // The callback holds its own shared pointer to the row, so the data stays valid even after
      // entries_ is replaced.
      auto row = entry.row;
      node->Initialize(title, entry.isReached, entry.isCleared, Format(stageLockTextFormat, entry.row->stage),
                       [self, row] {
                         if (self) self->OpenDetail(row);
                       });
    }
  }
  for (int layout = 0; layout < 2; ++layout) Place(layout);
}

// Stacks the rows downwards from the top edge, with y falling below zero. A quest, a spacer and a
// quest land at -10, -116 and -154, and y ends at -260, so the content becomes 260 high, with a
// gap at the bottom as well.
void QuestDialogManager::Place(int layout) {
  float y = -kRowGap;
  for (auto& row : rows_[layout]) {
    if (!row) continue;
    auto* rect = row->GetComponent<RectTransform>();
    if (!rect) continue;
    // Rows carry no kind of their own here: one without a QuestNode is taken for a spacer.
    const bool spacer = !row->GetComponent<QuestNode>();
    const float height = spacer ? kSpacerHeight : kRowHeight;
    // The anchors span the content's full width, so the negative width leaves a margin of kRowGap
    // on either side.
    rect->Place({0, 1}, {1, 1}, {0, y}, {-2 * kRowGap, height}, {0.5f, 1});
    y -= height + kRowGap;
  }
  if (auto& content = contentArray[layout]) {
    Vector2 size = content->sizeDelta();
    size.y = -y;
    content->SetSizeDelta(size);
  }
}

void QuestDialogManager::OpenDetail(std::shared_ptr<const QuestData> row) {
  if (!row || isClosing || isStarting_) return;
  PlaySE(SoundPaths::ButtonTouch);
  // Has to be set before the validation is asked for: OnValidated reads it, may run within this
  // very call, and gives up when it is null.
  detailRow_ = row;
  const auto costume = FindCostume(row->costumeId);
  const bool cleared = QuestRules::IsCleared(GameDataManager::GameData().clearedQuestIdList, row->id);
  const std::string explanation =
      LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(row->explanationId) : std::string();
  for (int layout = 0; layout < 2; ++layout) {
    if (auto& detail = detailObjectArray[layout]) detail->SetActive(true);
    if (auto& list = listObjectArray[layout]) list->SetActive(false);
    if (auto& description = descriptionObjectArray[layout]) description->SetActive(false);
    if (auto& text = explanationTextArray[layout]) text->SetText(explanation);
    // The previous quest's icon is removed even when the new one has none; otherwise it would stay
    // on the pivot beside the wrong quest.
    if (auto& icon = costumeIcons_[layout]) Destroy(icon.Get());
    costumeIcons_[layout].Reset();
    if (costume && costumeIconTemplate && costumeIconPivotArray[layout])
      costumeIcons_[layout] = costumeIconTemplate(*costume, *costumeIconPivotArray[layout]);
    if (auto& got = gotObjectArray[layout]) got->SetActive(cleared);
  }
  // The quest starts out locked with "-" as its time, and stays so until a validation answers.
  SetChallengeable(false);
  ShowLockText(IntervalText(kUnknownTime));
  StopChecks();
  // A cleared quest can be played again at once, without a time check or a wait.
  if (cleared) {
    SetChallengeable(true);
    return;
  }
  Ref<QuestDialogManager> self(this);
  // Tells whether the answer came before timeValidation returned. In that case OnValidated has
  // already cleared validating_, and storing the handle now would bring back a finished check. The
  // flag is shared because a late answer outlives this call.
  auto answered = std::make_shared<bool>(false);
  auto handle = timeValidation([self, answered](TimeValidationResult result) {
    *answered = true;
    if (self) self->OnValidated(result);
  });
  if (!*answered) validating_ = std::move(handle);
}

void QuestDialogManager::OnValidated(TimeValidationResult result) {
  validating_.reset();
  if (!detailRow_) return;
  const GameData& data = GameDataManager::GameData();
  const double elapsed = QuestRules::ElapsedSeconds(data.lastQuestPlayTime, PackedDateTime::Now());
  const QuestRules::Challenge challenge =
      QuestRules::DecideChallenge(QuestRules::IsCleared(data.clearedQuestIdList, detailRow_->id), result, elapsed);
  switch (challenge.state) {
    // The time could not be judged, so the lock and the "-" from OpenDetail stay.
    case QuestRules::Challenge::State::Unknown:
      return;
    case QuestRules::Challenge::State::Challengeable:
      SetChallengeable(true);
      return;
    case QuestRules::Challenge::State::Waiting:
      break;
  }
  // Only the waiting state gets here; the countdown lasts as long as the rules say and unlocks the
  // button when it ends.
  const auto seconds = static_cast<float>(challenge.countdownSeconds);
  Ref<QuestDialogManager> self(this);
  countdown_ = Timers::CallWaitForSeconds(
      this, seconds,
      [self, seconds](float t) {
        if (!self) return;
        // `t` is the share of the wait that has passed: with 120 seconds and t at 0.25, 90 are
        // left.
        const float left = (1 - t) * seconds;
        const std::string shown = LanguageManager::ExistsInstance()
                                      ? LanguageManager::Instance()->ToLocalizedTimerString(left, true)
                                      : Format("{0}", static_cast<int>(left));
        self->ShowLockText(self->IntervalText(shown));
      },
      [self] {
        if (self) self->SetChallengeable(true);
      });
}

std::string QuestDialogManager::IntervalText(const std::string& shown) const {
  return Format(intervalTextFormat, shown);
}

void QuestDialogManager::ShowLockText(const std::string& shown) {
  for (auto& text : lockTextArray)
    if (text && text->gameObject().activeInHierarchy()) text->SetText(shown);
  // The hidden layout gets the text too, so a rotation shows it at once.
  for (auto& text : lockTextArray)
    if (text && !text->gameObject().activeInHierarchy()) text->SetText(shown);
}

void QuestDialogManager::SetChallengeable(bool on) {
  // Unlocking also ends the countdown, which would otherwise go on rewriting the lock text.
  if (on) Timers::SafeStopRoutine(countdown_);
  // Button and lock are switched in opposite senses in both layouts, so a quest never shows the
  // lock while its button works.
  for (auto& button : questButtonArray)
    if (button) button->SetInteractable(on);
  for (auto& lock : lockObjectArray)
    if (lock) lock->SetActive(!on);
}

// Called whenever the detail is opened, left or started, and when the dialog closes or is
// destroyed, so that a check or countdown begun for one quest does not unlock another.
void QuestDialogManager::StopChecks() {
  Timers::SafeStopRoutine(countdown_);
  StopCoroutine(validating_);
  validating_.reset();
}

void QuestDialogManager::ShowList() {
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouch);
  // Remembered for the rest of the dialog's life, so CloseDetail shows the list from now on even
  // if no quest has been cleared.
  listShown_ = true;
  CloseDetail();
}

void QuestDialogManager::CloseDetail() {
  StopChecks();
  // With no row, OnValidated and OnStartButton both return early, so neither can act on a detail
  // page that is no longer shown.
  detailRow_.reset();
  const bool anyCleared = listShown_ || !GameDataManager::GameData().clearedQuestIdList.empty();
  for (int layout = 0; layout < 2; ++layout) {
    if (auto& detail = detailObjectArray[layout]) detail->SetActive(false);
    if (auto& list = listObjectArray[layout]) list->SetActive(anyCleared);
    if (auto& description = descriptionObjectArray[layout]) description->SetActive(!anyCleared);
  }
}

void QuestDialogManager::OnStartButton() {
  if (isStarting_ || isClosing || !detailRow_) return;
  // isClosing shuts out the other buttons during the fade, and isStarting_ makes OnClosed skip the
  // close action, since the quest scene takes over.
  isStarting_ = true;
  isClosing = true;
  PlaySE(SoundPaths::ButtonTouch);
  StopChecks();
  float position = 1.0f;
  // Only the layout on screen has been scrolled by the player, so its position is the one kept;
  // Start later applies it to both layouts.
  const int shown = DialogKit::LayoutIndexForScreen();
  if (auto& scroll = scrollRectArray[static_cast<std::size_t>(shown)]) position = scroll->verticalNormalizedPosition();
  // The start step may run after the fade, so it carries its own copies of the row and position
  // and does not touch the dialog.
  auto row = detailRow_;
  auto start = [position, row] {
    LocalCacheManager::Save(QuestDialogScrollTag, position);
    // Stored before the scene is loaded, so the chosen row is in the cache by the time the quest
    // scene begins.
    LocalCacheManager::Save(Const::QuestDataTag, row);
    DialogManager::ResetAll();
    if (auto* transition = TransitionManager::Instance()) transition->LoadScene(GameScenes::Quest);
  };
  // Without a fade manager the quest starts at once.
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(FadeSeconds, start);
  else
    start();
}

void QuestDialogManager::OnCloseButton() {
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouchCancel);
  OnClose();
}

// Going to the background closes the detail and stops its countdown. The player has to open the
// quest again, which asks for a new validation and measures the elapsed time afresh; coming back
// does nothing by itself.
void QuestDialogManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  isPause = true;
  CloseDetail();
}

void QuestDialogManager::OnClosed() {
  StopChecks();
  // A started quest has its own way out, and closed_ keeps a repeated call from running the close
  // action twice.
  if (isStarting_ || closed_) return;
  closed_ = true;
  Timers::CallWaitForOneFrame(this, [] {
    auto close = LocalCacheManager::Load<CloseAction>(QuestDialogCallbackTag, CloseAction{});
    // Taken out before it runs, so an action that opens the list again can store a new one without
    // losing it.
    LocalCacheManager::Remove(QuestDialogCallbackTag);
    if (close) close();
  });
}

void QuestDialogManager::OnDestroy() {
  // Stopped before the base class tears down, so no timer or validation is left working for a
  // destroyed dialog.
  StopChecks();
  DialogManagerParent::OnDestroy();
}

}  // namespace qv
