/*
 * Carries out the launch sequence in Initialize, which reaches other services through one shared
 * set of Hooks. The slots it tests directly must be filled before it runs. Empty slots and caught
 * read errors are logged and the sequence goes on with defaults: full frame rate and silent
 * voices.
 */
#include "services/device/InitializeAppSettings.h"

#include <exception>

#include "core/device/NativeUtils.h"
#include "core/device/ScreenExtensions.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace qv {

namespace {

// Behind a narrow screen's fitted cameras: the bands outside the safe area stay black.
void BuildSafeBackground(platform::GameObject& root) {
  auto* camera = root.AddComponent<platform::Camera>();
  // The low depth draws this camera before those with a higher depth, which then paint over its
  // black.
  camera->SetDepth(-100);
  camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(platform::Color::Black());
  // An empty mask draws no objects, so the camera does nothing but clear to its colour.
  camera->SetCullingMask(0);
}

}  // namespace

InitializeAppSettings::Hooks& InitializeAppSettings::hooks() {
  // Created at the first call, so wiring code may fill it at any point of start-up.
  static Hooks slots;
  return slots;
}

platform::GameObject* InitializeAppSettings::CreatePersistentObject(const char* path) {
  platform::GameObject* object = platform::Resources::Instantiate(path);
  if (object) platform::DontDestroyOnLoad(object);
  return object;
}

bool InitializeAppSettings::ReadLowPower() {
  try {
    return LoadFromAnyGeneration<bool>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData,
                                       Const::LowPowerTag, false);
  } catch (const std::exception& e) {
    platform::Log::Warning("The low-power setting could not be read, low power stays off: {}", e.what());
    return false;
  }
}

void InitializeAppSettings::ApplyLowPower(bool lowPower) {
  if (!lowPower) {
    platform::Screen::SetTargetFrameRate(FrameRate);
    return;
  }
  // Below this API level low power also halves each side with integer division: 1080 by 1920
  // becomes 540 by 960.
  if (NativeUtils::getAndroidApiLevel() < Const::Android9ApiLevel)
    platform::Screen::SetResolution(platform::Screen::Width() / 2, platform::Screen::Height() / 2, false);
  platform::Screen::SetTargetFrameRate(LowPowerFrameRate);
}

void InitializeAppSettings::Initialize() {
  Hooks& slots = hooks();
  if (slots.initializeAnalytics)
    slots.initializeAnalytics();
  else
    platform::Log::Info("Analytics are not wired yet");

  // A template registered earlier under this path is kept. The registration must precede the
  // CreatePersistentObject call for it below.
  if (!platform::Resources::HasTemplate(SafeBackgroundPath))
    platform::Resources::RegisterTemplate(SafeBackgroundPath, BuildSafeBackground);
  CreatePersistentObject(DontDestroyObjectPath);
  if (ScreenExtensions::IsNarrowScreen()) CreatePersistentObject(SafeBackgroundPath);

  if (slots.setGenericBackAction) {
    // Looks up the confirmation slot when the action runs, so that slot may be filled after
    // Initialize.
    slots.setGenericBackAction([] {
      if (hooks().showApplicationExitConfirm)
        hooks().showApplicationExitConfirm();
      else
        platform::Log::Info("The quit confirmation is not wired yet");
    });
  } else {
    platform::Log::Info("The back key is not wired yet");
  }

  ApplyLowPower(ReadLowPower());

  // Stays false when the file cannot be read, so an unreadable setting silences the voices just as
  // a missing one does.
  bool voiceStored = false;
  try {
    voiceStored = VorelStorageManager::Exists(VorelStorageFilename::Settings_Data, VolumeVoiceTag);
  } catch (const std::exception& e) {
    platform::Log::Warning("The settings file could not be read: {}", e.what());
  }
  if (!voiceStored) {
    if (slots.changeVolumeVoice)
      slots.changeVolumeVoice(0);
    else
      platform::Log::Info("The voice volume is not wired yet");
  }
}

}  // namespace qv
