// The main scene's hero: the hero on the field with his sprite, Mibo's looks and the trigger a boss's attack
// touches, his launch data, the hero's rows in the menu's Hero tab with the ×1/×10/×100 selector, and the story
// player's slots that ask after him.

#include <array>
#include <string>

#include "battle/FieldLayers.h"
#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/HeroClips.h"
#include "battle/hero/Mibo.h"
#include "battle/hero/Player.h"
#include "battle/hero/ShotButton.h"
#include "battle/stage/StageManager.h"
#include "growth/scenery/ShintoAltarArt.h"
#include "growth/scenery/ShintoAltarManager.h"
#include "growth/upgrade/UpCountToggleGroup.h"
#include "growth/upgrade/Upgrade.h"
#include "growth/upgrade/UpgradeNodeCreator.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "presentation/cutin/CutInHooks.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

// ---- The hero on the field, in world units ----
constexpr Vector3 kHeroPosition{-2.3f, -0.75f, 0};
constexpr float kHeroRadius = 0.55f;
// Thrown shots leave from the hero's raised hand at this speed (reaching about 10 units on the flat).
constexpr Vector3 kThrowPivot{0.35f, 0.45f, 0};
constexpr float kThrowSpeed = 10;
constexpr float kThrowLifeTime = 3;
constexpr Vector3 kMachineGunPivot{0.5f, 0.2f, 0};
constexpr Vector3 kSpeedUpPivot{-0.9f, 0.1f, 0};
constexpr float kReinforceSeconds = 0.6f, kHitSeconds = 0.4f;
// The altar stands on the ground behind the hero, clear of the enemy's gauge above the field.
constexpr Vector3 kAltarPosition{-3.4f, -0.85f, 0};

// ---- The Hero tab, in canvas units ----
constexpr float kSelectorHeight = 56;
constexpr float kToggleWidth = 112;
constexpr int kToggleTextSize = 24;

// The shot button, by layout: its corner's anchor and its place from there.
constexpr Vector2 kShotButtonSize{160, 80};
constexpr float kShotIconSize = 60;
// Bottom right, clear of the skill buttons (bottom left) and the landscape menu button (the corner itself).
constexpr std::array<Vector2, 2> kShotButtonAnchor{{{1, 0}, {1, 0}}};
constexpr std::array<Vector2, 2> kShotButtonPosition{{{-100, 170}, {-100, 290}}};
constexpr const char* kShotButtonIcon = "Bullets/MiboBullet";
constexpr const char* kShotButtonBack = "UI/Buttons/ButtonOrange";

constexpr const char* kHeroIcon = "UI/TabIcons/Hero";

// The ×1 / ×10 / ×100 toggles across the top of a layout's Hero or Skills tab.
std::vector<Ref<Toggle>> BuildSelector(RectTransform& tab) {
  auto* strip = Node("UpCount", tab.transform());
  strip->Place({0, 1}, {1, 1}, {0, 0}, {0, kSelectorHeight}, {0.5f, 1});
  std::vector<Ref<Toggle>> toggles;
  // Tapping the choice in force keeps it.
  auto* group = strip->gameObject().AddComponent<ToggleGroup>();
  group->SetAllowSwitchOff(false);
  const char* labels[] = {"×1", "×10", "×100"};
  for (int i = 0; i < 3; ++i) {
    auto* rect = Node(std::string("Toggle") + labels[i], strip->transform());
    rect->Place({1, 0.5f}, {1, 0.5f}, {-(2 - i) * (kToggleWidth + 8) - kToggleWidth / 2 - 8, 0},
                {kToggleWidth, kSelectorHeight - 12});
    auto* back = rect->gameObject().AddComponent<Image>();
    back->SetColor(kPaper);
    auto* check = Node("Checkmark", rect->transform());
    check->Stretch();
    auto* mark = check->gameObject().AddComponent<Image>();
    mark->SetColor(kGold);
    mark->SetRaycastTarget(false);
    auto* label = Node("Label", rect->transform());
    label->Stretch();
    TextOn(*label, kToggleTextSize, kInk)->SetText(labels[i]);
    auto* toggle = rect->gameObject().AddComponent<Toggle>();
    toggle->SetTargetGraphic(back);
    toggle->SetGraphic(mark);
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    toggles.push_back(toggle);
  }
  return toggles;
}

ShintoAltarManager* BuildAltar() {
  ShintoAltarArt::RegisterTemplates();
  auto* altar = GameObject::Create("ShintoAltar");
  altar->transform().SetLocalPosition(kAltarPosition);
  auto* manager = altar->AddComponent<ShintoAltarManager>();
  manager->gradeUpDataArray = ShintoAltarArt::GradeSteps();
  return manager;
}

