// The main scene's skills and points: the six skill buttons of each layout (icon, cooldown sweep, effect gauge and
// the "ready" ring), the point sprites that fly to the counter with the label and the burst at the counter, and
// the damage-per-second lines. Fills the seams of the stage, the enemies and the driver that lead here.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/points/PointEffectManager.h"
#include "battle/points/StatusManager.h"
#include "battle/skill/Skill.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "battle/stage/StageManager.h"
#include "core/device/DeviceOrientationChecker.h"
#include "core/types/Const.h"
#include "currency/PointManager.h"
#include "growth/upgrade/Upgrade.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

// ---- Skill buttons, in canvas units ----
// The skills by id (1 to 6) and their icons.
constexpr std::array<const char*, MainScreen::SkillCount> kSkillNames{"Laser",    "MachineGun", "PowerUp",
                                                                      "Critical", "PointUp",    "Cutter"};
// The hero's handle on each skill's row, in the order of the names above.
constexpr std::array<Ref<UpgradeSkill> Player::*, MainScreen::SkillCount> kHeroSkillRows{
    &Player::upgradeLaser,    &Player::upgradeMachineGun, &Player::upgradePowerUp,
    &Player::upgradeCritical, &Player::upgradePointUp,    &Player::upgradeCutter};
// UI texts of the skills' rows, by skill id − 1 from the first id of each kind.
namespace SkillTexts {
constexpr int NameFirstId = 22141;
constexpr int ExplanationFirstId = 22151;  // a row reads the same in both layouts
}  // namespace SkillTexts
constexpr std::array<float, 2> kSkillSize{80, 88};
constexpr std::array<float, 2> kSkillGap{8, 12};
// Where the row of buttons sits: landscape bottom left, portrait above the tab row.
constexpr std::array<Vector2, 2> kSkillRowAnchor{Vector2(0, 0), Vector2(0.5f, 0)};
constexpr std::array<Vector2, 2> kSkillRowPosition{Vector2(16, 16), Vector2(0, 120)};
constexpr float kBuffGaugeHeight = 10;
constexpr float kReadyRing = 3;
constexpr float kIconInset = 8;

// ---- Damage per second, above the buttons ----
constexpr std::array<int, 2> kDpsTextSize{17, 19};
constexpr float kDpsLineHeight = 24;

// ---- Point effects ----
constexpr Vector2 kPointSpriteSize{34, 34};
constexpr Vector2 kPointSpriteSmallSize{22, 22};
constexpr Vector2 kAddEffectSize{96, 96};
constexpr Vector2 kAddEffectSmallSize{64, 64};
constexpr float kAddEffectSeconds = 0.5f;
constexpr float kLabelSeconds = 1.2f;
constexpr std::array<int, 2> kLabelTextSize{22, 22};
constexpr int kEffectCanvasOrder = 10;

constexpr Color kSkillBase = WithAlpha(kNight, 0.92f);

