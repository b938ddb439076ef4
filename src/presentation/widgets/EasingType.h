#pragma once
// How a tween's progress reaches its step: unchanged, or through the ease-in-out curve 3t² − 2t³.

#include <cstdint>

namespace qv {

enum class EasingType : std::int32_t { Linear = 0, Smooth = 1 };

}  // namespace qv
