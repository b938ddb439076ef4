/*
 * Drives the story and ending screens through a headless launch, with injected taps and key
 * presses, and checks which scene follows. Time passes only when a test steps frames, 60 to the
 * second, so the waits are sums over the scenes' own duration constants. The tests read the
 * managers' public state between steps to tell a tap that reveals a button from one that leaves
 * the scene. Flags left in LocalCacheManager are checked as well, since they outlive the scene
 * that wrote them.
 */
#include <gtest/gtest.h>

#include "core/types/Const.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiText.h"
#include "presentation/story/EndingManager.h"
#include "presentation/story/ScreenFlowFixture.h"
#include "presentation/story/StoryManager.h"
#include "presentation/story/StoryScene.h"

using namespace qv;
using namespace qv::platform;

namespace {

class StoryFlow : public qv::testing::ScreenFlowFixture {};

TEST_F(StoryFlow, AFirstLaunchTellsTheStoryWithItsCaptions) {
  Launch();
  ASSERT_EQ(Active(), "Story");
  auto* story = Find<StoryManager>();
  ASSERT_NE(story, nullptr);
  EXPECT_FALSE(story->skipButton->activeSelf());
  int captions = 0;
  // All the captions are counted at one moment, 40 frames after the launch, so they must exist
  // together and not be made picture by picture.
  for (auto* text : FindObjectsOfType<Text>())
    if (text->gameObject().name() == "Caption") {
      EXPECT_FALSE(text->text().empty());
      ++captions;
    }
  EXPECT_EQ(captions, 4);
}

TEST_F(StoryFlow, ATapShowsSkipAndSkipLeadsToTheTitleOnce) {
  Launch();
  auto* story = Find<StoryManager>();
  Tap(CentreOf("Window"));
  ASSERT_TRUE(story->skipButton->activeSelf());
  EXPECT_FALSE(story->isTransitioning) << "the first tap only shows the button";

  Tap(CentreOf("SkipButton"));
  EXPECT_TRUE(story->isTransitioning);
  // These calls go straight to the manager, past the input system, so it is the manager's own
  // state that must turn them away.
  story->OnSkip();  // a second skip while leaving does nothing
  story->OnTapWindow();
  // Ten frames in, the fade must be visibly under way. The 50 after it make a full second, by
  // which time the title must be active.
  Frames(10);
  EXPECT_GT(FadeManager::Instance()->fadeAlpha(), 0.2f);
  Frames(50);
  EXPECT_EQ(Active(), "Title");
  // The default is false, so true here proves that leaving the story wrote the flag.
  EXPECT_TRUE(LocalCacheManager::Load<bool>(Const::TransitionFromLandscapeSceneTag, false));
}

// The skip button waits for a tap from the story's first frames on: one while the first picture still fades in
// shows it too.
TEST_F(StoryFlow, ATapWhileTheFirstPictureFadesInShowsSkip) {
  // Launch() is not used because its 40 frames could carry the test past the fade. Stepping one
  // frame at a time stops at the first frame where the story is active, with 60 as the limit.
  GameSceneRegistry::LoadLaunchScene();
  StoryManager* story = nullptr;
  for (int frame = 0; frame < 60 && !story; ++frame) {
    Frames(1);
    if (Active() == "Story") story = Find<StoryManager>();
  }
  ASSERT_NE(story, nullptr);
  EXPECT_FALSE(story->skipButton->activeSelf());
  EXPECT_GT(FadeManager::Instance()->fadeAlpha(), 0.0f) << "the launch's fade still covers the first picture";
  Tap(CentreOf("Window"));
  EXPECT_TRUE(story->skipButton->activeSelf());
  EXPECT_FALSE(story->isTransitioning);
}

// The back key during the story takes the story's own road (the first press shows the skip button, the next skips)
// and never asks whether to quit over it, in either shape; on the title the question comes again.
TEST_F(StoryFlow, TheBackKeyTakesTheSkipRoadAndNeverAsksToQuitOverTheStory) {
  Launch();
  for (Vector2 size : {Vector2(640, 1136), Vector2(1136, 640)}) {
    SCOPED_TRACE(size.x > size.y ? "landscape" : "portrait");
    Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), false);
    // The first round finds the story already open from the launch. The second begins on the
    // title, where the first one ended, and has to go back.
    if (Active() != "Story") GoTo(GameScenes::Story);
    Frames(3);
    int quitAsked = 0;
    // The lambda holds a reference to this round's counter, so the action is cleared at the end of
    // the loop body, before the counter goes away.
    BackButtonManager::Instance()->SetGenericAction([&] { ++quitAsked; });
    ASSERT_EQ(Active(), "Story");
    auto* story = Find<StoryManager>();
    auto back = [this] {
      Input::InjectKeyDown(KeyCode::Escape);
      Frames(1);
    };
    back();
    EXPECT_TRUE(story->skipButton->activeSelf());
    EXPECT_FALSE(story->isTransitioning);
    back();
    EXPECT_TRUE(story->isTransitioning);
    // A press during the fade must not fall through to the generic action either, which is why the
    // count is still 0 on the title.
    back();  // while the story fades out
    Frames(60);
    EXPECT_EQ(Active(), "Title");
    EXPECT_EQ(quitAsked, 0);
    back();
    EXPECT_EQ(quitAsked, 1) << "the story took its entry with it";
    BackButtonManager::Instance()->SetGenericAction({});
  }
}

