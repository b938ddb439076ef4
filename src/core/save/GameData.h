#pragma once
// The save record: the one record of the player's progress. Every subsystem reads and changes its fields in
// place; the save manager owns the instance and writes it.
//
// Maps and lists exist twice: the dictionaries and lists below are the ones the game plays with, the private
// arrays are the stored form. PreSerialize copies the play form into the arrays before writing;
// PreDeserialize builds the play form from the arrays after reading, and OnDeserialized also fills in what
// older records lack.
//
// Times are packed 64-bit date-times (see PackedDateTime); 0 means never.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/TutorialType.h"

namespace qv {

// The packed form of a date and time: 100-nanosecond ticks since midnight UTC at the start of 1 January of
// the year 1 (proleptic Gregorian), with the top two bits set to 01 to mark UTC. 0 is the minimum date.
namespace PackedDateTime {
inline constexpr std::int64_t kNever = 0;
inline constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
inline constexpr std::int64_t kTicksMask = kUtcMark - 1;
// Ticks from the start of the year 1 to 1970-01-01 00:00:00 UTC.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

constexpr std::int64_t FromUtcTicks(std::int64_t ticks) { return (ticks & kTicksMask) | kUtcMark; }
// A reader takes the low 62 bits as UTC ticks, whatever the mark says.
constexpr std::int64_t UtcTicks(std::int64_t packed) { return packed & kTicksMask; }

// A UTC time at the resolution of the packed form; it spans every year the packed form can hold.
using UtcTime = std::chrono::sys_time<Ticks>;

std::int64_t FromUtc(UtcTime time);
// Any system-clock time, rounded down to whole ticks.
template <class Duration>
std::int64_t FromUtc(std::chrono::sys_time<Duration> time) {
  return FromUtc(std::chrono::floor<Ticks>(time));
}
UtcTime ToUtc(std::int64_t packed);
// The current UTC time, packed: the system clock's, or the installed clock's.
std::int64_t Now();
// The clock Now reads (a run on a virtual clock installs one that follows it); empty: the system clock.
void SetClock(std::function<UtcTime()> clock);
}  // namespace PackedDateTime

// Entry rows of the stored maps.
struct KeyValueOfintint {
  int Key = 0;
  int Value = 0;

  KeyValueOfintint() = default;
  KeyValueOfintint(int key, int value) : Key(key), Value(value) {}
  explicit KeyValueOfintint(const std::pair<const int, int>& entry) : Key(entry.first), Value(entry.second) {}
  bool operator==(const KeyValueOfintint&) const = default;
};

struct KeyValueOfintboolean {
  int Key = 0;
  bool Value = false;

  KeyValueOfintboolean() = default;
  KeyValueOfintboolean(int key, bool value) : Key(key), Value(value) {}
  explicit KeyValueOfintboolean(const std::pair<const int, bool>& entry) : Key(entry.first), Value(entry.second) {}
  bool operator==(const KeyValueOfintboolean&) const = default;
};

struct KeyValueOfintInfiniteFloat {
  int Key = 0;
  InfiniteFloat Value = InfiniteFloat::Zero();

  KeyValueOfintInfiniteFloat() = default;
  KeyValueOfintInfiniteFloat(int key, InfiniteFloat value) : Key(key), Value(value) {}
  explicit KeyValueOfintInfiniteFloat(const std::pair<const int, InfiniteFloat>& entry)
      : Key(entry.first), Value(entry.second) {}
};

struct CostumeData;
class StatisticsRecorder;
class MissionCounter;
enum class ReincarnationState : int;

// The tutorials shown only once, keys of GameData::onlyOnceTutorialDictionary.
enum class OnlyOnceTutorialCategory : int { RevengeGuid = 0 };

namespace DataContractXml {
template <class T>
struct DataContract;
template <class Record>
class Contract;
}  // namespace DataContractXml

class GameData {
 public:
  // A new record with the starting values of a new game; `now` stamps the times that start at "now".
  explicit GameData(std::int64_t now);
  GameData() : GameData(PackedDateTime::Now()) {}

  // A record with every field at the zero value of its type (0, false, empty, absent, time 0), as a reader
  // starts from before it fills in the members present in the text.
  static GameData ZeroValues();

  // Copies every list and map into its stored array.
  void PreSerialize();
  // Builds every list and map from its stored array. A map array that holds a key twice is an error
  // (std::invalid_argument), and the record is then left as it was.
  void PreDeserialize();
  // PreDeserialize, then fills in what an older or a new record lacks (see the definition).
  void OnDeserialized();

