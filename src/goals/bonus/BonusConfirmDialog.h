#pragma once
// The answer of the offers paid by a rewarded video (the regular bonus, the comeback bonus, the VIP reward): exactly
// one of the two cached callbacks runs. Yes runs its callback at once and the dialog goes without its hide clip;
// no, the back key and any other close play the hide clip, at whose end the no callback runs (an offer without a
// no callback passes an empty tag).

#include <string>

#include "presentation/dialogs/DialogManagerParent.h"
#include "presentation/scenes/GameScenes.h"

namespace qv {

class BonusConfirmDialog : public DialogManagerParent {
 public:
  void OnYes();
  void OnNo();
  void Hide() override;

 protected:
  BonusConfirmDialog(GameScenes scene, std::string yesCallbackTag, std::string noCallbackTag);
  void OnClosed() override;

 private:
  GameScenes scene_;
  std::string yesCallbackTag_;
  std::string noCallbackTag_;
  bool answered_ = false;
};

}  // namespace qv
