#pragma once
// The statistics dialog, opened from the settings screen: the lifetime totals of eleven categories, then the
// total play time, the active play time and the date of the first start, in a name column and a value column.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/types/StatisticsCategory.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class StatisticsDialogManager : public DialogManagerParent {
 public:
  static constexpr int PlayTimeTextFormatId = 32001;
  static constexpr int BeginPlayTimeTextFormatId = 32002;
  static constexpr std::array<StatisticsCategory, 11> categoryArray{
      StatisticsCategory::Point,        StatisticsCategory::ReincarnationPoint,
      StatisticsCategory::TapAttack,    StatisticsCategory::Critical,
      StatisticsCategory::Damage,       StatisticsCategory::DestroyEnemy,
      StatisticsCategory::DestroyBoss,  StatisticsCategory::Reincarnation,
      StatisticsCategory::ClearedStage, StatisticsCategory::Skill,
      StatisticsCategory::DPS};

  // [0] landscape, [1] portrait.
  std::array<platform::Ref<platform::Text>, 2> nameTextArray;
  std::array<platform::Ref<platform::Text>, 2> statusTextArray;

  // Queues the dialog; when its turn comes the statistics are flushed and the scene loads.
  static void ShowDialog();
  // "{0} {1}": the category's name and its total as a whole number.
  static std::string CategoryToString(StatisticsCategory category);
  // The lines of the dialog, (name, value) in order.
  static std::vector<std::pair<std::string, std::string>> Lines();
  // A stored date as the dialog shows it: "yyyy/MM/dd HH:mm:ss" (UTC).
  static std::string DateTimeText(std::int64_t packed);

  void Start() override;
  void OnCloseButton();

 protected:
  void OnClosed() override;
};

void BuildStatisticsDialog(platform::Scene scene);

}  // namespace qv
