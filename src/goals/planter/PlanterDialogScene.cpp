// The scenes "PlanterDialog" and "PlanterDescriptionDialog": the dialog kit's window with the plant in its pot and
// the level over it, the bonus, the points owned and the price, the button that grows the plant with its waiting
// panel over it, and the diary scrolling sideways along the bottom; and the explanation's window.

#include <array>
#include <string>

#include "goals/planter/PlanterArt.h"
#include "goals/planter/PlanterDialogManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiScrollRect.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

constexpr int kCloseId = 71001;
constexpr int kGrowId = 44003;
constexpr int kOwnedId = 44004;
constexpr int kCostId = 44005;
constexpr int kDescriptionId = 44006;

constexpr float kTop = 84 + 14;     // below the header
constexpr float kBottom = 28 + 76;  // above the close button
constexpr float kPad = 28;
constexpr Vector2 kLandscapeSize{1040, 600};
constexpr Vector2 kPortraitSize{620, 1040};
// Indexed by layout: 270 for landscape, 320 for portrait.
constexpr std::array<float, 2> kPlantSize{270, 320};
constexpr Vector2 kGrowSize{280, 78};
constexpr float kLineHeight = 36;
constexpr float kDiaryNodeWidth = 250;
constexpr float kDiaryGap = 10;
constexpr Color kWell{0.93f, 0.90f, 0.84f};
constexpr Color kLockShade = UiKit::WithAlpha(UiKit::kNight, 0.82f);
constexpr const char* kPointIcon = "UI/CurrencyIcons/ReincarnationPoint";

// What each layout's column holds, in window coordinates from the top-left corner of the area under the header.
struct Frame {
  Vector2 plantAt;  // centre of the plant, from the window's top-left
  Vector2 infoAt;   // top-left of the texts and the button
  float infoWidth;
  Vector2 diaryAt;  // top-left of the diary strip
  Vector2 diarySize;
};

// Landscape puts the plant in a 380-wide column at the left, with the texts, button and diary
// beside it; portrait stacks them. The texts and button take 214 units, so the diary offsets of
// 224 and 228 leave a small gap below the button.
Frame FrameOf(int layout) {
  if (layout == UiKit::kLandscape) {
    const float left = 380;
    // With the sizes above, the plant's centre is (218, -277), the texts start at (428, -98) with
    // width 584, and the diary is 584 by 162 at (428, -322).
    return {{kPad + left / 2, -(kTop + 44 + kPlantSize[0] / 2)},
            {kPad + left + 20, -kTop},
            kLandscapeSize.x - 2 * kPad - left - 20,
            {kPad + left + 20, -(kTop + 224)},
            {kLandscapeSize.x - 2 * kPad - left - 20, kLandscapeSize.y - kTop - 224 - kBottom - 12}};
  }
  const float width = kPortraitSize.x - 2 * kPad;
  // This gives infoTop 470 and diaryTop 698, and so a diary of 564 by 226 that ends 12 above the
  // close button's area.
  const float infoTop = kTop + 44 + kPlantSize[1] + 8;
  const float diaryTop = infoTop + 228;
  return {{kPortraitSize.x / 2, -(kTop + 44 + kPlantSize[1] / 2)},
          {kPad, -infoTop},
          width,
          {kPad, -diaryTop},
          {width, kPortraitSize.y - diaryTop - kBottom - 12}};
}

// Anchor and pivot are both the parent's top-left corner, so `at` is where the node's own top-left
// corner goes, with y negative downwards.
RectTransform* TopLeft(const std::string& name, Transform& parent, Vector2 at, Vector2 size) {
  return UiKit::PlacedNode(name, parent, {0, 1}, {0, 1}, at, size, {0, 1});
}

Text* LineText(const std::string& name, Transform& parent, Vector2 at, float width, int size, TextAnchor anchor,
               Color color = DialogKit::kBodyColor) {
  return UiKit::TextOn(*TopLeft(name, parent, at, {width, kLineHeight}), size, color, anchor);
}

// A label at the left and the icon and value at the right: the points owned and the price.
Text* ValueLine(const std::string& name, Transform& parent, Vector2 at, float width, const std::string& label) {
  auto* line = TopLeft(name, parent, at, {width, kLineHeight});
  auto* caption = UiKit::TextOn(*UiKit::PlacedNode("Label", line->transform(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}), 24,
                                DialogKit::kBodyColor, TextAnchor::MiddleLeft);
  caption->SetText(label);
  auto* icon = UiKit::Node("Icon", line->transform())->gameObject().AddComponent<Image>();
  icon->SetSprite(Sprite::FindOrPlaceholder(kPointIcon));
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  icon->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {8, 0}, {30, 30}, {0, 0.5f});
  // The value fills the right half of the line after the icon, which ends 38 in. Moving it by 44
  // and narrowing it by the same 44 keeps its right edge on the line's end: for width 584 it is
  // 248 wide.
  return UiKit::TextOn(*UiKit::PlacedNode("Value", line->transform(), {0.5f, 0}, {1, 1}, {44, 0}, {-44, 0}, {0, 0.5f}),
                       26, UiKit::kInk, TextAnchor::MiddleRight);
}

