#pragma once
// The builder of the title scene and its layout numbers.

#include "platform/scene/Scene.h"

namespace qv {

struct TitleScene {
  static constexpr int TapToStartTextId = 26012;
  static constexpr int ResetDataTextId = 26014;
  static constexpr int ContactTextId = 26015;
  static constexpr int DataTransferTextId = 26016;
  static constexpr int VersionTextId = 26017;
  // The start animation's length; its end fires "OnTransition".
  static constexpr float StartSeconds = 0.9f;

  static void Build(platform::Scene scene);
};

}  // namespace qv
