// The main scene's rewards: the bonus presenter, the comeback button of each layout (left, under the telop band;
// shown while a credit waits) and the regular-bonus visitor in the world, beside the hero's path. The driver reaches
// them through the scene's context.
#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/bonus/BonusClips.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/UiKit.h"
#include "services/ads/AdManager.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

// The comeback button, by layout (landscape 0, portrait 1): its sprite and size, and its place from the canvas's
// upper left corner (canvas units; below the top band and the telop band, in portrait also below the enemy gauge).
const std::array<const char*, 2> kComebackSprites{"Bonus/ComebackButton", "Bonus/ComebackButtonPortrait"};
constexpr std::array<float, 2> kComebackSize{160, 128};
constexpr std::array<Vector2, 2> kComebackPlace{Vector2(24, -176), Vector2(16, -264)};

// The visitor in the world: where it stands (on the ground, ahead of the hero), its size and collider.
constexpr Vector3 kVisitorPosition{-1.2f, -0.15f, 0};
constexpr float kVisitorSize = 1.6f;
constexpr float kVisitorTapRadius = 0.7f;
constexpr int kVisitorSortingOrder = 20;

// The visitor's voices, one picked per tap.
const std::vector<std::string> kRegularlyBonusVoices{"Sounds/Voice/1_121_voice", "Sounds/Voice/1_122_voice"};

Button* ComebackButton(Canvas& canvas, int layout) {
  auto l = static_cast<std::size_t>(layout);
  auto* parent = Node("ComebackBonus", canvas.transform());
  parent->Place({0, 1}, {0, 1}, kComebackPlace[l], {kComebackSize[l], kComebackSize[l]}, {0, 1});
  auto* rect = Node("ComebackButton", parent->transform());
  rect->Stretch();
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(kComebackSprites[l]));
  image->SetPreserveAspect(true);
  auto* button = ButtonOn(*rect, *image);
  rect->gameObject().AddComponent<Animator>(BonusClips::ComebackButtonController());
  parent->gameObject().SetActive(false);
  return button;
}

Animator* Visitor() {
  auto* object = GameObject::Create(RegularlyBonusManager::CharacterName);
  object->transform().SetLocalPosition(kVisitorPosition);
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::FindOrPlaceholder("Bonus/miboBou"));
  sprite->SetSize({kVisitorSize, kVisitorSize});
  sprite->SetSortingOrder(kVisitorSortingOrder);
  auto* collider = object->AddComponent<CircleCollider2D>();
  collider->SetRadius(kVisitorTapRadius);
  collider->SetTrigger(true);
  auto* animator = object->AddComponent<Animator>(BonusClips::VisitorController());
  BonusClips::DeactivateWhenHidden(*animator);
  object->SetActive(false);
  return animator;
}

}  // namespace

namespace MainSceneBuilder {

void BuildBonus(MainScreen& screen) {
  // The roulette's points sectors show what the presenter grants at this stage.
  if (screen.stage)
    RouletteDialogManager::links().stageCount = [stage = Ref<StageManager>(screen.stage)] {
      return stage ? stage->StageCount() : 1;
    };

  auto* presenter = GameObject::Create("BonusPresentManager")->AddComponent<BonusPresentManager>();

  auto* comeback = GameObject::Create("ComebackBonusManager")->AddComponent<ComebackBonusManager>();
  ComebackBonusConfirmDialogManager::links().comebackBonus = [comeback = Ref<ComebackBonusManager>(comeback)] {
    return comeback ? comeback->CurrentBonus() : InfiniteFloat();
  };
  comeback->mainCamera = screen.camera;
  for (int layout : {kLandscape, kPortrait})
    if (Canvas* canvas = screen.canvases[static_cast<std::size_t>(layout)])
      comeback->comebackBonusButtonArray.push_back(ComebackButton(*canvas, layout));

  auto* regularly = GameObject::Create("RegularlyBonusManager")->AddComponent<RegularlyBonusManager>();
  regularly->mainCamera = screen.camera;
  regularly->telopManager = screen.telop;
  regularly->voiceListRegularlyBonus = kRegularlyBonusVoices;
  regularly->bonusCharacterAnimator = Visitor();

  if (GameManager* driver = screen.gameManager) {
    driver->voiceListRegularlyBonus = kRegularlyBonusVoices;
    regularly->setUpdateAction = [driver = Ref<GameManager>(driver)](std::function<void()> action) {
      if (driver) driver->SetUpdateAction(std::move(action));
    };
  }
  // A rewarded video stops the hero's tapping while it plays.
  AdManager::links().resetTapping = [player = Ref<Player>(screen.player)] {
    if (player) player->OnResetTapping();
  };
  screen.bonusPresent = presenter;
  screen.comeback = comeback;
  screen.regularlyBonus = regularly;
  screen.battle->bonusPresent = presenter;
  screen.battle->comeback = comeback;
  screen.battle->regularlyBonus = regularly;
  presenter->battle = comeback->battle = regularly->battle = screen.battle;
}

}  // namespace MainSceneBuilder

}  // namespace qv
