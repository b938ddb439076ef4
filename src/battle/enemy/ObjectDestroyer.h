#pragma once
// The field border: whatever touches its collider (by collision or as a trigger) leaves play. A pooled object
// goes back to its pool; any other object is destroyed.

#include "platform/scene/Component.h"

namespace qv {

class ObjectDestroyer : public platform::Component {
 public:
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnCollisionEnter2D(platform::Collision2D& collision) override;

  static void Remove(platform::GameObject& object);
};

}  // namespace qv
