/*
 * Two stateless checks around a stored version: one filters what is worth storing, the other
 * compares the app with what was stored.
 */
#include "services/remote/VersionUpCheck.h"

#include "core/text/StringExtensions.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"

namespace qv::VersionUpCheck {

std::optional<std::string> VersionToStore(std::string_view remoteVersionCode,
                                          const std::optional<std::string>& stored) {
  if (remoteVersionCode == Const::DefaultAppVersion) return std::nullopt;
  if (!StringExtensions::IsVersion(remoteVersionCode)) return std::nullopt;
  // Only equality is tested, not order: with "1.3.0" stored, a remote "1.2.0" is returned and
  // replaces it.
  if (stored && *stored == remoteVersionCode) return std::nullopt;
  return std::string(remoteVersionCode);
}

bool NeedsVersionUp(std::string_view appVersion, const std::optional<std::string>& releasedVersion) {
  if (!releasedVersion) return false;
  try {
    // Equal versions give 0 and so ask for nothing.
    return StringExtensions::CompareVersion(appVersion, *releasedVersion) < 0;
  } catch (const std::exception& e) {
    platform::Log::Warning("the released version \"{}\" cannot be compared: {}", *releasedVersion, e.what());
    return false;
  }
}

}  // namespace qv::VersionUpCheck
