#pragma once
// The texts of power-up effects shown by upgrade rows, accessories, costumes and companion skills, in the
// language in force: "+25%", "+3", "+1m30s" or nothing. The kind of each category comes from the rules
// (rules/StatusType.h); the numbers and time words come from the language manager, which is why these texts
// live beside it rather than with the rules.

#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "rules/StatusType.h"

namespace qv::GameLogic {

// The localised whole-number text of a huge number (the English form without a language manager).
std::string LocalizeInt(const InfiniteFloat& value);
// The short duration text with every unit from days down to minutes, and seconds when `useSeconds` (a stopwatch
// text without a language manager).
std::string LocalizedDuration(float seconds, bool useSeconds = true);

// A huge value for a category: the type's text with isNonSub false.
std::string ToStatusString(const InfiniteFloat& value, PowerUpCategory category, bool isShowPlus);
// A huge value: Percent shows the part above one (all of it with isNonSub) as a whole percentage, with a plus
// sign on request; Int the localised whole number; Time the duration of the float value; Release nothing.
std::string ToStatusString(const InfiniteFloat& value, StatusType statusType, bool isShowPlus, bool isNonSub);
// A float value for a category: the type's text.
std::string ToStatusString(float value, PowerUpCategory category);
// A float value: non-negative values always carry a plus sign.
std::string ToStatusString(float value, StatusType statusType);

}  // namespace qv::GameLogic
