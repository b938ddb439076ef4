#pragma once
// One category row of the achievement dialog: the name of the rank shown, the count against its threshold, a
// rank icon per rank (reached ones lit), the reward, the progress gauge, and the claim button or the lock.

#include <functional>
#include <memory>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/GaugeParent.h"

namespace qv {

class AchievementNode : public platform::Component {
 public:
  static constexpr int CountTextFormatId = 1001;

  float rankIconDiffX = 25;
  platform::Ref<platform::Text> statusText;
  platform::Ref<platform::Text> countText;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> rankImage;  // the first rank icon; the others are its copies
  platform::Color rankEnableColor = platform::Color::White();
  platform::Color rankDisableColor = platform::Color::White();
  platform::Ref<platform::GameObject> lockObject;
  platform::Ref<platform::Text> bonusText;
  platform::Ref<platform::Image> bonusIcon;  // takes the art of the reward's kind (gems, bombs, tickets)
  platform::Ref<GaugeParent> gauge;
  platform::Ref<platform::GameObject> completedObject;

  void Initialize(int rank, int maxRank, const AchievementData& data, const BonusData& bonusData, bool isReceived,
                  const InfiniteFloat& count, std::function<void()> callback, bool isCompleted);

  // The gauge's fill: whole counts are rounded down first; a threshold of 0 is reached at once.
  static float Progress(StatisticsCategory category, const InfiniteFloat& count, const InfiniteFloat& norma);
  // The count text: "{0}" the current value, "{1}" the threshold.
  static std::string CountText(StatisticsCategory category, const InfiniteFloat& count, const InfiniteFloat& norma);
  static std::string RewardSprite(BonusPresentCategory category);
  // The rank icons, the first one included, in order.
  const std::vector<platform::Ref<platform::Image>>& RankIcons() const { return rankIcons_; }

 private:
  std::vector<platform::Ref<platform::Image>> rankIcons_;
};

}  // namespace qv
