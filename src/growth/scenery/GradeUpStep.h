#pragma once
// The grade step of a level in a list of steps in ascending levels: the last one whose level is at most the given
// level (the scan stops at the first step above it); none for level 0 or when the first step is above it.

#include <vector>

namespace qv::GradeUpStep {

template <class Step>
const Step* Find(const std::vector<Step>& steps, int level) {
  if (level == 0) return nullptr;
  const Step* found = nullptr;
  for (const Step& step : steps) {
    if (step.level > level) break;
    found = &step;
  }
  return found;
}

}  // namespace qv::GradeUpStep
