/*
 * Paints five potted plants from simple shapes and builds the animation that hides the swap from
 * one to the next. Plant clamps the id and hands Paint to the Painter, which draws the plant first
 * and the pot over it on a 256 by 256 canvas. PlantController builds one controller on its first
 * call and returns the same one afterwards. Its clip events carry the names declared in
 * PlanterDialogManager, so handlers must be registered under those names to receive them.
 */
#include "goals/planter/PlanterArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "goals/planter/PlanterDialogManager.h"
#include "presentation/art/Painter.h"
#include "presentation/widgets/UiKit.h"

namespace qv::PlanterArt {

using platform::Color;

namespace {

constexpr int kSize = 256;
constexpr Color kPot = UiKit::Rgb(0xC8734A);
constexpr Color kPotRim = UiKit::Rgb(0xA85A36);
constexpr Color kSoil = UiKit::Rgb(0x5A3E2B);
constexpr Color kStem = UiKit::Rgb(0x4FA65B);
constexpr Color kLeaf = UiKit::Rgb(0x6CCB6F);
constexpr Color kInk = UiKit::kInk;

void Pot(Painter& p) {
  p.RoundedRect(70, 190, 116, 58, 14, kPot);
  p.RoundedRect(60, 176, 136, 26, 10, kPotRim);
  p.Ellipse(128, 180, 58, 8, kSoil);
}

// The angle is in radians and y grows downwards, hence the minus: 0.5 points up to the right, and
// pi - 0.5 is its mirror image to the left.
void Leaf(Painter& p, float x, float y, float angle, float length, Color color = kLeaf) {
  const float cx = x + std::cos(angle) * length / 2, cy = y - std::sin(angle) * length / 2;
  // A leaf as a row of shrinking circles along its axis.
  for (int i = 0; i < 6; ++i) {
    // t runs from 0 at the stalk to 1 at the tip; doubling the half-length offset cx - x covers
    // the whole length.
    const float t = static_cast<float>(i) / 5;
    // The sine's argument stays between 0.05 pi and 0.95 pi, so the end circles keep a small
    // radius instead of vanishing. For length 52 the radius is about 1.8 at both ends and about 11
    // in the two middle circles.
    const float r = length * 0.22f * std::sin((t * 0.9f + 0.05f) * std::numbers::pi_v<float>);
    p.Circle(x + (cx - x) * 2 * t, y + (cy - y) * 2 * t, r, color);
  }
}

void Flower(Painter& p, float x, float y, float r, Color petals, Color heart, int count = 8) {
  for (int i = 0; i < count; ++i) {
    // Petals are spread evenly over the full turn, 30 degrees apart for a count of 12. The heart
    // is painted last and covers their inner edges.
    const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    p.Circle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.62f, petals);
  }
  p.Circle(x, y, r * 0.7f, heart);
}

void Paint(Painter& p, int plantId) {
  switch (plantId) {
    case 1:  // the sprout
      p.Line(128, 178, 128, 130, 7, kStem);
      Leaf(p, 128, 134, 0.5f, 52);
      Leaf(p, 128, 140, std::numbers::pi_v<float> - 0.5f, 46);
      break;
    case 2:  // the sunflower
      p.Line(128, 178, 128, 70, 9, kStem);
      Leaf(p, 128, 140, 0.4f, 60);
      Leaf(p, 128, 120, std::numbers::pi_v<float> - 0.4f, 56);
      Flower(p, 128, 64, 30, UiKit::Rgb(0xFFD93D), UiKit::Rgb(0x7A4A24), 12);
      break;
    case 3:  // the flowering vine on its pole
      p.Line(128, 180, 128, 40, 6, UiKit::Rgb(0xB08A5A));
      for (int i = 0; i < 7; ++i) {
        // Seven shoots climb from y 168 to y 54 in steps of 19, alternating between x 112 and x
        // 144, and each leaf points away from the pole.
        const float y = 168 - static_cast<float>(i) * 19;
        const float x = 128 + (i % 2 == 0 ? -1.0f : 1.0f) * 16;
        p.Line(128, y + 10, x, y, 5, kStem);
        Leaf(p, x, y, i % 2 == 0 ? std::numbers::pi_v<float> - 0.3f : 0.3f, 34);
      }
      Flower(p, 106, 70, 11, UiKit::Rgb(0xB48CFF), UiKit::Rgb(0xFFF2A8), 5);
      Flower(p, 150, 96, 10, UiKit::Rgb(0xB48CFF), UiKit::Rgb(0xFFF2A8), 5);
      Flower(p, 128, 40, 12, UiKit::Rgb(0xB48CFF), UiKit::Rgb(0xFFF2A8), 5);
      break;
    case 4:  // the tulips
      for (const auto& [x, top, color] : std::array<std::tuple<float, float, Color>, 3>{
               {{96, 96, UiKit::Rgb(0xFF6B6B)}, {128, 72, UiKit::Rgb(0xFFA94D)}, {160, 100, UiKit::Rgb(0xFF8FC7)}}}) {
        // The stems fan out from the pot: a base keeps 0.3 of its bloom's offset, so the tulip at
        // x 96 starts at x 118.4.
        p.Line(128 + (x - 128) * 0.3f, 178, x, top + 20, 6, kStem);
        p.Ellipse(x, top + 8, 17, 22, color);
        p.Circle(x - 10, top - 8, 8, color);
        p.Circle(x + 10, top - 8, 8, color);
        p.Circle(x, top - 10, 8, color);
      }
      Leaf(p, 120, 170, std::numbers::pi_v<float> - 0.9f, 58);
      Leaf(p, 136, 170, 0.9f, 58);
      break;
    default:  // the blossom tree
      p.Line(128, 180, 128, 110, 16, UiKit::Rgb(0x8A5A3C));
      p.Line(128, 130, 92, 92, 9, UiKit::Rgb(0x8A5A3C));
      p.Line(128, 122, 166, 88, 9, UiKit::Rgb(0x8A5A3C));
      for (const auto& [x, y, r] : std::array<std::array<float, 3>, 6>{
               {{128, 70, 46}, {86, 88, 34}, {170, 84, 36}, {108, 48, 30}, {152, 46, 30}, {128, 100, 34}}})
        p.Circle(x, y, r, UiKit::Rgb(0xFFB7D5));
      for (const auto& [x, y] : std::array<std::array<float, 2>, 7>{
               {{100, 70}, {146, 60}, {128, 40}, {168, 96}, {84, 100}, {120, 92}, {150, 110}}})
        Flower(p, x, y, 5, UiKit::Rgb(0xFFFFFF), UiKit::Rgb(0xFF7FAF), 5);
      break;
  }
  // The pot comes after the plant so that its rim and soil cover the stem ends at y 178 to 180.
  Pot(p);
  // The pot's face.
  p.Circle(112, 218, 3.5f, kInk);
  p.Circle(144, 218, 3.5f, kInk);
  p.Line(121, 228, 135, 228, 3, kInk);
}

}  // namespace

