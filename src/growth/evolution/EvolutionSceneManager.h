#pragma once
// The evolution scene: a full-screen pause over the game that shows the old form of a companion or of the hero,
// plays the change with a voice and shows the new form, then closes by itself and runs its callback once.
//
// Everything it waits for runs on unscaled time (the clip, the kit's window, the pictures' animators), and the
// wait after its close counts frames, so it never hangs while the game is paused under it. It restores the time
// scale it found when it paused the game. A rotation after the first report closes it at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/CompanionRows.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class EvolutionSceneManager : public DialogManagerParent {
 public:
  static constexpr int FirstExplanationTextFormatId = 9001;
  static constexpr int SecondExplanationTextFormatId = 9002;
  static inline const std::string PrevCompanionEvolutionDataTag = "PrevCompanionEvolutionData";
  static inline const std::string NextCompanionEvolutionDataTag = "NextCompanionEvolutionData";
  static inline const std::string EvolutionCallbackTag = "EvolutionCallback";
  static inline const std::string PrevMiboTemplateNameTag = "PrevMiboTemplateName";
  static inline const std::string NextMiboTemplateNameTag = "NextMiboTemplateName";
  static inline const std::string TimeScaleTag = "EvolutionTimeScale";
  static constexpr const char* VoicePathFormat = "Sounds/VOICE/{0}";
  static constexpr const char* CompanionTemplateFormat = "Companions/{0}";
  // The clip of the change: the old form, the voice, the change, the new form, the close.
  static constexpr float ClipSeconds = 3.0f;
  static constexpr float PlayVoiceAt = 0.15f;
  static constexpr float EvolutionAt = 0.45f;

  std::vector<std::string> voiceListEvolutionCompanion{"evolution_companion_01", "evolution_companion_02"};
  std::vector<std::string> voiceListEvolutionMibo{"evolution_mibo_01", "evolution_mibo_02"};
  // By layout (landscape, portrait); set when the scene is built.
  std::vector<platform::Ref<platform::Text>> firstExplanationTextArray;
  std::vector<platform::Ref<platform::Text>> secondExplanationTextArray;
  std::vector<platform::Ref<platform::Transform>> companionPivotArray;
  std::vector<platform::Ref<platform::Transform>> miboPivotArray;
  platform::Ref<platform::Animator> evolutionAnimator;

  // The companion form and the hero form; each queues the scene with the dialog queue.
  static void ShowScene(const CompanionEvolutionData& prev, const CompanionEvolutionData& next,
                        std::function<void()> callback);
  static void ShowScene(const std::string& prevMiboTemplateName, const std::string& nextMiboTemplateName,
                        std::function<void()> callback);

  void Start() override;
  void OnDestroy() override;
  // From the clip.
  void OnPlayVoise();
  void OnEvolution();
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;
  // Whether the scene shows a companion (fixed at the first frame).
  bool IsCompanionForm() const { return isCompanionForm; }

  // The clip's controller (its events "OnPlayVoise", "OnEvolution" and "OnEnd").
  static std::shared_ptr<const platform::AnimatorController> Controller();

 protected:
  void OnClosed() override;

 private:
  void PlaceCompanion(const CompanionEvolutionData& row);
  void PlaceMibo(const std::string& templateName, const char* trigger);

  bool isCompanionForm = false;
  std::vector<int> eventIds_;
};

void BuildEvolutionScene(platform::Scene scene);

}  // namespace qv
