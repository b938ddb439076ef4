#pragma once
// The settings dialog: the three volume sliders, the screen rotation, notifications, low-power mode and the
// language; buttons to the daily bonus, statistics, album, credit and data-transfer dialogs and to the four web
// pages; the support mail, the maker's social page, a test voice and the way back to the title.
//
// Every option it changes goes to the Settings_Data store; options are read through the older stores' chain.
// Element 0 of every two-element array serves the landscape layout, element 1 the portrait one.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/device/ScreenRotateState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"
#include "presentation/localization/LanguageDataType.h"
#include "presentation/sound/SoundType.h"

namespace qv {

// The dialogs the settings open that belong to other parts of the game. Each slot is filled by its owner; empty,
// the dialog's placeholder screen is shown.
struct SettingsHooks {
  std::function<void()> showStatistics, showAlbum, showCredit;
  std::function<void(std::function<void()> reopen)> showInheritance;
  // The daily bonus: the main scene's check; it reports back whether it failed.
  std::function<bool()> isReceivableDailyBonus;
  std::function<void(std::function<void(bool failed)> done)> checkDailyBonus;
  std::function<void()> showDailyBonusViewing;
  // The web-view dialog with the page (title, address) and what runs when it closes: the app fills it; empty, the
  // page is only logged and the settings stay open.
  std::function<void(const std::string& title, const std::string& url, std::function<void()> closed)> showWebPage;
  static SettingsHooks& Get() {
    static SettingsHooks hooks;
    return hooks;
  }
};

class SettingsManager : public DialogManagerParent {
 public:
  static constexpr int PolicyTextId = 39001;
  static constexpr int TokushoTextId = 39002;
  static constexpr int LicenseTextId = 39003;
  static constexpr int HelpTextId = 39004;

  // ---- scene data ----
  std::vector<std::string> voiceList;
  std::array<platform::Ref<platform::Slider>, 2> sliderArrayBGM, sliderArraySE, sliderArrayVoice;
  std::array<platform::Ref<platform::Button>, 2> languageButtonArray;
  std::array<platform::Ref<platform::GameObject>, 2> languageScrollViewArray;
  std::array<platform::Ref<platform::Transform>, 2> languageContentArray;
  std::array<platform::Ref<platform::GameObject>, 2> localNotificationOnEffectArray, localNotificationOffEffectArray;
  std::array<platform::Ref<platform::GameObject>, 2> screenRotateAutoEffectArray, screenRotateLandscapeEffectArray,
      screenRotatePortraitEffectArray;
  std::array<platform::Ref<platform::GameObject>, 2> lowPowerOnEffectArray, lowPowerOffEffectArray;
  std::vector<platform::Ref<platform::GameObject>> lowPowerScreenRotateButtonArray;
  std::array<platform::Ref<platform::Text>, 2> versionTextArray;

  static void ShowDialog();
  // The stored options, read through the older stores (defaults: on, off, free).
  static bool ReadLocalNotification();
  static bool ReadLowPower();
  static ScreenRotateState ReadScreenRotateState();
  // The web pages shipped with the game ("web/{name}.html" of the assets), as addresses for the web view.
  static std::string PageUrl(const std::string& name);

  void Start() override;
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;

  void OnPlayVoice();
  void ChangeScreenRotateStateAuto() { ChangeScreenRotateState(ScreenRotateState::Free); }
  void ChangeScreenRotateStateLandscape() { ChangeScreenRotateState(ScreenRotateState::LandscapeOnly); }
  void ChangeScreenRotateStatePortrait() { ChangeScreenRotateState(ScreenRotateState::PortraitOnly); }
  void OnChangeLocalNotification(bool enable);
  void OnLowPower(bool enable);
  void OnTransitionToDailyBonus();
  void OnTransitionToStatistics();
  void OnTransitionToCredit();
  void OnTransitionToInheritance();
  void OnTransitionToAlbum();
  void OnTransitionToPolicy() { OpenPage(PolicyTextId, "policy"); }
  void OnTransitionToTokusho() { OpenPage(TokushoTextId, "legal"); }
  void OnTransitionToLicense() { OpenPage(LicenseTextId, "licenses"); }
  void OnTransitionToHelp() { OpenPage(HelpTextId, "help"); }
  void OnTransitionToTitle();
  void OnOpenMailer();
  void OnOpenTwitter();
  void OpenLanguageList();
  void SelectLanguage(LanguageDataType language);
  void CloseLanguageList();

 protected:
  void OnClosed() override;

 private:
  void ChangeScreenRotateState(ScreenRotateState state);
  void UpdateMarks();
  void InitializeVolumeSlider(platform::Slider* slider, SoundType type, int index);
  void OpenPage(int titleId, const std::string& page);
  void StoreVolumes();
  LanguageDataType selectedLanguage = LanguageDataType::English;
  std::vector<std::pair<platform::Ref<platform::Slider>, int>> sliderListeners_;
  bool leaving_ = false;
};

void BuildSettingsDialog(platform::Scene scene);

}  // namespace qv
