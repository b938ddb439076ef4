/*
 * Pins the game constants that other code relies on: the restricted boss ids, the closet hanger
 * prices and magnifications, the store links, the fortune weights and the sheet lists. Each test
 * calls Const directly and shares no state with the others. Links are compared with strings put
 * together from Settings, so a changed build setting moves both sides while a changed path fails.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/types/Const.h"

using namespace qv;

TEST(Const, RestrictedBossesAreExactlyTheFourFinalOnes) {
  struct Case {
    int id;
    bool restricted;
  };
  // Both neighbours of the range 1014 to 1017 are tried; -1014 catches a check that ignores the
  // sign.
  for (const Case& c : {Case{1013, false}, Case{1014, true}, Case{1015, true}, Case{1016, true}, Case{1017, true},
                        Case{1018, false}, Case{0, false}, Case{-1014, false}}) {
    EXPECT_EQ(Const::CheckRestrictedBoss(c.id), c.restricted) << c.id;
  }
}

TEST(Const, ClosetHangersPassOnOneOverTheirDenominatorInSinglePrecision) {
  // Compared exactly, not within a tolerance: 0.33333334f is the float nearest to one third, so a
  // result rounded differently fails.
  EXPECT_EQ(Const::GetClosetHangerMagnification(1), 0.1f);
  EXPECT_EQ(Const::GetClosetHangerMagnification(2), 0.2f);
  EXPECT_EQ(Const::GetClosetHangerMagnification(3), 0.33333334f);
  EXPECT_EQ(Const::GetClosetHangerPrice(3), 7000);
  // Later hangers cost more and pass on more.
  for (int hanger = 2; hanger <= Const::ClosetHangerCount; ++hanger) {
    EXPECT_GT(Const::GetClosetHangerPrice(hanger), Const::GetClosetHangerPrice(hanger - 1));
    EXPECT_GT(Const::GetClosetHangerMagnification(hanger), Const::GetClosetHangerMagnification(hanger - 1));
  }
}

TEST(Const, ClosetHangerNumbersOutsideOneToThreeAreRefused) {
  // 0 and 4 are the numbers just outside the valid range.
  for (int hanger : {0, -1, 4, 1000}) {
    EXPECT_THROW(Const::GetClosetHangerPrice(hanger), std::out_of_range) << hanger;
    EXPECT_THROW(Const::GetClosetHangerMagnification(hanger), std::out_of_range) << hanger;
    EXPECT_THROW(Const::GetClosetHangerMagnificationDenominator(hanger), std::out_of_range) << hanger;
  }
}

TEST(Const, StoreLinksAreBuiltFromTheBuildSettings) {
  const std::string bundle(Settings::BundleId);
  EXPECT_EQ(Const::ShareURLiOS, std::string(Settings::AppStoreWebAddress) + "/app/id3920517048");
  EXPECT_EQ(Const::ShareURLAndroid, std::string(Settings::GooglePlayWebAddress) + "/store/apps/details?id=" + bundle);
  EXPECT_EQ(Const::ReviewURL, "market://details?id=" + bundle);
  EXPECT_EQ(Const::VersionUpURL, Const::ReviewURL);
  EXPECT_EQ(Const::HelpURL, std::string(Settings::MakerWebAddress) + "/public/help/mibo/");
}

TEST(Const, FortuneWeightsSumToOneHundredAndSheetListsCarryTheirRowClasses) {
  float total = 0.0f;
  for (const auto& slot : Const::FortuneMagnificationDataArray) total += slot.ratio;
  // An exact comparison, so the weights must also add up in array order without rounding error.
  EXPECT_EQ(total, 100.0f);

  for (const auto& sheet : Const::BaseSheetNameList) EXPECT_EQ(sheet.name, sheet.className);
  // Unlike the base sheets, language sheets share a row class that differs from the sheet name.
  // Checking front and back also pins the order of the list.
  EXPECT_EQ(Const::LanguageSheetNameList.front(), SheetData("LangJapanData", "LanguageData"));
  EXPECT_EQ(Const::LanguageSheetNameList.back(), SheetData("NecoLangChineseTraditionaldData", "NecoLanguageData"));
}
