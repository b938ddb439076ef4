#pragma once
// When the main scene keeps a newly published version, and when it asks the player to update.

#include <optional>
#include <string>
#include <string_view>

namespace qv::VersionUpCheck {

// The remote version code to store as "ReleasedVersion": one that is not the default "0.1.0", is a well-formed
// version text and differs from the stored one (or none is stored); otherwise nothing.
std::optional<std::string> VersionToStore(std::string_view remoteVersionCode, const std::optional<std::string>& stored);

// True when a released version is stored and the app's version compares lower than it. A stored text whose
// parts are not numbers never asks for an update.
bool NeedsVersionUp(std::string_view appVersion, const std::optional<std::string>& releasedVersion);

}  // namespace qv::VersionUpCheck
