#pragma once
// The VIP result after a paid video: the level gauge fills by the ad just watched, a level-up shows the new
// level when the quota is reached, and a doubled reward counts the gem display up by the second share. It closes
// by itself once its steps are over and keeps no back-key action.
//
// Steps: the opening → OnGaugeUp (at the highest level straight to Bonus) → Evolution at the quota → Bonus (the
// doubling, when the cache holds it) → Hide → OnClosed.

#include <string>
#include <vector>

#include "core/extensions/Tuple.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"
#include "presentation/widgets/GaugeParent.h"
#include "presentation/widgets/ParticleEventReceiver.h"

namespace qv {

class VipResultDialogManager : public DialogManagerParent {
 public:
  static inline const std::string DoubleVipBonusFromTag = "DoubleVipBonusFrom";
  static inline const std::string DoubleVipBonusToTag = "DoubleVipToBonus";
  static constexpr float GaugeUpSeconds = 1.0f;
  static constexpr const char* GaugeUpSound = "Sounds/SE/se_29_fellow_enhanced";
  static constexpr const char* EvolutionSound = "Sounds/SE/se_44_roulette_flash";

  std::vector<platform::SpritePtr> iconSpriteArray;  // one per VIP level
  // [0] landscape, [1] portrait.
  std::vector<platform::Ref<platform::Image>> iconImageArray;
  std::vector<platform::Ref<platform::Text>> levelTextArray;
  std::vector<platform::Ref<GaugeParent>> gaugeArray;
  std::vector<platform::Ref<platform::Text>> countTextArray;
  std::vector<platform::Ref<ParticleEventReceiver>> gaugeUpEffectArray;
  std::vector<platform::Ref<ParticleEventReceiver>> evolutionEffectArray;
  std::vector<platform::Ref<ParticleEventReceiver>> doubleVipBonusEffectArray;
  // The VIP triple before this ad.
  Tuple<int, int, int> vip = Tuple<>::Create(1, 1, 0);

  // The result of a reward paid once: any doubling left in the cache by an earlier result is cleared.
  static void ShowDialog();
  // The result of a doubled reward: the gem display counts from one count to the other in the bonus step.
  static void ShowDialog(int doubleVipBonusFrom, int doubleVipBonusTo);
  // "Lv3", or "LvMAX" at the highest level.
  static std::string LevelText(int level);

  void Start() override;
  void OnDestroy() override;
  void OnGaugeUp();
  void Evolution(int level);
  void Bonus();
  void Hide() override;

  // The step the dialog is at (for the autoplay and the tests).
  enum class Step { Opening, GaugeUp, Evolution, Bonus, Hiding };
  Step CurrentStep() const { return step_; }

 protected:
  void OnClosed() override;

 private:
  // Starts the effects and goes on with `next` once, when the first of them has ended.
  void PlayEffects(std::vector<platform::Ref<ParticleEventReceiver>>& effects, void (VipResultDialogManager::*next)());
  void AfterGaugeUp();
  void AfterEvolution();
  void ShowLevel(int level);

  Step step_ = Step::Opening;
  int effectRound_ = 0;
  platform::RoutineHandle openingWait_;
};

void BuildVipResultDialog(platform::Scene scene);

}  // namespace qv
