// The quest mode's rules: the list (prerequisites, stages, invisible rows, spacers), when a quest may be started,
// the sheet's texts, the accessories that count and what a clear writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "goals/quest/QuestRules.h"

using namespace qv;
using namespace qv::QuestRules;

namespace {

// Builds one sheet row for the cases below. A questId of 0 means no prerequisite: Row(1, 80) is
// listed with nothing cleared, while Row(2, 150, 1) needs quest 1 in the cleared list.
std::shared_ptr<const QuestData> Row(int id, int stage, int questId = 0, bool invisible = false) {
  auto row = std::make_shared<QuestData>();
  row->id = id;
  row->stage = stage;
  row->questId = questId;
  row->isInvisible = invisible;
  // Row(1, 80) therefore carries costume 1001, the key the QuestClear tests look up; change the
  // offset and those tests must change with it.
  row->costumeId = 1000 + id;
  return row;
}

// The list as text, top to bottom: "1" a reached row, "1L" a locked one, "1C" a cleared one, "|" a spacer.
std::string Shown(const std::vector<ListEntry>& list) {
  std::string text;
  for (const auto& entry : list) {
    if (!text.empty()) text += ' ';
    // Tested before entry.row is used, so a spacer's row is not read here.
    if (entry.IsSpacer()) {
      text += '|';
      continue;
    }
    text += std::to_string(entry.row->id);
    if (!entry.isReached) text += 'L';
    if (entry.isCleared) text += 'C';
  }
  return text;
}

}  // namespace

// The expected text runs opposite to the sheet: rows {1, 2} come out as "2 1". The spacer follows
// that order too: from the sheet's end, quest 2 at stage 80 comes first, then quest 1 at the
// higher stage 150, so a "|" stands between them.
TEST(QuestList, RowsAreListedByPrerequisiteStageAndVisibility) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<const QuestData>> rows;
    std::vector<int> cleared;
    int stage;
    std::string shown;
  };
  // A stage that is too low has two outcomes. An ordinary row with its prerequisite met stays
  // listed with L, as quest 2 (stage 150) at stage 100; an invisible one is left out, as quest 3
  // (stage 400) at 399. Quest 9 is in no cleared list, so the rows that need it are hidden and
  // must not leave their spacers behind.
  const std::vector<Case> cases = {
      {"quest 1 below its stage shows its lock", {Row(1, 80)}, {}, 10, "1L"},
      {"quest 1 at its stage opens", {Row(1, 80)}, {}, 80, "1"},
      {"a prerequisite not cleared hides the row", {Row(1, 80), Row(2, 150, 1)}, {}, 200, "1"},
      {"a cleared prerequisite lists it, locked below its stage", {Row(1, 80), Row(2, 150, 1)}, {1}, 100, "2L 1C"},
      {"a cleared prerequisite lists it, open at its stage", {Row(1, 80), Row(2, 150, 1)}, {1}, 150, "2 1C"},
      {"an invisible row waits for its stage", {Row(1, 80), Row(3, 400, 1, true)}, {1}, 399, "1C"},
      {"an invisible row at its stage shows", {Row(1, 80), Row(3, 400, 1, true)}, {1}, 400, "3 1C"},
      {"equal stages sit together", {Row(1, 80), Row(2, 80)}, {}, 80, "2 1"},
      {"a rising stage in reverse order gets a spacer before it", {Row(1, 150), Row(2, 80)}, {}, 150, "2 | 1"},
      {"no spacer before the first row", {Row(1, 150)}, {}, 150, "1"},
      {"a spacer before a row that is not listed does not trail", {Row(1, 150, 9), Row(2, 80)}, {}, 150, "2"},
      {"two spacers before hidden rows do not trail", {Row(1, 300, 9), Row(2, 200, 9), Row(3, 80)}, {}, 300, "3"},
      {"the last real row is kept", {Row(1, 80), Row(2, 80, 1), Row(3, 80, 2)}, {1, 2}, 80, "3 2C 1C"},
      {"an empty sheet lists nothing", {}, {}, 80, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(BuildList(c.rows, c.cleared, c.stage)), c.shown) << c.name;
}

