// The main scene's dated decorations: a garland hung along the lower edge of each layout's top band from the first
// of December until the 26th begins. The window is read once, as the scene is built, on the game's local clock.
#include <array>
#include <string>

#include "battle/MainScene.h"
#include "goals/limitedtime/LimitedTimeData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

constexpr const char* kGarlandSprite = "UI/Seasonal/Garland";
constexpr const char* kGarlandBegin = "12-1";
constexpr const char* kGarlandEnd = "12-26";
// The garland's pieces side by side and their height, by layout. Its hooks sit on the band's lower edge and it hangs
// over the sky below, clear of the band's texts.
constexpr std::array<int, 2> kPieces{2, 1};
constexpr std::array<float, 2> kHeight{56, 64};
constexpr float kHookOverlap = 10;

GameObject* Garland(RectTransform& band, std::size_t l) {
  auto* garland = Node("Garland", band.transform());
  garland->Place({0, 0}, {1, 0}, {0, kHookOverlap}, {0, kHeight[l]}, {0.5f, 1});
  for (int i = 0; i < kPieces[l]; ++i) {
    const float left = static_cast<float>(i) / kPieces[l], right = static_cast<float>(i + 1) / kPieces[l];
    auto* piece = Node("Piece" + std::to_string(i + 1), garland->transform());
    piece->Place({left, 0}, {right, 1}, {0, 0}, {0, 0});
    auto* image = piece->gameObject().AddComponent<Image>();
    image->SetSprite(Sprite::FindOrPlaceholder(kGarlandSprite));
    image->SetRaycastTarget(false);  // taps reach the band's buttons through it
  }
  return &garland->gameObject();
}

}  // namespace

namespace MainSceneBuilder {

void BuildLimitedTime(MainScreen& screen) {
  LimitedTimeData garland{kGarlandBegin, kGarlandEnd, {}, {}};
  for (std::size_t l : {std::size_t{kLandscape}, std::size_t{kPortrait}})
    if (screen.topBand[l]) garland.enableArray.push_back(Garland(*screen.topBand[l], l));
  auto* activator = GameObject::Create("LimitedTimeActivator");
  activator->SetActive(false);
  activator->AddComponent<LimitedTimeActivator>()->limitedTimeDataArray = {std::move(garland)};
  activator->SetActive(true);
}

}  // namespace MainSceneBuilder

}  // namespace qv
