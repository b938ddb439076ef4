/*
 * A capture runs as a routine that moves one step per call: it removes the old file, lets the
 * caller hide things, writes the frame, lets the caller bring them back, then polls the disk. The
 * file's presence alone decides success, so a failed write and a slow one end the same way, in the
 * callback. The readers look at the same path and fall back to the default texture.
 */
#include "services/device/ScreenShotManager.h"

#include <exception>
#include <filesystem>

#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/render/Display.h"
#include "platform/render/Render.h"
#include "platform/scene/Application.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace qv {

using namespace qv::platform;

namespace {

// The function-local static is built on first use and shared by all captures; while it is empty,
// WriteFrame uses the display.
std::function<void(const std::string&)>& Writer() {
  static std::function<void(const std::string&)> writer;
  return writer;
}

// Draws the frame as it stands and writes it to `path` (atomically, as every file the game writes).
void WriteFrame(const std::string& path) {
  if (Writer()) {
    Writer()(path);
    return;
  }
  Display* display = Display::Current();
  if (!display) throw std::runtime_error("no display to capture");
  // Presenting is off around the extra frame, so it is rendered for the capture without being
  // shown.
  RenderSystem::SetPresentEnabled(false);
  RenderSystem::RenderFrame();
  RenderSystem::SetPresentEnabled(true);
  display->SaveScreenshot(path);
}

class CaptureRoutine : public Routine {
 public:
  // The path is copied here, so a later change of shareImageFileName does not touch a capture
  // already under way.
  CaptureRoutine(ScreenShotManager& owner, std::function<void()> before, std::function<void()> after,
                 std::function<void()> callback)
      : path_(owner.ImagePath()),
        before_(std::move(before)),
        after_(std::move(after)),
        callback_(std::move(callback)) {}

  Yield Step() override {
    switch (step_++) {
      case 0: {
        std::error_code ec;
        // The error_code overload does not throw when there is no old file. The removal must come
        // first, because the last step takes any file at this path for the new capture.
        std::filesystem::remove(path_, ec);
        return Yield::NextFrame();
      }
      case 1:
        if (before_) before_();
        return Yield::NextFrame();  // the frame is drawn without what the caller hid
      case 2:
        // A failed write does not end the routine: after_ must still undo what before_ did, and
        // the callback still comes once the wait has run out.
        try {
          WriteFrame(path_);
        } catch (const std::exception& e) {
          Log::Error("The screenshot could not be written: {}", e.what());
        }
        return Yield::NextFrame();
      case 3:
        if (after_) after_();
        // The limit counts from here, not from the start of the capture. Falling through makes the
        // first check in this same step, so a file already written costs no extra frame.
        waitStart_ = Time::realtimeSinceStartupAsDouble();
        [[fallthrough]];
      default: {
        std::error_code ec;
        const bool written = std::filesystem::exists(path_, ec);
        const bool late =
            Time::realtimeSinceStartupAsDouble() - waitStart_ >= ScreenShotManager::kCaptureTimeLimitSeconds;
        if (!written && !late) return Yield::NextFrame();
        if (!written) Log::Warning("The screenshot did not appear in time; the share image is the default one");
        // The callback is not told the outcome; GetTexture sorts out the two cases when the image
        // is read.
        if (callback_) callback_();
        return Yield::Done();
      }
    }
  }

 private:
  std::string path_;
  std::function<void()> before_, after_, callback_;
  int step_ = 0;
  double waitStart_ = 0;
};

}  // namespace

void ScreenShotManager::Awake() {
  if (CheckInstance()) return;
}

std::string ScreenShotManager::ImagePath() const {
  return Format("{0}/{1}", Application::PersistentDataPath().string(), shareImageFileName);
}

bool ScreenShotManager::ExistsScreenShot() const {
  std::error_code ec;
  return std::filesystem::exists(ImagePath(), ec);
}

void ScreenShotManager::CaptureScreenShot(std::function<void()> justBeforeAction, std::function<void()> justAfterAction,
                                          std::function<void()> callback) {
  StartRoutine(std::make_unique<CaptureRoutine>(*this, std::move(justBeforeAction), std::move(justAfterAction),
                                                std::move(callback)));
}

std::shared_ptr<Texture> ScreenShotManager::GetTexture() const {
  try {
    // An absent file, a null load result and an exception all end at the default texture, which
    // may itself be null.
    if (ExistsScreenShot())
      if (auto texture = Texture::Load(ImagePath())) return texture;
  } catch (const std::exception& e) {
    Log::Warning("The screenshot could not be read: {}", e.what());
  }
  return defaultScreenShotTexture;
}

std::shared_ptr<Sprite> ScreenShotManager::GetSprite() const {
  auto texture = GetTexture();
  return texture ? Sprite::Create(texture) : nullptr;
}

void ScreenShotManager::SetCaptureWriter(std::function<void(const std::string&)> writer) {
  Writer() = std::move(writer);
}

}  // namespace qv
