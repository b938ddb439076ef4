#pragma once
// The last chance at a boss's final attack: use a bomb? It goes before every dialog already waiting, shows how
// many bombs are owned and drains a gauge over five real seconds (unaffected by the slowed game); the time-out
// and the back key answer no. It answers exactly once.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class GaugeX;

class DetonatingTagConfirmDialogManager : public DialogManagerParent {
 public:
  static constexpr int ExplanationTextFormatId = 8001;
  static inline const std::string YesCallbackTag = "DetonatingTagConfirmDialogYesCallback";
  static inline const std::string NoCallbackTag = "DetonatingTagConfirmDialogNoCallback";

  // Set by the scene (landscape, portrait).
  std::vector<platform::Ref<platform::Text>> explanationTextArray;
  std::vector<platform::Ref<GaugeX>> gaugeArray;

  static void ShowDialog(std::function<void()> yesCallback, std::function<void()> noCallback);

  // The first frame: the texts, the full gauges and the time limit.
  void Start() override;
  void Hide() override;

  bool IsYes() const { return isYes; }

 protected:
  void OnClosed() override;

 private:
  platform::RoutineHandle gaugeRoutine;
};

void BuildDetonatingTagConfirmDialog(platform::Scene scene);

}  // namespace qv
