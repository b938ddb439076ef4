/*
 * Compares one long-lived canvas with a newly made one after each step of a growing list of
 * changes. A step edits the shared settings, the screen, the camera or the lived canvas's own
 * node; ExpectAsAFreshCanvas then writes the settings to both canvases, lays them out and compares
 * the results as raw bits. The second test watches the layout marks instead, and checks where an
 * element ends up once the camera has moved.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace qv::platform {
namespace {

// A canvas keeps what it fitted to the screen and the camera between frames. After every change below, a canvas
// that lived through all of them stands exactly (bit for bit) as one made afresh with the same settings does.
class CanvasFit : public testing::HeadlessScreen {
 protected:
  // The one source of settings for both canvases. Steps change this and not the canvas, so a
  // difference between the two can only come from what the lived one kept.
  struct Settings {
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    Vector2 reference{640, 1136};
    float match = 0.5f;
    float constant = 1;
    bool onCamera = false;
  };

  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* cameraObject = GameObject::Create("UI Camera");
    cameraObject->transform().SetLocalPosition({3, -2, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::Depth);
    camera->FitWorldWidth();
    // Made after the camera, because Apply hands the camera pointer to the canvas.
    lived = MakeCanvas("Lived");
  }

  Canvas* MakeCanvas(const std::string& name) {
    auto* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    Apply(*canvas);
    return canvas;
  }
  // Writes every setting each time, changed or not, so the lived canvas also goes through setters
  // called with the value it already has. The camera is handed over in overlay mode too.
  void Apply(Canvas& canvas) const {
    canvas.SetScaleMode(settings.mode);
    canvas.SetReferenceResolution(settings.reference);
    canvas.SetMatchWidthOrHeight(settings.match);
    canvas.SetScaleFactor(settings.constant);
    canvas.SetRenderMode(settings.onCamera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay);
    canvas.SetWorldCamera(camera);
  }

  // Views a value as 32-bit words, for example two for a pair of floats. Unlike comparing floats,
  // this tells 0 from -0 and lets equal NaN patterns match. T must be trivially copyable and its
  // size a multiple of 4, or the cast does not compile.
  template <class T>
  static auto Bits(const T& value) {
    return std::bit_cast<std::array<std::uint32_t, sizeof(T) / 4>>(value);
  }
  // The lived canvas is brought up to date by the general pass before the fresh one exists; the
  // fresh one is then laid out by its own UpdateLayout. The text names the step in each failure
  // message.
  void ExpectAsAFreshCanvas(const std::string& afterChange) {
    Apply(*lived);
    Canvas::ForceUpdateCanvases();
    Canvas* fresh = MakeCanvas("Fresh");
    fresh->UpdateLayout();
    const Transform &a = lived->transform(), &b = fresh->transform();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(lived->scaleFactor()), std::bit_cast<std::uint32_t>(fresh->scaleFactor()))
        << afterChange << ": " << lived->scaleFactor() << " against " << fresh->scaleFactor();
    EXPECT_EQ(Bits(lived->size()), Bits(fresh->size())) << afterChange;
    EXPECT_EQ(Bits(lived->rectTransform().rect()), Bits(fresh->rectTransform().rect())) << afterChange;
    EXPECT_EQ(Bits(a.localPosition()), Bits(b.localPosition())) << afterChange;
    EXPECT_EQ(Bits(a.localRotation()), Bits(b.localRotation())) << afterChange;
    EXPECT_EQ(Bits(a.localEulerAngles()), Bits(b.localEulerAngles())) << afterChange;
    EXPECT_EQ(Bits(a.localScale()), Bits(b.localScale())) << afterChange;
    // Removed at once, so that no fresh canvas is left for the next step's pass and the lived one
    // stays the only survivor.
    DestroyImmediate(&fresh->gameObject());
  }

  Camera* camera = nullptr;
  Canvas* lived = nullptr;
  Settings settings;
};

TEST_F(CanvasFit, ACanvasThatLivedThroughChangesStandsAsAFreshOne) {
  ExpectAsAFreshCanvas("the first pass");
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  Transform& eye = camera->transform();
  // Steps build on each other and nothing is reset between them, so their order matters: "the
  // camera unmoved" means something only because the step before put the canvas on the camera.
  const std::vector<Case> cases = {
      {"nothing", [] {}},
      {"a wider screen", [] { Screen::SetResolution(800, 1136, false); }},
      {"matching the height", [&] { settings.match = 1; }},
      {"another reference", [&] { settings.reference = {750, 1334}; }},
      {"the first screen again", [] { Screen::SetResolution(640, 1136, false); }},
      {"a constant scale", [&] {
         settings.mode = ScaleMode::ConstantPixelSize;
         // Stays 1.5 for the rest of the run, so the steps that scale with the screen again also
         // show that the constant has no lasting effect on the lived canvas.
         settings.constant = 1.5f;
       }},
      {"scaled with the screen again", [&] { settings.mode = ScaleMode::ScaleWithScreenSize; }},
      {"a reference of no size (scale 1)", [&] { settings.reference = {0, 1136}; }},
      {"matching the width", [&] {
         // Restores the width that the step before set to 0. The match of 0 then holds to the end
         // of the list.
         settings.reference = {640, 1136};
         settings.match = 0;
       }},
      {"on the camera", [&] { settings.onCamera = true; }},
      {"the camera unmoved", [] {}},
      {"the camera moved", [&] { eye.SetLocalPosition({-4, 7.5f, -10}); }},
      {"the camera turned", [&] { eye.SetLocalEulerAngles({0, 0, 30}); }},
      {"the camera turned on", [&] { eye.SetLocalEulerAngles({0, 0, 95}); }},
      {"the canvas's node turned by hand", [&] { lived->transform().SetLocalEulerAngles({0, 0, 12}); }},
      {"the canvas's node given a rotation by hand",
       [&] { lived->transform().SetLocalRotation(Quaternion::Euler(Vector3(10, 0, 95))); }},
      {"the canvas's node moved by hand", [&] { lived->transform().SetLocalPosition({1, 1, 1}); }},
      {"the camera turned back", [&] { eye.SetLocalEulerAngles({0, 0, 0}); }},
      {"the camera zoomed", [&] { camera->SetOrthographicSize(7); }},
      {"a turned screen", [] { Screen::SetResolution(1136, 640, false); }},
  };
  for (const Case& c : cases) {
    c.apply();
    ExpectAsAFreshCanvas(c.change);
  }
}

// A canvas on a camera that stands still gives the layout pass nothing to do: its node is not marked again.
TEST_F(CanvasFit, AStillCameraLeavesTheCanvasUnmarked) {
  settings.onCamera = true;
  // The settings reach the canvas only through Apply, and this test does not go through
  // ExpectAsAFreshCanvas, which would call it.
  Apply(*lived);
  auto* element = GameObject::Create("Element", &lived->transform())->AddComponent<RectTransform>();
  element->Place({0, 0}, {0, 0}, {100, 250}, {10, 10});
  // Clears the marks left by creating and placing the element; otherwise the check below would see
  // those and not the effect of UpdateLayout.
  Canvas::ForceUpdateCanvases();
  lived->UpdateLayout();
  EXPECT_FALSE(lived->transform().layoutPending());
  camera->transform().SetLocalPosition({0, 1, -10});
  // UpdateLayout refits the canvas to the moved camera and marks its node, but the pass that
  // follows is what clears the mark.
  lived->UpdateLayout();
  EXPECT_TRUE(lived->transform().layoutPending());
  Canvas::ForceUpdateCanvases();
  // The element is anchored at the canvas's lower left corner with an offset of (100, 250). Screen
  // and reference are both 640 x 1136, so the scale is 1 and the offset is also the expected
  // screen point, wherever the camera went.
  const Vector3 screen = camera->WorldToScreenPoint(element->transform().position());
  EXPECT_NEAR(screen.x, 100, 1e-2f);
  EXPECT_NEAR(screen.y, 250, 1e-2f);
}

}  // namespace
}  // namespace qv::platform
