/*
 * Builds the missions dialog's object tree and hands it to MissionDialogManager, which asks for
 * the rows later. BuildMissionDialog makes both windows with DialogKit, then gives the manager
 * each window's list content and two templates that make a row on demand. A mission row comes back
 * with its MissionNode pointing at the texts, gauge, button and lock, ready for Initialize; a
 * waiting row is two plain texts. Both kinds carry an animator on one shared controller, whose
 * "Hide" clip ends with the event that MissionNode listens for.
 */
#include "goals/missions/MissionDialogScene.h"

#include <memory>

#include "goals/missions/MissionDialogManager.h"
#include "goals/missions/MissionNode.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

// The scene's numbers, in canvas units and seconds.
constexpr int kTitleTextId = 127013;  // "Missions"
constexpr int kCloseTextId = 71001;
constexpr int kClaimTextId = 23002;
constexpr int kClearedTextId = 23003;
constexpr int kNextMissionTextId = 23004;
constexpr int kRewardTextId = 23005;
constexpr Vector2 kLandscapeSize{900, 620};
constexpr Vector2 kPortraitSize{620, 900};
constexpr float kPad = 16;
constexpr Vector2 kClaimSize{150, 52};
constexpr float kGaugeHeight = 20;
constexpr float kCountWidth = 150;
constexpr int kNameSize = 24, kCountSize = 22, kBonusSize = 24, kClaimTextSize = 24, kClearedSize = 34;
constexpr float kShowSeconds = 0.25f, kHideSeconds = 0.3f;
constexpr Color kRowColor = UiKit::kPaper;
constexpr Color kWaitingColor = UiKit::Rgb(0xE4E0F0);
constexpr Color kGaugeTrack = UiKit::Rgb(0xC9C3D8);
constexpr Color kLockColor = UiKit::Rgb(0x8A849A, 0.85f);
constexpr Color kClearedColor = UiKit::Rgb(0xE05A47);
constexpr Color kBonusColor = UiKit::kAmberInk;

// The rows' clips on unscaled time: "Show" fades a new waiting row in, "Hide" fades a taken row out and calls
// OnCompleted at its end.
std::shared_ptr<const AnimatorController> RowController() {
  // Built on the first call and shared by every later row, so a change to a clip here reaches
  // mission rows and waiting rows alike. Each row still plays it through an Animator of its own.
  static const auto controller = [] {
    auto made = std::make_shared<AnimatorController>("MissionRow");
    made->AddTrigger("Show").AddTrigger("Hide");
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip idle("Idle", 1, true);
    idle.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 1));
    idle.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, 1, 1));
    AnimationClip show("Show", kShowSeconds);
    show.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 0, kShowSeconds, 1));
    show.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 0.9f, kShowSeconds, 1));
    AnimationClip hide("Hide", kHideSeconds);
    hide.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kHideSeconds, 0));
    hide.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 1, kHideSeconds, 0.9f));
    // The 1 is a share of the clip, not a second: the clip lasts 0.3 s, so the event comes when
    // alpha has reached 0. Its name must match the one MissionNode::Start registers, or a taken
    // row's callback never runs.
    hide.Event(1, "OnCompleted");
    layer.AddState("Idle", idle);
    layer.AddState("Show", show);
    layer.AddState("Hide", hide);
    // Show passes to Idle after one full play, and Idle holds alpha and scale at 1. Hide has no
    // such way out, so a taken row stays faded until it is removed or triggered again.
    layer.AddTransition("Show", "Idle").ExitTime(1);
    layer.AddAnyStateTransition("Show").If("Show");
    layer.AddAnyStateTransition("Hide").If("Hide");
    return made;
  }();
  return controller;
}

Animator* AddRowAnimator(GameObject& row) {
  auto* animator = row.AddComponent<Animator>(RowController());
  // On scaled time a time scale of 0 would freeze the clips, and a taken row would not reach the
  // end event that runs its callback.
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  return animator;
}

Text* AddText(Transform& parent, const std::string& name, int size, Color color, TextAnchor anchor) {
  return UiKit::Label(name, parent, size, color, anchor);
}

