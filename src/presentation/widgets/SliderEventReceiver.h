#pragma once
// Plays the effect of the slider on its object at every change of its value (once per value change while
// dragging); the clip is loaded once and kept by the sound manager.

#include <string>

#include "platform/scene/Component.h"

namespace qv {

class SliderEventReceiver : public platform::Component {
 public:
  // Set by the screen: a name under "Sounds/SE/".
  std::string onClickPlaySEFilename;

  void Awake() override;
};

}  // namespace qv
