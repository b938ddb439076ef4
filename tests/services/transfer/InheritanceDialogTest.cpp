// The data-transfer dialog on the real scene stack, with the cloud store's stand-in behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/CloudStore.h"
#include "presentation/LaunchedGame.h"
#include "presentation/localization/LanguageManager.h"
#include "services/transfer/InheritanceDialogManager.h"
#include "services/transfer/NCMBRequestManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Each test runs in a launched game with one persistent object that carries the back button,
// language and request managers. The cloud store hands out its answers when it is pumped, so a
// test acts on the dialog, calls Settle and only then checks.
class InheritanceDialogTest : public qv::testing::LaunchedGame {
 protected:
  void BeforeLaunch() override {
    // The store gets the game's own rule for turning an object id into a pass, so that a pass
    // shown by the dialog also matches on the store's side.
    cloud.SetPassOfObjectId([](std::string_view id) { return NCMBRequestManager::ObjectIdToPass(id); });
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    language = persistent->AddComponent<LanguageManager>();
    persistent->AddComponent<NCMBRequestManager>()->SetCloudStore(cloud);
    DontDestroyOnLoad(persistent);
  }
  // The launch connects the real links; the reward goes to the test's instead.
  void SetUp() override {
    LaunchedGame::SetUp();
    // Saved after the launch, so that TearDown puts back the links the launch made. links() is
    // shared state, and the lambda below must not stay in it once this fixture is gone.
    previous = InheritanceDialogManager::links();
    InheritanceDialogManager::links().grantGift = [this](BonusPresentCategory category, int value,
                                                         std::function<void()> done) {
      grants.emplace_back(category, value);
      // Reports the grant as finished at once, so the gift's remaining steps can run within the
      // same Settle.
      done();
    };
  }
  void TearDown() override {
    InheritanceDialogManager::links() = previous;
    LaunchedGame::TearDown();
  }
  // Each round delivers answers and then runs a frame. Thirty rounds leave room for an answer that
  // starts another request and for the dialog to open or close.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      cloud.Pump();
      Frames(1);
    }
  }
  // Returns null when no dialog is there after settling, which is why the callers assert on the
  // pointer before they use it.
  InheritanceDialogManager* Open(bool fromTitle) {
    InheritanceDialogManager::ShowDialog(fromTitle, {});
    Settle();
    auto found = FindObjectsOfType<InheritanceDialogManager>();
    return found.empty() ? nullptr : found.front();
  }
  void Close(InheritanceDialogManager* dialog) {
    dialog->OnCloseButton();
    Settle();
  }
  // Index into the dialog's arrays, which hold one entry per screen shape: 0 for orientation 0,
  // otherwise 1. It is asked for again with each newly opened dialog.
  std::size_t At(InheritanceDialogManager* dialog) const { return dialog->orientation == 0 ? 0 : 1; }
  // Empty until an upload has stored an object id in the settings. The gift test relies on this to
  // show that taking a gift uploads nothing.
  std::string OwnObjectId() {
    return VorelStorageManager::LoadOrDefault<std::string>(VorelStorageFilename::Settings_Data,
                                                           Const::NCMBDataObjectIdTag, "");
  }
  // Reads the server's record, not the client's view of it. The id must be one that
  // ServerCreateGift returned, because the record is dereferenced directly.
  std::int64_t GiftFlag(const std::string& id) {
    return std::get<std::int64_t>(cloud.ServerRecord("Gift", id)->fields.at("downloadFlag"));
  }

  LocalCloudStore cloud;
  LanguageManager* language = nullptr;
  InheritanceLinks previous;
  std::vector<std::pair<BonusPresentCategory, int>> grants;
};

}  // namespace

