// The scenes "VipDialog" and "VipResultDialog" on the dialog kit's window.
//
// The offer: the level's badge with the level beside it and the gauge towards the next level under it (the count
// on the gauge, the next level at its end), the gems one more video pays, the extra gems of the power-ups on a
// strip of their own, and "close" and "watch video" along the bottom.
//
// The result: the badge large in the middle with the level under it, the gauge under that; the gauge's glow, the
// level-up burst round the badge and the "×2" of a doubled reward play in turn. It has no buttons and closes by
// itself.

#include <array>
#include <string>

#include "goals/vip/VipDialogManager.h"
#include "goals/vip/VipResultDialogManager.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiButton.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/ParticleEventReceiver.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr int kCloseId = 71001, kWatchVideoId = 25002;
constexpr float kHeaderBottom = 84;
constexpr Color kTrack = UiKit::Rgb(0xC9C3D8);
constexpr Color kReward = UiKit::Rgb(0xD9487E);
constexpr Color kExtraStrip = UiKit::Rgb(0xFFF1C9);
constexpr Color kDoubled = UiKit::Rgb(0xFF6B6B);
constexpr float kEffectSeconds = 1.2f;

std::vector<SpritePtr> LevelSprites() {
  std::vector<SpritePtr> sprites;
  for (int level = 1; level <= 4; ++level)
    sprites.push_back(Sprite::FindOrPlaceholder("UI/Vip/Level" + std::to_string(level)));
  return sprites;
}

float InnerWidth(const DialogKit::DialogDesign& design, std::size_t layout) {
  return (layout == DialogKit::kLandscape ? design.landscapeSize.x : design.portraitSize.x) - 56;
}

// From the window's top centre: x across, `top` down.
void FromTop(RectTransform& rect, float x, float top, Vector2 size, Vector2 pivot = {0.5f, 1}) {
  rect.Place({0.5f, 1}, {0.5f, 1}, {x, -top}, size, pivot);
}

Image* Icon(Transform& parent, float x, float top, float size) {
  Image* icon = UiKit::Box("Icon", parent, Color::White());
  icon->SetSprite(Sprite::FindOrPlaceholder("UI/Vip/Level1"));
  icon->SetPreserveAspect(true);
  FromTop(*icon->rectTransform(), x, top, {size, size});
  return icon;
}

// A gauge of the ads towards the next level, the count on it.
struct Gauge {
  GaugeX* gauge = nullptr;
  Text* count = nullptr;
};

Gauge AddGauge(Transform& parent, float x, float top, Vector2 size, Vector2 pivot = {0.5f, 1}) {
  Image* track = UiKit::Box("Gauge", parent, kTrack, false);
  FromTop(*track->rectTransform(), x, top, size, pivot);
  auto* bar = GameObject::Create("Bar", &track->transform())->AddComponent<RectTransform>();
  bar->gameObject().AddComponent<Image>()->SetColor(UiKit::kGold);
  bar->Place({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0.5f});  // grows from the left
  Gauge g;
  g.gauge = track->gameObject().AddComponent<GaugeX>();
  g.gauge->gauge = bar;
  g.count = UiKit::Label("CountText", track->transform(), static_cast<int>(size.y * 0.8f), UiKit::kInk);
  return g;
}

// An effect that shows a picture (or a text) with sparks for kEffectSeconds and then reports its end; hidden until
// played.
ParticleEventReceiver* AddEffect(Transform& parent, const std::string& name, Vector2 centreFromTop, Vector2 size,
                                 const char* sprite, Color sparks) {
  auto* rect = UiKit::Node(name, parent);
  FromTop(*rect, centreFromTop.x, centreFromTop.y, size, {0.5f, 0.5f});
  if (sprite) {
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetSprite(Sprite::FindOrPlaceholder(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
  }
  auto* sparkObject = GameObject::Create("Sparks", &rect->transform());
  sparkObject->AddComponent<RectTransform>();
  if (auto* particles = Particles::Add(*sparkObject)) {
    particles->main.loop = false;
    particles->main.duration = kEffectSeconds;
    particles->main.startLifetime = kEffectSeconds;
    particles->main.startSpeed = MinMaxCurve::TwoConstants(1.0f, 2.5f);
    particles->main.startSize = MinMaxCurve::TwoConstants(0.06f, 0.12f);
    particles->main.startColor = sparks;
    particles->main.useUnscaledTime = true;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, 24}};
    particles->shape.angle = 360;
    particles->SetSortingOrder(DialogKit::kDialogSortingOrder + 1);
  }
  auto* receiver = rect->gameObject().AddComponent<ParticleEventReceiver>();
  rect->gameObject().SetActive(false);
  return receiver;
}

// Both dialogs: the kit's window without its body text, the dialog's component with the level sprites, and
// `fill(dialog, window, inside, width)` for each layout.
template <class Dialog, class Fill>
void BuildLevelDialog(const DialogKit::DialogDesign& design, const char* componentName, Fill fill) {
  DialogKit::DialogView view = DialogKit::Build(design);
  auto* dialog = GameObject::Create(componentName)->AddComponent<Dialog>();
  dialog->iconSpriteArray = LevelSprites();
  for (std::size_t l = 0; l < view.windows.size(); ++l) {
    const DialogKit::DialogWindow& w = view.windows[l];
    w.body->gameObject().SetActive(false);
    fill(*dialog, w, w.window->transform(), InnerWidth(design, l));
  }
  DialogKit::Attach(view, *dialog);
}

}  // namespace

