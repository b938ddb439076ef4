#pragma once
// Plays the click sounds of the button on its object, in this order: a random effect name (on the voice
// channel), a random voice, then the click effect; each only when set.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace qv {

class ButtonEventReceiver : public platform::Component {
 public:
  // Set by the screen: names under "Sounds/SE/" and "Sounds/VOICE/".
  std::string onClickPlaySEFilename;
  std::vector<std::string> randomPlaySEFilenames;
  std::vector<std::string> randomPlayVoiceFilenames;

  void Awake() override;

 private:
  void OnClick() const;
};

}  // namespace qv