TEST_F(StoryFlow, TheStoryLeadsToTheTitleWhenItHasRunToItsEnd) {
  Launch();
  // The launch has already used 40 frames, about 0.67 s, so this check falls roughly a third of a
  // second before StorySeconds has passed since the scene was loaded. The 3 s that follow cover
  // the rest and the change of scene.
  Seconds(StoryScene::StorySeconds - 1);
  EXPECT_EQ(Active(), "Story");
  Seconds(3);
  EXPECT_EQ(Active(), "Title");
}

TEST_F(StoryFlow, EndingTapsAreIgnoredUntilTheRollHasEnded) {
  Launch();
  GoTo(GameScenes::Ending);
  ASSERT_EQ(Active(), "Ending");
  auto* ending = Find<EndingManager>();
  ASSERT_NE(ending, nullptr);
  EXPECT_GT(Screen::Width(), Screen::Height()) << "the ending is a landscape screen";
  // This tap lands during the roll. The extra second gives a wrongly accepted one time to change
  // the scene before the check.
  Tap(CentreOf("Window"));
  Seconds(1);
  EXPECT_EQ(Active(), "Ending");
  EXPECT_TRUE(ending->isEnding);

  // Well over a second of the ending has gone by already, so waiting the full EndingSeconds is
  // sure to pass the end of the roll.
  Seconds(EndingScene::EndingSeconds);
  EXPECT_FALSE(ending->isEnding);
  EXPECT_TRUE(ending->tapPrompt->activeSelf());
  EXPECT_EQ(Active(), "Ending") << "the ending waits for the player";
  Tap(CentreOf("Window"));
  Seconds(1.2f);
  EXPECT_EQ(Active(), "Title");
  EXPECT_TRUE(LocalCacheManager::Load<bool>(Const::FromEndingTag, false));
  EXPECT_TRUE(LocalCacheManager::Load<bool>(Const::TransitionFromLandscapeSceneTag, false));
}

TEST_F(StoryFlow, AReplayedStoryTurnsTheScreenToLandscape) {
  Launch();
  GoTo(GameScenes::Title);
  // The tag is saved before the scene loads, because it must be in place when the story starts.
  LocalCacheManager::Save(Const::ReplayStoryTag, true);
  GoTo(GameScenes::Story);
  EXPECT_GT(Screen::Width(), Screen::Height());
  EXPECT_TRUE(LocalCacheManager::Exists(Const::ReplayStoryTag)) << "left for the album";
}

TEST_F(StoryFlow, ScreenshotsOfTheStoryAndTheEnding) {
  Launch();
  Seconds(0.5f);
  Screenshot("story-portrait-1.png");
  // Waiting one PictureSeconds between shots keeps nearly the same offset into each successive
  // picture.
  Seconds(StoryScene::PictureSeconds);
  Screenshot("story-portrait-2.png");
  Screen::SetResolution(1136, 640, false);
  Seconds(StoryScene::PictureSeconds);
  Screenshot("story-landscape-3.png");
  Seconds(StoryScene::PictureSeconds);
  Tap(CentreOf("Window"));
  Screenshot("story-landscape-4.png");
  // The picture shows in the middle of the screen, not the bare background.
  EXPECT_FALSE(qv::platform::testing::Near(PixelAt(568, 300), Color(0.10f, 0.08f, 0.16f)));

  GoTo(GameScenes::Ending);
  Seconds(EndingScene::PictureSeconds + 1);
  Screenshot("ending-2.png");
  // Together with the wait before it, this comes to three times PictureSeconds plus 7 s.
  Seconds(EndingScene::PictureSeconds * 2 + 6);
  Screenshot("ending-credits.png");
  Seconds(EndingScene::CreditsSeconds);
  Screenshot("ending-thanks.png");
}

}  // namespace
