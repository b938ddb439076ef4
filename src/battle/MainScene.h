#pragma once
// The main scene's content: the camera, the two UI canvases (landscape at index 0, portrait at index 1) with the
// area behind the UI, the top band, the telop band, the next-story label and the upgrade menu (the landscape
// menu button and side panel, the portrait tab row and its sliding panels), switched over on every rotation.
//
// The builder is made of one function per area. Each returns or fills the parts that later work fills in (the
// battle puts its counters in the top band, each upgrade tab puts its rows in its panel's content), so adding to
// the scene means adding a function and one call in BuildMainScene.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/bullet/BulletInitializeInfo.h"
#include "battle/bullet/BulletTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"

namespace qv::platform {
class Button;
}

namespace qv {

class AchievementManager;
class BackgroundManager;
class BonusPresentManager;
class BulletManager;
class BombManager;
class CameraSizeFitter;
class CanvasManager;
class ComebackBonusManager;
class CompanionManager;
class CostumeManager;
class CostumeTicketManager;
class DamageEffectManager;
class DeviceOrientationChecker;
class EnemyManager;
class GameManager;
class MenuManager;
class ShotButton;
class Mibo;
class NextStory;
class Player;
class PointEffectManager;
class RegularlyBonusManager;
class ReincarnationMibo;
class ReincarnationAccessoryManager;
class ResolutionAdjustment;
class Skill;
class SpecialItemManager;
class UpgradeSkill;
class VipManager;
class StageManager;
class StatisticsManager;
class TutorialManager;
class UpgradeMibo;
class StatusManager;
class TelopManager;

// The tabs of the upgrade menu, in tab order (MenuManager's tutorial rules name tabs 0, 2 and 4).
enum class MainMenuTab : int {
  Hero = 0,
  Skills = 1,
  Accessories = 2,
  Companions = 3,
  Costumes = 4,
  Boosts = 5,
};
inline constexpr int MainMenuTabCount = 6;

// The buttons of the screens beyond the tabs, in the order they stand (two columns of four, read row by row).
enum class MainMenuButton : int {
  Settings = 0,
  Shop = 1,
  Mission = 2,
  Achievement = 3,
  PlayerDetails = 4,
  CostumeGacha = 5,
  ReincarnationAccessoryDescription = 6,
  Share = 7,
};
inline constexpr int MainMenuButtonCount = 8;

namespace MainSceneTexts {
// UI text of tab t's title: TabTitleFirstId + t.
inline constexpr int TabTitleFirstId = 127001;
inline constexpr int MenuButtonId = 127007;
// UI text of menu button b's caption: MenuButtonCaptionFirstId + b.
inline constexpr int MenuButtonCaptionFirstId = 127011;
// The relics tab's gacha button.
inline constexpr int AccessoryGachaButtonId = 113001;
}  // namespace MainSceneTexts

// The boss battle's controls at the playfield's lower left, by layout (landscape, portrait), in canvas units: the
// lower edge they stand on (clear of the landscape menu button and of the portrait tab row, above the skill
// buttons and their damage-per-second lines), the rebirth button on it at the left edge, and the gap the bombs'
// panel keeps from it (above it in landscape, beside it on its row in portrait).
namespace BattleControls {
inline constexpr std::array<float, 2> Bottom{170, 300};
inline constexpr float Left = 20;
inline constexpr platform::Vector2 RebirthSize{190, 64};
inline constexpr float Gap = 8;
}  // namespace BattleControls

// What the builder made, by layout (0 landscape, 1 portrait).
struct MainScreen {
  // The scene's context: every manager below binds to it when it is built.
  std::shared_ptr<MainBattle> battle = std::make_shared<MainBattle>();
  platform::Camera* camera = nullptr;
  CameraSizeFitter* cameraFitter = nullptr;
  BackgroundManager* background = nullptr;
  StageManager* stage = nullptr;
  std::array<platform::Canvas*, 2> canvases{};
  std::array<platform::RectTransform*, 2> backUI{};
  // The stage's banners, over the back layer and the menu buttons beside the playfield, under the bands and menus.
  std::array<platform::RectTransform*, 2> bannerLayer{};
  // The top band of each layout, and its three slots from left to right (stage, points, currencies).
  std::array<platform::RectTransform*, 2> topBand{};
  std::array<std::array<platform::RectTransform*, 3>, 2> topBandSlots{};
  // Where each tab's rows go, by layout and tab.
  std::array<std::array<platform::RectTransform*, MainMenuTabCount>, 2> tabContent{};
  MenuManager* menu = nullptr;
  // The landscape menu's close control, and the guided tutorial that points at it and at the menu's buttons.
  platform::RectTransform* menuCloseButton = nullptr;
  TutorialManager* tutorial = nullptr;
  // The buttons of the other screens (settings, shop, missions, ...), by layout and MainMenuButton.
  std::array<std::array<platform::Button*, MainMenuButtonCount>, 2> menuButtons{};
  TelopManager* telop = nullptr;
  NextStory* nextStory = nullptr;
  CanvasManager* canvasManager = nullptr;
  DeviceOrientationChecker* orientationChecker = nullptr;
  ResolutionAdjustment* resolutionAdjustment = nullptr;
  GameManager* gameManager = nullptr;
  // The bonus presenter, the comeback credit (its buttons in both layouts) and the regular-bonus visitor.
  BonusPresentManager* bonusPresent = nullptr;
  ComebackBonusManager* comeback = nullptr;
  RegularlyBonusManager* regularlyBonus = nullptr;
  // Companions and special items (BuildCompanions).
  CompanionManager* companionManager = nullptr;
  SpecialItemManager* specialItemManager = nullptr;
  // The accessories in the relics tab (BuildAccessories).
  ReincarnationAccessoryManager* accessoryManager = nullptr;
  // ---- bullets and effects (MainSceneBullets.cpp): the templates the shooters use, and their pools ----
  BulletTemplates bulletTemplates;
  BulletManager* bullets = nullptr;
  DamageEffectManager* damageEffects = nullptr;
  // Skills and points (MainSceneSkills.cpp): the six skill buttons by id − 1, each
  // layout's row of skill buttons, the skills' upgrade rows in the skills tab (by id − 1, initialised by the
  // hero), the point effects and the damage-per-second display.
  static constexpr std::size_t SkillCount = 6;
  std::array<Skill*, SkillCount> skills{};
  std::array<platform::RectTransform*, 2> skillButtonRows{};
  std::array<UpgradeSkill*, SkillCount> skillUpgradeRows{};
  PointEffectManager* pointEffects = nullptr;
  StatusManager* status = nullptr;
  // The boss battle: the enemies and the bomb (its panels and the thrown bomb).
  EnemyManager* enemies = nullptr;
  BombManager* bomb = nullptr;
  // The hero (MainSceneHero.cpp).
  Player* player = nullptr;
  // The hero's picture on the reincarnation buttons (BuildStageBand).
  ReincarnationMibo* reincarnationMibo = nullptr;
  // The lifetime statistics and the achievements on them (MainSceneGoals.cpp).
  StatisticsManager* statisticsManager = nullptr;
  AchievementManager* achievementManager = nullptr;
  // The Outfits tab and the costume tickets (MainSceneCostumes.cpp).
  CostumeManager* costumes = nullptr;
  CostumeTicketManager* costumeTickets = nullptr;
  // The VIP button of both layouts (MainSceneVip.cpp).
  VipManager* vip = nullptr;
};

// The registered builder of the scene "Main".
void BuildMainScene(platform::Scene scene);

// The areas, in the order BuildMainScene calls them (the order docs/architecture.md gives for the context).
namespace MainSceneBuilder {
// The scene's driver, created and bound to the scene's context by the first area that needs it.
GameManager& Driver(MainScreen& screen);
MainScreen BuildFrame();
// The camera rig (sideways mover, shape fitter, the camera managers) and the scrolling landscape.
void BuildCamera(MainScreen& screen);
void BuildBackground(MainScreen& screen);
// The field's objects lowered and spread for a portrait screen at every change of shape (BattlefieldPlacement):
// the landscape, the hero, the companions' slots (the children of `companionSlots`), the enemies' places and the
// bomb's blast and the visitor where the scene has them (after they and the orientation checker are built). The
// first takes the hero and the companions of the main scene.
void BuildBattlefieldPlacement(MainScreen& screen);
void BuildBattlefieldPlacement(MainScreen& screen, platform::Transform* hero, platform::Transform* companionSlots);
// The scrolling landscape behind the world camera, without a stage to follow (the album's replays use it too).
BackgroundManager* BuildLandscape(platform::Camera& worldCamera);
// The five companion slots on the field (child id − 1 for companion id).
platform::GameObject* BuildCompanionPositions();
// The hero's body on the field: the trigger a boss's attack touches, the animators, Mibo and the speed-up effect;
// the hero's controller goes on `root`.
struct HeroBody {
  platform::GameObject* root = nullptr;
  platform::Animator* heroAnimator = nullptr;
  platform::Animator* spriteAnimator = nullptr;
  Mibo* mibo = nullptr;
  platform::GameObject* speedUpEffect = nullptr;
};
HeroBody BuildHeroBody();
// One presentation in both layouts: the layout on screen plays its banner (after a rotation the other one plays it
// from its start), and the first end of a clip ends the presentation, once.
struct Presentation {
  std::vector<platform::Ref<platform::GameObject>> banners;
  std::function<void()> end;
  bool pending = false;
  void Show();
  void Ended();
};
// A banner across the playfield that plays its clip of `seconds` whenever it is shown; its caption's text.
platform::Text* Banner(const std::string& name, platform::RectTransform& area, const std::string& caption,
                       float seconds, std::string_view endEvent, const std::shared_ptr<Presentation>& presentation);
// A tab whose rows take the hero's ×1/×10/×100 choice: the selector across its top (toggles in UpCountType
// order, for the hero's group) and the row list under it.
struct UpCountTab {
  std::vector<platform::Ref<platform::Toggle>> toggles;
  platform::RectTransform* list = nullptr;
};
UpCountTab BuildUpCountTab(platform::RectTransform& tab, const std::string& listName);
// The shot button of each layout (the caller tells it whom it throws for).
std::array<ShotButton*, 2> BuildShotButtons(MainScreen& screen);
// Where thrown shots leave the hero and how fast.
void SetThrow(BulletInitializeInfo& info);
void BuildCanvases(MainScreen& screen);
void BuildTopBand(MainScreen& screen, int layout);
// The stage label and the phase gauge in each layout's stage slot, the area bar, the boss battle's controls and
// presentations; the stage's wiring to the enemies and to the scene's driver (created here when not yet).
void BuildStageBand(MainScreen& screen);
// The point, gem and reincarnation-point counters in both top bands, with their managers.
void BuildCounters(MainScreen& screen);
void BuildTelop(MainScreen& screen);
// The enemy manager with the enemy's name, HP and boss-timer displays and the sub-enemies' gauges, under the
// ticker's band, or right under the top band in a scene without a ticker (the quest).
void BuildEnemies(MainScreen& screen, bool underTicker = true);
// The bullet and effect templates, the bullet pools, the hit effects, damage numbers and touch ripple (after the
// enemies, whose number and effect links it fills).
void BuildBullets(MainScreen& screen);
// The bomb's panels and the thrown bomb, and the enemies' calls into the stage, the bomb and the dialog queue.
void BuildBomb(MainScreen& screen);
void BuildNextStory(MainScreen& screen);
// The dated decorations of the top bands (the December garland), switched on or off once as the scene is built.
void BuildLimitedTime(MainScreen& screen);
// The buttons of the screens beyond the tabs (settings, shop, missions and achievements with their news marks,
// the hero's details, the outfit gacha, the relics' guide, share), in both layouts, each calling its driver's
// handler (the driver is created here when not yet). Before the menus, so an open panel covers them.
void BuildMenuButtons(MainScreen& screen);
// After the menu buttons, before the menus: the VIP button under the currencies in both layouts, saving through
// the driver.
void BuildVip(MainScreen& screen);
void BuildPortraitMenu(MainScreen& screen);
void BuildLandscapeMenu(MainScreen& screen);
void BuildDisplayAdjustment(MainScreen& screen);
// The orientation checker, which switches the layouts and tells every part of a rotation.
void BuildOrientation(MainScreen& screen);
// The scene's driver, which runs the opening sequence and fades the scene in.
void BuildOpening(MainScreen& screen);
// After the menus and the driver, before the hero: the guided tutorial, its guides at the menu's buttons, the
// menu's, the driver's and the stage's slots for it, and the stage-side notices.
void BuildTutorial(MainScreen& screen);
// The hero's row points the tutorial at its buy buttons and begins the hero flow.
void LinkTutorial(MainScreen& screen, UpgradeMibo& heroRow);
// The hero on the field and his rows in the Hero tab, with the driver's, the enemies' and the story's slots for
// him (after the driver, so its slots exist), and his shots from the bullets' templates (after the bullets).
void BuildHero(MainScreen& screen);
// After the driver: the bonus presenter, the comeback buttons and the regular-bonus visitor, filling the driver's
// slots of the comeback credit, the regular bonus and the rewards.
void BuildBonus(MainScreen& screen);
// The companions on the field and in the companions tab, the special items in the boosts tab.
void BuildCompanions(MainScreen& screen);
// After the enemies, the hero and the companions: the boosts from fairies and their gauges.
void BuildEnhancements(MainScreen& screen);
// After the hero and the companions: their evolutions shown by the evolution scene.
void BuildEvolution(MainScreen& screen);
// After the companions: the relics tab with its lock, the accessory rows and the gacha, and their seams.
void BuildAccessories(MainScreen& screen);
// After the driver and the hero: the skill buttons and the skills' upgrade rows (the hero's too), the point effects
// and the damage per second, and their seams.
void BuildSkills(MainScreen& screen);
// After the hero, the stage and the rewards: the mission manager, with the battle's counts into it.
void BuildMissions(MainScreen& screen);
// After the driver and the bonus presenter: the statistics and the achievements, with the driver's badge and the
// rewards they reach.
void BuildGoals(MainScreen& screen);
// After the hero, the rewards and the enemies: the Outfits tab, the curtain and the closets' badges, the costume
// tickets, and the slots of the driver, the stage, the enemies, the rewards and the hero that wait for them.
void BuildCostumes(MainScreen& screen);
}  // namespace MainSceneBuilder

}  // namespace qv
