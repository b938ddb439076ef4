/*
 * Fills one achievement row from its sheet row, its reward row and the player's current total.
 * Initialize compares the total with the threshold once and lets that result drive both the claim
 * button and the lock, while the gauge, the count text and the reward art come from static helpers
 * that depend on their arguments rather than on the row's state. Each widget is checked before
 * use, so a row built without some of them still fills the rest.
 */
#include "goals/achievements/AchievementNode.h"

#include <algorithm>
#include <cmath>

#include "goals/statistics/StatisticsTexts.h"
#include "platform/io/Format.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/StatusText.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

std::string AchievementNode::RewardSprite(BonusPresentCategory category) {
  switch (category) {
    case BonusPresentCategory::Bomb:
      return "UI/ItemIcons/Bomb";
    case BonusPresentCategory::CostumeTicket:
      return "UI/MenuIcons/CostumeGacha";
    default:
      return "UI/CurrencyIcons/Gem";
  }
}

float AchievementNode::Progress(StatisticsCategory category, const InfiniteFloat& count, const InfiniteFloat& norma) {
  // Guards the division below: a threshold of zero or less gives a full gauge.
  if (!(norma > 0.0f)) return 1;
  // A count of 2.9 against 4 fills 2 / 4 = 0.5, not 0.725. The max with 0 keeps a negative count
  // from wrapping to a huge unsigned value in the cast.
  const InfiniteFloat current = StatisticsCategoryExtension::IsIntValue(category)
                                    ? InfiniteFloat(static_cast<std::uint64_t>(std::max(0, count.FloorToInt())))
                                    : count;
  return std::min(1.0f, (current / norma).ToFloat());
}

std::string AchievementNode::CountText(StatisticsCategory category, const InfiniteFloat& count,
                                       const InfiniteFloat& norma) {
  const std::string format = UiKit::UiWord(CountTextFormatId);
  if (category == StatisticsCategory::TotalPlayTime) {
    // The time played so far in whole minutes; under a minute, in seconds, so the count never reads empty.
    std::string played = GameLogic::LocalizedDuration(count.ToFloat(), false);
    if (played.empty()) played = GameLogic::LocalizedDuration(count.ToFloat());
    return Format(format, played, GameLogic::LocalizedDuration(norma.ToFloat()));
  }
  return Format(format, GameLogic::LocalizeInt(count), GameLogic::LocalizeInt(norma));
}

void AchievementNode::Initialize(int rank, int maxRank, const AchievementData& data, const BonusData& bonusData,
                                 bool isReceived, const InfiniteFloat& count, std::function<void()> callback,
                                 bool isCompleted) {
  const InfiniteFloat norma = data.Norma();
  const StatisticsCategory category = data.Category();
  const bool reached = norma <= count;
  if (statusText) statusText->SetText(StatisticsCategoryExtension::ToAchievementName(category, norma));
  if (countText) countText->SetText(CountText(category, count, norma));
  if (button) {
    // A received row loses its button altogether; an unreached one keeps it, but disabled and
    // under the lock.
    button->gameObject().SetActive(!isReceived);
    button->SetInteractable(reached);
    // Cleared first, so filling the same row again does not make one tap run two claims.
    button->onClick().RemoveAllListeners();
    if (callback) button->onClick().AddListener(std::move(callback));
  }
  if (lockObject) lockObject->SetActive(!reached);

  rankIcons_.clear();
  if (rankImage) {
    Transform* parent = rankImage->transform().parent();
    const Vector2 first = rankImage->rectTransform()->anchoredPosition();
    for (int i = 0; i < maxRank; ++i) {
      // The first icon is the template itself, and its position was read before the loop. With a
      // step of 25, the third icon stands 50 units to its right.
      Image* icon = i == 0 ? rankImage.Get() : Instantiate(rankImage.Get(), parent);
      icon->SetColor(i < rank ? rankEnableColor : rankDisableColor);
      icon->rectTransform()->SetAnchoredPosition({first.x + rankIconDiffX * static_cast<float>(i), first.y});
      // Moving each icon to the first place reverses their sibling order: the first rank ends up
      // behind its copies in the list.
      icon->transform().SetAsFirstSibling();
      rankIcons_.emplace_back(icon);
    }
  }
  if (bonusIcon) bonusIcon->SetSprite(Sprite::FindOrPlaceholder(RewardSprite(bonusData.GetBonusPresentCategory())));
  if (bonusText) bonusText->SetText(std::to_string(static_cast<long long>(std::lround(bonusData.value))));
  if (gauge) gauge->Initialize(Progress(category, count, norma));
  // The completed mark also needs the row to be active in the scene at this moment; the state is
  // not looked at again later.
  if (completedObject) completedObject->SetActive(isCompleted && gameObject().activeInHierarchy());
}

}  // namespace qv
