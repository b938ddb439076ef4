// The settings dialog on the real scene stack, with the persistent sound, language and back-key services.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/audio/Audio.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/WebView.h"
#include "platform/ui/UiButton.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/settings/SettingsManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/title/SupportMail.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Puts the services the dialog works with on an object that outlives scene changes, before the
// game launches. Subclasses store their settings through the Stores hook, and a test calls Open to
// get a live dialog.
class SettingsDialog : public qv::testing::LaunchedGame {
 protected:
  void BeforeLaunch() override {
    // Chosen before the sound manager is added, so that its sounds go to the recorder from the
    // start.
    Audio::UseRecordingDevice();
    // Runs before the services are created, so they and the dialog find the stored values when
    // they first read them.
    Stores();
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<LanguageManager>();
    sound = persistent->AddComponent<SoundManager>();
    DontDestroyOnLoad(persistent);
    PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
    // Reports success without opening anything, so a web page does not start a browser during the
    // tests.
    WebView::SetBrowserOpener([](const std::string&) { return true; });
  }
  virtual void Stores() {}
  void TearDown() override {
    // Both hooks are static and would outlast this test, so they are emptied before the game is
    // taken down.
    WebView::SetBrowserOpener({});
    PlaceholderScreen::SetDialogCloseHandler({});
    LaunchedGame::TearDown();
  }
  // Thirty frames give the scene time to load and play its opening. The assertion returns from
  // this helper only, so after a failure dialog keeps its former value. Each opening builds a new
  // SettingsManager, hence the fresh lookup at the end.
  void Open() {
    SettingsManager::ShowDialog();
    Frames(30);
    ASSERT_TRUE(Loaded(GameScenes::SettingsDialog));
    dialog = FindObjectsOfType<SettingsManager>().front();
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // Empty when nothing was written under the tag, so a test can tell a setting never stored from a
  // stored false or zero. Comparing the result with a plain value also fails when it is empty.
  template <class T = bool>
  static std::optional<T> Stored(const std::string& tag) {
    if (!VorelStorageManager::Exists(VorelStorageFilename::Settings_Data, tag)) return std::nullopt;
    return VorelStorageManager::Load<T>(VorelStorageFilename::Settings_Data, tag);
  }
  SoundManager* sound = nullptr;
  SettingsManager* dialog = nullptr;
};

// Nothing is stored here, so the defaults show. Each marker exists twice, and both copies have to
// agree.
TEST_F(SettingsDialog, AFirstInstallationShowsNotificationsOnLowPowerOffAndRotationFree) {
  Open();
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(dialog->localNotificationOnEffectArray[i]->activeSelf());
    EXPECT_FALSE(dialog->localNotificationOffEffectArray[i]->activeSelf());
    EXPECT_FALSE(dialog->lowPowerOnEffectArray[i]->activeSelf());
    EXPECT_TRUE(dialog->lowPowerOffEffectArray[i]->activeSelf());
    EXPECT_TRUE(dialog->screenRotateAutoEffectArray[i]->activeSelf());
    EXPECT_FALSE(dialog->screenRotateLandscapeEffectArray[i]->activeSelf());
    EXPECT_FALSE(dialog->versionTextArray[i]->text().empty());
  }
  // The rotation buttons are shown because low power is off; the low power fixture below checks
  // the opposite.
  for (const auto& button : dialog->lowPowerScreenRotateButtonArray) EXPECT_TRUE(button->activeSelf());
}

// Auto is already the current state, so choosing it returns without a write and the tag stays
// absent. Portrait differs, so it is stored as the enum's integer and the markers move.
TEST_F(SettingsDialog, PressingTheCurrentRotationStoresNothingAndAnotherIsStoredAndMarked) {
  Open();
  dialog->ChangeScreenRotateStateAuto();
  EXPECT_FALSE(Stored<int>(Const::ScreenRotateStateTag).has_value());
  dialog->ChangeScreenRotateStatePortrait();
  EXPECT_EQ(Stored<int>(Const::ScreenRotateStateTag), static_cast<int>(ScreenRotateState::PortraitOnly));
  EXPECT_TRUE(dialog->screenRotatePortraitEffectArray[1]->activeSelf());
  EXPECT_FALSE(dialog->screenRotateAutoEffectArray[1]->activeSelf());
  dialog->OnChangeLocalNotification(false);
  EXPECT_EQ(Stored(Const::LocalNotificationTag), false);
  EXPECT_TRUE(dialog->localNotificationOffEffectArray[1]->activeSelf());
}