platform::SpritePtr Plant(int plantId) {
  // Clamping before the name is built gives an id of 0 the name and picture of plant 1, and an id
  // of 9 those of plant 5.
  const int id = std::clamp(plantId, 1, kPlantCount);
  const std::string name = "Planter/Plant" + std::to_string(id);
  return Painter::Kept(name, kSize, kSize, name, [id](Painter& painter) { Paint(painter, id); });
}

std::shared_ptr<const platform::AnimatorController> PlantController() {
  using platform::AnimatedProperty;
  using platform::AnimationClip;
  using platform::AnimationCurve;
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("PlanterPlant");
    c->AddInt("Level", 0);
    c->AddTrigger("LevelUp");
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip idle("Idle", 2.4f, true);
    // The first and last keys are equal, so the loop restarts without a jump.
    idle.Track(AnimatedProperty::ScaleY, AnimationCurve({{0, 1}, {1.2f, 1.03f}, {2.4f, 1}}));
    layer.AddState("Idle", std::move(idle));
    AnimationClip grow("LevelUp", kLevelUpSeconds);
    grow.Track(AnimatedProperty::Scale, AnimationCurve({{0, 1},
                                                        {kLevelUpSeconds * 0.3f, 1.18f},
                                                        {kLevelUpSeconds * 0.5f, 0.6f},
                                                        {kLevelUpSeconds * 0.75f, 1.12f},
                                                        {kLevelUpSeconds, 1}}));
    // The picture is faintest from 0.54 s to 0.66 s, around the swap event at 0.6 s, when the
    // scale is also at its smallest.
    grow.Track(AnimatedProperty::Alpha, AnimationCurve({{0, 1},
                                                        {kLevelUpSeconds * 0.45f, 0.2f},
                                                        {kLevelUpSeconds * 0.55f, 0.2f},
                                                        {kLevelUpSeconds * 0.8f, 1},
                                                        {kLevelUpSeconds, 1}}));
    grow.Event(0.5f, PlanterDialogManager::UpdatePlanterEvent);
    grow.Event(1, PlanterDialogManager::EndUpdatePlanterEvent);
    layer.AddState("LevelUp", std::move(grow));
    layer.AddTransition("LevelUp", "Idle").ExitTime(1);
    layer.AddAnyStateTransition("LevelUp").If("LevelUp");
    return c;
  }();
  return controller;
}

}  // namespace qv::PlanterArt
