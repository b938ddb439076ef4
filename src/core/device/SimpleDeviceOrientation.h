#pragma once
// The device's orientation reduced to portrait or landscape ("Unkown" is the name the analytics report).

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class SimpleDeviceOrientation : int {
  Unkown = 0,
  Portrait = 1,
  Landscape = 2,
};

inline constexpr EnumNameTable<SimpleDeviceOrientation, 3> SimpleDeviceOrientationNames{{
    {SimpleDeviceOrientation::Unkown, "Unkown"},
    {SimpleDeviceOrientation::Portrait, "Portrait"},
    {SimpleDeviceOrientation::Landscape, "Landscape"},
}};

inline std::string ToString(SimpleDeviceOrientation value) { return EnumName(value, SimpleDeviceOrientationNames); }

}  // namespace qv