TEST_F(SettingsDialog, SlidersSwitchTheirChannelAndATurnKeepsOtherListeners) {
  Open();
  Slider* se = dialog->sliderArraySE[1].Get();
  ASSERT_NE(se, nullptr);
  // The slider runs up to its own maxValue, so the stored fraction is scaled by it before the
  // comparison.
  EXPECT_FLOAT_EQ(se->value(), sound->GetVolume(SoundType::SE) * se->maxValue());
  int receiverCalls = 0;
  se->onValueChanged().AddListener([&](float) { ++receiverCalls; });  // a sound receiver of the scene
  // Zero switches the channel off, and any move above it switches the channel on again with the
  // new volume.
  se->SetValue(0);
  EXPECT_FALSE(sound->IsEnabled(SoundType::SE));
  se->SetValue(0.4f);
  EXPECT_TRUE(sound->IsEnabled(SoundType::SE));
  EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::SE), 0.4f);
  // Moving a slider changes the volume in memory only; the store is written when the dialog is
  // left.
  EXPECT_FALSE(Stored<float>(SoundManager::VolumeSETag).has_value());
  // A turn re-initialises the sliders; the dialog's own listener goes, the receiver stays.
  dialog->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  se->SetValue(0.5f);
  // The calls with 0, 0.4 and 0.5 make three: the receiver outlived the turn, and the turn itself
  // added no call. The volume below shows that the dialog's own listener was put back.
  EXPECT_EQ(receiverCalls, 3);
  EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::SE), 0.5f);
}

// Leaving for the title is one of the exits that write the volumes. The ninety frames cover the
// closing and the scene change.
TEST_F(SettingsDialog, TheTitleExitStoresTheVolumesChangedInThatVisit) {
  Open();
  dialog->sliderArrayBGM[1]->SetValue(0.3f);
  dialog->OnTransitionToTitle();
  Frames(90);
  EXPECT_EQ(Stored<float>(SoundManager::VolumeBGMTag), 0.3f);
  EXPECT_TRUE(Loaded(GameScenes::Title));
}

TEST_F(SettingsDialog, ChoosingTheSelectedLanguageOnlyClosesTheListAndAnotherReloadsMain) {
  Open();
  dialog->OpenLanguageList();
  EXPECT_TRUE(dialog->languageScrollViewArray[1]->activeSelf());
  EXPECT_EQ(dialog->languageContentArray[1]->childCount(), 3);
  dialog->SelectLanguage(LanguageDataType::Japan);
  // Stored before any frame is stepped, so the choice is already kept when Main loads.
  EXPECT_EQ(Stored<int>(Const::LanguageDataTypeTag), static_cast<int>(LanguageDataType::Japan));
  Frames(120);
  EXPECT_TRUE(Loaded(GameScenes::Main));
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::Japan);
}

TEST_F(SettingsDialog, WebPagesReopenTheSettingsWhenClosedAndStatisticsDoNot) {
  Open();
  EXPECT_FALSE(SettingsManager::PageUrl("policy").empty());
  dialog->OnTransitionToPolicy();
  Frames(40);
  EXPECT_FALSE(Loaded(GameScenes::SettingsDialog));
  EXPECT_TRUE(Loaded(GameScenes::WebViewDialog));
  // Several close buttons may exist in that scene, so the search takes the first one that is
  // active in the hierarchy and stops after one press.
  for (Button* b : FindObjectsOfType<Button>())
    if (b->gameObject().scene().name() == "WebViewDialog" && b->gameObject().name() == "CloseButton" &&
        b->gameObject().activeInHierarchy()) {
      b->onClick().Invoke();
      break;
    }
  Frames(60);
  EXPECT_FALSE(Loaded(GameScenes::WebViewDialog));
  EXPECT_TRUE(Loaded(GameScenes::SettingsDialog));

  // The settings were unloaded and built again, so the old pointer is dead and the new dialog has
  // to be looked up.
  dialog = FindObjectsOfType<SettingsManager>().front();
  dialog->OnTransitionToStatistics();
  Frames(40);
  EXPECT_FALSE(Loaded(GameScenes::SettingsDialog));
  EXPECT_TRUE(Loaded(GameScenes::StatisticsDialog));
}

