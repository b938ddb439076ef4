/*
 * Feeds small JSON texts to the master data loader and checks the rows that come out, then calls
 * the row classes' own helpers on rows filled by hand. JsonToArray returns rows of a type fixed at
 * compile time, while GetJsonArray picks the class by name and returns base pointers that the
 * tests cast down. Bad sheet data has to surface as a JsonFieldError whose text names the row or
 * the field. Random choices use fixed seeds, so the results repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/JsonHelper.h"
#include "core/masterdata/StageRows.h"
#include "core/save/Serialization.h"

using namespace qv;

TEST(MasterRows, MissingKeysKeepClassDefaultsAndUnknownKeysAreIgnored) {
  const auto subEnemies = JsonHelper::JsonToArray<SubEnemyData>(
      R"([{"id":3,"ratio":2.5,"templateName":"Slime","isNormal":true,"colour":"green"},{"id":666,"position":0}])");
  ASSERT_EQ(subEnemies.size(), 2u);
  EXPECT_EQ(subEnemies[0].id, 3);
  EXPECT_FLOAT_EQ(subEnemies[0].ratio, 2.5f);
  // The key is absent in the first row, so the class default -1 stays. The explicit 0 in the
  // second row must survive, which shows that 0 is not taken for a missing value.
  EXPECT_EQ(subEnemies[0].position, -1);
  EXPECT_TRUE(subEnemies[0].isNormal);
  EXPECT_EQ(subEnemies[1].position, 0);
  EXPECT_EQ(subEnemies[1].templateName, "");

  const auto cutIns = JsonHelper::JsonToArray<CutInData>(R"([{"id":1,"stage":15,"isStory":true}])");
  EXPECT_FLOAT_EQ(cutIns[0].autoNext, -1.0f);
  EXPECT_EQ(cutIns[0].stage, 15);

  const auto accessories = JsonHelper::JsonToArray<ReincarnationAccessoryData>(R"([{"id":4}])");
  EXPECT_EQ(accessories[0].levelLimit, -1);
  EXPECT_FLOAT_EQ(accessories[0].lvUpRate, 1.0f);
  EXPECT_FLOAT_EQ(accessories[0].lvMagnification, 1.0f);

  const auto quests = JsonHelper::JsonToArray<QuestData>(R"([{"id":1}])");
  EXPECT_EQ(quests[0].companionsLevel, "0,0,0,0,0");
  EXPECT_EQ(quests[0].miboCount, -1);
  EXPECT_FLOAT_EQ(quests[0].bossSpeed, 1.0f);

  EXPECT_TRUE(JsonHelper::JsonToArray<AreaData>("[]").empty());
}

TEST(MasterRows, DerivedClassesReadTheirBaseFieldsToo) {
  const RowList bosses = JsonHelper::GetJsonArray(
      R"([{"id":1014,"templateName":"Warden","nameId":13014,"magnification":2.5}])", "BossData");
  ASSERT_EQ(bosses.size(), 1u);
  // The list holds base class pointers, so the cast proves that the name "BossData" made a real
  // BossData and not just a row with the same fields.
  const auto* boss = dynamic_cast<const BossData*>(bosses[0].get());
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->id, 1014);
  EXPECT_EQ(boss->templateName, "Warden");
  EXPECT_FLOAT_EQ(boss->magnification, 2.5f);
  EXPECT_NE(dynamic_cast<const EnemyData*>(bosses[0].get()), nullptr);

  const auto lines = JsonHelper::GetJsonArray(
      R"([{"id":7,"category":2,"characterIdLeft":8,"textId":20007,"stage":51,"autoNext":1.5}])", "CutInData");
  const auto* line = dynamic_cast<const CutInData*>(lines[0].get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getCharcterIdLeft(), 2);  // the cat is shown as character 2
  EXPECT_FLOAT_EQ(line->autoNext, 1.5f);
  // Check wants both the stage and the category to fit: stage 51 with category 2 passes, stage 52
  // fails on the stage, and bossOnly fails on the category.
  const CutInCategory stageStart[] = {CutInCategory::BeginStage, CutInCategory::BeginStageExtra};
  EXPECT_TRUE(line->Check(51, stageStart));
  EXPECT_FALSE(line->Check(52, stageStart));
  const CutInCategory bossOnly[] = {CutInCategory::BeginBoss};
  EXPECT_FALSE(line->Check(51, bossOnly));
}

TEST(MasterRows, ValuesOfTheWrongTypeAreErrorsNamingTheField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // 4294967296 is 2^32 and would become 0 if cut to 32 bits, so the range has to be checked before
  // the value is stored. 1 is not taken for a bool nor true for a number, and an explicit null is
  // an error where a missing key is not. The last case has a row that is no object, so there is no
  // field to name and the message is searched for the row index instead.
  const Case cases[] = {
      {R"([{"id":"seven"}])", "\"id\""},
      {R"([{"id":1.5}])", "\"id\""},
      {R"([{"id":true}])", "\"id\""},
      {R"([{"id":4294967296}])", "\"id\""},
      {R"([{"isNormal":1}])", "\"isNormal\""},
      {R"([{"templateName":5}])", "\"templateName\""},
      {R"([{"ratio":"heavy"}])", "\"ratio\""},
      {R"([{"position":null}])", "\"position\""},
      {R"([{"id":1},7])", "row 1"},
  };
  for (const auto& c : cases) {
    try {
      JsonHelper::JsonToArray<SubEnemyData>(c.json);
      ADD_FAILURE() << c.json;
    } catch (const JsonFieldError& error) {
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(JsonHelper::JsonToArray<SubEnemyData>(R"([{"id":3.0}])")[0].id, 3);  // a whole float is an integer
  EXPECT_THROW(JsonHelper::JsonToArray<SubEnemyData>(R"({"id":1})"), JsonFieldError);
  // Broken JSON text is reported with the parser's own exception, while well-formed text of the
  // wrong shape gives a JsonFieldError.
  EXPECT_THROW(JsonHelper::JsonToArray<SubEnemyData>("[{\"id\":"), nlohmann::json::exception);
  EXPECT_THROW(JsonHelper::GetJsonArray("[]", "NoSuchData"), JsonFieldError);
}

TEST(MasterRows, AnErrorQuotesOnlyAShortFlatPrefixOfTheValue) {
  // These are 40000 brackets in all: a message that quoted the value whole would be at least as
  // long, and a recursive printer would go 20000 levels deep.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  const std::string longText(5000, 'x');
  const std::string sheets[] = {
      R"([{"id":)" + deep + "}]",
      "[" + deep + "]",
      R"([{"id":")" + longText + R"("}])",
      R"([{"id":{"a":)" + deep + "}}]",
  };
  for (const std::string& sheet : sheets) {
    try {
      JsonHelper::JsonToArray<SubEnemyData>(sheet);
      ADD_FAILURE() << sheet.substr(0, 40);
    } catch (const JsonFieldError& error) {
      EXPECT_LT(std::string(error.what()).size(), 160u) << error.what();
      EXPECT_NE(std::string(error.what()).find("row 0"), std::string::npos) << error.what();
    }
  }
}

namespace {
enum class Shade : int { Light = 1, Dark = 7 };
struct ShadedRow : MasterRow {
  int id = 0;
  Shade shade = Shade::Light;
  // The table pairs JSON keys with member pointers and is built once, on first use. A member left
  // out of it would be neither read nor written through it.
  static const FieldTable<ShadedRow>& Fields() {
    static const FieldTable<ShadedRow> table{{"id", &ShadedRow::id}, {"shade", &ShadedRow::shade}};
    return table;
  }
};
}  // namespace

TEST(MasterRows, EnumsAreStoredAsIntegers) {
  const auto rows = JsonHelper::JsonToArray<ShadedRow>(R"([{"id":1,"shade":7},{"id":2}])");
  EXPECT_EQ(rows[0].shade, Shade::Dark);
  EXPECT_EQ(rows[1].shade, Shade::Light);
  EXPECT_EQ(ShadedRow::Fields().Write(rows[0]), nlohmann::json::parse(R"({"id":1,"shade":7})"));
}

TEST(StageEnemyData, ChooseEnemyIdAvoidsThePreviousEnemy) {
  StageEnemyData row;
  row.enemiesId = "3,5,7";
  platform::Xoshiro256 random(99);
  bool saw3 = false, saw7 = false;
  // With 5 excluded two ids are left, and 50 draws are ample to meet both. The seed is fixed, so
  // the outcome is the same in each run.
  for (int i = 0; i < 50; ++i) {
    const int id = row.ChooseEnemyId(5, random);
    EXPECT_TRUE(id == 3 || id == 7) << id;
    saw3 |= id == 3;
    saw7 |= id == 7;
  }
  EXPECT_TRUE(saw3 && saw7);

  row.enemiesId = "5";
  EXPECT_EQ(row.ChooseEnemyId(5, random), 5);
  row.enemiesId = "5,5";  // every entry equals the previous enemy: any of them, no crash
  EXPECT_EQ(row.ChooseEnemyId(5, random), 5);
  row.enemiesId = "4, 9";
  EXPECT_EQ(row.ChooseEnemyId(4, random), 9);
  row.enemiesId = "";
  EXPECT_THROW(row.ChooseEnemyId(0, random), std::invalid_argument);
}

TEST(StageEnemyData, ChooseBossIdIsRepeatableForASeed) {
  StageEnemyData row;
  row.bossesId = "1101,1102,1103,1104";
  for (int seed : {0, 1, 57, 10057, -3}) EXPECT_EQ(row.ChooseBossId(seed), row.ChooseBossId(seed));
  std::map<int, int> seen;
  // 400 seeds over four bosses give about 100 each when spread evenly, so the floor of 60 leaves
  // room for chance but catches a lopsided choice.
  for (int seed = 1; seed <= 400; ++seed) ++seen[row.ChooseBossId(seed)];
  EXPECT_EQ(seen.size(), 4u);
  for (const auto& [id, count] : seen) EXPECT_GT(count, 60) << id;
  row.bossesId = "1014";
  EXPECT_EQ(row.ChooseBossId(7), 1014);
}

TEST(CompanionEvolutionData, ConditionsNeedEveryAccessory) {
  CompanionEvolutionData row;
  row.conditionsString = "10,12";
  EXPECT_EQ(row.conditions(), (std::vector<int>{10, 12}));
  // Key 12 is missing, and one accessory of two is not enough. The next map has both, in another
  // order than the condition string.
  EXPECT_FALSE(row.CheckConditions(OrderedMap<int, int>{{-1, 0}, {10, 1}}));
  EXPECT_TRUE(row.CheckConditions(OrderedMap<int, int>{{12, 3}, {10, 1}}));
}

TEST(RowDates, YearMonthDayOrMonthDayOfTheCurrentYear) {
  using namespace std::chrono;
  EXPECT_EQ(ParseRowDate("2020-12-24", 2031), local_days(year(2020) / December / 24));
  EXPECT_EQ(ParseRowDate("12-24", 2031), local_days(year(2031) / December / 24));
  EXPECT_EQ(ParseRowDate("9999-12-31", 2031), local_days(year(9999) / December / 31));
  EXPECT_EQ(ParseRowDate("02-29", 2028), local_days(year(2028) / February / 29));
  // Out-of-range parts would wrap in the calendar types (month 257 is January, year 70000 is 4464).
  for (const char* bad : {"2020", "", "12-xx", "2021-02-30", "2024-257-01", "70000-01-01", "2024-1-1-junk",
                          "2024-13-01", "0-01-01", "12-32", "2024-01-4294967297", "257-01", "-1-01", "2024--01"})
    EXPECT_THROW(ParseRowDate(bad, 2031), std::invalid_argument) << bad;

  // In a sheet a bad date is an error naming the row and the field.
  for (const char* sheet : {R"([{"id":1,"beginDate":"2024-01-01"},{"id":2,"beginDate":"2024-257-01"}])",
                            R"([{"id":1,"beginDate":""},{"id":2,"beginDate":"2024-1-1-junk"}])"}) {
    // Row numbers count from 0, so the bad second row is "row 1". An empty beginDate in the first
    // row loads, though ParseRowDate itself refuses an empty text.
    try {
      JsonHelper::JsonToArray<CostumeData>(sheet);
      ADD_FAILURE() << sheet;
    } catch (const JsonFieldError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("row 1"), std::string::npos) << what;
      EXPECT_NE(what.find("\"beginDate\""), std::string::npos) << what;
    }
  }
  EXPECT_THROW(JsonHelper::JsonToArray<RecommendCostumeData>(R"([{"id":1,"beginDate":"01-01","endDate":"13-01"}])"),
               JsonFieldError);
  // No year is passed here, so "02-29" has to load even when the test runs in a common year.
  EXPECT_EQ(
      JsonHelper::JsonToArray<RecommendCostumeData>(R"([{"id":1,"beginDate":"02-29","endDate":"2025-03-01"}])").size(),
      1u);

  CostumeData costume;
  EXPECT_TRUE(costume.IsEnable(local_seconds(local_days(year(2024) / May / 1))));
  costume.beginDate = "2024-05-02";
  // The begin date counts from its midnight: 23:00 on 1 May is too early, 00:00 on 2 May is
  // enabled. With beginDate left at its default, as checked first, 1 May was fine.
  EXPECT_FALSE(costume.IsEnable(local_days(year(2024) / May / 1) + hours(23)));
  EXPECT_TRUE(costume.IsEnable(local_seconds(local_days(year(2024) / May / 2))));
}

TEST(QuestData, CompanionLevelsAndAccessories) {
  QuestData quest;
  quest.companionsLevel = "10,0,25,0,300";
  // Positions count from 1: the third entry is 25 and the fifth is 300. A sixth throws rather than
  // passing for level 0.
  EXPECT_EQ(quest.GetCompanionLevel(3), 25);
  EXPECT_EQ(quest.GetCompanionLevel(5), 300);
  EXPECT_THROW(quest.GetCompanionLevel(6), std::out_of_range);
  EXPECT_TRUE(quest.ReincarnationAccessoryIdArray().empty());
  quest.reincarnationAccessoriesId = "2,9";
  EXPECT_EQ(quest.ReincarnationAccessoryIdArray(), (std::vector<int>{2, 9}));
}

TEST(Serialization, ListAndMapWrappers) {
  const Serialization<int> list({1, 2, 3});
  EXPECT_EQ(list.ToJsonText(), R"({"target":[1,2,3]})");
  EXPECT_EQ(Serialization<int>::FromJsonText(list.ToJsonText()).ToList(), (std::vector<int>{1, 2, 3}));

  // There are three keys but two values. Pairs are made up to the shorter list, so key 3 is
  // dropped and is not written back.
  const auto map = Serialization<int, std::string>::FromJsonText(R"({"keys":[1,2,3],"values":["a","b"]})");
  EXPECT_EQ(map.ToDictionary(), (OrderedMap<int, std::string>{{1, "a"}, {2, "b"}}));
  EXPECT_EQ(map.ToJsonText(), R"({"keys":[1,2],"values":["a","b"]})");
  const Serialization<int, int> ordered(OrderedMap<int, int>{{5, 50}, {-1, 0}, {2, 20}});
  EXPECT_EQ(ordered.ToJsonText(), R"({"keys":[5,-1,2],"values":[50,0,20]})");  // insertion order

  BonusData bonus;
  bonus.id = 4;
  bonus.category = 7;
  bonus.value = 50;
  const auto rows = Serialization<BonusData>::FromJsonText(Serialization<BonusData>({bonus}).ToJsonText()).ToList();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].GetBonusPresentCategory(), BonusPresentCategory::GameMoney);
  EXPECT_FLOAT_EQ(rows[0].value, 50.0f);
}
