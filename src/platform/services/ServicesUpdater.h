#pragma once
// The persistent component that delivers the shared service stand-ins' answers: one pump per frame, so their
// answers reach the game on the main thread, on later frames, as a real service's would.

#include "platform/scene/Component.h"

namespace qv::platform {

class ServicesUpdater : public Component {
 public:
  void Update() override;
  // One frame of every shared stand-in.
  static void PumpShared();
};

}  // namespace qv::platform
