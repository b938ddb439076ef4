// The hero's picture of the reincarnation view: the form of the hero's level, and the reincarnation's clip.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "growth/reincarnation/ReincarnationMibo.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

using namespace qv;
using namespace qv::platform;

namespace {

class ReincarnationMiboTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    view = GameObject::Create("ReincarnationMibo")->AddComponent<ReincarnationMibo>();
    // The steps are added in rising order, and the gaps between them give the test levels on both
    // sides of each threshold.
    for (int level : {50, 100, 350}) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = "form" + std::to_string(level);
      view->paramArray.push_back({level, sprite});
    }
    for (int i = 0; i < 2; ++i) {
      auto* object = GameObject::Create("Picture" + std::to_string(i));
      object->AddComponent<RectTransform>();
      auto* image = object->AddComponent<Image>();
      // Both pictures start with a sprite that belongs to no step, so the name "default" shows
      // that no form has been applied yet.
      image->SetSprite(first);
      view->miboImageArray.emplace_back(image);
      view->animatorArray.emplace_back(object->AddComponent<Animator>(ReincarnationMibo::PictureController()));
      auto* mask = GameObject::Create("DarkMask" + std::to_string(i));
      view->darkMaskAnimatorArray.emplace_back(mask->AddComponent<Animator>(ReincarnationMibo::DarkMaskController()));
      // The masks start switched off, so finding them active later proves that Reincarnation
      // turned them on.
      mask->SetActive(false);
    }
  }
  std::string Shown(int i) const {
    const auto& sprite = view->miboImageArray[static_cast<std::size_t>(i)]->sprite();
    return sprite ? sprite->name : "";
  }
  std::shared_ptr<Sprite> first = [] {
    auto s = std::make_shared<Sprite>();
    s->name = "default";
    return s;
  }();
  ReincarnationMibo* view = nullptr;
};

// One view takes all the levels in this order, so each row depends on the one before. Level 1
// shows "default" at the start but "form350" after 2000, because a level below 50 leaves the
// picture as it is; 60 then brings back "form50".
TEST_F(ReincarnationMiboTest, ThePictureShowsTheLastFormReachedAndFollowsTheLevelDownAgain) {
  struct Step {
    int level;
    const char* shown;
  };
  // Below the first step nothing changes; then the last step at or below the level, also after a reset.
  for (const Step s :
       {Step{1, "default"}, Step{49, "default"}, Step{50, "form50"}, Step{99, "form50"}, Step{100, "form100"},
        Step{349, "form100"}, Step{2000, "form350"}, Step{1, "form350"}, Step{60, "form50"}}) {
    SCOPED_TRACE(s.level);
    view->UpdateLevel(s.level);
    EXPECT_EQ(Shown(0), s.shown);
    EXPECT_EQ(Shown(1), s.shown);
  }
}

TEST_F(ReincarnationMiboTest, TheReincarnationPlaysOnTheShownPictureAndBringsTheDarkMasksOver) {
  view->miboImageArray[0]->gameObject().SetActive(false);  // the other layout
  // With picture 0 hidden, picture 1 is the one shown, so its animator is the one that has to
  // play. The masks are not chosen this way: both must come on.
  view->Reincarnation();
  Frames(2);
  EXPECT_TRUE(view->animatorArray[1]->GetCurrentAnimatorStateInfo(0).IsName("Reincarnation"));
  for (const auto& mask : view->darkMaskAnimatorArray) EXPECT_TRUE(mask->gameObject().activeSelf());
  // The clip's length is turned into frames at 60 a second, with ten more as a margin for its
  // start and the change back to Idle.
  Frames(static_cast<int>(ReincarnationMibo::ReincarnationSeconds * 60) + 10);
  EXPECT_TRUE(view->animatorArray[1]->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
