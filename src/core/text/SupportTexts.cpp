/*
 * Builds the share text and the support mail body by filling numbered placeholders in fixed
 * patterns. Const::MailBody gathers device, version, language and save data and passes them to
 * SupportTexts::MailBody, which only formats. The language comes from a replaceable function that
 * is asked anew for each mail.
 */
#include "core/text/SupportTexts.h"

#include <sys/utsname.h>

#include <utility>

#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/scene/Application.h"

namespace qv {

namespace {

// A local static is created on first use, so a source can be installed even while other static
// objects are still being set up.
std::function<std::string()>& LanguageSource() {
  static std::function<std::string()> source;
  return source;
}

std::string DeviceLanguage() { return LanguageSource() ? LanguageSource()() : std::string("English"); }

// The numbers follow the argument order in SupportTexts::MailBody; the two must change together.
constexpr std::string_view kMailBodyFormat =
    "\n\n\n"
    "---------Device Info---------\n"
    "Device       : {0}\n"
    "OS           : {1}\n"
    "Ver          : {2}\n"
    "Language     : {3}\n"
    "Stage        : {4}/{5}/{6}/{7}\n"
    "Inquiries ID : {8}\n"
    "--------------------------\n";

}  // namespace

namespace Const {

std::string ShareText() {
  std::string pattern = ShareTitleText;
  // Each further line brings its own line end before it, so the text does not end in one. The
  // links are filled in after joining, so {0} and {1} work in whichever line holds them.
  for (const std::string* line : {&ShareIOSText, &ShareAndroidText, &ShareTagText}) {
    pattern += SupportTexts::NewLine;
    pattern += *line;
  }
  return platform::Format(pattern, ShareURLiOS, ShareURLAndroid);
}

std::string MailBody(std::string_view uuid) {
  const GameData& data = GameDataManager::GameData();
  return SupportTexts::MailBody(SupportTexts::DeviceModel(), SupportTexts::OperatingSystem(),
                                platform::Application::Version(), DeviceLanguage(), data.stageCount,
                                data.clearedStageCount, data.reincarnationCount, data.dailyBonusCount, uuid);
}

}  // namespace Const

namespace SupportTexts {

void SetDeviceLanguageSource(std::function<std::string()> source) { LanguageSource() = std::move(source); }

// The machine field is the hardware type, such as "aarch64", not a product name.
std::string DeviceModel() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return name.machine;
}

std::string OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return std::string(name.sysname) + " " + name.release;
}

std::string MailBody(std::string_view deviceModel, std::string_view operatingSystem, std::string_view appVersion,
                     std::string_view language, int stageCount, int clearedStageCount, int reincarnationCount,
                     int dailyBonusCount, std::string_view uuid) {
  return platform::Format(kMailBodyFormat, deviceModel, operatingSystem, appVersion, language, stageCount,
                          clearedStageCount, reincarnationCount, dailyBonusCount, uuid);
}

}  // namespace SupportTexts

}  // namespace qv
