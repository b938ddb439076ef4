/*
 * Pins down the support mail by replacing what surrounds it and then comparing its two outputs.
 * Each test sends through one of the senders, reads the inquiry id back out of the opened mail
 * link and checks it against the upload the hooks recorded. That id is what ties a mail to its
 * data. The hooks and the list of opened links are shared by the whole process, so the fixture
 * fills them before a test and empties them afterwards. Wallet texts and the clock are fixed,
 * which lets exact values be expected.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SaveManagerFixture.h"
#include "core/text/SupportTexts.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "presentation/title/SupportMail.h"

namespace {

using qv::SupportMail;
namespace Application = qv::platform::Application;

// One entry for each call of either upload hook. The two error texts stay empty when the plain
// hook was used, so an entry also tells which way the data went.
struct RecordedUpload {
  std::string pass, data, exceptionMain, exceptionBackup;
};

class SupportMailTest : public SaveManagerFixture {
 protected:
  // The base fixture goes first, then leftovers are removed: the opened links live outside the
  // fixture object, and the tests count them from zero.
  void SetUp() override {
    SaveManagerFixture::SetUp();
    Application::ClearOpenedURLs();
    auto& hooks = SupportMail::hooks();
    hooks.walletDataString = [] { return std::string("WALLET"); };
    hooks.walletLogDataString = [] { return std::string("WALLETLOG"); };
    // Captures the fixture itself, so the hook must not stay in place longer than the fixture.
    // TearDown sees to that.
    hooks.upload = [this](const std::string& pass, const std::string& data) {
      uploads.push_back({pass, data, "", ""});
    };
    // The exceptions are turned into their texts here, so a test can compare plain strings instead
    // of rethrowing pointers.
    hooks.uploadWithErrors = [this](const std::string& pass, const std::string& data, std::exception_ptr main,
                                    std::exception_ptr backup) {
      uploads.push_back({pass, data, qv::ErrorText(main), qv::ErrorText(backup)});
    };
    hooks.now = [] { return kNow; };
  }
  void TearDown() override {
    // Drops the lambdas that hold a pointer to this fixture before the fixture is destroyed.
    SupportMail::hooks() = {};
    Application::ClearOpenedURLs();
    SaveManagerFixture::TearDown();
  }

  // The stage count of 12 is the mark that the upload test looks for after reading the save part
  // back. A failed assertion in here returns from this helper only; the calling test runs on with
  // the failure recorded.
  static void MakeSaveRecord() {
    qv::GameDataManager::GameData().stageCount = 12;
    qv::GameDataManager::SaveGameData();
    ASSERT_TRUE(qv::GameDataManager::ExistsGameData());
  }
  // Empty fields are kept, so the count is one more than the number of commas: "a,,b" gives "a",
  // "" and "b", and a text without a comma gives itself as the single part.
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
      parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
  }
  // The inquiry id named by the mail body of the last opened link.
  static std::string BodyInquiryId() {
    // Needs at least one opened link, as back() on an empty list is undefined. Call it after a
    // sender has run.
    const std::string& url = Application::OpenedURLs().back();
    // The label is searched for in its escaped form because the link is still escaped at this
    // point; only the id cut out behind it gets unescaped.
    static const std::string label = "Inquiries%20ID%20%3A%20";
    auto at = url.find(label);
    if (at == std::string::npos) return {};
    // The id ends at the next escaped line break. Its own space is written as %20 and therefore
    // doesn't end it early.
    auto end = url.find("%0A", at);
    return Unescape(url.substr(at + label.size(), end - at - label.size()));
  }
  // Works byte by byte, so %E3%80%90 becomes the three UTF-8 bytes of one character. A percent
  // sign with fewer than two characters after it is copied as it stands; one followed by something
  // that isn't hexadecimal makes std::stoi throw.
  static std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '%' && i + 2 < text.size()) {
        out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
        i += 2;
      } else {
        out.push_back(text[i]);
      }
    }
    return out;
  }

  static constexpr std::int64_t kNow = qv::PackedDateTime::FromUtcTicks(638000000000000000);
  std::vector<RecordedUpload> uploads;
};

// The 4 that opens the third group and the 8, 9, a or b that opens the fourth are the marks of a
// random UUID. regex_match has to cover the whole string, so nothing may follow the suffix.
TEST_F(SupportMailTest, InquiryIdIsALowerCaseGuidWithItsSuffixAndNeverRepeats) {
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12} SFD");
  std::string a = SupportMail::NewInquiryId(SupportMail::SaveFailedSuffix);
  std::string b = SupportMail::NewInquiryId(SupportMail::SaveFailedSuffix);
  EXPECT_TRUE(std::regex_match(a, guid)) << a;
  EXPECT_TRUE(std::regex_match(b, guid)) << b;
  EXPECT_NE(a, b);
}

TEST_F(SupportMailTest, EscapingKeepsOnlyUnreservedCharacters) {
  struct Case {
    std::string text, escaped;
  };
  // Escaping goes by UTF-8 bytes with upper-case digits: each of the two brackets is three bytes
  // long and becomes three escapes, while the Q between them stays.
  const std::vector<Case> cases = {
      {"abcXYZ019-_.~", "abcXYZ019-_.~"}, {"a b", "a%20b"},
      {"line\nnext", "line%0Anext"},      {"&?=+/#%:,", "%26%3F%3D%2B%2F%23%25%3A%2C"},
      {"【Q】", "%E3%80%90Q%E3%80%91"},   {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SupportMail::EscapeDataString(c.text), c.escaped) << c.text;
}

TEST_F(SupportMailTest, MailUrlCarriesTheAddressAndTheEscapedSubjectAndBody) {
  std::string url = SupportMail::MailUrl("abc TD");
  std::string prefix = "mailto:" + qv::Const::MailAdress + "?subject=";
  // rfind with position 0 can only match at the very start, so this is a test for the prefix. It
  // is fatal because the offsets below are counted from the prefix length.
  ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
  auto body = url.find("&body=");
  ASSERT_NE(body, std::string::npos);
  EXPECT_EQ(Unescape(url.substr(prefix.size(), body - prefix.size())), qv::Const::MailSubject);
  // The 6 is the length of "&body=".
  EXPECT_EQ(Unescape(url.substr(body + 6)), qv::Const::MailBody("abc TD"));
  // Nothing in the subject or body can end the query or start another field.
  EXPECT_EQ(url.find_first_of(" \n&?", prefix.size()), body);
}

TEST_F(SupportMailTest, TitleWithoutSaveRecordSendsTheMailOnlyWithTheNSuffix) {
  ASSERT_FALSE(qv::GameDataManager::ExistsGameData());
  SupportMail::SendFromTitle();
  ASSERT_EQ(Application::OpenedURLs().size(), 1u);
  std::string id = BodyInquiryId();
  // A GUID has 32 digits and 4 hyphens, which makes 36 characters; the space and the three letters
  // of the suffix add 4.
  EXPECT_EQ(id.size(), 36u + 4u);
  EXPECT_EQ(id.substr(36), " TDN");
  EXPECT_TRUE(uploads.empty());
  EXPECT_NE(qv::GameDataManager::GameData().lastPlayTime, kNow) << "not stamped without an upload";
  EXPECT_FALSE(qv::GameDataManager::ExistsGameData()) << "the mail must not write a save record";
}

TEST_F(SupportMailTest, TitleWithSaveRecordUploadsFourPartsUnderTheMailsId) {
  MakeSaveRecord();
  // Saving one entry is enough to make the settings file exist, and that file is what adds the
  // fourth part.
  qv::VorelStorageManager::Save(qv::VorelStorageFilename::Settings_Data, qv::Const::LowPowerTag, true);
  SupportMail::SendFromTitle();

  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].pass, BodyInquiryId());
  EXPECT_EQ(uploads[0].pass.substr(36), " TD");
  auto parts = Split(uploads[0].data);
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(qv::GameDataManager::StringToGameData(parts[0]).stageCount, 12);
  EXPECT_EQ(parts[1], "WALLET");
  EXPECT_EQ(parts[2], "WALLETLOG");
  // The settings travel enciphered. Comparing the deciphered part with the raw file shows that the
  // whole file is carried, not just the entry saved above.
  EXPECT_EQ(qv::TextCipher::Decipher(parts[3]),
            qv::VorelStorageManager::LoadRawString(qv::VorelStorageFilename::Settings_Data));
  EXPECT_EQ(qv::GameDataManager::GameData().lastPlayTime, kNow);
  // Reads the time out of the uploaded copy, not out of memory: a stamp set after the data was put
  // together would pass the check above but fail here.
  EXPECT_EQ(qv::GameDataManager::StringToGameData(parts[0]).lastPlayTime, kNow) << "stamped before the upload";
}

TEST_F(SupportMailTest, WithoutSettingsFileTheUploadHasThreeParts) {
  MakeSaveRecord();
  ASSERT_FALSE(qv::VorelStorageManager::Exists(qv::VorelStorageFilename::Settings_Data));
  SupportMail::SendFromSettings();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].pass.substr(36), " SD");
  // The settings part is left out altogether. An empty part behind a trailing comma would still be
  // counted by Split and give four.
  EXPECT_EQ(Split(uploads[0].data).size(), 3u);
}

TEST_F(SupportMailTest, SaveFailedMailUploadsWithBothErrors) {
  // No save record is made first: this sender uploads even when none exists. make_exception_ptr
  // supplies the errors without a throw.
  SupportMail::SendFromSaveFailed(std::make_exception_ptr(std::runtime_error("main write failed")),
                                  std::make_exception_ptr(std::runtime_error("backup write failed")));
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].pass.substr(36), " SFD");
  EXPECT_EQ(uploads[0].exceptionMain, "main write failed");
  EXPECT_EQ(uploads[0].exceptionBackup, "backup write failed");
  EXPECT_EQ(BodyInquiryId(), uploads[0].pass);
}

TEST_F(SupportMailTest, TheUploadTextIsNeverLogged) {
  MakeSaveRecord();
  // Created before the first send, so the lines of both sends are looked at.
  qv::platform::LogCapture capture;
  SupportMail::SendFromTitle();
  SupportMail::hooks().upload = nullptr;  // no cloud service here: the path that logs a line of its own
  SupportMail::hooks().walletLogDataString = [] { return std::string("WALLETLOG"); };
  SupportMail::SendFromTitle();
  // Only the first send reached the recording hook; the second ran with it removed. The one entry
  // supplies the text to search the log for.
  ASSERT_EQ(uploads.size(), 1u);
  auto parts = Split(uploads[0].data);
  for (const auto& line : capture.Lines()) {
    // The first 24 characters are enough to search for, and they also catch a line that logged
    // only the beginning of the data.
    EXPECT_EQ(line.text.find(parts[0].substr(0, 24)), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("WALLETLOG"), std::string::npos) << line.text;
  }
}

}  // namespace
