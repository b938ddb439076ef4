#pragma once
// The templates of every enemy, sub-enemy and boss ("Enemies/{0}", "SubEnemies/{0}", "Bosses/{0}" with the
// row's template name), registered on first use. Each is built the same way:
//   root:       the enemy component, a kinematic body and the root animator (appear, idle; bosses also attack,
//               dead and retreat), whose "Random" integer is the slot and "IsCleared" the cleared flag;
//   "Body":     the sprite ("<folder>/<name>") and the body animator (idle, hit, hit bottom, hit critical, dead);
//   "WeakSpot": a round hit zone on the face that takes WeakSpotMagnification times the damage;
//   "BodyZone": a box hit zone over the whole figure that takes the damage as it is;
//   bosses:     "AttackZone", the trigger that reaches the hero, switched on by the attack animation.
// Every step ends by an animation event: "OnPlace" and "OnEndAppear" of the appearance, "OnBeginDeadEffect"
// and "OnEndDead" of the death, "OnAttackHit" of the boss attack, "OnEvent1" to "OnEvent3" of a companion
// enemy's death. The clips move the pictures only: "OnAttackHit" carries as its float parameter how far the
// figure is drawn along x from its body at that moment, so the attack zone can strike where the attack is seen.

#include <string>

#include "platform/scene/GameObject.h"
#include "rules/SubEnemyType.h"

namespace qv::EnemyTemplates {

enum class Kind { Enemy, SubEnemy, Boss };

inline constexpr float WeakSpotMagnification = 2.0f;
inline constexpr float AppearSeconds = 0.6f;
inline constexpr float DeadSeconds = 0.8f;
inline constexpr float BossDeadSeconds = 1.4f;
// The attack winds up long enough for the last-chance bomb offer (a second, then the slow-down) to come first,
// lunges over the hero (its "OnAttackHit" at AttackHitSeconds) and springs back to its place.
inline constexpr float AttackSeconds = 2.0f;
inline constexpr float AttackHitSeconds = 1.7f;
inline constexpr float AttackReturnSeconds = 0.5f;
inline constexpr float RetreatSeconds = 0.8f;
inline constexpr float HitSeconds = 0.2f;
inline const std::string AttackZoneTag = "BossAttack";
inline const std::string DeadSEName = "Sounds/SE/se_37_enemy_dead";
inline const std::string BossDeadSEName = "Sounds/SE/se_39_boss_dead";

// "Enemies/<name>", "SubEnemies/<name>" or "Bosses/<name>".
std::string PathOf(Kind kind, const std::string& templateName);
// Registers the template of the path when it is not yet; true when it is registered.
bool Register(Kind kind, const std::string& templateName);
// A new enemy from its template (registered first when needed), or null for an empty name.
platform::GameObject* Instantiate(Kind kind, const std::string& templateName);
// The kind of side enemy a sub-enemy template is (its enhancement).
SubEnemyType SubEnemyTypeOf(const std::string& templateName);
// Whether a boss template is a companion enemy (the wild young companions).
bool IsCompanionEnemy(const std::string& templateName);

}  // namespace qv::EnemyTemplates
