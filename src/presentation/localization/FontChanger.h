#pragma once
// Gives the text control on the same object the font of the language in force, on its first frame. Japanese
// texts keep the font they were authored with.

#include "platform/scene/Component.h"

namespace qv {

class FontChanger : public platform::Component {
 public:
  void Start() override;
};

}  // namespace qv
