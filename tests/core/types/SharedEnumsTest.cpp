/*
 * Checks the helpers around the shared enums: which statistics are whole counts, which tutorial
 * steps belong to a flow, and how members turn into text and back. The range checks walk over
 * plain integers cast to the enum, so values without a member are covered too.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/device/SimpleDeviceOrientation.h"
#include "core/time/TimeValidationResult.h"
#include "core/types/StatisticsCategory.h"
#include "core/types/TutorialType.h"

using namespace qv;

TEST(StatisticsCategory, IsIntValueHoldsExactlyForTheCountedStatistics) {
  // The expected set is written out on its own, so a statistic added to or dropped from the helper
  // shows up here.
  const std::set<int> counted{3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20};
  // Every member, the count marker, the play time and values that name no statistic.
  for (int value = -2; value <= 60; ++value) {
    EXPECT_EQ(StatisticsCategoryExtension::IsIntValue(static_cast<StatisticsCategory>(value)),
              counted.count(value) == 1)
        << value;
  }
}

TEST(TutorialType, EachFlowCoversItsGuidedStepsButNotItsEndStep) {
  struct Case {
    int from, to;
    bool (*inFlow)(TutorialType);
  };
  // Bounds are inclusive. The step right after each range, 4, 9 and 13, must be outside: for the
  // first flow 3 passes and 4 does not.
  const Case flows[] = {{0, 3, TutorialTypeExtensions::IsUpgradeMibo},
                        {5, 8, TutorialTypeExtensions::IsCostumeGacha},
                        {10, 12, TutorialTypeExtensions::IsReincarnationAccessoryGacha}};
  for (const Case& flow : flows) {
    for (int value = -1; value <= 14; ++value) {
      EXPECT_EQ(flow.inFlow(static_cast<TutorialType>(value)), value >= flow.from && value <= flow.to)
          << "flow " << flow.from << ".." << flow.to << " step " << value;
    }
  }
}

TEST(TutorialType, MemberNamesReadBackAndUnknownValuesPrintAsNumbers) {
  for (const auto& [member, name] : TutorialTypeNames) {
    // A round trip: the text of each member must lead back to the same member.
    EXPECT_EQ(TutorialTypeFromName(ToString(member)), member) << name;
  }
  EXPECT_EQ(ToString(TutorialType::None), "None");
  EXPECT_EQ(ToString(static_cast<TutorialType>(42)), "42");
  // Lookup is case-sensitive, and an unknown name gives nullopt, not the None member.
  EXPECT_EQ(TutorialTypeFromName("none"), std::nullopt);
  EXPECT_EQ(TutorialTypeFromName(""), std::nullopt);
}

TEST(SharedEnums, AnalyticsNamesKeepTheirHistoricalSpelling) {
  // The text must match the enumerator letter for letter, odd spelling included.
  EXPECT_EQ(ToString(SimpleDeviceOrientation::Unkown), "Unkown");
  EXPECT_EQ(ToString(TimeValidationResult::HardwareTimeShiftLater), "HardwareTimeShiftLater");
  EXPECT_EQ(ToString(static_cast<TimeValidationResult>(-3)), "-3");
}
