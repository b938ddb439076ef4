// The stage's banners cross the playfield from edge to edge, over the menu buttons beside it: no button may be
// drawn over a banner's caption while it shows.
#include <gtest/gtest.h>

#include "layout/LayoutCheck.h"
#include "layout/ScreenShotGame.h"

using namespace qv;
using namespace qv::testing;

namespace {

class StageBanner : public ScreenShotGame, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  StageBanner() : ScreenShotGame(GetParam(), LanguageDataType::English) {}
};

TEST_P(StageBanner, LiesOverTheMenuButtons) {
  EnterMain();
  for (const char* name : {"StageClear", "BossAppear"}) {
    SCOPED_TRACE(name);
    std::vector<platform::GameObject*> shown;
    for (auto* root : platform::SceneManager::GetSceneByName("Main").GetRootGameObjects())
      for (auto* rect : root->GetComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) {
          rect->gameObject().SetActive(true);
          shown.push_back(&rect->gameObject());
        }
    ASSERT_FALSE(shown.empty());
    platform::PlayerLoop::StepFrames(1, 0.05);
    for (const LayoutFault& fault : CheckLayout(*display, {{"Main"}}))
      EXPECT_FALSE(fault.check == "under" && fault.path.find(name) != std::string::npos)
          << fault.path << ": " << fault.detail;
    for (auto* banner : shown) banner->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageBanner, ::testing::Values(kPortraitShape, kLandscapeShape),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
