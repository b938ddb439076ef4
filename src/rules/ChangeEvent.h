#pragma once
// Typed listener lists and single-callback slots with subscription handles.
//
// A `ChangeEvent<Args...>` calls its handlers synchronously, in the order they subscribed. Subscribing
// returns a `Subscription`; the handler stays registered while that handle lives and is removed when
// it is destroyed or reset, so a destroyed listener is never called. Handlers may subscribe,
// unsubscribe, fire events or clear the list while the event is being raised: a handler added during
// a firing is first called by the next firing, a handler removed during a firing is not called again,
// and no handler is called twice by one firing. Raising allocates nothing.
//
// A `CallbackSlot<Sig>` holds one assigned callback (replaced, not accumulated) with a default that
// stands for "nothing assigned"; assigning returns a `Subscription` that puts the default back when
// it is destroyed, unless the callback was replaced meanwhile.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qv {

namespace detail {
// Whatever a subscription handle can withdraw from.
class SubscriptionSource {
 public:
  virtual ~SubscriptionSource() = default;
  virtual void Release(std::uint64_t id) = 0;
};
}  // namespace detail

// Move-only handle of one registration; withdraws it on destruction. An empty handle does nothing.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SubscriptionSource> source, std::uint64_t id)
      : source_(std::move(source)), id_(id) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : source_(std::move(other.source_)), id_(other.id_) { other.id_ = 0; }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      source_ = std::move(other.source_);
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  // Withdraws the registration now (if it is still there).
  void Reset() {
    if (id_ != 0) {
      if (auto source = source_.lock()) source->Release(id_);
    }
    source_.reset();
    id_ = 0;
  }
  bool Empty() const { return id_ == 0; }

 private:
  std::weak_ptr<detail::SubscriptionSource> source_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class ChangeEvent {
 public:
  using Handler = std::function<void(Args...)>;

  ChangeEvent() : core_(std::make_shared<Core>()) {}
  ChangeEvent(const ChangeEvent&) = delete;
  ChangeEvent& operator=(const ChangeEvent&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const std::uint64_t id = ++core_->lastId;
    core_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
    ++core_->activeCount;
    return Subscription(std::weak_ptr<detail::SubscriptionSource>(core_), id);
  }

  // Calls every handler subscribed before this call began; skips the ones removed meanwhile.
  void Raise(Args... args) {
    if (core_->activeCount == 0) return;
    const std::shared_ptr<Core> keep = core_;  // the event may be cleared or dropped by a handler
    Core& core = *keep;
    const std::size_t count = core.slots.size();
    FiringScope scope(core);
    for (std::size_t i = 0; i < count && i < core.slots.size(); ++i) {
      Slot* slot = core.slots[i].get();
      if (slot->active) slot->handler(args...);
    }
  }

  bool HasSubscribers() const { return core_->activeCount > 0; }
  std::size_t SubscriberCount() const { return core_->activeCount; }

  // Drops every subscription; their handles become inert.
  void Clear() {
    Core& core = *core_;
    for (auto& slot : core.slots) slot->active = false;
    core.activeCount = 0;
    core.pendingCompaction = true;
    core.Compact();
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
    bool active;
  };

  struct Core final : detail::SubscriptionSource {
    // Slots are held by pointer so a handler being called stays in place while the list grows.
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t lastId = 0;
    std::size_t activeCount = 0;
    int firingDepth = 0;
    bool pendingCompaction = false;

    void Release(std::uint64_t id) override {
      for (auto& slot : slots) {
        if (slot->id == id && slot->active) {
          slot->active = false;
          --activeCount;
          pendingCompaction = true;
          break;
        }
      }
      Compact();
    }
    // Removed slots are freed only once no firing is in progress.
    void Compact() {
      if (firingDepth > 0 || !pendingCompaction) return;
      std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->active; });
      pendingCompaction = false;
    }
  };

  struct FiringScope {
    explicit FiringScope(Core& core) : core(core) { ++core.firingDepth; }
    ~FiringScope() {
      --core.firingDepth;
      core.Compact();
    }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;
    Core& core;
  };

  std::shared_ptr<Core> core_;
};

template <class Sig>
class CallbackSlot;

template <class R, class... Args>
class CallbackSlot<R(Args...)> {
 public:
  using Callback = std::function<R(Args...)>;

  explicit CallbackSlot(Callback fallback)
      : core_(std::make_shared<Core>(std::make_shared<const Callback>(std::move(fallback)))) {}
  CallbackSlot(const CallbackSlot&) = delete;
  CallbackSlot& operator=(const CallbackSlot&) = delete;

  // Replaces the callback; the returned handle puts the default back when destroyed.
  [[nodiscard]] Subscription Assign(Callback callback) {
    core_->current = std::make_shared<const Callback>(std::move(callback));
    core_->currentId = ++core_->lastId;
    return Subscription(std::weak_ptr<detail::SubscriptionSource>(core_), core_->currentId);
  }

  // Calls the current callback; it stays alive for the call even if it replaces itself.
  R operator()(Args... args) const {
    std::shared_ptr<const Callback> keep = core_->current;
    return (*keep)(args...);
  }

  bool IsDefault() const { return core_->currentId == 0; }

  void ResetToDefault() {
    core_->current = core_->fallback;
    core_->currentId = 0;
  }

 private:
  struct Core final : detail::SubscriptionSource {
    explicit Core(std::shared_ptr<const Callback> fallbackCallback)
        : fallback(fallbackCallback), current(std::move(fallbackCallback)) {}
    void Release(std::uint64_t id) override {
      if (id == currentId) {
        current = fallback;
        currentId = 0;
      }
    }
    std::shared_ptr<const Callback> fallback;
    std::shared_ptr<const Callback> current;
    std::uint64_t lastId = 0;
    std::uint64_t currentId = 0;
  };

  std::shared_ptr<Core> core_;
};

}  // namespace qv