TEST_F(InheritanceDialogTest, TheDownloadNeedsACodeOfSixDigits) {
  InheritanceDialogManager* dialog = Open(true);
  ASSERT_NE(dialog, nullptr);
  const std::size_t i = At(dialog);
  // Opened from the title, the dialog shows the download side; opened with false, it is used for
  // uploads and gift codes.
  EXPECT_TRUE(dialog->inheritancePanelArray[i]->activeSelf());
  EXPECT_FALSE(dialog->uploadPanelArray[i]->activeSelf());
  Button* download = dialog->inheritanceButtonArray[i].Get();
  EXPECT_FALSE(download->interactable());
  dialog->codeInputFieldArray[i]->SetText("12345");
  // The pass is complete here, so the five-digit code alone keeps the button disabled.
  dialog->passInputFieldArray[i]->SetText("123456");
  EXPECT_FALSE(download->interactable());
  // Called directly, past the disabled button, to show that the handler checks the code as well.
  dialog->OnDataDownload();
  EXPECT_EQ(cloud.PendingAnswers(), 0u) << "a 5-digit code asks nothing";
  dialog->codeInputFieldArray[i]->SetText("123456");
  EXPECT_TRUE(download->interactable());
  // Six digits let the request go out. It finds nothing, and that opens the failed window.
  dialog->OnDataDownload();
  Settle();
  EXPECT_TRUE(dialog->failedWindowArray[i]->activeSelf()) << "no such record";
  EXPECT_FALSE(dialog->graphicRaycasterArray[i]->activeSelf());
}

TEST_F(InheritanceDialogTest, AnUploadShowsItsCodeAndPassAndTheOwnCodeIsRefused) {
  InheritanceDialogManager* dialog = Open(false);
  ASSERT_NE(dialog, nullptr);
  std::size_t i = At(dialog);
  EXPECT_FALSE(dialog->limitTextArray[i]->gameObject().activeSelf());
  dialog->OnDataUpload();
  Settle();
  const std::string id = OwnObjectId();
  ASSERT_FALSE(id.empty());
  const std::string code = dialog->ShownCode();
  EXPECT_EQ(code.size(), 6u);
  // The pass depends on the object id alone, so it can be computed again from the stored id. The
  // code cannot be predicted, and only its length is checked.
  EXPECT_EQ(dialog->ShownPass(), NCMBRequestManager::ObjectIdToPass(id));
  // Before an upload this same field takes a gift code; afterwards it is locked.
  EXPECT_TRUE(dialog->uploadCodeInputFieldArray[i]->readOnly());
  const std::string pass = dialog->ShownPass();
  Close(dialog);

  // The device's own code and pass typed into its own download side.
  dialog = Open(true);
  ASSERT_NE(dialog, nullptr);
  i = At(dialog);
  dialog->codeInputFieldArray[i]->SetText(code);
  dialog->passInputFieldArray[i]->SetText(pass);
  dialog->OnDataDownload();
  Settle();
  EXPECT_TRUE(dialog->failedWindowArray[i]->activeSelf());
  // A flag still at 0 shows that the refused download did not mark the player's own record as
  // taken.
  EXPECT_EQ(std::get<std::int64_t>(cloud.ServerRecord("SaveData", id)->fields.at("downloadFlag")), 0);
}

TEST_F(InheritanceDialogTest, UploadsWaitTenDaysAfterADownload) {
  // The argument is the number of seconds since the last download. Ten days are 864000 seconds,
  // and from there on the text is empty.
  EXPECT_EQ(InheritanceDialogManager::LimitText(864000), "");
  EXPECT_EQ(InheritanceDialogManager::LimitText(1e9), "");
  // After 863910 seconds, 864000 - 863910 = 90 are left, and these go through the localized timer
  // into the sentence.
  EXPECT_EQ(InheritanceDialogManager::LimitText(864000 - 90),
            Format(language->GetWordUI(InheritanceDialogManager::InheritanceLimitFormatId),
                   language->ToLocalizedTimerString(90, true)));

  // Puts the last download one day back. A tick is 100 ns, so a day is 86400 times 10,000,000
  // ticks, and nine of the ten days are still to wait.
  GameDataManager::GameData().lastInheritanceTime =
      PackedDateTime::FromUtcTicks(PackedDateTime::UtcTicks(PackedDateTime::Now()) - 86400LL * 10'000'000);
  InheritanceDialogManager* dialog = Open(false);
  ASSERT_NE(dialog, nullptr);
  const std::size_t i = At(dialog);
  EXPECT_TRUE(dialog->limitTextArray[i]->gameObject().activeSelf());
  EXPECT_NE(dialog->limitTextArray[i]->text(), "");
  EXPECT_FALSE(dialog->inheritanceUploadButtonArray[i]->interactable());
}