  // Highest level of the hero, the skills, companions and costumes a record may hold (far above what play
  // reaches), and of an accessory, whose price grows by half its level in powers of at least 1.57.
  static constexpr int kMaxLevel = 1000000;
  static constexpr int kMaxAccessoryLevel = 10000;
  // Most accessories a record may own (each draw costs more than the one before).
  static constexpr int kMaxAccessoryCount = 1000;
  // Raises DataContractXml::Error when the stored record holds a level or stage outside what the game can
  // reach, or a version text that does not parse (GameDataLimits.cpp).
  void CheckLimits() const;
  // Holds every stored level and stage at the nearest limit (and lets go of the accessories past their count);
  // returns one text per member changed. The version is left as it is.
  std::vector<std::string> ClampToLimits();

  // ---- Derived counts and flags (GameDataOperations.cpp) ----
  // Entries of the map less its placeholder.
  int ReincarnationAccessoryCount() const;
  int MissionCount() const;
  bool HasBomb() const { return bombItemCount > 0; }
  bool HasCostumeTicket() const { return costumeTicketCount > 0; }
  // Levels of the owned costumes other than the default costume and headgear.
  int CostumeGachaTotalCount() const;
  int PlanterLevel() const { return static_cast<int>(planterLevelUpTimeList.size()); }
  // True when today's local date is later than the local date of the last daily bonus.
  bool IsReceivableDailyBonus() const;
  bool IsReceivableDailyBonus(std::int64_t packedNow) const;

  // ---- Skills 1 to 6 (list index id − 1); uptime is the device's seconds since boot ----
  void SetSkillNow(int id, float effectiveTime);
  void ResetSkill(int id);
  void ResetAllSkill();
  // Seconds since the end of the skill's last effect; negative while it lasts.
  float GetSkillElapsedTime(int id) const;

  // The prestige reset at `stage` (formulas from ReincarnationFormulas::Installed()).
  void Reincarnation(StatisticsRecorder& statisticsManager, MissionCounter& missionManager,
                     ReincarnationState reincarnationState, int stage);
  void ResetReincarnationAccessoryGachaResultIdList();

  // Only-once tutorials; callers mark a category only when it is not yet marked.
  void ShowedOnlyOnceTutorial(OnlyOnceTutorialCategory category);
  bool IsShowedOnlyOnceTutorial(OnlyOnceTutorialCategory category) const;

  // True when the accessory of that power-up category is owned at level 1 or more.
  bool HasReincarnationAccessory(int powerUpCategory) const;

  // ---- Costumes and closets (closets 1 to 3, hangers 1 to 3) ----
  // Puts on a costume or headgear; a closet hanger that held it gets the piece taken off. Returns (the piece
  // taken off, the hanger of the selected closet that held the new piece or −1).
  std::pair<int, int> ChangeCostume(const CostumeData& costumeData);
  // The list of closet 1, 2 or 3; null for other numbers.
  std::vector<int>* GetClosetList(int closetNumber);
  const std::vector<int>* GetClosetList(int closetNumber) const;
  // Closet numbers other than 1 to 3 and hanger numbers other than 1 to 3 throw std::out_of_range.
  int GetClosetHanger(int closetNumber, int hangerNumber, bool isHeadgear) const;
  std::pair<int, int> GetClosetHanger(int closetNumber, int hangerNumber) const;
  std::pair<int, int> ChangeClosetHanger(int closetNumber, int hangerNumber, const CostumeData& costumeData);
  // Puts a piece on a hanger (−1 empties the place); a hanger of the same closet that held it gets the target's
  // former piece. Returns (the former piece, the hanger it came from or −1).
  std::pair<int, int> ChangeClosetHanger(int closetNumber, int hangerNumber, int costumeId, bool isHeadgear);

