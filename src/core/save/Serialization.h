#pragma once
// JSON wrappers for lists and maps: {"target":[...]} for a list, {"keys":[...],"values":[...]} for a map
// (in the map's insertion order).

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "core/masterdata/JsonFields.h"

namespace qv {

template <class... T>
class Serialization;

template <class T>
class Serialization<T> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> target) : target_(std::move(target)) {}

  const std::vector<T>& ToList() const { return target_; }

  nlohmann::json ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : target_) list.push_back(ToJsonValue(item));
    return nlohmann::json{{"target", std::move(list)}};
  }
  std::string ToJsonText() const { return ToJson().dump(); }

  // Throws for text that is not JSON or items of the wrong form; a missing "target" reads as an empty list.
  static Serialization FromJson(const nlohmann::json& json) {
    Serialization result;
    if (!json.is_object()) throw JsonFieldError("a list wrapper must be a JSON object");
    if (const auto found = json.find("target"); found != json.end()) {
      if (!found->is_array()) throw JsonFieldError("\"target\" must be an array");
      for (const auto& item : *found) result.target_.push_back(FromJsonValue<T>(item));
    }
    return result;
  }
  static Serialization FromJsonText(std::string_view text) { return FromJson(nlohmann::json::parse(text)); }

 private:
  std::vector<T> target_;
};

template <class TKey, class TValue>
class Serialization<TKey, TValue> {
 public:
  Serialization() = default;
  explicit Serialization(OrderedMap<TKey, TValue> target) : target_(std::move(target)) {}

  const OrderedMap<TKey, TValue>& ToDictionary() const { return target_; }

  // "keys" and "values" in the map's order.
  nlohmann::json ToJson() const {
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    for (const auto& [key, value] : target_) {
      keys.push_back(ToJsonValue(key));
      values.push_back(ToJsonValue(value));
    }
    return nlohmann::json{{"keys", std::move(keys)}, {"values", std::move(values)}};
  }
  std::string ToJsonText() const { return ToJson().dump(); }

  // The map of the first n pairs, n the shorter list's length (a repeated key keeps its last value).
  static Serialization FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw JsonFieldError("a map wrapper must be a JSON object");
    const nlohmann::json empty = nlohmann::json::array();
    const auto& keys = json.contains("keys") ? json.at("keys") : empty;
    const auto& values = json.contains("values") ? json.at("values") : empty;
    if (!keys.is_array() || !values.is_array()) throw JsonFieldError("\"keys\" and \"values\" must be arrays");
    Serialization result;
    const std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < n; ++i)
      result.target_.Set(FromJsonValue<TKey>(keys[i]), FromJsonValue<TValue>(values[i]));
    return result;
  }
  static Serialization FromJsonText(std::string_view text) { return FromJson(nlohmann::json::parse(text)); }

 private:
  OrderedMap<TKey, TValue> target_;
};

}  // namespace qv
