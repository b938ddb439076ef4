/*
 * Builds the Outfits tab, the hero's curtain and the ticket counter in code, and hands the
 * finished parts to CostumeManager and CostumeTicketManager. BuildTab runs once over both layouts;
 * sizes, templates and most manager slots are picked by the layout index. List rows come from
 * templates registered under a path, whose fill functions wire the parts into CostumeNode or
 * ClosetNode. Clicks and curtain events go back to the manager through a checked Ref.
 */
#include "growth/costume/CostumeView.h"

#include <memory>
#include <string>
#include <utility>

#include "growth/closet/ClosetDialogView.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "growth/upgrade/ValueInformationView.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/io/Resources.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/widgets/TextWithCountUp.h"
#include "presentation/widgets/UiKit.h"

namespace qv::CostumeView {

using namespace qv::platform;
using namespace qv::UiKit;

namespace {

constexpr int kCostumeTabTextId = 19004, kHeadgearTabTextId = 19005, kClosetTabTextId = 19006;
constexpr int kGachaCaptionId = 127016;  // the menu's outfit-gacha caption
constexpr const char* kTicketIcon = "UI/CurrencyIcons/CostumeTicket";
constexpr const char* kCurtainSprite = "Effects/CostumeCurtain";
constexpr int kCurtainSortingOrder = 22;  // over the hero and his front effects
constexpr Vector3 kCurtainPosition{0, 0.35f, 0};
constexpr float kCurtainScale = 0.75f;
constexpr Vector3 kBadgePosition{-0.75f, 0.95f, 0};
constexpr float kBadgeScale = 0.45f;
// One below the curtain's 22, so the curtain covers the badges too when it is drawn.
constexpr int kBadgeSortingOrder = 21;

// ---- sizes by layout (landscape, portrait) ----
constexpr std::array<float, 2> kHeaderHeight{52, 60}, kBonusHeight{44, 50};
constexpr std::array<float, 2> kRowHeight{96, 108}, kIconSize{76, 84};
constexpr std::array<Vector2, 2> kWearSize{{{140, 60}, {156, 68}}};
constexpr std::array<int, 2> kTabTextSize{20, 22}, kNameSize{21, 23}, kSmallSize{17, 19}, kButtonTextSize{18, 20};
constexpr float kGap = 10, kBorder = 3;
constexpr Color kRow = Color::White();
constexpr Color kIconWell = Rgb(0xE3ECFA);
constexpr Color kTabColor = Rgb(0xFFC98A);
constexpr Color kLockShade = WithAlpha(kNight, 0.8f);
constexpr Color kRarity = kAmberInk;

// ---- the list's nodes ----

// A row of the list in its frame; the returned face holds its parts.
RectTransform* NodeFace(GameObject& object, std::size_t layout) {
  auto* root = object.AddComponent<RectTransform>();
  // The row hangs from the top edge of its parent, takes the full width and has a fixed height.
  root->Place({0, 1}, {1, 1}, {0, 0}, {0, kRowHeight[layout]}, {0.5f, 1});
  root->gameObject().AddComponent<Image>()->SetColor(kInk);
  // The face is 6 units smaller than the root both ways, so 3 units of the ink colour show on each
  // side as the frame.
  auto* face = PlacedNode("Face", root->transform(), {0, 0}, {1, 1}, {0, 0}, {-2 * kBorder, -2 * kBorder});
  face->gameObject().AddComponent<Image>()->SetColor(kRow);
  return face;
}

// A picture that keeps its shape and lets touches through.
Image* Picture(RectTransform& place) {
  auto* image = place.gameObject().AddComponent<Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Builds a costume row and stores each part in the CostumeNode field that its methods drive. Texts
// that depend on the piece stay empty here; Initialize, Use and SetChangeCostume write them later.
void FillCostumeNode(GameObject& object, int layout) {
  const auto l = static_cast<std::size_t>(layout);
  RectTransform* face = NodeFace(object, l);
  auto* node = object.AddComponent<CostumeNode>();
  auto* select = PlacedNode("Select", face->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  select->gameObject().AddComponent<Image>()->SetColor(WithAlpha(kGold, 0.35f));
  // The gold tint starts hidden and is turned on by CostumeNode::Select.
  select->gameObject().SetActive(false);
  node->selectObject = &select->gameObject();

  const float icon = kIconSize[l];
  // The position is the well's centre: in landscape 10 + 76 / 2 = 48, so it runs from 10 to 86 and
  // keeps one gap to the left edge.
  auto* well = PlacedNode("IconWell", face->transform(), {0, 0.5f}, {0, 0.5f}, {kGap + icon / 2, 0}, {icon, icon});
  well->gameObject().AddComponent<Image>()->SetColor(kIconWell);
  node->iconImage = Picture(*PlacedNode("Icon", well->transform(), {0, 0}, {1, 1}, {0, 0}, {-8, -8}));

  const Vector2 wear = kWearSize[l];
  // Space kept free for the icon and the button, with a gap on both sides of each. In landscape
  // the texts start 96 from the left and end 160 before the right edge.
  const float left = 2 * kGap + icon, right = wear.x + 2 * kGap;
  // yMin and yMax are fractions of the face's height, while left and right are fixed insets, so a
  // wider row gives its extra width to the text.
  auto texts = [&](const std::string& name, float yMin, float yMax) {
    auto* rect = PlacedNode(name, face->transform(), {0, yMin}, {1, yMax}, {0, 0}, {0, 0});
    rect->SetOffsetMin({left, 0});
    rect->SetOffsetMax({-right, 0});
    return rect;
  };
  node->nameText = OneLineText(*texts("Name", 0.52f, 1), kNameSize[l], kInk, TextAnchor::LowerLeft);
  node->explanationText = OneLineText(*texts("Explanation", 0, 0.48f), kSmallSize[l], kInk, TextAnchor::MiddleLeft);
  // The level and the level-max mark share the row's right end above the effect.
  auto* levelRect = texts("Level", 0.52f, 1);
  node->levelText = OneLineText(*levelRect, kSmallSize[l], kInk, TextAnchor::LowerRight);
  auto* maxRect = PlacedNode("LevelMax", levelRect->transform(), {1, 0}, {1, 0}, {-28, 14}, {56, 24});
  maxRect->gameObject().AddComponent<Image>()->SetColor(kCoral);
  OneLineText(*Node("Text", maxRect->transform()), kSmallSize[l] - 3, Color::White(), TextAnchor::MiddleCenter)
      ->SetText("MAX");
  // The text node is child 0 because the Image above is a component, not a child.
  maxRect->transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->Stretch();
  maxRect->gameObject().SetActive(false);
  node->levelMaxImage = &maxRect->gameObject();
  // The rarity's stars on a light band across the foot of the icon.
  auto* stars = PlacedNode("Rarity", well->transform(), {0, 0}, {1, 0}, {0, 10}, {0, 20});
  auto* band = stars->gameObject().AddComponent<Image>();
  band->SetColor(Color(1, 1, 1, 0.85f));
  band->SetRaycastTarget(false);
  // Three marks lie on the same band, with one, two and three stars. Mark r goes to index r - 1,
  // the order CostumeNode::Initialize counts on: two stars sit at index 1. All start hidden until
  // the piece's rarity is known.
  for (int r = 1; r <= 3; ++r) {
    auto* mark = Node("Rarity" + std::to_string(r), stars->transform());
    mark->Stretch();
    std::string starText;
    for (int k = 0; k < r; ++k) starText += "\u2605";
    OneLineText(*mark, kSmallSize[l] - 2, kRarity, TextAnchor::MiddleCenter)->SetText(starText);
    mark->gameObject().SetActive(false);
    node->rarityArray[static_cast<std::size_t>(r - 1)] = &mark->gameObject();
  }

  Button* button =
      DialogKit::CaptionButton(face->transform(), "WearButton", "", DialogKit::ButtonRole::Yes, kButtonTextSize[l]);
  auto* wearRect = button->gameObject().GetComponent<RectTransform>();
  // Centred 80 from the right edge in landscape (10 + 140 / 2), which leaves one gap outside the
  // button and one before the texts.
  wearRect->Place({1, 0.5f}, {1, 0.5f}, {-kGap - wear.x / 2, 0}, wear);
  node->button = button;
  // Relies on CaptionButton naming its caption child "Text"; a rename there has to be followed
  // here and in FillClosetNode.
  node->buttonText = button->transform().Find("Text")->gameObject().GetComponent<Text>();
}

// Builds a closet row: icon at the left, then the name, the small pictures of the hung pieces, and
// two buttons at the right. Positions are measured from the right edge, so the name takes up what
// width is left.
void FillClosetNode(GameObject& object, int layout) {
  const auto l = static_cast<std::size_t>(layout);
  RectTransform* face = NodeFace(object, l);
  auto* node = object.AddComponent<ClosetNode>();
  const float icon = kIconSize[l];
  node->clsoetIconImage =
      Picture(*PlacedNode("Icon", face->transform(), {0, 0.5f}, {0, 0.5f}, {kGap + icon / 2, 0}, {icon, icon}));
  // Badge files count from 1 and the array from 0: index 0 holds Badge1.
  for (std::size_t n = 0; n < 3; ++n)
    node->closetIconSpriteArray[n] = Sprite::FindOrPlaceholder("UI/Closet/Badge" + std::to_string(n + 1));
  const Vector2 size = kWearSize[l];
  auto* name = PlacedNode("Name", face->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  name->SetOffsetMin({2 * kGap + icon, 0});
  constexpr float kPlace = 30;  // a hung piece's icon; three hangers side by side, body above headgear
  // Right edge of the hung pieces, left of two buttons and three gaps: -(2 * 140 + 30) = -310 in
  // landscape.
  const float placesRight = -(2 * size.x + 3 * kGap);
  // The name stops three places and a gap further left, at -310 - 90 - 10 = -410 in landscape.
  name->SetOffsetMax({placesRight - 3 * kPlace - kGap, 0});
  for (std::size_t p = 0; p < node->iconImageArray.size(); ++p) {
    // The integer division p / 2 puts two neighbouring slots in one column. In landscape slots 0
    // and 1 are centred at -310 - 75 = -385, slots 2 and 3 at -355, and slots 4 and 5 at -325.
    const float x = placesRight - (2.5f - static_cast<float>(p / 2)) * kPlace;
    // Even slots are the upper ones and odd slots the lower, 15 above and below the row's middle.
    const float y = p % 2 == 0 ? kPlace / 2 : -kPlace / 2;
    Image* well = Box("Place" + std::to_string(p), face->transform(), kIconWell);
    well->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {x, y}, {kPlace - 2, kPlace - 2});
    node->iconImageArray[p] = Picture(*PlacedNode("Icon", well->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}));
    Image* shade = Box("Shade", well->transform(), kLockShade);
    shade->rectTransform()->Stretch();
    // The shade's animator is kept under the same index as the slot's picture, so one slot number
    // reaches both.
    node->iconAnimatorArray[p] = shade->gameObject().AddComponent<Animator>(ClosetDialogView::SlotController());
  }
  node->nameText = OneLineText(*name, kNameSize[l], kInk, TextAnchor::MiddleLeft);
  auto button = [&](const char* objectName, float x, DialogKit::ButtonRole role) {
    Button* made = DialogKit::CaptionButton(face->transform(), objectName, "", role, kButtonTextSize[l]);
    made->gameObject().GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {x, 0}, size);
    return made;
  };
  node->transitionButton = button("ArrangeButton", -kGap - size.x / 2, DialogKit::ButtonRole::Other);
  node->changeText = node->transitionButton->transform().Find("Text")->gameObject().GetComponent<Text>();
  // One button width and one gap left of the arrange button: -20 - 210 = -230 against -80 in
  // landscape.
  node->button = button("SelectButton", -2 * kGap - 1.5f * size.x, DialogKit::ButtonRole::Yes);
  node->buttonText = node->button->transform().Find("Text")->gameObject().GetComponent<Text>();
}

template <class T>
T* NodeTemplate(const std::string& path, void (*fill)(GameObject&, int), int layout) {
  // Registering happens only for a path not yet known, so repeated calls share one template. The
  // first fill function for a path stays in use, so each kind of node and each layout needs its
  // own path.
  if (!Resources::HasTemplate(path))
    Resources::RegisterTemplate(path, [fill, layout](GameObject& root) { fill(root, layout); });
  GameObject* object = Resources::LoadTemplate(path);
  return object ? object->GetComponent<T>() : nullptr;
}

// Badges are sprites in the scene rather than UI, so one set serves both layouts; position and
// scale are local to whatever parent they are given.
void FillBadge(GameObject& object, int number) {
  object.transform().SetLocalPosition(kBadgePosition);
  object.transform().SetLocalScale({kBadgeScale, kBadgeScale, 1});
  auto* renderer = object.AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::FindOrPlaceholder("UI/Closet/Badge" + std::to_string(number)));
  renderer->SetSortingOrder(kBadgeSortingOrder);
}

GameObject* BadgeTemplate(int number) {
  const std::string path = "CostumeNodes/ClosetBadge" + std::to_string(number);
  if (!Resources::HasTemplate(path))
    Resources::RegisterTemplate(path, [number](GameObject& root) { FillBadge(root, number); });
  return Resources::LoadTemplate(path);
}

// ---- the tab's header ----

struct TabButton {
  Button* button;
  GameObject* marker;
};

// Makes a tab button that covers the header's width from one fraction to another. The 6 units
// taken off its size leave 3 free on each side, so neighbouring tabs stand 6 apart.
TabButton HeaderButton(Transform& header, const std::string& name, int textId, float from, float to, int layout) {
  auto* rect = PlacedNode(name, header, {from, 0}, {to, 1}, {0, 0}, {-6, -6});
  auto* face = rect->gameObject().AddComponent<Image>();
  face->SetColor(kTabColor);
  // A strip 6 high along the button's foot: its centre is 3 above the edge.
  auto* marker = PlacedNode("Marker", rect->transform(), {0, 0}, {1, 0}, {0, 3}, {0, 6});
  marker->gameObject().AddComponent<Image>()->SetColor(kInk);
  OneLineText(*PlacedNode("Text", rect->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}),
              kTabTextSize[static_cast<std::size_t>(layout)], kInk, TextAnchor::MiddleCenter)
      ->SetText(UiWord(textId));
  return {ButtonOn(*rect, *face), &marker->gameObject()};
}

