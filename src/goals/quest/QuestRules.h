#pragma once
// The quest mode's rules apart from any screen: which rows the quest list shows (and where the gaps between
// stage groups go), when an uncleared quest may be started again, what a row's texts mean (huge numbers, the
// battle time), which accessories count in a quest, and what a first clear writes into the save record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/masterdata/GoalRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/save/GameData.h"
#include "core/time/TimeValidationResult.h"

namespace qv::QuestRules {

// One entry of the list, top to bottom: a quest row, or a spacer between two stage groups (row null).
struct ListEntry {
  std::shared_ptr<const QuestData> row;  // null: a spacer
  bool isReached = false;                // the stage is reached: the row opens its detail; else it shows its lock
  bool isCleared = false;
  bool IsSpacer() const { return row == nullptr; }
};

// The list for the player's cleared quests and cleared-stage count. The rows are read in reverse sheet order; a
// spacer goes before a row whose stage is above the one of the row read before it, unless the list is still
// empty. A row is listed when its prerequisite is cleared (or it has none) and its stage is reached or it is
// not invisible. A spacer never ends the list.
std::vector<ListEntry> BuildList(const std::vector<std::shared_ptr<const QuestData>>& rows,
                                 const std::vector<int>& clearedQuestIdList, int clearedStageCount);

bool IsCleared(const std::vector<int>& clearedQuestIdList, int questId);

// Whether the detail's start button may be pressed, and for how long it waits when not.
struct Challenge {
  enum class State {
    Challengeable,  // the start button is on
    Waiting,        // a countdown of `countdownSeconds`, then challengeable
    Unknown,        // the clock could not be trusted: the lock shows "-" and the start stays off
  };
  State state = State::Unknown;
  double countdownSeconds = 0;
};

// A cleared quest is challengeable at once. For an uncleared one the clock check decides first (Success and
// TimeOut count as valid), then the seconds since the last start of an uncleared quest: 43200 or more is
// challengeable, less waits 43200 − elapsed + 1 seconds (a start in the future waits longer than 12 hours).
Challenge DecideChallenge(bool isCleared, TimeValidationResult result, double elapsedSeconds);

// Seconds from one packed save-record time to another (negative when `to` lies before `from`).
double ElapsedSeconds(std::int64_t from, std::int64_t to);

// A huge number written "M_E" (M × 10^E) or "M" (E = 0), as the quest sheet writes boss HP and hero power; none
// for a text that is not of that form.
std::optional<InfiniteFloat> ParseHuge(std::string_view text);

// The battle time of a quest: its `time`, or the boss battle's normal time when that is 0 or less.
float BattleTime(const QuestData& row);

// The accessory ids of the row that the player owns, in the row's order: only those count in the quest.
std::vector<int> CountedAccessoryIds(const QuestData& row, const OrderedMap<int, int>& ownedAccessoryLevels);

// The companions of the quest party: (companion id, level) for every level above 0 of the row, in id order.
std::vector<std::pair<int, int>> PartyLevels(const QuestData& row);

// What a clear writes into the save record (the caller saves afterwards). Nothing for a quest cleared before:
// returns false. On a first clear the costume is added at level 1 when absent, else it rises by one unless it
// is at `costumeMaxLevel` already; the quest joins the cleared list either way; returns true.
bool ApplyFirstClear(GameData& gameData, const QuestData& row, int costumeMaxLevel);

// The start of a quest that was not cleared before stamps `now` as the last start (the 12 hours count from it,
// whatever the battle's end); a replay of a cleared quest keeps the stamp. Returns whether it stamped.
bool StampStart(GameData& gameData, bool isCleared, std::int64_t now);

}  // namespace qv::QuestRules
