#pragma once
// Build settings: the values that differ between one release of the game and another (identifiers, the maker's
// addresses, the store hosts) and the text key. Each has a plain default here; Const builds its links from them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::Settings {

// The app's bundle identifier; store product ids and the store links are formed from it.
inline constexpr std::string_view BundleId = "com.quorvane.idle";

// Web addresses of the two app stores (scheme and host, no trailing slash).
inline constexpr std::string_view AppStoreWebAddress = "https://apps.apple.com";
inline constexpr std::string_view GooglePlayWebAddress = "https://play.google.com";

// The maker's web site (scheme and host, no trailing slash): privacy policy, legal notice, licence and help pages.
inline constexpr std::string_view MakerWebAddress = "https://www.quorvane.example";

// The maker's support mail address and its account page on a social network.
inline constexpr std::string_view SupportMailAddress = "support@quorvane.example";
inline constexpr std::string_view SocialAccountUrl = "https://social.quorvane.example/@quorvane";

// The platform level the device bridge reports. The desktop build has no Android below it, so it reports a level
// at which low-power mode never halves the resolution.
inline constexpr int AndroidApiLevel = 33;
// Its override: the line "android_api_level = <level>" of the config file in the data folder (to try the game as
// an older device runs it). A value that is not a whole number above 0 is ignored with a warning.
inline constexpr std::string_view AndroidApiLevelConfigName = "android_api_level";
int AndroidApiLevelSetting();

// The network-time check's settings, lines of the config file in the data folder:
// "ntp_servers = <host[:port]>, <host[:port]>": the two time servers, asked in that order (port 123 unless given);
// without the line the game asks its own stand-in on the loopback interface, never a public server.
// "device_clock_offset_seconds = <seconds>": the device clock runs this far ahead (negative: behind).
// "local_time_server_offset_seconds = <seconds>": the stand-in's answers run this far ahead of the system clock.
// A malformed value is ignored with a warning naming it (the default holds).
inline constexpr std::string_view NtpServersConfigName = "ntp_servers";
inline constexpr std::string_view DeviceClockOffsetConfigName = "device_clock_offset_seconds";
inline constexpr std::string_view LocalTimeServerOffsetConfigName = "local_time_server_offset_seconds";
inline constexpr std::size_t NtpServerCount = 2;
// The two server texts as written (empty: the stand-in); a line without exactly two entries is ignored.
std::vector<std::string> NtpServersSetting();
long long DeviceClockOffsetSecondsSetting();
long long LocalTimeServerOffsetSecondsSetting();

// The install-attribution service's API key for this app: 32 upper-case letters and digits.
inline constexpr std::string_view AttributionApiKey = "QV7A2R9K4M1X8C3N6B5Z0L2P7W4T9H1J";

// The key of the enciphered text form. Files written with one key cannot be read with another.
inline constexpr std::string_view DefaultCipherKey = "plumTreeHorizonX";
// The key's overrides, in the order they are looked at: this environment variable, then the line
// "cipher_key = <key>" of this file in the data folder, then DefaultCipherKey.
inline constexpr std::string_view CipherKeyEnvironmentVariable = "QUORVANE_CIPHER_KEY";
inline constexpr std::string_view ConfigFileName = "quorvane.conf";
inline constexpr std::string_view CipherKeyConfigName = "cipher_key";
// The cipher uses the first 16 bytes of the key's UTF-8 text; a shorter key is refused.
inline constexpr std::size_t MinimumCipherKeyBytes = 16;

// The text key in force. Looked up on every call, so a changed data folder or environment is seen at once.
// Throws std::invalid_argument when an override is shorter than MinimumCipherKeyBytes (the message names the
// source, never the key), so a mistyped key never writes files that the intended key could not read.
// Throws platform::FileError when the config file exists but cannot be read. The key is never logged.
std::string CipherKey();

}  // namespace qv::Settings