std::shared_ptr<const AnimatorController> CurtainController() {
  // Built on first use and then shared. The two event names must match those BuildCurtain listens
  // for, or the manager would not hear that the curtain has closed or opened.
  static const auto controller = ValueInformationView::FadeController(
      "CostumeCurtain", CurtainCloseSeconds, "OnClosedCurtain", CurtainOpenSeconds, "OnOpenedCurtain");
  return controller;
}

}  // namespace

void BuildTab(CostumeManager& manager, const std::array<RectTransform*, 2>& tabContent,
              std::function<void()> openGacha) {
  Ref<CostumeManager> self(&manager);
  // The gacha buttons of both layouts need the same function. Moving it straight into the first
  // listener would leave nothing for the second.
  auto shared = std::make_shared<std::function<void()>>(std::move(openGacha));
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    RectTransform* content = tabContent[l];
    if (!content) continue;
    auto* header =
        PlacedNode("CostumeTabs", content->transform(), {0, 1}, {1, 1}, {0, 0}, {0, kHeaderHeight[l]}, {0.5f, 1});
    TabButton costume = HeaderButton(header->transform(), "CostumeButton", kCostumeTabTextId, 0, 1.0f / 3, layout);
    TabButton headgear =
        HeaderButton(header->transform(), "HeadgearButton", kHeadgearTabTextId, 1.0f / 3, 2.0f / 3, layout);
    TabButton closet = HeaderButton(header->transform(), "ClosetButton", kClosetTabTextId, 2.0f / 3, 1, layout);
    costume.button->onClick().AddListener([self] {
      if (self) self->OnChangeCostume();
    });
    headgear.button->onClick().AddListener([self] {
      if (self) self->OnChangeHeadgear();
    });
    closet.button->onClick().AddListener([self] {
      if (self) self->OnChangeCloset();
    });
    auto* lock = PlacedNode("Lock", closet.button->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    lock->gameObject().AddComponent<Image>()->SetColor(kLockShade);
    lock->gameObject().SetActive(false);
    closet.button->gameObject().SetActive(false);
    manager.costumeIconArray[l] = costume.marker;
    manager.headgearIconArray[l] = headgear.marker;
    manager.closetIconArray[l] = closet.marker;
    // These two lists grow by one for each layout built, unlike the arrays above, which are
    // indexed by layout. If they start empty and only portrait has a tab, its button is at index 0
    // here while its marker is at index 1.
    manager.closetButtonArray.emplace_back(closet.button);
    manager.closetLockObjectArray.emplace_back(&lock->gameObject());

    // The collection bonus and the outfit gacha's button.
    auto* bonusRow = PlacedNode("CostumeBonus", content->transform(), {0, 1}, {1, 1}, {0, -kHeaderHeight[l]},
                                {0, kBonusHeight[l]}, {0.5f, 1});
    auto* bonusText = PlacedNode("BonusText", bonusRow->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    bonusText->SetOffsetMin({kGap, 0});
    // Keeps the text clear of the gacha button, which is as wide as a row's wear button: 140 + 20
    // = 160 in landscape.
    bonusText->SetOffsetMax({-(kWearSize[l].x + 2 * kGap), 0});
    manager.bonusTextArray[l] = OneLineText(*bonusText, kSmallSize[l], Color::White(), TextAnchor::MiddleLeft);
    Button* gacha = DialogKit::CaptionButton(bonusRow->transform(), "CostumeGachaButton", UiWord(kGachaCaptionId),
                                             DialogKit::ButtonRole::Other, kSmallSize[l]);
    gacha->gameObject().GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {-kGap - kWearSize[l].x / 2, 0},
                                                             {kWearSize[l].x, kBonusHeight[l] - 6});
    gacha->onClick().AddListener([shared] {
      // An empty openGacha is allowed; the button then does nothing.
      if (*shared) (*shared)();
    });

    auto* listArea = PlacedNode("CostumeList", content->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The list starts below the header and the bonus row, 52 + 44 = 96 from the top in landscape
    // and 110 in portrait.
    listArea->SetOffsetMax({0, -(kHeaderHeight[l] + kBonusHeight[l])});
    manager.contentArray[l] = &UpgradeNodeView::BuildList(*listArea)->transform();
    const std::string suffix = layout == kLandscape ? "Landscape" : "Portrait";
    manager.costumeNodeTemplateArray[l] = CostumeNodeTemplate(layout);
    manager.closetNodeTemplateArray[l] =
        NodeTemplate<ClosetNode>("CostumeNodes/Closet" + suffix, FillClosetNode, layout);
  }
  // Outside the layout loop, since the badges do not depend on the layout. Badge n lands at index
  // n - 1 if the list was empty.
  for (int n = 1; n <= 3; ++n) manager.playerClosetIconTemplateArray.emplace_back(BadgeTemplate(n));
}

CostumeNode* CostumeNodeTemplate(int layout) {
  const std::string suffix = layout == kLandscape ? "Landscape" : "Portrait";
  return NodeTemplate<CostumeNode>("CostumeNodes/Costume" + suffix, FillCostumeNode, layout);
}

// The curtain is a child of the hero, so its position and scale are relative to him and it moves
// along with him.
void BuildCurtain(CostumeManager& manager, Transform& hero) {
  auto* curtain = GameObject::Create("CostumeCurtain", &hero);
  curtain->transform().SetLocalPosition(kCurtainPosition);
  curtain->transform().SetLocalScale({kCurtainScale, kCurtainScale, 1});
  auto* renderer = curtain->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::FindOrPlaceholder(kCurtainSprite));
  renderer->SetSortingOrder(kCurtainSortingOrder);
  auto* animator = curtain->AddComponent<Animator>(CurtainController());
  Ref<CostumeManager> self(&manager);
  // The handler checks its Ref before calling, so an event that finds the manager gone is dropped.
  animator->AddEventHandler(&manager, "OnClosedCurtain", [self](const AnimationEvent&) {
    if (self) self->OnClosedCurtain();
  });
  animator->AddEventHandler(&manager, "OnOpenedCurtain", [self](const AnimationEvent&) {
    if (self) self->OnOpenedCurtain();
  });
  // Switched off once it is fully set up, so it stays out of sight until it is activated.
  curtain->SetActive(false);
  manager.costumeCurtain = animator;
}

void BuildTicketCounter(CostumeTicketManager& tickets, const std::array<Transform*, 2>& canvases,
                        const std::array<float, 2>& topOffset) {
  // Landscape: at the left, clear of the menu's side panel; portrait: at the right, clear of the companions.
  const std::array<ValueInformationView::Place, 2> places{
      {{{0, 1}, {90, -topOffset[0] - 30}}, {{1, 1}, {-90, -topOffset[1] - 30}}}};
  // Each place is an anchor corner with an offset from it. With a top offset of 100, the counter
  // sits at y = -130, and 90 in from its side. The result is the pop-up that ChangeCount, AddCount
  // and LateAddCount drive.
  tickets.valueInformation = ValueInformationView::Build(tickets.gameObject(), "CostumeTicketInformation", canvases,
                                                         places, kTicketIcon, kGold);
}

}  // namespace qv::CostumeView
