#pragma once
// A costume pair as the roulette draws it: whether the headgear can still be raised (not owned, or below its
// highest level), the headgear row, the same for the body costume, the body costume row; and the pair as a row
// drawn by weight, weighing the headgear's ratio plus the costume's.

#include <memory>
#include <utility>

#include "core/extensions/Tuple.h"
#include "core/masterdata/ChooseData.h"
#include "core/masterdata/CostumeRows.h"

namespace qv {

using RouletteCostumes = Tuple<bool, std::shared_ptr<const CostumeData>, bool, std::shared_ptr<const CostumeData>>;

struct CostumesChooseData : ChooseData {
  RouletteCostumes costumes;

  explicit CostumesChooseData(RouletteCostumes pair) : costumes(std::move(pair)) {
    ratio = (costumes.Item2() ? costumes.Item2()->ratio : 0.0f) + (costumes.Item4() ? costumes.Item4()->ratio : 0.0f);
  }
};

}  // namespace qv
