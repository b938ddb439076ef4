#pragma once
// The quest mode's explanation: what a quest is, what it gives and how often it may be tried. Its callback (none
// by default) runs when it has closed: the quest button's first use opens the quest list from there.

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class QuestDescriptionDialogManager : public DialogManagerParent {
 public:
  static inline const std::string CallbackTag = "QuestDescriptionDialogCallback";
  static constexpr int DescriptionTextId = 49003;

  static void ShowDialog(std::function<void()> callback = {});

  void Start() override;
  void OnCloseButton();

 protected:
  void OnClosed() override;
};

void BuildQuestDescriptionDialog(platform::Scene scene);

}  // namespace qv
