#pragma once
// A looping marquee for a text wider than its frame (the parent rectangle): the text slides in from the
// right at three times its reading speed, rests 2 s at the left edge, scrolls out to the left at reading
// speed, waits 0.5 s and starts again. The loop restarts from the right edge each time the component is
// enabled and runs on scaled time.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace qv {

class AutoScrollText : public platform::Component {
 public:
  // Layout units per second.
  float speed = 100;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float X() const;
  void SetX(float x);

  platform::Ref<platform::RectTransform> rectTransform;
  float parentSizeX = 0;
  platform::RoutineHandle routine_;
};

}  // namespace qv
