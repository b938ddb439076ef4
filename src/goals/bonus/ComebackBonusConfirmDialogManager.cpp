/*
 * Shows the points earned while away and the time counted, and hands the player's answer back to
 * the caller. ShowDialog leaves both callbacks in the local cache under this class's tags, and the
 * constructor gives the same tags to the base class, which has to find them there. Start fills the
 * texts and settles whether yes can be pressed; a return from a pause fills the texts again.
 */
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"

#include <utility>

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/Engine.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "services/ads/AdManager.h"

namespace qv {

using namespace qv::platform;

namespace {

// Reached through the current Engine on every call instead of a static variable, so whoever sets
// the links must do so under the same Engine.
struct LinksState {
  ComebackBonusConfirmDialogManager::Links links;
};

}  // namespace

ComebackBonusConfirmDialogManager::Links& ComebackBonusConfirmDialogManager::links() {
  return Engine::Current().Get<LinksState>().links;
}

ComebackBonusConfirmDialogManager::ComebackBonusConfirmDialogManager()
    : BonusConfirmDialog(GameScenes::ComebackBonusConfirmDialog, YesCallbackTag, NoCallbackTag) {}

void ComebackBonusConfirmDialogManager::ShowDialog(std::function<void()> yesCallback,
                                                   std::function<void()> noCallback) {
  DialogScene::Show(GameScenes::ComebackBonusConfirmDialog, [yes = std::move(yesCallback), no = std::move(noCallback)] {
    LocalCacheManager::Save(YesCallbackTag, yes);
    LocalCacheManager::Save(NoCallbackTag, no);
  });
}

void ComebackBonusConfirmDialogManager::Start() {
  UpdateBonus();
  RegisterBackAction();
  // Read once, as the dialog starts; UpdateBonus leaves the buttons alone.
  const bool loaded = AdManager::IsLoadedRewardVideoNow();
  for (auto& button : yesButtonArray)
    if (button) button->SetInteractable(loaded);
}

void ComebackBonusConfirmDialogManager::UpdateBonus() {
  // Each source may be absent: without a language the bare number is shown and the time stays
  // empty, without a link the bonus is a default InfiniteFloat, and without a loaded save the time
  // is 0. A negative time is also shown as 0.
  LanguageManager* language = LanguageManager::ExistsInstance() ? LanguageManager::Instance() : nullptr;
  const InfiniteFloat bonus = links().comebackBonus ? links().comebackBonus() : InfiniteFloat();
  const float timeDiff = GameDataManager::IsLoaded() ? GameDataManager::GameData().comebackBonusTimeDiff : 0.0f;
  const std::string bonusText = Format(language ? language->GetWordUI(BonusTextFormatId) : std::string("{0}"),
                                       language ? language->ToLocalizeInt(bonus) : bonus.ToString());
  const std::string timeText =
      Format(language ? language->GetWordUI(TimeDiffTextFormatId) : std::string("{0}"),
             language ? language->ToLocalizedTimeString(timeDiff > 0 ? timeDiff : 0.0f, false) : std::string());
  for (auto& text : bonusTextArray)
    if (text) text->SetText(bonusText);
  for (auto& text : timeDiffTextArray)
    if (text) text->SetText(timeText);
}

// Back from a pause the credit and the time away may have grown: the texts follow a frame later.
void ComebackBonusConfirmDialogManager::OnApplicationPause(bool paused) {
  if (paused) {
    isPause = true;
    return;
  }
  // A resume with no pause recorded before it changes nothing.
  if (!isPause) return;
  isPause = false;
  // The dialog may be destroyed within that frame, so the callback holds a Ref and tests it
  // instead of using a bare pointer.
  Ref<ComebackBonusConfirmDialogManager> self(this);
  SceneTimerExtensions::CallWaitForOneFrame(this, [self] {
    if (self) self->UpdateBonus();
  });
}

}  // namespace qv
