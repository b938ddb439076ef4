#pragma once
// The events of the purchase controller and the shop.

#include <string>

#include "platform/ui/Ui.h"

namespace qv {

// A message: title, explanation.
class PurchaseInfomationEvent : public platform::UiEvent<std::string, std::string> {};
// A credited purchase: title, explanation, the gem count before it.
class PurchaseSucceedEvent : public platform::UiEvent<std::string, std::string, int> {};
// A step without arguments (set-up or a purchase began, the store is ready).
class PurchaseStepEvent : public platform::UiEvent<> {};

}  // namespace qv
