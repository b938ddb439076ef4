#pragma once
// The hero's animations: the whole hero ("Begin", "Restart"), the hero's sprite (idle, shot, skill, sleep, hit,
// defeat, restart, glad, dash and the short cues of a retreat, a companion and the start; its defeat and restart
// clips end with the events the hero waits for), and each of Mibo's looks (breathing). Every state has a clip with
// a length, so flows end headless exactly as in the window. Also the templates "MiboSprites/{0}" of the looks.

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace qv::HeroClips {

inline constexpr std::string_view EndDefeatEvent = "OnEndDefeat";
inline constexpr std::string_view EndRestartEvent = "OnEndRestart";

inline constexpr float ShotSeconds = 0.25f;
inline constexpr float SkillSeconds = 0.5f;
inline constexpr float HitSeconds = 0.3f;
inline constexpr float DefeatSeconds = 1.0f;
inline constexpr float RestartSeconds = 0.8f;
inline constexpr float GladSeconds = 0.6f;
inline constexpr float CueSeconds = 0.4f;

std::shared_ptr<const platform::AnimatorController> HeroController();
std::shared_ptr<const platform::AnimatorController> SpriteController();
std::shared_ptr<const platform::AnimatorController> LookController();

// Registers the look templates under "MiboSprites/" (once).
void RegisterLookTemplates();
// The templates of the costumes' worn looks, over Mibo's: "Costumes/{folder}/jk_Overall" (a body, with the pivot
// its headgear goes on) and "Costumes/{folder}/{folder}_hed", for every row of the costume sheet.
void RegisterCostumeTemplates();

// A one-off effect template of the sprite at `spritePath`: it swells and fades over `seconds`, then goes.
platform::GameObject* EffectTemplate(const std::string& spritePath, float seconds);
// A looping effect on the hero (an aura, wind lines, a flash) as a child of `parent`, hidden until shown.
platform::GameObject* HeldEffect(platform::Transform& parent, const std::string& spritePath, platform::Vector3 position,
                                 int sortingOrder);
inline constexpr int EffectBehindOrder = 19;
inline constexpr int EffectFrontOrder = 21;

}  // namespace qv::HeroClips
