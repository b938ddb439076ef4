#pragma once
// The overlay that announces a newly reached area between stages: the area's sky and grounds in a banner with its
// name. It shows at once (outside the dialog queue) and closes itself at the end of its animation, or at once when
// the screen turns; its callback runs once, one frame after it closed, and then the overlay's scene goes.
//
// A background row or sprite that is missing is logged and its picture left out; the overlay still shows and closes.

#include <functional>
#include <string>
#include <vector>

#include "core/masterdata/StageRows.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class NewAreaManager : public platform::Component {
 public:
  static inline const std::string AreaDataTag = "AreaData";
  static inline const std::string BackgroundIdTag = "BackgroundId";
  static inline const std::string CallbackTag = "NewAreaCallback";
  static constexpr float ShowSeconds = 2.8f;
  static constexpr int NewAreaTextId = 26161;

  // Where the background pictures come from: (kind "Sky", "GroundFar" or "Ground", sprite name) → sprite, null when
  // missing. Until the main scene's background manager installs its own, the built art under Backgrounds/.
  using SpriteSource = std::function<platform::SpritePtr(const std::string& kind, const std::string& name)>;
  static void SetSpriteSource(SpriteSource source);
  // The background rows (the master data's, unless a test gives its own).
  using BackgroundRows = std::function<std::vector<std::shared_ptr<const BackgroundData>>()>;
  static void SetBackgroundRows(BackgroundRows rows);

  std::vector<platform::Ref<platform::Image>> skyImageArray, groundFarImageArray, groundImageArray;
  std::vector<platform::Ref<platform::Text>> areaNameTextArray;
  bool isFirstChangeDeviceOrientation = true;

  static void ShowDialog(const AreaData& areaData, const StageData& stageData, std::function<void()> callback);

  void Awake() override;
  // The end of the overlay's animation (and a turn of the screen): closes it.
  void OnClosed();
  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);

 private:
  bool closed_ = false;
};

void BuildNewArea(platform::Scene scene);

}  // namespace qv
