/*
 * Paints the story and ending panels, the character, the title background, the logo and the touch
 * ripple from plain shapes. Each public function that returns a sprite builds a key from its
 * arguments and passes a painting lambda to Painter::Kept, so nothing is painted at the call
 * itself. Scenes are painted back to front: sky first, then lights, hills and buildings, with
 * figures near the end. The lambdas use no outside state and no true randomness, so painting again
 * gives the same picture.
 */
#include "presentation/art/StoryArt.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/render/RenderText.h"

namespace qv::StoryArt {

using platform::Color;

namespace {

// The palette of the style.
const Color kOutline(0.30f, 0.23f, 0.36f);
const Color kBody(1.0f, 0.97f, 0.90f);
const Color kBodyShade(0.93f, 0.86f, 0.80f);
const Color kCheek(1.0f, 0.62f, 0.66f, 0.85f);
const Color kLeaf(0.42f, 0.78f, 0.38f);
const Color kLeafDark(0.26f, 0.56f, 0.27f);
const Color kEye(0.20f, 0.15f, 0.26f);
const Color kWhite(1, 1, 1);
const Color kStone(0.62f, 0.64f, 0.70f);

// The height of a curve at column x, with the wavelength in pixels. As y grows downwards, a
// positive sine lowers the ground: base 300, amplitude 20, wavelength 400 and phase 0 give 320 at
// x = 100.
float Wave(float x, float base, float amplitude, float wavelength, float phase) {
  return base + amplitude * std::sin(x / wavelength * 6.2831853f + phase);
}

// The far ridge must come first, because the near one fills everything beneath its curve. Their
// wavelengths and phases differ so that the crests don't line up.
void Hills(Painter& p, Color far, Color near, float horizon) {
  float h = float(p.height());
  p.FillBelow([&](float x) { return Wave(x, horizon, h * 0.05f, p.width() * 0.9f, 0.6f); }, far);
  p.FillBelow([&](float x) { return Wave(x, horizon + h * 0.14f, h * 0.06f, p.width() * 0.7f, 2.4f); }, near);
}

// `x` is the left wall and `ground` the foot of the house; the other measures follow from `w`.
// Each outline is a slightly larger shape painted just before its fill.
void House(Painter& p, float x, float ground, float w, Color wall, Color roof, Color window) {
  float h = w * 0.7f;
  p.RoundedRect(x - 2, ground - h - 2, w + 4, h + 4, 6, kOutline);
  p.RoundedRect(x, ground - h, w, h, 5, wall);
  // A round thatched roof.
  p.Ellipse(x + w / 2, ground - h, w * 0.72f, w * 0.36f, kOutline);
  // Centred near the top of the wall, so its lower half hangs over the wall, and wider than the
  // wall, which gives eaves.
  p.Ellipse(x + w / 2, ground - h + 2, w * 0.68f, w * 0.32f, roof);
  // Painted after the roof, which would otherwise cut into it: with w = 90 the window's top is
  // about 35 above the ground and the roof reaches down to about 32.
  p.RoundedRect(x + w * 0.38f, ground - h * 0.55f, w * 0.24f, h * 0.3f, 4, window);
}

// `size` is the height from the ground to the middle of the top beam. The posts lean inwards, from
// 0.35 of the size at the foot to 0.3 at the top, and the top beam reaches out past them.
void Shrine(Painter& p, float cx, float ground, float size, Color red) {
  float top = ground - size;
  p.Line(cx - size * 0.35f, ground, cx - size * 0.3f, top + size * 0.1f, size * 0.09f, red);
  p.Line(cx + size * 0.35f, ground, cx + size * 0.3f, top + size * 0.1f, size * 0.09f, red);
  p.Line(cx - size * 0.55f, top, cx + size * 0.55f, top, size * 0.1f, red);
  p.Line(cx - size * 0.42f, top + size * 0.22f, cx + size * 0.42f, top + size * 0.22f, size * 0.07f, red);
}

void Monster(Painter& p, float cx, float bottom, float size, Color body) {
  float r = size / 2;
  p.Ellipse(cx, bottom - r, r + 3, r * 0.92f + 3, kOutline);
  p.Ellipse(cx, bottom - r, r, r * 0.92f, body);
  p.Ellipse(cx - r * 0.3f, bottom - r * 0.7f, r * 0.35f, r * 0.2f, Color(1, 1, 1, 0.18f));
  p.Circle(cx - r * 0.32f, bottom - r * 1.05f, r * 0.18f, kWhite);
  p.Circle(cx + r * 0.32f, bottom - r * 1.05f, r * 0.18f, kWhite);
  // Both pupils sit a little right of their whites, not mirrored, so the monster looks to the
  // right, where the houses of its panel stand.
  p.Circle(cx - r * 0.28f, bottom - r * 1.02f, r * 0.09f, kEye);
  p.Circle(cx + r * 0.36f, bottom - r * 1.02f, r * 0.09f, kEye);
}

// A friend met on the way: a round animal in its colour, with ears of its kind.
void Friend(Painter& p, float cx, float bottom, float size, Color body, int kind) {
  float r = size / 2;
  switch (kind) {
    case 0:  // fox: pointed ears
    case 3:  // bunny: long ears
    {
      // The half height of an ear. At size 80, r is 40, so the bunny gets 36 and the fox 18.
      float len = kind == 3 ? r * 0.9f : r * 0.45f;
      // The two signs mirror one shape to the left and right of the middle.
      for (float side : {-1.0f, 1.0f}) {
        p.Ellipse(cx + side * r * 0.45f, bottom - r * 1.7f - len * 0.3f, r * 0.22f + 3, len + 3, kOutline);
        p.Ellipse(cx + side * r * 0.45f, bottom - r * 1.7f - len * 0.3f, r * 0.22f, len, body);
      }
      break;
    }
    case 4:  // dragon: little horns
      for (float side : {-1.0f, 1.0f})
        p.Line(cx + side * r * 0.4f, bottom - r * 1.7f, cx + side * r * 0.6f, bottom - r * 2.2f, r * 0.18f,
               Color(1.0f, 0.85f, 0.45f));
      break;
    // Kinds 1 and 2 have nothing behind the body; their marks are painted over it further down.
    default:
      break;
  }
  // The body comes after ears and horns so that it hides their lower ends.
  p.Ellipse(cx, bottom - r, r + 3, r + 3, kOutline);
  p.Ellipse(cx, bottom - r, r, r, body);
  if (kind == 2) p.Ellipse(cx, bottom - r * 0.7f, r * 0.8f, r * 0.5f, Color(0.45f, 0.62f, 0.35f));  // a shell
  if (kind == 1) {  // owl: big round eyes
    p.Circle(cx - r * 0.35f, bottom - r * 1.15f, r * 0.3f, kWhite);
    p.Circle(cx + r * 0.35f, bottom - r * 1.15f, r * 0.3f, kWhite);
  }
  // Pupils follow the owl's white discs, which would cover them if painted later.
  p.Circle(cx - r * 0.33f, bottom - r * 1.12f, r * 0.12f, kEye);
  p.Circle(cx + r * 0.33f, bottom - r * 1.12f, r * 0.12f, kEye);
  p.Circle(cx - r * 0.55f, bottom - r * 0.8f, r * 0.13f, kCheek);
  p.Circle(cx + r * 0.55f, bottom - r * 0.8f, r * 0.13f, kCheek);
}

// Overwrites the whole image instead of blending, so it has to be the first call of a scene.
void Sky(Painter& p, Color top, Color bottom) { p.VerticalGradient(top, bottom); }

// Scatters sparkles between the top and `maxY` with a small generator of its own. The same seed
// gives the same sky, as a kept picture that may be painted again needs.
void Stars(Painter& p, int count, float maxY, Color color, unsigned seed) {
  for (int i = 0; i < count; ++i) {
    // Unsigned arithmetic wraps on overflow by definition, which this step relies on.
    seed = seed * 1103515245u + 12345u;
    // The remainder is at most 10006, so the fraction stays below 1 and the star's centre stays
    // within the width.
    float x = float(seed % 10007u) / 10007.0f * float(p.width());
    seed = seed * 1103515245u + 12345u;
    float y = float(seed % 10007u) / 10007.0f * maxY;
    // Radii run through 3, 5.5 and 8 in turn.
    float r = 3 + float(i % 3) * 2.5f;
    p.Sparkle(x, y, r, color);
  }
}

// Three overlapping shapes. With a translucent colour the overlaps come out denser: two layers at
// 0.9 cover 0.99.
void Cloud(Painter& p, float cx, float cy, float size, Color color) {
  p.Ellipse(cx, cy, size, size * 0.45f, color);
  p.Circle(cx - size * 0.4f, cy - size * 0.15f, size * 0.4f, color);
  p.Circle(cx + size * 0.25f, cy - size * 0.3f, size * 0.5f, color);
}

}  // namespace

// `bottom` is where the feet stand and `size` is about the body's height. Positions are multiples
// of r, so the figure scales, while the outline margins of 3 and 4 are fixed pixels and look
// heavier on a small figure. Glow, halo, feet and sprout come before the body, which hides where
// they join it; the face and the raised arm come after.
void DrawMibo(Painter& p, float cx, float bottom, float size, MiboPose pose) {
  float r = size / 2;
  float cy = bottom - r;
  if (pose == MiboPose::Divine) {
    p.Glow(cx, cy, size * 1.2f, Color(1.0f, 0.92f, 0.55f, 0.75f));
    // A halo ring.
    p.Ellipse(cx, cy - r * 1.25f, r * 0.75f, r * 0.2f, Color(1.0f, 0.85f, 0.35f));
    // A paler ellipse inside the first leaves a gold rim showing. It is a fill and not a hole, so
    // the background doesn't show clearly through the ring.
    p.Ellipse(cx, cy - r * 1.25f, r * 0.55f, r * 0.1f, Color(1.0f, 0.97f, 0.8f, 0.9f));
  }
  // Feet.
  p.Ellipse(cx - r * 0.4f, bottom - r * 0.05f, r * 0.3f + 3, r * 0.16f + 3, kOutline);
  p.Ellipse(cx + r * 0.4f, bottom - r * 0.05f, r * 0.3f + 3, r * 0.16f + 3, kOutline);
  p.Ellipse(cx - r * 0.4f, bottom - r * 0.05f, r * 0.3f, r * 0.16f, kBodyShade);
  p.Ellipse(cx + r * 0.4f, bottom - r * 0.05f, r * 0.3f, r * 0.16f, kBodyShade);
  // Leaf sprout.
  float sprout = pose == MiboPose::Worried ? -0.35f : 0.0f;  // droops when worried
  // The stem starts at 0.9 r above the centre, inside the body's top edge at 0.95 r, so no gap can
  // appear between them.
  p.Line(cx, cy - r * 0.9f, cx + r * 0.05f, cy - r * 1.25f, r * 0.08f, kLeafDark);
  // The leaves sink by 0.35 * 0.3 = 0.105 r when worried: at size 130, r is 65 and they hang about
  // 7 pixels lower.
  p.Ellipse(cx - r * 0.22f, cy - r * (1.3f + sprout * 0.3f), r * 0.26f, r * 0.13f, kLeafDark);
  p.Ellipse(cx - r * 0.22f, cy - r * (1.3f + sprout * 0.3f), r * 0.22f, r * 0.1f, kLeaf);
  p.Ellipse(cx + r * 0.28f, cy - r * (1.34f + sprout * 0.3f), r * 0.3f, r * 0.14f, kLeafDark);
  p.Ellipse(cx + r * 0.28f, cy - r * (1.34f + sprout * 0.3f), r * 0.26f, r * 0.11f, kLeaf);
  // Body.
  p.Ellipse(cx, cy, r * 1.02f + 4, r * 0.95f + 4, kOutline);
  p.Ellipse(cx, cy, r * 1.02f, r * 0.95f, kBody);
  p.Ellipse(cx + r * 0.1f, cy + r * 0.45f, r * 0.8f, r * 0.38f, Color(kBodyShade.r, kBodyShade.g, kBodyShade.b, 0.6f));
  // A highlight at the upper left, on the same side as the glints in the open eyes.
  p.Ellipse(cx - r * 0.35f, cy - r * 0.45f, r * 0.3f, r * 0.18f, Color(1, 1, 1, 0.8f));
  // Face.
  float eyeY = cy - r * 0.05f;
  float eyeH = pose == MiboPose::Happy || pose == MiboPose::Divine ? r * 0.2f : r * 0.22f;
  for (float side : {-1.0f, 1.0f}) {
    float ex = cx + side * r * 0.36f;
    if (pose == MiboPose::Happy) {
      // Smiling eyes: two little arches.
      p.Line(ex - r * 0.12f, eyeY + r * 0.03f, ex, eyeY - r * 0.08f, r * 0.07f, kEye);
      p.Line(ex, eyeY - r * 0.08f, ex + r * 0.12f, eyeY + r * 0.03f, r * 0.07f, kEye);
    } else {
      p.Ellipse(ex, eyeY, r * 0.13f, eyeH, kEye);
      // The offset is not multiplied by `side`, so both glints fall on the left, as from one
      // light.
      p.Circle(ex - r * 0.04f, eyeY - eyeH * 0.45f, r * 0.05f, kWhite);
    }
    p.Ellipse(cx + side * r * 0.62f, cy + r * 0.22f, r * 0.15f, r * 0.09f, kCheek);
  }
  if (pose == MiboPose::Worried) {
    p.Line(cx - r * 0.1f, cy + r * 0.33f, cx + r * 0.1f, cy + r * 0.3f, r * 0.05f, kEye);
    // The inner ends of the brows are higher than the outer ones (0.4 r against 0.32 r above the
    // eyes), which gives the worried look.
    p.Line(cx - r * 0.5f, eyeY - r * 0.32f, cx - r * 0.25f, eyeY - r * 0.4f, r * 0.05f, kEye);
    p.Line(cx + r * 0.5f, eyeY - r * 0.32f, cx + r * 0.25f, eyeY - r * 0.4f, r * 0.05f, kEye);
  } else {
    p.Ellipse(cx, cy + r * 0.3f, r * 0.12f, r * 0.09f, Color(0.85f, 0.35f, 0.4f));
  }
  if (pose == MiboPose::Brave) {
    // An arm raised with a stone.
    p.Line(cx + r * 0.85f, cy + r * 0.05f, cx + r * 1.25f, cy - r * 0.5f, r * 0.2f, kOutline);
    // The thinner line over the thicker one leaves an outline of 0.04 r along each side of the
    // arm.
    p.Line(cx + r * 0.85f, cy + r * 0.05f, cx + r * 1.25f, cy - r * 0.5f, r * 0.12f, kBody);
    p.Circle(cx + r * 1.32f, cy - r * 0.68f, r * 0.24f, kOutline);
    p.Circle(cx + r * 1.32f, cy - r * 0.68f, r * 0.2f, kStone);
    p.Sparkle(cx + r * 1.5f, cy - r * 0.95f, r * 0.25f, Color(1, 1, 0.8f));
  }
}

// Indices 0 to 2 have scenes of their own, and any other index paints the last one. The name
// doubles as the key, so each index still gets its own sprite.
platform::SpritePtr StoryPanel(int index) {
  const std::string name = "StoryPanel" + std::to_string(index);
  return Painter::Kept(name, PanelWidth, PanelHeight, name, [index](Painter& p) {
    const float w = PanelWidth, h = PanelHeight;
    switch (index) {
      case 0: {  // Mibo on the hill above the village, a sunny day.
        Sky(p, Color(0.55f, 0.80f, 0.98f), Color(0.85f, 0.95f, 1.0f));
        // The glow goes under the sun's disc so that the disc keeps a crisp edge.
        p.Glow(w * 0.82f, h * 0.2f, 140, Color(1.0f, 0.95f, 0.6f, 0.9f));
        p.Circle(w * 0.82f, h * 0.2f, 48, Color(1.0f, 0.93f, 0.55f));
        Cloud(p, w * 0.22f, h * 0.2f, 70, Color(1, 1, 1, 0.95f));
        Cloud(p, w * 0.55f, h * 0.12f, 50, Color(1, 1, 1, 0.9f));
        Hills(p, Color(0.56f, 0.82f, 0.50f), Color(0.42f, 0.72f, 0.40f), h * 0.58f);
        House(p, w * 0.12f, h * 0.82f, 90, Color(0.98f, 0.90f, 0.76f), Color(0.86f, 0.52f, 0.34f),
              Color(0.55f, 0.42f, 0.32f));
        House(p, w * 0.28f, h * 0.86f, 76, Color(0.98f, 0.92f, 0.80f), Color(0.78f, 0.45f, 0.40f),
              Color(0.55f, 0.42f, 0.32f));
        Shrine(p, w * 0.62f, h * 0.66f, 90, Color(0.90f, 0.30f, 0.25f));
        DrawMibo(p, w * 0.62f, h * 0.93f, 150, MiboPose::Happy);
        break;
      }
      case 1: {  // The shadow king sweeps across the sky and draws Mibo's light away.
        Sky(p, Color(0.16f, 0.10f, 0.28f), Color(0.42f, 0.26f, 0.50f));
        Stars(p, 18, h * 0.5f, Color(1, 1, 1, 0.7f), 7);
        // A glow in a dark colour darkens the sky around the shadow softly instead of lighting it.
        p.Glow(w * 0.62f, h * 0.32f, 260, Color(0.05f, 0.02f, 0.1f, 0.9f));
        // These three ellipses share one opaque colour, so they merge into a single mass with no
        // seams.
        p.Ellipse(w * 0.62f, h * 0.3f, 210, 120, Color(0.10f, 0.06f, 0.16f));
        p.Ellipse(w * 0.50f, h * 0.42f, 120, 60, Color(0.10f, 0.06f, 0.16f));
        p.Ellipse(w * 0.78f, h * 0.40f, 110, 70, Color(0.10f, 0.06f, 0.16f));
        p.Glow(w * 0.56f, h * 0.27f, 40, Color(1.0f, 0.25f, 0.3f));
        p.Glow(w * 0.68f, h * 0.27f, 40, Color(1.0f, 0.25f, 0.3f));
        p.Ellipse(w * 0.56f, h * 0.27f, 16, 8, Color(1.0f, 0.55f, 0.5f));
        p.Ellipse(w * 0.68f, h * 0.27f, 16, 8, Color(1.0f, 0.55f, 0.5f));
        Hills(p, Color(0.24f, 0.20f, 0.36f), Color(0.18f, 0.16f, 0.28f), h * 0.66f);
        // Motes of light rise from Mibo to the shadow.
        for (int i = 0; i < 7; ++i) {
          // Runs from 0 at Mibo to 1 at the shadow. Mote 3 has t = 0.5 and lies at 0.38 w and 0.56
          // h, pushed about 20 pixels left by the sine, and the glows shrink from 26 to 14 on the
          // way.
          float t = float(i) / 6.0f;
          float x = w * 0.26f + (w * 0.5f - w * 0.26f) * t + std::sin(t * 9) * 20;
          float y = h * 0.72f - (h * 0.72f - h * 0.4f) * t;
          p.Glow(x, y, 26 - 2 * float(i), Color(1.0f, 0.92f, 0.5f, 0.9f));
          p.Sparkle(x, y, 9, Color(1, 1, 0.85f));
        }
        DrawMibo(p, w * 0.24f, h * 0.94f, 130, MiboPose::Worried);
        break;
      }
      case 2: {  // Twilight over the land; monsters gather at the edge of the village.
        Sky(p, Color(0.36f, 0.24f, 0.52f), Color(0.98f, 0.58f, 0.42f));
        p.Glow(w * 0.5f, h * 0.62f, 300, Color(1.0f, 0.5f, 0.3f, 0.5f));
        Hills(p, Color(0.40f, 0.32f, 0.48f), Color(0.30f, 0.26f, 0.40f), h * 0.56f);
        House(p, w * 0.66f, h * 0.8f, 92, Color(0.78f, 0.66f, 0.66f), Color(0.56f, 0.34f, 0.36f),
              Color(1.0f, 0.85f, 0.45f));
        House(p, w * 0.82f, h * 0.84f, 80, Color(0.78f, 0.68f, 0.66f), Color(0.50f, 0.32f, 0.40f),
              Color(1.0f, 0.85f, 0.45f));
        const std::array<Color, 3> bodies = {Color(0.62f, 0.40f, 0.78f), Color(0.45f, 0.58f, 0.85f),
                                             Color(0.80f, 0.42f, 0.55f)};
        // Six monsters from 0.08 w to 0.53 w, standing alternately at 0.86 h and 0.89 h. Size and
        // colour both follow i % 3, so each colour has one size: monster 4 is 78 wide in the
        // second colour.
        for (int i = 0; i < 6; ++i)
          Monster(p, w * (0.08f + 0.09f * float(i)), h * (0.86f + 0.03f * float(i % 2)), 64 + float(i % 3) * 14,
                  bodies[static_cast<std::size_t>(i % 3)]);
        break;
      }
      default: {  // With a pouch of stones and a brave heart, Mibo sets out.
        Sky(p, Color(0.98f, 0.76f, 0.56f), Color(0.99f, 0.93f, 0.78f));
        p.Glow(w * 0.5f, h * 0.62f, 320, Color(1.0f, 0.9f, 0.6f, 0.8f));
        p.Circle(w * 0.5f, h * 0.6f, 60, Color(1.0f, 0.86f, 0.5f));
        Cloud(p, w * 0.18f, h * 0.22f, 60, Color(1, 0.96f, 0.92f, 0.9f));
        Cloud(p, w * 0.8f, h * 0.3f, 70, Color(1, 0.96f, 0.92f, 0.9f));
        Hills(p, Color(0.62f, 0.76f, 0.50f), Color(0.50f, 0.68f, 0.42f), h * 0.62f);
        // The road out of the village.
        p.FillBelow([&](float x) { return h * 0.78f + std::abs(x - w * 0.5f) * 0.45f; }, Color(0.90f, 0.80f, 0.62f));
        // The road's upper edge is an upside-down V with its tip at the middle, so it widens
        // towards the viewer. Mibo comes after it to stand on top.
        DrawMibo(p, w * 0.45f, h * 0.95f, 170, MiboPose::Brave);
        break;
      }
    }
  });
}

// Works as StoryPanel does, with scenes for 0 and 1 and the last one for any other index.
platform::SpritePtr EndingPanel(int index) {
  const std::string name = "EndingPanel" + std::to_string(index);
  return Painter::Kept(name, PanelWidth, PanelHeight, name, [index](Painter& p) {
    const float w = PanelWidth, h = PanelHeight;
    switch (index) {
      case 0: {  // The last shadow fades; morning returns.
        Sky(p, Color(0.50f, 0.72f, 0.98f), Color(1.0f, 0.86f, 0.62f));
        p.Glow(w * 0.5f, h * 0.64f, 420, Color(1.0f, 0.92f, 0.62f, 0.95f));
        p.Circle(w * 0.5f, h * 0.62f, 80, Color(1.0f, 0.9f, 0.55f));
        // Four faint ellipses at 0.12, 0.37, 0.62 and 0.87 of the width. At alpha 0.25 the sky
        // shows through them.
        for (int i = 0; i < 4; ++i)
          p.Ellipse(w * (0.12f + 0.25f * float(i)), h * 0.2f, 60, 20, Color(0.3f, 0.22f, 0.4f, 0.25f));
        Hills(p, Color(0.58f, 0.80f, 0.52f), Color(0.44f, 0.70f, 0.42f), h * 0.66f);
        // Painted after the hills but kept to the upper half, while the far ridge rises no higher
        // than 0.61 h.
        Stars(p, 10, h * 0.5f, Color(1, 1, 0.9f, 0.9f), 11);
        break;
      }
      case 1: {  // Mibo's power returns: the great god form.
        Sky(p, Color(0.98f, 0.88f, 0.66f), Color(1.0f, 0.97f, 0.88f));
        // Twelve rays, 30 degrees apart. All start at the centre, where the translucent layers add
        // up to almost full cover (1 - 0.65^12, about 0.99), so the light is strongest behind
        // Mibo.
        for (int i = 0; i < 12; ++i) {
          float a = float(i) / 12.0f * 6.2831853f;
          p.Line(w * 0.5f, h * 0.5f, w * 0.5f + std::cos(a) * 600, h * 0.5f + std::sin(a) * 600, 60,
                 Color(1.0f, 0.95f, 0.7f, 0.35f));
        }
        Stars(p, 16, h, Color(1, 0.95f, 0.6f), 23);
        DrawMibo(p, w * 0.5f, h * 0.86f, 260, MiboPose::Divine);
        break;
      }
      default: {  // Home to the village, where a festival waits.
        Sky(p, Color(0.20f, 0.22f, 0.45f), Color(0.52f, 0.40f, 0.62f));
        Stars(p, 20, h * 0.45f, Color(1, 1, 0.9f, 0.9f), 5);
        Hills(p, Color(0.30f, 0.32f, 0.44f), Color(0.24f, 0.28f, 0.38f), h * 0.58f);
        // A string of festival lanterns.
        for (int i = 0; i < 9; ++i) {
          float x = w * (0.06f + 0.11f * float(i));
          // The square term is 0 for the middle lantern and 40 pixels for the first and last, so
          // the row is highest in the middle; the sine adds a slight unevenness.
          float y = h * 0.18f + std::sin(float(i) * 0.7f) * 10 + float((i - 4) * (i - 4)) * 2.5f;
          p.Glow(x, y, 46, Color(1.0f, 0.7f, 0.35f, 0.7f));
          p.Ellipse(x, y, 18, 22, Color(0.95f, 0.35f, 0.28f));
          p.Ellipse(x, y, 12, 16, Color(1.0f, 0.75f, 0.45f));
        }
        House(p, w * 0.04f, h * 0.8f, 96, Color(0.85f, 0.76f, 0.70f), Color(0.62f, 0.38f, 0.36f),
              Color(1.0f, 0.85f, 0.45f));
        House(p, w * 0.84f, h * 0.8f, 96, Color(0.85f, 0.76f, 0.70f), Color(0.56f, 0.36f, 0.42f),
              Color(1.0f, 0.85f, 0.45f));
        // The position in this list is also the `kind` passed to Friend, so reordering the colours
        // or places would give them to other animals.
        const std::array<Color, 5> friends = {Color(0.98f, 0.62f, 0.30f), Color(0.70f, 0.52f, 0.38f),
                                              Color(0.56f, 0.78f, 0.52f), Color(0.98f, 0.96f, 0.96f),
                                              Color(0.92f, 0.38f, 0.36f)};
        const std::array<float, 5> xs = {0.22f, 0.34f, 0.66f, 0.76f, 0.88f};
        // The last friend is moved left by 0.02 w and stands at 0.86 w.
        for (std::size_t i = 0; i < friends.size(); ++i)
          Friend(p, w * xs[i] - (i == 4 ? w * 0.02f : 0), h * 0.95f, 80, friends[i], static_cast<int>(i));
        DrawMibo(p, w * 0.5f, h * 0.96f, 150, MiboPose::Happy);
        break;
      }
    }
  });
}

platform::SpritePtr Mibo(MiboPose pose, int size) {
  // Room for the arm and stone, and for the whole glow of the god form.
  float room = pose == MiboPose::Divine ? 2.6f : 1.9f;
  // With size 100 the god form gets a square of 260, enough for its glow of radius 120. The other
  // poses get 190; the side follows from pose and size, so the key needs only those two.
  const int side = int(float(size) * room);
  const std::string key = "Mibo" + std::to_string(static_cast<int>(pose)) + "/" + std::to_string(size);
  return Painter::Kept(key, side, side, "Mibo", [pose, size](Painter& p) {
    // The god form is centred on its body: in the square of 260 its feet are at 130 + 50 = 180.
    // The others stand near the lower edge and, at 0.45 of the width, a little left, which leaves
    // space for the raised arm on the right.
    float bottom = pose == MiboPose::Divine ? float(p.height()) * 0.5f + float(size) * 0.5f : float(p.height()) * 0.97f;
    DrawMibo(p, float(p.width()) * (pose == MiboPose::Divine ? 0.5f : 0.45f), bottom, float(size), pose);
  });
}

// Everything is placed by fractions of the width and height, so one painting serves both screen
// shapes. Each size asked for is kept as its own picture.
platform::SpritePtr TitleBackground(int width, int height) {
  const std::string key = "TitleBackground" + std::to_string(width) + "x" + std::to_string(height);
  return Painter::Kept(key, width, height, "TitleBackground", [width, height](Painter& p) {
    const float w = float(width), h = float(height);
    Sky(p, Color(0.45f, 0.74f, 0.98f), Color(0.88f, 0.96f, 1.0f));
    p.Glow(w * 0.85f, h * 0.15f, h * 0.3f, Color(1.0f, 0.96f, 0.7f, 0.9f));
    Cloud(p, w * 0.12f, h * 0.14f, h * 0.09f, Color(1, 1, 1, 0.95f));
    Cloud(p, w * 0.62f, h * 0.08f, h * 0.07f, Color(1, 1, 1, 0.9f));
    Cloud(p, w * 0.92f, h * 0.35f, h * 0.08f, Color(1, 1, 1, 0.85f));
    // Three ridges from far to near, each lower and darker than the one before and painted over
    // it.
    p.FillBelow([&](float x) { return Wave(x, h * 0.6f, h * 0.04f, w * 0.8f, 1.0f); }, Color(0.60f, 0.84f, 0.54f));
    p.FillBelow([&](float x) { return Wave(x, h * 0.72f, h * 0.05f, w * 0.6f, 3.0f); }, Color(0.48f, 0.76f, 0.44f));
    p.FillBelow([&](float x) { return Wave(x, h * 0.86f, h * 0.03f, w * 0.5f, 0.2f); }, Color(0.40f, 0.66f, 0.38f));
    House(p, w * 0.06f, h * 0.74f, h * 0.12f, Color(0.98f, 0.90f, 0.76f), Color(0.86f, 0.52f, 0.34f),
          Color(0.55f, 0.42f, 0.32f));
    House(p, w * 0.84f, h * 0.76f, h * 0.13f, Color(0.98f, 0.92f, 0.80f), Color(0.78f, 0.45f, 0.40f),
          Color(0.55f, 0.42f, 0.32f));
    // The shrine stands clear of where Mibo stands (right in landscape, in the middle in portrait).
    Shrine(p, w * (w > h ? 0.57f : 0.2f), h * (w > h ? 0.64f : 0.66f), h * 0.12f, Color(0.90f, 0.30f, 0.25f));
    // Flowers on the near hill.
    for (int i = 0; i < 24; ++i) {
      // Splits the width into 24 equal slots and puts a flower in the middle of each, so none sits
      // on the image's edge.
      float x = w * (float(i) + 0.5f) / 24.0f;
      float y = h * 0.93f + std::sin(float(i) * 2.1f) * h * 0.03f;
      Color petal = i % 3 == 0 ? Color(1, 0.8f, 0.85f) : (i % 3 == 1 ? Color(1, 0.95f, 0.6f) : Color(1, 1, 1));
      // The added 2 keeps the petals visible in a very small image.
      p.Circle(x, y, h * 0.008f + 2, petal);
    }
  });
}

// The language picks only the subtitle, and those without a line of their own get the English one.
// The key still holds the language, so each has its own sprite.
platform::SpritePtr Logo(LanguageDataType language) {
  using namespace qv::platform;
  constexpr int kWidth = 720, kHeight = 300;
  const std::string name = "TitleLogo" + std::to_string(static_cast<int>(language));
  return Painter::Kept(name, kWidth, kHeight, name, [language](Painter& p) {
    // The ribbon badge.
    p.RoundedRect(40, 40, kWidth - 80, 170, 70, Color(0.30f, 0.23f, 0.36f));
    // The face lies inside the darker shape before it, which shows as the border; the green band
    // below is built the same way.
    p.RoundedRect(48, 46, kWidth - 96, 156, 64, Color(1.0f, 0.70f, 0.34f));
    p.RoundedRect(60, 54, kWidth - 120, 60, 30, Color(1.0f, 0.82f, 0.52f));
    p.RoundedRect(150, 196, kWidth - 300, 72, 36, Color(0.30f, 0.23f, 0.36f));
    p.RoundedRect(156, 202, kWidth - 312, 60, 30, Color(0.36f, 0.72f, 0.46f));
    p.Sparkle(86, 48, 22, Color(1, 1, 0.85f));
    p.Sparkle(kWidth - 70, 190, 18, Color(1, 1, 0.85f));

    const char* subtitle = language == LanguageDataType::Japan     ? "ミボのだいぼうけん"
                           : language == LanguageDataType::ChinaTw ? "米波大冒險"
                                                                   : "Mibo's Great Journey";
    auto draw = [&](const std::string& text, int pixelSize, float centreY, Color fill, int outline) {
      TextStyle style;
      style.font = Font::Default();
      style.pixelSize = pixelSize;
      style.fontStyle = FontStyle::Bold;
      style.horizontalOverflow = HorizontalWrapMode::Overflow;
      TextLayout layout = LayoutText(text, style, 0, 0);
      auto dark = RasterizeText(layout, style, Color(0.30f, 0.23f, 0.36f));
      auto light = RasterizeText(layout, style, fill);
      // If either version can't be made, this text is left out and the badge stays as painted.
      if (!dark || !light) return;
      int x = (kWidth - light->Width()) / 2, y = int(centreY) - light->Height() / 2;
      // The outline is the dark text pasted at every second offset around the place of the light
      // one: 7 x 7 = 49 pastes for an outline of 6 and 9 for an outline of 2. Both versions come
      // from one layout, so the same corner serves both.
      for (int dy = -outline; dy <= outline; dy += 2)
        for (int dx = -outline; dx <= outline; dx += 2) p.Paste(*dark, x + dx, y + dy);
      // The light text goes last, or the dark copies would cover it.
      p.Paste(*light, x, y);
    };
    draw("QUORVANE", 104, 126, Color(1, 1, 1), 6);
    draw(subtitle, 38, 232, Color(1, 1, 1), 2);
  });
}

platform::SpritePtr TouchRipple(int size) {
  return Painter::Kept("TouchRipple" + std::to_string(size), size, size, "TouchRipple", [size](Painter& p) {
    // Half the size is both the centre and the glow's radius, so the glow fades out just as it
    // reaches the sides of the square.
    float c = float(size) / 2;
    p.Glow(c, c, c, Color(1, 1, 0.85f, 0.8f));
    p.Circle(c, c, c * 0.7f, Color(1, 1, 1, 0.9f));
    p.Circle(c, c, c * 0.6f, Color(1, 1, 1, 0));
    p.Sparkle(c, c, c * 0.5f, Color(1, 1, 0.8f));
  });
}

}  // namespace qv::StoryArt
