#pragma once
// The companions' object templates ("Companions/<form template>") and their bullets ("CompanionBullets/<kind>"),
// registered on first use. A companion is built as:
//   root:    the Companion component and its animator: "Join" (comes in from the left), "Idle" (bobbing), "Shot"
//            (a small recoil), "Evolve" (a flash and a grow); each ends back in "Idle";
//   "Body":  the form's sprite ("Companions/<form template>").
// Its bullets are kinematic trigger bodies with the kind's sprite ("Bullets/Companion<kind>"), owned by
// `BulletOwner::Companion`, a normal and a larger critical one per kind.

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace qv {

class Companion;
class CompanionBullet;

namespace CompanionTemplates {

inline constexpr float JoinSeconds = 0.8f;
inline constexpr float IdleSeconds = 1.4f;
inline constexpr float ShotSeconds = 0.25f;
inline constexpr float EvolveSeconds = 1.2f;
inline const std::string ShotSEName = "Sounds/SE/se_28_fellow_shot";
inline const std::string HitSEName = "Sounds/SE/se_36_hit_effect";
// The scene's values of the bullets' flight.
inline constexpr float BulletSpeed = 4.5f;
inline constexpr float BulletAngleSpeed = 90.0f;
inline constexpr float BulletLifeTime = 2.5f;

// "Companions/<name>".
std::string PathOf(const std::string& templateName);
// The bullet kind of a form ("FoxKit" → "Fox"); the form's name when it names no kind.
std::string KindOf(const std::string& templateName);
// Registers the form's template (and its bullets') when not yet; false for an empty name.
bool Register(const std::string& templateName);
// A new companion of the form under the parent, or null for an empty name.
Companion* Instantiate(const std::string& templateName, platform::Transform* parent);
// The effect shown on a companion whose row was upgraded ("Effects/CompanionReinforce"): a burst that removes
// itself when its clip ends.
platform::GameObject* ReinforceEffectTemplate();
inline constexpr float ReinforceSeconds = 0.6f;
// The template bullets of a kind (normal or critical).
CompanionBullet* BulletTemplate(const std::string& kind, bool critical);

}  // namespace CompanionTemplates
}  // namespace qv