Player* BuildField(MainScreen& screen) {
  const MainSceneBuilder::HeroBody hero = MainSceneBuilder::BuildHeroBody();
  GameObject* root = hero.root;
  Animator* heroAnimator = hero.heroAnimator;
  Animator* spriteAnimator = hero.spriteAnimator;
  Mibo* mibo = hero.mibo;
  GameObject* speedUp = hero.speedUpEffect;
  GameObject* flash =
      HeroClips::HeldEffect(root->transform(), "Effects/MuzzleFlash", kMachineGunPivot, HeroClips::EffectFrontOrder);
  GameObject* powerUp =
      HeroClips::HeldEffect(root->transform(), "Effects/SkillPowerUpEffect", {}, HeroClips::EffectBehindOrder);
  GameObject* pointUp =
      HeroClips::HeldEffect(root->transform(), "Effects/SkillPointUpEffect", {}, HeroClips::EffectBehindOrder);

  auto* player = root->AddComponent<Player>();
  player->animator = heroAnimator;
  player->spriteAnimator = spriteAnimator;
  player->mibo = mibo;
  player->mainCamera = screen.camera;
  MainSceneBuilder::SetThrow(player->bulletInitializeInfoNormal);
  player->bulletInitializeInfoMachineGun.instantiatePivot = kMachineGunPivot;
  player->bulletInitializeInfoMachineGun.velocity = {14, 0};
  player->bulletInitializeInfoMachineGun.randomAngle = 6;
  player->bulletInitializeInfoLaser.velocity = {0, 0};
  player->bulletInitializeInfoLaser.lifeTime = 1.5f;
  player->bulletInitializeInfoCutter.velocity = {8, 0};
  player->bulletInitializeInfoCutter.lifeTime = 4;
  player->skillEffectMussleFlashArray = {flash};
  player->speedUpEffectArray = {speedUp};
  player->skillEffectPowerUp = powerUp;
  player->skillEffectPointUp = pointUp;
  player->reinforceEffectTemplate = HeroClips::EffectTemplate("Effects/ReinforceEffect", kReinforceSeconds);
  player->bossAttackHitEffectTemplate = HeroClips::EffectTemplate("Effects/BossAttackHitEffect", kHitSeconds);
  player->shintoAltarManager = BuildAltar();

  Ref<Player> ref(player);
  spriteAnimator->AddEventHandler(player, std::string(HeroClips::EndDefeatEvent), [ref](const AnimationEvent&) {
    if (ref) ref->OnEndDefeat();
  });
  spriteAnimator->AddEventHandler(player, std::string(HeroClips::EndRestartEvent), [ref](const AnimationEvent&) {
    if (ref) ref->OnEndRestart();
  });
  return player;
}

void LinkShotButtons(MainScreen& screen, Player& player) {
  for (ShotButton* button : MainSceneBuilder::BuildShotButtons(screen))
    if (button) button->player = &player;
}

}  // namespace

namespace MainSceneBuilder {

UpCountTab BuildUpCountTab(RectTransform& tab, const std::string& listName) {
  UpCountTab built;
  built.toggles = BuildSelector(tab);
  auto* listArea = Node(listName, tab.transform());
  listArea->Stretch();
  listArea->SetOffsetMax({0, -kSelectorHeight});
  built.list = UpgradeNodeView::BuildList(*listArea);
  return built;
}

// A round button in a corner of each layout's field that throws while held.
std::array<ShotButton*, 2> BuildShotButtons(MainScreen& screen) {
  std::array<ShotButton*, 2> buttons{};
  for (auto layout : {std::size_t{kLandscape}, std::size_t{kPortrait}}) {
    if (!screen.canvases[layout]) continue;
    auto* rect = Node("ShotButton", screen.canvases[layout]->transform());
    rect->Place(kShotButtonAnchor[layout], kShotButtonAnchor[layout], kShotButtonPosition[layout], kShotButtonSize);
    rect->transform().SetSiblingIndex(1);  // under the bands and the menu panels, as the skill buttons
    auto* back = rect->gameObject().AddComponent<Image>();
    back->SetSprite(Sprite::FindOrPlaceholder(kShotButtonBack));
    back->SetPreserveAspect(true);
    auto* icon = Node("Icon", rect->transform());
    icon->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kShotIconSize, kShotIconSize});
    auto* image = icon->gameObject().AddComponent<Image>();
    image->SetSprite(Sprite::FindOrPlaceholder(kShotButtonIcon));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    buttons[layout] = rect->gameObject().AddComponent<ShotButton>();
  }
  return buttons;
}

}  // namespace MainSceneBuilder

