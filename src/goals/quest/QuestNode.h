#pragma once
// One row of the quest list: the quest's name, and either its cleared or not-cleared mark with a button that
// opens its detail (stage reached) or its lock with the stage it needs.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace qv {

class QuestNode : public platform::Component {
 public:
  platform::Ref<platform::Text> titleText;
  platform::Ref<platform::GameObject> lockObject;
  platform::Ref<platform::Text> lockText;
  platform::Ref<platform::GameObject> notClearedObject;
  platform::Ref<platform::GameObject> clearedObject;
  platform::Ref<platform::Button> button;

  // A reached row: its mark and the button's action. A row below its stage: the lock with `lockTextShown`.
  void Initialize(const std::string& title, bool isReached, bool isCleared, const std::string& lockTextShown,
                  std::function<void()> openDetail);
};

}  // namespace qv
