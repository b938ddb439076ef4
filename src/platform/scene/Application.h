#pragma once
// Facts about the running application: its version text, where it keeps its files, quitting.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// Asks the system to open a link ("mailto:" opens the mail client with the mail prepared). Every link is
// recorded, in order (tests and the headless summary read them); a window opens it through the system.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedURLs();
void ClearOpenedURLs();
// How links reach the system; the window installs it, headless runs keep none (the link is only recorded).
void SetOpenURLHandler(std::function<void(const std::string& url)> handler);

void Quit();
bool QuitRequested();
void ClearQuitRequest();
}  // namespace Application

}  // namespace qv::platform
