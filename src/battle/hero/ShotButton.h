#pragma once
// The on-screen shot button: pressing it throws a shot and holding it keeps the hero throwing, as a held finger.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiEventSystem.h"

namespace qv {

class Player;

class ShotButton : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler {
 public:
  platform::Ref<Player> player;
  // Without the main-stage hero: what pressing and letting go do (the quest hero's).
  std::function<void()> onDown, onUp;

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  // A button hidden while pressed is let go.
  void OnDisable() override;

 private:
  void Release();
  bool isDown = false;
};

}  // namespace qv
