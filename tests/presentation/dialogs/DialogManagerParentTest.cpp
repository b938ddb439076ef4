/*
 * Drives the dialog base class directly with two animators, one visible and one hidden, without
 * loading a dialog scene. A single test walks through the orientation reports in order, since the
 * answer to each depends on the flags left by the calls before it.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogManagerParent.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct SampleDialog : DialogManagerParent {
  int closed = 0;
  void OnClosed() override { ++closed; }
};

TEST(DialogBase, TheFirstOrientationReportChangesNothingLaterOnesSettleOrClose) {
  Engine engine;
  auto* dialog = GameObject::Create("Dialog")->AddComponent<SampleDialog>();
  auto* visible = GameObject::Create("Visible")->AddComponent<Animator>(DialogKit::Controller());
  auto* hidden = GameObject::Create("Hidden")->AddComponent<Animator>(DialogKit::Controller());
  // An inactive window plays no clip, so Hide yields one OnClosed and not two.
  hidden->gameObject().SetActive(false);
  dialog->SetDialogAnimators({hidden, visible});
  // Thirty steps of 1/60 make half a second, enough for the opening to reach "Idle".
  PlayerLoop::StepFrames(30, 1.0 / 60);

  dialog->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_TRUE(visible->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(dialog->isFirstChangeDeviceOrientation);

  // The first report only cleared the flag; from the second on, the visible window is sent to
  // "Wait".
  dialog->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_TRUE(visible->GetCurrentAnimatorStateInfo(0).IsName("Wait"));

  dialog->Hide();
  EXPECT_TRUE(dialog->isClosing);
  PlayerLoop::StepFrames(30, 1.0 / 60);
  EXPECT_EQ(dialog->closed, 1);                                    // only the visible window's clip ended
  dialog->OnChangeDeviceOrientation(DeviceOrientation::Portrait);  // while closing: "Hide", never "Wait"
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_TRUE(visible->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
}

}  // namespace
