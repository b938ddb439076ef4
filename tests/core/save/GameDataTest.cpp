/*
 * Checks how a GameData record is created, normalised, written as XML and read back, and ends with
 * the OrderedMap that its dictionaries use. Saving runs PreSerialize and then DataToXML; loading
 * runs XMLToData and then OnDeserialized. Reading and normalising are separate steps, so some
 * tests look at the raw result of a read and others at the repaired record. Whole records are
 * compared through their saved text. Many cases are made by editing the text of SmallRecord, so
 * its values, the golden file and the edited fragments have to agree.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/DataContractXml.h"
#include "core/save/GameData.h"
#include "core/types/Const.h"
#include "core/types/StatisticsCategory.h"

using namespace qv;
using DataContractXml::DataToXML;
using DataContractXml::XMLToData;

namespace {

// The low 62 bits hold the ticks and the top two bits the kind mark. This is 2^62, the UTC mark,
// plus 637134336000000000 ticks.
constexpr std::int64_t kNewYear2020 = 5248820354427387904;  // 2020-01-01 00:00:00 UTC, packed

const std::string kHead =
    R"(<GameData xmlns="urn:quorvane:data-contract" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)";

GameData NewNormalisedRecord() {
  GameData data(kNewYear2020);
  data.OnDeserialized();
  return data;
}

// Works on a copy, so whatever PreSerialize changes stays out of the caller's record and the same
// record can be saved again.
std::string Saved(GameData data) {
  data.PreSerialize();
  return DataToXML(data);
}

// Reads a stored text and normalises it, as the save manager does on load.
GameData Loaded(const std::string& xml) {
  GameData data = XMLToData<GameData>(xml);
  data.OnDeserialized();
  return data;
}

// Returns the entries as a vector, so a comparison also checks their order: the same pairs in
// another order do not match.
template <class V>
std::vector<std::pair<int, V>> EntriesOf(const OrderedMap<int, V>& map) {
  return map.Entries();
}

// Compares the two stored fields exactly, so one amount written with another index does not match.
// NaN counts as equal to NaN, which the plain comparison would deny.
bool SameNumber(InfiniteFloat a, InfiniteFloat b) {
  return (a.Value() == b.Value() || (std::isnan(a.Value()) && std::isnan(b.Value()))) && a.Index() == b.Index();
}

// Binary mode keeps line endings as they are, which a byte comparison needs. A file that cannot be
// opened gives an empty string, so the caller has to check for that.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(GameData, TimesArePackedUtcTicksWithTheUtcMark) {
  using namespace std::chrono;
  const sys_days newYear = year{2020} / January / 1;
  EXPECT_EQ(PackedDateTime::FromUtc(newYear), kNewYear2020);
  EXPECT_EQ(PackedDateTime::ToUtc(kNewYear2020), newYear);
  // 737424 days separate 1 January of the year 1 from this date, each of 864000000000 ticks.
  EXPECT_EQ(PackedDateTime::UtcTicks(kNewYear2020), 637134336000000000);
  // Never (0) is the first instant of the year 1; a reader ignores the two mark bits.
  EXPECT_EQ(PackedDateTime::ToUtc(PackedDateTime::kNever), sys_days(year{1} / January / 1));
  EXPECT_EQ(PackedDateTime::ToUtc(kNewYear2020 ^ (std::int64_t{3} << 62)), newYear);
  // Sub-second parts survive in 100-nanosecond steps.
  const auto later = newYear + hours(13) + microseconds(1234567);
  // 1234567 microseconds are 12345670 ticks, a whole number, so nothing is rounded on the way
  // there and back.
  EXPECT_EQ(PackedDateTime::ToUtc(PackedDateTime::FromUtc(later)), later);
}

TEST(GameData, NewRecordHasTheStartingValues) {
  const GameData data(kNewYear2020);
  EXPECT_EQ(data.lastPlayedVersion, Const::DefaultAppVersion);
  EXPECT_EQ(data.lastPlayTime, kNewYear2020);
  EXPECT_EQ(data.comebackBonusTime, kNewYear2020);
  EXPECT_EQ(data.lastkBonusReceivedTime, kNewYear2020);
  EXPECT_EQ(data.beginPlayTime, kNewYear2020);
  // These times do not take the constructor's argument. They stay at kNever until something sets
  // them.
  for (std::int64_t never : {data.lastDailyBonusTime, data.nextMissionAddTime, data.lastShowedVipReward,
                             data.lastInheritanceTime, data.lastQuestPlayTime}) {
    EXPECT_EQ(never, PackedDateTime::kNever);
  }
  for (int level : {data.stageCount, data.miboLevel, data.buffSkillPowerUpLevel, data.buffSkillPointUpLevel,
                    data.skillMachineGunLevel, data.skillLaserLevel, data.skillCutterLevel, data.buffSkillCriticalLevel,
                    data.stageSkipLevel}) {
    EXPECT_EQ(level, 1);
  }
  EXPECT_EQ(data.clearedStageCount, 0);
  EXPECT_EQ(data.costumeId, Const::DefaultCostumeId);
  EXPECT_EQ(data.costumeHeadgearId, Const::DefaultCostumeHeadgearId);
  EXPECT_EQ(data.remainingTimeSpecialItemAutoTap, -1.0f);
  EXPECT_EQ(data.lastTutorialType, TutorialType::None);
  EXPECT_TRUE(data.point.Equals(InfiniteFloat::Zero()));
  // The constructor leaves the optional list unset and the costume map empty. Both are filled by
  // OnDeserialized, as the next test shows.
  EXPECT_FALSE(data.showedCutInList.has_value());
  EXPECT_TRUE(data.costumeLevelDictionary.empty());
}

TEST(GameData, NormalisedNewRecordHoldsThePlaceholders) {
  const GameData data = NewNormalisedRecord();
  using IntEntries = std::vector<std::pair<int, int>>;
  // A map that would be empty holds the single pair -1, -1 after normalisation, so code that walks
  // or counts these maps has to allow for that entry.
  for (const OrderedMap<int, int>* map : {&data.companionLevelDictionary, &data.reincarnationAccessoryLevelDictionary,
                                          &data.missionDictionary, &data.companionMaxLevelDictionary}) {
    EXPECT_EQ(EntriesOf(*map), (IntEntries{{-1, -1}}));
  }
  // Order is part of the expectation, since maps are saved in insertion order: the placeholder
  // first, then 1002, then 1.
  EXPECT_EQ(EntriesOf(data.costumeLevelDictionary), (IntEntries{{-1, -1}, {1002, 1}, {1, 1}}));
  EXPECT_EQ(EntriesOf(data.onlyOnceTutorialDictionary), (std::vector<std::pair<int, bool>>{{-1, false}}));

  ASSERT_EQ(data.statisticsDictionary.size(), 21u);
  int expectedKey = 1;
  for (const auto& [key, value] : data.statisticsDictionary) {
    EXPECT_EQ(key, expectedKey++);
    // Categories that hold whole numbers start at 0.4 and the others at zero. Category 6, for
    // example, starts at 0.4 and category 21 at zero.
    const bool isInt = StatisticsCategoryExtension::IsIntValue(static_cast<StatisticsCategory>(key));
    EXPECT_TRUE(SameNumber(value, isInt ? InfiniteFloat::FromFields(0.4f, 0) : InfiniteFloat::Zero())) << key;
  }

  const std::vector<int> emptyCloset(6, -1);
  EXPECT_EQ(data.closetList1, emptyCloset);
  EXPECT_EQ(data.closetList2, emptyCloset);
  EXPECT_EQ(data.closetList3, emptyCloset);
  // Both skill lists get six zeros. A zero stamp is the state of a new record and differs from the
  // INT_MIN that a skill reset stores.
  EXPECT_EQ(data.skillLastPlayTimeList, std::vector<std::int64_t>(6, 0));
  EXPECT_EQ(data.skillLastPlaySystemTimeList, std::vector<std::int64_t>(6, 0));
  EXPECT_EQ(data.showedCutInList, std::vector<std::string>{""});
  EXPECT_TRUE(data.planterLevelUpTimeList.empty());
  EXPECT_TRUE(data.receivedAchievementIdList.empty());
}

TEST(GameData, SaveThenLoadGivesTheSameRecordInInsertionOrder) {
  GameData data = NewNormalisedRecord();
  data.lastPlayedVersion = "1.7.0";
  data.stageCount = 1234;
  data.clearedStageCount = 1233;
  data.isDefeated = true;
  data.point = InfiniteFloat(123.4f, 306);
  data.reincarnationPoint = InfiniteFloat(5.5f, -2);
  data.companionLevelDictionary.Add(9, 40);
  data.companionLevelDictionary.Add(2, 7);
  data.companionLevelDictionary.Add(5, 3);
  data.companionLevelDictionary.Remove(2);
  data.companionLevelDictionary.Add(2, 8);  // comes back at the end
  data.missionDictionary.Add(300, 1);
  data.missionDictionary.Add(100, 0);
  data.statisticsDictionary.Set(1, InfiniteFloat(9.75f, 1200));
  // Key 51 lies outside the range 1 to 21 that normalisation fills, and has to survive the round
  // trip all the same.
  data.statisticsDictionary.Set(51, InfiniteFloat(3600.0f, 0));
  data.onlyOnceTutorialDictionary.Add(0, true);
  data.costumeLevelDictionary.Add(2005, 3);
  data.receivedAchievementIdList = {-1, 17, 4};
  data.evolutionedCompanionList = {1001, 1003};
  data.skillLastPlayTimeList[2] = kNewYear2020 + 30'000'000;
  // The lowest 32-bit value, which is also what a reset skill holds, has to keep its sign and size
  // in the 64-bit list.
  data.skillLastPlaySystemTimeList[2] = -2147483648;
  data.planterLevelUpTimeList = {kNewYear2020, kNewYear2020 + 1};
  data.closetList2 = {2005, 3, -1, -1, 1002, 1};
  data.clearedQuestIdList = {1, 2, 3};
  // These strings need escaping or exact encoding: markup characters, both kinds of quote, a tab,
  // a non-ASCII character and a carriage return. An XML parser turns a raw CR LF into a single LF,
  // so the CR survives only if it is written as a reference.
  data.showedCutInList = std::vector<std::string>{"", "Story_1 & <2>", "KVOii \"q\" 'a'", "line\r\nnext\ttab", "絵"};
  // Infinity has no digits and needs its own text form. The next value, 1e-40, is below the
  // smallest normal float of about 1.18e-38 and would be lost if such values were flushed to zero.
  data.remainingTimeSpecialItemAutoTap = std::numeric_limits<float>::infinity();
  data.comebackBonusTimeDiff = 1e-40f;
  data.lastTutorialType = TutorialType::CostumeGachaDialogButton;
  data.lastQuestPlayTime = kNewYear2020 + 1;

  const std::string saved = Saved(data);
  const GameData loaded = Loaded(saved);

  // Equal texts cover every stored member at once, but a value dropped by the first save would be
  // missing from both. The checks that follow therefore compare the loaded fields with the
  // original record.
  EXPECT_EQ(Saved(loaded), saved);
  EXPECT_EQ(EntriesOf(loaded.companionLevelDictionary),
            (std::vector<std::pair<int, int>>{{-1, -1}, {9, 40}, {5, 3}, {2, 8}}));
  EXPECT_EQ(EntriesOf(loaded.missionDictionary), EntriesOf(data.missionDictionary));
  EXPECT_EQ(EntriesOf(loaded.costumeLevelDictionary), EntriesOf(data.costumeLevelDictionary));
  EXPECT_EQ(EntriesOf(loaded.onlyOnceTutorialDictionary), EntriesOf(data.onlyOnceTutorialDictionary));
  ASSERT_EQ(loaded.statisticsDictionary.size(), data.statisticsDictionary.size());
  // Walks both maps by position, so a changed order fails as well as a changed value.
  for (std::size_t i = 0; i < data.statisticsDictionary.size(); ++i) {
    EXPECT_EQ(loaded.statisticsDictionary.Entries()[i].first, data.statisticsDictionary.Entries()[i].first);
    EXPECT_TRUE(
        SameNumber(loaded.statisticsDictionary.Entries()[i].second, data.statisticsDictionary.Entries()[i].second));
  }
  EXPECT_TRUE(SameNumber(loaded.point, data.point));
  EXPECT_TRUE(SameNumber(loaded.reincarnationPoint, data.reincarnationPoint));
  EXPECT_EQ(loaded.showedCutInList, data.showedCutInList);
  EXPECT_EQ(loaded.receivedAchievementIdList, data.receivedAchievementIdList);
  EXPECT_EQ(loaded.skillLastPlayTimeList, data.skillLastPlayTimeList);
  EXPECT_EQ(loaded.skillLastPlaySystemTimeList, data.skillLastPlaySystemTimeList);
  EXPECT_EQ(loaded.planterLevelUpTimeList, data.planterLevelUpTimeList);
  EXPECT_EQ(loaded.closetList2, data.closetList2);
  EXPECT_EQ(loaded.remainingTimeSpecialItemAutoTap, data.remainingTimeSpecialItemAutoTap);
  EXPECT_EQ(loaded.comebackBonusTimeDiff, data.comebackBonusTimeDiff);
  EXPECT_EQ(loaded.lastTutorialType, data.lastTutorialType);
  EXPECT_EQ(loaded.lastPlayedVersion, "1.7.0");
  EXPECT_EQ(loaded.stageCount, 1234);
  EXPECT_TRUE(loaded.isDefeated);
  EXPECT_EQ(loaded.lastQuestPlayTime, kNewYear2020 + 1);
}

// A small record in its stored form, byte for byte.
GameData SmallRecord() {
  GameData data = NewNormalisedRecord();
  data.lastPlayedVersion = "1.6.5";
  // The malformed cases search the saved text for fragments such as <Data3>12</Data3>, so a new
  // value here also means changing those fragments and the golden file.
  data.stageCount = 12;
  data.clearedStageCount = 11;
  data.phaseCount = 40;
  data.point = InfiniteFloat(123.4f, 6);
  data.companionLevelDictionary.Add(3, 12);
  data.statisticsDictionary.Set(1, InfiniteFloat(2.5f, 9));
  data.receivedAchievementIdList = {-1, 5};
  data.showedCutInList->push_back("Story_1_1 & <more>");
  data.remainingTimeSpecialItemAutoTap = 12.5f;
  data.lastTutorialType = TutorialType::EndUpgradeMibo;
  data.skillLastPlayTimeList[0] = kNewYear2020 + 600'000'000;
  data.planterLevelUpTimeList = {kNewYear2020};
  data.closetList1 = {2005, -1, -1, -1, -1, -1};
  return data;
}

TEST(GameData, SmallRecordMatchesItsGoldenFileByteForByte) {
  const std::string golden = ReadFile(QV_TEST_SOURCE_DIR "/core/data/GameDataSmall.xml");
  ASSERT_FALSE(golden.empty());
  // The first check fixes what the writer produces. The second reads the stored text, normalises
  // it and expects the same bytes, so normalisation must not alter a complete record.
  EXPECT_EQ(Saved(SmallRecord()), golden);
  EXPECT_EQ(Saved(Loaded(golden)), golden);
}

TEST(GameData, ReadsTheShortExampleAndKeepsZeroValuesForMissingMembers) {
  // Data7 comes after Data17 and is still read, so the member order the reader expects is not the
  // numeric one. The record is not normalised yet, which leaves the zero values visible.
  const GameData data =
      XMLToData<GameData>(kHead +
                          "<Data1>1.6.5</Data1>"
                          "<Data17><KeyValueOfintint><Key>-1</Key><Value>-1</Value></KeyValueOfintint>"
                          "<KeyValueOfintint><Key>3</Key><Value>12</Value></KeyValueOfintint></Data17>"
                          "<Data7><index>6</index><value>123.4</value></Data7></GameData>");
  EXPECT_EQ(data.lastPlayedVersion, "1.6.5");
  EXPECT_TRUE(SameNumber(data.point, InfiniteFloat::FromFields(123.4f, 6)));
  // Reading never runs the constructor: everything else is the zero value of its type.
  EXPECT_EQ(data.stageCount, 0);
  EXPECT_EQ(data.costumeId, 0);
  EXPECT_EQ(data.stageSkipLevel, 0);
  EXPECT_EQ(data.lastPlayTime, 0);
  EXPECT_EQ(data.remainingTimeSpecialItemAutoTap, 0.0f);
  EXPECT_EQ(data.lastTutorialType, static_cast<TutorialType>(0));
  EXPECT_FALSE(data.showedCutInList.has_value());

  GameData normalised = data;
  normalised.OnDeserialized();
  EXPECT_EQ(EntriesOf(normalised.companionLevelDictionary), (std::vector<std::pair<int, int>>{{-1, -1}, {3, 12}}));
  // Normalisation raises a stage skip level of 0 to 1.
  EXPECT_EQ(normalised.stageSkipLevel, 1);
  EXPECT_EQ(normalised.showedCutInList, std::vector<std::string>{""});
}

TEST(GameData, MissingOrOutOfOrderMembersOfAFullRecord) {
  const std::string full = Saved(SmallRecord());
  auto without = [&](const std::string& member) {
    // Finds the opening tag with or without attributes. The character after the name keeps Data4
    // from matching Data41. An element without a closing tag is taken as self-closing and cut
    // after its "/>". The member has to be present, as an unfound position is not handled.
    const std::size_t begin = full.find("<" + member + ">") != std::string::npos ? full.find("<" + member + ">")
                                                                                 : full.find("<" + member + " ");
    const std::string close = "</" + member + ">";
    std::size_t end = full.find(close, begin);
    end = end == std::string::npos ? full.find("/>", begin) + 2 : end + close.size();
    return full.substr(0, begin) + full.substr(end);
  };

  // Only some missing members are repaired: the skip level becomes 1 and the cut-in list gets its
  // empty string, but a missing stage count stays 0.
  EXPECT_EQ(Loaded(without("Data59")).stageSkipLevel, 1);
  EXPECT_EQ(Loaded(without("Data41")).showedCutInList, std::vector<std::string>{""});
  EXPECT_EQ(Loaded(without("Data3")).stageCount, 0);
  // A record without a version reads as older than every release, so that the converters run on it.
  EXPECT_EQ(Loaded(without("Data1")).lastPlayedVersion, "0.0.0");
  std::string nilVersion = without("Data1");
  // Saved text begins with kHead, so this offset is just behind the root's opening tag, where
  // Data1 belongs.
  nilVersion.insert(kHead.size(), R"(<Data1 i:nil="true"/>)");
  EXPECT_EQ(Loaded(nilVersion).lastPlayedVersion, "0.0.0");

  // A member after a later one is skipped like an unknown element; extra namespaces do not matter.
  std::string shuffled = without("Data3");
  // Neither the late Data3 with 77 nor the one nested in an unknown element may be taken, so the
  // stage count stays 0. The members before them are still read.
  shuffled.insert(shuffled.find("</GameData>"), "<Data3>77</Data3><Extra><Data3>5</Data3></Extra>");
  // One character less than kHead puts the text before the closing bracket of the root tag, among
  // its attributes.
  shuffled.insert(kHead.size() - 1, R"( xmlns:x="urn:other")");
  EXPECT_EQ(Loaded(shuffled).stageCount, 0);
  EXPECT_EQ(Loaded(shuffled).clearedStageCount, 11);

  std::string unknownFirst = full;
  // Skipping unknown elements must not move the reader past Data1, so the record saves to the same
  // text as before.
  unknownFirst.insert(kHead.size(), "<Data0>x</Data0><Data16>1</Data16>");
  EXPECT_EQ(Saved(Loaded(unknownFirst)), full);
}

TEST(GameData, StoredArraysThatAreAbsentReadAsNilAndBuildEmptyListsAndPlaceholderMaps) {
  const GameData data = Loaded(kHead + R"(<Data17 i:nil="true"/><Data26 i:nil="true"/><Data28 i:nil="true"/>)" +
                               R"(<Data36 i:nil="true"/><Data50 i:nil="true"/></GameData>)");
  EXPECT_EQ(EntriesOf(data.companionLevelDictionary), (std::vector<std::pair<int, int>>{{-1, -1}}));
  EXPECT_EQ(EntriesOf(data.costumeLevelDictionary), (std::vector<std::pair<int, int>>{{-1, -1}, {1002, 1}, {1, 1}}));
  EXPECT_TRUE(data.receivedAchievementIdList.empty());
  EXPECT_EQ(data.statisticsDictionary.size(), 21u);
  EXPECT_EQ(data.skillLastPlayTimeList.size(), 6u);

  // A record made before the arrays were saved writes them back as empty arrays, never as nil.
  const std::string saved = Saved(data);
  EXPECT_NE(saved.find(R"(<Data28 xmlns:d2p1="urn:quorvane:data-contract:arrays"/>)"), std::string::npos);
  EXPECT_EQ(saved.find("i:nil"), std::string::npos);
}

TEST(GameData, NormalisationFillsOnlyWhatIsMissing) {
  GameData data = NewNormalisedRecord();
  data.statisticsDictionary.clear();
  // Categories 1 to 5 keep values of their own, which leaves 6 to 21 for normalisation to add.
  for (int c = 1; c <= 5; ++c) data.statisticsDictionary.Add(c, InfiniteFloat(static_cast<float>(c), 0));
  data.statisticsDictionary.Add(51, InfiniteFloat(7.0f, 0));  // an odd key does not hide category 21
  data.costumeLevelDictionary.Add(2005, 2);
  data.costumeLevelDictionary.Remove(1);
  data.skillLastPlayTimeList = {1, 2, 3};
  data.skillLastPlaySystemTimeList = {4, 5, 6};
  data.closetList1 = {2005, 3};
  data.stageSkipLevel = 0;

  const GameData loaded = Loaded(Saved(data));
  // 21 categories and the extra key 51 make 22. The missing categories are appended, so 51 stays
  // at index 5, right after the five stored ones.
  ASSERT_EQ(loaded.statisticsDictionary.size(), 22u);
  EXPECT_EQ(loaded.statisticsDictionary.Entries()[5].first, 51);
  EXPECT_TRUE(SameNumber(loaded.statisticsDictionary.at(3), InfiniteFloat(3.0f, 0)));
  EXPECT_TRUE(SameNumber(loaded.statisticsDictionary.at(6), InfiniteFloat::FromFields(0.4f, 0)));
  EXPECT_TRUE(SameNumber(loaded.statisticsDictionary.at(21), InfiniteFloat::Zero()));
  // More than the placeholder: the costumes stay as they are.
  EXPECT_EQ(EntriesOf(loaded.costumeLevelDictionary),
            (std::vector<std::pair<int, int>>{{-1, -1}, {1002, 1}, {2005, 2}}));
  // Five entries or fewer: six zeros are appended to both skill lists.
  EXPECT_EQ(loaded.skillLastPlayTimeList, (std::vector<std::int64_t>{1, 2, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(loaded.skillLastPlaySystemTimeList, (std::vector<std::int64_t>{4, 5, 6, 0, 0, 0, 0, 0, 0}));
  // A short closet is padded up to six places, so two entries gain four. The skill lists instead
  // gain six whatever they held, so three become nine.
  EXPECT_EQ(loaded.closetList1, (std::vector<int>{2005, 3, -1, -1, -1, -1}));
  EXPECT_EQ(loaded.stageSkipLevel, 1);

  // Running it again changes nothing.
  GameData again = loaded;
  // The skill lists now hold nine entries, more than five, so a second pass appends nothing.
  again.PreSerialize();
  again.OnDeserialized();
  EXPECT_EQ(Saved(again), Saved(loaded));
}

TEST(GameData, AKeyStoredTwiceInAMapFailsTheRead) {
  const std::string twice = kHead +
                            "<Data36><KeyValueOfintint><Key>1002</Key><Value>1</Value></KeyValueOfintint>"
                            "<KeyValueOfintint><Key>1002</Key><Value>5</Value></KeyValueOfintint></Data36></GameData>";
  try {
    XMLToData<GameData>(twice);
    // Reached only if the read succeeds. FAIL ends the test there, and an exception of another
    // type would not be caught below.
    FAIL() << "read a map with a key twice";
  } catch (const DataContractXml::Error& error) {
    EXPECT_STREQ(error.what(), "GameData.Data36: the key 1002 occurs twice");
  }

  // The statistics map too, and a duplicate anywhere in a full record.
  const std::string stats = kHead +
                            "<Data26><KeyValueOfintInfiniteFloat><Key>1</Key></KeyValueOfintInfiniteFloat>"
                            "<KeyValueOfintInfiniteFloat><Key>1</Key></KeyValueOfintInfiniteFloat></Data26></GameData>";
  EXPECT_THROW(XMLToData<GameData>(stats), DataContractXml::Error);
  std::string full = Saved(SmallRecord());
  const std::string row = "<KeyValueOfintint><Key>3</Key><Value>12</Value></KeyValueOfintint>";
  // The inserted row repeats the first in both key and value, and even such an identical duplicate
  // is refused.
  full.insert(full.find(row), row);
  EXPECT_THROW(XMLToData<GameData>(full), DataContractXml::Error);
}

TEST(GameData, MalformedTextRaisesAndGivesNoRecord) {
  const std::string good = Saved(SmallRecord());
  std::vector<std::pair<std::string, std::string>> cases;
  // The cuts run from an empty text to one that lacks only its last character.
  for (std::size_t cut :
       {std::size_t{0}, std::size_t{10}, good.size() / 3, good.size() / 2, good.size() - 12, good.size() - 1}) {
    cases.emplace_back("truncated at " + std::to_string(cut), good.substr(0, cut));
  }
  // Changes the first match in a copy of the good text. A fragment that does not occur makes
  // std::string::replace throw std::out_of_range, so an outdated fragment cannot pass unnoticed.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  cases.emplace_back("word in an int", replaced("<Data3>12</Data3>", "<Data3>twelve</Data3>"));
  cases.emplace_back("fraction in an int", replaced("<Data3>12</Data3>", "<Data3>12.5</Data3>"));
  // One more than the largest 32-bit int, 2147483647, has to be refused instead of wrapping.
  cases.emplace_back("int overflow", replaced("<Data3>12</Data3>", "<Data3>2147483648</Data3>"));
  cases.emplace_back("bad bool", replaced("<Data6>false</Data6>", "<Data6>no</Data6>"));
  // 1e99 is beyond the largest float of about 3.4e38. It is refused rather than read as infinity,
  // which is a valid value in its own spelling.
  cases.emplace_back("bad float", replaced("<Data31>12.5</Data31>", "<Data31>1e99</Data31>"));
  cases.emplace_back("unknown enum member", replaced("<Data46>EndUpgradeMibo</Data46>", "<Data46>Dance</Data46>"));
  cases.emplace_back("nil int", replaced("<Data3>12</Data3>", R"(<Data3 i:nil="true"/>)"));
  cases.emplace_back("element in an int", replaced("<Data3>12</Data3>", "<Data3><a>12</a></Data3>"));
  cases.emplace_back("wrong array item", replaced("<d2p1:int>5</d2p1:int>", "<d2p1:long>5</d2p1:long>"));
  cases.emplace_back("text in an array", replaced("<d2p1:int>5</d2p1:int>", "5"));
  cases.emplace_back("bad index", replaced("<index>6</index>", "<index>6.0</index>"));
  cases.emplace_back("wrong root", replaced("<GameData ", "<Wallet ") + "");
  // The closing quote in the fragment makes it match the root's namespace and not the longer one
  // of the arrays.
  cases.emplace_back("wrong namespace", replaced("urn:quorvane:data-contract\"", "urn:other\""));
  cases.emplace_back("nil root", replaced("<GameData ", R"(<GameData i:nil="true" )"));
  cases.emplace_back("two roots", good + good);
  cases.emplace_back("text after the root", good + "x");
  cases.emplace_back("doctype with entities",
                     R"(<!DOCTYPE GameData [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;">]>)" +
                         replaced("<Data1>1.6.5</Data1>", "<Data1>&b;</Data1>"));
  std::string huge = good;
  // An unknown element would otherwise be skipped, so the size is the only reason for this text to
  // fail. The padding alone already has kMaxXmlBytes characters.
  huge.insert(huge.find("</GameData>"), "<Pad>" + std::string(DataContractXml::kMaxXmlBytes, 'x') + "</Pad>");
  cases.emplace_back("huge", huge);

  for (const auto& [name, text] : cases) {
    EXPECT_THROW(XMLToData<GameData>(text), DataContractXml::Error) << name;
  }
  // The error names the member and the value.
  try {
    XMLToData<GameData>(replaced("<Data3>12</Data3>", "<Data3>twelve</Data3>"));
  } catch (const DataContractXml::Error& error) {
    EXPECT_STREQ(error.what(), "GameData.Data3: 'twelve' is not an int");
  }
}

TEST(GameData, EntitiesAreNeverExpanded) {
  // Only the predefined entities and character references are read; anything else stays literal text.
  const GameData data = XMLToData<GameData>(kHead + "<Data1>&amp;&#x41;&undefined;</Data1></GameData>");
  // &#x41; is the letter A. The unknown reference stays as written and does not fail the read.
  EXPECT_EQ(data.lastPlayedVersion, "&A&undefined;");
}

TEST(GameData, AValueTheReaderCouldNotReadIsNeverWritten) {
  GameData data = NewNormalisedRecord();
  // Enum members are stored by name, and 99 has none. The save throws instead of leaving a text
  // that a later load would reject.
  data.lastTutorialType = static_cast<TutorialType>(99);
  data.PreSerialize();
  EXPECT_THROW(DataToXML(data), DataContractXml::Error);
}

TEST(OrderedMap, KeepsInsertionOrderAcrossReplacementAndRemoval) {
  OrderedMap<int, int> map{{5, 50}, {1, 10}, {3, 30}};
  // Set changes the value and keeps the place, so 1 stays ahead of 3.
  map.Set(1, 11);  // replaced in place
  EXPECT_TRUE(map.Remove(5));
  EXPECT_FALSE(map.Remove(5));
  // A missing key is created with 0 at the end of the order before the addition, which gives 70.
  map[7] += 70;
  EXPECT_EQ(map.Entries(), (std::vector<std::pair<int, int>>{{1, 11}, {3, 30}, {7, 70}}));
  EXPECT_EQ(map.at(3), 30);
  EXPECT_EQ(map.Find(5), nullptr);
  // Add refuses a key that is present, unlike Set. The last check shows that the refused call left
  // the old value 30 alone.
  EXPECT_THROW(map.Add(3, 0), std::invalid_argument);
  EXPECT_THROW(map.at(5), std::out_of_range);
  EXPECT_EQ(map.at(3), 30);
}