Image* Picture(const std::string& name, Transform& parent, const std::string& sprite, Color color = Color::White()) {
  auto* rect = Node(name, parent);
  rect->Stretch();
  auto* image = rect->gameObject().AddComponent<Image>();
  if (!sprite.empty()) image->SetSprite(Sprite::FindOrPlaceholder(sprite));
  image->SetColor(color);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// A one-line label that runs past its box rather than wrap.
Text* Line(const std::string& name, Transform& parent, int size, Color color, TextAnchor alignment) {
  auto* text = Label(name, parent, size, color, alignment);
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  return text;
}

// ---- Clips ----

// The label by the counter: pops in, stays, fades and leaves; "Get" plays it again from the start.
std::shared_ptr<const AnimatorController> GetPointLabelController() {
  auto controller = std::make_shared<AnimatorController>("GetPointLabel");
  controller->AddTrigger(PointEffectManager::GetPointTrigger);
  AnimationClip show("Show", kLabelSeconds);
  show.Track(AnimatedProperty::Alpha, AnimationCurve({{0, 0}, {0.1f, 1}, {0.8f, 1}, {kLabelSeconds, 0}}));
  show.Track(AnimatedProperty::Scale, AnimationCurve({{0, 0.6f}, {0.12f, 1.15f}, {0.25f, 1}, {kLabelSeconds, 1}}));
  show.Track(AnimatedProperty::OffsetY, AnimationCurve::Linear(0, 0, kLabelSeconds, -6));
  show.Event(1, "OnEndGetPoint");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Show", std::move(show));
  layer.AddAnyStateTransition("Show").If(PointEffectManager::GetPointTrigger).ToSelf();
  return controller;
}

// The burst at the counter: a ring that widens and fades once each time the effect is taken from its pool.
std::shared_ptr<const AnimatorController> AddPointEffectController() {
  auto controller = std::make_shared<AnimatorController>("AddPointEffect");
  AnimationClip pop("Pop", kAddEffectSeconds);
  pop.Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 0.5f, kAddEffectSeconds, 1.4f));
  pop.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, kAddEffectSeconds, 0));
  controller->AddLayer("Base Layer").AddState("Pop", std::move(pop));
  return controller;
}

// ---- Skill buttons ----

struct SkillButtonParts {
  Button* button = nullptr;
  Image* icon = nullptr;
  Image* cooldown = nullptr;
  Image* buff = nullptr;
  GameObject* ready = nullptr;
};

SkillButtonParts SkillButton(Transform& row, std::size_t index, int layout) {
  const auto l = static_cast<std::size_t>(layout);
  const float size = kSkillSize[l];
  SkillButtonParts parts;
  auto* rect = Node(std::string("Skill") + kSkillNames[index], row);
  rect->Place({0, 0}, {0, 0}, {(size + kSkillGap[l]) * static_cast<float>(index) + size / 2, size / 2}, {size, size});

  // The ring that shows the skill is ready, behind the button.
  auto* ring = Node("Ready", rect->transform());
  ring->Stretch();
  ring->SetOffsetMin({-kReadyRing, -kReadyRing});
  ring->SetOffsetMax({kReadyRing, kReadyRing});
  ring->gameObject().AddComponent<Image>()->SetColor(kGold);
  ring->GetComponent<Image>()->SetRaycastTarget(false);
  ring->gameObject().SetActive(false);
  parts.ready = &ring->gameObject();

  auto* frame = rect->gameObject().AddComponent<Image>();
  frame->SetColor(kInk);
  Image* base = Picture("Base", rect->transform(), "", kSkillBase);
  base->rectTransform()->SetOffsetMin({4, 4});
  base->rectTransform()->SetOffsetMax({-4, -4});
  parts.button = ButtonOn(*rect, *base);
  parts.button->SetInteractable(false);

  parts.icon = Picture("Icon", rect->transform(), std::string("UI/SkillIcons/") + kSkillNames[index]);
  parts.icon->rectTransform()->SetOffsetMin({kIconInset, kIconInset});
  parts.icon->rectTransform()->SetOffsetMax({-kIconInset, -kIconInset});
  parts.icon->gameObject().SetActive(false);  // shown once the skill is unlocked

  parts.cooldown = Picture("Cooldown", rect->transform(), "UI/Gauges/SkillCooldown");
  parts.cooldown->rectTransform()->SetOffsetMin({kIconInset - 2, kIconInset - 2});
  parts.cooldown->rectTransform()->SetOffsetMax({-kIconInset + 2, -kIconInset + 2});
  parts.cooldown->SetType(Image::Type::Filled);
  parts.cooldown->SetFillMethod(Image::FillMethod::Radial360);
  parts.cooldown->SetFillOrigin(2);  // from the top
  parts.cooldown->SetFillClockwise(false);
  parts.cooldown->SetFillAmount(1);

  auto* gauge = Node("BuffGauge", rect->transform());
  gauge->Place({0, 0}, {1, 0}, {0, 6}, {-16, kBuffGaugeHeight}, {0.5f, 0});
  gauge->gameObject().AddComponent<Image>()->SetColor(kNight);
  gauge->GetComponent<Image>()->SetRaycastTarget(false);
  parts.buff = Picture("Fill", gauge->transform(), "UI/Gauges/GaugeFillSkill");
  parts.buff->SetPreserveAspect(false);
  parts.buff->SetType(Image::Type::Filled);
  parts.buff->SetFillMethod(Image::FillMethod::Horizontal);
  parts.buff->SetFillOrigin(0);
  parts.buff->SetFillAmount(0);
  return parts;
}

