#pragma once
// Facts about the running application: its version text, where it keeps its files, quitting.

#include <filesystem>
#include <string>

namespace qv::platform {

namespace Application {
// The version text of this build ("1.7.0").
const std::string& Version();

// The folder for saves and settings. Until set, the user's data folder:
// $XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane. Created on first use.
const std::filesystem::path& PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& folder);
std::filesystem::path DefaultDataFolder();

// Where the shipped assets/ and data/ folders are (QUORVANE_RESOURCES overrides the build's source tree).
std::filesystem::path ResourceRoot();

void Quit();
bool QuitRequested();
void ClearQuitRequest();
}  // namespace Application

}  // namespace qv::platform
