#pragma once
// Master-data rows of costumes, recommended costumes and prestige accessories, and the date texts they carry.

#include <chrono>
#include <string>
#include <string_view>

#include "core/masterdata/ChooseData.h"
#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"

namespace qv {

// A date text of the sheets: "year-month-day", or "month-day" of `currentLocalYear`; midnight, no time zone.
// Throws std::invalid_argument for other than two or three parts, parts that are not numbers, a year outside
// 1 to 9999 and a month or day that is not in the calendar.
std::chrono::local_days ParseRowDate(std::string_view text, int currentLocalYear);
// The same in the current local year of the device clock.
std::chrono::local_days ParseRowDate(std::string_view text);
// The field check of the sheets' date texts: empty, or a date ParseRowDate reads.
void CheckRowDate(const std::string& text);

enum class CostumeCategory : int { None = 0, Gacha = 1, Roulette = 2, Bonus = 3 };

struct CostumeData : ChooseData {
  int id = 0;  // unique over body costumes and headgear
  std::string folderName;
  std::string bulletName;  // "" for the hero's normal bullet
  bool isHeadgear = false;
  int category = 0;  // a CostumeCategory
  int rarity = 0;    // 1 to 3
  int maxLevel = 0;
  int powerUpCategory = 0;  // the power-up category, as its integer; 0 gives no effect
  float defaultMagnification = 0.0f;
  float magnification = 0.0f;
  int nameId = 0;
  int sort = 0;
  std::string beginDate;  // first day it can be drawn; "" for always

  CostumeCategory Category() const { return static_cast<CostumeCategory>(category); }
  std::chrono::local_days BeginDate() const { return ParseRowDate(beginDate); }
  // True when beginDate is empty or not after `now` (local time).
  bool IsEnable(std::chrono::local_seconds now) const;

  static const FieldTable<CostumeData>& Fields() {
    static const FieldTable<CostumeData> table(ChooseData::Fields(),
                                               {{"id", &CostumeData::id},
                                                {"folderName", &CostumeData::folderName},
                                                {"bulletName", &CostumeData::bulletName},
                                                {"isHeadgear", &CostumeData::isHeadgear},
                                                {"category", &CostumeData::category},
                                                {"rarity", &CostumeData::rarity},
                                                {"maxLevel", &CostumeData::maxLevel},
                                                {"powerUpCategory", &CostumeData::powerUpCategory},
                                                {"defaultMagnification", &CostumeData::defaultMagnification},
                                                {"magnification", &CostumeData::magnification},
                                                {"nameId", &CostumeData::nameId},
                                                {"sort", &CostumeData::sort},
                                                {"beginDate", &CostumeData::beginDate, CheckRowDate}});
    return table;
  }
};

// A costume and headgear pair recommended between two dates.
struct RecommendCostumeData : MasterRow {
  int id = 0;
  std::string beginDate;
  std::string endDate;
  int nameId = 0;
  int headgearId = 0;
  int costumeId = 0;

  std::chrono::local_days BeginDate() const { return ParseRowDate(beginDate); }
  std::chrono::local_days EndDate() const { return ParseRowDate(endDate); }

  static const FieldTable<RecommendCostumeData>& Fields() {
    static const FieldTable<RecommendCostumeData> table{{"id", &RecommendCostumeData::id},
                                                        {"beginDate", &RecommendCostumeData::beginDate, CheckRowDate},
                                                        {"endDate", &RecommendCostumeData::endDate, CheckRowDate},
                                                        {"nameId", &RecommendCostumeData::nameId},
                                                        {"headgearId", &RecommendCostumeData::headgearId},
                                                        {"costumeId", &RecommendCostumeData::costumeId}};
    return table;
  }
};

struct ReincarnationAccessoryData : ChooseData {
  int id = 0;
  std::string iconName;               // the resource "ReincarnationAccessoryIcons/{0}"
  int powerUpCategory = 0;            // the power-up category, as its integer
  float defaultMagnification = 0.0f;  // status at level 1
  float magnification = 0.0f;         // status added per level above 1
  int levelLimit = -1;                // 0 or less: no limit
  float lvUpRate = 1.0f;
  float lvMagnification = 1.0f;
  int nameId = 0;
  int explanationId = 0;
  int releaseCount = 0;  // accessories owned before this one can be drawn
  bool isCanNotSell = false;

  static const FieldTable<ReincarnationAccessoryData>& Fields() {
    using R = ReincarnationAccessoryData;
    static const FieldTable<R> table(ChooseData::Fields(), {{"id", &R::id},
                                                            {"iconName", &R::iconName},
                                                            {"powerUpCategory", &R::powerUpCategory},
                                                            {"defaultMagnification", &R::defaultMagnification},
                                                            {"magnification", &R::magnification},
                                                            {"levelLimit", &R::levelLimit},
                                                            {"lvUpRate", &R::lvUpRate},
                                                            {"lvMagnification", &R::lvMagnification},
                                                            {"nameId", &R::nameId},
                                                            {"explanationId", &R::explanationId},
                                                            {"releaseCount", &R::releaseCount},
                                                            {"isCanNotSell", &R::isCanNotSell}});
    return table;
  }
};

}  // namespace qv
