// The operations of the save record that read or change several of its fields together.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "core/device/NativeUtils.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/save/ReincarnationRules.h"
#include "core/types/Const.h"

namespace qv {

namespace {

// Skill ids run from 1 to this count. Both skill lists need at least this many entries, or at()
// throws when a later skill is set, reset or read.
constexpr int kSkillCount = 6;
// A skill never used: its uptime mark is the lowest int, so the elapsed time is always huge.
constexpr std::int64_t kNeverUsedUptime = INT_MIN;
constexpr std::int64_t kTicksPerSecond = 10000000;

// Double to a 64-bit int, held at the limits (0 for not-a-number).
std::int64_t SaturateToInt64(double value) {
  // This test comes first because not-a-number compares false with both limits and would otherwise
  // reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // The limit is 2^63, which a double holds exactly. The largest int, 2^63 - 1, has no double of
  // its own and rounds up to this value, hence ">=".
  if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum can overflow only when both numbers have the same sign, so the sign of b alone tells
  // which end was passed.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// UTC ticks moved by an offset, held within the dates the packed form can hold.
std::int64_t AddTicks(std::int64_t ticks, std::int64_t offset) {
  // The sum is saturated before it is clamped. A sum that wrapped round would turn a far future
  // time negative, and the clamp would then make it 0.
  return std::clamp<std::int64_t>(SaturatingAdd(ticks, offset), 0, PackedDateTime::kTicksMask);
}

// Turns an id into a list position: 1 gives 0 and 6 gives 5, while 0 and 7 throw.
std::size_t SkillIndex(int id) {
  if (id < 1 || id > kSkillCount) throw std::out_of_range("no skill id " + std::to_string(id));
  return static_cast<std::size_t>(id - 1);
}

// The local calendar date (year, day of the year) of a packed time; nothing when the platform cannot convert it.
std::optional<std::pair<int, int>> LocalDate(std::int64_t packed) {
  const std::int64_t ticks = PackedDateTime::UtcTicks(packed) - PackedDateTime::kUnixEpochTicks;
  std::int64_t seconds = ticks / kTicksPerSecond;
  // Division rounds toward zero, so times before 1970 need one second less. For example -15000000
  // ticks give -1 with a negative remainder and become -2, the second that holds -1.5.
  if (ticks % kTicksPerSecond < 0) --seconds;
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::nullopt;
  return std::pair{local.tm_year, local.tm_yday};
}

// Each hanger takes two neighbouring places, the costume first and its headgear second: hanger 1
// has places 0 and 1, hanger 3 has places 4 and 5.
int PlaceIndex(int hangerNumber, bool isHeadgear) {
  if (hangerNumber < 1 || hangerNumber > Const::ClosetHangerCount) {
    throw std::out_of_range("no closet hanger number " + std::to_string(hangerNumber));
  }
  return (isHeadgear ? 1 : 0) + 2 * hangerNumber - 2;
}

// Turns the null that GetClosetList gives for an unknown number into an exception. The reference
// is to the record's own list, so writing through it changes the record.
std::vector<int>& RequireCloset(std::vector<int>* list, int closetNumber) {
  if (list == nullptr) throw std::out_of_range("no closet number " + std::to_string(closetNumber));
  return *list;
}

}  // namespace

// ---- Derived counts and flags ----

int GameData::ReincarnationAccessoryCount() const {
  // One entry is left out as a placeholder, like the -1 key that Reincarnation puts into
  // companionLevelDictionary. The size is made signed before the subtraction, so an empty
  // dictionary gives -1 and not a huge number.
  return static_cast<int>(reincarnationAccessoryLevelDictionary.size()) - 1;
}

int GameData::MissionCount() const { return static_cast<int>(missionDictionary.size()) - 1; }

// Adds up levels, not entries: two costumes at levels 3 and 2 give 5. The placeholder key and the
// two default pieces do not count.
int GameData::CostumeGachaTotalCount() const {
  int total = 0;
  for (const auto& [id, level] : costumeLevelDictionary) {
    if (id == -1 || id == Const::DefaultCostumeId || id == Const::DefaultCostumeHeadgearId) continue;
    total += level;
  }
  return total;
}

bool GameData::IsReceivableDailyBonus() const { return IsReceivableDailyBonus(PackedDateTime::Now()); }

bool GameData::IsReceivableDailyBonus(std::int64_t packedNow) const {
  const auto today = LocalDate(packedNow);
  const auto last = LocalDate(lastDailyBonusTime);
  // Tested before today's date, so a bonus never received stays receivable even when the current
  // time cannot be converted.
  if (!last) return true;  // before anything the calendar can show: never received
  if (!today) return false;
  // Pairs compare the year first, then the day. What counts is a later local date, not 24 hours:
  // 23:59 and 00:01 the next day are enough, while a clock set back to an earlier date gives
  // false.
  return *today > *last;
}

// ---- Skills ----

void GameData::SetSkillNow(int id, float effectiveTime) {
  // Both marks are set to the end of the effect, not to its start. With 30 seconds at uptime 1000
  // the uptime mark is 1030, and GetSkillElapsedTime counts from there.
  const std::size_t index = SkillIndex(id);
  // The product is taken in double because a float keeps only about seven digits, too few for tick
  // counts such as 300000000 for 30 seconds.
  const std::int64_t offsetTicks = SaturateToInt64(std::round(static_cast<double>(effectiveTime) * kTicksPerSecond));
  skillLastPlayTimeList.at(index) =
      PackedDateTime::FromUtcTicks(AddTicks(PackedDateTime::UtcTicks(PackedDateTime::Now()), offsetTicks));
  // Whole seconds, halves to even.
  skillLastPlaySystemTimeList.at(index) = SaturatingAdd(
      NativeUtils::systemClockTime(), SaturateToInt64(std::nearbyint(static_cast<double>(effectiveTime))));
}

// Clears both marks together. At uptime 1000 the elapsed time then reads as 1000 + 2147483648
// seconds, up to float rounding.
void GameData::ResetSkill(int id) {
  const std::size_t index = SkillIndex(id);
  skillLastPlayTimeList.at(index) = PackedDateTime::kNever;
  skillLastPlaySystemTimeList.at(index) = kNeverUsedUptime;
}

void GameData::ResetAllSkill() {
  for (int id = 1; id <= kSkillCount; ++id) ResetSkill(id);
}

float GameData::GetSkillElapsedTime(int id) const {
  const std::size_t index = SkillIndex(id);
  const std::int64_t end = skillLastPlaySystemTimeList.at(index);
  const std::int64_t uptime = NativeUtils::systemClockTime();
  // The stored mark may be anything a record can hold: the difference is taken without overflow.
  if (end < uptime) return static_cast<float>(static_cast<std::uint64_t>(uptime) - static_cast<std::uint64_t>(end));
  // The device has restarted since, or the effect still lasts: go by the clock.
  const std::int64_t ticks =
      PackedDateTime::UtcTicks(PackedDateTime::Now()) - PackedDateTime::UtcTicks(skillLastPlayTimeList.at(index));
  // The result is negative while the effect lasts: 10 seconds into an effect of 30 it is about
  // -20.
  return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

// ---- Prestige ----

void GameData::ResetReincarnationAccessoryGachaResultIdList() { reincarnationAccessoryGachaResultIdList = {-1}; }

// Starts a new run and books its gains. The stage reached comes in as an argument because
// stageCount is overwritten early on; clearedStageCount, stageSkipLevel and dailyBonusCount are
// read but left as they are.
void GameData::Reincarnation(StatisticsRecorder& statisticsManager, MissionCounter& missionManager,
                             ReincarnationState reincarnationState, int stage) {
  const ReincarnationFormulas& formulas = ReincarnationFormulas::Installed();
  int skipped = formulas.StageSkipCount();
  // An interim value: the final stage is set near the end, once the skip earned by an ad is known.
  stageCount = formulas.StageSkipCount();
  miboLevel = 1;
  point = formulas.PointAfterReincarnationCount();
  if (reincarnationState == ReincarnationState::ShowedAd) {
    // The ad adds the upgrade's skip to the registered one, and the points are worked out from the
    // total. With 10 and 5, the run gets the points of all stages before 15 and starts at stage
    // 15.
    skipped += formulas.StageSkipCountByUpgrade(stage, clearedStageCount, stageSkipLevel);
    point = point + formulas.SkipPointAfterReincarnationCount(skipped);
    statisticsManager.AddStatistics(StatisticsCategory::Ad);
  }
  if (point > 0.0f) statisticsManager.AddStatistics(StatisticsCategory::Point, point);
  isDefeated = false;
  phaseCount = 0;

  // Kept apart from the new balance because the statistics must grow by this gain alone.
  const InfiniteFloat earned = formulas.ReincarnationPoint(stage, dailyBonusCount);
  reincarnationPoint = reincarnationPoint + earned;
  statisticsManager.AddStatistics(StatisticsCategory::ReincarnationPoint, earned);

  buffSkillPowerUpLevel = 1;
  buffSkillPointUpLevel = 1;
  skillMachineGunLevel = 1;
  skillLaserLevel = 1;
  skillCutterLevel = 1;
  buffSkillCriticalLevel = 1;
  companionLevelDictionary.clear();
  // The dictionary is not left empty: the pair -1, -1 is its placeholder, as the single -1 is for
  // the list reset below.
  companionLevelDictionary.Add(-1, -1);
  ResetAllSkill();
  isEnableSpecialItemDoublePoint = false;
  reincarnationCount += 1;
  // Stages start at 1, so a run with nothing skipped begins there and not at 0.
  stageCount = skipped < 1 ? 1 : skipped;
  statisticsManager.AddStatistics(StatisticsCategory::Reincarnation);
  missionManager.AddMissionCount(MissionCategory::Reincarnation);
  justReleasedCompanionReincarnationAccessoryList = {-1};
}

// ---- Tutorials and accessories ----

void GameData::ShowedOnlyOnceTutorial(OnlyOnceTutorialCategory category) {
  onlyOnceTutorialDictionary.Add(static_cast<int>(category), true);
}

bool GameData::IsShowedOnlyOnceTutorial(OnlyOnceTutorialCategory category) const {
  const bool* shown = onlyOnceTutorialDictionary.Find(static_cast<int>(category));
  // A category without an entry counts as not shown.
  return shown != nullptr && *shown;
}

bool GameData::HasReincarnationAccessory(int powerUpCategory) const {
  const auto rows =
      GameDataManager::Sheets().GetBaseDataList<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet);
  for (const auto& row : rows) {
    if (row->powerUpCategory != powerUpCategory) continue;
    const int* level = reincarnationAccessoryLevelDictionary.Find(row->id);
    // The first row of the category decides, and later rows are not looked at. A missing level and
    // level 0 both mean not owned.
    return level != nullptr && *level > 0;
  }
  return false;
}

// ---- Costumes and closets ----

std::pair<int, int> GameData::ChangeCostume(const CostumeData& costumeData) {
  // Swaps the worn piece with the chosen one, so the chosen one does not stay on a hanger while
  // worn. Wearing 5 and choosing 8 from hanger 2 of the selected closet hangs 5 there and returns
  // {5, 2}. The hanger is -1 when the selected closet did not hold the piece.
  const bool headgear = costumeData.isHeadgear;
  const int old = headgear ? costumeHeadgearId : costumeId;
  int hanger = -1;
  // With nothing worn there is nothing to hang in exchange, so the closets stay unchanged.
  if (old >= 1) {
    for (int closet = 1; closet <= Const::ClosetCount; ++closet) {
      std::vector<int>& list = RequireCloset(GetClosetList(closet), closet);
      for (int j = 1; j <= Const::ClosetHangerCount; ++j) {
        int& place = list.at(static_cast<std::size_t>(PlaceIndex(j, headgear)));
        if (place != costumeData.id) continue;
        // The default headgear is not hung up; its place becomes empty instead.
        place = old == Const::DefaultCostumeHeadgearId ? -1 : old;
        if (closet == selectClosetNumber) hanger = j;
      }
    }
  }
  (headgear ? costumeHeadgearId : costumeId) = costumeData.id;
  return {old, hanger};
}

std::vector<int>* GameData::GetClosetList(int closetNumber) {
  switch (closetNumber) {
    case 1:
      return &closetList1;
    case 2:
      return &closetList2;
    case 3:
      return &closetList3;
    default:
      return nullptr;
  }
}

const std::vector<int>* GameData::GetClosetList(int closetNumber) const {
  // The cast lets both overloads share one switch, which only takes addresses; the const return
  // type still keeps callers from writing.
  return const_cast<GameData*>(this)->GetClosetList(closetNumber);
}

int GameData::GetClosetHanger(int closetNumber, int hangerNumber, bool isHeadgear) const {
  const std::vector<int>* list = GetClosetList(closetNumber);
  if (list == nullptr) throw std::out_of_range("no closet number " + std::to_string(closetNumber));
  return list->at(static_cast<std::size_t>(PlaceIndex(hangerNumber, isHeadgear)));
}

std::pair<int, int> GameData::GetClosetHanger(int closetNumber, int hangerNumber) const {
  return {GetClosetHanger(closetNumber, hangerNumber, false), GetClosetHanger(closetNumber, hangerNumber, true)};
}

std::pair<int, int> GameData::ChangeClosetHanger(int closetNumber, int hangerNumber, const CostumeData& costumeData) {
  return ChangeClosetHanger(closetNumber, hangerNumber, costumeData.id, costumeData.isHeadgear);
}

// Hangs a piece and returns what was there before, with the hanger the new piece came from. If 5
// is on hanger 1 and 8 on hanger 3, hanging 8 on 1 moves 5 to 3 and returns {5, 3}.
std::pair<int, int> GameData::ChangeClosetHanger(int closetNumber, int hangerNumber, int costumeId, bool isHeadgear) {
  std::vector<int>& list = RequireCloset(GetClosetList(closetNumber), closetNumber);
  const auto target = static_cast<std::size_t>(PlaceIndex(hangerNumber, isHeadgear));
  const int old = list.at(target);
  // Emptying must come before the search: free places hold -1 too, so the search would match one
  // and move the old piece there.
  if (costumeId == -1) {
    list.at(target) = -1;
    return {old, -1};
  }
  for (int j = 1; j <= Const::ClosetHangerCount; ++j) {
    int& place = list.at(static_cast<std::size_t>(PlaceIndex(j, isHeadgear)));
    if (place != costumeId) continue;
    // The order of these two writes matters when the piece already hangs on the target: both then
    // write the same place, and the second must leave the piece there.
    place = old;
    list.at(target) = costumeId;
    return {old, j};
  }
  list.at(target) = costumeId;
  return {old, -1};
}

}  // namespace qv
