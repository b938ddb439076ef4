#pragma once
// The player's choice of screen orientations (stored as its number under "ScreenRotateState").

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class ScreenRotateState : int {
  Free = 0,
  LandscapeOnly = 1,
  PortraitOnly = 2,
};

inline constexpr EnumNameTable<ScreenRotateState, 3> ScreenRotateStateNames{{
    {ScreenRotateState::Free, "Free"},
    {ScreenRotateState::LandscapeOnly, "LandscapeOnly"},
    {ScreenRotateState::PortraitOnly, "PortraitOnly"},
}};

inline std::string ToString(ScreenRotateState value) { return EnumName(value, ScreenRotateStateNames); }

}  // namespace qv