// Appends one entry at the right end of the strip and widens the content to hold it. It serves as
// the dialog's diaryNodeTemplate, so the child names "Date" and "Record" must match those
// InstantiateDiaryNode looks up.
GameObject* DiaryNode(RectTransform& content, int layout) {
  (void)layout;
  // The index is the number of nodes already there, so it has to be read before the new box joins
  // the content.
  const int index = content.transform().childCount();
  const float height = content.rect().height;
  Image* back = UiKit::Box("DiaryNode", content.transform(), UiKit::kPaper);
  // Nodes stand 260 apart: index 0 at x 10, index 1 at 270, index 2 at 530. The height leaves a
  // gap of 10 above and below.
  back->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {kDiaryGap + index * (kDiaryNodeWidth + kDiaryGap), 0},
                               {kDiaryNodeWidth, height - 2 * kDiaryGap}, {0, 0.5f});
  auto* date =
      UiKit::TextOn(*UiKit::PlacedNode("Date", back->transform(), {0, 1}, {1, 1}, {0, -6}, {-20, 30}, {0.5f, 1}), 22,
                    UiKit::Rgb(0xC8734A), TextAnchor::MiddleLeft);
  (void)date;
  auto* record =
      UiKit::TextOn(*UiKit::PlacedNode("Record", back->transform(), {0, 0}, {1, 1}, {0, -18}, {-20, -48}, {0.5f, 0.5f}),
                    20, DialogKit::kBodyColor, TextAnchor::UpperLeft);
  (void)record;
  const float width = kDiaryGap + (index + 1) * (kDiaryNodeWidth + kDiaryGap);
  // The scrollable width follows the number of nodes: after the third it is 10 + 3 * 260 = 790.
  // Without this the strip could not be scrolled to the newer entries.
  content.SetSizeDelta({width, content.sizeDelta().y});
  return &back->gameObject();
}

void BuildDiary(PlanterDialogManager& dialog, Transform& window, int layout, const Frame& frame) {
  const auto l = static_cast<std::size_t>(layout);
  Image* well = UiKit::Box("DiaryWell", window, kWell, false);
  well->rectTransform()->Place({0, 1}, {0, 1}, frame.diaryAt, frame.diarySize, {0, 1});
  Image* viewport = UiKit::Box("Diary", well->transform(), Color(0, 0, 0, 0), true);
  viewport->rectTransform()->Stretch();
  // The mask cuts off nodes that reach past the viewport while the strip scrolls.
  viewport->gameObject().AddComponent<RectMask2D>();
  auto* content = GameObject::Create("Content", &viewport->transform())->AddComponent<RectTransform>();
  // The content hangs on the viewport's left edge at full height and starts one gap wide;
  // DiaryNode reads that height and extends the width to the right.
  content->Place({0, 0}, {0, 1}, {0, 0}, {kDiaryGap, 0}, {0, 0.5f});
  auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
  scroll->SetViewport(viewport->rectTransform());
  scroll->SetContent(content);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  dialog.scrollRectArray[l] = scroll;
  dialog.contentArray[l] = content;
}

// Stacks all the plants of a layout at the same spot, each with its own animator on the shared
// controller. The dialog then switches between them by activating one, so no picture is painted
// again on a level-up.
void BuildPlants(PlanterDialogManager& dialog, Transform& window, int layout, const Frame& frame) {
  const auto l = static_cast<std::size_t>(layout);
  const float size = kPlantSize[l];
  // The level's line is taller than the others: its large digits stand in the CJK faces' taller lines too.
  constexpr float kLevelLineHeight = kLineHeight + 16;
  // The line's bottom edge meets the plant's top edge: in landscape it spans y -90 to -142, and
  // the picture begins at -142. The 52 here is kLevelLineHeight, so the two must change together.
  auto* levelPlace = TopLeft("LevelText", window, {frame.plantAt.x - size / 2, frame.plantAt.y + size / 2 + 52},
                             {size, kLevelLineHeight});
  Text* level = UiKit::TextOn(*levelPlace, 34, UiKit::kInk, TextAnchor::MiddleCenter);
  dialog.levelTextArray[l] = level;
  auto& pictures = layout == UiKit::kLandscape ? dialog.planterObjectArrayLandscape : dialog.planterObjectArrayPortrait;
  for (int p = 1; p <= PlanterArt::kPlantCount; ++p) {
    auto* plant = UiKit::PlacedNode("Plant" + std::to_string(p), window, {0, 1}, {0, 1}, frame.plantAt, {size, size});
    auto* image = plant->gameObject().AddComponent<Image>();
    image->SetSprite(PlanterArt::Plant(p));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* animator = plant->gameObject().AddComponent<Animator>(PlanterArt::PlantController());
    // Unscaled time keeps the clip and its events running even when the game's time scale is zero.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Ref<PlanterDialogManager> self(&dialog);
    // The events are hooked up on every plant, because the clip plays on whichever one is shown.
    // The Ref turns a late event into nothing once the dialog is gone.
    animator->AddEventHandler(&dialog, PlanterDialogManager::UpdatePlanterEvent, [self](const AnimationEvent&) {
      if (self) self->OnUpdatePlanter();
    });
    animator->AddEventHandler(&dialog, PlanterDialogManager::EndUpdatePlanterEvent, [self](const AnimationEvent&) {
      if (self) self->OnEndUpdatePlanter();
    });
    // Animators of both layouts share one list, while the pictures are kept per layout with plant
    // p at index p - 1, as UpdatePlanter expects.
    dialog.planterAnimatorArray.emplace_back(animator);
    pictures.emplace_back(&plant->gameObject());
    // The first plant is visible from the start and remains so when the diary yields no row to
    // choose another.
    plant->gameObject().SetActive(p == 1);
  }
}

