#include "battle/enemy/EnemyHud.h"

#include "battle/enemy/EnemyManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;
using namespace UiKit;

namespace {

// Sizes in canvas units.
constexpr Vector2 kHpGaugeSize{420, 30};
constexpr Vector2 kTimerGaugeSize{300, 28};  // its time's digits stand inside the frame
constexpr Vector2 kSubGaugeSize{96, 14};
// The longest name ("Crystal Cave Overlord") fits it; any wider, it reaches over a landscape quest's boss.
constexpr Vector2 kNamePlateSize{460, 40};
constexpr float kFrame = 3;
constexpr int kNameSize = 30, kHpSize = 20, kTimerSize = 20;

constexpr Color kSubHp = Rgb(0x5CC98A);

// A picture of the display only: taps go through it to the field (the gauges sit over the enemies).
void Decor(RectTransform& rect, Color color) {
  auto* image = rect.gameObject().AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
}

// An ink-framed track with a bar that grows from the left.
GaugeX* Gauge(const char* name, RectTransform& place, Vector2 size, Color barColor) {
  Decor(place, kInk);
  auto* track = Node("Track", place.transform());
  track->Stretch();
  track->SetOffsetMin({kFrame, kFrame});
  track->SetOffsetMax({-kFrame, -kFrame});
  Decor(*track, kTrack);
  auto* bar = Node(name, track->transform());
  // A fixed length (not stretched), so that a copy measures the same length before its first layout.
  bar->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {size.x - 2 * kFrame, size.y - 2 * kFrame}, {0, 0.5f});
  Decor(*bar, barColor);
  auto* gauge = place.gameObject().AddComponent<GaugeX>();
  gauge->gauge = bar;
  return gauge;
}

}  // namespace

EnemyHud EnemyHud::Build(RectTransform& area, float top, float middle) {
  EnemyHud hud;
  auto* root = Node("EnemyHud", area.transform());
  root->Stretch();

  auto* name = Node("EnemyName", root->transform());
  name->Place({0.5f, 1}, {0.5f, 1}, {middle, -top - 20}, kNamePlateSize);
  // The name stands on a plate, over a light or a dark sky alike.
  Box("Plate", name->transform(), kPlate)->rectTransform()->Stretch();
  hud.nameText = Label("Text", name->transform(), kNameSize, kOnDark);
  hud.namePlate = name;

  auto* hp = Node("EnemyHP", root->transform());
  hp->Place({0.5f, 1}, {0.5f, 1}, {middle, -top - 62}, kHpGaugeSize);
  hud.hpGauge = Gauge("Bar", *hp, kHpGaugeSize, kCoral);
  hud.hpText = Label<TextWithCountUpInfiniteFloatLocalize>("HPText", hp->transform(), kHpSize, kInk);
  hud.hpText->SetFontStyle(platform::FontStyle::Bold);  // ink on the coral bar reads as large text
  hud.hpText->isFloat = false;

  hud.bossTimer = Node("BossTimer", root->transform());
  hud.bossTimer->Place({0.5f, 1}, {0.5f, 1}, {middle, -top - 100}, kTimerGaugeSize);
  hud.bossTimerGauge = Gauge("Bar", *hud.bossTimer, kTimerGaugeSize, kGold);
  hud.bossTimerText = Label("TimerText", hud.bossTimer->transform(), kTimerSize, kInk);
  hud.bossTimerText->SetFontStyle(platform::FontStyle::Bold);  // as the HP's digits
  hud.bossTimer->gameObject().SetActive(false);

  hud.subGaugeParent = Node("SubEnemyGauges", root->transform());
  hud.subGaugeParent->Stretch();
  auto* subTemplate = Node("SubEnemyHP", hud.subGaugeParent->transform());
  subTemplate->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kSubGaugeSize);
  hud.subGaugeTemplate = Gauge("Bar", *subTemplate, kSubGaugeSize, kSubHp);
  subTemplate->gameObject().SetActive(false);
  return hud;
}

void EnemyHud::AttachTo(EnemyManager& manager, int layout) const {
  const auto i = static_cast<std::size_t>(layout);
  manager.enemyNamePlateArray[i] = &namePlate->gameObject();
  manager.enemyNameTextArray[i] = nameText;
  manager.hpGaugeArray[i] = hpGauge;
  manager.hpTextArray[i] = hpText;
  manager.bossTimerGaugeArray[i] = bossTimerGauge;
  manager.bossTimerTextArray[i] = bossTimerText;
  manager.hpGaugeTemplateArray[i] = subGaugeTemplate;
  manager.hpGaugeParentArray[i] = &subGaugeParent->transform();
}

}  // namespace qv
