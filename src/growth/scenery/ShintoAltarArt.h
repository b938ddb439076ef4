#pragma once
// The altar's model: the shrine's sprite with its animator. "Open" swings the doors open with a little hop and
// keeps them open with the light inside pulsing; "Close" shuts them again. The one grade the hero reaches is the
// first step (level 1).

#include <string>
#include <vector>

#include "growth/scenery/ShintoAltarManager.h"

namespace qv::ShintoAltarArt {

inline constexpr const char* ModelPath = "Scenery/ShintoAltarModel";
inline constexpr const char* ClosedSprite = "Scenery/ShintoAltar";
inline constexpr const char* OpenSprite = "Scenery/ShintoAltarOpen";
inline constexpr float OpenSeconds = 0.4f;
inline constexpr float CloseSeconds = 0.3f;

// Registers the model's template (once).
void RegisterTemplates();
// The grade steps of the main scene's altar.
std::vector<ShintoAltarGradeUpData> GradeSteps();

}  // namespace qv::ShintoAltarArt
