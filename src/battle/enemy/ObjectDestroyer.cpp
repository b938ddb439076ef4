/*
 * Both physics callbacks lead to Remove, which tries the object's pool first and destroys it only
 * as a fallback.
 */
#include "battle/enemy/ObjectDestroyer.h"

#include "battle/enemy/PoolMember.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace qv {

void ObjectDestroyer::Remove(platform::GameObject& object) {
  // One object can touch the border more than once; after the first removal it is skipped.
  if (!object.activeInHierarchy() || object.IsDestroying()) return;
  if (auto* member = object.GetComponentInParent<PoolMember>()) {
    if (member->Return()) return;
  }
  platform::Destroy(&object);
}

void ObjectDestroyer::OnTriggerEnter2D(platform::Collider2D& other) { Remove(other.gameObject()); }

void ObjectDestroyer::OnCollisionEnter2D(platform::Collision2D& collision) {
  if (auto* other = collision.collider) Remove(other->gameObject());
}

}  // namespace qv
