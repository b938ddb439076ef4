#pragma once
// The one-argument events of the main scene: listeners are called in the order they were added.

#include "core/numbers/InfiniteFloat.h"
#include "platform/ui/Ui.h"

namespace qv {

// The new owned points.
class UpdatePointEvent : public platform::UiEvent<InfiniteFloat> {};
// The new owned reincarnation points.
class UpdateReincarnationPointEvent : public platform::UiEvent<InfiniteFloat> {};
// The new owned game-money count.
class UpdateGameMoneyEvent : public platform::UiEvent<int> {};
// A stage number.
class NewStageEvent : public platform::UiEvent<int> {};

}  // namespace qv
