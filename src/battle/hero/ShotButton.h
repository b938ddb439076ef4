#pragma once
// The on-screen shot button: pressing it throws a shot and holding it keeps the hero throwing, as a held finger.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiEventSystem.h"

namespace qv {

class Player;

class ShotButton : public platform::Component, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
 public:
  platform::Ref<Player> player;

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  // A button hidden while pressed is let go.
  void OnDisable() override;

 private:
  bool isDown = false;
};

}  // namespace qv
