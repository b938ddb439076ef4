#pragma once
// Connects the rules to the layer below them at start-up: the save record's prestige reset and version
// converters get GameLogic's formulas, and the companions' evolutions read the saved game's accessories.

namespace qv {

void InstallGameRules();

}  // namespace qv
