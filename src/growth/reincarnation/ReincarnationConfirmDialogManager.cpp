/*
 * Runs the reincarnation confirmation from opening to close. ShowDialog stores two callbacks in
 * the local cache under fixed tags, and a choice to reincarnate takes them out again: the fast one
 * at the choice or at the video's answer, the other from Finish after the close. A choice sets
 * flags and starts Hide; OnClosed reads the flags and either finishes or, with a video still
 * unanswered, leaves Finish to the answer. Stage, save, gems and video go through links(), whose
 * empty slots fall back to the save record, the managers or the wallet.
 */
#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"

#include <string>
#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "core/types/ConsumeType.h"
#include "currency/GameMoneyManager.h"
#include "growth/reincarnation/ReincarnationOffer.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "rules/ReincarnationFormulas.h"
#include "services/ads/AdManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using namespace qv::platform;

namespace {

using FastCallback = std::function<void()>;
using Callback = std::function<void(bool)>;

struct LinksState {
  ReincarnationConfirmDialogManager::Links links;
};

// Removes the entry as it reads it, so a second take gives T{}, which for a callback is an empty
// function. This is what limits each callback to one run.
template <class T>
T TakeFromCache(const std::string& tag) {
  auto value = LocalCacheManager::Load<T>(tag, T{});
  LocalCacheManager::Remove(tag);
  return value;
}

void PlaySE(std::string_view path) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(std::string(path));
}

std::string LocalizedInt(const InfiniteFloat& value) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(value) : value.ToString();
}

// Falls back both when there is no language manager and when the word comes back empty, so a
// format string is never blank.
std::string UiWordOr(int id, const char* fallback) {
  std::string word = LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : std::string();
  return word.empty() ? std::string(fallback) : word;
}

template <class T>
void ForEach(const std::vector<Ref<T>>& array, const std::function<void(T&)>& each) {
  for (const auto& item : array)
    if (item) each(*item);
}

void SetTexts(const std::vector<Ref<Text>>& texts, const std::string& text) {
  ForEach<Text>(texts, [&](Text& t) { t.SetText(text); });
}

void SetActive(const std::vector<Ref<Text>>& texts, bool active) {
  ForEach<Text>(texts, [&](Text& t) { t.gameObject().SetActive(active); });
}

int StageNow() {
  auto& slot = ReincarnationConfirmDialogManager::links().stageCount;
  return slot ? slot() : GameDataManager::GameData().stageCount;
}

bool IsLoadedRewardVideo() {
  auto& slot = ReincarnationConfirmDialogManager::links().isLoadedRewardVideo;
  return slot ? slot() : AdManager::IsLoadedRewardVideoNow();
}

void ShowRewardVideo(std::function<void(bool)> answered) {
  auto& slot = ReincarnationConfirmDialogManager::links().showRewardVideo;
  if (slot)
    slot(std::move(answered));
  else
    AdManager::ShowRewardVideoNow(std::move(answered));
}

// Only the fallback save is wrapped: a std::exception from it is logged and the dialog carries on.
// One thrown by a filled slot goes through to the caller.
void SaveData() {
  auto& slot = ReincarnationConfirmDialogManager::links().saveData;
  if (slot) {
    slot();
    return;
  }
  try {
    GameDataManager::SaveGameData();
  } catch (const std::exception& e) {
    Log::Error("The stage-skip level could not be saved: {}", e.what());
  }
}

// Tries the slot, then the live money manager, then the wallet directly; exactly one of them is
// asked to spend. False means the gems were refused and StageSkipUpgrade must take the level back.
bool SubGameMoney(int count) {
  auto& slot = ReincarnationConfirmDialogManager::links().subGameMoney;
  if (slot) return slot(count);
  if (GameMoneyManager::ExistsInstance())
    return GameMoneyManager::Instance()->SubCount(count, ConsumeType::StageSkipUpgrade);
  return GameMoneyWalletManager::Consume(count, ConsumeType::StageSkipUpgrade);
}

}  // namespace

ReincarnationConfirmDialogManager::Links& ReincarnationConfirmDialogManager::links() {
  return Engine::Current().Get<LinksState>().links;
}

void ReincarnationConfirmDialogManager::ShowDialog(FastCallback fastCallback, Callback callback) {
  DialogScene::Show(GameScenes::ReincarnationConfirmDialog,
                    [fastCallback = std::move(fastCallback), callback = std::move(callback)] {
                      LocalCacheManager::Save(ReincarnationFastCallbackTag, fastCallback);
                      LocalCacheManager::Save(ReincarnationCallbackTag, callback);
                    });
}