GameObject* MakeMissionRow(RectTransform& content) {
  Image* back = UiKit::Box("MissionNode", content.transform(), kRowColor, false);
  GameObject& row = back->gameObject();
  Transform& inside = row.transform();
  auto* node = row.AddComponent<MissionNode>();
  node->animator = AddRowAnimator(row);
  // The name over the gauge and the count; the reward over the claim button.
  const float column = kClaimSize.x + 2 * kPad;

  // A negative width is taken off the row's own width: 182 + 16 = 198 leaves 602 in a row 800
  // wide, so the name ends at 618, level with the right edge of the count.
  node->statusText = AddText(inside, "StatusText", kNameSize, UiKit::kInk, TextAnchor::MiddleLeft);
  node->statusText->rectTransform()->Place({0, 1}, {1, 1}, {kPad, -kPad}, {-column - kPad, 40}, {0, 1});
  // The bottom line is shared out from both edges, so it fits either window's width. In a row 800
  // wide the gauge runs from 16 to 452, the count from 468 to 618 and the button from 634 to 784,
  // with kPad between neighbours. A change to kClaimSize or kCountWidth moves the gauge's end with
  // it.
  Image* track = UiKit::Box("Gauge", inside, kGaugeTrack, false);
  track->rectTransform()->Place({0, 0}, {1, 0}, {kPad, kPad + 6}, {-column - kCountWidth - 2 * kPad, kGaugeHeight},
                                {0, 0});
  auto* bar = GameObject::Create("Bar", &track->transform())->AddComponent<RectTransform>();
  bar->gameObject().AddComponent<Image>()->SetColor(UiKit::kGold);
  bar->Place({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0.5f});  // grows from the left
  node->gauge = track->gameObject().AddComponent<GaugeX>();
  node->gauge->gauge = bar;
  // The count is 32 high from 16 and the gauge 20 high from 22, so both are centred 32 above the
  // row's bottom edge; a new gauge height needs a new offset to keep this.
  node->countText = AddText(inside, "CountText", kCountSize, UiKit::kInk, TextAnchor::MiddleRight);
  node->countText->rectTransform()->Place({1, 0}, {1, 0}, {-column, kPad}, {kCountWidth, 32}, {1, 0});

  // Label and amount lie in the same box above the button, one aligned left and the other right,
  // so a long amount would run into the label.
  Text* reward = AddText(inside, "Reward", kCountSize, UiKit::kInk, TextAnchor::MiddleLeft);
  reward->SetText(UiKit::UiWord(kRewardTextId));
  reward->rectTransform()->Place({1, 1}, {1, 1}, {-kPad - kClaimSize.x, -kPad + 4}, {kClaimSize.x, 30}, {0, 1});
  node->bonusText = AddText(inside, "BonusText", kBonusSize, kBonusColor, TextAnchor::MiddleRight);
  node->bonusText->rectTransform()->Place({1, 1}, {1, 1}, {-kPad, -kPad + 4}, {kClaimSize.x, 30}, {1, 1});

  auto* claim = DialogKit::CaptionButton(inside, "ClaimButton", UiKit::UiWord(kClaimTextId), DialogKit::ButtonRole::Yes,
                                         kClaimTextSize);
  claim->GetComponent<RectTransform>()->Place({1, 0}, {1, 0}, {-kPad, kPad - 4}, kClaimSize, {1, 0});
  node->button = claim;
  // A child of the button stretched over its whole face, so it follows the button's size;
  // MissionNode::Initialize switches it off once the norm is reached.
  Image* lock = UiKit::Box("Lock", claim->transform(), kLockColor, true);
  lock->rectTransform()->Stretch();
  node->lockObject = &lock->gameObject();

  Text* cleared = AddText(inside, "Completed", kClearedSize, kClearedColor, TextAnchor::MiddleCenter);
  cleared->SetText(UiKit::UiWord(kClearedTextId));
  node->completedObject = &cleared->gameObject();
  // Starts hidden and is switched on by MissionNode::Complete, so it shows only while a taken row
  // fades out.
  node->completedObject->SetActive(false);
  return &row;
}

GameObject* MakeWaitingRow(RectTransform& content) {
  Image* back = UiKit::Box("WaitingNode", content.transform(), kWaitingColor, false);
  GameObject& row = back->gameObject();
  AddRowAnimator(row);
  // The first text of the row is the remaining time.
  Text* remaining = AddText(row.transform(), "RemainingTime", kNameSize, UiKit::kInk, TextAnchor::MiddleRight);
  // The time fills the right half and the label the left, each kept kPad from the outer edge: in a
  // row 800 wide the label runs from 16 to 400 and the time from 400 to 784.
  remaining->rectTransform()->Place({0.5f, 0}, {1, 1}, {-kPad, 0}, {-kPad, 0}, {1, 0.5f});
  Text* label = AddText(row.transform(), "NextMission", kNameSize, UiKit::kInk, TextAnchor::MiddleLeft);
  label->SetText(UiKit::UiWord(kNextMissionTextId));
  label->rectTransform()->Place({0, 0}, {0.5f, 1}, {kPad, 0}, {-kPad, 0}, {0, 0.5f});
  return &row;
}

}  // namespace

void BuildMissionDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "MissionDialog",
                           .title = UiWord(kTitleTextId),
                           .withList = true,
                           .buttons = {{"CloseButton", UiWord(kCloseTextId), ButtonRole::Close}},
                           .landscapeSize = kLandscapeSize,
                           .portraitSize = kPortraitSize});
  auto* dialog = GameObject::Create("MissionDialogManager")->AddComponent<MissionDialogManager>();
  for (int layout = 0; layout < 2; ++layout) dialog->contentArray[layout] = view.windows[layout].listContent;
  // The layout index is not needed, because the rows' anchors adapt to the width of the content
  // they are put in.
  dialog->missionNodeTemplate = [](int, RectTransform& content) { return MakeMissionRow(content); };
  dialog->waitingNodeTemplate = [](int, RectTransform& content) { return MakeWaitingRow(content); };
  Attach(view, *dialog);
  // Each layout has a close button of its own, and both act on the one dialog. The handler holds a
  // Ref and tests it, so a click after the dialog is gone does nothing.
  for (const auto& window : view.windows)
    if (Button* close = window.Find("CloseButton"))
      close->onClick().AddListener([self = Ref<MissionDialogManager>(dialog)] {
        if (self) self->OnCloseButton();
      });
}

}  // namespace qv
