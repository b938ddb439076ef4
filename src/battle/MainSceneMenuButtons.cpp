// The main screen's buttons of the screens beyond the upgrade tabs: two columns of four round buttons with their
// captions, at the right edge of each layout, clear of the skill row, the shot button and the boss's controls
// (portrait: on the ground between the enemy's gauges and the shot button; landscape: over the shot button).
// Each calls its handler of the scene's driver; the mission and achievement buttons carry the news mark the
// driver raises.
#include <array>
#include <string>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "goals/achievements/AchievementButton.h"
#include "goals/missions/MissionButton.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/menu/MainScreenClips.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

// ---- Sizes, in canvas units, by layout ----
constexpr std::array<float, 2> kIconSize{56, 60};
constexpr std::array<float, 2> kCaptionHeight{18, 18};
constexpr std::array<float, 2> kCellWidth{72, 76};
constexpr std::array<float, 2> kRowGap{4, 4};
constexpr float kColumnGap = 4;
constexpr int kColumns = 2;
constexpr int kRows = (MainMenuButtonCount + kColumns - 1) / kColumns;
constexpr std::array<int, 2> kCaptionSize{14, 14};
constexpr int kSmallestCaptionSize = 10;
constexpr std::array<float, 2> kBadgeSize{26, 28};
// The block's upper right corner from the canvas's upper right corner: landscape under the top band and over the
// shot button, portrait under the enemy's gauges and the boss's retreat button and over the revenge hint.
constexpr std::array<Vector2, 2> kBlockCorner{Vector2(-8, -104), Vector2(-8, -372)};

Vector2 CellSize(std::size_t l) { return {kCellWidth[l], kIconSize[l] + kCaptionHeight[l]}; }

constexpr Color kCaption = Color::White();
constexpr Color kQuestLockColor = WithAlpha(kNight, 0.7f);
constexpr int kQuestCaptionId = 128052;  // "Quest"

struct MenuButtonDesign {
  MainMenuButton id;
  const char* name;  // the button's object
  const char* icon;  // its art under "UI/MenuIcons/"
};

constexpr std::array<MenuButtonDesign, MainMenuButtonCount> kButtons{{
    {MainMenuButton::Settings, "SettingsButton", "Settings"},
    {MainMenuButton::Shop, "ShopButton", "Shop"},
    {MainMenuButton::Mission, "MissionButton", "Missions"},
    {MainMenuButton::Achievement, "AchievementButton", "Achievements"},
    {MainMenuButton::PlayerDetails, "PlayerDetailsButton", "HeroDetails"},
    {MainMenuButton::CostumeGacha, "CostumeGachaButton", "CostumeGacha"},
    {MainMenuButton::ReincarnationAccessoryDescription, "ReincarnationAccessoryDescriptionButton", "RelicGuide"},
    {MainMenuButton::Share, "ShareButton", "Share"},
}};

Image* Picture(const std::string& name, Transform& parent, const std::string& sprite) {
  auto* image = Node(name, parent)->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(sprite));
  image->SetPreserveAspect(true);
  return image;
}

// The caption under a button, on a plate so it reads over the field and the sky alike.
Text* Caption(Transform& parent, std::size_t l, const std::string& text, Vector2 offset, Color color) {
  Image* plate = Box("CaptionPlate", parent, kPlate);
  plate->rectTransform()->Place({0, 0}, {1, 0}, offset, {0, kCaptionHeight[l]}, {0.5f, 0});
  auto* rect = Node("Caption", parent);
  rect->Place({0, 0}, {1, 0}, offset, {8, kCaptionHeight[l]}, {0.5f, 0});
  auto* t = TextOn(*rect, kCaptionSize[l], color);
  t->SetText(text);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // A caption wider than its cell ("About relics") is set smaller until it fits, clear of the next column's.
  while (t->fontSize() > kSmallestCaptionSize && t->preferredWidth() > kCellWidth[l]) t->SetFontSize(t->fontSize() - 1);
  return t;
}

// The handler of each button on the driver.
void OnPress(GameManager& driver, MainMenuButton id) {
  switch (id) {
    case MainMenuButton::Settings:
      return driver.OnOpenSettings();
    case MainMenuButton::Shop:
      return driver.OnOpenShop();
    case MainMenuButton::Mission:
      return driver.OnOpenMission();
    case MainMenuButton::Achievement:
      return driver.OnOpenAchievement();
    case MainMenuButton::PlayerDetails:
      return driver.OnOpenPlayerDetails();
    case MainMenuButton::CostumeGacha:
      return driver.OnOpenCostumeGacha();
    case MainMenuButton::ReincarnationAccessoryDescription:
      return driver.OnOpenReincarnationAccessoryDescription();
    case MainMenuButton::Share:
      return driver.OnShare();
  }
}

