/*
 * Sets up a new game's record, converts between its working lists and maps and the arrays that are
 * stored, and defines its XML form. Saving needs PreSerialize first, which copies the lists and
 * maps into the arrays, and then DataContract::Write, which sees only the members named in Table.
 * Loading goes the other way: Read starts from ZeroValues and fills the arrays, then
 * OnDeserialized rebuilds the lists and maps and supplies what the record lacks. Read and Write do
 * not call these steps themselves, so the caller has to. The replaceable clock for packed times is
 * kept here too.
 */
#include "core/save/GameData.h"

#include <functional>
#include <stdexcept>
#include <unordered_set>

#include "core/save/DataContractXml.h"
#include "core/types/Const.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

namespace PackedDateTime {

// The offset added here is the one ToUtc subtracts, so the two have to change together.
std::int64_t FromUtc(UtcTime time) { return FromUtcTicks(time.time_since_epoch().count() + kUnixEpochTicks); }

UtcTime ToUtc(std::int64_t packed) { return UtcTime(Ticks(UtcTicks(packed) - kUnixEpochTicks)); }

namespace {
std::function<UtcTime()>& InstalledClock() {
  static std::function<UtcTime()> clock;
  return clock;
}
}  // namespace

std::int64_t Now() {
  // An empty function counts as no clock, so SetClock with an empty one returns to the system
  // clock.
  if (const auto& clock = InstalledClock()) return FromUtc(clock());
  return FromUtc(std::chrono::system_clock::now());
}

void SetClock(std::function<UtcTime()> clock) { InstalledClock() = std::move(clock); }

}  // namespace PackedDateTime

namespace {

// The last statistics category kept in the record.
constexpr int kLastStatisticsCategory = static_cast<int>(StatisticsCategory::ClearedQuest);
constexpr std::size_t kSkillCount = 6;
// Two entries per hanger; OnDeserialized pads shorter closet lists to this size with -1.
constexpr std::size_t kClosetSize = 2 * Const::ClosetHangerCount;

// Where a whole-count statistic starts: mantissa 0.4 at index 0, as the fields are stored.
constexpr InfiniteFloat kWholeCountStart = InfiniteFloat::FromFields(0.4f, 0);

// The placeholder entry of a map built from an empty or absent array; code that walks the map skips it.
constexpr int kPlaceholderKey = -1;

// The result is always present, so an empty list is stored as an element without items and not as
// nil.
template <class T>
std::optional<std::vector<T>> ArrayOf(const std::vector<T>& list) {
  return list;
}

template <class T>
std::vector<T> ListOf(const std::optional<std::vector<T>>& array) {
  return array ? *array : std::vector<T>{};
}

template <class Row, class V>
std::optional<std::vector<Row>> ArrayOf(const OrderedMap<int, V>& map) {
  std::vector<Row> rows;
  rows.reserve(map.size());
  // The placeholder entry is written like the others, so a map holding only key -1 is stored as
  // one row and gets that entry back from the row on the next load.
  for (const auto& [key, value] : map) rows.emplace_back(key, value);
  return rows;
}

// An absent or empty array gives a map with the single key -1, or an empty map when placeholder is
// nullopt: the companion level map gets the entry -1 with value -1, the statistics map gets none.
template <class Row, class V>
OrderedMap<int, V> MapOf(const std::optional<std::vector<Row>>& array, std::optional<V> placeholder) {
  OrderedMap<int, V> map;
  if (!array || array->empty()) {
    if (placeholder) map.Add(kPlaceholderKey, *placeholder);
    return map;
  }
  map.reserve(array->size());
  for (const Row& row : *array) map.Add(row.Key, row.Value);
  return map;
}

}  // namespace

// The fields that start at now share one packed instant. Records read from XML start from
// ZeroValues and not from here, so a default added to this list does not reach an existing record
// unless OnDeserialized or a whenAbsent function supplies it too.
GameData::GameData(std::int64_t now)
    : lastPlayedVersion(Const::DefaultAppVersion),
      lastPlayTime(now),
      stageCount(1),
      miboLevel(1),
      buffSkillPowerUpLevel(1),
      buffSkillPointUpLevel(1),
      skillMachineGunLevel(1),
      skillLaserLevel(1),
      skillCutterLevel(1),
      buffSkillCriticalLevel(1),
      comebackBonusTime(now),
      lastkBonusReceivedTime(now),
      lastDailyBonusTime(PackedDateTime::kNever),
      costumeId(Const::DefaultCostumeId),
      nextMissionAddTime(PackedDateTime::kNever),
      beginPlayTime(now),
      remainingTimeSpecialItemAutoTap(-1),
      lastShowedVipReward(PackedDateTime::kNever),
      costumeHeadgearId(Const::DefaultCostumeHeadgearId),
      lastInheritanceTime(PackedDateTime::kNever),
      lastTutorialType(TutorialType::None),
      stageSkipLevel(1),
      lastQuestPlayTime(PackedDateTime::kNever) {}

