#pragma once
// The driver of the tween components: a progress from 0 to 1 advanced by the scaled frame time at a fixed
// speed (1 ÷ the tween's interval), an optional ease, a step that applies the progress and a callback
// when the tween completes. One tween at a time: starting another replaces it (the first one's callback
// never runs). A disabled component stands still and resumes when enabled; a time scale of 0 freezes it.

#include <functional>

#include "platform/scene/Component.h"
#include "presentation/widgets/EasingType.h"

namespace qv {

class SomethingTo : public platform::Component {
 public:
  using Action = std::function<void()>;
  using FloatAction = std::function<void(float)>;

  // Makes the component idle where the last step put it; neither the step nor the callback runs.
  void Stop() { lerp = 1; }
  bool IsRunning() const { return lerp < 1; }

  void Update() override;

 protected:
  // Starts a tween; its first step runs on the next frame. An interval of 0 or less ends the tween at
  // its first step, on the target.
  void Begin(FloatAction update, float interval, Action callback, EasingType easingType);

  // Progress of the current tween; 1 means idle.
  float lerp = 1;
  // Progress per second of scaled time.
  float speed = 1;
  FloatAction update;
  Action callback;

 private:
  void SetUpdate(FloatAction update, EasingType easingType);
};

}  // namespace qv
