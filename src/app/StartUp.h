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

// Creates the persistent object from its template (registered on first use) in the scene kept across loads,
// so it lives for the whole run. It carries the asset-bundle pump, which delivers the bundle loads every frame,
// and the sound manager (voices silent on a fresh install).
platform::GameObject* CreatePersistentObjects();

// The language of the run: the command line's choice (empty: none) wins over the stored one without being
// stored; the support mail names the language in force.
void InstallLanguage(const std::string& option);

// Particle systems and trails follow the "LowPower" setting, read through the store generations each time one
// is created (so a change of the setting holds from the next scene on).
void InstallLowPowerHook();

}  // namespace qv::app