  std::string lastPlayedVersion;
  std::int64_t lastPlayTime = 0;
  int stageCount = 0;
  int clearedStageCount = 0;
  int phaseCount = 0;
  bool isDefeated = false;
  InfiniteFloat point = InfiniteFloat::Zero();
  InfiniteFloat reincarnationPoint = InfiniteFloat::Zero();
  int miboLevel = 0;
  int buffSkillPowerUpLevel = 0;
  int buffSkillPointUpLevel = 0;
  int skillMachineGunLevel = 0;
  int skillLaserLevel = 0;
  int skillCutterLevel = 0;
  int buffSkillCriticalLevel = 0;
  OrderedMap<int, int> companionLevelDictionary;
  OrderedMap<int, int> reincarnationAccessoryLevelDictionary;
  std::int64_t comebackBonusTime = 0;
  std::int64_t lastkBonusReceivedTime = 0;
  std::int64_t lastDailyBonusTime = 0;
  int costumeId = 0;
  int reincarnationCount = 0;
  OrderedMap<int, int> missionDictionary;
  std::int64_t nextMissionAddTime = 0;
  OrderedMap<int, InfiniteFloat> statisticsDictionary;
  std::int64_t beginPlayTime = 0;
  std::vector<int> receivedAchievementIdList;
  int bombItemCount = 0;
  bool isEnableSpecialItemDoublePoint = false;
  float remainingTimeSpecialItemAutoTap = 0;
  int dailyBonusCount = 0;
  std::vector<int> reincarnationAccessoryGachaResultIdList;
  float comebackBonusTimeDiff = 0;
  std::int64_t lastShowedVipReward = 0;
  OrderedMap<int, int> costumeLevelDictionary;
  int costumeTicketCount = 0;
  int costumeHeadgearId = 0;
  bool isPurchasedSpecialPack = false;
  OrderedMap<int, int> companionMaxLevelDictionary;
  // Stored as it is (no array of its own); absent until the record has been normalised.
  std::optional<std::vector<std::string>> showedCutInList;
  int watchingCutInFirstId = 0;
  bool isDeleteAd = false;
  bool isSkipRewardVideo = false;
  std::int64_t lastInheritanceTime = 0;
  TutorialType lastTutorialType = static_cast<TutorialType>(0);
  std::vector<int> justReleasedCompanionReincarnationAccessoryList;
  OrderedMap<int, bool> onlyOnceTutorialDictionary;
  std::vector<int> evolutionedCompanionList;
  // Per skill, indexed by skill id − 1: packed time at which its effect ends.
  std::vector<std::int64_t> skillLastPlayTimeList;
  // Per skill: device uptime in seconds at which its effect ends.
  std::vector<std::int64_t> skillLastPlaySystemTimeList;
  std::vector<std::int64_t> planterLevelUpTimeList;
  int selectClosetNumber = 0;
  int purchasedClosetHangerCount = 0;
  std::optional<std::vector<int>> closetArray1;
  std::vector<int> closetList1;
  std::optional<std::vector<int>> closetArray2;
  std::vector<int> closetList2;
  std::optional<std::vector<int>> closetArray3;
  std::vector<int> closetList3;
  int costumeGachaBonusCounter = 0;
  int stageSkipLevel = 0;
  std::vector<int> clearedQuestIdList;
  std::int64_t lastQuestPlayTime = 0;

 private:
  friend struct DataContractXml::DataContract<GameData>;
  struct ZeroTag {};
  explicit GameData(ZeroTag) {}
  // Walks every stored member with a range (GameDataLimits.cpp).
  template <class Data, class Visit>
  static void ForEachRange(Data& data, Visit&& visit);

  std::optional<std::vector<KeyValueOfintint>> companionLevelArray;
  std::optional<std::vector<KeyValueOfintint>> reincarnationAccessoryLevelArray;
  std::optional<std::vector<KeyValueOfintint>> missionArray;
  std::optional<std::vector<KeyValueOfintInfiniteFloat>> statisticsArray;
  std::optional<std::vector<int>> receivedAchievementIdArray;
  std::optional<std::vector<int>> reincarnationAccessoryGachaResultIdArray;
  std::optional<std::vector<KeyValueOfintint>> costumeLevelArray;
  std::optional<std::vector<KeyValueOfintint>> companionMaxLevelArray;
  std::optional<std::vector<int>> justReleasedCompanionReincarnationAccessoryArray;
  std::optional<std::vector<KeyValueOfintboolean>> onlyOnceTutorialArray;
  std::optional<std::vector<int>> evolutionedCompanionArray;
  std::optional<std::vector<std::int64_t>> skillLastPlayTimeArray;
  std::optional<std::vector<std::int64_t>> skillLastPlaySystemTimeArray;
  std::optional<std::vector<std::int64_t>> planterLevelUpTimeArray;
  std::optional<std::vector<int>> clearedQuestIdArray;
};

namespace DataContractXml {
// The stored XML form of the save record (see DataContractXml.h for DataToXML / XMLToData).
template <>
struct DataContract<GameData> {
  static constexpr std::string_view kRootName = "GameData";
  static std::string Write(const GameData& data);
  static GameData Read(std::string_view xml);

 private:
  // The stored members, one row per member: the writer and the reader both walk this one table.
  static const Contract<GameData>& Table();
};
}  // namespace DataContractXml

}  // namespace qv
