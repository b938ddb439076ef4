#pragma once
// What every run sets up before its first scene beside the options: the persistent object and the engine
// hooks that read the game's settings.

#include <string>

namespace qv::platform {
class GameObject;
}

namespace qv::app {

// The template the persistent object is made from.
inline constexpr const char* kPersistentObjectPath = "DontDestroyObject";

// The persistent object's template: the asset-bundle pump, which delivers the bundle loads every frame, the
// sound manager, the language manager, the local notifications, the pump of the outside services' answers,
// attribution, the remote version, the clock check and the cloud-store calls. A template registered before (a test's
// own) is kept unless `replace`.
void RegisterPersistentTemplate(bool replace = false);
// Registers the template and creates the persistent object from it in the scene kept across loads, so it lives
// for the whole run (voices silent on a fresh install). The launch hook makes it as one of its steps.
platform::GameObject* CreatePersistentObjects();

// The launch hook's slots that the services built so far fill: the voice default (sound) and the notification
// texts (localisation), the analytics start (the "Initialize" event); and the core's save warnings, which go
// to the analytics service.
void InstallLaunchHooks();
void InstallServiceHooks();

// The backend account manager on the persistent object: made by the launch only, as it creates an account in
// the data folder on its first frame.
void AddBackendAccount();

// What runs before the first scene: the launch hook, the scene builders, then the launch scene is asked for.
void Launch();

// The language of the run: the command line's choice (empty: none) wins over the stored one without being
// stored; the support mail names the language in force.
void InstallLanguage(const std::string& option);

// Particle systems and trails follow the "LowPower" setting, read through the store generations each time one
// is created (so a change of the setting holds from the next scene on).
void InstallLowPowerHook();

}  // namespace qv::app
