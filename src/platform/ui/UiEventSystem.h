#pragma once
// Pointer events of the UI kit. The event system turns this frame's touches into pointer down, up,
// click, enter, exit and drag events on the UI objects under them, found by the UI raycast, and a turn of the
// mouse wheel into a scroll event under the mouse; each event goes to the nearest object (the hit one or an
// ancestor) with a component that handles it.
// While the event system is disabled no UI event is sent.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace qv::platform {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Ref<GameObject> pointerEnter;     // object the pointer is over (the hit one)
  Ref<GameObject> pointerPress;     // object that took the press (handler of down or click)
  Ref<GameObject> rawPointerPress;  // object hit at the press
  Ref<GameObject> pointerDrag;      // object that handles dragging for this press
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  Vector2 scrollDelta;  // a scroll event's wheel turn (Input::MouseScrollDelta)
  int clickCount = 0;
  RaycastResult pointerCurrentRaycast;
  std::vector<Ref<GameObject>> hovered;  // the entered object and its ancestors
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The mouse wheel turned over the object (the pointer's position and the turn in `scrollDelta`).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

class EventSystem : public Component {
 public:
  EventSystem();
  EventSystem(const EventSystem& other);
  ~EventSystem() override;
  void Update() override;
  void OnDisable() override;

  // The first enabled event system of an active object, else null.
  static EventSystem* current();

  // The UI objects under a pointer's position, nearest first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // Whether the pointer (finger id; -1 or 0 the mouse) was over a UI object in this frame's event pass.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // Whether a screen point is over a UI object now.
  bool IsPointerOverUi(Vector2 screen) const { return IsScreenPointOverUi(screen); }

  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }

 private:
  void Process(PointerEventData& data, int phase);
  void ProcessScroll();
  void Hover(PointerEventData& data, GameObject* target);
  std::map<int, PointerEventData> pointers_;
  std::vector<int> overUi_;
  std::vector<RaycastResult> hits_;  // kept between pointers and frames
  int dragThreshold_ = 10;
  Ref<GameObject> selected_;
};

// Runs a handler of type T on the nearest object at or above `target` that has one; returns that object.
template <class T>
GameObject* ExecuteHierarchy(GameObject* target, const std::function<void(T&)>& run);
// The nearest object at or above `target` with an enabled component implementing T, or null.
template <class T>
GameObject* GetEventHandler(GameObject* target);

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14
};

// Listeners for pointer events of its own object, added in code or by scene builders.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);
  void RemoveListener(EventTriggerType type, int id);
  // Whether any listener waits for events of this type.
  bool Handles(EventTriggerType type) const;

  void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
  void OnInitializePotentialDrag(PointerEventData& d) override { Fire(EventTriggerType::InitializePotentialDrag, d); }
  void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }

 private:
  void Fire(EventTriggerType type, PointerEventData& data);
  std::map<EventTriggerType, UiEvent<PointerEventData&>> events_;
};

}  // namespace qv::platform

#include "platform/scene/GameObject.h"

namespace qv::platform {

namespace detail {
// Whether a handler component takes events: alive, enabled and on an active object. An event trigger takes
// only the event types it has listeners for, so it does not swallow a press meant for a parent.
template <class T>
T* HandlerOn(GameObject& object) {
  for (Component* c : object.GetAllComponents()) {
    if (!c->isActiveAndEnabled()) continue;
    auto* handler = ComponentCast<T>(c);
    if (!handler) continue;
    if (auto* trigger = ComponentCast<EventTrigger>(c)) {
      EventTriggerType type;
      if constexpr (std::is_same_v<T, IPointerDownHandler>)
        type = EventTriggerType::PointerDown;
      else if constexpr (std::is_same_v<T, IPointerUpHandler>)
        type = EventTriggerType::PointerUp;
      else if constexpr (std::is_same_v<T, IPointerClickHandler>)
        type = EventTriggerType::PointerClick;
      else if constexpr (std::is_same_v<T, IPointerEnterHandler>)
        type = EventTriggerType::PointerEnter;
      else if constexpr (std::is_same_v<T, IPointerExitHandler>)
        type = EventTriggerType::PointerExit;
      else if constexpr (std::is_same_v<T, IInitializePotentialDragHandler>)
        type = EventTriggerType::InitializePotentialDrag;
      else if constexpr (std::is_same_v<T, IBeginDragHandler>)
        type = EventTriggerType::BeginDrag;
      else if constexpr (std::is_same_v<T, IDragHandler>)
        type = EventTriggerType::Drag;
      else
        type = EventTriggerType::EndDrag;
      if (!trigger->Handles(type)) continue;
    }
    return handler;
  }
  return nullptr;
}
}  // namespace detail

template <class T>
GameObject* GetEventHandler(GameObject* target) {
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
    if (detail::HandlerOn<T>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

template <class T>
GameObject* ExecuteHierarchy(GameObject* target, const std::function<void(T&)>& run) {
  GameObject* handlerObject = GetEventHandler<T>(target);
  if (!handlerObject) return nullptr;
  // Every handler of that type on the object gets the event.
  for (Component* c : handlerObject->GetAllComponents())
    if (c->isActiveAndEnabled())
      if (auto* h = ComponentCast<T>(c)) run(*h);
  return handlerObject;
}

}  // namespace qv::platform