// The interval is 43200 seconds and its end is inclusive. While waiting, the countdown is 43201 -
// elapsed, one second more than what is left: 43199 gives 2, 0 gives 43201 and -3600 gives 46801.
// Success and TimeOut share this rule; the other clock results give Unknown with no countdown,
// however much time has passed. A cleared quest ignores both inputs.
TEST(QuestChallengeRule, ClearedAtOnceElseTheClockAndTheIntervalDecide) {
  using State = Challenge::State;
  using R = TimeValidationResult;
  struct Case {
    bool cleared;
    R result;
    double elapsed;
    State state;
    double countdown;
  };
  const std::vector<Case> cases = {
      {true, R::OffLine, 0, State::Challengeable, 0},
      {true, R::HardwareTimeShiftFaster, 10, State::Challengeable, 0},
      {false, R::Success, 43200, State::Challengeable, 0},
      {false, R::Success, 43199, State::Waiting, 2},
      {false, R::TimeOut, 43200, State::Challengeable, 0},
      {false, R::TimeOut, 43199, State::Waiting, 2},
      {false, R::Success, 0, State::Waiting, 43201},
      {false, R::Success, -3600, State::Waiting, 46801},  // a clock set back waits longer
      {false, R::OffLine, 43200, State::Unknown, 0},
      {false, R::OffLine, 43199, State::Unknown, 0},
      {false, R::HardwareTimeShiftFaster, 43200, State::Unknown, 0},
      {false, R::HardwareTimeShiftFaster, 43199, State::Unknown, 0},
      {false, R::HardwareTimeShiftLater, 43200, State::Unknown, 0},
      {false, R::HardwareTimeShiftLater, 43199, State::Unknown, 0},
  };
  for (const auto& c : cases) {
    const Challenge got = DecideChallenge(c.cleared, c.result, c.elapsed);
    EXPECT_EQ(got.state, c.state) << ToString(c.result) << " " << c.elapsed << " cleared " << c.cleared;
    EXPECT_DOUBLE_EQ(got.countdownSeconds, c.countdown) << ToString(c.result) << " " << c.elapsed;
  }
}

TEST(QuestChallengeRule, ElapsedSecondsCountFromTheStoredStart) {
  const auto start = PackedDateTime::FromUtc(std::chrono::sys_days{std::chrono::year{2026} / 5 / 1});
  const auto later =
      PackedDateTime::FromUtc(std::chrono::sys_days{std::chrono::year{2026} / 5 / 1} + std::chrono::seconds{43199});
  EXPECT_DOUBLE_EQ(ElapsedSeconds(start, later), 43199);
  // The difference keeps its sign when the clock runs backwards; the -3600 row of the table above
  // depends on negative values getting through.
  EXPECT_DOUBLE_EQ(ElapsedSeconds(later, start), -43199);
}

