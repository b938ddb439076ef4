#include "battle/bonus/BonusLinkCalls.h"

#include <algorithm>
#include <utility>

#include "battle/GameManager.h"
#include "battle/bomb/BombManager.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "currency/GameMoneyManager.h"
#include "currency/PointManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "platform/io/Log.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "services/ads/AdManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::BonusLinkCalls {

int StageCount(const MainBattle* battle) {
  if (battle && battle->stage) return battle->stage->StageCount();
  return GameDataManager::IsLoaded() ? std::max(1, GameDataManager::GameData().stageCount) : 1;
}

InfiniteFloat CompanionsPower(const BonusLinks& links) {
  return links.companionsPowerExcludingActiveSkill ? links.companionsPowerExcludingActiveSkill()
                                                   : InfiniteFloat::Zero();
}

void AddPointEffect(const BonusLinks& links, const MainBattle* battle, platform::Vector3 position,
                    const InfiniteFloat& points, int maxEffectCount) {
  if (links.addPointEffect)
    links.addPointEffect(position, points, maxEffectCount);
  else
    AddPoint(battle, points);
}

void AddPoint(const MainBattle* battle, const InfiniteFloat& points) {
  if (battle && battle->points) battle->points->AddPoint(points);
}

void AddBomb(const MainBattle* battle, int count, int bonusDataId) {
  if (battle && battle->bomb)
    battle->bomb->AddBomb(count);
  else
    platform::Log::Info("No bomb stock in this scene: {} bombs of the bonus {} are not added", count, bonusDataId);
}

void AddCostumeTicket(const MainBattle* battle, int count) {
  if (battle && battle->costumeTickets)
    battle->costumeTickets->AddCount(count);
  else
    GameDataManager::GameData().costumeTicketCount += count;
}

void AddCostume(const MainBattle* battle, const CostumeData& row, const char* part) {
  if (battle && battle->costumes) {
    battle->costumes->AddCostume(row, false);
    return;
  }
  auto& levels = GameDataManager::GameData().costumeLevelDictionary;
  if (!levels.Contains(row.id))
    levels.Set(row.id, 1);
  else if (int& level = levels[row.id]; level < row.maxLevel)
    ++level;
  platform::Log::Info("No costume manager in this scene: the {} {} goes straight into the save record", part, row.id);
}

void ChargeGameMoney(const MainBattle* battle, int count) {
  if (battle && battle->gems)
    battle->gems->Charge(count);
  else
    GameMoneyWalletManager::Charge(count);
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
