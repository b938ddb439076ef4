// The album's rules: what a player has reached, what each tab lists, and the stage row a scene stands on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/StageRows.h"
#include "goals/album/AlbumRules.h"
#include "platform/io/Log.h"

using namespace qv;

namespace {

// The requirement is read in two ways: for a stage scene it is a number of cleared stages, for a
// quest scene the id of a quest that must be in the cleared list.
std::shared_ptr<const CutInTitleData> Title(int id, bool quest, CutInCategory category, int requirement) {
  auto row = std::make_shared<CutInTitleData>();
  row->id = id;
  row->isQuest = quest;
  row->category = static_cast<int>(category);
  row->requirement = requirement;
  row->textId = 19000 + id;
  return row;
}

GameData Record(int clearedStages, std::vector<int> clearedQuests) {
  GameData data;
  data.clearedStageCount = clearedStages;
  data.clearedQuestIdList = std::move(clearedQuests);
  return data;
}

// Ordinary scenes are listed from the start and merely marked as not reached, while the two extra
// categories stay hidden until reached. At 25 cleared stages scene 4 (needs 20) appears, but scene
// 5 (needs 30) is absent, not listed as locked.
TEST(AlbumRules, EachTabListsItsScenesAndTheExtraOnesOnlyOnceReached) {
  using C = CutInCategory;
  const AlbumRules::TitleRows rows{Title(1, false, C::Tutorial, 0),        Title(2, false, C::BeginStage, 2),
                                   Title(3, false, C::BeginBoss, 10),      Title(4, false, C::BeginStageExtra, 20),
                                   Title(5, false, C::BeginBossExtra, 30), Title(6, false, C::EndBoss, 40),
                                   Title(51, true, C::BeginBoss, 1),       Title(52, true, C::EndBoss, 2)};
  struct Case {
    const char* name;
    GameData record;
    bool quest;
    std::vector<std::pair<int, bool>> listed;  // id, reached
  };
  // Requirements are inclusive: 10 cleared stages reach the scene that asks for 10. The quest
  // cases keep 40 cleared stages to show that stages do not unlock quest scenes.
  for (const Case& c : {
           Case{"a new player", Record(0, {}), false, {{1, true}, {2, false}, {3, false}, {6, false}}},
           Case{"stage 10 cleared", Record(10, {}), false, {{1, true}, {2, true}, {3, true}, {6, false}}},
           Case{"the first extra reached",
                Record(25, {}),
                false,
                {{1, true}, {2, true}, {3, true}, {4, true}, {6, false}}},
           Case{
               "everything", Record(40, {}), false, {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}}},
           Case{"no quest cleared", Record(40, {}), true, {{51, false}, {52, false}}},
           Case{"the second quest cleared", Record(40, {2}), true, {{51, false}, {52, true}}},
       }) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, bool>> listed;
    for (const auto& entry : AlbumRules::Entries(rows, c.quest, c.record))
      listed.emplace_back(entry.row->id, entry.reached);
    // Comparing vectors also checks that the entries keep the order of the rows.
    EXPECT_EQ(listed, c.listed);
  }
}

// The two answers depend on different parts of the record. The ending needs 800 cleared stages,
// the tabs need a cleared quest, and neither brings the other: 801 stages without a quest still
// show no tabs.
TEST(AlbumRules, TheEndingAndTheTabsComeLate) {
  struct Case {
    int stages;
    std::vector<int> quests;
    bool ending, tabs;
  };
  for (const Case& c : {Case{799, {}, false, false}, Case{800, {}, true, false}, Case{801, {}, true, false},
                        Case{0, {3}, false, true}}) {
    SCOPED_TRACE(std::to_string(c.stages) + " stages, " + std::to_string(c.quests.size()) + " quests");
    const GameData record = Record(c.stages, c.quests);
    EXPECT_EQ(AlbumRules::ShowsEnding(record), c.ending);
    EXPECT_EQ(AlbumRules::ShowsTabs(record), c.tabs);
  }
}

// The mark follows the category alone. Both categories that begin a boss carry it, but EndBoss
// does not, despite its name.
TEST(AlbumRules, TheBossMarkIsForTheBossScenes) {
  using C = CutInCategory;
  for (auto [category, boss] :
       {std::pair{C::Tutorial, false}, std::pair{C::BeginStage, false}, std::pair{C::BeginBoss, true},
        std::pair{C::BeginStageExtra, false}, std::pair{C::BeginBossExtra, true}, std::pair{C::EndBoss, false}}) {
    SCOPED_TRACE(static_cast<int>(category));
    EXPECT_EQ(AlbumRules::ShowsBoss(*Title(1, false, category, 1)), boss);
  }
}

// Builds rows with ids counting from 1, each limit being the last stage its row covers. With {50,
// 100, 200}, row 2 stands for stages 51 to 100.
std::vector<std::shared_ptr<const StageData>> Stages(std::initializer_list<int> limits) {
  std::vector<std::shared_ptr<const StageData>> rows;
  int id = 0;
  for (int limit : limits) {
    auto row = std::make_shared<StageData>();
    row->id = ++id;
    row->stageCount = limit;
    row->backgroundId = 100 + id;
    rows.push_back(row);
  }
  return rows;
}

// The first row whose limit is not below the stage wins, so 50 gives row 1 and 51 gives row 2. A
// stage past the last limit is reduced by that limit until it fits: 375 - 200 = 175, which is row
// 3. When the last limit cannot reduce it, the first row is the answer.
TEST(AlbumRules, AStageBeyondTheSheetStepsBackByTheLastRowsCount) {
  struct Case {
    std::initializer_list<int> limits;
    int stage;
    int rowId;
  };
  for (const Case& c : {Case{{50, 100, 200}, 1, 1}, Case{{50, 100, 200}, 50, 1}, Case{{50, 100, 200}, 51, 2},
                        Case{{50, 100, 200}, 200, 3}, Case{{50, 100, 200}, 201, 1},  // one step back: stage 1
                        Case{{50, 100, 200}, 375, 3},                                // 175
                        Case{{50, 100, 200}, 1251, 2},                               // six steps back: stage 51
                        Case{{50, 100, 0}, 500, 1},  // a last count of 0 cannot be stepped by
                        Case{{50, -4}, 9, 1}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    const auto rows = Stages(c.limits);
    // The limit's field is passed as a member pointer, so the lookup is not tied to one column of
    // the row.
    const auto row = AlbumRules::RowOfStage(rows, c.stage, &StageData::stageCount);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, c.rowId);
  }
  // With no rows there is no first row to fall back on, so the result is null and callers have to
  // check for it.
  EXPECT_EQ(AlbumRules::RowOfStage(Stages({}), 5, &StageData::stageCount), nullptr);
  // Created only after the cases above, since some of them also end at the first row and their
  // warnings would spoil the count.
  platform::LogCapture log;
  AlbumRules::RowOfStage(Stages({10, 0}), 30, &StageData::stageCount);
  EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 1u) << "the stop at the first row is logged";
}

}  // namespace