// ParseHuge reads "mantissa_exponent", and a text without an underscore has exponent 0. An empty
// half, trailing characters or a negative exponent yield no value at all, not a partial one.
TEST(QuestSheetTexts, HugeNumbersAndTheBattleTime) {
  struct Case {
    const char* text;
    std::optional<InfiniteFloat> value;
  };
  const std::vector<Case> cases = {
      {"15_6", InfiniteFloat::CreateInstance(15, 6)},
      {"7", InfiniteFloat::CreateInstance(7, 0)},
      {"2.5_6", InfiniteFloat::CreateInstance(2.5f, 6)},
      {"3_0", InfiniteFloat::CreateInstance(3, 0)},
      {"", std::nullopt},
      {"_6", std::nullopt},
      {"15_", std::nullopt},
      {"15_x", std::nullopt},
      {"abc", std::nullopt},
      {"15_-3", std::nullopt},
      {"1e5x", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ParseHuge(c.text);
    // Must stop the test on a mismatch: the comparison below dereferences c.value whenever got is
    // set, which needs both to hold a value.
    ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
    if (got) {
      EXPECT_TRUE(got->Equals(*c.value)) << c.text;
    }
  }
  // 15 × 10^6 is fifteen million: 15 in the millions.
  const InfiniteFloat fifteenMillion = *ParseHuge("15_6");
  EXPECT_FLOAT_EQ(fifteenMillion.Value(), 15);
  EXPECT_EQ(fifteenMillion.Index(), 6);
  // The same number written two ways must compare equal: 15 × 10^7 is 150 × 10^6.
  EXPECT_TRUE(ParseHuge("15_7")->Equals(InfiniteFloat::CreateInstance(150, 6)));

  QuestData row;
  // Zero and negative times fall back to 30 seconds; a positive one is kept as it is, even below
  // one second.
  const std::vector<std::pair<float, float>> times = {{0, 30}, {-5, 30}, {40, 40}, {0.5f, 0.5f}};
  for (auto [time, expected] : times) {
    row.time = time;
    EXPECT_FLOAT_EQ(BattleTime(row), expected) << time;
  }
}

// The owned map goes from accessory id to an amount, and the amount does not weigh in: owning
// three of accessory 1 still yields its id once.
TEST(QuestSheetTexts, OnlyListedAccessoriesThePlayerOwnsCount) {
  struct Case {
    const char* listed;
    OrderedMap<int, int> owned;
    std::vector<int> counted;
  };
  const std::vector<Case> cases = {
      {"1,2", {{1, 3}, {2, 1}}, {1, 2}},  // listed and owned
      {"1,2", {{2, 5}}, {2}},             // listed, one not owned
      {"1", {{1, 1}, {4, 9}}, {1}},       // owned but not listed
      {"", {{1, 1}}, {}},                 // none listed
      {"3, 5", {}, {}},                   // none owned
  };
  for (const auto& c : cases) {
    QuestData row;
    row.reincarnationAccessoriesId = c.listed;
    EXPECT_EQ(CountedAccessoryIds(row, c.owned), c.counted) << c.listed;
  }
}

// A companion's id is its position in the text, counted from 1. A level of 0 drops the companion
// but keeps its place, so 80 in third position belongs to companion 3, not 2.
TEST(QuestSheetTexts, ThePartyIsEveryCompanionWithALevel) {
  QuestData row;
  row.companionsLevel = "120,0,80,0,5";
  EXPECT_EQ(PartyLevels(row), (std::vector<std::pair<int, int>>{{1, 120}, {3, 80}, {5, 5}}));
  row.companionsLevel = "0,0,0,0,0";
  EXPECT_TRUE(PartyLevels(row).empty());
}

TEST(QuestClear, AFirstClearGivesTheCostumeAndRecordsTheQuest) {
  struct Case {
    const char* name;
    std::optional<int> ownedLevel;
    int maxLevel;
    int level;
  };
  const std::vector<Case> cases = {
      {"absent: level 1", std::nullopt, 5, 1},
      {"owned: one level up", 2, 5, 3},
      {"at the highest level: unchanged", 5, 5, 5},
  };
  for (const auto& c : cases) {
    GameData data;
    // With no owned level the key stays out of the dictionary, which is a different start from an
    // entry at level 0.
    if (c.ownedLevel) data.costumeLevelDictionary.Add(1001, *c.ownedLevel);
    // The answer is true even when the costume is already at its highest level, since the clear
    // itself is still new and gets recorded.
    EXPECT_TRUE(ApplyFirstClear(data, *Row(1, 80), c.maxLevel)) << c.name;
    EXPECT_EQ(data.costumeLevelDictionary.at(1001), c.level) << c.name;
    EXPECT_EQ(data.clearedQuestIdList, std::vector<int>{1}) << c.name;
  }
}

TEST(QuestClear, AReplayGivesNothingAndKeepsTheInterval) {
  GameData data;
  data.costumeLevelDictionary.Add(1001, 1);
  data.clearedQuestIdList = {1};
  // Differs from the 99999 passed below, so a stamp written by mistake would show.
  data.lastQuestPlayTime = 12345;
  EXPECT_FALSE(ApplyFirstClear(data, *Row(1, 80), 5));
  // IsCleared supplies the flag that decides the stamp: quest 1 is in the list, so the stored time
  // stays; quest 2 further down is not, so it is replaced.
  EXPECT_FALSE(StampStart(data, IsCleared(data.clearedQuestIdList, 1), 99999));
  EXPECT_EQ(data.costumeLevelDictionary.at(1001), 1);
  EXPECT_EQ(data.clearedQuestIdList, std::vector<int>{1});
  EXPECT_EQ(data.lastQuestPlayTime, 12345);

  // The start of an uncleared quest stamps the time, whatever comes after.
  EXPECT_TRUE(StampStart(data, IsCleared(data.clearedQuestIdList, 2), 99999));
  EXPECT_EQ(data.lastQuestPlayTime, 99999);
}
