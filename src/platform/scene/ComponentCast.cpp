/*
 * Hands out the cast tables, one per component type, and the slot numbers that index them, both
 * under one lock.
 */
#include "platform/scene/ComponentCast.h"

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace qv::platform::detail {

CastTable::CastTable() {
  for (auto& s : shift) s.store(kUnknown, std::memory_order_relaxed);
}

namespace {
std::mutex& TablesLock() {
  static std::mutex lock;
  return lock;
}
}  // namespace

CastTable& CastTableOf(const std::type_info& type) {
  static std::map<std::type_index, std::unique_ptr<CastTable>> tables;
  std::lock_guard guard(TablesLock());
  auto& table = tables[std::type_index(type)];
  if (!table) table = std::make_unique<CastTable>();
  return *table;
}

int AssignCastSlot(std::atomic<int>& slot) {
  std::lock_guard guard(TablesLock());
  int assigned = slot.load(std::memory_order_relaxed);
  // Another thread may have numbered the slot while this one waited for the lock.
  if (assigned != 0) return assigned;
  static int next = 1;
  // Numbers 1 to 1023 are given out. After that the slot stays 0, so lookups of that type keep
  // coming back here.
  if (next >= CastTable::kSlots) return -1;
  assigned = next++;
  slot.store(assigned, std::memory_order_relaxed);
  return assigned;
}

}  // namespace qv::platform::detail
