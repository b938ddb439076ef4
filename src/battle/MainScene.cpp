/*
 * Builds the main scene's object tree in code. BuildFrame makes one MainScreen and hands it
 * through the Build functions in a fixed order; a step creates its objects, records them in that
 * struct and, for managers, in the shared battle context, and later steps read what earlier ones
 * recorded. Most UI is built twice, once for the landscape and once for the portrait canvas, while
 * one manager serves both and holds the pair in arrays or twin fields. BuildOrientation then
 * connects the device's turns to these parts, so it has to come after the parts whose handles it
 * copies.
 */
#include "battle/MainScene.h"

#include <array>
#include <string>
#include <utility>

#include "battle/BattleStatistics.h"
#include "battle/GameManager.h"
#include "battle/bomb/BombManager.h"
#include "battle/camera/CameraSizeFitter.h"
#include "battle/enemy/EnemyHud.h"
#include "battle/enemy/EnemyManager.h"
#include "core/device/DeviceOrientationChecker.h"
#include "core/time/SceneTimerExtensions.h"
#include "currency/GameMoneyManager.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "growth/upgrade/ValueInformation.h"
#include "growth/upgrade/ValueInformationView.h"
#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/menu/MainScreenClips.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/menu/NextStory.h"
#include "presentation/menu/TelopManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

// ---- Sizes, in canvas units (see UiKit::kCanvasSizes) ----
constexpr float kBorder = 4;
// In the two-entry tables landscape comes first and portrait second, matching the kLandscape and
// kPortrait indices used for the canvases. Swapping a pair would give each layout the other's
// size.
constexpr std::array<float, 2> kTopBandHeight{96, 112};
constexpr std::array<float, 2> kTelopHeight{48, 56};
// Used three times: between top band and telop, in the enemy gauges' offset, and above the
// landscape side panel. Changing it moves all three.
constexpr float kTelopGap = 8;
constexpr float kGaugeHeight = 6;
constexpr float kTabBarHeight = 104;  // portrait tab row
constexpr float kPortraitPanelHeight = 560;
// The telop's right margin, the enemy gauges' centre and the slide distance of the landscape menu
// are derived from this width, so they follow when it changes.
constexpr float kSidePanelWidth = 560;  // landscape side panel
constexpr float kSideTabHeight = 76;
constexpr Vector2 kMenuButtonSize{168, 80};
constexpr float kCloseButtonSize = 56;  // the landscape menu's close control, within the page header
// The landscape close control stands inside this header: 64 less the control's 56 leaves 4 units
// above and below it. A lower header would let the control spill onto the tab's content.
constexpr float kPanelHeaderHeight = 64;
constexpr int kTitleSize = 30, kTabTextSize = 19, kBandTextSize = 24, kSmallTextSize = 20, kButtonTextSize = 28;

// ---- Colours (the art style's palette) ----
constexpr Color kBandLine = Rgb(0x7574A8);
constexpr Color kRebirth = Rgb(0xFFB3E6);
constexpr std::array<int, 2> kPointTextSize{34, 30};
constexpr std::array<int, 2> kCounterTextSize{19, 22};
constexpr float kGemMarkSize = 28;
constexpr const char* kGemIcon = "UI/CurrencyIcons/Gem";
// The middle of the gems' pop-up below the canvas top: between the top band and the costume tickets' pop-up.
constexpr std::array<float, 2> kGemInformationTop{130, 154};
constexpr Color kPanelHeader = Rgb(0x6EC6FF);
constexpr Color kContent = Rgb(0xD3D8E3);

// An ink-framed box: the frame fills the rectangle, the returned fill sits inside it.
Image* FramedBox(const std::string& name, RectTransform& place, Color fill) {
  // The caller's own node becomes the frame and the fill is its child, so what the caller adds to
  // the node afterwards is drawn over both.
  place.gameObject().AddComponent<Image>()->SetColor(kInk);
  Image* inner = Box(name, place.transform(), fill);
  inner->rectTransform()->Stretch();
  // The fill is stretched first, so the offsets count from the parent's edges: positive at the
  // lower left and negative at the upper right both move inwards, leaving 4 units of ink visible
  // on each side.
  inner->rectTransform()->SetOffsetMin({kBorder, kBorder});
  inner->rectTransform()->SetOffsetMax({-kBorder, -kBorder});
  return inner;
}

