#pragma once
// The dialog that asks the player once, early in the game, to review the app in the store.
//
// "Write a review" opens the store's review page and reports that the player went there; "Not now" reports that
// the player did not. Both close the dialog through the back-key stack, like the back key itself.

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class ReviewRequestDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override;

  void OnReviewYes();
  void OnReviewNo();

 protected:
  void OnClosed() override;
};

void BuildReviewRequestDialog(platform::Scene scene);

}  // namespace qv
