// The area bar: the marker on the current stage's icon, the icons before it cleared, and the move to a new area.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/background/BackgroundFixture.h"
#include "battle/stage/AreaProgress.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Builds a bare area bar in two layouts and reads back what AreaProgress did to it: the marker's x
// and the number of icons in the cleared colour. Both tests get their bar from Make and check both
// layouts, which must follow the same stage.
class AreaProgressTest : public qv::testing::BackgroundFixture {
 protected:
  // The component is added to an inactive holder, which is switched on only after both layouts'
  // icons and markers are set, so its activation finds them filled.
  AreaProgress& Make() {
    auto* holder = GameObject::Create("AreaProgress");
    holder->SetActive(false);
    auto* progress = holder->AddComponent<AreaProgress>();
    for (std::size_t l = 0; l < 2; ++l) {
      auto* bar = GameObject::Create("Bar")->AddComponent<RectTransform>();
      auto* icons = GameObject::Create("Icons", &bar->transform())->AddComponent<RectTransform>();
      for (int i = 0; i < AreaProgress::StagesPerArea; ++i) {
        auto* icon = GameObject::Create("Icon", &icons->transform())->AddComponent<RectTransform>();
        // Icon centres lie at 10, 30, 50 and so on from the bar's left edge; the marker has the
        // same left anchor, so its x compares directly with theirs.
        icon->Place({0, 0.5f}, {0, 0.5f}, {10.0f + 20 * static_cast<float>(i), 0}, {16, 16});
        icon->gameObject().AddComponent<Image>();
      }
      auto* marker = GameObject::Create("Marker", &bar->transform())->AddComponent<RectTransform>();
      marker->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {20, 20});
      progress->stageIconsArray[l] = &icons->transform();
      progress->progressIcon[l] = marker;
    }
    holder->SetActive(true);
    return *progress;
  }
  static int ClearedIcons(const AreaProgress& progress, int layout) {
    int count = 0;
    for (const auto& image : progress.Images(layout)) {
      const Color c = image->color(), cleared = progress.clearedColor;
      // Alpha is left out of the comparison, and an icon still partway through its fade does not
      // count.
      if (std::abs(c.r - cleared.r) + std::abs(c.g - cleared.g) + std::abs(c.b - cleared.b) < 1e-3f) ++count;
    }
    return count;
  }
  static float MarkerX(const AreaProgress& progress, std::size_t layout) {
    return progress.progressIcon[layout]->anchoredPosition().x;
  }
};

TEST_F(AreaProgressTest, TheMarkerSitsOnTheStagesIconWithTheIconsBeforeItCleared) {
  AreaProgress& progress = Make();
  struct Case {
    int stage, position;
  };
  // The position is zero-based within the area: stage 57 gives (57 - 1) % 10 = 6, so the marker is
  // at 10 + 20 * 6 = 130 with six icons cleared.
  for (Case c : {Case{1, 0}, Case{10, 9}, Case{11, 0}, Case{57, 6}, Case{1601, 0}}) {
    SCOPED_TRACE(c.stage);
    progress.Initialize(c.stage);
    EXPECT_EQ(progress.PrevStage(), c.position);
    for (std::size_t l = 0; l < 2; ++l) {
      EXPECT_FLOAT_EQ(MarkerX(progress, l), 10.0f + 20 * static_cast<float>(c.position));
      EXPECT_EQ(ClearedIcons(progress, static_cast<int>(l)), c.position);
    }
  }
}

TEST_F(AreaProgressTest, MovingOnFadesTheLeftIconInAndANewAreaFadesEveryIconBack) {
  AreaProgress& progress = Make();
  progress.Initialize(9);
  progress.ChangeStage(10);
  Frames(2);
  EXPECT_LT(MarkerX(progress, 0), 190);  // on its way
  Seconds(0.6f);
  // Stage 10 is position 9, hence 10 + 20 * 9 = 190.
  EXPECT_FLOAT_EQ(MarkerX(progress, 1), 190);
  EXPECT_EQ(ClearedIcons(progress, 0), 9);

  // Stage 11 wraps to position 0, so the nine cleared icons must all lose that colour.
  progress.ChangeStage(11);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(MarkerX(progress, 0), 10);
  EXPECT_EQ(ClearedIcons(progress, 1), 0);
  EXPECT_EQ(progress.PrevStage(), 0);
}

}  // namespace
