/*
 * Changes the reincarnation points in memory and sends each change through Changed, which writes
 * the texts before it calls the listeners. Unlike plain points, the texts are set directly,
 * without a count-up.
 */
#include "currency/ReincarnationPointManager.h"

#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

void ReincarnationPointManager::Awake() {
  if (CheckInstance()) return;
  if (!LanguageManager::ExistsInstance()) return;
  auto* language = LanguageManager::Instance();
  // An empty word leaves the default "{0}", which shows the bare number.
  if (auto f = language->GetWordUI(PointTextLandscapeFormatId); !f.empty()) pointTextLandscapeFormat = f;
  if (auto f = language->GetWordUI(PpointTextPortraitFormatId); !f.empty()) pointTextPortraitFormat = f;
}

void ReincarnationPointManager::ChangePoint(InfiniteFloat point) {
  ownPoint = point;
  Changed();
}

void ReincarnationPointManager::AddPoint(InfiniteFloat point, bool isAddStatistics) {
  ownPoint = ownPoint + point;
  if (isAddStatistics && addStatistics) addStatistics(StatisticsCategory::ReincarnationPoint, point);
  Changed();
}

void ReincarnationPointManager::SubPoint(InfiniteFloat point) {
  ownPoint = ownPoint - point;
  // The floor is applied before Changed, so texts and listeners do not see a negative value: 5
  // minus 8 is announced as 0.
  if (ownPoint < InfiniteFloat::Zero()) ownPoint = InfiniteFloat::Zero();
  Changed();
}

// Only writes the texts; the stored value and the event stay as they are.
void ReincarnationPointManager::UpdateUI(InfiniteFloat value) {
  std::string number =
      LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(value) : value.ToStringInt(0, 3);
  if (pointTextLandscape) pointTextLandscape->SetText(platform::Format(pointTextLandscapeFormat, number));
  if (pointTextPortrait) pointTextPortrait->SetText(platform::Format(pointTextPortraitFormat, number));
}

void ReincarnationPointManager::Changed() {
  UpdateUI(ownPoint);
  onUpdatePoint.Invoke(ownPoint);
}

}  // namespace qv
