#pragma once
// The game's UI kit: the canvas sizes and layout indices every two-layout screen shares, the art style's palette,
// and the small builders screens are made of (a node, a coloured box, a text in the language's face, a button).

#include <array>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/RenderText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv::UiKit {

// ---- Layouts and canvases ----
// A screen built in both layouts keeps its per-layout arrays in this order.
inline constexpr int kLandscape = 0;
inline constexpr int kPortrait = 1;

// The reference resolution of each layout's canvas, in canvas units.
inline constexpr platform::Vector2 kLandscapeCanvas{1136, 640};
inline constexpr platform::Vector2 kPortraitCanvas{640, 1136};
inline constexpr std::array<platform::Vector2, 2> kCanvasSizes{kLandscapeCanvas, kPortraitCanvas};  // by layout
constexpr platform::Vector2 CanvasSize(bool portrait) { return portrait ? kPortraitCanvas : kLandscapeCanvas; }

// ---- The art style's palette ----
constexpr platform::Color Rgb(unsigned rgb, float alpha = 1) {
  return platform::Color(static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                         static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
                         alpha);
}
constexpr platform::Color WithAlpha(platform::Color color, float alpha) {
  return platform::Color(color.r, color.g, color.b, alpha);
}
inline constexpr platform::Color kInk = Rgb(0x2A2138);             // every outline and dark text
inline constexpr platform::Color kNight = Rgb(0x2E2D52);           // bands, tracks and shades
inline constexpr platform::Color kBand = WithAlpha(kNight, 0.9f);  // bands and panels over the field
inline constexpr platform::Color kPaper = Rgb(0xF4F8FF);           // light panels and rows
inline constexpr platform::Color kGold = Rgb(0xFFD93D);            // points, highlights, chosen marks
inline constexpr platform::Color kOrange = Rgb(0xFFA94D);          // tabs, toggles and action buttons
inline constexpr platform::Color kCoral = Rgb(0xFF6B6B);           // life gauges and close marks
inline constexpr platform::Color kMint = Rgb(0x7CF0C8);            // gems and buy buttons
// What texts stand on, so each reads at 4.5:1 (3:1 large): ink on every light or bright face (paper, gold, orange,
// mint, coral, and each of them tinted as disabled), white on night and on the plates laid under texts over the field.
inline constexpr platform::Color kOnDark = platform::Color(1, 1, 1);
inline constexpr platform::Color kPlate = WithAlpha(kNight, 0.8f);  // under a text over the field or the sky
inline constexpr platform::Color kTrack = Rgb(0xDDD8EA);            // a gauge's empty part, under its ink text
inline constexpr platform::Color kGainInk = Rgb(0x143F18);          // a gain (+1, Lv +1) on a bright or a disabled face
inline constexpr platform::Color kAmberInk = Rgb(0x8A5200);         // numbers and stars of a reward on a light face
inline constexpr platform::Color kAlertInk = Rgb(0xB3261E);         // a "new" mark on a light face
inline constexpr platform::Color kHintInk = Rgb(0x6B6480);          // an empty field's hint on a light face
// A control that cannot be pressed: its face tinted grey but kept opaque, so its ink texts still read on it.
inline constexpr platform::Color kDisabledTint = Rgb(0xD6D6DC);

// ---- Builders ----
// A new UI node under `parent`.
platform::RectTransform* Node(const std::string& name, platform::Transform& parent);

// A new UI node under `parent`, placed by its anchors, position, size and pivot.
platform::RectTransform* PlacedNode(const std::string& name, platform::Transform& parent, platform::Vector2 anchorMin,
                                    platform::Vector2 anchorMax, platform::Vector2 position, platform::Vector2 size,
                                    platform::Vector2 pivot = {0.5f, 0.5f});

// A coloured image on a new node under `parent` (placed by the caller); it takes touches only when `raycast`.
platform::Image* Box(const std::string& name, platform::Transform& parent, platform::Color color, bool raycast = false);

// A UI word in the language in force (empty before the language manager exists).
std::string UiWord(int id);
// The same word read in place, for a text written again and again: no copy.
const std::string& UiWordInPlace(int id);

// The face of the language in force (none, so the built-in one, before the language manager exists).
std::shared_ptr<platform::Font> GameFont();

// A text of type T (the plain text or one of the counting texts) on `place`, in `font`, that lets touches through.
template <class T = platform::Text>
T* TextOn(platform::RectTransform& place, int size, platform::Color color,
          platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
          std::shared_ptr<platform::Font> font = GameFont()) {
  auto* text = place.gameObject().AddComponent<T>();
  text->SetFont(std::move(font));
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(alignment);
  text->SetRaycastTarget(false);
  return text;
}

// The same text on a new node stretched over `parent`.
template <class T = platform::Text>
T* Label(const std::string& name, platform::Transform& parent, int size, platform::Color color,
         platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) {
  auto* rect = Node(name, parent);
  rect->Stretch();
  return TextOn<T>(*rect, size, color, alignment);
}

// A text on `place` (as TextOn) that runs on past its rectangle's sides rather than wrap.
inline platform::Text* OneLineText(platform::RectTransform& place, int size, platform::Color color,
                                   platform::TextAnchor alignment) {
  auto* text = TextOn(place, size, color, alignment);
  text->SetHorizontalOverflow(platform::HorizontalWrapMode::Overflow);
  return text;
}

// A button of type B on `place` whose pressed look shows on `face` (the image on `place` or inside it).
template <class B = platform::Button>
B* ButtonOn(platform::RectTransform& place, platform::Image& face) {
  auto* button = place.gameObject().AddComponent<B>();
  button->SetTargetGraphic(&face);
  platform::ColorBlock colors = button->colors();
  colors.disabledColor = kDisabledTint;
  button->SetColors(colors);
  return button;
}

// A tap on `button` while it shows its disabled face (the player cannot pay, or not now) plays the cancel sound.
void AnswerRefusedTaps(platform::Button& button);

}  // namespace qv::UiKit