void BuildVipDialog(Scene) {
  using namespace DialogKit;
  const DialogDesign design{.name = "VipDialog",
                            .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::VipDialog)),
                            .body = " ",
                            .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close},
                                        {"YesButton", UiWord(kWatchVideoId), ButtonRole::Yes}},
                            .landscapeSize = {700, 500},
                            .portraitSize = {580, 540}};
  BuildLevelDialog<VipDialogManager>(
      design, "VipDialogManager", [](VipDialogManager& d, const DialogWindow& w, Transform& inside, float width) {
        VipDialogManager* dialog = &d;
        constexpr float kIconSize = 112;
        const float left = -width / 2;
        dialog->iconImageArray.emplace_back(Icon(inside, left + kIconSize / 2, kHeaderBottom + 16, kIconSize));
        const float columnLeft = left + kIconSize + 20;
        const float columnWidth = width / 2 - columnLeft;
        Text* level = UiKit::Label("LevelText", inside, 34, kBodyColor, TextAnchor::MiddleLeft);
        FromTop(*level->rectTransform(), columnLeft, kHeaderBottom + 18, {columnWidth, 48}, {0, 1});
        dialog->levelTextArray.emplace_back(level);
        constexpr float kNextWidth = 64;
        const Gauge gauge =
            AddGauge(inside, columnLeft, kHeaderBottom + 82, {columnWidth - kNextWidth - 8, 28}, {0, 1});
        dialog->gaugeArray.emplace_back(gauge.gauge);
        dialog->countTextArray.emplace_back(gauge.count);
        Text* next = UiKit::Label("RemainingText", inside, 24, kBodyColor, TextAnchor::MiddleRight);
        FromTop(*next->rectTransform(), width / 2 - kNextWidth, kHeaderBottom + 80, {kNextWidth, 32}, {0, 1});
        dialog->remainingTextArray.emplace_back(next);

        Text* reward = UiKit::Label("RewardText", inside, 32, kReward);
        FromTop(*reward->rectTransform(), 0, kHeaderBottom + 150, {width, 50});
        dialog->rewardTextArray.emplace_back(reward);

        Image* strip = UiKit::Box("AddVipBonus", inside, kExtraStrip, false);
        FromTop(*strip->rectTransform(), 0, kHeaderBottom + 212, {width, 44});
        Text* extra = UiKit::Label("AddVipBonusText", strip->transform(), 22, kBodyColor);
        dialog->addVipBonusTextArray.emplace_back(extra);

        Button* yes = w.Find("YesButton");
        yes->onClick().AddListener([dialog] { dialog->OnYes(); });
        dialog->yesButtonArray.emplace_back(yes);
        w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
      });
}

void BuildVipResultDialog(Scene) {
  using namespace DialogKit;
  const DialogDesign design{.name = "VipResultDialog",
                            .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::VipResultDialog)),
                            .body = " ",
                            .landscapeSize = {600, 380},
                            .portraitSize = {540, 400}};
  BuildLevelDialog<VipResultDialogManager>(
      design, "VipResultDialogManager",
      [](VipResultDialogManager& d, const DialogWindow&, Transform& inside, float width) {
        VipResultDialogManager* dialog = &d;
        constexpr float kIconSize = 128;
        constexpr float kIconTop = kHeaderBottom + 16;
        dialog->iconImageArray.emplace_back(Icon(inside, 0, kIconTop, kIconSize));
        Text* level = UiKit::Label("LevelText", inside, 36, kBodyColor);
        FromTop(*level->rectTransform(), 0, kIconTop + kIconSize + 4, {width, 48});
        dialog->levelTextArray.emplace_back(level);
        constexpr float kGaugeTop = kIconTop + kIconSize + 64;
        const Vector2 gaugeSize{std::min(width, 380.0f), 30};
        const Gauge gauge = AddGauge(inside, 0, kGaugeTop, gaugeSize);
        dialog->gaugeArray.emplace_back(gauge.gauge);
        dialog->countTextArray.emplace_back(gauge.count);

        dialog->gaugeUpEffectArray.emplace_back(AddEffect(inside, "GaugeUpEffect", {0, kGaugeTop + gaugeSize.y / 2},
                                                          {gaugeSize.x, 60}, nullptr, UiKit::kGold));
        dialog->evolutionEffectArray.emplace_back(AddEffect(inside, "EvolutionEffect", {0, kIconTop + kIconSize / 2},
                                                            {kIconSize * 1.6f, kIconSize * 1.6f},
                                                            "Effects/ReinforceEffect", UiKit::kGold));
        ParticleEventReceiver* doubled = AddEffect(inside, "DoubleVipBonusEffect",
                                                   {kIconSize, kIconTop + kIconSize / 2}, {120, 80}, nullptr, kDoubled);
        UiKit::Label("Text", doubled->transform(), 48, kDoubled)->SetText("×2");
        dialog->doubleVipBonusEffectArray.emplace_back(doubled);
      });
}

}  // namespace qv
