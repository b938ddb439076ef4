/*
 * Builds the upgrade rows' node templates in code, along with their two animation controllers and
 * the scrolling list that holds the clones. BuildTemplates asks Template for each kind and layout;
 * Template registers FillNode as the builder under a path the first time and then loads the
 * template from that path. FillNode creates the objects and stores references to them in the
 * UpgradeNode, which is how UpgradeParent later reaches the texts and buttons. BuildList makes the
 * content rectangle, and its UpgradeListLayout keeps the rows stacked.
 */
#include "growth/upgrade/UpgradeNodeView.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/io/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollRect.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

// Restacks at every late update, so rows that are added, hidden or resized need not notify the
// list.
void UpgradeListLayout::LateUpdate() { Arrange(); }

// Walks the children in order with y as the distance from the top edge. Two active rows 92 high,
// with padding and spacing of 8, land at -8 and -108, and the content becomes 208 high. Inactive
// children take no space, so hiding a row closes its gap.
void UpgradeListLayout::Arrange() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  float y = padding;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* row = child->gameObject().GetComponent<RectTransform>();
    if (!row) continue;
    // Anchored to both ends of the top edge, the row's width follows the content and the size
    // delta's x is only the inset: -16 leaves 8 on each side. Its y is the row's real height,
    // which is kept.
    row->SetAnchors({0, 1}, {1, 1});
    row->SetPivot({0.5f, 1});
    row->SetAnchoredPosition({0, -y});
    row->SetSizeDelta({-2 * padding, row->sizeDelta().y});
    y += row->sizeDelta().y + spacing;
  }
  // The loop adds a spacing after the last row too; it is taken off here and replaced by the
  // bottom padding.
  rect->SetSizeDelta({rect->sizeDelta().x, y - spacing + padding});
}

namespace UpgradeNodeView {

// Equal `from` and `to` give a clip that holds one alpha, which the lock's resting states use.
AnimationClip Shade(std::string name, float seconds, float from, float to, bool loop) {
  AnimationClip clip(std::move(name), seconds, loop);
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, from, seconds, to));
  return clip;
}

namespace {

using namespace UiKit;

constexpr Color kRow = Color::White();
constexpr Color kRowAccessory = Rgb(0xFFF0FA);
constexpr Color kIconWell = Rgb(0xE3ECFA);
constexpr Color kLockShade = kNight;  // opaque: a locked row shows only what it waits for
constexpr Color kGain = kGainInk;

// ---- Sizes, in canvas units, by layout (landscape, portrait) ----
constexpr std::array<float, 2> kRowHeight{92, 104};
constexpr std::array<float, 2> kIconSize{72, 80};
constexpr std::array<Vector2, 2> kBuySize{{{150, 76}, {168, 84}}};
constexpr std::array<int, 2> kNameSize{22, 24}, kSmallSize{17, 19}, kBuySizeText{16, 18};
constexpr std::array<int, 2> kBadgeSize{14, 15};  // the evolution mark under the icon fits the icon's width
constexpr float kBorder = 3, kGap = 10;

// In the order of upCountSpriteArray: ×1, ×10, ×100.
const char* const kUpCountSprites[3] = {"UI/Buttons/ButtonOrange", "UI/Buttons/ButtonBlue", "UI/Buttons/ButtonYes"};
// A buy button that cannot be pressed looks the same at every up-count.
const char* const kDisabledSprite = "UI/Buttons/ButtonNo";

// Ends at scale 1 whatever `from` is, so a pop starts enlarged and settles to normal size; a
// `from` of 1 gives a still clip for Idle.
AnimationClip Scale(std::string name, float seconds, float from) {
  AnimationClip clip(std::move(name), seconds);
  clip.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, from, seconds, 1));
  return clip;
}

// The row's pop on a purchase ("Upgrade") and on a new accessory ("Get").
std::shared_ptr<const AnimatorController> NodeController() {
  // Built on the first call and then shared by the nodes; the triggers are set on each node's own
  // Animator.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("UpgradeNode");
    c->AddTrigger("Upgrade").AddTrigger("Get");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Idle", Scale("Idle", 0.05f, 1));
    layer.AddState("Upgrade", Scale("Upgrade", UpgradeSeconds, 1.06f));
    layer.AddState("Get", Scale("Get", GetSeconds, 1.15f));
    // ToSelf lets a purchase made during the 0.2 s pop start the pop again instead of being
    // ignored.
    layer.AddAnyStateTransition("Upgrade").If("Upgrade").ToSelf();
    layer.AddAnyStateTransition("Get").If("Get").ToSelf();
    layer.AddTransition("Upgrade", "Idle").ExitTime(1);
    layer.AddTransition("Get", "Idle").ExitTime(1);
    return c;
  }();
  return controller;
}

