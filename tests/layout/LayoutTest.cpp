// Every screen and dialog of the table in LayoutScreens.h, in portrait and turned, in each of the three languages,
// after its opening animation: each text fits its rect and the screen, no two texts of one screen overlap, no
// control lies under another that takes its touch, and each text stands out from what is drawn behind it. Each
// screen is kept in build/<preset>/tests/screens/ to look at. A known fault no run finds any more fails the run
// that completes the pool of what the runs matched (build/<preset>/tests/layout-known/).
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "layout/KnownFaultPool.h"
#include "layout/LayoutCheck.h"
#include "layout/LayoutScreens.h"
#include "layout/ScreenShotGame.h"
#include "presentation/dialogs/DialogManagerParent.h"

using namespace qv;
using namespace qv::testing;

namespace {

using Shape = ShapeAndLanguage;

// Faults the test finds that wait for a mend elsewhere: a word that only fits once the language sheets shorten it,
// a look not reworked yet. Each is printed as known rather than failed; the list only shrinks, and an entry that
// matches no fault in any run fails, so a mended fault leaves the list with its mend.
struct KnownFault {
  const char* screen;  // "" any
  const char* check;
  const char* pathEnd;  // the element's path ends so
  const char* why;
};
const std::vector<KnownFault> kKnownFaults = {
#include "layout/KnownLayoutFaults.inc"
};

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const KnownFault* Known(const std::string& screen, const LayoutFault& fault) {
  for (const KnownFault& known : kKnownFaults)
    if ((!*known.screen || screen == known.screen) && fault.check == known.check && EndsWith(fault.path, known.pathEnd))
      return &known;
  return nullptr;
}

std::vector<std::string> AllRunNames() {
  std::vector<std::string> runs;
  for (const ScreenShape& shape : kShapes)
    for (LanguageDataType language : kLanguages) runs.push_back(RunName(shape, language));
  return runs;
}

// Adds what this run matched to the pool; once every run has written, names each entry none of them matched.
std::string StaleKnownFaults(const std::string& run, const std::set<std::size_t>& matched) {
  const auto folder = std::filesystem::current_path() / "layout-known";
  RecordKnownMatches(folder, run, matched);
  const auto pooled = PooledKnownMatches(folder, AllRunNames());
  if (!pooled) return {};
  std::ostringstream stale;
  for (std::size_t entry = 0; entry < kKnownFaults.size(); ++entry)
    if (!pooled->contains(entry)) {
      const KnownFault& known = kKnownFaults[entry];
      stale << "known fault no longer found in any run, remove it from the list: {\"" << known.screen << "\", \""
            << known.check << "\", \"" << known.pathEnd << "\"} (" << known.why << ")\n";
    }
  return stale.str();
}

class Layout : public ScreenShotGame, public ::testing::WithParamInterface<Shape> {
 protected:
  Layout() : ScreenShotGame(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

  // Hides the dialogs of a scene as their close controls do, and waits for the scene to go.
  static void CloseDialog(GameScenes scene) {
    auto loaded = platform::SceneManager::GetSceneByName(ToString(scene));
    if (!loaded.isLoaded()) return;
    for (auto* root : loaded.GetRootGameObjects())
      for (auto* dialog : root->GetComponentsInChildren<DialogManagerParent>()) dialog->Hide();
    Wait([scene] { return !Loaded(scene); }, 60);
  }
};

TEST_P(Layout, EveryScreenIsLaidOutAndLegible) {
  EnterMain();
  std::ostringstream report;
  int faultCount = 0;
  std::set<std::size_t> matched;
  for (const LayoutScreen& screen : LayoutScreens()) {
    // Each screen is checked on the run's shape: a screen before it may have turned the display (the ending does)
    // or lowered its resolution (the display adjustment does, measuring the slow frames of these runs).
    if (platform::Screen::Width() != shape.width || platform::Screen::Height() != shape.height) {
      platform::Screen::SetResolution(shape.width, shape.height, false);
      Step(2);
    }
    if (screen.open) screen.open();
    Step(screen.settleFrames);
    if (!Loaded(screen.scene)) {
      report << screen.name << " " << shape.name << " " << LanguageTag(language) << ": did not open\n";
      ++faultCount;
      CloseScreens();
      continue;
    }
    Shot(screen.name);
    LayoutCheckOptions checked{{ToString(screen.scene)}};
    for (GameScenes over : screen.over) checked.scenes.push_back(ToString(over));
    auto faults = CheckLayout(*display, checked);
    for (const auto& fault : faults) {
      const KnownFault* known = Known(screen.name, fault);
      std::ostringstream line;
      line << screen.name << " " << shape.name << " " << LanguageTag(language) << " [" << fault.check << "] "
           << fault.path << ": " << fault.detail << "\n";
      if (known) {
        matched.insert(static_cast<std::size_t>(known - kKnownFaults.data()));
        std::cout << "known (" << known->why << "): " << line.str();
      } else {
        report << line.str();
        ++faultCount;
      }
    }
    if (screen.close)
      screen.close();
    else if (screen.scene != GameScenes::Main)
      CloseDialog(screen.scene);
    CloseScreens();
    Step(10);
  }
  EXPECT_EQ(faultCount, 0) << report.str();
  const std::string stale = StaleKnownFaults(RunName(shape, language), matched);
  EXPECT_TRUE(stale.empty()) << stale;
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, EveryShapeAndLanguage(), ShapeAndLanguageName);

}  // namespace
