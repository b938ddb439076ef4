// The layout checks on a small screen of planted faults: each fault is reported on its element, and a screen
// built as the game builds its screens reports none.
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/LayoutCheck.h"
#include "platform/HeadlessScreen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/UiKit.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::testing;

namespace {

class LayoutCheckTest : public qv::platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f));
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->SetReferenceResolution({640, 1136});
    root = &canvasObject->transform();
  }
  RectTransform& Node(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    auto* object = GameObject::Create(name, parent ? parent : root);
    return object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
  Image& Panel(const std::string& name, Vector2 position, Vector2 size, Color color, Transform* parent = nullptr) {
    auto* image = Node(name, position, size, parent).gameObject().AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *image;
  }
  Text& Label(const std::string& name, const std::string& words, Vector2 position, Vector2 size, Color color,
              Transform* parent = nullptr) {
    auto* text = Node(name, position, size, parent).gameObject().AddComponent<Text>();
    text->SetText(words);
    text->SetFont(Font::Load("Fonts/calibri"));
    text->SetFontSize(24);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return *text;
  }
  Button& PressButton(const std::string& name, Vector2 position, Vector2 size) {
    Image& face = Panel(name, position, size, Color(1, 0.66f, 0.3f));
    face.SetRaycastTarget(true);
    auto* button = face.gameObject().AddComponent<Button>();
    button->SetTargetGraphic(&face);
    return *button;
  }
  std::vector<LayoutFault> Check() {
    Redraw();
    return CheckLayout(*display);
  }
  static bool Reports(const std::vector<LayoutFault>& faults, const std::string& check, const std::string& name) {
    return std::any_of(faults.begin(), faults.end(), [&](const LayoutFault& f) {
      return f.check == check && f.path.size() >= name.size() &&
             f.path.compare(f.path.size() - name.size(), name.size(), name) == 0;
    });
  }
  Transform* root = nullptr;
};