void BuildSkillButtons(MainScreen& screen) {
  auto* root = GameObject::Create("Skills");
  for (std::size_t i = 0; i < MainScreen::SkillCount; ++i) {
    auto* object = GameObject::Create(std::string("Skill") + kSkillNames[i], &root->transform());
    auto* skill = object->AddComponent<Skill>();
    skill->id = static_cast<int>(i) + 1;
    skill->battle = screen.battle;
    screen.skills[i] = skill;
    screen.battle->skills[i] = skill;
  }
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    Transform& canvas = screen.canvases[l]->transform();
    auto* row = Node("SkillButtons", canvas);
    const float width = kSkillSize[l] * MainScreen::SkillCount + kSkillGap[l] * (MainScreen::SkillCount - 1);
    row->Place(kSkillRowAnchor[l], kSkillRowAnchor[l], kSkillRowPosition[l], {width, kSkillSize[l]},
               {layout == kLandscape ? 0.0f : 0.5f, 0});
    // Over the area behind the UI, under the bands and the menu panels.
    row->transform().SetSiblingIndex(1);
    screen.skillButtonRows[l] = row;
    for (std::size_t i = 0; i < MainScreen::SkillCount; ++i) {
      SkillButtonParts parts = SkillButton(row->transform(), i, layout);
      Skill* skill = screen.skills[i];
      skill->buttonArray.push_back(parts.button);
      skill->iconArray.push_back(parts.icon);
      skill->cooldownGaugeArray.push_back(parts.cooldown);
      skill->buffGaugeArray.push_back(parts.buff);
      skill->effectArray.push_back(parts.ready);
    }
  }
  // A tap uses the skill; a use that went through locks the others for a moment.
  for (std::size_t i = 0; i < MainScreen::SkillCount; ++i) {
    Ref<Skill> used = screen.skills[i];
    std::vector<Ref<Skill>> others;
    for (std::size_t j = 0; j < MainScreen::SkillCount; ++j)
      if (j != i) others.emplace_back(screen.skills[j]);
    for (auto& button : screen.skills[i]->buttonArray)
      button->onClick().AddListener([used, others] {
        if (!used || !used->OnUseSkill()) return;
        for (const auto& other : others)
          if (other) other->OnUsedOtherSkill();
      });
    // A use, the end of a cooldown or of the short lock: the special items look at the skills again.
    screen.skills[i]->onUseOrRecovery.AddListener([battle = screen.battle] {
      if (battle->specialItems) battle->specialItems->OnCheckSkill();
    });
  }
}

// ---- The skills' upgrade rows, in the skills tab of the menu ----