// One button: its round icon (the part a tap hits), its caption under it, and for the two goals their news mark
// on the icon's upper right, faded in and out by the button's animator.
// A cell of the block in that row and column (a column below 0 stands left of the block): its round icon, the
// part a tap hits, and its caption under it.
Button* Cell(Transform& block, std::size_t l, const std::string& name, const std::string& iconName,
             const std::string& caption, int row, int column, Image** iconOut) {
  auto* cell = Node(name, block);
  const Vector2 size = CellSize(l);
  const float right = -static_cast<float>(kColumns - 1 - column) * (size.x + kColumnGap);
  const float top = -static_cast<float>(row) * (size.y + kRowGap[l]);
  cell->Place({1, 1}, {1, 1}, {right, top}, size, {1, 1});
  Image* icon = Picture("Icon", cell->transform(), std::string("UI/MenuIcons/") + iconName);
  icon->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {kIconSize[l], kIconSize[l]}, {0.5f, 1});
  auto* button = ButtonOn(*cell, *icon);
  Caption(cell->transform(), l, caption, {0, 0}, kCaption);
  if (iconOut) *iconOut = icon;
  return button;
}

Button* MenuButton(Transform& block, std::size_t l, const MenuButtonDesign& design, int index, GameManager& driver) {
  Image* icon = nullptr;
  Button* button = Cell(block, l, design.name, design.icon,
                        UiWord(MainSceneTexts::MenuButtonCaptionFirstId + static_cast<int>(design.id)),
                        index / kColumns, index % kColumns, &icon);
  GameObject* cellObject = &button->gameObject();
  auto* cell = cellObject->GetComponent<RectTransform>();
  button->onClick().AddListener([id = design.id, d = Ref<GameManager>(&driver)] {
    if (d) OnPress(*d, id);
  });

  if (design.id == MainMenuButton::Mission || design.id == MainMenuButton::Achievement) {
    Image* badge = Picture("NotificationBadge", icon->transform(), "UI/MenuIcons/NotificationBadge");
    const float badgeSize = kBadgeSize[l];
    badge->rectTransform()->Place({1, 1}, {1, 1}, {badgeSize * 0.25f, badgeSize * 0.25f}, {badgeSize, badgeSize},
                                  {1, 1});
    badge->SetRaycastTarget(false);
    auto* animator = badge->gameObject().AddComponent<Animator>(MainScreenClips::BadgeController());
    // The button gives the mark the driver's flag as it comes on screen, before the mark's own animator wakes.
    animator->keepAnimatorStateOnDisable = true;
    if (design.id == MainMenuButton::Mission) {
      auto* mission = cell->gameObject().AddComponent<MissionButton>();
      mission->animator = animator;
      mission->hasNotification = [d = Ref<GameManager>(&driver)] { return d && d->HasMissionNotification(); };
      driver.missionNotificationAnimatorArray.emplace_back(animator);
    } else {
      auto* achievement = cell->gameObject().AddComponent<AchievementButton>();
      achievement->animator = animator;
      achievement->hasNotification = [d = Ref<GameManager>(&driver)] { return d && d->HasAchievementNotification(); };
      driver.achievementNotificationAnimatorArray.emplace_back(animator);
    }
  }
  if (design.id == MainMenuButton::Shop) driver.shopButtonArray.emplace_back(button);
  return button;
}

// The quest button under the block's last row in portrait, left of its first row in landscape (the shot button
// lies under the block there): hidden until the driver sets it up for a reincarnated player, with
// its lock mark (below the releasing stage) and the glow that shows a quest waiting.
void QuestButton(Transform& block, std::size_t l, GameManager& driver) {
  Image* icon = nullptr;
  const bool portrait = l == static_cast<std::size_t>(kPortrait);
  Button* button = Cell(block, l, "QuestButton", "Quest", UiWord(kQuestCaptionId), portrait ? kRows : 0,
                        portrait ? kColumns - 1 : -1, &icon);
  Image* glow = Picture("QuestEffect", icon->transform(), "UI/MenuIcons/NotificationBadge");
  const float badgeSize = kBadgeSize[l];
  glow->rectTransform()->Place({1, 1}, {1, 1}, {badgeSize * 0.25f, badgeSize * 0.25f}, {badgeSize, badgeSize}, {1, 1});
  glow->SetRaycastTarget(false);
  glow->gameObject().SetActive(false);
  Image* lock = Box("QuestLock", icon->transform(), kQuestLockColor, false);
  lock->rectTransform()->Stretch();
  lock->gameObject().SetActive(false);
  button->gameObject().SetActive(false);
  driver.questButtonArray.emplace_back(button);
  driver.questLockArray.emplace_back(&lock->gameObject());
  driver.questEffectArray.emplace_back(&glow->gameObject());
}

}  // namespace

namespace MainSceneBuilder {

void BuildMenuButtons(MainScreen& screen) {
  Driver(screen);
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    auto* block = Node("MenuButtons", screen.canvases[l]->transform());
    const Vector2 cell = CellSize(l);
    block->Place({1, 1}, {1, 1}, kBlockCorner[l],
                 {kColumns * cell.x + (kColumns - 1) * kColumnGap, kRows * cell.y + (kRows - 1) * kRowGap[l]}, {1, 1});
    // Under the stage's banners, which cross the playfield from edge to edge.
    if (RectTransform* banners = screen.bannerLayer[l])
      block->transform().SetSiblingIndex(banners->transform().GetSiblingIndex());
    for (int i = 0; i < MainMenuButtonCount; ++i)
      screen.menuButtons[l][static_cast<std::size_t>(i)] =
          MenuButton(block->transform(), l, kButtons[static_cast<std::size_t>(i)], i, *screen.gameManager);
    QuestButton(block->transform(), l, *screen.gameManager);
  }
}

}  // namespace MainSceneBuilder

}  // namespace qv
