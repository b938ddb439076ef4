#pragma once
// The name of a master-data sheet and of the row class its rows are read into.

#include <string>
#include <utility>

namespace qv {

struct SheetData {
  std::string name;
  std::string className;

  // A sheet whose row class has the sheet's own name.
  explicit SheetData(std::string sheetName) : name(sheetName), className(std::move(sheetName)) {}
  SheetData(std::string sheetName, std::string rowClassName)
      : name(std::move(sheetName)), className(std::move(rowClassName)) {}

  bool operator==(const SheetData&) const = default;
};

}  // namespace qv
