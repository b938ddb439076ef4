/*
 * Creates the arrow as a child of its target, so it follows the button, with a looping clip that
 * offsets it along the axis it points on.
 */
#include "goals/tutorial/GuideArrow.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/UiKit.h"

namespace qv::GuideArrow {

using namespace qv::platform;

std::shared_ptr<const AnimatorController> Controller(Side side) {
  auto controller = std::make_shared<AnimatorController>("GuideArrow");
  AnimationClip bounce("Bounce", BounceSeconds, true);
  const float away = side == Side::Above ? BounceHeight : -BounceHeight;
  // The first and last keys are equal, so the loop restarts without a jump: above, the offset runs
  // 14, 0, 14 with the zero at 0.3 s; at the left it runs -14, 0, -14.
  bounce.Track(side == Side::Above ? AnimatedProperty::OffsetY : AnimatedProperty::OffsetX,
               AnimationCurve({{0, away}, {BounceSeconds / 2, 0}, {BounceSeconds, away}}));
  controller->AddLayer("Base Layer").AddState("Bounce", std::move(bounce));
  return controller;
}

GameObject* Build(RectTransform& target, const std::string& name, Side side) {
  RectTransform* rect = UiKit::Node(name, target.transform());
  if (side == Side::Above) {
    // The bottom edge sits 16 (64 / 4) inside the button's top, so even at the far end of the
    // bounce, 14 up, it still overlaps by 2.
    rect->Place({0.5f, 1}, {0.5f, 1}, {0, -Size / 4}, {Size, Size}, {0.5f, 0});
  } else {
    // Pivoted at its middle, so the turn keeps it in place.
    rect->Place({0, 0.5f}, {0, 0.5f}, {-Size / 4, 0}, {Size, Size}, {0.5f, 0.5f});
    rect->transform().SetLocalRotation(Quaternion::Euler({0, 0, 90}));  // the drawing points down
  }
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(std::string(SpritePath)));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  auto* animator = rect->gameObject().AddComponent<Animator>(Controller(side));
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  rect->gameObject().SetActive(false);
  return &rect->gameObject();
}

}  // namespace qv::GuideArrow
