// Particle helpers, the colour changer, the material cross-fade, shader re-attaching, sibling order,
// placement helpers and the texture helpers.
#include <gtest/gtest.h>

#include <vector>

#include "platform/io/Log.h"
#include "platform/render/Particles.h"
#include "platform/render/SkinnedSpriteMesh.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/AllChildrensSpriteRendererColorChanger.h"
#include "presentation/widgets/AnimateHierarchyOrder.h"
#include "presentation/widgets/CustomFadeMaterial.h"
#include "presentation/widgets/LookAtTarget.h"
#include "presentation/widgets/ParticleDestroyer.h"
#include "presentation/widgets/ParticleDisabler.h"
#include "presentation/widgets/ParticleLifetime.h"
#include "presentation/widgets/ParticleSystemSortingOrder.h"
#include "presentation/widgets/ShaderResetter.h"
#include "presentation/widgets/SiblingIndexLastSetter.h"
#include "presentation/widgets/TargetSeekerRectTransform.h"
#include "presentation/widgets/Texture2DExtensions.h"
#include "presentation/widgets/TextureExtensions.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::MinMaxCurve;
using platform::ParticleSystem;
using platform::Ref;
using platform::SpriteRenderer;
using platform::Vector3;

class EffectsTest : public testing::WidgetTest {
 protected:
  // An effect: a system on the root and one on a child, built inactive so the helpers see both when created.
  GameObject* Effect(MinMaxCurve rootLifetime, MinMaxCurve childLifetime) {
    auto* root = GameObject::Create("Effect");
    root->SetActive(false);
    root->AddComponent<ParticleSystem>()->main.startLifetime = rootLifetime;
    GameObject::Create("Sparks", &root->transform())->AddComponent<ParticleSystem>()->main.startLifetime =
        childLifetime;
    return root;
  }
};

TEST_F(EffectsTest, EachHelperReadsTheLifetimeModesItsOwnWay) {
  using Rule = ParticleLifetime::Rule;
  auto curve = MinMaxCurve::Curve(AnimationCurve{{0, 0.5f}, {0.5f, 2.0f}, {1, 1}});
  auto twoCurves = MinMaxCurve::TwoCurves(AnimationCurve{{0, 0.7f}}, AnimationCurve{{0, 0.2f}, {1, 0.4f}});
  auto twoConstants = MinMaxCurve::TwoConstants(1.5f, 0.5f);  // the second is the maximum
  struct Case {
    MinMaxCurve lifetime;
    float receiver, disabler, destroyer;
  };
  for (const Case& c : {Case{0.8f, 0.8f, 0.8f, 0.8f}, Case{curve, 2, 2, 0}, Case{twoCurves, 0.7f, 0.7f, 0},
                        Case{twoConstants, 1.5f, 0.5f, 1.5f}}) {
    EXPECT_FLOAT_EQ(ParticleLifetime::Of(c.lifetime, Rule::Receiver), c.receiver);
    EXPECT_FLOAT_EQ(ParticleLifetime::Of(c.lifetime, Rule::Disabler), c.disabler);
    EXPECT_FLOAT_EQ(ParticleLifetime::Of(c.lifetime, Rule::Destroyer), c.destroyer);
  }
}

TEST_F(EffectsTest, ADisablerWaitsForTheLongestCurveAndADestroyerForTheConstant) {
  auto curve = MinMaxCurve::Curve(AnimationCurve{{0, 1}, {1, 2.0f}});
  auto* disabled = Effect(0.8f, curve);
  disabled->AddComponent<ParticleDisabler>();
  auto* destroyed = Effect(0.8f, curve);
  int before = 0;
  destroyed->AddComponent<ParticleDestroyer>()->SetCallback([&] { ++before; });
  Ref<GameObject> destroyedRef = destroyed;
  disabled->SetActive(true);
  destroyed->SetActive(true);
  Step(7, 0.125);
  EXPECT_TRUE(destroyedRef.IsAlive());
  Step(1, 0.125);  // 0.8 s after its first frame
  EXPECT_FALSE(destroyedRef.IsAlive());
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(disabled->activeSelf());
  Step(7, 0.125);
  EXPECT_TRUE(disabled->activeSelf());
  Step(1, 0.125);  // 2 s after it was enabled
  EXPECT_FALSE(disabled->activeSelf());
  // Shown again (a pooled effect): a fresh wait.
  disabled->SetActive(true);
  Step(15, 0.125);
  EXPECT_TRUE(disabled->activeSelf());
  Step(1, 0.125);
  EXPECT_FALSE(disabled->activeSelf());
}

TEST_F(EffectsTest, ASortingOrderIsSetOnTheParticleRenderer) {
  auto* effect = Effect(1.0f, 1.0f);
  effect->AddComponent<ParticleSystemSortingOrder>()->sortingOrder = 12;
  effect->SetActive(true);
  EXPECT_EQ(effect->GetComponent<ParticleSystem>()->sortingOrder(), 12);
}

