#pragma once
// Plays the click effect of the toggle on its object when it turns on (turning off plays nothing).

#include <string>

#include "platform/scene/Component.h"

namespace qv {

class ToggleEventReceiver : public platform::Component {
 public:
  // Set by the screen: a name under "Sounds/SE/".
  std::string onClickPlaySEFilename;

  void Awake() override;
};

}  // namespace qv
