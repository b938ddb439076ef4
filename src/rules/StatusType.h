#pragma once
// How the effect of a power-up reads on screen: a signed percentage of the part above one, a whole number, a
// signed duration, or nothing for an effect that only unlocks something. The texts themselves are made by the
// localisation (presentation/localization/StatusText.h), which knows the language's numbers and time words.

#include <cstdint>

#include "core/types/EnumNames.h"
#include "rules/PowerUpTypes.h"

namespace qv {

enum class StatusType : std::int32_t { Percent = 0, Int = 1, Time = 2, Release = 3 };

inline constexpr EnumNameTable<StatusType, 4> StatusTypeNames{{
    {StatusType::Percent, "Percent"},
    {StatusType::Int, "Int"},
    {StatusType::Time, "Time"},
    {StatusType::Release, "Release"},
}};

namespace GameLogic {
StatusType ToStatusType(PowerUpCategory category);
}  // namespace GameLogic

}  // namespace qv
