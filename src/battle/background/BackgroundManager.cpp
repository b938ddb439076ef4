/*
 * Swaps the sky, the ground and the far ground between background rows and keeps effects, music
 * and scroll speed in step with them. The LoadSprite methods fill a dictionary by sprite name and
 * count the loads still settling; UpdateBackground reads only that dictionary, so the loads have
 * to come first. The row shown last is remembered by id and by its three names, which decide
 * between an instant swap, a fade and no change. The pace methods drive the layers' animator, and
 * SpeedUp and Dash share one timer for the dash's end.
 */
#include "battle/background/BackgroundManager.h"

#include <algorithm>

#include "battle/background/SkyWeather.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/animation/Animator.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/widgets/CustomFadeMaterial.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr std::string_view kResourcePrefix = "Assets/Resource/AssetBundles/";
const std::string kSkyB = "sky_a_b", kSkyC = "sky_a_c";

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool show) {
  for (const auto& object : objects)
    if (object) object->SetActive(show);
}

}  // namespace

void BackgroundManager::Awake() {
  if (CheckInstance()) return;
}

// Turns an asset path into a resource name: "Assets/Resource/AssetBundles/Sky/{0}.png" with the
// name "sky_a_b" gives "Sky/sky_a_b". The extension is cut before the name goes in, so the name
// itself is never shortened, and only the first "{0}" is replaced.
std::string BackgroundManager::ResourcePath(std::string_view format, std::string_view name) {
  std::string path(format);
  if (path.starts_with(kResourcePrefix)) path.erase(0, kResourcePrefix.size());
  if (path.ends_with(".png")) path.erase(path.size() - 4);
  if (auto at = path.find("{0}"); at != std::string::npos) path.replace(at, 3, name);
  return path;
}

std::shared_ptr<const BackgroundData> BackgroundManager::FindBackground(int id) {
  for (auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<BackgroundData>(Const::BackgroundDataSheet))
    if (row->id == id) return row;
  return nullptr;
}

void BackgroundManager::LoadSprites() {
  for (auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<BackgroundData>(Const::BackgroundDataSheet)) {
    LoadSprite(SkyPathFormat, row->skyName);
    LoadSprite(GroundPathFormat, row->groundName);
    LoadSprite(GroundPathFormat, row->groundFarName);
  }
  LoadSprite(SkyPathFormat, kSkyB);
  LoadSprite(SkyPathFormat, kSkyC);
  CheckLoadCounter();
}

void BackgroundManager::LoadSprite(int backgroundId) {
  auto row = FindBackground(backgroundId);
  if (!row) {
    Log::Warning("BackgroundData {} is missing", backgroundId);
    // Nothing was requested, so the state is settled at once unless earlier loads are still
    // counted; a caller polling for it does not hang on a missing row.
    CheckLoadCounter();
    return;
  }
  LoadSprite(SkyPathFormat, row->skyName);
  // This sky is drawn from three different pictures, so its two companions are loaded with it;
  // SkyLayers fetches them by name.
  if (Has(row->skyName, "sky_a_a")) {
    LoadSprite(SkyPathFormat, kSkyB);
    LoadSprite(SkyPathFormat, kSkyC);
  }
  LoadSprite(GroundPathFormat, row->groundName);
  LoadSprite(GroundPathFormat, row->groundFarName);
  CheckLoadCounter();
}

void BackgroundManager::LoadSprite(std::string_view format, const std::string& name) {
  // The key is the name alone, and a sprite that was not found counts as loaded too, so neither is
  // looked up again.
  if (backgroundSpliteDictionary.contains(name)) return;
  isInitialized = false;
  // A missing sprite is kept as none: its layer shows nothing.
  backgroundSpliteDictionary[name] = Sprite::Find(ResourcePath(format, name));
  // Each new name holds the counter up for one frame. A row with five new names raises it to 5,
  // and only the fifth callback brings it to 0 and sets isInitialized.
  ++loadCounter;
  SceneTimerExtensions::CallWaitForOneFrame(this, [this] {
    --loadCounter;
    CheckLoadCounter();
  });
}

SpritePtr BackgroundManager::GetSprite(const std::string& name) const {
  auto it = backgroundSpliteDictionary.find(name);
  return it == backgroundSpliteDictionary.end() ? nullptr : it->second;
}

void BackgroundManager::CheckLoadCounter() {
  // Also called directly after a batch of requests: if every name was already known, no callback
  // will come to set the flag.
  if (loadCounter <= 0) isInitialized = true;
}

