#pragma once
// The content of the download screen: the meadow sky and ground of the first stage with Mibo waiting on it, and in
// a panel over the sky a caption, the progress gauge and the size text. It lays itself out for the screen's
// shape and again whenever the screen turns.

#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace qv {

// Places the screen's parts for landscape (0) or portrait (1).
class AssetBundleDownloadLayout : public platform::Component {
 public:
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::RectTransform> sky, ground, mibo, panel;

  void Apply(bool portrait);
  void OnChangeDeviceOrientation(platform::DeviceOrientation orientation);
};

void BuildAssetBundleDownloadScene(platform::Scene scene);

}  // namespace qv
