#pragma once
// How the animators above an object change the way it is drawn. The tracks of an animator's clips
// (Animator::values) never touch the stored transform or colours: at draw time the alpha and colour of every
// animator on the object and its ancestors multiply the drawn colour, their scale, offset and rotation apply on
// top of each animated object's own transform (about its own position, in its own axes; the offset in its
// parent's units), and a sprite track swaps the sprite drawn on the animator's own object. An animator keeps
// its look while it is disabled, as its clip last left it.

#include <unordered_map>

#include "platform/math/Math.h"
#include "platform/render/Sprite.h"

namespace qv::platform {

class GameObject;

struct AnimatedLook {
  Color tint = Color::White();
  // World-space change of the drawn geometry: p' = linear * p + translation.
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
  Vector2 translation;
  bool moves = false;
  // The sprite track of the animator on the object itself (null: the object's own sprite).
  SpritePtr sprite;

  Vector3 Apply(Vector3 world) const {
    if (!moves) return world;
    return {m00 * world.x + m01 * world.y + translation.x, m10 * world.x + m11 * world.y + translation.y, world.z};
  }
  Vector2 ApplyDirection(Vector2 v) const { return moves ? Vector2(m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y) : v; }
  // A placement (position, rotation about z in degrees, signed scale) moved by this look.
  void ApplyPlacement(Vector3& position, float& rotationZ, Vector2& scale) const;

  // The look of an object under its parent's look: the parent's, with the object's own animator on top.
  static AnimatedLook Compose(const AnimatedLook& parent, const GameObject& object);
};

namespace AnimatedLooks {
// The look of an object now. During a render frame the looks are worked out once per object and kept until
// the frame ends.
AnimatedLook Of(const GameObject& object);
// The render stage brackets its frame with these.
void BeginFrame();
void EndFrame();
}  // namespace AnimatedLooks

}  // namespace qv::platform
