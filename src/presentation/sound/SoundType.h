#pragma once
// The three sound channels: one music track, the effects and the voices.

namespace qv {

enum class SoundType { BGM = 0, SE = 1, Voice = 2 };

}  // namespace qv