void ReincarnationConfirmDialogManager::Start() {
  UpdateUI(StageNow());
  if (auto& listen = links().listenNewStage) {
    Ref<ReincarnationConfirmDialogManager> self(this);
    // The listener holds a Ref rather than a bare this, so a stage event that arrives after the
    // dialog is gone does nothing.
    stopListening_ = listen([self](int stage) {
      if (self) self->UpdateUI(stage);
    });
  }
  RegisterBackAction();

  const GameData& data = GameDataManager::GameData();
  // The comparison is strict: at exactly StageSkipStart the video is not offered, even when one is
  // loaded. The stage comes from the save record here, not from the stageCount link that the point
  // lines use.
  const bool video = IsLoadedRewardVideo() && data.stageCount > Const::StageSkipStart;
  ForEach<Button>(adReincarnationButtonArray, [&](Button& b) { b.gameObject().SetActive(video); });
  if (arrangeForVariant) arrangeForVariant(video);
  // The skip line and the sale belong to the video variant. Returning here also leaves the upgrade
  // button without its listener, as WriteSale is not reached.
  if (!video) {
    SetActive(stageSkipTextArray, false);
    ForEach<Animator>(stageSkipUpgradeAnimatorArray, [](Animator& a) { a.gameObject().SetActive(false); });
    return;
  }
  ShowSkipCount(ReincarnationOffer::SkipCount(data.stageCount, data.clearedStageCount, data.stageSkipLevel));
  if (!WriteSale())
    ForEach<Animator>(stageSkipUpgradeAnimatorArray, [](Animator& a) { a.gameObject().SetActive(false); });
}

// Runs at the opening and again for each new stage while listening, so it must set the next line's
// visibility both ways: shown when there is a next stage, hidden when there is none.
void ReincarnationConfirmDialogManager::UpdateUI(int stage) {
  const ReincarnationOffer::PointLines lines =
      ReincarnationOffer::PointLinesAt(stage, GameDataManager::GameData().dailyBonusCount);
  SetTexts(reincarnationPointTextArray,
           Format(UiWordOr(ReincarnationPointTextFormatId, "{0}"), LocalizedInt(lines.now)));
  SetActive(nextReincarnationPointTextArray, lines.nextStage.has_value());
  if (lines.nextStage)
    SetTexts(nextReincarnationPointTextArray, Format(UiWordOr(NextReincarnationPointTextFormatId, "{0} +{1}"),
                                                     *lines.nextStage, LocalizedInt(lines.extra)));
}

void ReincarnationConfirmDialogManager::ShowSkipCount(int skip) {
  SetTexts(stageSkipTextArray, Format(UiWordOr(StageSkipTextFormatId, "{0}"), skip));
}

bool ReincarnationConfirmDialogManager::WriteSale() {
  const GameData& data = GameDataManager::GameData();
  const auto sale = ReincarnationOffer::SaleAt(data.stageCount, data.clearedStageCount, data.stageSkipLevel,
                                               GameMoneyWalletManager::OwnGameMoney());
  if (!sale) return false;
  SetTexts(stageSkipLevelTextArray, "Lv" + std::to_string(sale->level));
  SetTexts(stageSkipUpgradeCostTextArray, std::to_string(sale->cost));
  SetTexts(stageSkipUpgradeTextArray, "Stage+" + std::to_string(sale->gain));
  Ref<ReincarnationConfirmDialogManager> self(this);
  ForEach<Button>(stageSkipUpgradeButtonArray, [&](Button& b) {
    // WriteSale runs a second time after a purchase; clearing first keeps one listener on the
    // button instead of adding another.
    b.onClick().RemoveAllListeners();
    b.onClick().AddListener([self] {
      if (self) self->StageSkipUpgrade();
    });
  });
  return true;
}

// Paid for in the save policy's order: the level into the record and saved, then the gems; a refused spend takes
// the level back. A crash after the save keeps the level the gems were about to pay for, never a free one twice.
void ReincarnationConfirmDialogManager::StageSkipUpgrade() {
  if (saleUsed_ || isClosing) return;
  GameData& data = GameDataManager::GameData();
  // Priced from the level before it is raised. At level 3 the cost is that of level 3, the record
  // is saved with 4, and a refused spend logs 3, sets the level back to 3 and saves again.
  const int cost = GameLogic::StageSkipUpgradeCost(data.stageSkipLevel);
  if (GameMoneyWalletManager::OwnGameMoney() < cost) return;
  // Set before the spend and not cleared on refusal, so a refused purchase also ends the sale for
  // this dialog.
  saleUsed_ = true;
  PlaySE(SoundPaths::ButtonTouch);
  data.stageSkipLevel += 1;
  SaveData();
  if (!SubGameMoney(cost)) {
    Log::Warning("The stage-skip upgrade's {} gems were refused; the level stays at {}", cost, data.stageSkipLevel - 1);
    data.stageSkipLevel -= 1;
    SaveData();
  }
  ShowSkipCount(ReincarnationOffer::SkipCount(data.stageCount, data.clearedStageCount, data.stageSkipLevel));
  WriteSale();
  CloseSalePanel();
}

