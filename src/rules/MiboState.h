#pragma once
// The hero's look by unlocked skill; 1 to 6 are also the skill ids (1 laser ... 6 cutter).

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class MiboState : int {
  None = -1,
  Default = 0,
  Laser = 1,
  MachineGun = 2,
  PowerUp = 3,
  Critical = 4,
  PointUp = 5,
  Cutter = 6,
};

inline constexpr EnumNameTable<MiboState, 8> MiboStateNames{{
    {MiboState::None, "None"},
    {MiboState::Default, "Default"},
    {MiboState::Laser, "Laser"},
    {MiboState::MachineGun, "MachineGun"},
    {MiboState::PowerUp, "PowerUp"},
    {MiboState::Critical, "Critical"},
    {MiboState::PointUp, "PointUp"},
    {MiboState::Cutter, "Cutter"},
}};

inline std::string ToString(MiboState value) { return EnumName(value, MiboStateNames); }

}  // namespace qv
