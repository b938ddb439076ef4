// The closet dialog's scene: in each layout the closet's picture and the explanation button, the worn pieces and
// the three hangers (body above, headgear below) with their shares and buy buttons, the list of owned pieces
// for the selected place, and the explanation panel over it all.

#include "growth/closet/ClosetDialogView.h"

#include <memory>
#include <string>

#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "growth/closet/ClosetDialogManager.h"
#include "growth/costume/CostumeView.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "platform/io/Format.h"
#include "platform/render/Sprite.h"
#include "presentation/dialogs/DialogKit.h"

namespace qv {

using namespace qv::platform;
using namespace qv::UiKit;

namespace {

constexpr float kSlot = 88, kGap = 12;
// A column repeats every 100 units: the 88 wide slot and a gap of 12.
constexpr float kColumn = kSlot + kGap;
// Four columns, the worn pieces and three hangers; the last has no gap after it, so 4 * 100 - 12 =
// 388.
constexpr float kBlockWidth = 4 * kColumn - kGap;
constexpr float kTop = 84 + 16;    // under the header
constexpr float kPictureRow = 64;  // the closet's picture and the explanation button
// Depths are measured downwards from the window's top: 100 + 64 + 8 = 172. The placing code
// negates them because positions count upwards from the top edge.
constexpr float kSlotsTop = kTop + kPictureRow + 8;
// Two rows of slots end at 172 + 200 = 372, the last gap included.
constexpr float kUnderSlots = kSlotsTop + 2 * kColumn;  // the shares, then the buy buttons
// 372 for everything above, 30 for the shares, 56 for the buy buttons and 12 of margin make 470.
// The portrait list starts at this depth, so a taller foot has to be counted here too.
constexpr float kBlockHeight = kUnderSlots + 30 + 56 + 12;
constexpr Color kSlotColor = Rgb(0xE3ECFA);
// The 0.8 here matches the value that the Lock state holds and UnLock starts from in
// SlotController; change them together.
constexpr Color kLockShade = WithAlpha(kNight, 0.8f);
constexpr Color kLineColor = WithAlpha(kGold, 0.9f);
constexpr float kUnlockSeconds = 0.3f, kChangeSeconds = 0.25f;

}  // namespace

// The controller is built on the first call and then shared by all callers as const, so what
// differs from place to place lives in each Animator's parameters.
std::shared_ptr<const AnimatorController> ClosetDialogView::SlotController() {
  static const auto controller = [] {
    using UpgradeNodeView::Shade;
    auto c = std::make_shared<AnimatorController>("ClosetSlot");
    // The transitions below test triggers alone. IsHeadgear and CostumeId, which ClosetNode also
    // writes, describe the place without moving it to another state.
    c->AddBool("IsHeadgear").AddInt("CostumeId", -1).AddBool("Select");
    c->AddTrigger("Lock").AddTrigger("UnLock").AddTrigger("Change").AddTrigger("Wait");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Wait", Shade("Wait", 0.05f, 0, 0, true));
    // Equal start and end values hold the shade at 0.8, and no exit time leads out of this state:
    // a locked place stays dark until another trigger arrives.
    layer.AddState("Lock", Shade("Lock", 0.05f, 0.8f, 0.8f, true));
    layer.AddState("UnLock", Shade("UnLock", kUnlockSeconds, 0.8f, 0));
    layer.AddState("Change", Shade("Change", kChangeSeconds, 0.5f, 0));
    layer.SetDefaultState("Wait");
    // Starting from any state lets a caller fire a trigger without knowing what is playing; a
    // flash, for instance, can be cut short by a lock.
    layer.AddAnyStateTransition("Lock").If("Lock");
    layer.AddAnyStateTransition("UnLock").If("UnLock");
    layer.AddAnyStateTransition("Change").If("Change");
    layer.AddAnyStateTransition("Wait").If("Wait");
    // The two passing states fall back to Wait by themselves when their clip has played through,
    // so callers need no second trigger after UnLock or Change.
    layer.AddTransition("UnLock", "Wait").ExitTime(1);
    layer.AddTransition("Change", "Wait").ExitTime(1);
    return c;
  }();
  return controller;
}

namespace {

// The dressed figure's controller: a short flash on "Change".
std::shared_ptr<const AnimatorController> FigureController() {
  // Built once and shared like the slots' controller, but with no lock states, as the worn pieces
  // are never locked.
  static const auto controller = [] {
    using UpgradeNodeView::Shade;
    auto c = std::make_shared<AnimatorController>("ClosetFigure");
    c->AddTrigger("Change");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Wait", Shade("Wait", 0.05f, 0, 0, true));
    layer.AddState("Change", Shade("Change", kChangeSeconds, 0.6f, 0));
    layer.SetDefaultState("Wait");
    layer.AddAnyStateTransition("Change").If("Change");
    layer.AddTransition("Change", "Wait").ExitTime(1);
    return c;
  }();
  return controller;
}

Image* Picture(RectTransform& place) {
  auto* image = place.gameObject().AddComponent<Image>();
  image->SetPreserveAspect(true);
  // The picture lets touches through, so that a press on a hanger's icon reaches the frame, which
  // carries the button.
  image->SetRaycastTarget(false);
  return image;
}

// Slot s of one layout: its frame (a button for the hangers' places), icon and shade with the animator.
void BuildSlot(ClosetDialogManager& dialog, std::size_t l, RectTransform& block, int slot) {
  // Slots run down each column: even ones are bodies, odd ones headgear. Slot 5 is 5 / 2 = column
  // 2, row 1, the headgear of hanger 2, placed at x 200 and 172 + 100 = 272 below the top.
  const int column = slot / 2, row = slot % 2;
  Image* frame = Box(Format("Slot{0}", slot), block.transform(), column == 0 ? kPaper : kSlotColor, slot >= 2);
  frame->rectTransform()->Place({0, 1}, {0, 1}, {column * kColumn, -(kSlotsTop + row * kColumn)}, {kSlot, kSlot},
                                {0, 1});
  // Anchored to the whole frame and 8 smaller each way, the icon measures 80 by 80.
  auto* icon = PlacedNode("Icon", frame->transform(), {0, 0}, {1, 1}, {0, 0}, {-8, -8});
  dialog.hangerIconImageArray[l][static_cast<std::size_t>(slot)] = Picture(*icon);
  Image* shade = Box("Shade", frame->transform(), kLockShade);
  shade->rectTransform()->Stretch();
  auto* animator = shade->gameObject().AddComponent<Animator>(ClosetDialogView::SlotController());
  dialog.hangerAnimatorArray[l][static_cast<std::size_t>(slot)] = animator;
  // Slots 0 and 1 are the worn pieces and get no button, so the button array starts at hanger 1's
  // body: slot 5 is stored at index 3.
  if (slot >= 2)
    dialog.selectHangerButtonArray[l][static_cast<std::size_t>(slot - 2)] = ButtonOn(*frame->rectTransform(), *frame);
}

// Hanger h's column foot: the line lit when bought, its share and its buy button with the price.
void BuildHangerFoot(ClosetDialogManager& dialog, std::size_t l, RectTransform& block, int h) {
  // Hangers count from 1 and the arrays from 0.
  const auto i = static_cast<std::size_t>(h - 1);
  // Hanger h stands in column h because column 0 belongs to the worn pieces; hanger 3 starts at x
  // 300.
  const float x = h * kColumn;
  Image* line = Box(Format("Line{0}", h), block.transform(), kLineColor);
  // The line covers depths 166 to 170, leaving 2 units above the slots at 172.
  line->rectTransform()->Place({0, 1}, {0, 1}, {x, -(kSlotsTop - 6)}, {kSlot, 4}, {0, 1});
  dialog.lineEffectArray[l][i] = &line->gameObject();
  auto* share =
      PlacedNode(Format("Share{0}", h), block.transform(), {0, 1}, {0, 1}, {x, -kUnderSlots}, {kSlot, 28}, {0, 1});
  dialog.hangerMagnificationTextArray[l][i] = TextOn(*share, 20, kInk);
  Button* buy = DialogKit::CaptionButton(block.transform(), Format("Buy{0}", h), "", DialogKit::ButtonRole::Yes, 20);
  // The button covers depths 402 to 454, under the share's 372 to 400 and inside the block's 470.
  buy->gameObject().GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {x, -(kUnderSlots + 30)}, {kSlot, 52}, {0, 1});
  dialog.purchaseHangerButtonArray[l][i] = buy;
  // The price goes into the button's own caption. It is looked up by the child name "Text", so
  // that name has to stay the one CaptionButton uses.
  dialog.purchaseHangerPriceTextArray[l][i] = buy->transform().Find("Text")->gameObject().GetComponent<Text>();
}

// The explanation is a dialog over the dialog: its shade takes the whole screen's touches, the close cross's too.
void BuildDescription(ClosetDialogManager& dialog, const DialogKit::DialogWindow& w) {
  // Parented to the root instead of the window, so that stretching it covers more than the
  // dialog's own area.
  Image* cast = Box("DescriptionCast", w.root->transform(), WithAlpha(kNight, 0.5f), true);
  cast->rectTransform()->Stretch();
  dialog.descriptionDialogGraphicCastArray.emplace_back(&cast->gameObject());
  Image* panel = Box("DescriptionPanel", w.root->transform(), kPaper, true);
  panel->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {480, 320});
  auto* animator = panel->gameObject().AddComponent<Animator>();
  dialog.descriptionDialogAnimatorArray.emplace_back(animator);
  // In the 480 by 320 panel the words get 440 by 208, raised by 36 to keep clear of the close
  // button, which takes 20 to 80 from the bottom.
  auto* words = PlacedNode("Words", panel->transform(), {0, 0}, {1, 1}, {0, 36}, {-40, -112});
  TextOn(*words, 20, kInk)->SetText(UiWord(ClosetDialogManager::DescriptionTextId));
  Button* close =
      DialogKit::CaptionButton(panel->transform(), "DescriptionClose", UiWord(71001), DialogKit::ButtonRole::Close, 22);
  close->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 20}, {180, 60}, {0.5f, 0});
  dialog.descriptionDialogCloseButtonArray.emplace_back(close);
}

}  // namespace

