#pragma once
// The stage's presentations, each a clip with its length and its end event, so the stage flow moves on headless
// exactly as in the window: the stage-clear banner (its end calls OnEndStageClear), the banner before a new
// stage's boss (its end calls OnEndBossAppear) and the camera's moment when a boss falls
// ("DeadBoss", on the main camera's controller).

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"

namespace qv::StageClips {

inline constexpr float StageClearSeconds = 1.8f;
inline constexpr float BossAppearSeconds = 2.0f;
inline constexpr float DeadBossCameraSeconds = 0.6f;
inline constexpr std::string_view EndStageClearEvent = "OnEndStageClear";
inline constexpr std::string_view EndBossAppearEvent = "OnEndBossAppear";

// A controller that plays `clip` once whenever its object is activated, then rests invisible.
std::shared_ptr<const platform::AnimatorController> OneShotController(std::string name, platform::AnimationClip clip);
// A banner that plays once whenever its object is activated: it grows in, holds and fades out over `seconds`,
// then calls `endEvent` (and rests invisible).
std::shared_ptr<const platform::AnimatorController> BannerController(std::string name, float seconds,
                                                                     std::string endEvent);

}  // namespace qv::StageClips
