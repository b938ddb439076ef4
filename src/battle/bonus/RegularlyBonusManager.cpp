/*
 * Runs the visitor's cycle: a timer waits out the interval, ShowCharacter brings the visitor in
 * and installs a per-frame tap check, and a tap draws a bonus row, grants it or offers it for a
 * video, then starts the next wait. The time of the last tap is in the save record, so the wait
 * continues across sessions. The tap check is held either by an outside slot or by this object's
 * own Update, and it is removed after each tap.
 */
#include "battle/bonus/RegularlyBonusManager.h"

#include <exception>
#include <memory>
#include <utility>

#include "battle/GameManager.h"
#include "battle/bonus/BonusLinkCalls.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/bonus/BonusTimes.h"
#include "battle/bonus/RegularlyBonusChoice.h"
#include "core/masterdata/BonusRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "presentation/sound/SoundManager.h"
#include "rules/BonusFormulas.h"
#include "services/ads/AdManager.h"

namespace qv {

using Timers = SceneTimerExtensions;
using platform::Ref;

void RegularlyBonusManager::Awake() { CheckInstance(); }

void RegularlyBonusManager::OnDestroy() {
  // The timer's action captures this, so it must not outlive the manager.
  Timers::SafeStopRoutine(timer);
  SceneSingleton<RegularlyBonusManager>::OnDestroy();
}

void RegularlyBonusManager::Update() {
  if (ownUpdateAction) {
    Action action = ownUpdateAction;  // the action may replace itself
    action();
  }
}

std::int64_t RegularlyBonusManager::Now() const { return utcNow ? utcNow() : PackedDateTime::Now(); }

// Routes the per-frame action to the outside slot when there is one, otherwise to Update. The own
// action is cleared in the first case, so that a tap isn't handled by both. An empty action turns
// the tap check off.
void RegularlyBonusManager::SetUpdateAction(Action action) {
  if (setUpdateAction) {
    ownUpdateAction = {};
    setUpdateAction(std::move(action));
  } else {
    ownUpdateAction = std::move(action);
  }
}

void RegularlyBonusManager::BeginRegularlyBonusTimer() {
  // Calling this again replaces the pending wait, so one visit is scheduled rather than two.
  Timers::SafeStopRoutine(timer);
  const double elapsed = BonusTimes::SecondsBetween(GameDataManager::GameData().lastkBonusReceivedTime, Now());
  // With an interval of 300 seconds and 200 already elapsed, the wait is 100, unless the shortest
  // allowed wait is longer.
  currentDelay = BonusTimes::RegularlyBonusDelay(elapsed, GameLogic::RegularlyBonusIntervalTime());
  timer = Timers::CallWaitForSeconds(this, currentDelay, [this] { ShowCharacter(); });
}

bool RegularlyBonusManager::IsCharacterShown() const {
  const platform::Animator* animator = bonusCharacterAnimator.Get();
  return animator && animator->gameObject().activeInHierarchy();
}

void RegularlyBonusManager::ShowCharacter() {
  if (platform::Animator* animator = bonusCharacterAnimator.Get()) {
    // A Hide trigger still pending from the last visit would send the visitor off as soon as it
    // appeared.
    animator->ResetTrigger(HideTrigger);
    animator->gameObject().SetActive(true);
  }
  // The action may sit in the outside slot after this manager is gone, so it holds a Ref instead
  // of this.
  SetUpdateAction([self = Ref<RegularlyBonusManager>(this)] {
    // A tap replaces this action while it runs: nothing of it is used after the check.
    RegularlyBonusManager* manager = self.Get();
    if (manager && manager->CheckTapComebackBonusCharacter()) manager->OnTapCharacter();
  });
}

// Takes the visitor away at once, without the leaving clip. The timer and the tap action are left
// as they are.
void RegularlyBonusManager::HideRegularlyBonusCharacter() {
  if (platform::Animator* animator = bonusCharacterAnimator.Get()) animator->gameObject().SetActive(false);
}

bool RegularlyBonusManager::CheckTapComebackBonusCharacter() const {
  // Only the frame of the press counts, so holding the button down doesn't repeat the tap, and the
  // raycast is skipped on the other frames.
  if (!platform::Input::GetMouseButtonDown(0)) return false;
  const platform::Camera* camera = mainCamera.Get();
  if (!camera) return false;
  const platform::Vector3 origin = camera->ScreenPointToRayOrigin(platform::Input::MousePosition());
  // The world camera looks straight along z: its ray reduced to the plane is a point.
  for (const auto& hit : platform::Physics2D::RaycastAll({origin.x, origin.y}, platform::Vector2::Zero()))
    if (hit.collider && hit.collider->gameObject().name() == CharacterName) return true;
  return false;
}

void RegularlyBonusManager::PlayVoice() {
  // The empty list is ruled out first, as there would be no valid index to draw.
  if (voiceListRegularlyBonus.empty() || !SoundManager::ExistsInstance()) return;
  const int index = platform::Random::Range(0, static_cast<int>(voiceListRegularlyBonus.size()));
  SoundManager::Instance()->PlayVoice(voiceListRegularlyBonus[static_cast<std::size_t>(index)]);
}

void RegularlyBonusManager::Grant(const RegularlyBonusData& row, const BonusData& bonus) {
  if (battle && battle->bonusPresent) battle->bonusPresent->BonusPresent(bonus);
  if (TelopManager* telop = telopManager.Get()) telop->ShowRegularlyBonusInfo(row, bonus);
}

void RegularlyBonusManager::OnTapCharacter() {
  PlayVoice();
  // Counted before the draw, so a visit that brings nothing or whose video is declined still
  // counts as a bonus visit.
  BonusLinkCalls::AddStatistics(battle.get(), StatisticsCategory::Bonus);
  // Asked once before the draw: without a loaded video the ad-only rows are left out, so the
  // player isn't offered one that can't be shown.
  const bool isLoadedRewardVideo = AdManager::IsLoadedRewardVideoNow();

  std::shared_ptr<const RegularlyBonusData> row;
  std::shared_ptr<const BonusData> bonus;
  try {
    auto& sheets = GameDataManager::Sheets();
    row = RegularlyBonusChoice::Choose(sheets.GetBaseDataList<RegularlyBonusData>(Const::RegularlyBonusDataSheet),
                                       GameDataManager::GameData().stageCount, isLoadedRewardVideo,
                                       platform::Random::Shared());
    // The search doesn't stop at a match, so if several bonus rows share the id, the last one is
    // used.
    if (row)
      for (const auto& candidate : sheets.GetBaseDataList<BonusData>(Const::BonusDataSheet))
        if (candidate->id == row->bonusDataId) bonus = candidate;
  } catch (const std::exception& e) {
    platform::Log::Error("The regular-bonus sheets could not be read: {}", e.what());
  }

  if (!row) {
    platform::Log::Warning("No regular bonus can be drawn at stage {}; this visit brings nothing",
                           GameDataManager::GameData().stageCount);
  } else if (!bonus) {
    platform::Log::Error("The regular bonus {} names the bonus {}, which the bonus sheet does not hold", row->id,
                         row->bonusDataId);
  } else if (row->isAdOnly) {
    // The row and bonus are captured as shared pointers, which keeps them alive until the dialog
    // and the video have finished.
    auto yes = [self = Ref<RegularlyBonusManager>(this), row, bonus] {
      if (!self) return;
      AdManager::ShowRewardVideoNow([self, row, bonus](bool watched) {
        // Unlike the comeback offer, a video that wasn't watched pays nothing here.
        if (!self || !watched) return;
        // The watched video is counted and saved before its bonus is handed out: a crash never pays it twice.
        BonusLinkCalls::AddStatistics(self->battle.get(), StatisticsCategory::Ad);
        if (self->battle && self->battle->driver) self->battle->driver->SaveData(false);
        self->Grant(*row, *bonus);
      });
    };
    RegularlyBonusConfirmDialogManager::ShowDialog(*row, *bonus, std::move(yes), [] {});
  } else {
    Grant(*row, *bonus);
  }

  // Set before the timer starts, because BeginRegularlyBonusTimer reads it; with the old time the
  // next wait would come out too short. It is set whatever the draw gave, and even while the video
  // offer is still open.
  GameDataManager::GameData().lastkBonusReceivedTime = Now();
  // The trigger lets the leaving clip play, where deactivating the object would cut the visitor
  // off.
  if (platform::Animator* animator = bonusCharacterAnimator.Get()) animator->SetTrigger(HideTrigger);
  BeginRegularlyBonusTimer();
  // Removes the tap check while the visitor is leaving, so a second tap can't draw another bonus.
  // ShowCharacter installs it again when the new wait ends.
  SetUpdateAction({});
}

}  // namespace qv
