#pragma once
// The question before giving a quest up. The game stands still while it is open (time scale 0; its clips and
// its closing wait run on unscaled time): No lets the battle run on, Yes runs the retreat once it has closed and
// then lets time run again.

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class QuestRetreatDialogManager : public DialogManagerParent {
 public:
  static inline const std::string YesCallbackTag = "QuestRetreatDialogYesCallback";
  static constexpr int QuestionTextId = 49009;

  static void ShowDialog(std::function<void()> yesCallback);

  void Start() override;
  void OnYesButton();
  void OnNoButton();
  bool Answered() const { return isYes; }

 protected:
  void OnClosed() override;
};

void BuildQuestRetreatDialog(platform::Scene scene);

}  // namespace qv
