#pragma once
// The battle's colliders stand on layers of their own, kept apart where the game reads nothing of their contacts:
// a shot never touches another shot or the hero, and the zones of one enemy never touch another enemy's. Two
// hundred shots in flight would otherwise pair up with one another and with the hero by the thousand every physics
// step, for nothing. Shots still meet the enemies' zones, and the enemies' zones the hero.

namespace qv::platform {
class GameObject;
}

namespace qv::FieldLayers {

inline constexpr int Bullet = 8;
inline constexpr int Enemy = 9;
inline constexpr int Hero = 10;

// Puts the object, the one holding the collider, on the layer (naming the layers and keeping them apart on first
// use in the engine).
void Use(platform::GameObject& object, int layer);

}  // namespace qv::FieldLayers
