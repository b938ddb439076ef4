/*
 * Runs the story from its fade-in to the title, with the tap, the back key, the skip button and
 * the timeline's event all ending in OnTransitionToMain. The flag isTransitioning is set there
 * once and checked by each input, so whichever comes first wins. The back key's entry must be set
 * again after each press and is removed with the component.
 */
#include "presentation/story/StoryManager.h"

#include <string>

#include "core/device/BackButtonManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/title/LandscapeSetUp.h"

namespace qv {

void StoryManager::Awake() {
  if (animator)
    animator->AddEventHandler(this, "OnTransitionToMain",
                              [this](const platform::AnimationEvent&) { OnTransitionToMain(); });
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlayBGM(std::string(SoundPaths::StoryBGM), 1, true);
  // Only the presence of the tag is asked for, not its value.
  if (LocalCacheManager::Exists(Const::ReplayStoryTag)) LandscapeSetUp::Run(this);
  SceneTimerExtensions::CallWaitForFrame(this, 2, [] {
    if (FadeManager::ExistsInstance()) FadeManager::Instance()->FadeIn(FadeSeconds);
  });
}

void StoryManager::Start() { SetBackAction(); }

void StoryManager::OnDestroy() {
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->RemoveActions(this);
}

void StoryManager::SetBackAction() {
  if (!BackButtonManager::ExistsInstance()) return;
  // The handler holds a Ref and tests it, so a press that comes after the story is gone does
  // nothing. The last argument is the owner under which OnDestroy removes the entry.
  BackButtonManager::Instance()->SetAction(
      [self = platform::Ref<StoryManager>(this)](bool) {
        if (self) self->OnBackKey();
      },
      this);
}

void StoryManager::OnBackKey() {
  // The stack let go of the entry; it stays the story's until the story's scene goes.
  SetBackAction();
  if (isTransitioning) return;
  // Without a skip button a press goes to OnTapWindow, which then changes nothing.
  if (skipButton && skipButton->activeSelf())
    OnSkip();
  else
    OnTapWindow();
}

void StoryManager::OnTapWindow() {
  if (isTransitioning) return;
  if (skipButton) skipButton->SetActive(true);
}

void StoryManager::OnSkip() {
  if (isTransitioning) return;
  OnTransitionToMain();
}

void StoryManager::OnTransitionToMain() {
  // The timeline's event can still fire while a skip is fading out; this check keeps the fade and
  // the load from starting twice.
  if (isTransitioning) return;
  isTransitioning = true;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->StopAllFade(FadeSeconds);
  auto next = [] {
    LocalCacheManager::Save(Const::TransitionFromLandscapeSceneTag, true);
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Title);
  };
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(FadeSeconds, next);
  else
    next();
}

}  // namespace qv
