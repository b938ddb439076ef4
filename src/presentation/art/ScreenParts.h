#pragma once
// The parts the game's full screens (story, title, ending) are built from: the camera, one canvas that follows the
// screen's shape, pictures, captions in the language in force and buttons. A screen lays itself out again when
// the screen turns (ShapeLayout), so each element exists once and takes its landscape or portrait place.

#include <functional>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderText.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/UiKit.h"

namespace qv::ScreenParts {

bool IsPortrait();

// The scene's main camera, clearing to `background`.
platform::Camera* MainCamera(platform::Color background);
// A root canvas sized for the screen's shape now.
platform::Canvas* FullCanvas(const std::string& name, int sortingOrder = 0);

// Words in the language in force ("" before the language manager exists).
using UiKit::UiWord;
std::string Word(int id);
// The face of the language in force.
std::shared_ptr<platform::Font> LanguageFont();

platform::Image* Picture(const std::string& name, platform::Transform& parent, platform::SpritePtr sprite,
                         platform::Color color = platform::Color::White());
platform::Text* Label(const std::string& name, platform::Transform& parent, const std::string& text, int size,
                      platform::Color color, platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// A rounded pill button with a caption; its label is the returned button's child "Text".
platform::Button* PillButton(const std::string& name, platform::Transform& parent, const std::string& label,
                             platform::Vector2 size, platform::Color color, int fontSize);
// The pill's rounded sprite, in a pixel size.
platform::SpritePtr PillSprite(int width, int height);

// An animator on `object` that plays one clip from its start (its controller has one state, named after the clip).
platform::Animator* PlayClip(platform::GameObject& object, platform::AnimationClip clip,
                             platform::AnimatorUpdateMode mode = platform::AnimatorUpdateMode::Normal);
// An alpha curve: hidden until `start`, faded in over `fade`, shown, faded out to be gone at `end` (kept shown to
// the end when `end` is negative).
platform::AnimationCurve ShownBetween(float start, float end, float fade);

// Lays a screen out for its shape when created and again whenever the screen turns.
class ShapeLayout : public platform::Component {
 public:
  std::function<void(bool portrait)> apply;
  platform::Canvas* canvas = nullptr;  // its reference resolution follows the shape

  void Start() override { Apply(); }
  void Update() override;
  void Apply();

 private:
  int shape_ = -1;
};

}  // namespace qv::ScreenParts
