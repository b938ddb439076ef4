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

int NewCastSlot() {
  static std::atomic<int> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace qv::platform::detail
