#pragma once
// The launch scene, the first one the engine loads: its transition service makes the boot decision.

#include "platform/scene/SceneManager.h"

namespace qv {

// The launch scene's content: the screen fade, the transition service and the pointer events, all kept for the
// whole run.
void BuildLaunchScene(platform::Scene scene);

}  // namespace qv
