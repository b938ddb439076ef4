#pragma once
// Captures the screen into one image file in the data folder ("ScreenShot.png") for the share dialog, and reads it
// back as a texture (the default texture when there is no usable capture). Lives on the persistent object.

#include <functional>
#include <memory>
#include <string>

#include "core/extensions/SceneSingleton.h"
#include "platform/render/Sprite.h"

namespace qv {

class ScreenShotManager : public SceneSingleton<ScreenShotManager> {
 public:
  // How long the capture waits for its file before it goes on with the default texture.
  static constexpr float kCaptureTimeLimitSeconds = 3.0f;

  std::shared_ptr<platform::Texture> defaultScreenShotTexture;
  std::string shareImageFileName = "ScreenShot.png";

  void Awake() override;

  std::string ImagePath() const;
  bool ExistsScreenShot() const;

  // Deletes the old capture, runs justBeforeAction, captures the frame, runs justAfterAction, waits for the file
  // (at most kCaptureTimeLimitSeconds of real time) and runs callback, one step per frame.
  void CaptureScreenShot(std::function<void()> justBeforeAction, std::function<void()> justAfterAction,
                         std::function<void()> callback);
  std::shared_ptr<platform::Texture> GetTexture() const;
  std::shared_ptr<platform::Sprite> GetSprite() const;

  // Replaces how the frame is written (tests); empty: the display's own screenshot.
  static void SetCaptureWriter(std::function<void(const std::string& path)> writer);
};

}  // namespace qv