void ReincarnationConfirmDialogManager::CloseSalePanel() {
  ForEach<Button>(stageSkipUpgradeButtonArray, [](Button& b) { b.SetInteractable(false); });
  ForEach<Animator>(stageSkipUpgradeAnimatorArray, [](Animator& a) {
    // A panel in the layout that is not showing is switched off directly, and only the visible one
    // plays the fade, whose last event switches it off.
    if (a.gameObject().activeInHierarchy())
      a.SetTrigger("Hide");
    else
      a.gameObject().SetActive(false);
  });
}

void ReincarnationConfirmDialogManager::StopListening() {
  if (!stopListening_) return;
  // Moved out and cleared before the call, so a nested StopListening finds nothing to stop. The
  // explicit nullptr is needed because a moved-from std::function is left in an unspecified state.
  auto stop = std::move(stopListening_);
  stopListening_ = nullptr;
  stop();
}

void ReincarnationConfirmDialogManager::RunFastCallback() {
  // Listening ends before the callback runs, so a stage change the callback makes no longer
  // rewrites the point lines.
  StopListening();
  if (auto fast = TakeFromCache<FastCallback>(ReincarnationFastCallbackTag)) fast();
}

void ReincarnationConfirmDialogManager::OnReincarnation() {
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouch);
  // Must be set before Hide, which would otherwise play the cancel sound, and before the close,
  // where Finish reads it.
  isReincarnation = true;
  if (auto* back = BackButtonManager::Instance()) back->PopAction();
  // Checked again because popping the back action may already have started the close.
  if (!isClosing) Hide();
  RunFastCallback();
}

void ReincarnationConfirmDialogManager::OnAdReincarnation() {
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouch);
  // Set before Hide: it silences the cancel sound and makes OnClosed wait for the video.
  adAsked_ = true;
  if (auto* back = BackButtonManager::Instance()) back->PopAction();
  if (!isClosing) Hide();
  Ref<ReincarnationConfirmDialogManager> self(this);
  ShowRewardVideo([self](bool watched) {
    // A repeated answer is ignored, so neither the fast callback nor Finish can run twice.
    if (!self || self->adAnswered_) return;
    self->adAnswered_ = true;
    // Any answer reincarnates. A video that was not watched to its reward only changes the
    // argument: the final callback gets false instead of true.
    self->isReincarnation = true;
    self->isShowedAd = watched;
    self->RunFastCallback();
    // If the close clip ended first, OnClosed has already returned without finishing and this is
    // the call that completes the close. If the answer came first, OnClosed does it later.
    if (self->closedEarly_) self->Finish();
  });
}

void ReincarnationConfirmDialogManager::OnNo() {
  if (isClosing) return;
  if (auto* back = BackButtonManager::Instance()) back->PopAction();
  if (!isClosing) Hide();
}

// "No" and the back key close with the cancel sound; a choice to reincarnate has made its own.
void ReincarnationConfirmDialogManager::Hide() {
  if (!isReincarnation && !adAsked_ && !isClosing) PlaySE(SoundPaths::ButtonTouchCancel);
  StopListening();
  DialogManagerParent::Hide();
}

void ReincarnationConfirmDialogManager::OnDestroy() {
  StopListening();
  DialogManagerParent::OnDestroy();
}

// The close clip runs on unscaled time while the video may still be playing: then the close waits for its answer.
void ReincarnationConfirmDialogManager::OnClosed() {
  if (adAsked_ && !adAnswered_) {
    closedEarly_ = true;
    return;
  }
  Finish();
}

void ReincarnationConfirmDialogManager::Finish() {
  // Copied into locals so that the closing step reads no field of the dialog.
  const bool reincarnation = isReincarnation;
  const bool showedAd = isShowedAd;
  FinishClosing(GameScenes::ReincarnationConfirmDialog, [reincarnation, showedAd] {
    // After "no" or the back key the fast callback is still in the cache; it is dropped here
    // without running. The other callback is taken out in either case but called only for a
    // reincarnation.
    LocalCacheManager::Remove(ReincarnationFastCallbackTag);
    auto callback = TakeFromCache<Callback>(ReincarnationCallbackTag);
    if (reincarnation && callback) callback(showedAd);
  });
}

}  // namespace qv
