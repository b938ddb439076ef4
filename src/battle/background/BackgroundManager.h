#pragma once
// The battle's landscape: a sky, a far ground and a ground that change with the stage's background row. Loads the
// sprites by name (the ready flag rises once every load has settled), shows the first background at once and
// cross-fades later ones, switches the weather, night and space effects and the storm music by the sky's name,
// and passes the hero's run (speed up and down, dash, retreat, next enemy) to the layers' animator.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"

namespace qv {

class CustomFadeMaterial;
struct BackgroundData;
struct StageData;

class BackgroundManager final : public SceneSingleton<BackgroundManager> {
 public:
  static constexpr std::string_view SkyPathFormat = "Assets/Resource/AssetBundles/Backgrounds/Skys/{0}.png";
  static constexpr std::string_view GroundPathFormat = "Assets/Resource/AssetBundles/Backgrounds/Grounds/{0}.png";
  static constexpr float DashTime = 2;
  static constexpr float RainHideTime = 2;

  float duration = 1;
  platform::Ref<platform::Animator> backgroundsAnimator;
  std::vector<platform::Ref<CustomFadeMaterial>> skyFadeArray;
  std::vector<platform::Ref<platform::SpriteRenderer>> groundFadeArray1, groundFadeArray2;
  std::vector<platform::Ref<platform::SpriteRenderer>> groundFarFadeArray1, groundFarFadeArray2;
  std::vector<platform::Ref<platform::GameObject>> nightUIArray, nightEffectArray, thunderstormsEffectArray,
      spaceEffectArray, yomiEffectArray, noCloudsEffectInverseArray;
  platform::Ref<platform::ParticleSystem> rain;
  platform::UiEvent<> onSpeedUp, onSpeedDown;

  // The stage row of a stage number (the stage manager's lookup); set by the scene.
  std::function<std::shared_ptr<const StageData>(int stage)> stageDataLookup;

  void Awake() override;

  void LoadSprites();
  void LoadSprite(int backgroundId);
  // Loads the sprite of `name` from the resource path made of `format`, unless it is already in the map.
  void LoadSprite(std::string_view format, const std::string& name);
  // The loaded sprite of a name; none when it was not loaded or its art is missing.
  platform::SpritePtr GetSprite(const std::string& name) const;
  void CheckLoadCounter();
  bool IsInitialized() const { return isInitialized; }
  int LoadCounter() const { return loadCounter; }

  void OnUpdateBackground(int stage);
  void UpdateBackground(int backgroundId);
  void ChangeBackground(const platform::SpritePtr& sky, const platform::SpritePtr& ground,
                        const platform::SpritePtr& groundFar);
  void ImmidiateChangeBackground(const platform::SpritePtr& sky, const platform::SpritePtr& ground,
                                 const platform::SpritePtr& groundFar);

  void SpeedUp();
  void SpeedDown();
  void Retreat();
  void Dash();
  void NextEnemy();

  // The effect groups, the rain and the music of a sky (UpdateBackground runs it when the sprites change).
  void UpdateEffects(const std::string& skyName);

  int PrevId() const { return prevId; }
  const std::string& PrevSkyName() const { return prevSkyName; }

  // The resource path of a sprite name under a path format ("Assets/Resource/AssetBundles/X/{0}.png" → "X/name").
  static std::string ResourcePath(std::string_view format, std::string_view name);

 private:
  static std::shared_ptr<const BackgroundData> FindBackground(int id);
  std::vector<platform::SpritePtr> SkyLayers(const platform::SpritePtr& sky) const;

  std::string prevSkyName, prevGroundName, prevGroundFarName;
  int prevId = -1;
  platform::RoutineHandle dashRoutine, fadeRoutine, rainRoutine;
  std::map<std::string, platform::SpritePtr, std::less<>> backgroundSpliteDictionary;
  bool isInitialized = false;
  int loadCounter = 0;
  bool isInitialize = true;
};

}  // namespace qv
