#pragma once
// The share text of the share sheet and the body of the support mail.
//
// The mail body names the device, its system, the app version, the language in force and the player's stage
// counters. The language belongs to the language manager, which installs its source at start-up; until then
// the body names "English", the language a device without a stored choice gets outside Chinese.

#include <functional>
#include <string>
#include <string_view>

namespace qv {

namespace Const {

// The four share lines (title, App Store page, Google Play page, tag), one per line.
std::string ShareText();

// The support mail body for the inquiry id `uuid`; reads the save record's stage counters.
std::string MailBody(std::string_view uuid);

}  // namespace Const

namespace SupportTexts {

// The line end of the share text.
inline constexpr std::string_view NewLine = "\n";

// The member name of the language in force ("Japan", "English", "ChinaTw"). Empty restores the default.
void SetDeviceLanguageSource(std::function<std::string()> source);

// The device's model and system texts of this build (the machine type and the system's name and release).
std::string DeviceModel();
std::string OperatingSystem();

// The body for given values, in the order of the mail's lines.
std::string MailBody(std::string_view deviceModel, std::string_view operatingSystem, std::string_view appVersion,
                     std::string_view language, int stageCount, int clearedStageCount, int reincarnationCount,
                     int dailyBonusCount, std::string_view uuid);

}  // namespace SupportTexts

}  // namespace qv
