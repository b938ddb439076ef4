#pragma once
// GameLogic: every balance constant and formula of the game, and the power-up registry through which every
// source of a modifier acts. One header per topic; this one gathers them all.

#include "rules/BonusFormulas.h"
#include "rules/CompanionFormulas.h"
#include "rules/EnemyFormulas.h"
#include "rules/FormulaCache.h"
#include "rules/GameLogicConstants.h"
#include "rules/PlayerFormulas.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"
#include "rules/ReincarnationFormulas.h"
