/*
 * Runs the settings dialog: it reads the stored choices, shows them as marks and sliders, and
 * writes changes back. The controls exist twice, once for each orientation; for the sliders index
 * 0 is landscape and 1 is portrait. Ordinary exits call OnClose and end in OnClosed, which stores
 * the volumes. Low power, language and title leave by a fade, a dialog reset and a full scene
 * change instead, so they store the volumes themselves, and leaving_ keeps a second such exit from
 * starting. SettingsHooks supplies the other dialogs, most of which fall back to a plain
 * DialogScene.
 */
#include "presentation/settings/SettingsManager.h"

#include <cmath>
#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/device/NativeUtils.h"
#include "core/device/ScreenExtensions.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/services/WebView.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/title/SupportMail.h"

namespace qv {

using platform::GameObject;

namespace {

// Shared by the picture and, on the way to the title, the sound, so both fades take equally long.
constexpr float kFadeSeconds = 0.5f;

// A read that throws is logged and answered with the default, so one unreadable entry does not
// keep the dialog from opening. The stored entry is not rewritten here.
template <class T>
T ReadOption(const std::string& tag, const T& defaultValue) {
  try {
    return LoadFromAnyGeneration<T>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData, tag,
                                    defaultValue);
  } catch (const std::exception& e) {
    platform::Log::Warning("The setting {} could not be read, its default stays: {}", tag, e.what());
    return defaultValue;
  }
}

// Reads name two storage files, but writes go only to Settings_Data.
template <class T>
void Store(const std::string& tag, const T& value) {
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, tag, value);
}

void SetActive(const platform::Ref<GameObject>& object, bool active) {
  if (object.Get()) object->SetActive(active);
}

// A mark's parent button cannot be pressed while the mark shows its choice.
void SetMark(const platform::Ref<GameObject>& mark, bool on) {
  if (!mark.Get()) return;
  mark->SetActive(on);
  if (auto* parent = mark->transform().parent())
    if (auto* button = parent->gameObject().GetComponent<platform::Button>()) button->SetInteractable(!on);
}

// Without a fade manager `then` runs before this function returns, so callers must set leaving_
// and whatever else the callback relies on beforehand.
void FadeOutThen(std::function<void()> then) {
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(kFadeSeconds, std::move(then));
  else
    then();
}

std::string UiWord(int id) { return DialogKit::UiWord(id); }

}  // namespace

void SettingsManager::ShowDialog() { DialogScene::Show(GameScenes::SettingsDialog); }

// With nothing stored, notifications count as on, low power as off and the rotation as free.
bool SettingsManager::ReadLocalNotification() { return ReadOption<bool>(Const::LocalNotificationTag, true); }
bool SettingsManager::ReadLowPower() { return ReadOption<bool>(Const::LowPowerTag, false); }
ScreenRotateState SettingsManager::ReadScreenRotateState() {
  const int value = ReadOption<int>(Const::ScreenRotateStateTag, static_cast<int>(ScreenRotateState::Free));
  // The range is checked before the cast: a stored 5 or -1 becomes Free and not an enum value
  // without a name.
  return value >= 0 && value <= 2 ? static_cast<ScreenRotateState>(value) : ScreenRotateState::Free;
}

std::string SettingsManager::PageUrl(const std::string& name) {
  if (auto file = platform::Resources::FindFile("web/" + name, {".html"}))
    return "file://" + std::filesystem::absolute(*file).string();
  // An empty result means the page file was not found; OpenPage passes it on as it is.
  return {};
}

void SettingsManager::Start() {
  for (const auto& text : versionTextArray)
    if (text.Get()) text->SetText(platform::Application::Version());
  if (LanguageManager::ExistsInstance()) {
    // OpenLanguageList compares against this to mark the current entry.
    selectedLanguage = LanguageManager::GetDeviceLanguageDataType();
    for (const auto& button : languageButtonArray)
      if (button.Get())
        if (auto* text = button->gameObject().GetComponentInChildren<platform::Text>(true))
          text->SetText(LanguageManager::Instance()->ToLanguageName(selectedLanguage));
  }
  RegisterBackAction();
  UpdateMarks();
  // Checked only at the start. That is enough, because switching low power leaves this dialog for
  // the main scene.
  if (ReadLowPower())
    for (const auto& button : lowPowerScreenRotateButtonArray) SetActive(button, false);
}