void BuildSkillUpgradeRows(MainScreen& screen) {
  const auto tab = static_cast<std::size_t>(MainMenuTab::Skills);
  if (!screen.tabContent[0][tab] || !screen.tabContent[1][tab]) return;
  auto* root = GameObject::Create("SkillUpgradeRows");
  // The skills' costs take the hero's up-count, so the hero's selector shows here too.
  std::array<RectTransform*, 2> lists{};
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    MainSceneBuilder::UpCountTab built = MainSceneBuilder::BuildUpCountTab(*screen.tabContent[l][tab], "SkillList");
    lists[l] = built.list;
    if (screen.player && screen.player->upCountToggleGroup)
      screen.player->upCountToggleGroup->copyToggleArrays.push_back(std::move(built.toggles));
  }
  // Each row gets its own copy of the skill-row template in each layout's list.
  auto node = [&lists](int layout) {
    return Instantiate(UpgradeNodeView::Template(UpgradeNodeView::Kind::Skill, layout),
                       &lists[static_cast<std::size_t>(layout)]->transform());
  };
  for (std::size_t i = 0; i < MainScreen::SkillCount; ++i) {
    auto* object = GameObject::Create(std::string("Upgrade") + kSkillNames[i], &root->transform());
    auto* row = object->AddComponent<UpgradeSkill>();
    const int offset = static_cast<int>(i) + 1;
    row->NameTextId = SkillTexts::NameFirstId + offset - 1;
    row->ExplanationTextLandscapeFormatId = SkillTexts::ExplanationFirstId + offset - 1;
    row->ExplanationTextPortraitFormatId = row->ExplanationTextLandscapeFormatId;
    row->SetIcon(Sprite::FindOrPlaceholder(std::string("UI/SkillIcons/") + kSkillNames[i]));
    // Every skill's value but the critical chance multiplies something: shown whole ("205%").
    row->statusType = StatusType::Percent;
    row->isNonSubStatus = kSkillNames[i] != std::string("Critical");
    if (row->isNonSubStatus) row->HidePlus();
    row->SetUpgradeNode({node(kLandscape), node(kPortrait)});
    screen.skillUpgradeRows[i] = row;
    if (screen.player) screen.player->*kHeroSkillRows[i] = row;
  }
}

// ---- Damage per second ----

constexpr float kDpsPlateWidth = 330, kDpsPlateMargin = 8;

void BuildStatus(MainScreen& screen) {
  auto* status = GameObject::Create("StatusManager")->AddComponent<StatusManager>();
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    auto* lines = Node("DPS", screen.skillButtonRows[l]->transform());
    lines->Place({0, 1}, {1, 1}, {0, kReadyRing + 6}, {0, 2 * kDpsLineHeight}, {0.5f, 0});
    // The lines stand on a plate, over the soil and the sky alike.
    Box("Plate", lines->transform(), kPlate)
        ->rectTransform()
        ->Place({0, 0}, {0, 1}, {-kDpsPlateMargin, 0}, {kDpsPlateWidth, 0}, {0, 0.5f});
    auto* player = Line("PlayerDPSText", lines->transform(), kDpsTextSize[l], Color::White(), TextAnchor::MiddleLeft);
    player->rectTransform()->SetOffsetMin({0, kDpsLineHeight});
    auto* companion =
        Line("CompanionDPSText", lines->transform(), kDpsTextSize[l], Color::White(), TextAnchor::MiddleLeft);
    companion->rectTransform()->SetOffsetMax({0, -kDpsLineHeight});
    status->playerDPSTextArray.push_back(player);
    status->companionDPSTextArray.push_back(companion);
  }
  screen.status = status;
  screen.battle->status = status;
  status->battle = screen.battle;
}

// ---- Point effects ----

Transform* PointSpriteTemplate(Transform& holder, const std::string& name, const std::string& sprite, Vector2 size) {
  auto* rect = Node(name, holder);
  rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  rect->gameObject().SetActive(false);
  return &rect->transform();
}

ParticleEventReceiver* AddEffectTemplate(Transform& holder, const std::string& name, Vector2 size, int sparkCount) {
  auto* rect = Node(name, holder);
  rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder("Points/AddPointEffect"));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  rect->gameObject().AddComponent<Animator>(AddPointEffectController());
  // The sparks that spray from the counter; their lifetime is how long the effect stays out of its pool.
  auto* sparks = GameObject::Create("Sparks", &rect->transform());
  if (auto* particles = Particles::Add(*sparks)) {
    particles->main.loop = false;
    particles->main.duration = kAddEffectSeconds;
    particles->main.startLifetime = kAddEffectSeconds;
    particles->main.startSpeed = MinMaxCurve::TwoConstants(1.5f, 3.0f);
    particles->main.startSize = MinMaxCurve::TwoConstants(0.05f, 0.1f);
    particles->main.startColor = kGold;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, sparkCount}};
    particles->shape.angle = 360;
  }
  auto* receiver = rect->gameObject().AddComponent<ParticleEventReceiver>();
  rect->gameObject().SetActive(false);
  return receiver;
}

