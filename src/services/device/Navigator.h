#pragma once
// A button's way to another screen by its place in the scene list: loads that scene as the only one (the
// service objects kept across loads stay).

#include "platform/scene/Component.h"

namespace qv {

class Navigator : public platform::Component {
 public:
  // `level` is the scene's GameScenes value; one outside the list is refused with an error.
  void NavigateTo(int level);
};

}  // namespace qv