TEST_F(EffectsTest, TheColourChangerTintsEverySpriteAndMeshBelowByItsOwnColour) {
  auto* root = GameObject::Create("Character");
  root->SetActive(false);
  auto* body = GameObject::Create("Body", &root->transform())->AddComponent<SpriteRenderer>();
  body->SetColor(Color{1, 0.5f, 0.25f, 1});
  auto* arm = GameObject::Create("Arm", &body->transform())->AddComponent<platform::SkinnedSpriteMesh>();
  arm->SetColor(Color{0.2f, 0.4f, 0.6f, 0.8f});
  auto* changer = root->AddComponent<AllChildrensSpriteRendererColorChanger>();
  root->SetActive(true);
  changer->color = Color{1, 1, 1, 0.5f};
  Step(1, 0.05);
  EXPECT_EQ(body->color(), (Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(arm->color(), (Color{0.2f, 0.4f, 0.6f, 0.4f}));
  // Only a change is applied: a colour set by code stays until the next change.
  body->SetColor(Color::Red());
  Step(1, 0.05);
  EXPECT_EQ(body->color(), Color::Red());
  changer->color = Color::White();
  Step(1, 0.05);
  EXPECT_EQ(body->color(), (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(arm->color(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

class FadeTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    for (Color c : {Color::Red(), Color::Green(), Color::Blue()})
      sprites.push_back(platform::Sprite::Create(platform::testing::SolidTexture(4, 4, c)));
    layer = GameObject::Create("Sky");
    renderer = layer->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprites[0]);
    renderer->SetSharedMaterial(std::make_shared<platform::Material>(platform::Shader::Find("Custom/TexLerp")));
    fade = layer->AddComponent<CustomFadeMaterial>();
  }
  float Blend() const { return fade->Material()->GetFloat("_TexLerp"); }
  std::vector<platform::SpritePtr> sprites;
  GameObject* layer = nullptr;
  SpriteRenderer* renderer = nullptr;
  CustomFadeMaterial* fade = nullptr;
};

TEST_F(FadeTest, ANewChangeStartsFromTheBlendReachedAndTheFirstCallbackNeverRuns) {
  std::vector<int> calls;
  fade->Change(sprites[1], 1.0f, [&] { calls.push_back(1); });
  EXPECT_EQ(fade->Material()->GetTexture("_SubTex"), sprites[1]->texture);
  Step(5, 0.125);
  ASSERT_NEAR(Blend(), 0.625f, 1e-4f);
  fade->Change(sprites[2], 1.0f, [&] { calls.push_back(2); });
  EXPECT_EQ(fade->Material()->GetTexture("_SubTex"), sprites[2]->texture);
  Step(4, 0.125);
  EXPECT_NEAR(Blend(), 0.625f + 0.375f * 0.5f, 1e-4f);
  Step(4, 0.125);
  EXPECT_EQ(calls, std::vector<int>{2});
  EXPECT_FLOAT_EQ(Blend(), 0);
  EXPECT_EQ(fade->Material()->GetTexture("_MainTex"), sprites[2]->texture);
  EXPECT_EQ(renderer->sprite(), sprites[2]);
  Step(10, 0.125);
  EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(FadeTest, DisablingMidFadeCompletesTheChangeWithItsCallback) {
  int done = 0;
  fade->Change(sprites[1], 1.0f, [&] { ++done; });
  Step(3, 0.125);
  layer->SetActive(false);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(renderer->sprite(), sprites[1]);
  EXPECT_FLOAT_EQ(Blend(), 0);
  // Inactive: a change switches at once and calls back.
  fade->Change(sprites[2], 1.0f, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(renderer->sprite(), sprites[2]);
  EXPECT_EQ(fade->Material()->GetTexture("_SubTex"), sprites[2]->texture);
}

TEST_F(FadeTest, ChangeImmidiateEndsAFadeWithoutItsEndStepEvenOnALaterDisable) {
  int done = 0;
  fade->Change(sprites[1], 1.0f, [&] { ++done; });
  Step(3, 0.125);
  fade->ChangeImmidiate(sprites[2]);
  EXPECT_EQ(renderer->sprite(), sprites[2]);
  EXPECT_EQ(fade->Material()->GetTexture("_MainTex"), sprites[2]->texture);
  EXPECT_EQ(fade->Material()->GetTexture("_SubTex"), sprites[2]->texture);
  Step(10, 0.125);
  layer->SetActive(false);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(renderer->sprite(), sprites[2]);
}

TEST_F(EffectsTest, ShadersAreAttachedAgainByNameOnceAndTheComponentGoes) {
  platform::LogCapture log;
  auto* go = Element("Backdrop");
  go->SetActive(false);
  auto* sprite = go->AddComponent<SpriteRenderer>();
  auto* image = Element("Panel", &go->transform())->AddComponent<platform::Image>();
  auto* resetter = go->AddComponent<ShaderResetter>();
  resetter->resetTargets = {{"Custom/TexLerp", {sprite}, {image}}, {"Custom/Missing", {sprite}, {}}};
  Ref<ShaderResetter> ref = resetter;
  go->SetActive(true);
  EXPECT_EQ(sprite->sharedMaterial()->shader()->name(), "Custom/TexLerp");
  EXPECT_EQ(image->material()->shader()->name(), "Custom/TexLerp");
  EXPECT_EQ(log.Texts(platform::LogLevel::Warning), std::vector<std::string>{"Custom/Missing not exists shader."});
  Step(1, 0.05);
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_TRUE(go->IsAlive());
}

TEST_F(EffectsTest, HierarchyOrderRoundsHalvesToEvenAndReadsBackTheClampedPlace) {
  struct Case {
    float v;
    int rounded;
  };
  for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{2.4f, 2}, Case{2.6f, 3}, Case{0.5f, 0},
                        Case{-0.5f, 0}, Case{-1.5f, -2}})
    EXPECT_EQ(AnimateHierarchyOrder::RoundHalfToEven(c.v), c.rounded) << c.v;

  auto* parent = GameObject::Create("Parent");
  std::vector<GameObject*> children;
  for (const char* name : {"a", "b", "c", "d", "e"}) children.push_back(GameObject::Create(name, &parent->transform()));
  auto* order = children[0]->AddComponent<AnimateHierarchyOrder>();
  EXPECT_FLOAT_EQ(order->SiblingOrder(), 0);
  order->SetSiblingOrder(2.5f);
  EXPECT_EQ(children[0]->transform().GetSiblingIndex(), 2);
  order->SetSiblingOrder(9.0f);
  EXPECT_EQ(children[0]->transform().GetSiblingIndex(), 4);
  EXPECT_FLOAT_EQ(order->SiblingOrder(), 4);
  order->UpdateOrder(1);
  EXPECT_EQ(children[0]->transform().GetSiblingIndex(), 1);

  children[2]->AddComponent<SiblingIndexLastSetter>();
  Step(1, 0.05);
  EXPECT_EQ(children[2]->transform().GetSiblingIndex(), 4);
}

TEST_F(EffectsTest, PlacementHelpersFaceAndFollowTheirTargets) {
  auto* eye = GameObject::Create("Eye");
  auto* target = GameObject::Create("Target");
  target->transform().SetPosition({5, 0, 0});
  auto* look = eye->AddComponent<LookAtTarget>();
  Step(1, 0.05);  // no target: nothing
  EXPECT_EQ(eye->transform().rotation(), platform::Quaternion::Identity());
  look->SetTarget(&target->transform());
  Step(1, 0.05);
  Vector3 forward = eye->transform().forward();
  EXPECT_NEAR(forward.x, 1, 1e-5f);
  EXPECT_NEAR(forward.z, 0, 1e-5f);
  EXPECT_NEAR(eye->transform().up().y, 1, 1e-5f);
  target->transform().SetPosition({0, 3, -4});
  Step(1, 0.05);
  forward = eye->transform().forward();
  EXPECT_NEAR(forward.y, 0.6f, 1e-5f);
  EXPECT_NEAR(forward.z, -0.8f, 1e-5f);

  auto* marker = Element("Marker", nullptr, {40, 40});
  auto* seeker = marker->AddComponent<TargetSeekerRectTransform>();
  auto* followed = Element("Followed", nullptr, {-120, 200});
  seeker->target = &followed->transform();
  Step(1, 0.05);
  EXPECT_EQ(marker->transform().position(), followed->transform().position());
  followed->SetActive(false);
  Step(1, 0.05);
  EXPECT_EQ(marker->GetComponent<platform::RectTransform>()->anchoredPosition(), platform::Vector2(0, 0));
}

TEST_F(EffectsTest, TextureHelpers) {
  auto texture = platform::testing::SolidTexture(64, 32, Color::Green());
  auto sprite = Texture2DExtensions::ToSprite(texture);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect, (platform::Rect{0, 0, 64, 32}));
  EXPECT_EQ(sprite->pivot, platform::Vector2(0, 0));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);

  EXPECT_TRUE(TextureExtensions::isBogus(nullptr));
  auto placeholder = platform::Texture::LoadFromMemory(TextureExtensions::PlaceholderPng(), "placeholder");
  ASSERT_TRUE(placeholder);
  EXPECT_EQ(placeholder->Width(), 8);
  EXPECT_TRUE(TextureExtensions::isBogus(placeholder));
  EXPECT_FALSE(TextureExtensions::isBogus(texture));
  EXPECT_FALSE(TextureExtensions::isBogus(platform::testing::SolidTexture(8, 8, Color::Red())));
  EXPECT_TRUE(TextureExtensions::isBogus(platform::Texture::LoadFromMemory({1, 2, 3}, "garbage")));

  EXPECT_TRUE(TextureExtensions::Equivalent({}, {}));
  EXPECT_TRUE(TextureExtensions::Equivalent({1, 2}, {1, 2}));
  EXPECT_FALSE(TextureExtensions::Equivalent({1, 2}, {1, 3}));
  EXPECT_FALSE(TextureExtensions::Equivalent({1, 2}, {1, 2, 0}));
}

}  // namespace
}  // namespace qv