// A counter's text of type T in part of a top-band slot.
template <class T>
T* CounterText(const std::string& name, RectTransform& slot, Vector2 anchorMin, Vector2 anchorMax, int size,
               Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
  auto* rect = Node(name, slot.transform());
  rect->Place(anchorMin, anchorMax, {0, 0}, {0, 0});
  auto* t = TextOn<T>(*rect, size, color, alignment);
  // A number that outgrows its slot runs on past the edge instead of wrapping onto a second line,
  // which the low slot has no room for.
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  return t;
}

// Each tab's icon, in tab order.
constexpr std::array<const char*, MainMenuTabCount> kTabIcons{"Hero",   "Skills",  "Relics",
                                                              "Allies", "Outfits", "Boosts"};

// A tab button: its base, the marker that shows it selected (the first child with an animator), its title in the
// lower half and its icon over the title.
Button* TabButton(Transform& parent, int tab, Vector2 anchorMin, Vector2 anchorMax, float height) {
  // `tab` must lie in the range of kTabIcons, because the icon lookup below has no bounds check.
  // The button fills the given share of its parent; callers set the gaps between neighbours
  // afterwards through its offsets.
  auto* rect = Node("Tab" + std::to_string(tab), parent);
  rect->Place(anchorMin, anchorMax, {0, 0}, {0, 0});
  Image* base = FramedBox("Base", *rect, kOrange);
  auto* button = ButtonOn(*rect, *base);
  Image* marker = Box("Marker", rect->transform(), kGold);
  marker->rectTransform()->Stretch();
  marker->rectTransform()->SetOffsetMin({kBorder, kBorder});
  marker->rectTransform()->SetOffsetMax({-kBorder, -kBorder});
  // The marker is identified by its animator, so an animator on the base, which is created before
  // it, would be taken for the marker.
  marker->gameObject().AddComponent<Animator>(MainScreenClips::TabMarkerController());
  Text* title = Label("Title", rect->transform(), kTabTextSize, kInk);
  // The page header in TabPage uses the same text id, so a tab and its page always carry the same
  // title.
  title->SetText(UiWord(MainSceneTexts::TabTitleFirstId + tab));
  title->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  title->rectTransform()->SetAnchorMax({1, 0.5f});
  // The icon must end above the title's half. With a height of 104 it is about 35 units tall and
  // starts about 4 below the top, so it ends near 40, while the portrait button, inset to 88
  // units, has its middle at 44.
  const float iconSize = height * 0.34f;
  auto* icon = Node("Icon", rect->transform());
  icon->Place({0.5f, 1}, {0.5f, 1}, {0, -height * 0.04f}, {iconSize, iconSize}, {0.5f, 1});
  auto* image = icon->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(std::string("UI/TabIcons/") + kTabIcons[static_cast<std::size_t>(tab)]));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return button;
}

// One tab's page: a header with its title over the content area where the tab's rows go.
RectTransform* TabPage(RectTransform& page, int tab) {
  // The returned node is the content area, not the page, so rows added to it stay clear of frame
  // and header. For a portrait panel of 560 units the frame leaves 552, and the header with its
  // margins takes 88 of these, so the rows get 464.
  Image* fill = FramedBox("Frame", page, kPaper);
  Transform& inside = fill->transform();
  auto* header = Node("Header", inside);
  header->Place({0, 1}, {1, 1}, {0, 0}, {0, kPanelHeaderHeight}, {0.5f, 1});
  header->gameObject().AddComponent<Image>()->SetColor(kPanelHeader);
  Label("Title", header->transform(), kTitleSize, kInk)->SetText(UiWord(MainSceneTexts::TabTitleFirstId + tab));
  auto* content = Node("Content", inside);
  content->Stretch();
  content->SetOffsetMin({12, 12});
  content->SetOffsetMax({-12, -kPanelHeaderHeight - 12});
  content->gameObject().AddComponent<Image>()->SetColor(kContent);
  return content;
}

}  // namespace

