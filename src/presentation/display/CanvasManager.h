#pragma once
// The main scene's two UI canvases (landscape at index 0, portrait at index 1), the area behind the UI on each,
// where effects that must appear beneath the UI are placed, and which of them is in use.

#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace qv {

class CanvasManager final : public SceneSingleton<CanvasManager> {
 public:
  // Set in the scene.
  std::vector<platform::Ref<platform::Canvas>> canvasArray;
  std::vector<platform::Ref<platform::RectTransform>> canvasTransformArray;
  std::vector<platform::Ref<platform::RectTransform>> backUITransformArray;

  platform::RectTransform* LandscapeCanvasRectTransform() const { return At(canvasTransformArray, 0); }
  platform::RectTransform* PortraitCanvasRectTransform() const { return At(canvasTransformArray, 1); }
  platform::RectTransform* LandscapeBackUIRectTransform() const { return At(backUITransformArray, 0); }
  platform::RectTransform* PortraitBackUIRectTransform() const { return At(backUITransformArray, 1); }
  // The first canvas whose object is active in the hierarchy; null when none is.
  platform::Canvas* ActiveCanvas() const;
  // The first area behind the UI that is active in the hierarchy; null when none is.
  platform::RectTransform* ActiveBackUIRectTransform() const;

 private:
  template <class T>
  static T* At(const std::vector<platform::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
  }
};

}  // namespace qv
