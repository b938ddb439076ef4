/*
 * Shows how far the player is within an area: a marker moves along a row of stage icons, and
 * passed icons change colour. Initialize sets the state at once, while ChangeStage animates from
 * the current one; both handle two layouts and remember the position in prevStage.
 */
#include "battle/stage/AreaProgress.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::Color;
using platform::Vector2;

int AreaProgress::PositionOf(int stage) {
  // Stage 1 gives position 0. The C++ remainder keeps the sign, so stage 0 gives -1, which is
  // wrapped to the last position.
  const int p = (stage - 1) % StagesPerArea;
  return p < 0 ? p + StagesPerArea : p;
}

void AreaProgress::Awake() { CollectImages(); }

void AreaProgress::CollectImages() {
  for (std::size_t l = 0; l < imagesList.size(); ++l) {
    imagesList[l].clear();
    platform::Transform* parent = stageIconsArray[l].Get();
    if (!parent) continue;
    // A child without an image still gets an empty entry, so that the index stays equal to the
    // position.
    for (platform::Transform* child : parent->children())
      imagesList[l].emplace_back(child->gameObject().GetComponent<platform::Image>());
  }
}

Vector2 AreaProgress::IconPosition(std::size_t layout, int position) const {
  const auto& images = imagesList[layout];
  if (position < 0 || static_cast<std::size_t>(position) >= images.size() || !images[position]) return {};
  const platform::RectTransform* rect = images[position]->rectTransform();
  return rect ? rect->anchoredPosition() : Vector2{};
}

void AreaProgress::Initialize(int stage) {
  if (imagesList[0].empty() && imagesList[1].empty()) CollectImages();
  // A move still running would overwrite the marker and colours set below.
  SceneTimerExtensions::SafeStopRoutine(moveRoutine);
  const int p = PositionOf(stage);
  for (std::size_t l = 0; l < imagesList.size(); ++l) {
    if (auto* marker = progressIcon[l].Get()) marker->SetAnchoredPosition(IconPosition(l, p));
    // At position 2, icons 0 and 1 are cleared and the rest are not.
    for (std::size_t i = 0; i < imagesList[l].size(); ++i)
      if (auto* image = imagesList[l][i].Get()) image->SetColor(static_cast<int>(i) < p ? clearedColor : nonClearedColor);
  }
  prevStage = p;
}

void AreaProgress::ChangeStage(int stage) {
  if (imagesList[0].empty() && imagesList[1].empty()) CollectImages();
  const int p = PositionOf(stage);
  // Copied because prevStage is updated below, before the animation has finished.
  const int previous = prevStage;
  std::array<Vector2, 2> from{}, to{};
  for (std::size_t l = 0; l < 2; ++l) {
    // Starting from where the marker is now avoids a jump when a move is interrupted.
    if (auto* marker = progressIcon[l].Get()) from[l] = marker->anchoredPosition();
    to[l] = IconPosition(l, p);
  }
  SceneTimerExtensions::SafeStopRoutine(moveRoutine);
  moveRoutine = SceneTimerExtensions::CallLerpSmooth(this, duration, [this, from, to, p, previous](float t) {
    for (std::size_t l = 0; l < 2; ++l) {
      if (auto* marker = progressIcon[l].Get()) marker->SetAnchoredPosition(Vector2::LerpUnclamped(from[l], to[l], t));
      auto& images = imagesList[l];
      // Past position 0 only the icon just left fades to cleared; at position 0 a new area begins
      // and every icon fades back.
      if (p > 0) {
        if (previous >= 0 && static_cast<std::size_t>(previous) < images.size())
          if (auto* image = images[previous].Get()) image->SetColor(Color::Lerp(nonClearedColor, clearedColor, t));
      } else {
        for (auto& each : images)
          if (auto* image = each.Get()) image->SetColor(Color::Lerp(clearedColor, nonClearedColor, t));
      }
    }
  });
  prevStage = p;
}

}  // namespace qv