// Takes the choices from storage and not from members, so a change must be stored before this is
// called. Both orientations are updated together, and exactly one of the three rotation marks is
// on.
void SettingsManager::UpdateMarks() {
  const bool notification = ReadLocalNotification();
  const bool lowPower = ReadLowPower();
  const ScreenRotateState rotate = ReadScreenRotateState();
  for (int i = 0; i < 2; ++i) {
    SetMark(localNotificationOnEffectArray[i], notification);
    SetMark(localNotificationOffEffectArray[i], !notification);
    SetMark(lowPowerOnEffectArray[i], lowPower);
    SetMark(lowPowerOffEffectArray[i], !lowPower);
    SetMark(screenRotateAutoEffectArray[i], rotate == ScreenRotateState::Free);
    SetMark(screenRotateLandscapeEffectArray[i], rotate == ScreenRotateState::LandscapeOnly);
    SetMark(screenRotatePortraitEffectArray[i], rotate == ScreenRotateState::PortraitOnly);
  }
}

// Sets up only the sliders of the orientation now shown. Turning the device back sets the others
// up again, so they pick up volumes changed in the meantime. Any other orientation value, such as
// lying flat, leaves the sliders as they are.
void SettingsManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  DialogManagerParent::OnChangeDeviceOrientation(deviceOrientation);
  int index;
  if (deviceOrientation == DeviceOrientation::Portrait || deviceOrientation == DeviceOrientation::PortraitUpsideDown)
    index = 1;
  else if (deviceOrientation == DeviceOrientation::LandscapeLeft ||
           deviceOrientation == DeviceOrientation::LandscapeRight)
    index = 0;
  else
    return;
  InitializeVolumeSlider(sliderArrayBGM[static_cast<std::size_t>(index)].Get(), SoundType::BGM, index);
  InitializeVolumeSlider(sliderArraySE[static_cast<std::size_t>(index)].Get(), SoundType::SE, index);
  InitializeVolumeSlider(sliderArrayVoice[static_cast<std::size_t>(index)].Get(), SoundType::Voice, index);
}

// Can run many times for the same slider: the listener of the earlier run is removed first,
// otherwise each turn of the device would add one more.
void SettingsManager::InitializeVolumeSlider(platform::Slider* slider, SoundType type, int) {
  if (!slider || !SoundManager::ExistsInstance()) return;
  // Only this dialog's own listener goes: a sound receiver on the slider keeps working.
  for (auto it = sliderListeners_.begin(); it != sliderListeners_.end();) {
    if (it->first.Get() == slider) {
      slider->onValueChanged().RemoveListener(it->second);
      it = sliderListeners_.erase(it);
    } else {
      ++it;
    }
  }
  SoundManager* sound = SoundManager::Instance();
  // Set without notifying, so that showing the volume does not count as a change by the player.
  // The slider's scale is its own: volume 0.5 on a slider with maximum 10 stands at 5, and the
  // listener divides by 10 again.
  slider->SetValueWithoutNotify(sound->GetVolume(type) * slider->maxValue());
  const int id = slider->onValueChanged().AddListener([slider, type](float value) {
    if (!SoundManager::ExistsInstance()) return;
    SoundManager* sound = SoundManager::Instance();
    // A tolerance in place of an exact comparison with zero. Reaching zero switches the sound type
    // off and leaving zero switches it on again; the IsEnabled checks limit EnabledSound to those
    // crossings, although this runs at every movement.
    const bool zero = std::fabs(value) < 1e-5f;
    if (zero && sound->IsEnabled(type)) sound->EnabledSound(type, false);
    if (!zero && !sound->IsEnabled(type)) sound->EnabledSound(type, true);
    sound->ChangeVolume(type, value / slider->maxValue());
  });
  // The id is the only way to remove exactly this listener later.
  sliderListeners_.emplace_back(slider, id);
}

void SettingsManager::OnPlayVoice() {
  // An empty list is turned away here, as there would be nothing to choose from.
  if (voiceList.empty() || !SoundManager::ExistsInstance()) return;
  SoundManager::Instance()->PlayVoice(ListExtensions::RandomChoose(voiceList), 1, 1.0f, 1.0f);
}

void SettingsManager::ChangeScreenRotateState(ScreenRotateState state) {
  // Choosing the current state again neither writes to storage nor asks for a rotation.
  if (ReadScreenRotateState() == state) return;
  Store(Const::ScreenRotateStateTag, static_cast<int>(state));
  // Must follow Store, because the marks are read back from storage.
  UpdateMarks();
  ScreenExtensions::ChangeScreenRotateState(this, state);
}

