// Master-data sheets as they arrive in a bundle: the first byte picks the row class, the rest is the sheet's
// JSON. Only JsonFieldError and the JSON library's errors for text that is not JSON escape, and the rows read write a
// sheet that reads back to the same rows.

#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "core/masterdata/BonusRows.h"
#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/JsonHelper.h"
#include "core/masterdata/LanguageRows.h"
#include "core/masterdata/StageRows.h"

using namespace qv;

namespace {

template <class T>
void Check(std::string_view json) {
  std::vector<T> rows;
  try {
    rows = JsonHelper::JsonToArray<T>(json);
  } catch (const JsonFieldError&) {
    return;
  } catch (const nlohmann::json::exception&) {
    return;  // not JSON, or a number JSON can write but not hold
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  try {
    nlohmann::json written = nlohmann::json::array();
    for (const T& row : rows) written.push_back(T::Fields().Write(row));
    nlohmann::json again = nlohmann::json::array();
    for (const T& row : JsonHelper::RowsFromJson<T>(written)) again.push_back(T::Fields().Write(row));
    FUZZ_CHECK(again == written);
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view json = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 10) {
    case 0:
      Check<CostumeData>(json);
      break;
    case 1:
      Check<RecommendCostumeData>(json);
      break;
    case 2:
      Check<ReincarnationAccessoryData>(json);
      break;
    case 3:
      Check<StageData>(json);
      break;
    case 4:
      Check<StageEnemyData>(json);
      break;
    case 5:
      Check<CompanionEvolutionData>(json);
      break;
    case 6:
      Check<QuestData>(json);
      break;
    case 7:
      Check<LanguageData>(json);
      break;
    case 8:
      Check<SubEnemyData>(json);
      break;
    default:
      Check<CutInData>(json);
      break;
  }
  return 0;
}
