#pragma once
// The support mail: one mail, sent from the title, the save-failed dialog and the settings dialog, each with the
// suffix of its inquiry id. Sending opens the player's mail client with the mail prepared (address, subject and
// the device and progress lines of the body) and uploads the player's data to the cloud store under the same
// inquiry id, so that support can find it. The upload text is never written to the log.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

struct SupportMail {
  // Where the mail is sent from: the suffix of its inquiry id.
  static constexpr std::string_view TitleSuffix = " TD";
  static constexpr std::string_view SaveFailedSuffix = " SFD";
  static constexpr std::string_view SettingsSuffix = " SD";
  // Appended on the title when there is no save record (nothing is uploaded then).
  static constexpr std::string_view NoSaveDataSuffix = "N";
  static constexpr std::string_view MailUrlFormat = "mailto:{0}?subject={1}&body={2}";

  // The wallet's texts and the cloud store's upload: services() holds the game's own, filled by the app at
  // start-up, and hooks() replacements (tests). With neither, a wallet text is empty and the upload is only logged.
  struct Hooks {
    std::function<std::string()> walletDataString;
    std::function<std::string()> walletLogDataString;
    std::function<void(const std::string& pass, const std::string& data)> upload;
    std::function<void(const std::string& pass, const std::string& data, std::exception_ptr exceptionMain,
                       std::exception_ptr exceptionBackup)>
        uploadWithErrors;
    // The current UTC time in the save record's packed form (the system clock when empty).
    std::function<std::int64_t()> now;
  };
  static Hooks& hooks();
  static Hooks& services();

  // The title's mail: without a save record the id ends in " TDN" and only the mail goes out.
  static void SendFromTitle();
  // The save-failed dialog's mail: always with the upload, which carries the two errors of the failed save.
  static void SendFromSaveFailed(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup);
  // The settings dialog's mail: always with the upload.
  static void SendFromSettings();

  // The steps, for the callers above and for tests.
  // A new random id in the 36-character hyphenated lower-case form, followed by the suffix.
  static std::string NewInquiryId(std::string_view suffix);
  // The mailto link for the inquiry id, subject and body escaped as URI data.
  static std::string MailUrl(std::string_view inquiryId);
  // Percent-encodes every byte but the unreserved characters (letters, digits, "-", "_", ".", "~").
  static std::string EscapeDataString(std::string_view text);
  // The save record, the wallet, the wallet log and (when the settings file exists) the settings file
  // enciphered, joined by commas.
  static std::string UploadText();
};

}  // namespace qv
