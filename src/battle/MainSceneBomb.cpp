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
// In landscape the panel stands over the rebirth button, the bomb and its stock above the use button; the
// portrait field leaves no room above the button (the hero and the boss stand there), so the panel lies flat on
// the button's row beside it, the bomb, the stock and the use button side by side, left of the shot button.
constexpr std::array<Vector2, 2> kPanelSize{Vector2(190, 128), Vector2(232, 64)};
constexpr std::array<Vector2, 2> kPanelCorner{
    // its lower left corner
    Vector2(BattleControls::Left,
            BattleControls::Bottom[kLandscape] + BattleControls::RebirthSize.y + BattleControls::Gap),
    Vector2(BattleControls::Left + BattleControls::RebirthSize.x + BattleControls::Gap,
            BattleControls::Bottom[kPortrait])};
constexpr float kStockGap = 10;  // between the panel and the stock's pop-up over it
constexpr std::array<float, 2> kIconSize{56, 40};
constexpr std::array<Vector2, 2> kUseSize{Vector2(150, 46), Vector2(84, 48)};
constexpr float kInset = 8;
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
  const Vector2 size = kPanelSize[l];
  auto* panel = Node("BombPanel", area.transform());
  panel->Place({0, 0}, {0, 0}, kPanelCorner[l] + size / 2, size);
  panel->gameObject().AddComponent<Image>()->SetColor(kBand);
  auto* animator = panel->gameObject().AddComponent<Animator>(MainScreenClips::TelopBandController());
  MainScreenClips::DeactivateWhenHidden(*animator);

  // The bomb at the upper (portrait: the) left, its stock right of it up to the panel's edge (portrait: the use
  // button), the use button along the lower edge (portrait: at the right).
  const bool flat = l == static_cast<std::size_t>(kPortrait);
  const float iconSize = kIconSize[l];
  const Vector2 useSize = kUseSize[l];
  const Vector2 rowAnchor = flat ? Vector2(0, 0.5f) : Vector2(0, 1);
  const float rowY = flat ? 0 : -iconSize / 2 - kInset;
  auto* icon = Node("BombIcon", panel->transform());
  icon->Place(rowAnchor, rowAnchor, {iconSize / 2 + kInset, rowY}, {iconSize, iconSize});
  auto* image = icon->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(kBombSprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  auto* count = Node("BombCount", panel->transform());
  const float countRight = flat ? useSize.x + 2 * kInset : kInset;
  count->Place({0, rowAnchor.y}, {1, rowAnchor.y}, {(iconSize + 2 * kInset - countRight) / 2, rowY},
               {-iconSize - 2 * kInset - countRight, flat ? size.y : iconSize});
  Text* countText = TextOn(*count, kCountSize, Color::White());

  auto* use = Node("UseButton", panel->transform());
  if (flat)
    use->Place({1, 0.5f}, {1, 0.5f}, {-useSize.x / 2 - kInset, 0}, useSize);
  else
    use->Place({0.5f, 0}, {0.5f, 0}, {0, useSize.y / 2 + kInset}, useSize);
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
    places[l] = {{0, 0},
                 {kPanelCorner[l].x + kPanelSize[l].x / 2,
                  kPanelCorner[l].y + kPanelSize[l].y + kStockGap + ValueInformationView::Size.y / 2}};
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
