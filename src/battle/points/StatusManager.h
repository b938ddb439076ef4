#pragma once
// The damage per second of the hero and of the companions: damage is summed per second, the last five seconds
// are averaged once a second and shown, and the best sum of both averages is kept in the statistics.

#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattle.h"
#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/DPSSet.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"

namespace qv {

class StatusManager : public SceneSingleton<StatusManager> {
 public:
  static constexpr int PlayerDPSTextFormatId = 16001;
  static constexpr int CompanionDPSTextFormatId = 16002;
  // Seconds kept in the average.
  static constexpr std::size_t WindowSeconds = 5;

  // Set by the scene (landscape, portrait).
  std::vector<platform::Ref<platform::Text>> playerDPSTextArray;
  std::vector<platform::Ref<platform::Text>> companionDPSTextArray;
  // The main scene's context (bound when the scene is built).
  std::shared_ptr<MainBattle> battle;

  void Awake() override;
  void LateUpdate() override;

  // Damage of the hero and its skills, and of the companions' bullets, counted into the current second.
  void AddPlayerDamage(const InfiniteFloat& damage);
  void AddCompanionDamage(const InfiniteFloat& damage);

  const std::vector<DPSSet>& DpsList() const { return dpsList; }

 private:
  void Tick();

  // The last set collects the current second; at most WindowSeconds sets, so the vector keeps its room.
  std::vector<DPSSet> dpsList;
  std::string textBuffer;  // the shown text, written again in place every second
  float timer = 1;
  std::string playerDPSTextFormat = "{0}";
  std::string companionDPSTextFormat = "{0}";
};

}  // namespace qv
