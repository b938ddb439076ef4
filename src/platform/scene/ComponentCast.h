#pragma once
// The cast behind every component lookup (GetComponent, FindObjectsOfType, event handlers).
//
// A lookup asks each component of an object "are you a T?"; as a dynamic_cast that walks the type's bases and
// compares their names, and the frame asks it tens of thousands of times. The answer only depends on the
// component's own type and on T, so it is worked out once per pair and kept: a table per component type with one
// entry per asked type, holding the pointer shift (or "not a T"). The tables live for the whole run.

#include <atomic>
#include <cstdint>
#include <typeinfo>

namespace qv::platform {

class Component;

namespace detail {

struct CastTable {
  static constexpr int kSlots = 1024;
  static constexpr std::int32_t kUnknown = INT32_MIN;
  static constexpr std::int32_t kNotThisType = INT32_MIN + 1;
  std::atomic<std::int32_t> shift[kSlots];
  CastTable();
};

// The table of a component's own type (made on its first lookup).
CastTable& CastTableOf(const std::type_info& type);

// The slot of a type being asked for: 0 until its first lookup. Slot 0 is never handed out, so its entry stays
// unknown in every table and a lookup before the first one takes the slow way; being constant-initialised, the
// slot is read without an initialisation guard.
template <class T>
struct CastSlotOf {
  static inline std::atomic<int> slot{0};
};
// Gives `slot` its number if it has none yet; -1 once the tables are full (those types fall back to dynamic_cast).
int AssignCastSlot(std::atomic<int>& slot);

// A lookup the table cannot answer yet (defined with the component).
template <class T>
T* FirstComponentCast(Component* component);

}  // namespace detail

// `dynamic_cast<T*>(component)`, remembered per component type.
template <class T>
T* ComponentCast(Component* component);
template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace qv::platform
