/*
 * Builds the statistics dialog for both layouts and fills it with two parallel columns, names on
 * the left and values on the right. BuildStatisticsDialog creates the windows and hands their
 * texts to the dialog object; Start then writes the result of Lines into them. Totals come from
 * StatisticsManager, while the first start's date is read from the save record. Closing goes
 * through OnCloseButton and ends in OnClosed, which names the scene to finish.
 */
#include "goals/statistics/StatisticsDialogManager.h"

#include <chrono>

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "goals/statistics/StatisticsTexts.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/StatusText.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using namespace platform;

namespace {

constexpr int kCloseId = 71001;
// Indexed by layout, as is kLineSize: landscape first, then portrait.
constexpr std::array<Vector2, 2> kSize{Vector2(800, 600), Vector2(580, 820)};
constexpr std::array<int, 2> kLineSize{23, 22};
// The columns' band inside the window, between the header and the close button.
constexpr float kColumnsTop = 100, kColumnsBottom = 122, kColumnsInset = 40;

// Without a statistics manager each total reads as the default value, so the dialog still opens
// with all its lines.
InfiniteFloat Total(StatisticsCategory category) {
  return StatisticsManager::ExistsInstance() ? StatisticsManager::Instance()->GetStatistics(category) : InfiniteFloat();
}

}  // namespace

void StatisticsDialogManager::ShowDialog() {
  // The flush runs in the callback, not at the call, so sums gathered while the dialog waits for
  // its turn are merged too.
  DialogScene::Show(GameScenes::StatisticsDialog, [] {
    if (StatisticsManager::ExistsInstance()) StatisticsManager::Instance()->UpdateStatistics();
  });
}

std::string StatisticsDialogManager::CategoryToString(StatisticsCategory category) {
  return Format("{0} {1}", StatisticsCategoryExtension::ToStatusName(category),
                GameLogic::LocalizeInt(Total(category)));
}

std::string StatisticsDialogManager::DateTimeText(std::int64_t packed) {
  const auto time = PackedDateTime::ToUtc(packed);
  // Flooring to whole days splits the moment into a date and the time since midnight. The fraction
  // of a second is floored away as well: 7:08:09.6 on 5 March 2024 gives "2024/03/05 07:08:09".
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
  return Format("{0}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                clock.minutes().count(), static_cast<long long>(clock.seconds().count()));
}

std::vector<std::pair<std::string, std::string>> StatisticsDialogManager::Lines() {
  std::vector<std::pair<std::string, std::string>> lines;
  for (StatisticsCategory category : categoryArray)
    lines.emplace_back(StatisticsCategoryExtension::ToStatusName(category), GameLogic::LocalizeInt(Total(category)));
  // Play time is clock time since the first start, including the time the game was closed; the
  // active play time below is a collected total. The latter stays out of categoryArray because
  // that loop would print it as a plain number instead of a duration.
  lines.emplace_back(UiKit::UiWord(PlayTimeTextFormatId),
                     GameLogic::LocalizedDuration(StatisticsManager::SecondsSinceBeginPlay()));
  lines.emplace_back(StatisticsCategoryExtension::ToStatusName(StatisticsCategory::ActivePlayTime),
                     GameLogic::LocalizedDuration(Total(StatisticsCategory::ActivePlayTime).ToFloat()));
  lines.emplace_back(UiKit::UiWord(BeginPlayTimeTextFormatId), DateTimeText(GameDataManager::GameData().beginPlayTime));
  return lines;
}

// Both layouts get the same text at once, so neither has to be filled when the other one is on
// screen. A reference that is still empty is skipped without notice, so the builder must have set
// the texts before this runs.
void StatisticsDialogManager::Start() {
  std::string names, values;
  for (const auto& [name, value] : Lines()) {
    if (names.empty()) {
      names = name;
      values = value;
    } else {
      names = Format("{0}\n{1}", names, name);
      values = Format("{0}\n{1}", values, value);
    }
  }
  for (auto& text : nameTextArray)
    if (text) text->SetText(names);
  for (auto& text : statusTextArray)
    if (text) text->SetText(values);
  RegisterBackAction();
}

void StatisticsDialogManager::OnCloseButton() {
  // A second press while the dialog is closing stops here, before the sound, so neither the sound
  // nor the closing is repeated.
  if (isClosing) return;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::ButtonTouchCancel));
  OnClose();
}

void StatisticsDialogManager::OnClosed() { FinishClosing(GameScenes::StatisticsDialog); }

void BuildStatisticsDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "StatisticsDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::StatisticsDialog)),
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = kSize[kLandscape],
                           .portraitSize = kSize[kPortrait]});
  // One dialog object serves both windows; the layouts differ only in the texts and buttons tied
  // to it.
  auto* dialog = GameObject::Create("StatisticsDialogManager")->AddComponent<StatisticsDialogManager>();
  for (int layout : {kLandscape, kPortrait}) {
    const DialogWindow& w = view.windows[static_cast<std::size_t>(layout)];
    auto column = [&](const char* name, TextAnchor anchor) {
      Text* text = AddText(w.window->transform(), name, "", kLineSize[static_cast<std::size_t>(layout)], kBodyColor);
      text->SetAlignment(anchor);
      // Neither column wraps, so a name and its value stay on one line; the size leaves the longest name and the
      // longest value (the first start's date and time) room side by side.
      text->SetVerticalOverflow(VerticalWrapMode::Overflow);
      text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
      // Stretched over the window, then shrunk and shifted. In the 800 by 600 window the band is
      // 800 − 80 = 720 wide and 600 − 222 = 378 high; moving it up by 11 leaves 100 above and 122
      // below. Names and values share this rectangle and differ only in alignment, and an equal
      // number of lines keeps their rows level.
      text->rectTransform()->Place({0, 0}, {1, 1}, {0, (kColumnsBottom - kColumnsTop) / 2},
                                   {-2 * kColumnsInset, -(kColumnsTop + kColumnsBottom)});
      return text;
    };
    dialog->nameTextArray[static_cast<std::size_t>(layout)] = column("NameText", TextAnchor::MiddleLeft);
    dialog->statusTextArray[static_cast<std::size_t>(layout)] = column("StatusText", TextAnchor::MiddleRight);
    // The listener outlives this function, so it copies the dialog pointer instead of capturing
    // the loop's locals by reference.
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnCloseButton(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
