/*
 * The tween overloads all end in the four-argument ChangeColor, which stores both colours and
 * hands Begin a step that blends them. Overloads without a callback pass an empty action.
 */
#include "presentation/widgets/ImageColorTo.h"

#include "core/extensions/ActionExtensions.h"

namespace qv {

using platform::Color;

void ImageColorTo::Awake() { image = GetComponent<platform::Image>(); }

void ImageColorTo::ChangeColor(Color target, float interval) {
  ChangeColor(target, interval, ActionExtensions::EmptyAction);
}

void ImageColorTo::ChangeColor(Color target, float interval, Action done) {
  // Without an image the start defaults to white.
  ChangeColor(image ? image->color() : Color::White(), target, interval, std::move(done));
}

void ImageColorTo::ChangeColor(Color from, Color target, float interval) {
  ChangeColor(from, target, interval, ActionExtensions::EmptyAction);
}

void ImageColorTo::ChangeColor(Color from, Color target, float interval, Action done) {
  fromColor = from;
  targetColor = target;
  // Applied before Begin, so the start colour does not wait for the first step.
  if (image) image->SetColor(fromColor);
  Begin(
      [this](float t) {
        if (image) image->SetColor(Color::Lerp(fromColor, targetColor, t));
      },
      interval, std::move(done), EasingType::Linear);
}

void ImageColorTo::ChangeColor(Color target) {
  if (image) image->SetColor(target);
}

}  // namespace qv
