#pragma once
// The telop: a ticker band on the main screen (one per layout, landscape at index 0, portrait at index 1, always
// with the same text). It announces a regular bonus, its name and explanation, with a gauge that drains while a
// timed bonus lasts, and shows short messages for three seconds, after which the bonus text comes back while a
// bonus still runs.
//
// Messages are counted: a message that ends while a later one shows leaves the band to the later one. A message's
// end restores the bonus text in force at that moment. A bonus that starts while another is announced takes the
// band over, so the band stays until the later one ends.

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

struct BonusData;
struct RegularlyBonusData;

class TelopManager final : public platform::Component {
 public:
  using Action = std::function<void()>;

  // UI text of the bonus line: {0} the bonus name, {1} its explanation.
  static constexpr int InfoTextFormatId = 17001;
  // How long a message, or an untimed bonus, holds the band.
  static constexpr float TelopSeconds = 3;
  static constexpr std::string_view HideTrigger = "Hide";
  static constexpr std::string_view ImmediateShowTrigger = "ImmediateShow";
  // The band animation's state on its way out.
  static constexpr std::string_view HidingState = "Hide";

  // Set in the scene, one per layout.
  std::vector<platform::Ref<platform::Animator>> telopAnimatorArray;
  std::vector<platform::Ref<platform::Text>> infoTextArray;
  std::vector<platform::Ref<platform::GameObject>> gaugeObjectArray;
  std::vector<platform::Ref<platform::Image>> gaugeArray;
  // The current stage, for the points of an instant-points bonus (the stage manager's count; until the battle
  // sets it, the stage of the save record).
  std::function<int()> stageCount;

  void Awake() override;

  void ShowRegularlyBonusInfo(const RegularlyBonusData& regularlyBonusData, const BonusData& bonusData);
  void ShowTelop(const std::string& str, Action callback);
  void HideInfo();
  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);

  bool IsEnableBonus() const { return isEnableBonus; }
  bool IsEnableTelop() const { return telopCount > 0; }

 private:
  void SetBandsText(const std::string& text);
  void SetGaugesActive(bool active);
  void EndBonus();

  bool isEnableBonus = false;
  int telopCount = 0;  // messages showing
  std::string infoTextFormat;
  std::string bonusText;  // the running bonus's line
  platform::RoutineHandle bonusRoutine;
};

}  // namespace qv