void BuildInfo(PlanterDialogManager& dialog, Transform& window, int layout, const Frame& frame) {
  const auto l = static_cast<std::size_t>(layout);
  // `at` is a cursor that moves down the column: the points line starts 46 below the top, the
  // price 86 and the button 136.
  Vector2 at = frame.infoAt;
  dialog.bonusTextArray[l] =
      LineText("BonusText", window, at, frame.infoWidth, 30, TextAnchor::MiddleCenter, UiKit::Rgb(0xD0502A));
  at.y -= kLineHeight + 10;
  dialog.reincarnationPointTextArray[l] =
      ValueLine("ReincarnationPoint", window, at, frame.infoWidth, UiKit::UiWord(kOwnedId));
  at.y -= kLineHeight + 4;
  dialog.costTextArray[l] = ValueLine("Cost", window, at, frame.infoWidth, UiKit::UiWord(kCostId));
  at.y -= kLineHeight + 14;
  // The button is centred in the column: in landscape (584 - 280) / 2 = 152 is added to the left
  // edge.
  auto* place = TopLeft("LevelUp", window, {at.x + (frame.infoWidth - kGrowSize.x) / 2, at.y}, kGrowSize);
  Button* grow = DialogKit::CaptionButton(place->transform(), "LevelUpButton", UiKit::UiWord(kGrowId),
                                          DialogKit::ButtonRole::Yes, 30);
  grow->gameObject().GetComponent<RectTransform>()->Stretch();
  dialog.levelUpButtonArray[l] = grow;
  // Created after the button under the same parent, the lock is drawn over it and covers it fully.
  Image* lock = UiKit::Box("LockObject", place->transform(), kLockShade, true);
  lock->rectTransform()->Stretch();
  dialog.lockObjectArray[l] = &lock->gameObject();
  dialog.lockTextArray[l] = UiKit::Label("LockText", lock->transform(), 22, Color(1, 1, 1));
  // The lock starts hidden and waits for the first clock answer; until then Start has already
  // switched the button off.
  lock->gameObject().SetActive(false);
}

}  // namespace

void BuildPlanterDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "PlanterDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::PlanterDialog)),
                           .body = " ",
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = kLandscapeSize,
                           .portraitSize = kPortraitSize});
  auto* dialog = GameObject::Create("PlanterDialogManager")->AddComponent<PlanterDialogManager>();
  dialog->diaryNodeTemplate = DiaryNode;
  // Both layouts are built up front and filled into the one dialog component, so its arrays are
  // complete before Start reads them.
  for (int layout : {kLandscape, kPortrait}) {
    const DialogWindow& w = view.windows[static_cast<std::size_t>(layout)];
    // The kit's body text is not needed here; its place is taken by the plant, the texts and the
    // diary.
    w.body->gameObject().SetActive(false);
    const Frame frame = FrameOf(layout);
    Transform& window = w.window->transform();
    BuildPlants(*dialog, window, layout, frame);
    BuildInfo(*dialog, window, layout, frame);
    BuildDiary(*dialog, window, layout, frame);
    // The name has to match the button passed to Build, because the result of Find is used
    // directly.
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

void BuildPlanterDescriptionDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "PlanterDescriptionDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::PlanterDescriptionDialog)),
                           .body = UiWord(kDescriptionId),
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {820, 520},
                           .portraitSize = {600, 760}});
  auto* dialog = GameObject::Create("PlanterDescriptionDialog")->AddComponent<PlanterDescriptionDialog>();
  // Either layout's close button leads to the same OnClose, so the explanation closes alike in
  // landscape and portrait.
  for (const DialogWindow& w : view.windows)
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  Attach(view, *dialog);
}

}  // namespace qv
