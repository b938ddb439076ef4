/*
 * Fills the achievement list in both layouts from the ladders and handles claims and closing.
 * Start builds the rows; a claim goes to AchievementManager, which records it, and then the whole
 * list is built again from the new state. The index of the claimed row survives the rebuild, so
 * the row that replaces it can be marked.
 */
#include "goals/achievements/AchievementDialogManager.h"

#include <string>

#include "goals/achievements/AchievementLadders.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/achievements/AchievementNode.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using namespace platform;

namespace {

void PlaySE(std::string_view path) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(path));
}

}  // namespace

void AchievementDialogManager::ShowDialog() {
  DialogScene::Show(GameScenes::AchievementDialog, [] {
    if (StatisticsManager::ExistsInstance()) StatisticsManager::Instance()->UpdateStatistics();
  });
}

void AchievementDialogManager::Start() {
  CreateScroll();
  RegisterBackAction();
}

void AchievementDialogManager::CreateScroll() {
  for (auto& content : contentArray) {
    if (!content) continue;
    // The children are copied into a vector first, so destroying them cannot disturb the list
    // being walked.
    for (Transform* child : std::vector<Transform*>(content->transform().children())) Destroy(&child->gameObject());
    // The height starts again from 0 and grows with each row placed, so a list without rows keeps
    // no old height.
    content->SetSizeWithCurrentAnchors(Axis::Vertical, 0);
  }
  if (!AchievementManager::ExistsInstance()) {
    Log::Warning("No achievement manager in the loaded scenes: the achievement dialog stays empty");
    return;
  }
  AchievementManager& achievements = *AchievementManager::Instance();
  const auto rungs = AchievementLadders::Choose(achievements.Rows(), &AchievementManager::IsReceived);
  int index = 0;
  for (const AchievementRung& rung : rungs) {
    const auto bonus = achievements.FindBonus(rung.data->bonusDataId);
    if (!bonus) continue;  // left out of the manager's rows already; kept safe here too
    // The index advances only for rows that are built, so a skipped rung leaves no gap.
    InstantiateNode(index++, rung.rank, rung.maxRank, *rung.data, *bonus, rung.isReceived,
                    AchievementManager::CurrentValue(rung.data->Category()));
  }
}

void AchievementDialogManager::InstantiateNode(int index, int rank, int maxRank, const AchievementData& data,
                                               const BonusData& bonusData, bool isReceived,
                                               const InfiniteFloat& count) {
  const int id = data.id;
  // The callback captures the id and index by value because the data references end with the call,
  // and a Ref to the dialog so that a click after it is gone does nothing.
  auto receive = [self = Ref<AchievementDialogManager>(this), id, index] {
    if (!self || self->isClosing) return;
    PlaySE(SoundPaths::ButtonTouch);
    if (AchievementManager::ExistsInstance()) AchievementManager::Instance()->ReceiveBonus(id);
    // Set before the rebuild, which compares it with each new row's index. A category keeps its
    // place after a claim, so the same index meets its next rank.
    self->completedIndex = index;
    self->CreateScroll();
  };
  for (int layout = 0; layout < 2; ++layout) {
    RectTransform* content = contentArray[static_cast<std::size_t>(layout)].Get();
    if (!content || !achievementNodeTemplate) continue;
    AchievementNode* node = achievementNodeTemplate(*content, layout);
    if (!node) continue;
    const float height = RowHeight[static_cast<std::size_t>(layout)];
    // In landscape, row 2 starts at 2 * (146 + 10) = 312 and the content becomes 312 + 146 = 458
    // high; no gap follows the last row.
    const float top = static_cast<float>(index) * (height + RowGap);
    node->gameObject().GetComponent<RectTransform>()->Place({0, 1}, {1, 1}, {0, -top}, {0, height}, {0.5f, 1});
    content->SetSizeWithCurrentAnchors(Axis::Vertical, top + height);
    node->Initialize(rank, maxRank, data, bonusData, isReceived, count, receive, index == completedIndex);
  }
}

void AchievementDialogManager::Hide() {
  DialogManagerParent::Hide();
  if (AchievementManager::ExistsInstance()) {
    auto& reset = AchievementManager::Instance()->links.resetNotification;
    if (reset) reset();
  }
}

void AchievementDialogManager::OnCloseButton() {
  // Ignores further presses once closing has begun, so the sound and OnClose are not repeated.
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouchCancel);
  OnClose();
}

void AchievementDialogManager::OnClosed() { FinishClosing(GameScenes::AchievementDialog); }

}  // namespace qv