void SettingsManager::OnChangeLocalNotification(bool enable) {
  Store(Const::LocalNotificationTag, enable);
  UpdateMarks();
}

// The slider listener only changes the volumes and calls no save, so each way out of the dialog
// has to come through here.
void SettingsManager::StoreVolumes() {
  if (!SoundManager::ExistsInstance()) return;
  SoundManager* sound = SoundManager::Instance();
  sound->SaveVolumeBGM();
  sound->SaveVolumeSE();
  sound->SaveVolumeVoice();
}

void SettingsManager::OnLowPower(bool enable) {
  if (isClosing || leaving_) return;
  leaving_ = true;
  // The marks are set by hand because the choice is not stored until the fade has ended;
  // UpdateMarks would still show the old one.
  for (int i = 0; i < 2; ++i) {
    SetMark(lowPowerOnEffectArray[i], enable);
    SetMark(lowPowerOffEffectArray[i], !enable);
  }
  FadeOutThen([this, enable] {
    if (enable) {
      // Only devices below this API level get half the resolution, for example 540 x 1200 in place
      // of 1080 x 2400. The others save by the frame rate alone.
      if (NativeUtils::getAndroidApiLevel() < Const::Android9ApiLevel)
        platform::Screen::SetResolution(NativeUtils::getWidth() / 2, NativeUtils::getHeight() / 2, false);
      platform::Screen::SetTargetFrameRate(30);
    } else {
      // The full size is set whatever the API level; where it was never halved, this asks for the
      // native size again.
      platform::Screen::SetResolution(NativeUtils::getWidth(), NativeUtils::getHeight(), false);
      platform::Screen::SetTargetFrameRate(60);
    }
    Store(Const::LowPowerTag, enable);
    StoreVolumes();  // this exit skips OnClosed; the player's volume changes are kept all the same
    // The dialogs are cleared before the scene change is requested; the other two fading exits
    // keep the same order.
    DialogManager::ResetAll();
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
  });
}

// Builds the entries anew at each opening, in both orientations, so the mark follows
// selectedLanguage.
void SettingsManager::OpenLanguageList() {
  for (int i = 0; i < 2; ++i) {
    SetActive(languageScrollViewArray[i], true);
    platform::Transform* content = languageContentArray[i].Get();
    if (!content) continue;
    // Entries from an earlier opening go first, or the list would grow by three each time.
    for (platform::Transform* child : content->children()) platform::Destroy(&child->gameObject());
    const LanguageDataType languages[] = {LanguageDataType::Japan, LanguageDataType::English,
                                          LanguageDataType::ChinaTw};
    for (int k = 0; k < 3; ++k) {
      const LanguageDataType language = languages[k];
      // Without the language service the entries have no names but can still be chosen.
      const std::string name =
          LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLanguageName(language) : std::string();
      auto* entry = GameObject::Create("LanguageEntry", content);
      // The entries stand 72 units apart, at -40, -112 and -184; with a height of 60 this leaves
      // gaps of 12.
      entry->AddComponent<platform::RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -40.0f - 72.0f * k}, {300, 60});
      auto* image = entry->AddComponent<platform::Image>();
      image->SetColor(DialogKit::kHeaderColor);
      auto* button = entry->AddComponent<platform::Button>();
      button->SetTargetGraphic(image);
      platform::Text* text = DialogKit::AddText(entry->transform(), "Text", name, 26, DialogKit::kButtonTextColor);
      text->rectTransform()->Stretch();
      auto* mark = GameObject::Create("SelectedMark", &entry->transform());
      mark->AddComponent<platform::RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {24, 0}, {18, 18});
      mark->AddComponent<platform::Image>()->SetColor(DialogKit::kFrameColor);
      const bool selected = language == selectedLanguage;
      mark->SetActive(selected);
      // `selected` is fixed when the entry is built. Tapping the current language only closes the
      // list and so avoids a needless reload of the main scene.
      button->onClick().AddListener([this, language, selected] {
        if (selected)
          CloseLanguageList();
        else
          SelectLanguage(language);
      });
    }
  }
}

void SettingsManager::CloseLanguageList() {
  for (const auto& view : languageScrollViewArray) SetActive(view, false);
}

