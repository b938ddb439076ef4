#pragma once
// Pooled pieces on their way back to their pool, held by ticket. A callback that returns a piece keeps the
// manager and a ticket, two words that a std::function stores in place, instead of a liveness handle and a pool
// (which it would put on the heap): a flight ending every few frames then costs no allocation.
//
// A ticket stays valid until it is taken, or until its piece is destroyed and its slot is given to another
// piece; a stale ticket takes nothing, as a handle to a destroyed piece would.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/extensions/SimpleObjectPool.h"
#include "platform/scene/Ref.h"

namespace qv {

template <class T>
class PoolReturnTickets {
 public:
  struct Ticket {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
  };

  // Holds the piece for its way back; a slot whose piece was taken or destroyed is reused.
  Ticket Hold(T* piece, SimpleObjectPool<T>* pool) {
    std::size_t i = 0;
    while (i < slots_.size() && slots_[i].piece) ++i;
    if (i == slots_.size()) slots_.emplace_back();
    Slot& slot = slots_[i];
    ++slot.generation;
    slot.piece = piece;
    slot.pool = pool;
    return {static_cast<std::uint32_t>(i), slot.generation};
  }

  // The held piece while it lives and the ticket is current, else null; the ticket is used up either way.
  std::pair<T*, SimpleObjectPool<T>*> Take(Ticket ticket) {
    if (ticket.slot >= slots_.size()) return {};
    Slot& slot = slots_[ticket.slot];
    if (slot.generation != ticket.generation) return {};
    T* piece = slot.piece.Get();
    slot.piece.Reset();
    ++slot.generation;
    return {piece, piece ? slot.pool : nullptr};
  }

 private:
  struct Slot {
    platform::Ref<T> piece;
    SimpleObjectPool<T>* pool = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
};

}  // namespace qv
