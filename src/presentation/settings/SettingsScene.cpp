// The scene SettingsDialog on the dialog kit: the options on the left (landscape) or on top (portrait), the
// buttons to other dialogs and pages beside or under them, the version at the bottom.

#include <string>
#include <vector>

#include "platform/io/Format.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Application.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/settings/SettingsManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

// The title's id is also the base that W counts from, so the dialog's own words form one block of
// ids starting at the title.
constexpr int kTitleId = 38101;
// Rows step by 64 while their controls are 48 high, which leaves a gap of 16 between two rows.
constexpr float kRow = 64;
constexpr float kTop = 110;
constexpr int kLabelSize = 24;
constexpr int kOptionTextSize = 20;
constexpr Color kMarkColor{1, 0.95f, 0.6f};
constexpr Color kTrackColor{0.80f, 0.76f, 0.70f};
constexpr const char* kKnobArt = "UI/Gauges/SliderKnob";

// Offset 0 would be the title itself: W(1) reads word 38102 and W(21) reads 38122.
std::string W(int offset) { return DialogKit::UiWord(38101 + offset); }

// Anchor and pivot are both the parent's top left corner, so x grows to the right and y must be
// negative to move down into the window.
Button* AddButton(Transform& parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size,
                  DialogKit::ButtonRole role = DialogKit::ButtonRole::Other, int textSize = kLabelSize) {
  Button* button = DialogKit::CaptionButton(parent, name, label, role, textSize);
  button->GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, at, size, {0, 1});
  return button;
}

// An option button with its mark (a bar along its bottom edge that shows the current choice).
GameObject* AddOption(Transform& parent, const std::string& name, const std::string& label, Vector2 at, float width,
                      std::function<void()> press) {
  // The narrow portrait buttons (104) get captions of size 18; the landscape ones (126) keep 20.
  const int textSize = width < 120 ? kOptionTextSize - 2 : kOptionTextSize;
  Button* button = AddButton(parent, name, label, at, {width, 48}, DialogKit::ButtonRole::No, textSize);
  Image* mark = UiKit::Box("Mark", button->transform(), kMarkColor);
  // The anchors span the button's full width, so the bar follows any button width and only its
  // height of 8 is fixed.
  mark->rectTransform()->Place({0, 0}, {1, 0}, {0, 0}, {0, 8}, {0.5f, 0});
  button->onClick().AddListener(std::move(press));
  // The mark is returned, not the button: callers keep it as the effect object and reach the
  // button as its parent.
  return &mark->gameObject();
}

// The width of 210 ends before the controls, which start 220 to the right of the labels.
void AddLabel(Transform& parent, const std::string& text, Vector2 at) {
  Text* label = DialogKit::AddText(parent, "Label", text, kLabelSize, DialogKit::kBodyColor);
  label->SetAlignment(TextAnchor::MiddleLeft);
  label->rectTransform()->Place({0, 1}, {0, 1}, at, {210, 48}, {0, 1});
}

// The track is 16 high and sits 16 below the row's top, so it is centred in the 48 of a row (16 +
// 16 + 16) and lines up with the label beside it.
Slider* AddSlider(Transform& parent, const std::string& name, Vector2 at, float width) {
  Image* track = UiKit::Box(name, parent, kTrackColor, true);
  track->rectTransform()->Place({0, 1}, {0, 1}, {at.x, at.y - 16}, {width, 16}, {0, 1});
  Image* fill = UiKit::Box("Fill", track->transform(), DialogKit::kYesColor);
  fill->rectTransform()->Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
  Image* handle = UiKit::Box("Handle", track->transform(), Color::White());
  handle->SetSprite(Sprite::FindOrPlaceholder(kKnobArt));
  handle->SetPreserveAspect(true);
  handle->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40});
  // The slider lives on the track object and needs the fill and the handle, so both are built
  // first. Its range of 0 to 1 is the one SoundManager clamps stored volumes to.
  auto* slider = track->gameObject().AddComponent<Slider>();
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->SetFillRect(fill->rectTransform());
  slider->SetHandleRect(handle->rectTransform());
  return slider;
}

