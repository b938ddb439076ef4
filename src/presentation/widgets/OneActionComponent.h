#pragma once
// Runs one action on the main loop, on a frame of its own, then destroys its object. This is the one way
// answers of outside services reach the frame loop: Post may be called from any thread; the action runs
// on the main thread during the next frame.

#include <functional>

#include "platform/scene/Component.h"

namespace qv {

class OneActionComponent : public platform::Component {
 public:
  using Action = std::function<void()>;

  void SetAction(Action action);
  void Update() override;

  // Thread-safe: on the next frame a new object with this component runs the action once.
  static void Post(Action action);

 private:
  Action action;
  bool hasAction = false;
};

}  // namespace qv