namespace {

void BuildRows(MainScreen& screen, Player& player) {
  // The hero's row lives under the creator's first child.
  auto* creatorObject = GameObject::Create("HeroUpgradeRows");
  creatorObject->SetActive(false);
  auto* rows = GameObject::Create("Rows", &creatorObject->transform());
  auto* heroRow = GameObject::Create("UpgradeMibo", &rows->transform())->AddComponent<UpgradeMibo>();
  heroRow->SetIcon(Sprite::Find(kHeroIcon));
  heroRow->ExplanationTextPortraitFormatId = heroRow->ExplanationTextLandscapeFormatId;  // one text in both layouts
  player.upgradeMibo = heroRow;
  MainSceneBuilder::LinkTutorial(screen, *heroRow);
  // The skill rows are the skills tab's (MainSceneSkills.cpp), handed to the hero when the parts are wired.
  auto* creator = creatorObject->AddComponent<UpgradeNodeCreator>();
  UpgradeNodeView::BuildTemplates(*creator);
  auto* group = creatorObject->AddComponent<UpCountToggleGroup>();
  for (int layout : {kLandscape, kPortrait}) {
    RectTransform* tab =
        screen.tabContent[static_cast<std::size_t>(layout)][static_cast<std::size_t>(MainMenuTab::Hero)];
    if (!tab) continue;
    MainSceneBuilder::UpCountTab built = MainSceneBuilder::BuildUpCountTab(*tab, "HeroList");
    (layout == kLandscape ? group->toggleArrayLandscape : group->toggleArrayPortrait) = built.toggles;
    (layout == kLandscape ? creator->upgradeContentLandscapeArray
                          : creator->upgradeContentPortraitArray) = {&built.list->transform()};
  }
  player.upCountToggleGroup = group;
  creatorObject->SetActive(true);
}

// The story scenes animate the hero.
void LinkCutIns(Player& player) {
  Ref<Player> ref(&player);
  CutInHooks& hooks = CutInHooks::Get();
  hooks.heroSpriteAnimator = [ref]() -> Animator* { return ref ? ref->SpriteAnimator() : nullptr; };
  hooks.miboAnimator = [ref]() -> Animator* { return ref && ref->mibo ? ref->mibo->Animator() : nullptr; };
}

}  // namespace

namespace MainSceneBuilder {

HeroBody BuildHeroBody() {
  HeroClips::RegisterLookTemplates();
  HeroClips::RegisterCostumeTemplates();
  HeroBody hero;
  hero.root = GameObject::Create("Player");
  FieldLayers::Use(*hero.root, FieldLayers::Hero);
  hero.root->transform().SetLocalPosition(kHeroPosition);
  auto* body = hero.root->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  auto* trigger = hero.root->AddComponent<CircleCollider2D>();
  trigger->SetRadius(kHeroRadius);
  trigger->SetTrigger(true);
  hero.heroAnimator = hero.root->AddComponent<Animator>(HeroClips::HeroController());
  auto* sprite = GameObject::Create("Sprite", &hero.root->transform());
  hero.spriteAnimator = sprite->AddComponent<Animator>(HeroClips::SpriteController());
  hero.mibo = GameObject::Create("Mibo", &sprite->transform())->AddComponent<Mibo>();
  hero.speedUpEffect = HeroClips::HeldEffect(hero.root->transform(), "Effects/SpeedUpEffect", kSpeedUpPivot,
                                             HeroClips::EffectBehindOrder);
  return hero;
}

void SetThrow(BulletInitializeInfo& info) {
  info.instantiatePivot = kThrowPivot;
  info.velocity = {kThrowSpeed, 0};
  info.lifeTime = kThrowLifeTime;
}

void BuildHero(MainScreen& screen) {
  Player* player = BuildField(screen);
  LinkShotButtons(screen, *player);
  BuildRows(screen, *player);
  player->reincarnationMibo = screen.reincarnationMibo;
  screen.battle->hero = player;
  player->battle = screen.battle;
  LinkCutIns(*player);
  // His shots are the bullet pool's templates.
  player->bulletTemplate = screen.bulletTemplates.miboBullet;
  player->laserTemplate = screen.bulletTemplates.laserBullet;
  player->machineGunBulletTemplate = screen.bulletTemplates.machineGunBullet;
  player->cutterBulletTemplate = screen.bulletTemplates.cutterBullet;
  screen.player = player;
}

}  // namespace MainSceneBuilder

}  // namespace qv
