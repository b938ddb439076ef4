#pragma once
// The game's fixed numbers and names: progression limits, timer and skill times, gem prices, storage and
// hand-over tags, master-data sheet names, fonts, and the share, mail and store texts and links.
// Times are in seconds and gem prices are whole gems. Nothing changes these values while the game runs.
// The balance numbers of the formulas live apart, in rules/GameLogicConstants.h.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/masterdata/FortuneMagnificationData.h"
#include "core/masterdata/SheetData.h"
#include "core/types/Settings.h"

namespace qv::Const {

// Version text of a newly created save record; a remote version code equal to it means "no version known".
inline const std::string DefaultAppVersion = "0.1.0";

// ---- Stages and phases ----
inline constexpr int StageLimit = 1600;          // last stage with a boss; stage 1601 opens the stage-limit dialog
inline constexpr int StageLimitMax = 1601;       // bound of the daily-bonus point formula
inline constexpr int StageDataLoopBegin = 2001;  // stages from here on without a row of their own reuse earlier rows
inline constexpr int StageDataLoopBackCount = 200;
inline constexpr int PhaseCount = 100;  // the boss comes when the phase gauge reaches this
inline constexpr int PhasePointEnemy = 7;
inline constexpr int PhasePointSubEnemy = 2;
inline constexpr int MaxSubEnemyCount = 4;
inline constexpr int BonusSubEnemyID = 666;
inline constexpr int ReincarnableStageCount = 31;
inline constexpr int ReincarnableStageBlockSize = 5;
inline constexpr int StageSkipStart = 50;
inline constexpr int EndingReleaseStage = 801;       // released at a cleared-stage count of this − 1
inline constexpr int QuestReleaseStageCount = 81;    // released at a cleared-stage count of this − 1
inline constexpr int ClosetShowStageCount = 101;     // shown at a cleared-stage count of this − 1
inline constexpr int ClosetReleaseStageCount = 201;  // released at a cleared-stage count of this − 1

// ---- Boss and bomb ----
inline constexpr float BossBattleTime = 30.0f;
inline constexpr float UnUsableBombTime = 5.0f;  // the bomb is locked in the last seconds of a boss battle
inline constexpr float BombConfirmTime = 5.0f;   // real seconds before the bomb confirmation answers no
// Bosses on which the bomb is locked and skill recovery is disabled.
inline constexpr std::array<int, 4> RestrictedBossIdArray{1014, 1015, 1016, 1017};

// ---- Bonuses, missions and waits ----
inline constexpr float MinComebackBonusTime = 60.0f;
inline constexpr float MaxComebackBonusTime = 14400.0f;
inline constexpr float MinRegularlyBonusIntervalTime = 180.0f;
inline constexpr float RegularlyBonusIntervalTime = 900.0f;
inline constexpr int MaxMissionCount = 3;
inline constexpr float MissionIntervalTime = 21600.0f;
inline constexpr float VipRewardIntervalTime = 3600.0f;
inline constexpr int MaxDailyBonusLevel = 3;
inline constexpr int DailyBonusCount = 14;
inline constexpr float QuestChallengeIntervalTime = 43200.0f;
inline constexpr float PlanterIntervalTimeLimit = 64800.0f;
inline constexpr float InheritanceLimitTime = 864000.0f;  // validity of a data-transfer code
inline constexpr int InheritanceFilterMinites = 60;
inline constexpr int ShareBonus = 10;
inline constexpr float DeviceOrientationAnalyticsWaitTime = 60.0f;
inline constexpr float PeriodicSaveTime = 60.0f;
inline constexpr float PeriodicUnloadAssetsTime = 123.0f;

// ---- Hero, shots and skills ----
inline constexpr float FirstSleepTime = 60.0f;
inline constexpr float SleepTime = 30.0f;
inline constexpr float ShotRandomRotate = 8.0f;  // degrees
inline constexpr float ShotRandomAngle = 22.0f;  // degrees
inline constexpr int UpgradeCriticalLevelLimit = 20;
inline constexpr float DefaultCriticalPercentage = 0.01f;
inline constexpr int SkillLockLevelLaser = 50;
inline constexpr int SkillLockLevelMachineGun = 100;
inline constexpr int SkillLockLevelPowerUp = 170;
inline constexpr int SkillLockLevelCritical = 250;
inline constexpr int SkillLockLevelPointUp = 290;
inline constexpr int SkillLockLevelCutter = 350;
inline constexpr float SkillPowerUpEffectiveTime = 30.0f;
inline constexpr float SkillPointUpEffectiveTime = 60.0f;
inline constexpr float SkillMachineGunEffectiveTime = 3.0f;
inline constexpr float SkillCutterEffectiveTime = 10.0f;
inline constexpr float SkillCriticalUpEffectiveTime = 30.0f;
inline constexpr float SkillCoolDownTimeLaser = 600.0f;
inline constexpr float SkillCoolDownTimeMachineGun = 360.0f;
inline constexpr float SkillCoolDownTimePowerUp = 1800.0f;
inline constexpr float SkillCoolDownTimeCritical = 900.0f;
inline constexpr float SkillCoolDownTimePointUp = 1800.0f;
inline constexpr float SkillCoolDownTimeCutter = 1200.0f;

// ---- Special items and gem prices ----
inline constexpr int SpecialItemCostEarnPointNow = 70;
inline constexpr int SpecialItemCostSkillRecovery = 50;
inline constexpr int SpecialItemCostAutoTap = 50;
inline constexpr int SpecialItemCostDoublePoint = 120;
inline constexpr int SpecialItemCostBomb = 180;
inline constexpr int SpecialItemAddBombCount = 2;
inline constexpr float SpecialItemAutoTapTime = 3600.0f;
inline constexpr int CostumeGachaCost = 500;
inline constexpr int CostumeGachaTicketCost = 1;
inline constexpr int CostumeGachaBonusCount = 10;  // draws after which the next one is from rare costumes only

// ---- Reincarnation, accessories, costumes and companions ----
inline constexpr int ReincarnationAccessoryGachaPoolCount = 2;
inline constexpr float ReincarnationAccessoryPointAfter = 10.0f;
inline constexpr int DefaultCostumeId = 1002;
inline constexpr int DefaultCostumeHeadgearId = 1;
inline constexpr int ClosetCount = 3;
inline constexpr int ClosetHangerCount = 3;
// Per hanger 1 to 3: the hanger passes on one over this share of the costume's effect.
inline constexpr std::array<int, 3> ClosetHangerMagnificationDenominatorArray{10, 5, 3};
inline constexpr std::array<int, 3> ClosetHangerPriceArray{100, 3000, 7000};
inline constexpr int RouletteCostumeHeadgearToGameMoneyCount = 30;
inline constexpr int RouletteCostumeToGameMoneyCount = 50;
// The fortune wheel's magnifications and their weights (the weights sum to 100).
inline const std::array<FortuneMagnificationData, 5> FortuneMagnificationDataArray{{
    {1.0f, 1, 1.5f},
    {35.0f, 2, 2.0f},
    {41.0f, 3, 3.0f},
    {21.0f, 4, 4.0f},
    {2.0f, 5, 8.0f},
}};
inline constexpr int CompanionLevelMax = 6000;
inline constexpr int CompanionLastEvolutionReleseLevl = 1000;

// ---- Point effects and device ----
inline constexpr int MaxNormalPointEffectCount = 4;
inline constexpr int MaxPointEffectCount = 10;
inline constexpr int Android9ApiLevel = 28;  // below it, low-power mode also halves the resolution
inline constexpr int CharacterIdKomibo = 1;
inline constexpr int CharacterIdMibokami = 2;
inline constexpr int CharacterIdNeko = 8;  // shown with the picture of character 2

// ---- Storage tags (store file in brackets) ----
inline const std::string GameDataTag = "GameData";              // [Main_Data]
inline const std::string GS2AccountIDTag = "GS2AccountID";      // [Main_Data]
inline const std::string GS2AccountPASSTag = "GS2AccountPASS";  // [Main_Data]
inline const std::string ScreenRotateStateTag = "ScreenRotateState";
inline const std::string PlayerUpCountTag = "PlayerUpCount";
inline const std::string CompanionUpCountTag = "CompanionUpCount";
inline const std::string LanguageDataTypeTag = "LanguageDataType";
inline const std::string LocalNotificationTag = "LocalNotification";
inline const std::string LowPowerTag = "LowPower";
inline const std::string ReleasedVersionTag = "ReleasedVersion";
inline const std::string NCMBDataObjectIdTag = "NCMBDataObjectId";
inline const std::string LastShareDateTag = "LastShareDate";

// ---- Tags of the scene hand-over cache ----
inline const std::string FirstPlayTag = "FirstPlay";
inline const std::string ReplayStoryTag = "ReplayStory";
inline const std::string TransitionFromLandscapeSceneTag = "TransitionFromLandscapeScene";
inline const std::string ReincarnationTag = "Reincarnation";
inline const std::string FromInheritanceTag = "FromInheritance";
inline const std::string FromSettingsTag = "FromSettings";
inline const std::string FromEndingTag = "FromEnding";
inline const std::string AlbumCutInTitleTag = "AlbumCutInTitle";
inline const std::string GetPlanterTag = "GetPlanter";
inline const std::string ClosetDescriptionOpenedTag = "ClosetDescriptionOpened";
inline const std::string QuestDataTag = "QuestData";
inline const std::string AssetBundleDownloadFailedTag = "AssetBundleDownloadFailed";
inline const std::string AssetBundleLoadFailedTag = "AssetBundleLoadFailed";

// ---- Master-data sheet names (each also names the sheet's text asset) ----
inline const std::string CutInTitleDataSheet = "CutInTitleData";
inline const std::string CutInDataSheet = "CutInData";
inline const std::string QuestCutInDataSheet = "QuestCutInData";
inline const std::string CharacterDataSheet = "CharacterData";
inline const std::string CostumeDataSheet = "CostumeData";
inline const std::string RecommendCostumeDataSheet = "RecommendCostumeData";
inline const std::string CompanionDataSheet = "CompanionData";
inline const std::string CompanionEvolutionDataSheet = "CompanionEvolutionData";
inline const std::string CompanionSkillDataSheet = "CompanionSkillData";
inline const std::string ReincarnationAccessoryDataSheet = "ReincarnationAccessoryData";
inline const std::string EnemyDataSheet = "EnemyData";
inline const std::string SubEnemyDataSheet = "SubEnemyData";
inline const std::string BossDataSheet = "BossData";
inline const std::string BackgroundDataSheet = "BackgroundData";
inline const std::string AreaDataSheet = "AreaData";
inline const std::string StageDataSheet = "StageData";
inline const std::string StageEnemyDataSheet = "StageEnemyData";
inline const std::string MissionDataSheet = "MissionData";
inline const std::string AchievementDataSheet = "AchievementData";
inline const std::string RegularlyBonusDataSheet = "RegularlyBonusData";
inline const std::string DailyBonusDataSheet = "DailyBonusData";
inline const std::string BonusDataSheet = "BonusData";
inline const std::string CriticalDataSheet = "CriticalData";
inline const std::string RouletteDataSheet = "RouletteData";
inline const std::string PlanterDiaryDataSheet = "PlanterDiaryData";
inline const std::string QuestDataSheet = "QuestData";

// ---- Language sheet names ----
inline const std::string LangJapanDataSheet = "LangJapanData";
inline const std::string LangEnglishDataSheet = "LangEnglishData";
inline const std::string LangChineseTraditionaldDataSheet = "LangChineseTraditionaldData";
inline const std::string LangLangChineseSimplifiedDataSheet = "LangChineseSimplifiedData";
inline const std::string UILangJapanDataSheet = "UILangJapanData";
inline const std::string UILangEnglishDataSheet = "UILangEnglishData";
inline const std::string UILangChineseTraditionaldDataSheet = "UILangChineseTraditionaldData";
inline const std::string UILangChineseSimplifiedDataSheet = "UILangChineseSimplifiedData";
inline const std::string NecoLangJapanDataSheet = "NecoLangJapanData";
inline const std::string NecoLangEnglishDataSheet = "NecoLangEnglishData";
inline const std::string NecoLangChineseTraditionaldDataSheet = "NecoLangChineseTraditionaldData";
inline const std::string NecoLangChineseSimplifiedDataSheet = "NecoLangChineseSimplifiedData";

// The sheets loaded from the downloaded bundle, in load order; each row class has its sheet's name.
inline const std::array<SheetData, 26> BaseSheetNameList{
    SheetData(CutInTitleDataSheet),     SheetData(CutInDataSheet),
    SheetData(QuestCutInDataSheet),     SheetData(CharacterDataSheet),
    SheetData(CostumeDataSheet),        SheetData(RecommendCostumeDataSheet),
    SheetData(CompanionDataSheet),      SheetData(CompanionEvolutionDataSheet),
    SheetData(CompanionSkillDataSheet), SheetData(ReincarnationAccessoryDataSheet),
    SheetData(EnemyDataSheet),          SheetData(SubEnemyDataSheet),
    SheetData(BossDataSheet),           SheetData(BackgroundDataSheet),
    SheetData(AreaDataSheet),           SheetData(StageDataSheet),
    SheetData(StageEnemyDataSheet),     SheetData(MissionDataSheet),
    SheetData(AchievementDataSheet),    SheetData(RegularlyBonusDataSheet),
    SheetData(DailyBonusDataSheet),     SheetData(BonusDataSheet),
    SheetData(CriticalDataSheet),       SheetData(RouletteDataSheet),
    SheetData(PlanterDiaryDataSheet),   SheetData(QuestDataSheet),
};

// The language sheets with their row classes (they are loaded on demand, not from this list).
inline const std::array<SheetData, 9> LanguageSheetNameList{
    SheetData(LangJapanDataSheet, "LanguageData"),
    SheetData(LangEnglishDataSheet, "LanguageData"),
    SheetData(LangChineseTraditionaldDataSheet, "LanguageData"),
    SheetData(UILangJapanDataSheet, "LanguageData"),
    SheetData(UILangEnglishDataSheet, "LanguageData"),
    SheetData(UILangChineseTraditionaldDataSheet, "LanguageData"),
    SheetData(NecoLangJapanDataSheet, "NecoLanguageData"),
    SheetData(NecoLangEnglishDataSheet, "NecoLanguageData"),
    SheetData(NecoLangChineseTraditionaldDataSheet, "NecoLanguageData"),
};

// Fonts by language index (Japanese, English, traditional Chinese; the fourth index is used by no language).
inline const std::array<std::string, 4> LanguageFontArray{"TT_Budo-L", "calibri", "CangErJinKai01-9128-W03-4",
                                                          "CangErJinKai01-9128-W03-4"};

// ---- Share, mail and store texts and links ----
// The four lines of the share text; {0} is the App Store page, {1} the Google Play page.
inline const std::string ShareTitleText = "Quorvane";
inline const std::string ShareIOSText = "iOS：{0}";
inline const std::string ShareAndroidText = "Android：{1}";
inline const std::string ShareTagText = "#flymibo";
inline const std::string iOSAppID = "3920517048";
inline const std::string BundleId{Settings::BundleId};
inline const std::string ShareURLiOS = std::string(Settings::AppStoreWebAddress) + "/app/id" + iOSAppID;
inline const std::string ShareURLAndroid =
    std::string(Settings::GooglePlayWebAddress) + "/store/apps/details?id=" + BundleId;
inline const std::string ReviewURL = "market://details?id=" + BundleId;
inline const std::string VersionUpURL = ReviewURL;
inline const std::string MailAdress{Settings::SupportMailAddress};
inline const std::string MailSubject = "【Quorvane】Inquiries";
inline const std::string TwitterURL{Settings::SocialAccountUrl};
inline const std::string PolicyURL = std::string(Settings::MakerWebAddress) + "/public/privacy/";
inline const std::string TokushoURL = std::string(Settings::MakerWebAddress) + "/public/tokusyouho/";
inline const std::string LicenseURL = std::string(Settings::MakerWebAddress) + "/public/license/mibo/";
inline const std::string HelpURL = std::string(Settings::MakerWebAddress) + "/public/help/mibo/";

// True when the bomb is locked and skill recovery disabled on this boss.
inline bool CheckRestrictedBoss(int id) {
  for (int restricted : RestrictedBossIdArray) {
    if (restricted == id) return true;
  }
  return false;
}

namespace detail {
// Closet hangers are numbered 1 to ClosetHangerCount; any other number throws std::out_of_range.
inline std::size_t ClosetHangerIndex(int hangerNumber) {
  if (hangerNumber < 1 || hangerNumber > ClosetHangerCount) {
    throw std::out_of_range("no closet hanger number " + std::to_string(hangerNumber));
  }
  return static_cast<std::size_t>(hangerNumber - 1);
}
}  // namespace detail

inline int GetClosetHangerMagnificationDenominator(int hangerNumber) {
  return ClosetHangerMagnificationDenominatorArray[detail::ClosetHangerIndex(hangerNumber)];
}

// The share of a costume's effect that the hanger passes on: 0.1, 0.2 and 0.33333334.
inline float GetClosetHangerMagnification(int hangerNumber) {
  return 1.0f / static_cast<float>(GetClosetHangerMagnificationDenominator(hangerNumber));
}

inline int GetClosetHangerPrice(int hangerNumber) {
  return ClosetHangerPriceArray[detail::ClosetHangerIndex(hangerNumber)];
}

}  // namespace qv::Const
