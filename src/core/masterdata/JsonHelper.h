#pragma once
// Reading sheets of rows from JSON text, and the registry that finds a row class by its name.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"

namespace qv {

using RowList = std::vector<std::shared_ptr<const MasterRow>>;

// A row class known by name: how to build a sheet of it from a JSON array.
struct RowType {
  std::string name;
  std::function<RowList(const nlohmann::json& array)> parse;
};

namespace JsonHelper {

// Rows of class T from the JSON array text `json`. Throws JsonFieldError (with the row number) for a row that
// does not fit T, or nlohmann::json::exception for text that is not JSON.
template <HasFieldTable T>
std::vector<T> JsonToArray(std::string_view json);

// Rows from a parsed JSON array; throws like JsonToArray.
template <HasFieldTable T>
std::vector<T> RowsFromJson(const nlohmann::json& array) {
  if (!array.is_array()) throw JsonFieldError("a sheet must be a JSON array of rows");
  std::vector<T> rows;
  rows.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    T row{};
    try {
      T::Fields().Read(row, array[i]);
    } catch (const JsonFieldError& error) {
      throw JsonFieldError("row " + std::to_string(i) + ": " + error.what());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

template <HasFieldTable T>
std::vector<T> JsonToArray(std::string_view json) {
  return RowsFromJson<T>(nlohmann::json::parse(json));
}

// The sheet's rows as shared row objects of the class `type`.
RowList GetJsonArray(std::string_view json, const RowType& type);
// The same for a row class found by name; throws JsonFieldError when no such class is registered.
RowList GetJsonArray(std::string_view json, std::string_view typeName);

// The row class registered under `name`, or nullptr. Every row class of the game's sheets is registered.
const RowType* FindRowType(std::string_view name);

template <HasFieldTable T>
RowType MakeRowType(std::string name) {
  static_assert(std::is_base_of_v<MasterRow, T>, "sheet rows derive from MasterRow");
  return RowType{std::move(name), [](const nlohmann::json& array) {
                   RowList list;
                   for (auto& row : RowsFromJson<T>(array)) list.push_back(std::make_shared<const T>(std::move(row)));
                   return list;
                 }};
}

// Adds (or replaces) a row class under `name`.
void RegisterRowType(RowType type);
template <HasFieldTable T>
void RegisterRowType(std::string name) {
  RegisterRowType(MakeRowType<T>(std::move(name)));
}

}  // namespace JsonHelper

}  // namespace qv
