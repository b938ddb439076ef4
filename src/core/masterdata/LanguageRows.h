#pragma once
// Rows of the word sheets: a text id and its word, and the cat sheets' rows that also carry a UI flag.

#include <string>

#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"

namespace qv {

struct LanguageData : MasterRow {
  int id = 0;
  std::string word;

  static const FieldTable<LanguageData>& Fields() {
    static const FieldTable<LanguageData> table{{"id", &LanguageData::id}, {"word", &LanguageData::word}};
    return table;
  }
};

struct NecoLanguageData : MasterRow {
  int id = 0;
  bool isUI = false;
  std::string word;

  static const FieldTable<NecoLanguageData>& Fields() {
    static const FieldTable<NecoLanguageData> table{
        {"id", &NecoLanguageData::id}, {"isUI", &NecoLanguageData::isUI}, {"word", &NecoLanguageData::word}};
    return table;
  }
};

}  // namespace qv