void BuildPointEffects(MainScreen& screen) {
  // The effects draw over both layouts' bands, on a canvas of their own.
  auto* canvasObject = GameObject::Create("PointEffectCanvas");
  canvasObject->AddComponent<RectTransform>();
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(screen.camera);
  canvas->SetReferenceResolution(kPortraitCanvas);
  canvas->SetSortingOrder(kEffectCanvasOrder);
  auto* templates = GameObject::Create("Templates", &canvasObject->transform());
  templates->AddComponent<RectTransform>()->Stretch();
  templates->SetActive(false);
  Transform& holder = templates->transform();

  auto* object = GameObject::Create("PointEffectManager");
  auto* manager = object->AddComponent<PointEffectManager>();
  manager->pointEffectTemplate = PointSpriteTemplate(holder, "PointEffect", "Points/PointEffect", kPointSpriteSize);
  manager->pointEffectSmallTemplate =
      PointSpriteTemplate(holder, "PointEffectSmall", "Points/PointEffectSmall", kPointSpriteSmallSize);
  manager->addPointEffectTemplate = AddEffectTemplate(holder, "AddPointEffect", kAddEffectSize, 12);
  manager->addPointEffectSmallTemplate = AddEffectTemplate(holder, "AddPointEffectSmall", kAddEffectSmallSize, 6);
  manager->addPointEffectPortraitTemplate = AddEffectTemplate(holder, "AddPointEffectPortrait", kAddEffectSize, 12);
  manager->addPointEffectSmallPortraitTemplate =
      AddEffectTemplate(holder, "AddPointEffectSmallPortrait", kAddEffectSmallSize, 6);
  manager->effectParentTransform = &canvasObject->transform();
  manager->mainCamera = screen.camera;
  manager->uiCamera = screen.camera;
  manager->battle = screen.battle;

  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    RectTransform* slot = screen.topBandSlots[l][1];
    if (!slot) continue;
    // The coins fly to the counter's middle and burst there, inside the band (the slot's own pivot is its top edge).
    auto* target = Node("PointTarget", slot->transform());
    target->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    (layout == kLandscape ? manager->pointManagerPositionLandscape : manager->pointManagerPositionPortrait) = target;
    // The label hangs under the counter, in the band's lower row.
    auto* place = Node("GetPoint", slot->transform());
    place->Place({0.5f, 0}, {0.5f, 0}, {0, 0}, {slot->sizeDelta().x, 30}, {0.5f, 1});
    auto* text = Line("GetPointText", place->transform(), kLabelTextSize[l], kGold, TextAnchor::MiddleCenter);
    auto* animator = place->gameObject().AddComponent<Animator>(GetPointLabelController());
    animator->AddEventHandler(animator, "OnEndGetPoint",
                              [animator](const AnimationEvent&) { animator->gameObject().SetActive(false); });
    place->gameObject().SetActive(false);
    manager->getPointAnimatorArray[l] = animator;
    manager->getPointTextArray[l] = text;
  }
  screen.pointEffects = manager;
  screen.battle->pointEffects = manager;
}

// ---- The point effects follow the screen's turns ----

void FollowTurns(MainScreen& screen) {
  Ref<PointEffectManager> points = screen.pointEffects;
  if (screen.orientationChecker)
    screen.orientationChecker->OnChangeDeviceOrientation().AddListener([points](DeviceOrientation o) {
      if (points) points->OnChangeDeviceOrientation(o);
    });
}

}  // namespace

namespace MainSceneBuilder {

void BuildSkills(MainScreen& screen) {
  BuildSkillButtons(screen);
  BuildSkillUpgradeRows(screen);
  BuildStatus(screen);
  BuildPointEffects(screen);
  FollowTurns(screen);
}

}  // namespace MainSceneBuilder

}  // namespace qv
