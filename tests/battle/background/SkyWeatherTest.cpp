// The weather of a sky's name, and the shipped skies: each area's weather is the one drawn for it, never one a
// name spells by accident ("sky_canyon" holds "sky_c").
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/background/SkyWeather.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundles.h"

using namespace qv;

namespace {

enum class Weather { None, Thunderstorm, Night, Space, Underworld };

Weather Main(const SkyWeather& w) {
  if (w.thunderstorm) return Weather::Thunderstorm;
  if (w.night) return Weather::Night;
  if (w.space) return Weather::Space;
  if (w.yomi) return Weather::Underworld;
  return Weather::None;
}

const char* Name(Weather w) {
  switch (w) {
    case Weather::None:
      return "none";
    case Weather::Thunderstorm:
      return "thunderstorm";
    case Weather::Night:
      return "night";
    case Weather::Space:
      return "space";
    case Weather::Underworld:
      return "underworld";
  }
  return "?";
}

TEST(SkyWeather, EachMarkCallsItsWeatherAndTheNightLookGoesWithTheDarkSkies) {
  struct Case {
    const char* sky;
    bool nightUI, night, thunderstorm, space, yomi, clouds;
  };
  const Case cases[] = {
      {"sky_a_a", false, false, false, false, false, true},
      {"sky_b_forest", false, false, false, false, false, true},
      {"sky_c_ashland", false, false, true, false, false, true},
      {"sky_d_oasis", true, true, false, false, false, true},
      {"sky_e_starfield", true, false, false, true, false, true},
      {"sky_g_eclipse", true, false, false, false, true, true},
      {"sky_e_sky_g", true, false, false, true, true, false},
      // A mark anywhere in the name counts: why an area's own name must not spell one.
      {"sky_canyon", false, false, true, false, false, true},
      {"sky_glacier", true, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sky);
    const SkyWeather w = SkyWeather::Of(c.sky);
    EXPECT_EQ(w.nightUI, c.nightUI);
    EXPECT_EQ(w.night, c.night);
    EXPECT_EQ(w.thunderstorm, c.thunderstorm);
    EXPECT_EQ(w.space, c.space);
    EXPECT_EQ(w.yomi, c.yomi);
    EXPECT_EQ(w.clouds, c.clouds);
  }
}

TEST(SkyWeather, EveryShippedSkyHasTheWeatherDrawnForItsArea) {
  // The storm clouds over the ashen wastes, the moonlit oasis, the starfall fields in space and the eclipse's
  // underworld; every other area and arena is drawn without weather.
  const std::map<int, Weather> drawn = {
      {1, Weather::None},   {2, Weather::None},          {3, Weather::None},   {4, Weather::None},
      {5, Weather::None},   {6, Weather::Night},         {7, Weather::None},   {8, Weather::None},
      {9, Weather::None},   {10, Weather::Thunderstorm}, {11, Weather::None},  {12, Weather::None},
      {13, Weather::None},  {14, Weather::None},         {15, Weather::None},  {16, Weather::Space},
      {101, Weather::None}, {102, Weather::None},        {103, Weather::None}, {104, Weather::Underworld}};
  platform::AssetBundles bundles{platform::AssetBundles::DefaultServerFolder()};
  SpreadsheetDataManager sheets(SpreadsheetDataManager::DefaultBuiltInFolder(), bundles);
  const auto rows = sheets.GetBaseDataList<BackgroundData>(Const::BackgroundDataSheet);
  ASSERT_FALSE(rows.empty());
  std::set<int> seen;
  for (const auto& row : rows) {
    SCOPED_TRACE("background " + std::to_string(row->id) + " " + row->skyName);
    seen.insert(row->id);
    auto it = drawn.find(row->id);
    ASSERT_NE(it, drawn.end()) << "a new background: say here which weather is drawn for it";
    EXPECT_STREQ(Name(Main(SkyWeather::Of(row->skyName))), Name(it->second));
    // One weather per sky: no name carries two marks.
    const SkyWeather w = SkyWeather::Of(row->skyName);
    EXPECT_LE(int{w.thunderstorm} + int{w.night} + int{w.space} + int{w.yomi}, 1);
  }
  EXPECT_EQ(seen.size(), drawn.size()) << "a background of this table left the sheet";
}

}  // namespace
