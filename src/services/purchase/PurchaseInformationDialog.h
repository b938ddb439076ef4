#pragma once
// The message of a purchase result (and of a few other service messages): a title and an explanation, shown at
// once outside the dialog queue, surviving single-scene loads until the player closes it.

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class PurchaseInformationDialog : public DialogManagerParent {
 public:
  static inline const std::string TitleTag = "PurchaseInformationTitle";
  static inline const std::string ExplanationTag = "PurchaseInformationExplanation";

  // Set by the scene (landscape, portrait).
  std::vector<platform::Ref<platform::Text>> titleTextArray;
  std::vector<platform::Ref<platform::Text>> explanationTextArray;

  static void ShowDialog(const std::string& title, const std::string& explanation);

  void Start() override;

 protected:
  void OnClosed() override;

 private:
  bool closing_ = false;
};

// The small message panel of a layout that shows a result inside a scene.
class PurchaseInfomationDialog : public platform::Component {
 public:
  platform::Ref<platform::Text> titleText;
  platform::Ref<platform::Text> explanationText;
  void OnUpdateInfomation(const std::string& title, const std::string& explanation);
};

void BuildPurchaseInformationDialog(platform::Scene scene);

}  // namespace qv
