// The main scene's world: the camera rig and the scrolling landscape behind the battle.
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/MainScene.h"
#include "battle/background/BackgroundClips.h"
#include "battle/background/BackgroundManager.h"
#include "battle/background/BackgroundScrollSpeed.h"
#include "battle/background/BackgroundScroller.h"
#include "battle/bomb/BombManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/camera/BattlefieldPlacement.h"
#include "battle/camera/CameraMover.h"
#include "battle/camera/CameraSizeFitter.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/camera/UICameraManager.h"
#include "battle/companion/CompanionManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageClips.h"
#include "battle/stage/StageManager.h"
#include "core/device/DeviceOrientationChecker.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderMaterial.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/CustomFadeMaterial.h"

namespace qv {

using namespace qv::platform;

namespace {

// ---- The landscape, in world units (one tile is as wide as the world the camera shows) ----
constexpr float kTileWidth = 11.36f;
// The sky count is tied to the four fade slots in BuildLandscape: two strips of two tiles fill
// slots 0 to 3. With a third sky tile, slots would be assigned twice and earlier layers lost. The
// ground count has no such tie.
constexpr int kSkyTiles = 2, kGroundTiles = 3;
constexpr float kSkyY = 3.8f, kGroundFarY = 0.2f, kGroundY = -1.8f;
// Each layer's own scroll speed at a run; the background animator's clips scale them together.
constexpr float kSkySpeed = 0.15f, kCloudSpeed = 0.3f, kGroundFarSpeed = 0.5f, kGroundSpeed = 1.5f;
// Leave gaps between these orders: a ground tile's overlay is drawn at its order plus one and the
// soil at minus one, so the near ground takes -11 to -9 and the far ground -20 and -19.
constexpr int kSkyOrder = -30, kCloudOrder = -29, kGroundFarOrder = -20, kGroundOrder = -10;
constexpr float kRainY = 4.5f;
constexpr float kGroundHeight = 3.2f, kSoilDepth = 14, kSoilOverlap = 0.05f;

Transform& Child(const std::string& name, Transform& parent, Vector3 local = {}) {
  auto* object = GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(local);
  return object->transform();
}

// Tiles stand side by side from the strip's origin: index 0 at x 0, index 1 at 11.36, index 2 at
// 22.72. The sprite is left unset here.
SpriteRenderer* Tile(const std::string& name, Transform& strip, int index, int order) {
  Transform& t = Child(name + std::to_string(index), strip, {kTileWidth * static_cast<float>(index), 0, 0});
  auto* renderer = t.gameObject().AddComponent<SpriteRenderer>();
  renderer->SetSortingOrder(order);
  return renderer;
}

// Makes an empty strip at the given height; the caller adds the tiles. The scroller's sizeX has to
// equal the spacing used by Tile, hence the shared constant.
BackgroundScroller* Strip(const std::string& name, Transform& parent, float y, Transform& camera) {
  Transform& strip = Child(name, parent, {0, y, 0});
  auto* scroller = strip.gameObject().AddComponent<BackgroundScroller>();
  scroller->cameraTransform = &camera;
  scroller->sizeX = kTileWidth;
  return scroller;
}

// The effect groups switched by the sky: simple tinted overlays and particles over the playfield.
GameObject* Effect(const std::string& name, Transform& parent) {
  // Groups start switched off, so one that should show from the beginning has to be activated by
  // the caller, as BuildLandscape does with the clouds.
  auto* object = GameObject::Create(name, &parent);
  object->SetActive(false);
  return object;
}

// Under each ground tile, the earth goes on down to the menu in the colour of the ground's lowest row, so a tall
// portrait screen shows soil rather than an empty band.
class GroundSoil final : public Component {
 public:
  Ref<SpriteRenderer> ground, soil;
  void LateUpdate() override {
    if (!ground || !soil) return;
    const SpritePtr& sprite = ground->sprite();
    // Compares sprite pointers, so the texture is read only after the tile's sprite has changed. A
    // sprite that is null or has no texture leaves the last colour in place.
    if (sprite != shown) {
      shown = sprite;
      if (sprite && sprite->texture) {
        // Samples the middle column of the texture's last row, for example row 255 of a texture
        // 256 high. Alpha is then forced to 1, because a see-through edge pixel would make the
        // soil see-through too.
        Color c = sprite->texture->GetPixel(sprite->texture->Width() / 2, sprite->texture->Height() - 1);
        c.a = 1;
        bottom = c;
      }
    }
    soil->SetColor(bottom);
  }