TEST_F(LayoutCheckTest, AWellBuiltScreenHasNoFault) {
  Panel("Panel", {0, 0}, {600, 600}, Color(0.96f, 0.97f, 1));
  Label("Title", "Settings", {0, 200}, {400, 50}, Color(0.23f, 0.18f, 0.29f));
  Label("Line", "Sound and music", {0, 120}, {400, 50}, Color(0.23f, 0.18f, 0.29f));
  PressButton("Close", {0, -150}, {200, 80});
  Label("CloseLabel", "Close", {0, -150}, {200, 80}, Color(0.23f, 0.18f, 0.29f));
  // A white caption with its drop shadow on a dark band: the shadow is part of what lies behind.
  Panel("Band", {0, 40}, {400, 60}, Color(0.18f, 0.18f, 0.32f));
  Label("CaptionShadow", "Missions", {2, 38}, {300, 50}, Color(0.18f, 0.18f, 0.32f, 0.85f));
  Label("Caption", "Missions", {0, 40}, {300, 50}, Color::White());
  // A control and a text under a solid panel drawn after them are out of sight, so nothing to check.
  PressButton("Hidden", {0, -350}, {200, 80});
  Label("HiddenLabel", "Hidden", {0, -350}, {200, 80}, Color(0.9f, 0.9f, 0.9f));
  Panel("Cover", {0, -350}, {300, 120}, Color(0.96f, 0.97f, 1));
  auto faults = Check();
  EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// An explanation opened over a dialog: what its shade dims lies behind it, and its own panel is checked as any.
TEST_F(LayoutCheckTest, AModalShadeLeavesWhatItDimsOutOfTheCheck) {
  Panel("Band", {0, 300}, {600, 80}, Color(0.18f, 0.18f, 0.32f));
  Label("Behind", "Buy 100", {0, 300}, {300, 50}, Color(0.23f, 0.18f, 0.29f));
  PressButton("Close", {0, 450}, {80, 80});
  Panel("Shade", {0, 0}, {640, 1136}, Color(0.18f, 0.18f, 0.32f, 0.5f)).SetRaycastTarget(true);
  Panel("Explanation", {0, 0}, {480, 320}, Color(0.96f, 0.97f, 1));
  Label("Words", "Hang your outfits here", {0, 40}, {400, 50}, Color(0.23f, 0.18f, 0.29f));
  Label("Faint", "Tap to close", {0, -40}, {400, 50}, Color(0.9f, 0.9f, 0.95f));
  auto faults = Check();
  EXPECT_TRUE(Reports(faults, "contrast", "Faint")) << Describe(faults);
  EXPECT_EQ(faults.size(), 1u) << Describe(faults);
}

TEST_F(LayoutCheckTest, EachPlantedFaultIsReportedOnItsElement) {
  Panel("Panel", {0, 0}, {640, 1136}, Color(0.96f, 0.97f, 1));
  // A long text in a rect made for a short one: it wraps onto lines its rect cannot show.
  Label("Long", "Doubles the points of every enemy until your next reincarnation", {0, 450}, {200, 40},
        Color(0.23f, 0.18f, 0.29f));
  // Dark on dark.
  Panel("DarkBand", {0, 300}, {600, 80}, Color(0.18f, 0.18f, 0.32f));
  Label("DarkText", "Skill name", {0, 300}, {300, 50}, Color(0.23f, 0.18f, 0.29f));
  // Two texts on one place.
  Label("First", "Stage 12", {-40, 150}, {300, 50}, Color(0.23f, 0.18f, 0.29f));
  Label("Second", "Boss 0.0", {40, 160}, {300, 50}, Color(0.23f, 0.18f, 0.29f));
  // A button under a see-through layer that takes its touch.
  PressButton("Buy", {0, 0}, {200, 80});
  Panel("Veil", {0, 0}, {240, 100}, Color(0.4f, 0.8f, 0.7f, 0.3f)).SetRaycastTarget(true);
  // A text that runs past the screen's edge, and one cut by the mask of its list.
  Label("Edge", "Opens at Lv 50", {300, -200}, {260, 50}, Color(0.23f, 0.18f, 0.29f))
      .SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  RectTransform& list = Node("List", {0, -400}, {200, 100});
  list.gameObject().AddComponent<RectMask2D>();
  Label("Row", "A row's name too long for its list", {0, 0}, {180, 50}, Color(0.23f, 0.18f, 0.29f), &list.transform())
      .SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // A close button lying on the end of a name plate.
  Panel("Plate", {0, -100}, {400, 50}, Color(0.18f, 0.18f, 0.32f));
  Label("PlateName", "Meadow Guardian", {0, -100}, {300, 50}, Color::White());
  PressButton("Cross", {105, -100}, {56, 56});

  auto faults = Check();
  const std::vector<std::pair<std::string, std::string>> expected{
      {"fit", "Long"},  {"contrast", "DarkText"}, {"overlap", "Second"},  {"covered", "Buy"},
      {"clip", "Edge"}, {"clip", "Row"},          {"under", "PlateName"},
  };
  for (const auto& [check, name] : expected)
    EXPECT_TRUE(Reports(faults, check, name)) << check << " on " << name << " not reported; got:\n" << Describe(faults);
  // Nothing else is blamed.
  for (const LayoutFault& f : faults)
    EXPECT_TRUE(
        std::any_of(expected.begin(), expected.end(), [&](const auto& e) { return Reports({f}, e.first, e.second); }))
        << "unexpected: " << Describe({f});
}

// The palette's promise: ink on every light or bright face, white on night, each at 4.5:1.
TEST(ContrastRatio, ThePalettesTextsReadOnTheFacesTheyAreMadeFor) {
  using namespace qv::UiKit;
  const struct {
    const char* pair;
    Color text, face;
  } cases[] = {
      {"ink on paper", kInk, kPaper},
      {"ink on gold", kInk, kGold},
      {"ink on orange", kInk, kOrange},
      {"ink on mint", kInk, kMint},
      {"ink on coral (a gauge's fill)", kInk, kCoral},
      {"ink on the track (its empty part)", kInk, kTrack},
      {"ink on a disabled face", kInk, kDisabledTint},
      {"hint on paper", kHintInk, kPaper},
      {"white on night", kOnDark, kNight},
  };
  for (const auto& c : cases) EXPECT_GE(ContrastRatio(c.text, c.face), 4.5) << c.pair;
}

TEST(ContrastRatio, MatchesTheKnownRatios) {
  EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(Color::White(), Color::White()), 1.0, 0.01);
  EXPECT_NEAR(ContrastRatio(Color(0.4627f, 0.4627f, 0.4627f), Color::White()), 4.54, 0.02);  // #767676
}

}  // namespace