// isInitialize is set until the first UpdateBackground and is not the loading flag isInitialized.
// While it is set, the area boss rule is skipped, so the first call always has a background to
// show. Later, with 50 stages cleared, the area boss row of stage 50 leaves the present background
// standing; with 49 cleared it is shown.
void BackgroundManager::OnUpdateBackground(int stage) {
  std::shared_ptr<const StageData> row = stageDataLookup ? stageDataLookup(stage) : nullptr;
  if (!row) return;
  if (row->backgroundId == prevId) return;
  // An area boss's own background shows only until that boss has been beaten.
  if (!isInitialize && row->isAreaBoss && GameDataManager::GameData().clearedStageCount >= stage) return;
  UpdateBackground(row->backgroundId);
}

void BackgroundManager::UpdateBackground(int backgroundId) {
  isInitialize = false;
  auto row = FindBackground(backgroundId);
  if (!row) {
    Log::Warning("BackgroundData {} is missing", backgroundId);
    return;
  }
  // Rows with different ids may name the same three pictures. They are compared by name so that
  // such a step causes no fade and no restart of effects or music.
  bool same =
      row->skyName == prevSkyName && row->groundName == prevGroundName && row->groundFarName == prevGroundFarName;
  if (!same) {
    SpritePtr sky = GetSprite(row->skyName), ground = GetSprite(row->groundName),
              groundFar = GetSprite(row->groundFarName);
    // A negative prevId means that no row has been shown yet, so there is nothing to fade from.
    if (prevId < 0)
      ImmidiateChangeBackground(sky, ground, groundFar);
    else
      ChangeBackground(sky, ground, groundFar);
    UpdateEffects(row->skyName);
  }
  // Recorded even when the pictures are unchanged, because OnUpdateBackground compares ids.
  prevId = backgroundId;
  prevSkyName = row->skyName;
  prevGroundName = row->groundName;
  prevGroundFarName = row->groundFarName;
}

void BackgroundManager::UpdateEffects(const std::string& sky) {
  const SkyWeather weather = SkyWeather::Of(sky);
  ShowAll(nightUIArray, weather.nightUI);
  ShowAll(nightEffectArray, weather.night);
  ShowAll(thunderstormsEffectArray, weather.thunderstorm);
  ShowAll(spaceEffectArray, weather.space);
  ShowAll(yomiEffectArray, weather.yomi);
  ShowAll(noCloudsEffectInverseArray, weather.clouds);

  SoundManager* sound = SoundManager::ExistsInstance() ? SoundManager::Instance() : nullptr;
  // A hide still pending from the last change would switch off the rain of a storm that begins
  // now, so it is stopped before either branch.
  SceneTimerExtensions::SafeStopRoutine(rainRoutine);
  rainRoutine = {};
  if (weather.thunderstorm) {
    if (sound) sound->ChangeFadeBGM(std::string(SoundPaths::BossBGM), duration);
    if (rain) {
      rain->gameObject().SetActive(true);
      rain->main.loop = true;
      rain->Play();
    }
  } else {
    if (sound) sound->ChangeFadeBGM(std::string(SoundPaths::MainBGM), duration);
    if (rain) {
      // Ending the loop lets the falling drops run out; the object is switched off only after
      // RainHideTime.
      rain->main.loop = false;
      rainRoutine = SceneTimerExtensions::CallWaitForSeconds(this, RainHideTime, [rain = rain] {
        if (rain) rain->gameObject().SetActive(false);
      });
    }
  }
}

// One sprite for each of the four sky layers, front entry first in the list. A "sky_a" sky takes
// its companions in the second and third place; any other sky, or none, fills all four alike.
std::vector<SpritePtr> BackgroundManager::SkyLayers(const SpritePtr& sky) const {
  if (sky && Has(sky->name, "sky_a")) return {sky, GetSprite(kSkyB), GetSprite(kSkyC), sky};
  return {sky, sky, sky, sky};
}

void BackgroundManager::ImmidiateChangeBackground(const SpritePtr& sky, const SpritePtr& ground,
                                                  const SpritePtr& groundFar) {
  auto skies = SkyLayers(sky);
  for (std::size_t i = 0; i < skyFadeArray.size(); ++i)
    if (skyFadeArray[i]) skyFadeArray[i]->ChangeImmidiate(skies[std::min<std::size_t>(i, 3)]);
  // A running fade would go on recolouring the layers and finally put its own sprites over the
  // ones set here.
  SceneTimerExtensions::SafeStopRoutine(fadeRoutine);
  fadeRoutine = {};
  for (auto& r : groundFadeArray1)
    if (r) r->SetSprite(ground), r->SetColor(Color::White());
  for (auto& r : groundFarFadeArray1)
    if (r) r->SetSprite(groundFar), r->SetColor(Color::White());
  for (auto* overlays : {&groundFadeArray2, &groundFarFadeArray2})
    for (auto& r : *overlays)
      if (r) r->gameObject().SetActive(false);
}

