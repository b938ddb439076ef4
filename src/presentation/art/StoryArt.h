#pragma once
// The pictures of the story, the title and the ending, painted in code in one soft, rounded style: Mibo (a small
// round god in training with a leaf sprout), the village on its hill, the shadow king and the friends met on the
// way.

#include "platform/render/Sprite.h"
#include "presentation/art/Painter.h"
#include "presentation/localization/LanguageDataType.h"

namespace qv::StoryArt {

// How Mibo looks in a picture.
enum class MiboPose { Happy, Worried, Brave, Divine };

// Pixel size of the story and ending pictures (16:9).
inline constexpr int PanelWidth = 960;
inline constexpr int PanelHeight = 540;
inline constexpr int StoryPanelCount = 4;
inline constexpr int EndingPanelCount = 3;

// Mibo standing with its feet at (cx, bottom); `size` is the body's height in pixels.
void DrawMibo(Painter& painter, float cx, float bottom, float size, MiboPose pose);

platform::SpritePtr StoryPanel(int index);
platform::SpritePtr EndingPanel(int index);
platform::SpritePtr Mibo(MiboPose pose, int size);
// The title's backdrop: the village hill under a morning sky (landscape proportions, cropped in portrait).
platform::SpritePtr TitleBackground(int width, int height);
// The game's logo in a language: the name on a ribbon badge (Latin script for English, the local name otherwise).
platform::SpritePtr Logo(LanguageDataType language);
// The round ripple shown where the player tapped the title.
platform::SpritePtr TouchRipple(int size);

}  // namespace qv::StoryArt
