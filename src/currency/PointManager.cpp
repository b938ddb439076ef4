/*
 * Keeps the points in memory and pushes each new value to the counters and then to the listeners.
 * The value is stored before either is told, so a listener that reads OwnPoint sees the new
 * amount.
 */
#include "currency/PointManager.h"

#include "platform/scene/GameObject.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

void PointManager::Awake() {
  if (CheckInstance()) return;
  if (LanguageManager::ExistsInstance()) {
    std::string format = LanguageManager::Instance()->GetWordUI(PointTextFormatId);
    if (!format.empty()) pointTextFormat = format;
  }
}

void PointManager::ChangePoint(InfiniteFloat point) {
  ownPoint = point;
  for (auto& text : pointTextArray)
    if (text) text->ChangeValue(pointTextFormat, ownPoint);
  onUpdatePoint.Invoke(ownPoint);
}

// The statistic receives the added amount, not the new total: 100 points plus 20 count as 20.
// ChangePoint skips it, so loading stored points is not counted as earning.
void PointManager::AddPoint(InfiniteFloat point) {
  ownPoint = ownPoint + point;
  if (addStatistics) addStatistics(StatisticsCategory::Point, point);
  CountTexts();
  onUpdatePoint.Invoke(ownPoint);
}

void PointManager::SubPoint(InfiniteFloat point) {
  ownPoint = ownPoint - point;
  CountTexts();
  onUpdatePoint.Invoke(ownPoint);
}

void PointManager::CountTexts() {
  for (auto& text : pointTextArray) {
    if (!text) continue;
    if (text->gameObject().activeInHierarchy())
      text->CountUpAnimation(pointTextFormat, ownPoint, duration);
    else
      text->ChangeValue(pointTextFormat, ownPoint);
  }
}

}  // namespace qv
