// The canvases of the main screen, the resolution rate measured and kept across runs, the animator keeper and
// the bottom fitter.
#include <gtest/gtest.h>

#include <memory>

#include "core/StorageFixture.h"
#include "core/extensions/AnimatorParameter.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/OlderStorage.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "presentation/display/AspectFitterBottom.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/display/ResumeAnimator.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Plays one run of the game per Engine. Tests start at 1080 x 1920, and a call to NewRun in
// mid-test stands for quitting and starting again: the engine is replaced while the saved data
// stays, which is how a stored rate reaches the next run.
class DisplayTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    NewRun(1080, 1920);
  }
  // The screen is left at 640 x 1136, and the engine goes before the storage fixture beneath it is
  // torn down.
  void TearDown() override {
    NewRun(640, 1136);
    engine.reset();
    StorageFixture::TearDown();
  }
  // A fresh run of the game on a screen of that size: nothing applied yet, nothing recorded.
  void NewRun(int width, int height) {
    // Without this reset the new Engine would be constructed while the old one was still alive,
    // since the assignment on the next line destroys the old one last.
    engine.reset();
    engine = std::make_unique<Engine>();
    Screen::OnSizeChanged(width, height);
  }
  // The component is added while its object is inactive, so isLoadOnly is already set when the
  // object becomes active. The returned pointer is good until the object is destroyed or NewRun
  // replaces the engine.
  static ResolutionAdjustment* Adjuster(bool loadOnly = false) {
    auto* object = GameObject::Create("ResolutionAdjustment");
    object->SetActive(false);
    auto* adjustment = object->AddComponent<ResolutionAdjustment>();
    adjustment->isLoadOnly = loadOnly;
    object->SetActive(true);
    PlayerLoop::StepFrame(0.01);  // its first frame
    return adjustment;
  }
  // The offset wait and the measured frames at that frame rate.
  static void RunAt(float fps, int frames = 100) {
    // Thirty frames of 0.1 s make 3 s of waiting; the frames after them run at the rate under
    // test, for example 100 frames at 45 fps, about 2.2 s.
    PlayerLoop::StepFrames(30, 0.1);
    PlayerLoop::StepFrames(frames, 1.0 / fps);
  }
  static float StoredRate() { return DataManager::Load<float>(ResolutionAdjustment::SavedRateTag); }

  std::unique_ptr<Engine> engine;
};

// Follows the rate through two runs. A slow run multiplies it by 0.8, so 1080 x 1920 becomes 864 x
// 1536 and a second slow run leaves 0.8 * 0.8 = 0.64.
TEST_F(DisplayTest, ASlowGameDropsToFourFifthsAndRemembersTheRate) {
  auto* adjustment = Adjuster();
  EXPECT_TRUE(adjustment->IsMeasuring());
  RunAt(45);
  EXPECT_TRUE(adjustment->DownResolution());
  EXPECT_EQ(Screen::Width(), 1080);  // nothing changes while the scene runs
  // Destroying the adjuster is what applies and stores the lowered rate; DownResolution alone
  // leaves the screen as it was.
  DestroyImmediate(&adjustment->gameObject());
  EXPECT_EQ(Screen::Width(), 864);
  EXPECT_EQ(Screen::Height(), 1536);
  EXPECT_FLOAT_EQ(StoredRate(), 0.8f);

  // The next run applies 0.8 at once and, still slow, ends at 0.64.
  NewRun(1080, 1920);
  adjustment = Adjuster();
  EXPECT_EQ(Screen::Width(), 864);
  EXPECT_EQ(Screen::Height(), 1536);
  // A second instance in the same run does not apply it again.
  auto* second = Adjuster();
  // Applying 0.8 to the current size again would have given 1228 here.
  EXPECT_EQ(Screen::Height(), 1536);
  // The second instance goes before RunAt, so the 0.64 below comes from the first one's
  // measurement alone.
  DestroyImmediate(&second->gameObject());
  RunAt(45);
  DestroyImmediate(&adjustment->gameObject());
  EXPECT_FLOAT_EQ(StoredRate(), 0.64f);
  // 1920 * 0.64 is 1228.8, and the fraction is cut off, not rounded.
  EXPECT_EQ(Screen::Height(), 1228);
}

