/*
 * Keeps a companion's level and sells levels against the points handed in, without any nodes.
 * Level changes and refreshes are reported through the setup's onUpgrade with the status at the
 * resulting level; the points themselves are not deducted here.
 */
#include "battle/companion/CompanionRow.h"

#include <algorithm>

namespace qv {

void CompanionLevelRow::Initialize() {
  if (setup_.onUpgrade) setup_.onUpgrade(true, 0, level_, GetStatus());
}

InfiniteFloat CompanionLevelRow::GetStatus() const {
  return setup_.status ? setup_.status(level_) : InfiniteFloat::Zero();
}

void CompanionLevelRow::ImmediateUpdate() {
  if (setup_.onUpgrade) setup_.onUpgrade(false, level_, level_, GetStatus());
}

void CompanionLevelRow::SetUpCount(int upCount) {
  // Near the limit the request shrinks: limit 10, level 8 and a request of 5 leave 2; at the limit
  // it becomes 0, which CheckUpgrade and Buy refuse.
  upCount_ = setup_.levelLimit > 0 ? std::min(upCount, setup_.levelLimit - level_) : upCount;
}

void CompanionLevelRow::CheckUpgrade(const InfiniteFloat& ownPoint) {
  const bool belowLimit = setup_.levelLimit <= 0 || level_ < setup_.levelLimit;
  upgradable_ = belowLimit && upCount_ > 0 && setup_.cost && ownPoint >= setup_.cost(level_, upCount_);
}

bool CompanionLevelRow::Buy(const InfiniteFloat& ownPoint, InfiniteFloat* paid) {
  if (upCount_ <= 0 || !setup_.cost) return false;
  const InfiniteFloat price = setup_.cost(level_, upCount_);
  if (ownPoint < price) return false;
  const int from = level_;
  level_ += upCount_;
  if (setup_.onUpgrade) setup_.onUpgrade(false, from, level_, GetStatus());
  if (setup_.levelLimit > 0) upCount_ = std::min(upCount_, setup_.levelLimit - level_);
  if (paid) *paid = price;
  return true;
}

}  // namespace qv