TEST_F(InheritanceDialogTest, AGiftCodeIsHandedOutOnceAndABadGiftStaysUntaken) {
  const std::string gift = cloud.ServerCreateGift("PR7", "7_100");
  // Category 99 does not exist, so ParseGift refuses this text although the gift itself is on the
  // server.
  const std::string bad = cloud.ServerCreateGift("PR8", "99_1");
  InheritanceDialogManager* dialog = Open(false);
  ASSERT_NE(dialog, nullptr);
  dialog->uploadCodeInputFieldArray[At(dialog)]->SetText("PR7");
  dialog->OnDataUpload();
  Settle();
  EXPECT_EQ(grants, (std::vector<std::pair<BonusPresentCategory, int>>{{BonusPresentCategory::GameMoney, 100}}));
  EXPECT_EQ(GiftFlag(gift), 1);
  EXPECT_TRUE(FindObjectsOfType<InheritanceDialogManager>().empty()) << "the dialog closes after the gift";
  EXPECT_TRUE(OwnObjectId().empty());

  // PR7 is used up by now and PR8 holds nothing that can be granted. Both codes end in an ordinary
  // upload, and grants keeps its single entry from above.
  for (const char* code : {"PR7", "PR8"}) {
    SCOPED_TRACE(code);
    dialog = Open(false);
    ASSERT_NE(dialog, nullptr);
    dialog->uploadCodeInputFieldArray[At(dialog)]->SetText(code);
    dialog->OnDataUpload();
    Settle();
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_FALSE(dialog->ShownCode().empty()) << "the player's data is uploaded instead";
    Close(dialog);
  }
  // Typing the code of the bad gift has not used it up on the server.
  EXPECT_EQ(GiftFlag(bad), 0);
}

// Both panels in both shapes, written to look at.
TEST_F(InheritanceDialogTest, BothPanelsAreDrawnInBothOrientations) {
  const auto folder = std::filesystem::path(QV_TEST_WORK_DIR) / "inheritance_screenshots";
  std::filesystem::create_directories(folder);
  for (const auto& [shape, width, height] : {std::tuple{"portrait", 640, 1136}, std::tuple{"landscape", 1136, 640}}) {
    // The shape is changed before the dialog opens, with a few frames in between, so that the
    // dialog and At both work with the new orientation.
    Screen::SetResolution(width, height, false);
    Frames(5);
    for (bool fromTitle : {false, true}) {
      InheritanceDialogManager* dialog = Open(fromTitle);
      ASSERT_NE(dialog, nullptr);
      if (!fromTitle) {
        dialog->OnDataUpload();
        Settle();
      } else {
        dialog->codeInputFieldArray[At(dialog)]->SetText("123456");
        Frames(2);
        // The pass field has not been filled in here: a code of six digits is enough to enable the
        // button.
        EXPECT_TRUE(dialog->inheritanceButtonArray[At(dialog)]->interactable());
      }
      // Gives names such as upload_portrait.png, one for each pair of side and shape, so no
      // picture replaces another from the same run.
      const auto file = folder / (std::string(fromTitle ? "download_" : "upload_") + shape + ".png");
      display->SaveScreenshot(file.string());
      EXPECT_TRUE(std::filesystem::exists(file));
      Close(dialog);
    }
  }
}
