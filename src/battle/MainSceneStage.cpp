// The main scene's stage band: in each layout's stage slot of the top band, the stage label over the phase gauge
// with its fraction text.
#include <string>

#include "battle/MainScene.h"
#include "battle/stage/StageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/TextWithCountUpFloat.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr float kGaugeBarHeight = 22;
constexpr int kStageTextSize = 26, kGaugeTextSize = 16;
constexpr Color kGaugeBack(0x2E / 255.0f, 0x2D / 255.0f, 0x52 / 255.0f);
constexpr Color kGaugeFill(0xFF / 255.0f, 0x6B / 255.0f, 0x6B / 255.0f);
constexpr Color kBandText(1, 0xD9 / 255.0f, 0x3D / 255.0f);

// The gauge's fill follows the fraction its text shows while counting.
class PhaseGaugeFill final : public Component {
 public:
  Ref<TextWithCountUpFloat> text;
  Ref<Image> fill;
  void LateUpdate() override {
    if (text && fill) fill->SetFillAmount(text->Value());
  }
};

RectTransform* Node(const std::string& name, Transform& parent) {
  return GameObject::Create(name, &parent)->AddComponent<RectTransform>();
}

template <class T>
T* Label(RectTransform& place, int size, Color color) {
  auto* t = place.gameObject().AddComponent<T>();
  if (LanguageManager::ExistsInstance()) t->SetFont(LanguageManager::Instance()->Font());
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleLeft);
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

namespace MainSceneBuilder {

void BuildStageBand(MainScreen& screen) {
  if (!screen.stage) screen.stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
  StageManager* stage = screen.stage;
  for (std::size_t l = 0; l < 2; ++l) {
    RectTransform* slot = screen.topBandSlots[l][0];
    if (!slot) continue;
    auto* label = Node("StageText", slot->transform());
    label->Place({0, 0.4f}, {1, 1}, {0, 0}, {0, 0});
    auto* stageText = Label<Text>(*label, kStageTextSize, Color::White());
    stage->stageTextArray.push_back(stageText);

    auto* gauge = Node("PhaseGauge", slot->transform());
    gauge->Place({0, 0}, {1, 0}, {0, 0}, {0, kGaugeBarHeight}, {0.5f, 0});
    gauge->gameObject().AddComponent<Image>()->SetColor(kGaugeBack);
    auto* fillRect = Node("Fill", gauge->transform());
    fillRect->Stretch();
    fillRect->SetOffsetMin({2, 2});
    fillRect->SetOffsetMax({-2, -2});
    auto* fill = fillRect->gameObject().AddComponent<Image>();
    fill->SetColor(kGaugeFill);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    auto* textRect = Node("EnemyCountText", gauge->transform());
    textRect->Stretch();
    textRect->SetOffsetMin({8, 0});
    auto* count = Label<TextWithCountUpFloat>(*textRect, kGaugeTextSize, kBandText);
    auto* follower = gauge->gameObject().AddComponent<PhaseGaugeFill>();
    follower->text = count;
    follower->fill = fill;
    stage->enemyCountTextArray.push_back(count);
  }
}

}  // namespace MainSceneBuilder

}  // namespace qv