// The lock's shade: shown while locked, fading on "IsUnLock", gone at the level max.
std::shared_ptr<const AnimatorController> LockController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("UpgradeLock");
    c->AddBool("IsUnLock").AddTrigger("IsLevelMax");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Locked", Shade("Locked", 0.05f, 1, 1, true));
    layer.AddState("Unlock", Shade("Unlock", UnlockSeconds, 1, 0));
    layer.AddState("Unlocked", Shade("Unlocked", 0.05f, 0, 0, true));
    layer.AddState("LevelMax", Shade("LevelMax", 0.05f, 0, 0, true));
    // Setting IsUnLock plays the 0.3 s fade, then rests in Unlocked; clearing it there returns to
    // Locked at once, without a fade.
    layer.AddTransition("Locked", "Unlock").If("IsUnLock");
    layer.AddTransition("Unlock", "Unlocked").ExitTime(1);
    layer.AddTransition("Unlocked", "Locked").IfNot("IsUnLock");
    // LevelMax can be entered from any state and has no transition out, so after this trigger the
    // shade stays clear whatever IsUnLock becomes.
    layer.AddAnyStateTransition("LevelMax").If("IsLevelMax");
    return c;
  }();
  return controller;
}

}  // namespace

namespace {

// The path is the template's identity, so each kind and layout needs its own: Skill with layout 1
// gives "UpgradeNodes/UpgradeNodeSkillPortrait", while Ordinary adds no kind name.
std::string TemplatePath(Kind kind, int layout) {
  const char* kindName = kind == Kind::Skill ? "Skill" : kind == Kind::ReincarnationAccessory ? "Accessory" : "";
  return std::string("UpgradeNodes/UpgradeNode") + kindName + (layout == kLandscape ? "Landscape" : "Portrait");
}

// Fills an empty object with one row's whole tree and points the UpgradeNode's fields at the
// parts. A part that only some kinds have leaves its field empty on the others.
void FillNode(GameObject& object, Kind kind, int layout) {
  auto l = static_cast<std::size_t>(layout == kLandscape ? kLandscape : kPortrait);
  auto* root = object.AddComponent<RectTransform>();
  // Full width and a fixed height. UpgradeListLayout reads this height back from the size delta to
  // stack the rows, so it must be set here.
  root->Place({0, 1}, {1, 1}, {0, 0}, {0, kRowHeight[l]}, {0.5f, 1});
  auto* node = object.AddComponent<UpgradeNode>();
  // The ink root shows as the row's border: the face above it is 6 smaller in both directions,
  // which leaves 3 on each side.
  root->gameObject().AddComponent<Image>()->SetColor(kInk);
  node->animator = root->gameObject().AddComponent<Animator>(NodeController());

  // The row's face doubles as the detail button.
  auto* face = PlacedNode("Face", root->transform(), {0, 0}, {1, 1}, {0, 0}, {-2 * kBorder, -2 * kBorder});
  auto* faceImage = face->gameObject().AddComponent<Image>();
  faceImage->SetColor(kind == Kind::ReincarnationAccessory ? kRowAccessory : kRow);
  node->button = ButtonOn(*face, *faceImage);

  float icon = kIconSize[l];
  auto* well = PlacedNode("IconWell", face->transform(), {0, 0.5f}, {0, 0.5f}, {kGap + icon / 2, 0}, {icon, icon});
  well->gameObject().AddComponent<Image>()->SetColor(kIconWell);
  auto* iconRect = PlacedNode("Icon", well->transform(), {0, 0}, {1, 1}, {0, 0}, {-8, -8});
  node->icon = iconRect->gameObject().AddComponent<Image>();
  node->icon->SetPreserveAspect(true);
  node->icon->SetRaycastTarget(false);
  auto* info = PlacedNode("InfoIcon", well->transform(), {0, 1}, {0, 1}, {10, -10}, {20, 20});
  node->infoIconImage = info->gameObject().AddComponent<Image>();
  node->infoIconImage->SetColor(kGold);
  info->gameObject().SetActive(false);
  auto* evolution = PlacedNode("EvolutionLevel", well->transform(), {0, 0}, {1, 0}, {0, 9}, {0, 18});
  auto* badge = evolution->gameObject().AddComponent<Image>();  // a light band, so the mark reads over the icon
  badge->SetColor(Color(1, 1, 1, 0.85f));
  badge->SetRaycastTarget(false);
  node->evolutionLevelText = OneLineText(*evolution, kBadgeSize[l], kInk, TextAnchor::MiddleCenter);
  // Starts hidden, so a row that never sets an evolution level shows no mark.
  evolution->gameObject().SetActive(false);

  // Texts between the icon and the buy button.
  Vector2 buy = kBuySize[l];
  // Insets that keep the texts clear of the icon and the buy button: 92 and 170 in landscape, 100
  // and 188 in portrait.
  float left = 2 * kGap + icon, right = buy.x + 2 * kGap;
  auto texts = [&](const std::string& name, float yMin, float yMax, int size, TextAnchor alignment) {
    auto* rect = PlacedNode(name, face->transform(), {0, yMin}, {1, yMax}, {0, 0}, {0, 0});
    rect->SetOffsetMin({left, 0});
    rect->SetOffsetMax({-right, 0});
    return OneLineText(*rect, size, kInk, alignment);
  };
  // Name and level share the upper half, aligned to opposite ends; the explanation has the lower
  // half to itself.
  node->nameText = texts("Name", 0.5f, 1, kNameSize[l], TextAnchor::LowerLeft);
  node->levelText = texts("Level", 0.5f, 1, kNameSize[l], TextAnchor::LowerRight);
  node->explanationText = texts("Explanation", 0, 0.5f, kSmallSize[l], TextAnchor::MiddleLeft);

  // The buy button: its picture shows the up-count; the gain above the price.
  auto* buyRect = PlacedNode("UpgradeButton", face->transform(), {1, 0.5f}, {1, 0.5f}, {-kGap - buy.x / 2, 0}, buy);
  node->buttonImage = buyRect->gameObject().AddComponent<Image>();
  for (std::size_t i = 0; i < 3; ++i) node->upCountSpriteArray[i] = Sprite::FindOrPlaceholder(kUpCountSprites[i]);
  // The ×1 picture matches the up-count of 1 a new row starts with.
  node->buttonImage->SetSprite(node->upCountSpriteArray[0]);
  node->disabledSprite = Sprite::FindOrPlaceholder(kDisabledSprite);
  node->upgradeButton = ButtonOn(*buyRect, *node->buttonImage);
  // The colours are edited in a local copy, so the change reaches the button only through
  // SetColors. White leaves the disabled picture untinted.
  ColorBlock colors = node->upgradeButton->colors();
  colors.disabledColor = Color::White();  // the disabled face is a picture of its own
  node->upgradeButton->SetColors(colors);
  node->tutorialGuid = buyRect;
  auto* gain = PlacedNode("UpgradeText", buyRect->transform(), {0, 0.45f}, {1, 1}, {0, -4}, {0, 0});
  node->upgradeText = OneLineText(*gain, kBuySizeText[l], kGain, TextAnchor::MiddleCenter);
  node->upgradeText->SetLineSpacing(0.9f);
  auto* price = PlacedNode("Cost", buyRect->transform(), {0, 0}, {1, 0.45f}, {0, 4}, {0, 0});
  node->costText = OneLineText(*price, kBuySizeText[l] + 2, kInk, TextAnchor::MiddleCenter);

  // Ordinary and accessory nodes keep lockObject, lockAnimator and lockText empty, so code that
  // handles every kind must check them before use.
  if (kind == Kind::Skill) {
    // The lock shades the row but the icon; the buy button stays under it, out of reach.
    auto* lock = PlacedNode("Lock", face->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Starts in the middle of the gap between icon and texts: 92 - 5 = 87 in landscape, where the
    // icon well ends at 82.
    lock->SetOffsetMin({left - kGap / 2, 0});
    lock->gameObject().AddComponent<Image>()->SetColor(kLockShade);
    node->lockObject = &lock->gameObject();
    node->lockAnimator = lock->gameObject().AddComponent<Animator>(LockController());
    auto* lockTextRect = PlacedNode("LockText", lock->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    node->lockText = OneLineText(*lockTextRect, kNameSize[l], kGold, TextAnchor::MiddleCenter);
  }
}

}  // namespace

// Registers the builder only when the path is new, so repeated calls share one registration. The
// lambda captures kind and layout by value because it can run after this call has returned. A
// template that fails to load comes back as null, which InstantiateNode reports.
UpgradeNode* Template(Kind kind, int layout) {
  std::string path = TemplatePath(kind, layout);
  if (!Resources::HasTemplate(path))
    Resources::RegisterTemplate(path, [kind, layout](GameObject& root) { FillNode(root, kind, layout); });
  GameObject* object = Resources::LoadTemplate(path);
  return object ? object->GetComponent<UpgradeNode>() : nullptr;
}

// Slot 0 is landscape and slot 1 portrait, the order that InstantiateNode and UpgradeParent's node
// array rely on. Call it before the creator makes nodes, because empty templates yield no pair.
void BuildTemplates(UpgradeNodeCreator& creator) {
  auto pair = [&](Kind kind) { return UpgradeNodeCreator::Templates{Template(kind, 0), Template(kind, 1)}; };
  creator.upgradeNodeTemplateArray = pair(Kind::Ordinary);
  creator.upgradeSkillNodeTemplateArray = pair(Kind::Skill);
  creator.upgradeReincarnationAccessoryNodeTemplateArray = pair(Kind::ReincarnationAccessory);
}

RectTransform* BuildList(RectTransform& tabContent) {
  auto* view = PlacedNode("UpgradeList", tabContent.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  view->gameObject().AddComponent<RectMask2D>();
  // A clear graphic so a drag anywhere in the list scrolls it.
  view->gameObject().AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
  // Pinned to the view's top edge with its pivot there, so it grows downwards as rows are added.
  // Its height starts at 0 and is set by UpgradeListLayout.
  auto* content = PlacedNode("Rows", view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  content->gameObject().AddComponent<UpgradeListLayout>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  // Clamped stops the list at its first and last row instead of letting it be dragged past them.
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  return content;
}

}  // namespace UpgradeNodeView

}  // namespace qv