// Stores the low power flag through the hook, so it is in place before the launch.
class SettingsDialogLowPower : public SettingsDialog {
 protected:
  void Stores() override { VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::LowPowerTag, true); }
};

TEST_F(SettingsDialogLowPower, TheRotationButtonsAreHidden) {
  Open();
  EXPECT_TRUE(dialog->lowPowerOnEffectArray[1]->activeSelf());
  // Without this the loop below would pass on an empty array and prove nothing.
  ASSERT_FALSE(dialog->lowPowerScreenRotateButtonArray.empty());
  for (const auto& button : dialog->lowPowerScreenRotateButtonArray) EXPECT_FALSE(button->activeSelf());
}

}  // namespace

// The close button (or Esc) is the ordinary way out: the volumes changed in that visit reach the store, also
// after the screen turned while the dialog was open.
TEST_F(SettingsDialog, AnOrdinaryCloseStoresTheVolumesAlsoAfterATurn) {
  // Both rounds share one store, so they use different volumes: the 0.4 left by the first round
  // cannot satisfy the 0.6 expected in the second.
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "not turned");
    Open();
    if (turned) {
      Screen::SetResolution(1136, 640, false);
      // Gives the dialog time to settle in the new shape before the slider is moved.
      Frames(30);
    }
    const float volume = turned ? 0.6f : 0.4f;
    dialog->sliderArraySE[1]->SetValue(volume);
    dialog->OnClose();
    Frames(90);
    EXPECT_FALSE(Loaded(GameScenes::SettingsDialog));
    EXPECT_EQ(Stored<float>(SoundManager::VolumeSETag), volume);
  }
}

// Both layouts of the dialog, written to settings_screenshots/ under the test's folder to look at.
TEST_F(SettingsDialog, BothLayoutsAreDrawn) {
  // Only the landscape file and the open dialog are checked; how the layouts look is left to the
  // eye. Each picture follows a redraw, so it shows the current shape.
  Open();
  const auto folder = std::filesystem::current_path() / "settings_screenshots";
  std::filesystem::create_directories(folder);
  Redraw();
  display->SaveScreenshot((folder / "settings_portrait.png").string());
  Screen::SetResolution(1136, 640, false);
  Frames(30);
  Redraw();
  display->SaveScreenshot((folder / "settings_landscape.png").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "settings_landscape.png"));
  EXPECT_TRUE(Loaded(GameScenes::SettingsDialog));
}

TEST_F(SettingsDialog, TheMailButtonSendsTheSupportMailOfTheSettings) {
  std::vector<std::string> opened;
  std::vector<std::string> passes;
  Application::SetOpenURLHandler([&opened](const std::string& url) { opened.push_back(url); });
  SupportMail::hooks().upload = [&passes](const std::string& pass, const std::string&) { passes.push_back(pass); };
  Open();
  dialog->OnOpenMailer();
  // Both hooks hold references to local vectors. They are cleared before the assertions, because a
  // failing ASSERT leaves the test at once and the hooks would then point at dead objects.
  SupportMail::hooks() = {};
  Application::SetOpenURLHandler({});
  ASSERT_EQ(opened.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
  ASSERT_EQ(passes.size(), 1u);
  // Skips the 36 characters in front and compares all that follows, so the pass has to end exactly
  // there.
  EXPECT_EQ(passes[0].substr(36), " SD");
}
