/*
 * Sets up the shot layer on demand: the ignore setting itself marks the setup as done, so later
 * shots skip it.
 */
#include "battle/bullet/BulletLayer.h"

#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace qv::BulletLayer {

void Use(platform::GameObject& shot) {
  if (!platform::Physics2D::GetIgnoreLayerCollision(Index, Index)) {
    platform::LayerMask::SetLayerName(Index, Name);
    platform::Physics2D::IgnoreLayerCollision(Index, Index);
  }
  shot.SetLayer(Index);
}

}  // namespace qv::BulletLayer
