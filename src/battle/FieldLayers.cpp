/*
 * Sets up the collision layers on first use, then puts the object on its layer.
 */
#include "battle/FieldLayers.h"

#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace qv::FieldLayers {

void Use(platform::GameObject& object, int layer) {
  // The Bullet pair doubles as the mark that the setup is done, so it must stay among the ignored
  // pairs.
  if (!platform::Physics2D::GetIgnoreLayerCollision(Bullet, Bullet)) {
    platform::LayerMask::SetLayerName(Bullet, "Bullet");
    platform::LayerMask::SetLayerName(Enemy, "Enemy");
    platform::LayerMask::SetLayerName(Hero, "Hero");
    platform::Physics2D::IgnoreLayerCollision(Bullet, Bullet);
    platform::Physics2D::IgnoreLayerCollision(Bullet, Hero);
    platform::Physics2D::IgnoreLayerCollision(Enemy, Enemy);
  }
  object.SetLayer(layer);
}

}  // namespace qv::FieldLayers