// Creates the manager, then fills its arrays once for each layout, so that ClosetDialogManager can
// work on both sets of widgets without knowing how they were built.
void BuildClosetDialog(Scene) {
  using namespace DialogKit;
  // The closet to show comes from the local cache under ClosetNumberTag, with 0 as the fallback
  // when nothing is stored there.
  const int number = LocalCacheManager::Load<int>(ClosetDialogManager::ClosetNumberTag, 0);
  // A number outside 1 to ClosetCount gives an empty title instead of some other text: closet 2
  // reads word 46002, while 0 would read 46000, which names no closet.
  const bool known = number >= 1 && number <= Const::ClosetCount;
  DialogView view = Build({.name = "ClosetDialog",
                           .title = known ? UiWord(46000 + number) : std::string(),
                           .withCloseCross = true,
                           .landscapeSize = {1040, 600},
                           .portraitSize = {600, 1040}});
  auto* dialog = GameObject::Create("ClosetDialogManager")->AddComponent<ClosetDialogManager>();
  // Closet n's picture goes to index n - 1; a missing sprite is replaced by a placeholder, so the
  // dialog still builds.
  for (int n = 1; n <= Const::ClosetCount; ++n)
    dialog->closetIconSpriteArray[static_cast<std::size_t>(n - 1)] =
        Sprite::FindOrPlaceholder("UI/Closet/Badge" + std::to_string(n));
  Attach(view, *dialog);
  // The order matters for the arrays filled with emplace_back: landscape has to come first and
  // portrait second, to match those indexed by l.
  for (std::size_t l = 0; l < 2; ++l) {
    const DialogWindow& w = view.windows[l];
    const bool portrait = l == kPortrait;
    // Portrait centres the block at the window's top with the list beneath it; landscape puts it
    // 28 from the left edge with the list beside it.
    auto* block = portrait ? PlacedNode("Closet", w.window->transform(), {0.5f, 1}, {0.5f, 1}, {0, 0},
                                        {kBlockWidth, kBlockHeight}, {0.5f, 1})
                           : PlacedNode("Closet", w.window->transform(), {0, 1}, {0, 1}, {28, 0},
                                        {kBlockWidth, kBlockHeight}, {0, 1});
    auto* picture =
        PlacedNode("ClosetIcon", block->transform(), {0, 1}, {0, 1}, {0, -kTop}, {kPictureRow, kPictureRow}, {0, 1});
    dialog->clsoetIconImageArray.emplace_back(Picture(*picture));
    Button* info = CaptionButton(block->transform(), "Information", "?", ButtonRole::Other, 28);
    info->gameObject().GetComponent<RectTransform>()->Place({1, 1}, {1, 1}, {0, -kTop}, {kPictureRow, kPictureRow},
                                                            {1, 1});
    dialog->informationButtonArray.emplace_back(info);
    // Spans both worn slots of column 0, 88 by 188, so that one flash covers body and headgear
    // together.
    auto* figure =
        PlacedNode("Figure", block->transform(), {0, 1}, {0, 1}, {0, -kSlotsTop}, {kSlot, 2 * kColumn - kGap}, {0, 1});
    // The image starts fully transparent and shows nothing until the figure's animator flashes it.
    figure->gameObject().AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    dialog->jkAnimatorArray[l] = figure->gameObject().AddComponent<Animator>(FigureController());
    for (int slot = 0; slot < ClosetDialogManager::SlotCount; ++slot) BuildSlot(*dialog, l, *block, slot);
    for (int h = 1; h <= ClosetDialogManager::HangerCount; ++h) BuildHangerFoot(*dialog, l, *block, h);
    auto* listArea = portrait ? PlacedNode("CostumeList", w.window->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                              : PlacedNode("CostumeList", w.window->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    if (portrait) {
      // Portrait leaves the block's 470 free at the top and margins of 28, which makes the list
      // 600 - 56 = 544 wide.
      listArea->SetOffsetMin({28, 28});
      listArea->SetOffsetMax({-28, -kBlockHeight});
    } else {
      // Landscape starts the list at 28 + 388 + 28 = 444, which leaves 1040 - 444 - 28 = 568 of
      // width; its top only has to clear the header, at 100.
      listArea->SetOffsetMin({28 + kBlockWidth + 28, 28});
      listArea->SetOffsetMax({-28, -kTop});
    }
    dialog->contentArray[l] = &UpgradeNodeView::BuildList(*listArea)->transform();
    // The list is about as wide in both shapes (beside the hangers, or under them in the narrower portrait window),
    // narrower than the portrait Outfits tab: its rows are the compact ones of the landscape tab in both.
    dialog->costumeNodeTemplateArray[l] = CostumeView::CostumeNodeTemplate(kLandscape);
    BuildDescription(*dialog, w);
    // The listener keeps a plain pointer to the manager, which therefore has to live as long as
    // the cross can be pressed.
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
}

}  // namespace qv
