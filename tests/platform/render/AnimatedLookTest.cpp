/*
 * Checks that animation clips change what is drawn while the objects' stored colours, transforms
 * and sprites stay as they were set. The drawing tests build a scene on a headless screen, start a
 * clip by trigger or by Play, advance frames, redraw, and compare single pixels with colours
 * computed from the layout. One test skips the pixels and reads the combined look of nested
 * animators directly. The last one covers the sorting of particles against sprites, and the width
 * of a trail. Pixel y grows downwards, so one world unit up is 100 pixels less.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/HeadlessScreen.h"
#include "platform/animation/Animator.h"
#include "platform/render/AnimatedLook.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Render.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

namespace qv::platform {
namespace {

using testing::Near;
using testing::SolidTexture;

// Landscape: 100 px per world unit with the world origin at the screen centre (568, 320); the canvas's
// reference resolution is the screen, so canvas units are pixels too.
class AnimatedDrawing : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    Open(1136, 640);
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // With a black background, a black pixel in the tests means that nothing is drawn there.
    camera->SetBackgroundColor(Color::Black());
    camera->FitWorldWidth();
  }

  // A canvas with a red 200 x 100 button at the centre and a green 40 x 40 mark on its right part.
  Animator* AnimatedButton(std::shared_ptr<const AnimatorController> controller) {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>()->SetReferenceResolution({1136, 640});
    button = GameObject::Create("Button", &canvasObject->transform());
    button->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* image = button->AddComponent<Image>();
    image->SetColor(Color::Red());
    button->AddComponent<Button>()->SetTargetGraphic(image);
    auto* mark = GameObject::Create("Mark", &button->transform());
    // Centred 70 right of the button's centre, so at pixel x = 638. It is a child of the button
    // and has to follow the button's animated scale and alpha.
    mark->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {70, 0}, {40, 40});
    mark->AddComponent<Image>()->SetColor(Color::Green());
    return button->AddComponent<Animator>(std::move(controller));
  }

  GameObject* button = nullptr;
};

// Idle comes first and has no clip, so the button looks unchanged until a trigger fires. The
// strings given to AddAnyStateTransition name the target state, those given to If name the
// trigger. Both clips run for 0.5 s, and neither Show nor Hide has a transition back to Idle.
std::shared_ptr<AnimatorController> ShowHideController() {
  auto controller = std::make_shared<AnimatorController>("Dialog");
  controller->AddTrigger("Show").AddTrigger("Hide");
  auto& layer = controller->AddLayer("Base");
  layer.AddState("Idle");
  layer.AddState("Show",
                 AnimationClip("Show", 0.5f).Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 0, 0.5f, 1)));
  layer.AddState("Hide",
                 AnimationClip("Hide", 0.5f).Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, 0.5f, 0)));
  layer.AddAnyStateTransition("Show").If("Show");
  layer.AddAnyStateTransition("Hide").If("Hide");
  return controller;
}

TEST_F(AnimatedDrawing, AHideClipFadesTheButtonAndItsChildrenWithoutTouchingTheirColours) {
  Animator* animator = AnimatedButton(ShowHideController());
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(638, 320), Color::Green()));

  animator->SetTrigger("Hide");
  Frames(14);
  Redraw();  // 0.25 s into the clip: half faded
  // Alpha falls by 2 per second, so the tolerance of 0.05 allows the sampled clip time to be off
  // by about 0.025 s.
  EXPECT_TRUE(Near(PixelAt(568, 320), Color(0.5f, 0, 0), 0.05f)) << PixelAt(568, 320).r;
  // Button and mark are faded one by one, not as a finished group. The button leaves (0.5, 0, 0)
  // on black, then the mark at alpha 0.5 keeps half of that red and adds 0.5 green. Fading them as
  // a group would leave no red here.
  EXPECT_TRUE(Near(PixelAt(638, 320), Color(0.25f, 0.5f, 0), 0.05f));  // half green over half red

  Frames(20);
  Redraw();  // past the clip's end: gone
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(638, 320), Color::Black()));
  // The fade must not be written into the image, or the button would stay faded once the animation
  // is gone.
  EXPECT_EQ(button->GetComponent<Image>()->color(), Color::Red());
}

TEST_F(AnimatedDrawing, AShowClipGrowsTheButtonAboutItsPivotOnTopOfItsOwnScale) {
  Animator* animator = AnimatedButton(ShowHideController());
  animator->SetTrigger("Show");
  Frames(14);
  Redraw();  // 0.25 s: half size, 100 x 50, the mark pulled in to +35 at 20 x 20
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(603, 320), Color::Green()));
  // Inside the full-size button, which reaches x = 668, but outside the half-size one, which ends
  // at 618. Likewise y = 360 lies between the half-size edge at 345 and the full-size edge at 370.
  EXPECT_TRUE(Near(PixelAt(638, 320), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(568, 360), Color::Black()));
  EXPECT_EQ(button->transform().localScale(), Vector3::One());

  // The animation scales on top of the stored scale.
  button->transform().SetLocalScale({2, 2, 1});
  Frames(30);
  Redraw();  // full size x 2: 400 x 200, mark at +140
  // The doubled button reaches 200 to the side and 100 up, so points 190 and 90 from the centre
  // lie just inside. The mark's offset doubles from 70 to 140.
  EXPECT_TRUE(Near(PixelAt(568 + 190, 320), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(568 + 140, 320), Color::Green()));
  EXPECT_TRUE(Near(PixelAt(568, 320 - 90), Color::Red()));
  EXPECT_EQ(button->transform().localScale(), Vector3(2, 2, 1));
}

TEST_F(AnimatedDrawing, SpriteTracksMoveTurnTintAndSwapTheDrawnSpriteAndCarryTheChildren) {
  auto controller = std::make_shared<AnimatorController>("Enemy");
  controller->AddTrigger("Hit");
  auto& layer = controller->AddLayer("Base");
  layer.AddState("Idle");
  AnimationClip hit("Hit", 1);
  // Constant tracks make the result independent of the exact clip time. Red has no track and keeps
  // its value, so white with green and blue at 0 is drawn red.
  hit.Track(AnimatedProperty::OffsetY, AnimationCurve::Constant(0, 1, 1))
      .Track(AnimatedProperty::Rotation, AnimationCurve::Constant(0, 1, 90))
      .Track(AnimatedProperty::ColorG, AnimationCurve::Constant(0, 1, 0))
      .Track(AnimatedProperty::ColorB, AnimationCurve::Constant(0, 1, 0));
  layer.AddState("Hit", hit);
  // No transition leads here; the test enters this state with Play.
  layer.AddState("Swap", AnimationClip("Swap", 1).Sprite(0, "Sprites/qv-animated-look-swap"));
  layer.AddAnyStateTransition("Hit").If("Hit");

  auto* body = GameObject::Create("Body");
  body->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(SolidTexture(100, 100, Color::White())));
  auto* arm = GameObject::Create("Arm", &body->transform());
  // Two units to the right is pixel x = 768. The sprites are 100 px wide, one world unit, so there
  // is a gap between body and arm.
  arm->transform().SetLocalPosition({2, 0, 0});
  arm->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(SolidTexture(100, 100, Color::White())));
  auto* animator = body->AddComponent<Animator>(controller);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::White()));
  EXPECT_TRUE(Near(PixelAt(768, 320), Color::White()));

  // Raised by one unit, turned a quarter about the body (the arm swings up to (0, 3)), tinted red.
  animator->SetTrigger("Hit");
  Redraw();
  // One unit up puts the body at y = 320 - 100 = 220. The arm's offset (2, 0) turns into (0, 2),
  // and with the raise it ends three units up, at y = 20.
  EXPECT_TRUE(Near(PixelAt(568, 220), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(568, 20), Color::Red()));
  // The raised body covers y = 170 to 270, so its old centre is empty, and so is the arm's old
  // place.
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(768, 320), Color::Black()));
  // Offset and rotation apply to the drawing only. Game code that reads the transform still sees
  // the original values.
  EXPECT_EQ(body->transform().localPosition(), Vector3::Zero());
  EXPECT_EQ(body->transform().localEulerAngles(), Vector3::Zero());

  // A sprite track swaps the sprite of the animator's own object only.
  animator->Play("Swap");
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 300), PlaceholderColor("Sprites/qv-animated-look-swap")));
  // The Swap clip has no offset, rotation or colour track, so nothing of Hit lingers and the arm
  // is back at its place in white.
  EXPECT_TRUE(Near(PixelAt(768, 320), Color::White()));
  // The renderer still holds its own 100 px sprite; the swapped one is not stored in it.
  EXPECT_EQ(body->GetComponent<SpriteRenderer>()->sprite()->texture->Width(), 100);
}

TEST(AnimatedLook, NestedAnimatorsComposeOuterOverInner) {
  Engine engine;
  // Builds a controller whose only state holds constant values, so the look does not depend on how
  // far the clip has run.
  auto controller = [](float scale, float offsetX, float alpha) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("On", AnimationClip("On", 1)
                                           .Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, 1, scale))
                                           .Track(AnimatedProperty::OffsetX, AnimationCurve::Constant(0, 1, offsetX))
                                           .Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, alpha)));
    return c;
  };
  auto* outer = GameObject::Create("Outer");
  outer->transform().SetLocalPosition({10, 0, 0});
  auto* inner = GameObject::Create("Inner", &outer->transform());
  inner->transform().SetLocalPosition({1, 0, 0});
  auto* leaf = GameObject::Create("Leaf", &inner->transform());
  leaf->transform().SetLocalPosition({1, 0, 0});
  outer->AddComponent<Animator>(controller(2, 0, 0.5f));
  inner->AddComponent<Animator>(controller(1, 3, 0.5f));
  // Runs a frame so that both animators have applied their clips before the look is read.
  PlayerLoop::StepFrame(0.02);

  // Inner first: the leaf moves 3 to the right (world 15); then the outer doubles about x = 10.
  AnimatedLook look = AnimatedLooks::Of(*leaf);
  Vector3 p = look.Apply(leaf->transform().position());
  EXPECT_NEAR(p.x, 20, 1e-4f);
  EXPECT_NEAR(p.y, 0, 1e-4f);
  // Alphas multiply along the chain: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(look.tint.a, 0.25f);
  EXPECT_EQ(look.sprite, nullptr);
  // With no animator on the object or above it, the look reports that nothing moves.
  EXPECT_FALSE(AnimatedLooks::Of(*GameObject::Create("Plain")).moves);
}

TEST_F(AnimatedDrawing, ParticlesAndTrailsAreDrawnInSortingOrderWithTheSprites) {
  auto* back = GameObject::Create("Back");
  auto* backRenderer = back->AddComponent<SpriteRenderer>();
  backRenderer->SetSprite(Sprite::Create(SolidTexture(100, 100, Color::White())));
  backRenderer->SetSortingOrder(0);

  auto* effect = GameObject::Create("Burst");
  ParticleSystem* burst = Particles::Add(*effect);
  ASSERT_NE(burst, nullptr);
  // Zero speed keeps the particles stacked at the origin, and with a zero rate the burst of 20 at
  // time 0 is the only source, so both the count and the covered area are exact.
  burst->main.startSpeed = 0.0f;
  burst->main.startLifetime = 1.0f;
  burst->main.startSize = 0.5f;
  burst->main.startColor = Color::Green();
  burst->main.loop = false;
  burst->emission.rateOverTime = 0.0f;
  burst->emission.bursts = {{0, 20}};
  burst->SetSortingOrder(1);
  Redraw();
  ASSERT_EQ(burst->particleCount(), 20);
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Green()));       // over the sprite
  // The 0.5 unit squares reach 25 px from the centre and the sprite 50 px, so 40 px shows the
  // sprite alone.
  EXPECT_TRUE(Near(PixelAt(568 + 40, 320), Color::White()));  // the sprite beyond the half-unit squares

  // Below the sprite's order of 0, so the same particles are now covered by it.
  burst->SetSortingOrder(-1);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::White()));  // now behind it

  // A trail left by an object moving right along y = 2.
  auto* runner = GameObject::Create("Runner");
  runner->transform().SetLocalPosition({-3, 2, 0});
  TrailRenderer* trail = Particles::AddTrail(*runner);
  ASSERT_NE(trail, nullptr);
  trail->startWidth = trail->endWidth = 0.4f;
  trail->startColor = trail->endColor = Color::Blue();
  // Moves 0.2 units per frame from x = -3 to 2.8. The frame after each move lets the trail record
  // the path.
  for (int i = 0; i < 30; ++i) {
    runner->transform().SetLocalPosition({-3 + i * 0.2f, 2, 0});
    Frames(1);
  }
  Redraw();
  EXPECT_GT(trail->positionCount(), 2);
  // World x = -2 is passed at i = 5, so this point shows the trail left behind, not the runner's
  // current place. At y = 2 the trail is centred on pixel 120 and covers 100 to 140, which leaves
  // 95 and 145 just outside.
  EXPECT_TRUE(Near(PixelAt(568 - 200, 120), Color::Blue()));
  EXPECT_TRUE(Near(PixelAt(568 - 200, 95), Color::Black()));  // 0.4 wide: nothing a quarter unit away
  EXPECT_TRUE(Near(PixelAt(568 - 200, 145), Color::Black()));
}

}  // namespace
}  // namespace qv::platform
