#pragma once
// The builder of the title scene and its layout numbers.

#include "platform/scene/Scene.h"

namespace qv {

struct TitleScene {
  static constexpr int TapToStartTextId = 26002;
  static constexpr int ResetDataTextId = 26004;
  static constexpr int ContactTextId = 26005;
  static constexpr int DataTransferTextId = 26006;
  static constexpr int VersionTextId = 26007;
  // The start animation's length; its end fires "OnTransition".
  static constexpr float StartSeconds = 0.9f;

  static void Build(platform::Scene scene);
};

}  // namespace qv
