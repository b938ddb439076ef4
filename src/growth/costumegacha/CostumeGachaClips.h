#pragma once
// The outfit draw's animations, all on unscaled time (they play over the paused game like the dialogs they sit in).
//
// The recommended pair's pictures (triggers "Change" and "Hide"):
//   "Idle"    still
//   "Change"  the pictures fade and shrink away, the next pair is put in at the middle ("OnUpdateRecomend", on the
//             headgear's picture only, so that one change moves the pair on once), and they grow back
//   "Hide"    they fade out with the closing window
//
// The result's reveal (bool "IsLevelUp", trigger "IsRare"), the piece's picture and the box over it:
//   picture: "Wait" hidden while the box shakes, then "Reveal" (or "RevealRare", a turn and a flash, when "IsRare"
//            was set) which calls "OnShow" as the piece appears, then a pulse "LevelUp" for a level-up, then
//            "Shown"
//   box:     "Closed" shaking, then "Open" (or "OpenRare", glowing gold) fading out as the piece appears, then
//            "Gone"
// The reveal and the box share one length up to the piece's appearance, so the speed toggles change both alike.

#include <memory>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace qv::CostumeGachaClips {

inline constexpr std::string_view ChangeTrigger = "Change";
inline constexpr std::string_view HideTrigger = "Hide";
inline constexpr std::string_view UpdateRecomendEvent = "OnUpdateRecomend";
inline constexpr std::string_view IsLevelUpBool = "IsLevelUp";
inline constexpr std::string_view IsRareTrigger = "IsRare";
inline constexpr std::string_view ShowEvent = "OnShow";

inline constexpr float ChangeSeconds = 0.6f;
inline constexpr float WaitSeconds = 0.8f;  // the box shakes this long before it opens
inline constexpr float RevealSeconds = 0.5f;
inline constexpr float RevealRareSeconds = 0.9f;

// The recommended headgear's picture calls "OnUpdateRecomend" halfway through "Change"; its partner's does not.
std::shared_ptr<const platform::AnimatorController> RecommendController(bool callsUpdate);
std::shared_ptr<const platform::AnimatorController> RevealController();
std::shared_ptr<const platform::AnimatorController> BoxController();

// An animator of `controller` on `object`, on unscaled time.
platform::Animator* AddAnimator(platform::GameObject& object,
                                std::shared_ptr<const platform::AnimatorController> controller);

}  // namespace qv::CostumeGachaClips