// The reader needs this in place of the new-game values, so that a member missing from the text
// stays zero: without Data9, miboLevel is 0 and not the 1 of a new game.
GameData GameData::ZeroValues() { return GameData(ZeroTag{}); }

// Has to run again after a list or map changes, since the text is made from the arrays alone.
// Earlier array contents are replaced whole.
void GameData::PreSerialize() {
  receivedAchievementIdArray = ArrayOf(receivedAchievementIdList);
  reincarnationAccessoryGachaResultIdArray = ArrayOf(reincarnationAccessoryGachaResultIdList);
  justReleasedCompanionReincarnationAccessoryArray = ArrayOf(justReleasedCompanionReincarnationAccessoryList);
  evolutionedCompanionArray = ArrayOf(evolutionedCompanionList);
  closetArray1 = ArrayOf(closetList1);
  closetArray2 = ArrayOf(closetList2);
  closetArray3 = ArrayOf(closetList3);
  clearedQuestIdArray = ArrayOf(clearedQuestIdList);
  skillLastPlayTimeArray = ArrayOf(skillLastPlayTimeList);
  skillLastPlaySystemTimeArray = ArrayOf(skillLastPlaySystemTimeList);
  planterLevelUpTimeArray = ArrayOf(planterLevelUpTimeList);

  companionLevelArray = ArrayOf<KeyValueOfintint>(companionLevelDictionary);
  reincarnationAccessoryLevelArray = ArrayOf<KeyValueOfintint>(reincarnationAccessoryLevelDictionary);
  missionArray = ArrayOf<KeyValueOfintint>(missionDictionary);
  costumeLevelArray = ArrayOf<KeyValueOfintint>(costumeLevelDictionary);
  companionMaxLevelArray = ArrayOf<KeyValueOfintint>(companionMaxLevelDictionary);
  onlyOnceTutorialArray = ArrayOf<KeyValueOfintboolean>(onlyOnceTutorialDictionary);
  statisticsArray = ArrayOf<KeyValueOfintInfiniteFloat>(statisticsDictionary);
}

void GameData::PreDeserialize() {
  // The maps first: a key stored twice throws before anything of the record has changed.
  auto companionLevels = MapOf<KeyValueOfintint, int>(companionLevelArray, kPlaceholderKey);
  auto accessoryLevels = MapOf<KeyValueOfintint, int>(reincarnationAccessoryLevelArray, kPlaceholderKey);
  auto missions = MapOf<KeyValueOfintint, int>(missionArray, kPlaceholderKey);
  auto costumeLevels = MapOf<KeyValueOfintint, int>(costumeLevelArray, kPlaceholderKey);
  auto companionMaxLevels = MapOf<KeyValueOfintint, int>(companionMaxLevelArray, kPlaceholderKey);
  auto onlyOnceTutorials = MapOf<KeyValueOfintboolean, bool>(onlyOnceTutorialArray, false);
  // No placeholder is wanted here, because OnDeserialized fills this map with the real categories
  // right afterwards.
  auto statistics = MapOf<KeyValueOfintInfiniteFloat, InfiniteFloat>(statisticsArray, std::nullopt);

  companionLevelDictionary = std::move(companionLevels);
  reincarnationAccessoryLevelDictionary = std::move(accessoryLevels);
  missionDictionary = std::move(missions);
  costumeLevelDictionary = std::move(costumeLevels);
  companionMaxLevelDictionary = std::move(companionMaxLevels);
  onlyOnceTutorialDictionary = std::move(onlyOnceTutorials);
  statisticsDictionary = std::move(statistics);

  receivedAchievementIdList = ListOf(receivedAchievementIdArray);
  reincarnationAccessoryGachaResultIdList = ListOf(reincarnationAccessoryGachaResultIdArray);
  justReleasedCompanionReincarnationAccessoryList = ListOf(justReleasedCompanionReincarnationAccessoryArray);
  evolutionedCompanionList = ListOf(evolutionedCompanionArray);
  closetList1 = ListOf(closetArray1);
  closetList2 = ListOf(closetArray2);
  closetList3 = ListOf(closetArray3);
  clearedQuestIdList = ListOf(clearedQuestIdArray);
  skillLastPlayTimeList = ListOf(skillLastPlayTimeArray);
  skillLastPlaySystemTimeList = ListOf(skillLastPlaySystemTimeArray);
  planterLevelUpTimeList = ListOf(planterLevelUpTimeArray);
}

