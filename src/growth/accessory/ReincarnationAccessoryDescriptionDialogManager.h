#pragma once
// The relics' guide: a fixed explanation of what accessories are, opened from the relics tab's information button.

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class ReincarnationAccessoryDescriptionDialogManager : public DialogManagerParent {
 public:
  // The guide's text.
  static constexpr int DescriptionTextId = 26021;

  static void ShowDialog();
  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildReincarnationAccessoryDescriptionDialog(platform::Scene scene);

}  // namespace qv
