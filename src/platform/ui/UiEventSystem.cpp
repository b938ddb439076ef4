/*
 * Turns each frame's touches into handler calls on scene objects. Update finds or creates one
 * PointerEventData per finger, Process takes that record through press, move and release, and
 * Hover works out the enter and exit calls. A record stays in pointers_ from Began to Ended or
 * Canceled, which is how press and drag state carry over between frames. Handlers get the record
 * by reference, so what they set in it, such as useDragThreshold, affects later steps.
 * Constructors and destructor maintain a per-engine list, from which current() picks the one
 * system that handles input.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace qv::platform {

namespace {

struct EventSystems {
  std::vector<EventSystem*> systems;
};
std::vector<EventSystem*>& Systems() { return Engine::Current().Get<EventSystems>().systems; }

// Delivers to this one object without climbing to its parents. A null or dead target is ignored,
// so callers can pass an empty pointerPress or pointerDrag.
template <class T>
void Send(GameObject* target, PointerEventData& data, void (T::*method)(PointerEventData&)) {
  if (!target || !target->IsAlive()) return;
  for (Component* c : target->GetAllComponents())
    if (c->isActiveAndEnabled())
      if (auto* h = ComponentCast<T>(c)) (h->*method)(data);
}

// Ordered from the leaf to the root. A null leaf gives an empty chain, which makes Hover exit
// everything.
std::vector<Ref<GameObject>> Chain(GameObject* leaf) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = leaf ? &leaf->transform() : nullptr; t; t = t->parent()) chain.emplace_back(&t->gameObject());
  return chain;
}

bool InChain(const std::vector<Ref<GameObject>>& chain, GameObject* object) {
  return std::any_of(chain.begin(), chain.end(), [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

}  // namespace

EventSystem::EventSystem() { Systems().push_back(this); }
// The list holds addresses, so a copy has to register itself. Pointers in flight and the selected
// object are not copied.
EventSystem::EventSystem(const EventSystem& other) : Component(other), dragThreshold_(other.dragThreshold_) {
  Systems().push_back(this);
}
EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() {
  for (EventSystem* s : Systems())
    if (s->IsAlive() && s->isActiveAndEnabled()) return s;
  return nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  RaycastUi(data.position, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (pointerId < 0) pointerId = 0;
  return std::find(overUi_.begin(), overUi_.end(), pointerId) != overUi_.end();
}

void EventSystem::OnDisable() {
  // Pointers in flight are let go of, so no control stays pressed.
  for (auto& [id, data] : pointers_) {
    // Same order as a release in Process (up, end of drag, exits), but no click is sent.
    Send<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    if (data.dragging) Send<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    Hover(data, nullptr);
  }
  pointers_.clear();
  overUi_.clear();
}

// Notifies only the difference between the old and new chains. Moving from one child of a panel to
// its sibling exits the first and enters the second, while the panel, being in both chains, hears
// nothing.
void EventSystem::Hover(PointerEventData& data, GameObject* target) {
  auto next = Chain(target);
  // Exits from the leaf up, for objects no longer under the pointer.
  for (auto& old : data.hovered)
    if (old && !InChain(next, old.Get()))
      Send<IPointerExitHandler>(old.Get(), data, &IPointerExitHandler::OnPointerExit);
  // Updated between the two loops, so exit handlers still see the old pointerEnter and enter
  // handlers see the new one.
  auto previous = data.hovered;
  data.hovered = next;
  data.pointerEnter = target;
  for (auto& now : next)
    if (now && !InChain(previous, now.Get()))
      Send<IPointerEnterHandler>(now.Get(), data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Process(PointerEventData& data, int phaseValue) {
  auto phase = static_cast<TouchPhase>(phaseValue);
  RaycastUi(data.position, hits_);
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  GameObject* current = hits_.empty() ? nullptr : hits_.front().gameObject;
  // Recorded before any handler runs, so a handler can already ask IsPointerOverGameObject about
  // its own pointer.
  if (current) overUi_.push_back(data.pointerId);

  if (phase == TouchPhase::Began) {
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    Hover(data, current);
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler in the chain, the click handler takes the press, so objects that handle
    // only clicks can still be clicked.
    if (!press) press = GetEventHandler<IPointerClickHandler>(current);
    data.pointerPress = press;
    data.rawPointerPress = current;
    // Looked up separately from the press, so it may be another object, such as a list around the
    // pressed button.
    data.pointerDrag = GetEventHandler<IDragHandler>(current);
    if (data.pointerDrag)
      Send<IInitializePotentialDragHandler>(data.pointerDrag.Get(), data,
                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    return;
  }

  if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
    Hover(data, current);
    if (data.pointerDrag && !data.dragging && phase == TouchPhase::Moved) {
      float threshold = static_cast<float>(dragThreshold_);
      // Measured from the press point, so slow movement adds up over frames, and compared as
      // squares. With the default threshold of 10, a move of (6, 8) gives 36 + 64 = 100, which
      // just starts the drag.
      if (!data.useDragThreshold || (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold) {
        // OnBeginDrag runs while dragging is still false; the first OnDrag follows in this same
        // pass.
        Send<IBeginDragHandler>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
        // A drag taken by another object ends the press: no click follows.
        if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
          Send<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
          data.eligibleForClick = false;
          data.pointerPress = nullptr;
          data.rawPointerPress = nullptr;
        }
      }
    }
    if (data.dragging && phase == TouchPhase::Moved)
      Send<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    return;
  }

  // Ended or cancelled.
  Send<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
  // A click needs the release to resolve to the object that took the press. Pressing a button's
  // label and releasing on its frame counts, since both climb to the button; a cancelled touch
  // never clicks. The dragging flag is reset only later, so a click handler can still read it.
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(current);
  if (phase == TouchPhase::Ended && data.eligibleForClick && data.pointerPress &&
      data.pointerPress.Get() == clickHandler) {
    ++data.clickCount;
    Send<IPointerClickHandler>(clickHandler, data, &IPointerClickHandler::OnPointerClick);
  }
  if (data.dragging) Send<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  Hover(data, nullptr);
}

void EventSystem::Update() {
  // Cleared before the check below, so a system that is not current reports no pointer over the
  // UI.
  overUi_.clear();
  if (current() != this) return;  // one event system serves the pointers
  for (const Touch& touch : Input::Touches()) {
    auto it = pointers_.find(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
      // A new press replaces any record left under the same finger id. Its position is set here so
      // that the first delta is zero.
      PointerEventData fresh;
      fresh.pointerId = touch.fingerId;
      fresh.position = touch.position;
      it = pointers_.insert_or_assign(touch.fingerId, std::move(fresh)).first;
    } else if (it == pointers_.end()) {
      continue;  // a touch that began before this event system existed
    }
    PointerEventData& data = it->second;
    // Must come before position is overwritten, as it needs the previous one.
    data.delta = touch.position - data.position;
    data.position = touch.position;
    Process(data, static_cast<int>(touch.phase));
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) pointers_.erase(touch.fingerId);
  }
  ProcessScroll();
}

// Works on a temporary record, so a wheel turn leaves the press, drag and hover state of the
// pointers alone.
void EventSystem::ProcessScroll() {
  const Vector2 turn = Input::MouseScrollDelta();
  if (turn == Vector2{}) return;
  PointerEventData data;
  data.position = Input::MousePosition();
  data.scrollDelta = turn;
  auto hits = RaycastUi(data.position);
  if (hits.empty()) return;
  data.pointerCurrentRaycast = hits.front();
  data.pointerEnter = hits.front().gameObject;
  ExecuteHierarchy<IScrollHandler>(hits.front().gameObject, [&](IScrollHandler& h) { h.OnScroll(data); });
}

// The id belongs to this type's own event, so RemoveListener must be given the same type.
int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
  return events_[type].AddListener(std::move(listener));
}
void EventTrigger::RemoveListener(EventTriggerType type, int id) {
  if (auto it = events_.find(type); it != events_.end()) it->second.RemoveListener(id);
}
bool EventTrigger::Handles(EventTriggerType type) const {
  auto it = events_.find(type);
  // An entry stays in the map after its last listener is removed, hence the count check.
  return it != events_.end() && it->second.listenerCount() > 0;
}
void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
  if (auto it = events_.find(type); it != events_.end()) it->second.Invoke(data);
}

}  // namespace qv::platform
