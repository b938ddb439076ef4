/*
 * Builds the common pieces of full-screen scenes: camera, canvas, pictures, labels, buttons and
 * simple clips. The larger helpers rest on the smaller ones, so a pill button is a Picture with a
 * Label inside it. ShapeLayout watches the screen's shape and calls back into the screen whenever
 * it changes, and FullCanvas starts from the same shape test.
 */
#include "presentation/art/ScreenParts.h"

#include <utility>

#include "core/types/Const.h"
#include "platform/render/Screen.h"
#include "presentation/art/Painter.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv::ScreenParts {

using namespace qv::platform;

// A square screen counts as landscape.
bool IsPortrait() { return Screen::Height() > Screen::Width(); }

Camera* MainCamera(Color background) {
  auto* object = GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->transform().SetLocalPosition({0, 0, -10});
  auto* camera = object->AddComponent<Camera>();
  camera->SetBackgroundColor(background);
  camera->FitWorldWidth();
  return camera;
}

Canvas* FullCanvas(const std::string& name, int sortingOrder) {
  auto* object = GameObject::Create(name);
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetReferenceResolution(UiKit::CanvasSize(IsPortrait()));
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

std::string Word(int id) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(id) : std::string();
}

std::shared_ptr<Font> LanguageFont() {
  auto index = static_cast<std::size_t>(LanguageManager::GetDeviceLanguageDataType());
  // The cast to an unsigned type turns a negative value into a huge one, so this single test
  // catches both ends of the range.
  if (index >= Const::LanguageFontArray.size()) return Font::Default();
  return Font::Load("Fonts/" + Const::LanguageFontArray[index]);
}

Image* Picture(const std::string& name, Transform& parent, SpritePtr sprite, Color color) {
  Image* image = UiKit::Box(name, parent, color);
  image->SetSprite(std::move(sprite));
  return image;
}

Text* Label(const std::string& name, Transform& parent, const std::string& text, int size, Color color,
            TextAnchor alignment) {
  // In the face of the device's language (LanguageFont).
  auto* label = UiKit::TextOn(*UiKit::Node(name, parent), size, color, alignment, LanguageFont());
  label->SetText(text);
  return label;
}

// The face is white so that the image's colour can tint it. The size is part of the key, since the
// corners and rim are painted in pixels and each size needs its own picture.
SpritePtr PillSprite(int width, int height) {
  return Painter::Kept("Pill" + std::to_string(width) + "x" + std::to_string(height), width, height, "Pill",
                       [width, height](Painter& p) {
                         float r = float(height) / 2;
                         p.RoundedRect(0, 0, float(width), float(height), r, Color(0.30f, 0.23f, 0.36f));
                         // Four pixels in on every side, with the radius reduced by the same 4,
                         // which leaves a dark rim of even width.
                         p.RoundedRect(4, 4, float(width) - 8, float(height) - 8, r - 4, Color(1, 1, 1));
                         p.RoundedRect(10, 8, float(width) - 20, float(height) * 0.38f, r * 0.5f,
                                       Color(1, 1, 1, 0.45f));
                       });
}

Button* PillButton(const std::string& name, Transform& parent, const std::string& label, Vector2 size, Color color,
                   int fontSize) {
  // The sprite takes whole pixels, while the rectangle below keeps the exact size.
  auto* image = Picture(name, parent, PillSprite(int(size.x), int(size.y)), color);
  image->SetRaycastTarget(true);
  image->rectTransform()->SetSizeDelta(size);
  auto* button = image->gameObject().AddComponent<Button>();
  button->SetTargetGraphic(image);
  auto* text = Label("Text", image->transform(), label, fontSize, UiKit::kInk);  // ink on the bright face
  text->rectTransform()->Stretch();
  text->SetFontStyle(FontStyle::Bold);
  return button;
}

Animator* PlayClip(GameObject& object, AnimationClip clip, AnimatorUpdateMode mode) {
  auto controller = std::make_shared<AnimatorController>(clip.name);
  controller->AddLayer("Base Layer").AddState(clip.name, std::move(clip));
  auto* animator = object.AddComponent<Animator>(controller);
  animator->updateMode = mode;
  return animator;
}

// For start 1, end 5 and fade 0.5 the keys are 0:0, 1:0, 1.5:1, 4.5:1 and 5:0. A start of 0 adds
// no second key at time 0. With an end given, the keys stay in time order only if end - start is
// at least twice the fade.
AnimationCurve ShownBetween(float start, float end, float fade) {
  AnimationCurve curve;
  curve.AddKey(0, 0);
  if (start > 0) curve.AddKey(start, 0);
  curve.AddKey(start + fade, 1);
  if (end >= 0) {
    curve.AddKey(end - fade, 1);
    curve.AddKey(end, 0);
  }
  return curve;
}

// Compares the shape on every update but lays out only on a change. The initial -1 matches neither
// shape.
void ShapeLayout::Update() {
  int shape = IsPortrait() ? UiKit::kPortrait : UiKit::kLandscape;
  if (shape != shape_) Apply();
}

void ShapeLayout::Apply() {
  bool portrait = IsPortrait();
  shape_ = portrait ? UiKit::kPortrait : UiKit::kLandscape;
  // The canvas changes first, so the callback places its elements against the new reference
  // resolution.
  if (canvas) canvas->SetReferenceResolution(UiKit::CanvasSize(portrait));
  if (apply) apply(portrait);
}

}  // namespace qv::ScreenParts
