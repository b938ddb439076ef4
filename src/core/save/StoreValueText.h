#pragma once
// The text of one stored value: the list wrapper over a single element, {"target":[value]}.
// Strings, bools, ints, floats and enumerations (by their number) are supported. It is the same wrapper as
// Serialization<T>, written by hand so a float is stored as its shortest single-precision text and a read checks
// the value's JSON type strictly.

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv::StoreValueText {

template <class T>
std::string Write(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return Write(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    // The shortest text that reads back to the same single-precision value.
    if (!std::isfinite(value)) throw std::invalid_argument("a float to store must be finite");
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return "{\"target\":[" + std::string(buffer, result.ptr) + "]}";
  } else {
    nlohmann::json wrapper = {{"target", nlohmann::json::array({value})}};
    return wrapper.dump();
  }
}

template <class T>
T Parse(std::string_view text) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(Parse<std::underlying_type_t<T>>(text));
  } else {
    auto wrapper = nlohmann::json::parse(text);
    const auto& element = wrapper.at("target").at(0);
    if constexpr (std::is_same_v<T, int>) {
      if (!element.is_number_integer()) throw std::invalid_argument("stored value is not an integer");
      return element.get<int>();
    } else if constexpr (std::is_same_v<T, float>) {
      if (!element.is_number()) throw std::invalid_argument("stored value is not a number");
      return element.get<float>();
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!element.is_boolean()) throw std::invalid_argument("stored value is not a bool");
      return element.get<bool>();
    } else {
      static_assert(std::is_same_v<T, std::string>, "store values are strings, bools, ints, floats or enumerations");
      if (!element.is_string()) throw std::invalid_argument("stored value is not a string");
      return element.get<std::string>();
    }
  }
}

}  // namespace qv::StoreValueText