namespace MainSceneBuilder {

// The order matters. The canvases need the camera, the bands need the canvases, the counters and
// the next-story label need the top band, and the enemy gauges need the canvases' back layer.
// BuildOpening and BuildOrientation copy handles of the menu, telop, bomb and camera fitter as
// they stand at that moment; moved ahead of those parts they would keep empty handles and silently
// do nothing.
MainScreen BuildFrame() {
  MainScreen screen;
  BuildCamera(screen);
  BuildBackground(screen);
  BuildCanvases(screen);
  BuildTopBand(screen, kLandscape);
  BuildTopBand(screen, kPortrait);
  BuildStageBand(screen);
  BuildCounters(screen);
  BuildTelop(screen);
  BuildEnemies(screen);
  BuildBullets(screen);
  BuildBomb(screen);
  BuildNextStory(screen);
  BuildLimitedTime(screen);
  BuildMenuButtons(screen);
  BuildVip(screen);
  BuildPortraitMenu(screen);
  BuildLandscapeMenu(screen);
  BuildDisplayAdjustment(screen);
  BuildOrientation(screen);
  BuildOpening(screen);
  BuildTutorial(screen);
  BuildHero(screen);
  BuildBonus(screen);
  BuildCompanions(screen);
  BuildEnhancements(screen);
  BuildEvolution(screen);
  BuildAccessories(screen);
  BuildSkills(screen);
  BuildMissions(screen);
  BuildGoals(screen);
  BuildCostumes(screen);
  BuildBattlefieldPlacement(screen);
  return screen;
}

void BuildCanvases(MainScreen& screen) {
  // A square screen counts as portrait.
  bool portrait = Screen::Height() >= Screen::Width();
  const std::array<const char*, 2> names{"LandscapeCanvas", "PortraitCanvas"};
  auto* manager = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
  for (int i : {kLandscape, kPortrait}) {
    auto* object = GameObject::Create(names[static_cast<std::size_t>(i)]);
    auto* rect = object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(screen.camera);
    canvas->SetReferenceResolution(kCanvasSizes[static_cast<std::size_t>(i)]);
    // Siblings are drawn in the order they are created, so this layer, made first, lies behind the
    // banners, the top band and the menus. The enemy's name and gauges go into it and are
    // therefore covered by an open panel.
    auto* backUI = Node("BackUI", object->transform());
    backUI->Stretch();
    screen.canvases[static_cast<std::size_t>(i)] = canvas;
    screen.backUI[static_cast<std::size_t>(i)] = backUI;
    auto* banners = Node("Banners", object->transform());
    banners->Stretch();
    screen.bannerLayer[static_cast<std::size_t>(i)] = banners;
    // The three arrays are filled together, so one index means the same layout in each of them.
    manager->canvasArray.push_back(canvas);
    manager->canvasTransformArray.push_back(rect);
    manager->backUITransformArray.push_back(backUI);
    // Exactly one canvas starts active: on a wide screen `portrait` is false, so the comparison
    // holds for landscape and fails for portrait. Later switches come from the listener in
    // BuildOrientation.
    object->SetActive((i == kPortrait) == portrait);
  }
  screen.canvasManager = manager;
}

void BuildTopBand(MainScreen& screen, int layout) {
  auto l = static_cast<std::size_t>(layout);
  float height = kTopBandHeight[l];
  auto* band = Node("TopBand", screen.canvases[l]->transform());
  band->Place({0, 1}, {1, 1}, {0, 0}, {0, height}, {0.5f, 1});
  band->gameObject().AddComponent<Image>()->SetColor(kBand);
  auto* line = Node("Line", band->transform());
  line->Place({0, 0}, {1, 0}, {0, 0}, {0, kBorder}, {0.5f, 0});
  line->gameObject().AddComponent<Image>()->SetColor(kBandLine);
  // Three slots on the upper row (stage, points, currencies); the lower row holds the next-story label.
  const std::array<const char*, 3> names{"StageArea", "PointArea", "CurrencyArea"};
  // Keeps 44 units at the bottom for the next-story label. In landscape 96 − 44 gives 52, and a
  // slot, starting 8 below the top and 44 tall, ends exactly there; in portrait it ends at 68.
  float rowHeight = height - 44;
  for (std::size_t s = 0; s < 3; ++s) {
    auto* slot = Node(names[s], band->transform());
    // Each slot takes a third of the width, and the −16 in its size leaves 8 units free on either
    // side. Slot 1 runs from 1/3 to 2/3.
    float left = static_cast<float>(s) / 3, right = static_cast<float>(s + 1) / 3;
    slot->Place({left, 1}, {right, 1}, {0, -8}, {-16, rowHeight - 8}, {0.5f, 1});
    // The position in this array is what BuildCounters relies on: 1 for the points, 2 for the gems
    // and reincarnation points. Reordering the names above has to be matched there.
    screen.topBandSlots[l][s] = slot;
  }
  screen.topBand[l] = band;
}

void BuildTelop(MainScreen& screen) {
  auto* object = GameObject::Create("TelopManager");
  auto* telop = object->AddComponent<TelopManager>();
  for (int layout : {kLandscape, kPortrait}) {
    auto l = static_cast<std::size_t>(layout);
    auto* band = Node("Telop", screen.canvases[l]->transform());
    // In landscape the band runs over the playfield, clear of the side panel.
    float rightMargin = layout == kLandscape ? kSidePanelWidth + 16 : 0;
    // The band is narrowed by the margin and its centre moved left by half of it, so the left edge
    // stays put. In landscape the margin is 576, and the side panel reaches 568 in from the right
    // edge, which leaves 8 units between them.
    band->Place({0, 1}, {1, 1}, {-rightMargin / 2, -kTopBandHeight[l] - kTelopGap}, {-rightMargin, kTelopHeight[l]},
                {0.5f, 1});
    band->gameObject().AddComponent<Image>()->SetColor(kBand);
    auto* animator = band->gameObject().AddComponent<Animator>(MainScreenClips::TelopBandController());
    MainScreenClips::DeactivateWhenHidden(*animator);
    Text* text = Label("InfoText", band->transform(), kBandTextSize, Color::White());
    auto* gauge = Node("Gauge", band->transform());
    gauge->Place({0, 0}, {1, 0}, {0, 0}, {0, kGaugeHeight}, {0.5f, 0});
    gauge->gameObject().AddComponent<Image>()->SetColor(kNight);
    Image* fill = Box("Fill", gauge->transform(), kGold, true);
    fill->rectTransform()->Stretch();
    // A filled image is cut to its fill amount rather than resized, so the gauge shows progress
    // without its rectangle changing.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    // Gauge and band are switched off separately, and the manager receives both objects, so a
    // message can be shown with or without a gauge.
    gauge->gameObject().SetActive(false);
    band->gameObject().SetActive(false);
    telop->telopAnimatorArray.push_back(animator);
    telop->infoTextArray.push_back(text);
    telop->gaugeObjectArray.push_back(&gauge->gameObject());
    telop->gaugeArray.push_back(fill);
  }
  screen.telop = telop;
  screen.battle->telop = telop;
}

// One manager serves both layouts; EnemyHud builds a set of gauges per canvas and attaches it
// under the layout's index. `underTicker` decides whether room for the telop is left above them.
void BuildEnemies(MainScreen& screen, bool underTicker) {
  auto* manager = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
  screen.enemies = manager;
  screen.battle->enemies = manager;
  manager->battle = screen.battle;
  manager->mainCamera = screen.camera;
  manager->uiCamera = screen.camera;
  // In landscape the enemy's name and gauges stand over the part of the field the open menu leaves free.
  const std::array<float, 2> middle{-(kSidePanelWidth + 8) / 2, 0};
  for (int layout : {kLandscape, kPortrait}) {
    auto l = static_cast<std::size_t>(layout);
    // With the ticker the landscape value is 96 + 48 + 8 = 152, exactly where the telop ends (it
    // starts at 104 and is 48 tall); in portrait it is 176. Without the ticker the gauges move up
    // to 104 and 120, the place the telop would take.
    const float top = kTopBandHeight[l] + (underTicker ? kTelopHeight[l] : 0.0f) + kTelopGap;
    EnemyHud::Build(*screen.backUI[l], top, middle[l]).AttachTo(*manager, layout);
  }
}

void BuildNextStory(MainScreen& screen) {
  auto* object = GameObject::Create("NextStory");
  auto* next = object->AddComponent<NextStory>();
  for (int layout : {kLandscape, kPortrait}) {
    auto l = static_cast<std::size_t>(layout);
    auto* panel = Node("NextStoryPanel", screen.topBand[l]->transform());
    // The label stands 6 units above the band's lower edge and is 32 tall, so it ends at 38,
    // within the 44 units the slots leave free. Its right edge is 32 units short of the band's.
    panel->Place({0, 0}, {1, 0}, {-16, 6}, {-32, 32}, {0.5f, 0});
    Text* text = Label("NextStoryText", panel->transform(), kSmallTextSize, kGold, TextAnchor::MiddleRight);
    next->textArray.push_back(text);
    next->panelArray.push_back(&panel->gameObject());
  }
  screen.nextStory = next;
  screen.battle->nextStory = next;
}

void BuildPortraitMenu(MainScreen& screen) {
  MenuManager* menu = screen.menu;
  // Either menu builder may run first: whichever finds no manager creates it and enters it in both
  // the screen and the battle context, and the other one adds its buttons and panels to the same
  // manager.
  if (!menu) screen.battle->menu = screen.menu = menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
  Transform& canvas = screen.canvases[kPortrait]->transform();
  // The panels first, so the tab row is drawn over a panel that slides down behind it.
  for (int tab = 0; tab < MainMenuTabCount; ++tab) {
    auto* panel = Node("UpgradePanel" + std::to_string(tab), canvas);
    // Open, the panel starts at 108, 4 units above the tab row, and reaches up to 668. The closed
    // offset given to the animator below is −664, which brings its top down to 4, hidden behind
    // the 104-unit row.
    panel->Place({0, 0}, {1, 0}, {0, kTabBarHeight + 4}, {-16, kPortraitPanelHeight}, {0.5f, 0});
    screen.tabContent[kPortrait][static_cast<std::size_t>(tab)] = TabPage(*panel, tab);
    auto* animator = panel->gameObject().AddComponent<Animator>(MainScreenClips::PanelController(
        {0, -(kPortraitPanelHeight + kTabBarHeight)}, std::string(MainScreenClips::ClosedPanelEvent)));
    MainScreenClips::DeactivateWhenClosed(*animator);
    // Closed panels are inactive from the start, and DeactivateWhenClosed returns them to that
    // state after each closing slide.
    panel->gameObject().SetActive(false);
    menu->portraitUpgradePanelAnimatorArray.push_back(animator);
  }
  auto* bar = Node("TabBar", canvas);
  bar->Place({0, 0}, {1, 0}, {0, 0}, {0, kTabBarHeight}, {0.5f, 0});
  bar->gameObject().AddComponent<Image>()->SetColor(kBand);
  for (int tab = 0; tab < MainMenuTabCount; ++tab) {
    float left = static_cast<float>(tab) / MainMenuTabCount, right = static_cast<float>(tab + 1) / MainMenuTabCount;
    Button* button = TabButton(bar->transform(), tab, {left, 0}, {right, 1}, kTabBarHeight);
    // Neighbouring buttons end up 6 units apart, 3 from each, with 8 units free above and below.
    button->GetComponent<RectTransform>()->SetOffsetMin({3, 8});
    button->GetComponent<RectTransform>()->SetOffsetMax({-3, -8});
    menu->portraitTabButtonArray.push_back(button);
  }
}

void BuildLandscapeMenu(MainScreen& screen) {
  MenuManager* menu = screen.menu;
  if (!menu) screen.battle->menu = screen.menu = menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
  Transform& canvas = screen.canvases[kLandscape]->transform();
  // The side panel's upper limit, 96 + 8 = 104. With the size and offset given to the panel below,
  // it runs from 4 units above the canvas's lower edge to 108 below its upper edge.
  float top = kTopBandHeight[kLandscape] + kTelopGap;

  Button* menuButton = DialogKit::CaptionButton(canvas, "MenuButton", UiWord(MainSceneTexts::MenuButtonId),
                                                DialogKit::ButtonRole::Other, kButtonTextSize, kInk);
  // The button lies in the corner the open side panel occupies. The panel is created later and so
  // covers it while the menu is open.
  menuButton->GetComponent<RectTransform>()->Place({1, 0}, {1, 0}, {-16, 16}, kMenuButtonSize, {1, 0});
  menu->landscapeMenuButton = menuButton;

  auto* side = Node("UpgradePanel", canvas);
  side->Place({1, 0}, {1, 1}, {-8, -top / 2}, {kSidePanelWidth, -top - 8}, {1, 0.5f});
  side->gameObject().AddComponent<Image>()->SetColor(kBand);
  // Unlike portrait, where each tab has a sliding panel of its own, a single panel slides here and
  // the pages inside it are switched. The closed offset is 600 units to the right, which puts the
  // panel's left edge, 568 in when open, 32 units beyond the canvas.
  auto* animator = side->gameObject().AddComponent<Animator>(
      MainScreenClips::PanelController({kSidePanelWidth + 40, 0}, std::string(MainScreenClips::ClosedMenuEvent)));
  menu->landscapeUpgradePanelAnimator = animator;

  auto* tabs = Node("Tabs", side->transform());
  tabs->Place({0, 1}, {1, 1}, {0, -6}, {-12, kSideTabHeight}, {0.5f, 1});
  for (int tab = 0; tab < MainMenuTabCount; ++tab) {
    float left = static_cast<float>(tab) / MainMenuTabCount, right = static_cast<float>(tab + 1) / MainMenuTabCount;
    Button* button = TabButton(tabs->transform(), tab, {left, 0}, {right, 1}, kSideTabHeight);
    button->GetComponent<RectTransform>()->SetOffsetMin({2, 0});
    button->GetComponent<RectTransform>()->SetOffsetMax({-2, 0});
    menu->landscapeTabButtonArray.push_back(button);
  }
  for (int tab = 0; tab < MainMenuTabCount; ++tab) {
    auto* page = Node("Page" + std::to_string(tab), side->transform());
    page->Stretch();
    page->SetOffsetMin({6, 6});
    // The tabs occupy 6 to 82 units below the panel's top and the page begins at 88, so 6 units
    // separate them.
    page->SetOffsetMax({-6, -kSideTabHeight - 12});
    screen.tabContent[kLandscape][static_cast<std::size_t>(tab)] = TabPage(*page, tab);
    // One page is visible from the beginning, the first tab's, so the panel is not empty when it
    // first opens.
    page->gameObject().SetActive(tab == 0);
    menu->landscapeUpgradePanelArray.push_back(&page->gameObject());
  }

  // The close control sits at the left end of the page's header, under the tabs: on the panel, so that it covers
  // nothing of the battle (the enemy's name and life gauge stand just left of the panel).
  auto* closeRect = Node("CloseButton", side->transform());
  screen.menuCloseButton = closeRect;
  // The distance from the panel's top to the inside of the page's frame: 76 + 12 + 4 = 92. The
  // control's centre is then 124 down and 42 in from the left, so its 56 units run from 96 to 152
  // within a header that runs from 92 to 156. It is created after the pages and so stays on top
  // whichever one is showing.
  constexpr float kPageTop = kSideTabHeight + 12 + kBorder;
  closeRect->Place({0, 1}, {0, 1}, {6 + kBorder + 4 + kCloseButtonSize / 2, -kPageTop - kPanelHeaderHeight / 2},
                   {kCloseButtonSize, kCloseButtonSize});
  Image* closeBase = FramedBox("Base", *closeRect, kCoral);
  auto* close = ButtonOn(*closeRect, *closeBase);
  Label("Cross", closeRect->transform(), kTitleSize + 6, kInk)->SetText("×");
  // The listener keeps a Ref and tests it at each tap, so a tap does nothing once the manager is
  // gone.
  close->onClick().AddListener([menu = Ref<MenuManager>(menu)] {
    if (menu) menu->OnCloseMenu();
  });
  side->gameObject().SetActive(false);
}

void BuildOpening(MainScreen& screen) {
  GameManager* manager = &Driver(screen);
  // The driver reaches the menu through this function. The handle is copied now, so the menu
  // builders must already have run.
  manager->closeMenu = [menu = Ref<MenuManager>(screen.menu)] {
    if (menu) menu->OnCloseMenu();
  };
}

GameManager& Driver(MainScreen& screen) {
  // Creates the driver on the first request and returns the same one afterwards, so builders can
  // call this in any order without making a second GameManager. The binding runs both ways: the
  // context gets a handle to the driver, and the driver shares ownership of the context.
  if (!screen.gameManager) {
    screen.gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    screen.battle->driver = screen.gameManager;
    screen.gameManager->battle = screen.battle;
  }
  return *screen.gameManager;
}

// The gems' counter pop-up, above the costume tickets' one: it counts every change of the gems up.
void BuildGemInformation(GameMoneyManager& gems, MainScreen& screen) {
  std::array<Transform*, 2> canvases{};
  // A layout without a canvas is passed on as null, so this step itself does not require both to
  // be built.
  for (std::size_t l = 0; l < 2; ++l) canvases[l] = screen.canvases[l] ? &screen.canvases[l]->transform() : nullptr;
  const std::array<ValueInformationView::Place, 2> places{
      {{{0, 1}, {90, -kGemInformationTop[kLandscape]}}, {{1, 1}, {-90, -kGemInformationTop[kPortrait]}}}};
  Ref<ValueInformation> information(
      ValueInformationView::Build(gems.gameObject(), "GameMoneyInformation", canvases, places, kGemIcon, kMint));
  // The gem manager knows nothing of the view; it calls these two hooks. They hold a Ref, so calls
  // after the pop-up is gone are ignored.
  gems.valueInformation.initialize = [information](int value) {
    if (information) information->Initialize(value);
  };
  gems.valueInformation.changeValue = [information](int from, int to) {
    if (information) information->ChangeValue(from, to);
  };
}

void BuildCounters(MainScreen& screen) {
  auto* points = GameObject::Create("PointManager")->AddComponent<PointManager>();
  auto* reincarnationPoints =
      GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
  auto* gems = GameObject::Create("GameMoneyManager")->AddComponent<GameMoneyManager>();
  screen.battle->points = points;
  screen.battle->reincarnationPoints = reincarnationPoints;
  screen.battle->gems = gems;
  // Captures the shared context by value because the managers keep the function long after this
  // builder returns. The statistics are looked up through the context at each call, so it does not
  // matter that BuildGoals runs much later.
  auto count = [battle = screen.battle](StatisticsCategory category, const InfiniteFloat& value) {
    CountStatistic(battle.get(), category, value);
  };
  points->addStatistics = count;
  reincarnationPoints->addStatistics = count;
  for (int layout : {kLandscape, kPortrait}) {
    auto l = static_cast<std::size_t>(layout);
    // The points fill the middle slot; the gems above the reincarnation points on the right.
    auto* point = CounterText<TextWithCountUpInfiniteFloatLocalize>("PointText", *screen.topBandSlots[l][1], {0, 0},
                                                                    {1, 1}, kPointTextSize[l], kGold);
    point->isFloat = false;
    point->isChineseNumerals = true;
    points->pointTextArray.push_back(point);
    // A gem mark before the gem count; both counts start at the same left edge.
    auto* mark = Node("GameMoneyMark", screen.topBandSlots[l][2]->transform());
    // The mark's centre is 18 units in, so it covers 4 to 32. The gem and reincarnation counts
    // both start at 40, 8 units after it.
    mark->Place({0, 0.75f}, {0, 0.75f}, {kGemMarkSize / 2 + 4, 0}, {kGemMarkSize, kGemMarkSize});
    auto* gemIcon = mark->gameObject().AddComponent<Image>();
    gemIcon->SetSprite(Sprite::FindOrPlaceholder(kGemIcon));
    gemIcon->SetPreserveAspect(true);
    gemIcon->SetRaycastTarget(false);
    auto* gem = CounterText<TextWithCountUpInt>("GameMoneyText", *screen.topBandSlots[l][2], {0, 0.5f}, {1, 1},
                                                kCounterTextSize[l], kMint, TextAnchor::MiddleLeft);
    gem->rectTransform()->SetOffsetMin({kGemMarkSize + 12, 0});
    auto* rp = CounterText<Text>("ReincarnationPointText", *screen.topBandSlots[l][2], {0, 0}, {1, 0.5f},
                                 kCounterTextSize[l], kRebirth, TextAnchor::MiddleLeft);
    rp->rectTransform()->SetOffsetMin({kGemMarkSize + 12, 0});
    if (layout == kLandscape) {
      gems->ownCountTextLandscape = gem;
      reincarnationPoints->pointTextLandscape = rp;
    } else {
      gems->ownCountTextPortrait = gem;
      reincarnationPoints->pointTextPortrait = rp;
    }
  }
  // Comes once the canvases exist, since the pop-up is built into both of them.
  BuildGemInformation(*gems, screen);
  // Until the stored values arrive the counters read zero.
  reincarnationPoints->UpdateUI(InfiniteFloat::Zero());
  // Runs after the loop, which fills pointTextArray for both layouts; earlier it would find no
  // text to set.
  for (auto& text : points->pointTextArray) text->ChangeValue(points->PointTextFormat(), InfiniteFloat::Zero());
}

void BuildDisplayAdjustment(MainScreen& screen) {
  screen.resolutionAdjustment = GameObject::Create("ResolutionAdjustment")->AddComponent<ResolutionAdjustment>();
}

void BuildOrientation(MainScreen& screen) {
  auto* checker = GameObject::Create("DeviceOrientationChecker")->AddComponent<DeviceOrientationChecker>();
  checker->canvasScalerArray = {screen.canvases[kLandscape], screen.canvases[kPortrait]};
  checker->cameraArray = {screen.camera};
  // The listeners below hold copies of the handles, not the screen, because they live on after the
  // MainScreen struct is gone.
  Ref<Canvas> landscape = screen.canvases[kLandscape], portrait = screen.canvases[kPortrait];
  auto& changed = checker->OnChangeDeviceOrientation();
  // The layout of the new shape first, then every part rebuilds itself in it.
  changed.AddListener([landscape, portrait](DeviceOrientation o) {
    bool isPortrait = o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
    bool isLandscape = o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
    // Any other orientation, such as a device lying flat, leaves the visible canvas as it is.
    // Without this return both canvases would be switched off. The remaining listeners still
    // receive the value and decide for themselves.
    if (!isPortrait && !isLandscape) return;
    if (landscape) landscape->gameObject().SetActive(isLandscape);
    if (portrait) portrait->gameObject().SetActive(isPortrait);
  });
  // Added after the canvas switch on purpose: the fitter, menu, telop and bomb are then told of
  // the turn when the new layout is already active.
  changed.AddListener([fitter = Ref<CameraSizeFitter>(screen.cameraFitter)](DeviceOrientation o) {
    if (fitter) fitter->OnChangeDeviceOrientation(o);
  });
  changed.AddListener([menu = Ref<MenuManager>(screen.menu)](DeviceOrientation o) {
    if (menu) menu->OnChangeDeviceOrientation(o);
  });
  changed.AddListener([telop = Ref<TelopManager>(screen.telop)](DeviceOrientation o) {
    if (telop) telop->OnChangeDeviceOrientation(o);
  });
  changed.AddListener([bomb = Ref<BombManager>(screen.bomb)](DeviceOrientation o) {
    if (bomb) bomb->OnChangeDeviceOrientation(o);
  });
  // The counter pop-ups (gems, costume tickets, bombs) close at once in the new shape.
  changed.AddListener([](DeviceOrientation o) {
    // The pop-ups are searched for at the moment of the turn rather than captured, so those built
    // after this step are reached as well.
    for (ValueInformation* information : FindObjectsOfType<ValueInformation>())
      information->OnChangeDeviceOrientation(o);
  });
  screen.orientationChecker = checker;
}

}  // namespace MainSceneBuilder

// The returned MainScreen is dropped. The objects belong to the scene, and the battle context
// lives on because managers such as the driver and the enemy manager hold a share in it.
void BuildMainScene(Scene) { MainSceneBuilder::BuildFrame(); }

}  // namespace qv
