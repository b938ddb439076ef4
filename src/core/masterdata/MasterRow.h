#pragma once
// The common base of master-data rows, so a sheet of any row class can be cached under its name.

namespace qv {

struct MasterRow {
  virtual ~MasterRow() = default;

 protected:
  MasterRow() = default;
  MasterRow(const MasterRow&) = default;
  MasterRow& operator=(const MasterRow&) = default;
};

}  // namespace qv
