// The main scene's bomb: in each layout a panel at the playfield's lower left (the bomb, the stock and the use
// button with its lock for the bosses it may not be used on), the thrown bomb that bursts over the boss, and the
// enemies' calls into the stage (the companion enemy), the bomb and the dialog queue.
#include <array>
#include <string>

#include "battle/MainScene.h"
#include "battle/bomb/BombClips.h"
#include "battle/bomb/BombManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "growth/upgrade/ValueInformationView.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/menu/MainScreenClips.h"
#include "presentation/menu/TelopManager.h"
#include "presentation/widgets/ButtonWithText.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

constexpr int kCountFormatId = 15010, kUseId = 15011, kUsingId = 15012;
const std::string kBombSprite = "UI/ItemIcons/Bomb";

// ---- Places, in canvas units (landscape, portrait) ----
constexpr std::array<float, 2> kPanelBottom{196, 214};  // over the rebirth button
constexpr Vector2 kPanelSize{190, 128};
constexpr float kStockGap = 10;  // between the panel and the stock's pop-up over it
constexpr float kIconSize = 56;
constexpr Vector2 kUseSize{150, 46};
constexpr int kCountSize = 22, kUseTextSize = 24;
constexpr int kBombSortingOrder = 60;  // over the boss

constexpr Color kLock = WithAlpha(kInk, 0.75f);

// A padlock drawn over the use button: a dimmed cover, the lock's body and its shackle.
GameObject* LockMark(RectTransform& button) {
  auto* cover = Node("LastBossLock", button.transform());
  cover->Stretch();
  cover->gameObject().AddComponent<Image>()->SetColor(kLock);
  auto* shackle = Node("Shackle", cover->transform());
  shackle->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {18, 18});
  shackle->gameObject().AddComponent<Image>()->SetColor(kGold);
  auto* hole = Node("Hole", shackle->transform());
  hole->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -2}, {8, 12});
  hole->gameObject().AddComponent<Image>()->SetColor(kInk);
  auto* body = Node("Body", cover->transform());
  body->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6}, {28, 20});
  body->gameObject().AddComponent<Image>()->SetColor(kGold);
  return &cover->gameObject();
}

void BuildPanel(BombManager& bomb, RectTransform& area, std::size_t l) {
  auto* panel = Node("BombPanel", area.transform());
  panel->Place({0, 0}, {0, 0}, {kPanelSize.x / 2 + 20, kPanelBottom[l] + kPanelSize.y / 2}, kPanelSize);
  panel->gameObject().AddComponent<Image>()->SetColor(kBand);
  auto* animator = panel->gameObject().AddComponent<Animator>(MainScreenClips::TelopBandController());
  MainScreenClips::DeactivateWhenHidden(*animator);

  auto* icon = Node("BombIcon", panel->transform());
  icon->Place({0, 1}, {0, 1}, {kIconSize / 2 + 10, -kIconSize / 2 - 8}, {kIconSize, kIconSize});
  auto* image = icon->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(kBombSprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  auto* count = Node("BombCount", panel->transform());
  count->Place({0, 1}, {1, 1}, {kIconSize / 2 + 10, -kIconSize / 2 - 8}, {-kIconSize - 24, kIconSize});
  Text* countText = TextOn(*count, kCountSize, Color::White());

  auto* use = Node("UseButton", panel->transform());
  use->Place({0.5f, 0}, {0.5f, 0}, {0, kUseSize.y / 2 + 10}, kUseSize);
  auto* face = use->gameObject().AddComponent<Image>();
  face->SetColor(kOrange);
  auto* button = ButtonOn<ButtonWithText>(*use, *face);
  auto* caption = Node("Text", use->transform());
  caption->Stretch();
  button->textObject = TextOn(*caption, kUseTextSize, kInk);
  GameObject* lock = LockMark(*use);

  bomb.bombPanelAnimatorArray.emplace_back(animator);
  bomb.bombCountTextArray.emplace_back(countText);
  bomb.useButtonArray.emplace_back(button);
  bomb.lastBossLockObjectArray.emplace_back(lock);
}

// The thrown bomb, over the boss's place.
GameObject* ThrownBomb(Vector3 at) {
  auto* object = GameObject::Create("Bomb");
  object->transform().SetLocalPosition(at);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::FindOrPlaceholder(kBombSprite));
  renderer->SetSortingOrder(kBombSortingOrder);
  object->AddComponent<Animator>(BombClips::BlastController());
  object->SetActive(false);
  return object;
}

}  // namespace

namespace MainSceneBuilder {

void BuildBomb(MainScreen& screen) {
  EnemyManager* enemies = screen.enemies;
  // Filled while asleep, so it wakes with its parts.
  auto* holder = GameObject::Create("BombManager");
  holder->SetActive(false);
  auto* bomb = holder->AddComponent<BombManager>();
  bomb->usingText = UiWord(kUsingId);
  bomb->unUsingText = UiWord(kUseId);
  bomb->bombCountTextFormat = UiWord(kCountFormatId);
  for (std::size_t l = 0; l < 2; ++l)
    if (screen.backUI[l]) BuildPanel(*bomb, *screen.backUI[l], l);
  // The stock's pop-up just over each panel.
  std::array<Transform*, 2> areas{};
  std::array<ValueInformationView::Place, 2> places{};
  for (std::size_t l = 0; l < 2; ++l) {
    areas[l] = screen.backUI[l] ? &screen.backUI[l]->transform() : nullptr;
    places[l] = {
        {0, 0}, {kPanelSize.x / 2 + 20, kPanelBottom[l] + kPanelSize.y + kStockGap + ValueInformationView::Size.y / 2}};
  }
  bomb->valueInformation =
      ValueInformationView::Build(*holder, "BombStockInformation", areas, places, kBombSprite, UiKit::kGold);
  bomb->bomb = ThrownBomb(enemies ? enemies->bossPosition : Vector3{1.8f, 0.5f, 0});
  holder->SetActive(true);
  screen.bomb = bomb;
  screen.battle->bomb = bomb;
  bomb->battle = screen.battle;

  if (!enemies) return;

  // The stage shows the enemy's panels from the first stage on and the boss's timer while a boss fights.
  if (StageManager* stage = screen.stage) {
    stage->telopManager = screen.telop;
    for (auto& name : enemies->enemyNameTextArray)
      if (Text* text = name.Get(); text && text->transform().parent())
        if (Transform* hud = text->transform().parent()->parent())
          stage->enemyInfoObjectArray.emplace_back(&hud->gameObject());
    for (auto& gauge : enemies->bossTimerGaugeArray)
      if (gauge) stage->bossTimerObjectArray.emplace_back(&gauge->gameObject());
  }
}

}  // namespace MainSceneBuilder

}  // namespace qv