void SettingsManager::SelectLanguage(LanguageDataType language) {
  if (isClosing || leaving_) return;
  leaving_ = true;
  // Stored before the fade starts. UpdateLang is given no language and runs only after the
  // fade-out, so the texts do not change in full view.
  Store(Const::LanguageDataTypeTag, static_cast<int>(language));
  FadeOutThen([this] {
    if (LanguageManager::ExistsInstance()) LanguageManager::Instance()->UpdateLang();
    StoreVolumes();  // this exit skips OnClosed; the player's volume changes are kept all the same
    DialogManager::ResetAll();
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
  });
}

// With a bonus to receive and both hooks filled, the check decides what is shown; in the remaining
// cases the viewing dialog opens directly.
void SettingsManager::OnTransitionToDailyBonus() {
  if (isClosing) return;
  auto& hooks = SettingsHooks::Get();
  auto viewing = [] {
    if (SettingsHooks::Get().showDailyBonusViewing)
      SettingsHooks::Get().showDailyBonusViewing();
    else
      DialogScene::Show(GameScenes::DailyBonusDialog);
  };
  if (hooks.isReceivableDailyBonus && hooks.isReceivableDailyBonus() && hooks.checkDailyBonus) {
    // This dialog stays open until the answer arrives, and the callback uses `this`, so the dialog
    // has to live until then. On success nothing more is shown from here; either way the dialog
    // closes afterwards.
    hooks.checkDailyBonus([this, viewing](bool failed) {
      if (failed) viewing();
      OnClose();
    });
    return;
  }
  viewing();
  OnClose();
}

void SettingsManager::OnTransitionToStatistics() {
  if (isClosing) return;
  if (SettingsHooks::Get().showStatistics)
    SettingsHooks::Get().showStatistics();
  else
    DialogScene::Show(GameScenes::StatisticsDialog);
  // The next dialog is requested before this one starts to close; the album and credit entries do
  // the same.
  OnClose();
}

void SettingsManager::OnTransitionToAlbum() {
  if (isClosing) return;
  if (SettingsHooks::Get().showAlbum)
    SettingsHooks::Get().showAlbum();
  else
    DialogScene::Show(GameScenes::AlbumDialog);
  OnClose();
}

void SettingsManager::OnTransitionToCredit() {
  if (isClosing) return;
  if (SettingsHooks::Get().showCredit)
    SettingsHooks::Get().showCredit();
  else
    DialogScene::Show(GameScenes::CreditDialog);
  OnClose();
}

void SettingsManager::OnTransitionToInheritance() {
  if (isClosing) return;
  if (SettingsHooks::Get().showInheritance) {
    // The callback captures nothing, as this dialog may be gone by the time it runs; it opens a
    // new settings dialog through the static call.
    SettingsHooks::Get().showInheritance([] { ShowDialog(); });
  } else {
    // The placeholder closes without a callback; settings wait behind it in the queue.
    DialogScene::Show(GameScenes::InheritanceDialog);
    ShowDialog();
  }
  OnClose();
}

void SettingsManager::OpenPage(int titleId, const std::string& page) {
  if (isClosing) return;
  // Without the hook there is nothing to show, so the settings stay open and do not close onto an
  // empty screen.
  if (!SettingsHooks::Get().showWebPage) {
    platform::Log::Warning("No web-view dialog is connected: the page {} is not shown", PageUrl(page));
    return;
  }
  SettingsHooks::Get().showWebPage(UiWord(titleId), PageUrl(page), [] { ShowDialog(); });
  OnClose();
}

void SettingsManager::OnTransitionToTitle() {
  if (isClosing || leaving_) return;
  leaving_ = true;
  // Stored before the fade, unlike in the other two fading exits, so the callback below can do
  // without `this`.
  StoreVolumes();  // this exit skips OnClosed; the player's volume changes are kept all the same
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->StopAllFade(kFadeSeconds);
  FadeOutThen([] {
    LocalCacheManager::Save(Const::FromSettingsTag, true);
    DialogManager::ResetAll();
    TransitionManager::Instance()->LoadScene(GameScenes::Title);
  });
}

void SettingsManager::OnOpenMailer() { SupportMail::SendFromSettings(); }

void SettingsManager::OnOpenTwitter() { platform::WebView::OpenInBrowser(Const::TwitterURL); }

// The end of an ordinary close: the volumes are stored first, then the closing is completed for
// this dialog's scene.
void SettingsManager::OnClosed() {
  StoreVolumes();
  FinishClosing(GameScenes::SettingsDialog);
}

}  // namespace qv