// Builds one layout and writes its controls into slot index of the manager's arrays, so it runs
// once per window. The handlers hold a reference to s, not a copy: the manager has to exist before
// this call and outlive the buttons.
void BuildContent(SettingsManager& s, const DialogKit::DialogWindow& w, int index) {
  const bool portrait = index == DialogKit::kPortrait;
  Transform& in = w.window->transform();
  const std::size_t i = static_cast<std::size_t>(index);
  const float x = 36;
  const float control = x + 220;
  // The portrait window is narrower: shorter sliders and option buttons keep every control inside it.
  const float sliderWidth = portrait ? 220 : 300;
  // Three option buttons must fit in one row. Portrait: 256 + 3 x 104 + 2 x 10 = 588 of 620.
  // Landscape: 256 + 3 x 126 + 2 x 10 = 654, left of the link columns that start at 696.
  const float option = portrait ? 104 : 126;
  const float optionStep = option + 10;
  float y = -kTop + 16;
  // Hands out the current row's top and moves y on by one row: -94, -158, -222 and so on. The
  // order of the calls is therefore the order on screen, and y ends up below the last row, where
  // the portrait links begin.
  auto row = [&] {
    const float at = y;
    y -= kRow;
    return at;
  };
  float at = row();
  AddLabel(in, W(1), {x, at});
  s.sliderArrayBGM[i] = AddSlider(in, "SliderBGM", {control, at}, sliderWidth);
  at = row();
  AddLabel(in, W(2), {x, at});
  s.sliderArraySE[i] = AddSlider(in, "SliderSE", {control, at}, sliderWidth);
  at = row();
  AddLabel(in, W(3), {x, at});
  s.sliderArrayVoice[i] = AddSlider(in, "SliderVoice", {control, at}, sliderWidth);
  // Follows the slider on the same row and ends at 672 in landscape and 592 in portrait, so a
  // longer slider would push it towards the links or the window's edge.
  AddButton(in, "TestVoiceButton", W(4), {control + sliderWidth + 20, at}, {96, 48})->onClick().AddListener([&s] {
    s.OnPlayVoice();
  });

  at = row();
  AddLabel(in, W(5), {x, at});
  s.screenRotateAutoEffectArray[i] =
      AddOption(in, "RotateAuto", W(6), {control, at}, option, [&s] { s.ChangeScreenRotateStateAuto(); });
  s.screenRotateLandscapeEffectArray[i] = AddOption(in, "RotateLandscape", W(7), {control + optionStep, at}, option,
                                                    [&s] { s.ChangeScreenRotateStateLandscape(); });
  s.screenRotatePortraitEffectArray[i] = AddOption(in, "RotatePortrait", W(8), {control + 2 * optionStep, at}, option,
                                                   [&s] { s.ChangeScreenRotateStatePortrait(); });
  // AddOption returned the marks, so the buttons themselves are found as their parents. The list
  // is not split by layout: each call appends three, and after both windows it holds six.
  for (auto* mark : {s.screenRotateAutoEffectArray[i].Get(), s.screenRotateLandscapeEffectArray[i].Get(),
                     s.screenRotatePortraitEffectArray[i].Get()})
    s.lowPowerScreenRotateButtonArray.push_back(&mark->transform().parent()->gameObject());

  at = row();
  AddLabel(in, W(9), {x, at});
  s.localNotificationOnEffectArray[i] =
      AddOption(in, "NotificationOn", W(10), {control, at}, option, [&s] { s.OnChangeLocalNotification(true); });
  s.localNotificationOffEffectArray[i] = AddOption(in, "NotificationOff", W(11), {control + optionStep, at}, option,
                                                   [&s] { s.OnChangeLocalNotification(false); });
  at = row();
  AddLabel(in, W(12), {x, at});
  s.lowPowerOnEffectArray[i] = AddOption(in, "LowPowerOn", W(10), {control, at}, option, [&s] { s.OnLowPower(true); });
  s.lowPowerOffEffectArray[i] =
      AddOption(in, "LowPowerOff", W(11), {control + optionStep, at}, option, [&s] { s.OnLowPower(false); });
  at = row();
  AddLabel(in, W(13), {x, at});
  // The caption is left empty here; the button is handed to the manager through
  // languageButtonArray.
  Button* language = AddButton(in, "LanguageButton", "", {control, at}, {250, 48});
  language->onClick().AddListener([&s] { s.OpenLanguageList(); });
  s.languageButtonArray[i] = language;

  // The buttons to other dialogs and pages: a column pair beside the options, or a grid under them.
  struct Link {
    std::string name, label;
    std::function<void()> press;
  };
  // The position in this list decides the place in the grid, filled row by row from the left.
  std::vector<Link> links = {
      {"DailyBonusButton", W(14), [&s] { s.OnTransitionToDailyBonus(); }},
      {"StatisticsButton", W(15), [&s] { s.OnTransitionToStatistics(); }},
      {"AlbumButton", W(16), [&s] { s.OnTransitionToAlbum(); }},
      {"CreditButton", W(17), [&s] { s.OnTransitionToCredit(); }},
      {"InheritanceButton", W(18), [&s] { s.OnTransitionToInheritance(); }},
      {"PolicyButton", DialogKit::UiWord(SettingsManager::PolicyTextId), [&s] { s.OnTransitionToPolicy(); }},
      {"TokushoButton", DialogKit::UiWord(SettingsManager::TokushoTextId), [&s] { s.OnTransitionToTokusho(); }},
      {"LicenseButton", DialogKit::UiWord(SettingsManager::LicenseTextId), [&s] { s.OnTransitionToLicense(); }},
      {"HelpButton", DialogKit::UiWord(SettingsManager::HelpTextId), [&s] { s.OnTransitionToHelp(); }},
      {"MailButton", W(19), [&s] { s.OnOpenMailer(); }},
      {"SocialButton", W(20), [&s] { s.OnOpenTwitter(); }},
      {"TitleButton", W(21), [&s] { s.OnTransitionToTitle(); }},
  };
  // Twelve links make six rows of two in landscape and four rows of three in portrait.
  const int columns = portrait ? 3 : 2;
  // Both columns inside the window's frame, the longest label inside its button.
  const float width = portrait ? 174 : 176;
  // The right edge is 696 + 2 x 176 + 12 = 1060 of 1100 in landscape and 36 + 3 x 174 + 2 x 12 =
  // 582 of 620 in portrait.
  const float left = portrait ? x : 696;
  // In portrait the grid hangs under the seven option rows: y is -94 - 7 x 64 = -542 by now, so it
  // starts at -554. In landscape it starts level with the first option row.
  const float top = portrait ? y - 12 : -kTop + 16;
  for (std::size_t k = 0; k < links.size(); ++k) {
    // The remainder gives the column and the whole quotient the row. In portrait k = 4 is column
    // 1, row 1, so the button lands at x = 36 + 186 = 222 and y = -554 - 58 = -612.
    const float bx = left + static_cast<float>(k % columns) * (width + 12);
    const float by = top - static_cast<float>(k / columns) * 58;
    // The title button gets its different look by its name, so renaming it in the list above also
    // means changing this comparison.
    Button* b = AddButton(in, links[k].name, links[k].label, {bx, by}, {width, 48},
                          links[k].name == "TitleButton" ? DialogKit::ButtonRole::Close : DialogKit::ButtonRole::Other,
                          kOptionTextSize);
    b->onClick().AddListener(links[k].press);
  }

  Text* version = DialogKit::AddText(in, "VersionText", "", 20, DialogKit::kBodyColor);
  // Anchored to the bottom right corner, so it keeps its place in both window sizes.
  version->rectTransform()->Place({1, 0}, {1, 0}, {-24, 14}, {300, 30}, {1, 0});
  version->SetAlignment(TextAnchor::MiddleRight);
  s.versionTextArray[i] = version;

  // The language list, over the options while open.
  Image* list = UiKit::Box("LanguageScrollView", in, DialogKit::kFrameEdgeColor, true);
  list->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 260});
  auto* content = GameObject::Create("Content", &list->transform());
  content->AddComponent<RectTransform>()->Stretch();
  s.languageScrollViewArray[i] = &list->gameObject();
  s.languageContentArray[i] = &content->transform();
  // Built hidden, with its slots already filled, so the manager can reach the list while it is
  // inactive.
  list->gameObject().SetActive(false);
}

}  // namespace

// Both windows share one manager. It is created before their contents, because BuildContent fills
// its arrays and binds the button handlers to it.
void BuildSettingsDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "SettingsDialog",
                           .title = UiWord(kTitleId),
                           .withCloseCross = true,
                           .landscapeSize = {1100, 560},
                           .portraitSize = {620, 1000}});
  auto* dialog = GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
  // These are whole paths: SoundManager puts the voice folder only before names without a slash.
  dialog->voiceList = {"Sounds/Voice/komibo_tutorial_01", "Sounds/Voice/komibo_tutorial_02"};
  for (int i = 0; i < 2; ++i) {
    // The loop index picks the window and the array slot alike, which keeps controls and layout
    // matched.
    const auto& w = view.windows[static_cast<std::size_t>(i)];
    BuildContent(*dialog, w, i);
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
