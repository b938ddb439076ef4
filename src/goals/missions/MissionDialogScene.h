#pragma once
// The scene "MissionDialog": the missions dialog in both layouts on the dialog kit, with its mission and waiting
// rows.

#include "platform/scene/Scene.h"

namespace qv {

void BuildMissionDialog(platform::Scene scene);

}  // namespace qv
