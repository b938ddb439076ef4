/*
 * Checks how date texts become dates and how a time window then switches scene objects on and off.
 * StringToDateTime is tested alone against a fixed day, with refused texts giving nullopt. The
 * window tests go through Activate, which builds a LimitedTimeActivator with its own windows and a
 * frozen clock and lets it apply them on activation. Neither group depends on the real date.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "goals/limitedtime/LimitedTimeData.h"
#include "platform/HeadlessScreen.h"

namespace qv {
namespace {

using namespace std::chrono;
using Date = LimitedTimeData::Date;

Date On(int y, unsigned m, unsigned d) { return Date{year{y} / month{m} / day{d}}; }

TEST(LimitedTimeData, DateTextsAreTakenOrRefused) {
  // Parts missing from a text come from this day: "12-1" takes the year 2026, and "5" takes both
  // year and month, giving 2026-6-5.
  const Date today = On(2026, 6, 10);
  struct Case {
    const char* text;
    std::optional<Date> expected;
  };
  const Case cases[] = {
      {"2026-12-1", On(2026, 12, 1)},
      {"12-1", On(2026, 12, 1)},
      {"5", On(2026, 6, 5)},
      {" 12 - 1 ", On(2026, 12, 1)},
      {"2028-2-29", On(2028, 2, 29)},
      {"", std::nullopt},
      {"a", std::nullopt},
      {"-5", std::nullopt},
      {"2026-13-1", std::nullopt},
      {"2026-1-0", std::nullopt},
      {"2027-2-29", std::nullopt},
      {"31", std::nullopt},  // June has 30 days
      {"1-2-3-4", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LimitedTimeData::StringToDateTime(c.text, today), c.expected);
  }
}

class LimitedTimeFixture : public platform::testing::HeadlessScreen {
 protected:
  // The object stays inactive while the windows and the clock are put in, so the activator wakes
  // with both in place. Activating it first would let it start on an empty list.
  LimitedTimeActivator* Activate(std::vector<LimitedTimeData> windows, LimitedTimeData::DateTime now) {
    auto* object = platform::GameObject::Create("LimitedTimeActivator");
    object->SetActive(false);
    auto* activator = object->AddComponent<LimitedTimeActivator>();
    activator->limitedTimeDataArray = std::move(windows);
    activator->clock = [now] { return now; };
    object->SetActive(true);
    return activator;
  }
};

TEST_F(LimitedTimeFixture, TheWindowIsOpenUpToTheFirstMomentOfItsEndDate) {
  struct Case {
    const char* name;
    LimitedTimeData::DateTime now;
    bool open;
  };
  // The end date stands for its own midnight, so 25 December is open at 00:00 and already closed
  // at 10:00.
  const Case cases[] = {{"before", LimitedTimeData::DateTime{On(2026, 11, 30)} + hours{23}, false},
                        {"at the begin", LimitedTimeData::DateTime{On(2026, 12, 1)}, true},
                        {"25 December 00:00", LimitedTimeData::DateTime{On(2026, 12, 25)}, true},
                        {"25 December 10:00", LimitedTimeData::DateTime{On(2026, 12, 25)} + hours{10}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets new objects, which start active, so no state carries over from the row before.
    auto* inside = platform::GameObject::Create("Inside");
    auto* outside = platform::GameObject::Create("Outside");
    auto* both = platform::GameObject::Create("Both");
    // For the object in both lists, an open window switches it on and then off, and a closed one
    // switches it off and then on.
    LimitedTimeData window{"2026-12-1", "2026-12-25", {inside, both}, {outside, both}};
    Activate({window}, c.now);
    EXPECT_EQ(inside->activeSelf(), c.open);
    EXPECT_EQ(outside->activeSelf(), !c.open);
    // In both lists: the disable list comes last.
    EXPECT_EQ(both->activeSelf(), !c.open);
  }
}

TEST_F(LimitedTimeFixture, ARefusedWindowKeepsItsObjectsAndTheLaterWindowsStillApply) {
  auto* refused = platform::GameObject::Create("Refused");
  auto* later = platform::GameObject::Create("Later");
  // Starts inactive so that the final check proves the second window switched it on; the refused
  // object starts active and must simply be left alone.
  later->SetActive(false);
  // 30 February is no date, so the first window is refused whole although its end text is valid.
  Activate({LimitedTimeData{"2026-2-30", "12-26", {refused}, {}}, LimitedTimeData{"12-1", "12-26", {later}, {}}},
           LimitedTimeData::DateTime{On(2026, 12, 20)});
  EXPECT_TRUE(refused->activeSelf());
  EXPECT_TRUE(later->activeSelf());
}

}  // namespace
}  // namespace qv