void GameData::OnDeserialized() {
  // Has to come first: it overwrites the lists and maps, so defaults put in before it would be
  // lost.
  PreDeserialize();

  // Statistics added since the record was made: whole-count categories start at 0.4, the others at zero.
  // Categories are filled in by number, so a map with an odd key (not made by this game) still gets every
  // category it lacks instead of a clash.
  for (int category = 1; category <= kLastStatisticsCategory; ++category) {
    // Add would clash with a key that is present, so stored values are skipped and kept, and only
    // gaps are filled.
    if (statisticsDictionary.Contains(category)) continue;
    const bool isInt = StatisticsCategoryExtension::IsIntValue(static_cast<StatisticsCategory>(category));
    statisticsDictionary.Add(category, isInt ? kWholeCountStart : InfiniteFloat::Zero());
  }

  // The default costume and headgear are owned from the start.
  if (costumeLevelDictionary.size() <= 1) {
    // MapOf gives an empty costume array one placeholder entry, so a size of 1 can still mean that
    // no costume is stored. Such a map ends with the placeholder and the defaults at level 1. A
    // default that is itself the single stored entry keeps its level.
    for (int owned : {Const::DefaultCostumeId, Const::DefaultCostumeHeadgearId}) {
      if (!costumeLevelDictionary.Contains(owned)) costumeLevelDictionary.Add(owned, 1);
    }
  }

  // Only a missing or nil Data41 is filled in; a list that was stored empty stays empty.
  if (!showedCutInList) showedCutInList = std::vector<std::string>{""};

  if (skillLastPlayTimeList.size() <= kSkillCount - 1) {
    skillLastPlayTimeList.insert(skillLastPlayTimeList.end(), kSkillCount, 0);
    skillLastPlaySystemTimeList.insert(skillLastPlaySystemTimeList.end(), kSkillCount, 0);
  }

  // Pointers are needed because a braced list of the vectors themselves would hold copies and lose
  // the padding. Stored entries keep their places, and longer lists are not cut.
  for (std::vector<int>* closet : {&closetList1, &closetList2, &closetList3}) {
    if (closet->size() < kClosetSize) closet->resize(kClosetSize, -1);
  }

  // Zero is what a record without Data59 reads as; a new game starts at 1.
  if (stageSkipLevel == 0) stageSkipLevel = 1;
}

