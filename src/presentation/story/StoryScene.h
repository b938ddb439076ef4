#pragma once
// The builders of the story and ending scenes, and the numbers of their timelines.

#include "platform/scene/Scene.h"

namespace qv {

struct StoryScene {
  // Each picture stays this long, fading in and out over kPictureFadeSeconds.
  static constexpr float PictureSeconds = 6.5f;
  static constexpr float PictureFadeSeconds = 0.8f;
  // The whole story; its end fires "OnTransitionToMain".
  static constexpr float StorySeconds = 4 * PictureSeconds + 0.5f;
  // Caption ids of the story's pictures (content words).
  static constexpr int CaptionIds[4] = {22001, 22002, 22003, 22004};
  static constexpr int SkipTextId = 26011;

  static void Build(platform::Scene scene);
};

struct EndingScene {
  static constexpr float PictureSeconds = 7.0f;
  static constexpr float PictureFadeSeconds = 1.0f;
  static constexpr float CreditsSeconds = 16.0f;
  // The pictures, then the credits roll, then the closing words; the end fires "OnEndEnding".
  static constexpr float EndingSeconds = 3 * PictureSeconds + CreditsSeconds + 3.0f;
  static constexpr int CaptionIds[3] = {22101, 22102, 22103};
  static constexpr int ThanksId = 22104;
  static constexpr int TapToTitleTextId = 26013;
  // Credit headings (UI words), in the order of the roll.
  static constexpr int CreditHeadingIds[6] = {26051, 26052, 26053, 26054, 26055, 26056};

  static void Build(platform::Scene scene);
};

}  // namespace qv