TEST_F(DisplayTest, AFastGameKeepsItsResolution) {
  auto* adjustment = Adjuster();
  RunAt(60);
  EXPECT_FALSE(adjustment->IsMeasuring());
  EXPECT_FALSE(adjustment->DownResolution());
  DestroyImmediate(&adjustment->gameObject());
  EXPECT_EQ(Screen::Height(), 1920);
  // A run that keeps its size writes no rate at all, not even 1.0, so the tag stays absent.
  EXPECT_FALSE(DataManager::Exists(ResolutionAdjustment::SavedRateTag));
}

// With a time scale of 0 scaled time stands still, so both the wait and the measurement have to
// count unscaled time to finish here.
TEST_F(DisplayTest, TheMeasurementRunsWhileTheGameIsPaused) {
  auto* adjustment = Adjuster();
  Time::SetTimeScale(0);
  RunAt(40);
  EXPECT_FALSE(adjustment->IsMeasuring());
  EXPECT_TRUE(adjustment->DownResolution());
}

// The stored 0.4096 is 0.8 taken four times and would give 442 x 786. The size stops at half the
// screen instead, 540 x 960.
TEST_F(DisplayTest, TheRecordedHalfSizeIsTheFloor) {
  DataManager::Save(ResolutionAdjustment::SavedRateTag, 0.4096f);
  auto* adjustment = Adjuster();
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::Height(), 960);
  // At the floor nothing is measured.
  EXPECT_FALSE(adjustment->IsMeasuring());
  // 20 fps is slower than the rates that lower the resolution in the other tests, so a false
  // result shows that the floor is what prevents it.
  RunAt(20);
  EXPECT_FALSE(adjustment->DownResolution());
}

// A load-only instance measures nothing. It leaves the size alone while it lives and applies the
// stored rate when it is destroyed.
TEST_F(DisplayTest, ALoadOnlyInstanceAppliesTheRateAsItsSceneEnds) {
  DataManager::Save(ResolutionAdjustment::SavedRateTag, 0.8f);
  auto* adjustment = Adjuster(true);
  EXPECT_EQ(Screen::Height(), 1920);
  EXPECT_FALSE(adjustment->IsMeasuring());
  // Half of the unscaled 1920 is recorded while the instance is alive, before the rate shrinks the
  // screen to 1536.
  EXPECT_EQ(LocalCacheManager::Load<int>(ResolutionAdjustment::DefaultScreenHalfHeightTag), 960);
  DestroyImmediate(&adjustment->gameObject());
  EXPECT_EQ(Screen::Height(), 1536);
  // Once per run.
  DestroyImmediate(&Adjuster(true)->gameObject());
  EXPECT_EQ(Screen::Height(), 1536);
}

// Two kinds of bad value are covered: a number too large to be a rate, which leaves the height at
// 1920, and a text under the same tag, which reads as 1.0.
TEST_F(DisplayTest, AStoredRateThatIsNoRateIsIgnored) {
  DataManager::Save(ResolutionAdjustment::SavedRateTag, 7.5f);
  Adjuster();
  EXPECT_EQ(Screen::Height(), 1920);
  DataManager::Save(ResolutionAdjustment::SavedRateTag, std::string("fast"));
  EXPECT_FLOAT_EQ(ResolutionAdjustment::SavedRate(), 1.0f);
}

// With both canvases shown the earlier array entry wins, hiding it passes the choice to the next,
// and with none shown the getters return null.
TEST_F(DisplayTest, TheActiveCanvasIsTheFirstOneShown) {
  auto* object = GameObject::Create("CanvasManager");
  auto* manager = object->AddComponent<CanvasManager>();
  // The three arrays are parallel: one index stands for the same orientation in each, 0 for
  // landscape and 1 for portrait. Filling them in another order would swap what the named getters
  // return.
  for (const char* name : {"Landscape", "Portrait"}) {
    auto* canvas = GameObject::Create(name);
    canvas->AddComponent<RectTransform>();
    manager->canvasArray.push_back(canvas->AddComponent<Canvas>());
    manager->canvasTransformArray.push_back(canvas->GetComponent<RectTransform>());
    auto* back = GameObject::Create("BackUI", &canvas->transform());
    manager->backUITransformArray.push_back(back->AddComponent<RectTransform>());
  }
  EXPECT_EQ(manager->ActiveCanvas(), manager->canvasArray[0].Get());
  manager->canvasArray[0]->gameObject().SetActive(false);
  EXPECT_EQ(manager->ActiveCanvas(), manager->canvasArray[1].Get());
  EXPECT_EQ(manager->ActiveBackUIRectTransform(), manager->PortraitBackUIRectTransform());
  EXPECT_EQ(manager->LandscapeCanvasRectTransform(), manager->canvasTransformArray[0].Get());
  manager->canvasArray[1]->gameObject().SetActive(false);
  EXPECT_EQ(manager->ActiveCanvas(), nullptr);
  EXPECT_EQ(manager->ActiveBackUIRectTransform(), nullptr);
}

