#pragma once
// The game's own small records of two, three or four values, compared by value, with a hash of their
// own and (for the pair) a text form "Tuple(a, b)". Pointer items compare by identity; an empty pointer
// equals only another empty one and hashes as 0.

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/io/Format.h"

namespace qv {

namespace detail {
template <class T>
concept HasGetHashCode = requires(const T& v) {
  { v.GetHashCode() } -> std::convertible_to<std::int32_t>;
};

template <class T>
std::int32_t ItemHash(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return v ? 1 : 0;
  } else if constexpr (std::is_enum_v<U>) {
    return static_cast<std::int32_t>(v);
  } else if constexpr (std::is_integral_v<U> && sizeof(U) <= 4) {
    return static_cast<std::int32_t>(v);
  } else if constexpr (std::is_integral_v<U>) {
    auto x = static_cast<std::uint64_t>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) ^ static_cast<std::uint32_t>(x >> 32));
  } else if constexpr (std::is_same_v<U, float>) {
    return v == 0 ? 0 : std::bit_cast<std::int32_t>(v);
  } else if constexpr (std::is_pointer_v<U>) {
    return v ? static_cast<std::int32_t>(std::hash<U>{}(v)) : 0;
  } else if constexpr (requires {
                         v.get();
                         v == nullptr;
                       }) {  // smart pointers
    return v ? static_cast<std::int32_t>(std::hash<decltype(v.get())>{}(v.get())) : 0;
  } else if constexpr (HasGetHashCode<U>) {
    return v.GetHashCode();
  } else {
    return static_cast<std::int32_t>(std::hash<U>{}(v));
  }
}

// Items compare with their own equality: == where the type has it, else its Equals (huge numbers compare their
// mantissa and index fields).
template <class T>
bool ItemEqual(const T& a, const T& b) {
  if constexpr (requires { bool(a == b); })
    return a == b;
  else
    return a.Equals(b);
}

inline std::int32_t Fold(std::initializer_list<std::int32_t> hashes) {
  std::uint32_t h = 17;
  for (std::int32_t x : hashes) h = h * 23u + static_cast<std::uint32_t>(x);
  return static_cast<std::int32_t>(h);
}
}  // namespace detail

template <class... Ts>
class Tuple;

// The factory: Tuple<>::Create(a, b) and Tuple<>::Unpack(tuple, a, b).
template <>
class Tuple<> {
 public:
  template <class... Us>
  static Tuple<std::decay_t<Us>...> Create(Us&&... items) {
    return Tuple<std::decay_t<Us>...>(std::forward<Us>(items)...);
  }
  template <class... Us>
  static void Unpack(const Tuple<Us...>& t, Us&... out) {
    t.Unpack([&](const Us&... items) { ((out = items), ...); });
  }
};

template <class... Ts>
requires(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 4) class Tuple<Ts...> {
 public:
  explicit Tuple(Ts... items) : items_(std::move(items)...) {}

  const auto& Item1() const { return std::get<0>(items_); }
  const auto& Item2() const { return std::get<1>(items_); }
  const auto& Item3() const requires(sizeof...(Ts) >= 3) { return std::get<2>(items_); }
  const auto& Item4() const requires(sizeof...(Ts) >= 4) { return std::get<3>(items_); }

  // Calls the receiver once with all items in order.
  template <class F>
  void Unpack(F&& receiver) const {
    std::apply(std::forward<F>(receiver), items_);
  }

  bool operator==(const Tuple& other) const {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (detail::ItemEqual(std::get<I>(items_), std::get<I>(other.items_)) && ...);
    }
    (std::index_sequence_for<Ts...>{});
  }
  // A tuple of another kind is never equal.
  template <class... Us>
  bool Equals(const Tuple<Us...>& other) const {
    if constexpr (std::is_same_v<Tuple<Us...>, Tuple>)
      return *this == other;
    else
      return false;
  }
  bool Equals(std::nullptr_t) const { return false; }

  std::int32_t GetHashCode() const {
    return std::apply([](const auto&... items) { return detail::Fold({detail::ItemHash(items)...}); }, items_);
  }

  // "Tuple(a, b)"; pairs only.
  std::string ToString() const requires(sizeof...(Ts) == 2) {
    return "Tuple(" + platform::ToText(Item1()) + ", " + platform::ToText(Item2()) + ")";
  }

 private:
  std::tuple<Ts...> items_;
};

}  // namespace qv

template <class... Ts>
struct std::hash<qv::Tuple<Ts...>> {
  std::size_t operator()(const qv::Tuple<Ts...>& t) const { return static_cast<std::size_t>(t.GetHashCode()); }
};
