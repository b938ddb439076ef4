#pragma once
// The launch hook: prepares the run before the first scene loads. Analytics start, the persistent service
// object ("DontDestroyObject") and, on a narrow screen, the safe-area background ("SafeBackground") are made,
// the generic back-key action is set, the frame rate follows the low-power setting, and the voices stay silent
// until the player has stored a voice volume.
//
// The services it starts belong to other parts of the game; each is reached through a slot below that the
// start-up wiring fills (a slot left empty is skipped with a log line).

#include <functional>

namespace qv::platform {
class GameObject;
}

namespace qv {

struct InitializeAppSettings {
  static constexpr const char* DontDestroyObjectPath = "DontDestroyObject";
  static constexpr const char* SafeBackgroundPath = "SafeBackground";
  static constexpr const char* VolumeVoiceTag = "VolumeVoice";
  static constexpr int FrameRate = 60;
  static constexpr int LowPowerFrameRate = 30;

  struct Hooks {
    std::function<void()> initializeAnalytics;                        // the analytics service starts
    std::function<void(std::function<void()>)> setGenericBackAction;  // the back key's action on an empty stack
    std::function<void()> showApplicationExitConfirm;                 // the quit-confirm dialog
    std::function<void(float volume)> changeVolumeVoice;              // the voice volume in memory
  };
  static Hooks& hooks();

  // Runs the launch steps in order; once per launch.
  static void Initialize();

  // The persistent object from its template, kept across every scene change (null without a template).
  static platform::GameObject* CreatePersistentObject(const char* path);
  // The frame rate and resolution of the low-power setting.
  static void ApplyLowPower(bool lowPower);
  static bool ReadLowPower();
};

}  // namespace qv