// The first arrays keep the old pictures and fade out while the second arrays, the overlays, fade
// in with the new ones. At the end the first arrays take over the new pictures at full colour and
// the overlays are hidden, which is the state the next change starts from.
void BackgroundManager::ChangeBackground(const SpritePtr& sky, const SpritePtr& ground, const SpritePtr& groundFar) {
  auto skies = SkyLayers(sky);
  // Sky layers beyond the fourth reuse the last entry: index 5 becomes 3.
  for (std::size_t i = 0; i < skyFadeArray.size(); ++i)
    if (skyFadeArray[i]) skyFadeArray[i]->Change(skies[std::min<std::size_t>(i, 3)], duration);

  const Color clear(1, 1, 1, 0);
  auto showOverlays = [&](std::vector<Ref<SpriteRenderer>>& overlays, const SpritePtr& sprite) {
    for (auto& r : overlays)
      if (r) {
        r->SetSprite(sprite);
        r->SetColor(clear);
        r->gameObject().SetActive(true);
      }
  };
  showOverlays(groundFadeArray2, ground);
  showOverlays(groundFarFadeArray2, groundFar);
  SceneTimerExtensions::SafeStopRoutine(fadeRoutine);
  // At t = 0.25 the old pictures stand at alpha 0.75 and the new ones at 0.25.
  auto blend = [this](float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    for (auto* mains : {&groundFadeArray1, &groundFarFadeArray1})
      for (auto& r : *mains)
        if (r) r->SetColor(Color(1, 1, 1, 1 - t));
    for (auto* overlays : {&groundFadeArray2, &groundFarFadeArray2})
      for (auto& r : *overlays)
        if (r) r->SetColor(Color(1, 1, 1, t));
  };
  blend(0);
  // t steps by the smoothed frame time, so the fade follows the frame rate's average rather than one long frame.
  auto elapsed = std::make_shared<float>(-1);
  // t steps by the smoothed frame time; the first step only waits for the next frame.
  fadeRoutine = StartRoutine(Routine::FromFunction([this, elapsed, blend, ground, groundFar]() -> Yield {
    *elapsed = *elapsed < 0 ? 0 : *elapsed + Time::smoothDeltaTime() / std::max(duration, 1e-6f);
    // The value is the finished share of the fade, not seconds: with a duration of 0.5 and
    // smoothed frames of 0.02 each step adds 0.04. The lower bound on the duration avoids a
    // division by zero, and a zero duration ends on the next step that has a positive frame time.
    if (*elapsed < 1) {
      blend(*elapsed);
      return Yield::NextFrame();
    }
    for (auto& r : groundFadeArray1)
      if (r) r->SetSprite(ground), r->SetColor(Color::White());
    for (auto& r : groundFarFadeArray1)
      if (r) r->SetSprite(groundFar), r->SetColor(Color::White());
    for (auto* overlays : {&groundFadeArray2, &groundFarFadeArray2})
      for (auto& r : *overlays)
        if (r) r->gameObject().SetActive(false);
    return Yield::Done();
  }));
}

void BackgroundManager::SpeedUp() {
  // A dash still running would otherwise report its end through onSpeedDown in the middle of the
  // lasting speed-up.
  SceneTimerExtensions::SafeStopRoutine(dashRoutine);
  dashRoutine = {};
  if (backgroundsAnimator) backgroundsAnimator->SetBool("SpeedUp", true);
  onSpeedUp.Invoke();
}

void BackgroundManager::SpeedDown() {
  if (backgroundsAnimator) backgroundsAnimator->SetBool("SpeedUp", false);
  onSpeedDown.Invoke();
}

void BackgroundManager::Retreat() {
  if (backgroundsAnimator) backgroundsAnimator->SetTrigger("Retreat");
}

void BackgroundManager::NextEnemy() {
  if (backgroundsAnimator) backgroundsAnimator->SetTrigger("NextEnemy");
}

void BackgroundManager::Dash() {
  if (backgroundsAnimator) {
    backgroundsAnimator->SetTrigger("Dash");
    // A NextEnemy trigger not yet consumed could pull the animator out of the dash, since in
    // BackgroundClips both start from any state.
    backgroundsAnimator->ResetTrigger("NextEnemy");
  }
  onSpeedUp.Invoke();
  // A second dash within DashTime restarts the timer, so listeners hear one onSpeedDown, counted
  // from the last dash.
  SceneTimerExtensions::SafeStopRoutine(dashRoutine);
  dashRoutine = SceneTimerExtensions::CallWaitForSeconds(this, DashTime, [this] {
    // Cleared before the listeners run, so one that calls Dash or SpeedUp from here does not meet
    // the handle of the finished wait.
    dashRoutine = {};
    onSpeedDown.Invoke();
  });
}

}  // namespace qv
