#include "battle/bonus/BonusLinkCalls.h"

#include <algorithm>
#include <utility>

#include "battle/GameManager.h"
#include "core/save/GameDataManager.h"
#include "currency/PointManager.h"
#include "platform/io/Log.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "services/ads/AdManager.h"

namespace qv::BonusLinkCalls {

int StageCount(const BonusLinks& links) {
  if (links.stageCount) return links.stageCount();
  return GameDataManager::IsLoaded() ? std::max(1, GameDataManager::GameData().stageCount) : 1;
}

InfiniteFloat CompanionsPower(const BonusLinks& links) {
  return links.companionsPowerExcludingActiveSkill ? links.companionsPowerExcludingActiveSkill()
                                                   : InfiniteFloat::Zero();
}

void AddPointEffect(const BonusLinks& links, platform::Vector3 position, const InfiniteFloat& points,
                    int maxEffectCount) {
  if (links.addPointEffect) {
    links.addPointEffect(position, points, maxEffectCount);
    return;
  }
  if (PointManager::ExistsInstance()) PointManager::Instance()->AddPoint(points);
}

bool IsLoadedRewardVideo(const BonusLinks& links) {
  if (links.isLoadedRewardVideo) return links.isLoadedRewardVideo();
  return AdManager::IsLoadedRewardVideoNow();
}

void ShowRewardVideo(const BonusLinks& links, std::function<void(bool watched)> callback) {
  if (links.showRewardVideo) {
    links.showRewardVideo(std::move(callback));
    return;
  }
  AdManager::ShowRewardVideoNow(std::move(callback));
}

void ShowFortuneDialog(const BonusLinks& links, const InfiniteFloat& bonus, std::function<void(float)> callback) {
  if (links.showFortuneDialog) {
    links.showFortuneDialog(bonus, std::move(callback));
    return;
  }
  OpenDialogScene(GameScenes::FortuneDialog, true);
  callback(1.0f);
}

void ShowComebackBonusConfirmDialog(const BonusLinks& links, BonusLinks::Action yes, BonusLinks::Action no) {
  if (links.showComebackBonusConfirmDialog) {
    links.showComebackBonusConfirmDialog(std::move(yes), std::move(no));
    return;
  }
  OpenDialogScene(GameScenes::ComebackBonusConfirmDialog, false);
  no();
}

void ShowRegularlyBonusConfirmDialog(const BonusLinks& links, const RegularlyBonusData& row, const BonusData& bonus,
                                     BonusLinks::Action yes, BonusLinks::Action no) {
  if (links.showRegularlyBonusConfirmDialog) {
    links.showRegularlyBonusConfirmDialog(row, bonus, std::move(yes), std::move(no));
    return;
  }
  OpenDialogScene(GameScenes::RegularlyBonusConfirmDialog, false);
  no();
}

void AddStatistics(StatisticsCategory category) { GameManager::AddStatistics(category, InfiniteFloat::One()); }

void OpenDialogScene(GameScenes scene, bool fastest) {
  auto show = [scene] {
    if (TransitionManager::ExistsInstance())
      TransitionManager::Instance()->LoadSceneAdditive(scene, SceneType::Default);
  };
  if (fastest)
    DialogManager::ShowDialogFastest(show);
  else
    DialogManager::ShowDialog(show);
}

}  // namespace qv::BonusLinkCalls
