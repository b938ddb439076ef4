#pragma once
// What the hero's upgrade row asks of the guided tutorial: where its buy buttons are, and to begin the
// hero-upgrade step. Filled by the tutorial's manager; empty, nothing is pointed at and nothing begins.

#include <array>
#include <functional>

#include "core/types/TutorialType.h"
#include "platform/ui/Ui.h"

namespace qv {

struct UpgradeTutorialLinks {
  // The rectangles (landscape, portrait) the tutorial points at in the step `type`.
  std::function<void(TutorialType type, std::array<platform::RectTransform*, 2> guids)> setGuid;
  // The hero-upgrade step of the tutorial begins.
  std::function<void()> beginUpgradeMibo;
};

}  // namespace qv
