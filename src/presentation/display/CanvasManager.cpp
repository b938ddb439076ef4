/*
 * Finds the canvas or back area in use by checking which listed object is active.
 */
#include "presentation/display/CanvasManager.h"

#include "platform/scene/GameObject.h"

namespace qv {

namespace {

// List order decides when several are active; empty references are skipped.
template <class T>
T* FirstActive(const std::vector<platform::Ref<T>>& list) {
  for (const auto& ref : list)
    if (T* item = ref.Get(); item && item->gameObject().activeInHierarchy()) return item;
  return nullptr;
}

}  // namespace

platform::Canvas* CanvasManager::ActiveCanvas() const { return FirstActive(canvasArray); }

platform::RectTransform* CanvasManager::ActiveBackUIRectTransform() const { return FirstActive(backUITransformArray); }

}  // namespace qv