namespace DataContractXml {

// These specialisations have to stand before Table, whose Field calls instantiate the templates
// that use them. The enumeration is stored by name, so renaming an entry of TutorialTypeNames
// makes records with the old name unreadable.
template <>
struct EnumMembers<TutorialType> {
  static constexpr const auto& kNames = TutorialTypeNames;
};
// The row names are part of the stored text: ReadValue refuses a row element with another name.
template <>
struct RowName<KeyValueOfintint> {
  static constexpr const char* kName = "KeyValueOfintint";
};
template <>
struct RowName<KeyValueOfintboolean> {
  static constexpr const char* kName = "KeyValueOfintboolean";
};
template <>
struct RowName<KeyValueOfintInfiniteFloat> {
  static constexpr const char* kName = "KeyValueOfintInfiniteFloat";
};

namespace {

// A record without a version counts as older than every release, so that every converter runs on it.
constexpr const char* kUnknownVersion = "0.0.0";

// Refuses a repeated key while reading, with the member's name in the message, instead of leaving
// it to MapOf in PreDeserialize. Two rows with key 7 in companionLevelArray give GameData.Data17:
// the key 7 occurs twice. An absent array passes.
template <class Row>
void CheckUniqueKeys(const std::optional<std::vector<Row>>& rows, const char* memberName) {
  if (!rows) return;
  std::unordered_set<int> keys;
  keys.reserve(rows->size());
  for (const Row& row : *rows) {
    if (!keys.insert(row.Key).second) {
      throw Error(std::string("GameData.") + memberName + ": the key " + std::to_string(row.Key) + " occurs twice");
    }
  }
}

}  // namespace

// Built on the first call and shared from then on. The Contract constructor sorts the members and
// throws logic_error if a name is used twice.
const Contract<GameData>& DataContract<GameData>::Table() {
  using G = GameData;
  // Entries are listed by number but stored in byte-wise order: Data1, Data10, Data11 and so on,
  // with Data2 only after Data19. Data16 is not in the table, so an element of that name is
  // skipped on reading. The names tie stored records to fields, so reusing one for another field
  // would load old values into it.
  static const Contract<GameData> contract(
      "GameData", {
                      Field<&G::lastPlayedVersion>("Data1", [](G& g) { g.lastPlayedVersion = kUnknownVersion; }),
                      Field<&G::lastPlayTime>("Data2"),
                      Field<&G::stageCount>("Data3"),
                      Field<&G::clearedStageCount>("Data4"),
                      Field<&G::phaseCount>("Data5"),
                      Field<&G::isDefeated>("Data6"),
                      Field<&G::point>("Data7"),
                      Field<&G::reincarnationPoint>("Data8"),
                      Field<&G::miboLevel>("Data9"),
                      Field<&G::buffSkillPowerUpLevel>("Data10"),
                      Field<&G::buffSkillPointUpLevel>("Data11"),
                      Field<&G::skillMachineGunLevel>("Data12"),
                      Field<&G::skillLaserLevel>("Data13"),
                      Field<&G::skillCutterLevel>("Data14"),
                      Field<&G::buffSkillCriticalLevel>("Data15"),
                      Field<&G::companionLevelArray>("Data17"),
                      Field<&G::reincarnationAccessoryLevelArray>("Data18"),
                      Field<&G::comebackBonusTime>("Data19"),
                      Field<&G::lastkBonusReceivedTime>("Data20"),
                      Field<&G::lastDailyBonusTime>("Data21"),
                      Field<&G::costumeId>("Data22"),
                      Field<&G::reincarnationCount>("Data23"),
                      Field<&G::missionArray>("Data24"),
                      Field<&G::nextMissionAddTime>("Data25"),
                      Field<&G::statisticsArray>("Data26"),
                      Field<&G::beginPlayTime>("Data27"),
                      Field<&G::receivedAchievementIdArray>("Data28"),
                      Field<&G::bombItemCount>("Data29"),
                      Field<&G::isEnableSpecialItemDoublePoint>("Data30"),
                      Field<&G::remainingTimeSpecialItemAutoTap>("Data31"),
                      Field<&G::dailyBonusCount>("Data32"),
                      Field<&G::reincarnationAccessoryGachaResultIdArray>("Data33"),
                      Field<&G::comebackBonusTimeDiff>("Data34"),
                      Field<&G::lastShowedVipReward>("Data35"),
                      Field<&G::costumeLevelArray>("Data36"),
                      Field<&G::costumeTicketCount>("Data37"),
                      Field<&G::costumeHeadgearId>("Data38"),
                      Field<&G::isPurchasedSpecialPack>("Data39"),
                      Field<&G::companionMaxLevelArray>("Data40"),
                      Field<&G::showedCutInList>("Data41"),
                      Field<&G::watchingCutInFirstId>("Data42"),
                      Field<&G::isDeleteAd>("Data43"),
                      Field<&G::isSkipRewardVideo>("Data44"),
                      Field<&G::lastInheritanceTime>("Data45"),
                      Field<&G::lastTutorialType>("Data46"),
                      Field<&G::justReleasedCompanionReincarnationAccessoryArray>("Data47"),
                      Field<&G::onlyOnceTutorialArray>("Data48"),
                      Field<&G::evolutionedCompanionArray>("Data49"),
                      Field<&G::skillLastPlayTimeArray>("Data50"),
                      Field<&G::skillLastPlaySystemTimeArray>("Data51"),
                      Field<&G::planterLevelUpTimeArray>("Data52"),
                      Field<&G::selectClosetNumber>("Data53"),
                      Field<&G::purchasedClosetHangerCount>("Data54"),
                      Field<&G::closetArray1>("Data55"),
                      Field<&G::closetArray2>("Data56"),
                      Field<&G::closetArray3>("Data57"),
                      Field<&G::costumeGachaBonusCounter>("Data58"),
                      Field<&G::stageSkipLevel>("Data59"),
                      Field<&G::clearedQuestIdArray>("Data60"),
                      Field<&G::lastQuestPlayTime>("Data61"),
                  });
  return contract;
}

std::string DataContract<GameData>::Write(const GameData& data) { return Table().Write(data); }

GameData DataContract<GameData>::Read(std::string_view xml) {
  GameData data = GameData::ZeroValues();
  Table().Read(xml, data);
  // These are the seven arrays that MapOf turns into maps, each under the name Table gives it. A
  // new map array needs a line here as well, or a repeated key gets as far as PreDeserialize.
  CheckUniqueKeys(data.companionLevelArray, "Data17");
  CheckUniqueKeys(data.reincarnationAccessoryLevelArray, "Data18");
  CheckUniqueKeys(data.missionArray, "Data24");
  CheckUniqueKeys(data.statisticsArray, "Data26");
  CheckUniqueKeys(data.costumeLevelArray, "Data36");
  CheckUniqueKeys(data.companionMaxLevelArray, "Data40");
  CheckUniqueKeys(data.onlyOnceTutorialArray, "Data48");
  return data;
}

}  // namespace DataContractXml

}  // namespace qv
