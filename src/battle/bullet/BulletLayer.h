#pragma once
// Shots fly on a layer of their own that does not meet itself: a shot touches enemies, never another shot (two
// hundred shots in flight would otherwise pair up by the thousand every physics step, for nothing).

namespace qv::platform {
class GameObject;
}

namespace qv::BulletLayer {

inline constexpr int Index = 8;
inline constexpr const char* Name = "Bullet";

// Puts the shot's object on the layer (naming the layer and keeping it apart from itself on first use).
void Use(platform::GameObject& shot);

}  // namespace qv::BulletLayer
