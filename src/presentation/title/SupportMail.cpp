/*
 * Prepares a support request: a fresh inquiry id goes into a mailto link and, where an upload is
 * wanted, also labels the player's data sent to the cloud store. The public senders differ in
 * suffix and kind of upload and meet in Send, which opens the mail first and then builds and hands
 * over the text. Wallet texts, clock and uploads are reached through Slot, so an empty one leads
 * to a fallback or a warning, not to a call of an empty function.
 */
#include "presentation/title/SupportMail.h"

#include <array>
#include <random>

#include "core/masterdata/TextCipher.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/text/SupportTexts.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"

namespace qv {

namespace {

enum class Upload { None, Plain, WithErrors };

// The test's replacement when there is one, else the services' own; empty when neither is filled.
template <class F>
const F& Slot(F SupportMail::Hooks::*slot) {
  // The choice is made slot by slot: replacing one function leaves the others to the services.
  // Both structs are function statics, so the returned reference stays valid after the call.
  const F& replacement = SupportMail::hooks().*slot;
  return replacement ? replacement : SupportMail::services().*slot;
}

std::string WalletText(std::function<std::string()> SupportMail::Hooks::*slot) {
  if (auto& text = Slot(slot)) return text();
  platform::Log::Warning("No wallet is connected: the support upload carries an empty wallet text");
  return {};
}

void Send(std::string_view suffix, Upload upload, std::exception_ptr exceptionMain = nullptr,
          std::exception_ptr exceptionBackup = nullptr) {
  std::string inquiryId = SupportMail::NewInquiryId(suffix);
  platform::Log::Info("The support mail (inquiry {}) is handed to the mail client", inquiryId);
  // The link is opened before any data is gathered, so a missing upload service does not hold the
  // mail back.
  platform::Application::OpenURL(SupportMail::MailUrl(inquiryId));
  if (upload == Upload::None) return;

  auto& now = Slot(&SupportMail::Hooks::now);
  // Stamped before UploadText asks for the game data string, so that the time of sending is
  // already in the record by then.
  GameDataManager::GameData().lastPlayTime = now ? now() : PackedDateTime::Now();
  std::string text = SupportMail::UploadText();
  auto& withErrors = Slot(&SupportMail::Hooks::uploadWithErrors);
  auto& plain = Slot(&SupportMail::Hooks::upload);
  // The two kinds do not stand in for each other: an upload with errors is dropped with a warning
  // when only the plain function is filled.
  if (upload == Upload::WithErrors && withErrors)
    withErrors(inquiryId, text, exceptionMain, exceptionBackup);
  else if (upload == Upload::Plain && plain)
    plain(inquiryId, text);
  else
    platform::Log::Warning("No cloud store service: the support upload {} is not sent", inquiryId);
}

}  // namespace

SupportMail::Hooks& SupportMail::hooks() {
  static Hooks slots;
  return slots;
}

SupportMail::Hooks& SupportMail::services() {
  static Hooks slots;
  return slots;
}

void SupportMail::SendFromTitle() {
  if (GameDataManager::ExistsGameData())
    Send(TitleSuffix, Upload::Plain);
  else
    Send(std::string(TitleSuffix) + std::string(NoSaveDataSuffix), Upload::None);
}

void SupportMail::SendFromSaveFailed(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup) {
  Send(SaveFailedSuffix, Upload::WithErrors, std::move(exceptionMain), std::move(exceptionBackup));
}

void SupportMail::SendFromSettings() { Send(SettingsSuffix, Upload::Plain); }

std::string SupportMail::NewInquiryId(std::string_view suffix) {
  // A version-4 identifier from the system's entropy: ids must not repeat between players or runs.
  std::random_device device;
  std::array<unsigned char, 16> bytes{};
  // Four words of the random device fill the 16 bytes, the lowest byte of each word first.
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    unsigned int word = device();
    for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
  }
  // The high four bits of byte 6 hold the version and the top two bits of byte 8 the variant: 0xAB
  // becomes 0x4B in byte 6, and 0xFF becomes 0xBF in byte 8. The other bits stay random.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(36 + suffix.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits: 32 digits and 4 hyphens
    // make the 36 characters reserved above.
    if (i == 4 || i == 6 || i == 8 || i == 10) id.push_back('-');
    id.push_back(kHex[bytes[i] >> 4]);
    id.push_back(kHex[bytes[i] & 0x0f]);
  }
  id.append(suffix);
  return id;
}

std::string SupportMail::EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    // Unsigned, because a negative char would shift to a negative index into kHex. A space becomes
    // %20, and the UTF-8 bytes C3 A9 become %C3%A9.
    auto byte = static_cast<unsigned char>(c);
    bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                      byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0x0f]);
    }
  }
  return out;
}

std::string SupportMail::MailUrl(std::string_view inquiryId) {
  return platform::Format(MailUrlFormat, Const::MailAdress, EscapeDataString(Const::MailSubject),
                          EscapeDataString(Const::MailBody(inquiryId)));
}

std::string SupportMail::UploadText() {
  std::string gameData = GameDataManager::GetGameDataString();
  std::string wallet = WalletText(&Hooks::walletDataString);
  std::string walletLog = WalletText(&Hooks::walletLogDataString);
  // The settings are a fourth field only when their file exists. An empty wallet text still keeps
  // its place between the commas, so the order holds, as in game,,,settings.
  if (VorelStorageManager::Exists(VorelStorageFilename::Settings_Data)) {
    std::string settings =
        TextCipher::Encipher(VorelStorageManager::LoadRawString(VorelStorageFilename::Settings_Data));
    return platform::Format("{0},{1},{2},{3}", gameData, wallet, walletLog, settings);
  }
  return platform::Format("{0},{1},{2}", gameData, wallet, walletLog);
}

}  // namespace qv
