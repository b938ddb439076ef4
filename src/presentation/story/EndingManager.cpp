/*
 * Starts the ending and leads it out to the title through two flags that each change once. Awake
 * hooks the roll's end event, which clears isEnding and shows the prompt. From then on the first
 * tap sets isTransitioning, and later ones return early. The exit fades sound and screen over the
 * same time.
 */
#include "presentation/story/EndingManager.h"

#include <string>

#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/title/LandscapeSetUp.h"

namespace qv {

void EndingManager::Awake() {
  if (animator)
    animator->AddEventHandler(this, "OnEndEnding", [this](const platform::AnimationEvent&) { OnEndEnding(); });
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlayBGM(std::string(SoundPaths::StoryBGM), 1, true);
  LandscapeSetUp::Run(this);
  SceneTimerExtensions::CallWaitForFrame(this, 2, [] {
    if (FadeManager::ExistsInstance()) FadeManager::Instance()->FadeIn(FadeSeconds);
  });
}

void EndingManager::OnEndEnding() {
  isEnding = false;
  if (tapPrompt) tapPrompt->SetActive(true);
}

void EndingManager::OnTapWindow() {
  if (isEnding || isTransitioning) return;
  TransitionToMain();
}

void EndingManager::TransitionToMain() {
  if (isTransitioning) return;
  isTransitioning = true;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->StopAllFade(FadeSeconds);
  // Both tags are stored before the scene load is requested, so the title can read them when it
  // starts.
  auto next = [] {
    LocalCacheManager::Save(Const::TransitionFromLandscapeSceneTag, true);
    LocalCacheManager::Save(Const::FromEndingTag, true);
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Title);
  };
  // With no fade manager there is nobody to run the callback later, so the scene change is
  // requested at once.
  if (!FadeManager::ExistsInstance()) return next();
  FadeManager* fade = FadeManager::Instance();
  fade->FadeOut(FadeSeconds, next, fade->fadeColor);
}

}  // namespace qv