// Switches a figure off and on and expects its layers to be at the same state and time, with the
// same parameter values.
TEST_F(DisplayTest, AKeptAnimatorResumesEveryLayerAndParameter) {
  auto controller = std::make_shared<AnimatorController>("Figure");
  controller->AddBool("Sleep").AddFloat("Speed").AddInt("Look").AddTrigger("Jump");
  for (const char* layerName : {"Body", "Face", "Arms"}) {
    auto& layer = controller->AddLayer(layerName);
    layer.AddState("Idle", AnimationClip("Idle", 1, true));
    layer.AddState("Walk", AnimationClip("Walk", 2, true));
  }
  auto* figure = GameObject::Create("Figure");
  auto* animator = figure->AddComponent<Animator>(controller);
  auto* keeper = figure->AddComponent<ResumeAnimator>();
  // The parameter list is taken from the controller after its parameters have been added, so it
  // covers all four.
  keeper->parameter = std::make_shared<AnimatorParameter>(AnimatorParameter::FromController(controller));
  // Layers 0 and 2 get different times and layer 1 is left in Idle, so a mix-up between layers
  // would show.
  animator->Play("Walk", 0, 0.25f);
  animator->Play("Walk", 2, 0.5f);
  animator->SetBool("Sleep", true);
  animator->SetFloat("Speed", 2.5f);
  animator->SetInteger("Look", 3);
  // This call comes while the figure is still active, ahead of the off and on switch; the checks
  // below depend on that order.
  ResumeAnimator::RestoreAnimator(*figure);
  figure->SetActive(false);
  figure->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("Walk"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(2).normalizedTime, 0.5f);
  EXPECT_TRUE(animator->GetBool("Sleep"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_EQ(animator->GetInteger("Look"), 3);
  // The trigger was never set, so resuming must not fire it.
  EXPECT_FALSE(animator->GetBool("Jump"));
}

// The fitter puts the ground either at the camera's lower edge, which is minus the orthographic
// size minus the rig's height, or at a fixed place and scale for narrow portrait screens.
TEST_F(DisplayTest, TheBottomFitterFollowsTheCameraAndTheNarrowPortraitPlacement) {
  auto* rig = GameObject::Create("CameraRig");
  rig->transform().SetLocalPosition({0, 1.5f, 0});
  auto* camera = GameObject::Create("Camera", &rig->transform())->AddComponent<Camera>();
  camera->SetOrthographicSize(5.68f);
  auto* ground = GameObject::Create("Ground");
  ground->transform().SetLocalScale({2, 2, 2});
  auto* fitter = ground->AddComponent<AspectFitterBottom>();
  fitter->cameraParentTransform = &rig->transform();
  fitter->_camera = camera;

  // 1080 x 1920 is narrow (16:9 is above 1.7888889).
  Screen::OnSizeChanged(1080, 2340);
  fitter->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  EXPECT_FLOAT_EQ(ground->transform().localPosition().y, -6.27f);
  EXPECT_FLOAT_EQ(ground->transform().localScale().x, 1.231f);
  Screen::OnSizeChanged(2340, 1080);
  fitter->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
  // The lower edge is -5.68 - 1.5 = -7.18: the rig's height is subtracted from the camera's half
  // height. The scale goes back to 1, not to the 2 the ground started with.
  EXPECT_FLOAT_EQ(ground->transform().localPosition().y, -5.68f - 1.5f);
  EXPECT_FLOAT_EQ(ground->transform().localScale().y, 1);
  // A wide screen: the camera's edge whatever the orientation, the scale as it was.
  ground->transform().SetLocalScale({2, 2, 2});
  Screen::OnSizeChanged(768, 1024);
  fitter->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  EXPECT_FLOAT_EQ(ground->transform().localPosition().y, -5.68f - 1.5f);
  // The scale was put back to 2 beforehand because it differs from both 1.231 and 1, so a fitter
  // that touched it would be noticed.
  EXPECT_FLOAT_EQ(ground->transform().localScale().x, 2);
}

}  // namespace