 private:
  SpritePtr shown;
  // An earth brown used until a sprite with a texture has been sampled.
  Color bottom = Color(0.62f, 0.4f, 0.25f);
};

// White lets the renderer's colour show unchanged. The pivot is at the middle of the top edge, so
// a soil sprite sized from it extends downwards from its position.
SpritePtr WhitePixel() {
  static const std::vector<std::uint8_t> white{255, 255, 255, 255};
  return Sprite::Create(Texture::FromRgba(1, 1, white, "white"), {0.5f, 1}, 1);
}

}  // namespace

namespace MainSceneBuilder {

void BuildCamera(MainScreen& screen) {
  auto* rig = GameObject::Create("CameraRig");
  rig->transform().SetLocalPosition({0, 0, -10});
  screen.battle->cameraMover = rig->AddComponent<CameraMover>();
  auto* object = GameObject::Create("Main Camera", &rig->transform());
  object->SetTag("MainCamera");
  screen.camera = object->AddComponent<Camera>();
  screen.camera->SetBackgroundColor(Color(0.18f, 0.176f, 0.322f));
  screen.camera->FitWorldWidth();
  auto controller = std::make_shared<AnimatorController>("MainCamera");
  // Both triggers lead out of any state, so a critical hit or a boss's fall can start while the
  // other clip is playing. An exit time of 1 returns to Idle once the clip has played through,
  // here after 0.25 seconds.
  controller->AddTrigger("Critical");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle", AnimationClip("Idle", 1, true));
  layer.AddState("Critical", AnimationClip("Critical", 0.25f));
  layer.AddAnyStateTransition("Critical").If("Critical");
  layer.AddTransition("Critical", "Idle").ExitTime(1);
  // A boss falls (the stage's moment).
  controller->AddTrigger("DeadBoss");
  // The length comes from the stage's own constant, which keeps the camera's clip in step when
  // that time is changed.
  layer.AddState("DeadBoss", AnimationClip("DeadBoss", StageClips::DeadBossCameraSeconds));
  layer.AddAnyStateTransition("DeadBoss").If("DeadBoss");
  layer.AddTransition("DeadBoss", "Idle").ExitTime(1);
  auto* animator = object->AddComponent<Animator>(controller);
  screen.cameraFitter = object->AddComponent<CameraSizeFitter>();
  auto* main = object->AddComponent<MainCameraManager>();
  main->mainCamera = screen.camera;
  main->cameraAnimator = animator;
  // The canvases are drawn through the same camera.
  object->AddComponent<UICameraManager>()->uiCamera = screen.camera;
}

BackgroundManager* BuildLandscape(Camera& worldCamera) {
  auto* root = GameObject::Create("Backgrounds");
  auto* animator = root->AddComponent<Animator>(BackgroundClips::Controller());
  auto* speed = root->AddComponent<BackgroundScrollSpeed>();
  auto* manager = root->AddComponent<BackgroundManager>();
  manager->backgroundsAnimator = animator;
  Transform& camera = worldCamera.transform();

  // A template only: each sky tile receives its own copy below, so fading one tile does not alter
  // the material of the others.
  auto fade = std::make_shared<Material>(Shader::Find("Custom/TexLerp"));
  // The four sky renderers: the sky's two tiles around the two tiles of a cloud layer that drifts over it
  // (a sky with cloud layers gives them their own sprites; any other sky fills all four).
  BackgroundScroller* sky = Strip("Sky", root->transform(), kSkyY, camera);
  BackgroundScroller* cloudLayer = Strip("SkyClouds", root->transform(), kSkyY, camera);
  std::array<CustomFadeMaterial*, 4> skyLayers{};
  for (int i = 0; i < kSkyTiles; ++i) {
    // The slots run sky, cloud, cloud, sky: tile 0 gives sky slot 0 and cloud slot 1, tile 1 gives
    // sky slot 3 and cloud slot 2.
    for (auto [strip, order, slot] :
         {std::tuple{sky, kSkyOrder, i == 0 ? 0 : 3}, std::tuple{cloudLayer, kCloudOrder, 1 + i}}) {
      SpriteRenderer* tile = Tile(strip->gameObject().name(), strip->transform(), i, order);
      tile->SetSharedMaterial(std::make_shared<Material>(*fade));
      skyLayers[static_cast<std::size_t>(slot)] = tile->gameObject().AddComponent<CustomFadeMaterial>();
    }
  }
  // Appended by slot and not in order of creation, since the position in this array tells the sky
  // tiles (0 and 3) from the cloud tiles (1 and 2).
  for (CustomFadeMaterial* layer : skyLayers) manager->skyFadeArray.push_back(layer);
  BackgroundScroller* far = Strip("GroundFar", root->transform(), kGroundFarY, camera);
  BackgroundScroller* ground = Strip("Ground", root->transform(), kGroundY, camera);
  for (int i = 0; i < kGroundTiles; ++i) {
    // Main and overlay renderers are appended in the same pass, so index i in both arrays of a
    // strip means the same tile. Keep the two pushes together.
    for (auto [strip, order, mains, overlays] :
         {std::tuple{far, kGroundFarOrder, &manager->groundFarFadeArray1, &manager->groundFarFadeArray2},
          std::tuple{ground, kGroundOrder, &manager->groundFadeArray1, &manager->groundFadeArray2}}) {
      SpriteRenderer* tile = Tile(strip->gameObject().name(), strip->transform(), i, order);
      auto* overlay = GameObject::Create("Overlay", &tile->transform())->AddComponent<SpriteRenderer>();
      overlay->SetSortingOrder(order + 1);
      overlay->gameObject().SetActive(false);
      if (strip == ground) {
        auto* soil = GameObject::Create("Soil", &tile->transform())->AddComponent<SpriteRenderer>();
        // Puts the soil's top edge at -3.2 / 2 + 0.05 = -1.55 from the tile's centre, slightly
        // above the tile's lower edge, so no seam shows between them. From there it reaches 14
        // units down.
        soil->transform().SetLocalPosition({0, -kGroundHeight / 2 + kSoilOverlap, 0});
        soil->SetSprite(WhitePixel());
        soil->SetSize({kTileWidth, kSoilDepth});
        // Behind the tile, so the overlapping edge stays hidden by the ground's own picture.
        soil->SetSortingOrder(order - 1);
        auto* fill = tile->gameObject().AddComponent<GroundSoil>();
        fill->ground = tile;
        fill->soil = soil;
      }
      mains->push_back(tile);
      overlays->push_back(overlay);
    }
  }
  // Nearer strips get higher speeds, which gives the depth: at the same scale the ground moves ten
  // times as fast as the sky, 1.5 against 0.15.
  speed->strips = {{sky, kSkySpeed}, {cloudLayer, kCloudSpeed}, {far, kGroundFarSpeed}, {ground, kGroundSpeed}};

  Transform& effects = Child("Effects", root->transform());
  manager->nightUIArray = {Effect("NightUI", effects)};
  manager->nightEffectArray = {Effect("Night", effects)};
  manager->thunderstormsEffectArray = {Effect("Thunderstorms", effects)};
  manager->spaceEffectArray = {Effect("Space", effects)};
  manager->yomiEffectArray = {Effect("Yomi", effects)};
  auto* clouds = Effect("Clouds", effects);
  clouds->SetActive(true);
  manager->noCloudsEffectInverseArray = {clouds};
  auto* rain = GameObject::Create("Rain", &effects);
  rain->transform().SetLocalPosition({0, kRainY, 0});
  auto* particles = rain->AddComponent<ParticleSystem>();
  particles->main.loop = true;
  rain->SetActive(false);
  manager->rain = particles;
  return manager;
}

// Takes the hero and the companion slots from the screen and passes null for whichever is absent;
// the overload below skips nulls.
void BuildBattlefieldPlacement(MainScreen& screen) {
  BuildBattlefieldPlacement(
      screen, screen.player ? &screen.player->transform() : nullptr,
      screen.companionManager ? screen.companionManager->companionPositionsTransform.Get() : nullptr);
}

// Call it after the parts to be placed exist: it registers what the screen holds at that moment,
// including the slots' current children, and a part added later is not picked up. Without an
// orientation checker no placer is made.
void BuildBattlefieldPlacement(MainScreen& screen, Transform* hero, Transform* companionSlots) {
  if (!screen.orientationChecker) return;
  auto* placer = GameObject::Create("BattlefieldPlacer")->AddComponent<BattlefieldPlacer>();
  using Kind = BattlefieldPlacer::Kind;
  if (screen.background) placer->Add(screen.background->transform(), Kind::Ground);
  if (hero) placer->Add(*hero, Kind::Ground);
  // The bomb's blast goes off where the boss stands.
  if (screen.bomb && screen.bomb->bomb) placer->Add(screen.bomb->bomb->transform(), Kind::Facing);
  if (screen.regularlyBonus && screen.regularlyBonus->bonusCharacterAnimator)
    placer->Add(screen.regularlyBonus->bonusCharacterAnimator->transform(), Kind::Ground);
  if (companionSlots)
    for (Transform* slot : companionSlots->children()) placer->Add(*slot, Kind::Air);
  if (screen.enemies) placer->AddEnemies(*screen.enemies);
  screen.orientationChecker->OnChangeDeviceOrientation().AddListener(
      [placer = Ref<BattlefieldPlacer>(placer)](DeviceOrientation o) {
        // Upside-down portrait counts as portrait. An orientation that is neither portrait nor
        // landscape, such as a device lying flat, matches neither test and leaves the placement as
        // it was.
        const bool portrait = o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
        const bool landscape = o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
        if (placer && (portrait || landscape)) placer->Place(portrait);
      });
}

// Connects stage and landscape in both directions: the stage's updates drive the background, and
// the background asks the stage for a stage's data through the lookup.
void BuildBackground(MainScreen& screen) {
  BackgroundManager* manager = BuildLandscape(*screen.camera);
  // An existing stage manager is kept, so the listener is attached to the one the rest of the
  // screen uses; a new one is stored in the screen for later builders.
  if (!screen.stage) screen.stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
  screen.stage->onUpdateStage.AddListener([manager = Ref<BackgroundManager>(manager)](int stage) {
    if (manager) manager->OnUpdateBackground(stage);
  });
  // Yields null once the stage manager is gone, so whoever calls the lookup has to allow for
  // missing data.
  manager->stageDataLookup = [stages = Ref<StageManager>(screen.stage)](int stage) -> std::shared_ptr<const StageData> {
    return stages ? stages->GetStageData(stage) : nullptr;
  };
  screen.background = manager;
  screen.battle->background = manager;
}

}  // namespace MainSceneBuilder

}  // namespace qv
