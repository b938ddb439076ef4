// The main screen's VIP button in both layouts, under the currencies (landscape: under the top band, beside the
// menu's buttons and above the boss's retreat button; portrait: between the retreat button and the menu's buttons,
// clear of the enemy's gauges): the player's VIP badge and level, and under them "free gems" or the wait's
// countdown.
// Its manager saves through the scene's driver and closes the upgrade menu after a reward.
#include <array>
#include <string>

#include "battle/BattleStatistics.h"
#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "goals/vip/VipManager.h"
#include "goals/vip/VipNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

// The button's upper right corner from the canvas's upper right corner, and its size, by layout.
constexpr std::array<Vector2, 2> kCorner{Vector2(-168, -100), Vector2(-8, -300)};
constexpr std::array<Vector2, 2> kSize{Vector2(148, 80), Vector2(152, 68)};
constexpr std::array<int, 2> kLevelSize{18, 20};
constexpr std::array<int, 2> kStateSize{16, 18};
constexpr float kBadgeShare = 0.58f;  // of the height: the badge and the level; the rest: the state

Button* VipButton(Transform& canvas, std::size_t l, VipManager& manager) {
  auto* rect = Node("VipButton", canvas);
  rect->Place({1, 1}, {1, 1}, kCorner[l], kSize[l], {1, 1});
  Image* face = Box("Face", rect->transform(), Color::White(), true);
  face->rectTransform()->Stretch();
  DialogKit::StyleButton(*face, DialogKit::ButtonRole::Other);
  auto* button = ButtonOn(*rect, *face);

  auto* top = Node("VipNode", rect->transform());
  top->Place({0, 1 - kBadgeShare}, {1, 1}, {0, 0}, {-12, -8});
  auto* node = top->gameObject().AddComponent<VipNode>();
  for (int level = 1; level <= 4; ++level)
    node->iconSpriteArray.push_back(Sprite::FindOrPlaceholder("UI/Vip/Level" + std::to_string(level)));
  const float badge = kSize[l].y * kBadgeShare - 8;
  Image* icon = Box("Icon", top->transform(), Color::White());
  icon->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {badge / 2, 0}, {badge, badge});
  icon->SetPreserveAspect(true);
  node->iconImage = icon;
  auto* levelRect = Node("LevelText", top->transform());
  levelRect->Place({0, 0}, {1, 1}, {badge / 2 + 2, 0}, {-badge - 4, 0});
  node->levelText = OneLineText(*levelRect, kLevelSize[l], kInk, TextAnchor::MiddleCenter);

  auto* stateRect = Node("Text", rect->transform());
  stateRect->Place({0, 0}, {1, 1 - kBadgeShare}, {0, 4}, {-8, -4});
  Text* state = OneLineText(*stateRect, kStateSize[l], kInk, TextAnchor::MiddleCenter);
  manager.vipButtonTextArray.emplace_back(state);
  button->onClick().AddListener([m = Ref<VipManager>(&manager)] {
    if (m) m->OnOpenVip();
  });
  return button;
}

}  // namespace

namespace MainSceneBuilder {

void BuildVip(MainScreen& screen) {
  auto* manager = GameObject::Create("VipManager")->AddComponent<VipManager>();
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    manager->vipButtonArray.emplace_back(VipButton(screen.canvases[l]->transform(), l, *manager));
  }
  Ref<GameManager> driver(screen.gameManager);
  manager->links.addStatistics = [battle = screen.battle](StatisticsCategory category) {
    CountStatistic(battle.get(), category, InfiniteFloat::One());
  };
  manager->links.saveData = [driver] {
    if (driver) driver->SaveData(false);
  };
  // The menus are built after the button: the driver's slot reaches them.
  manager->links.closeMenu = [driver] {
    if (driver && driver->closeMenu) driver->closeMenu();
  };
  screen.vip = manager;
}

}  // namespace MainSceneBuilder

}  // namespace qv
