/*
 * Builds the story and ending scenes in code: a full-screen window that takes taps, picture cards
 * timed by animation clips, and a timeline whose event tells the manager that the show is over.
 * Both builders follow the same order: screen, manager, timeline, cards, extra parts, then a
 * layout callback. MakeCard creates a card without its final places, and PlaceCard supplies them
 * for portrait or landscape, so the layout has to be applied once before the cards look right.
 * Cards run on their own clips, all timed from the same PictureSeconds.
 */
#include "presentation/story/StoryScene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "presentation/art/Painter.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/art/StoryArt.h"
#include "presentation/story/EndingManager.h"
#include "presentation/story/StoryManager.h"

namespace qv {

using namespace qv::platform;
using namespace qv::ScreenParts;

namespace {

const Color kNight(0.10f, 0.08f, 0.16f);
const Color kCaptionText(1.0f, 0.98f, 0.94f);
const Color kCaptionBox(0.10f, 0.08f, 0.16f, 0.72f);
const Color kSkipColor(0.55f, 0.50f, 0.66f);
const Color kFrameColor(1.0f, 0.96f, 0.88f);
constexpr int kCaptionSize = 30;
constexpr int kPortraitCaptionSize = 32;

// A picture of the story or the ending: the drawn one of the build's art ("Story/StoryPanel0"), or the one painted
// in code when the art is not there.
SpritePtr PanelPicture(const char* name, int index, SpritePtr (*painted)(int)) {
  // The painter is called only when the lookup gives null, so the index has to be valid for both
  // sources.
  if (SpritePtr drawn = Sprite::Find(std::string("Story/") + name + std::to_string(index))) return drawn;
  return painted(index);
}

// A picture in its frame with the caption under it; returns the picture's root (faded by its own animator).
struct PictureCard {
  RectTransform* root;
  RectTransform* frame;
  RectTransform* caption;
  RectTransform* captionBox;
};

// A soft rounded panel of exactly the size it is shown at (so its corners stay round).
SpritePtr PanelSprite(Vector2 size, float radius, Color color) {
  // The key holds every value that shapes the picture, so two panels that differ in size, radius
  // or colour never share one key. A new drawing parameter has to go into it as well.
  const std::string key =
      fmt::format("Panel{}x{}r{}/{},{},{},{}", size.x, size.y, radius, color.r, color.g, color.b, color.a);
  return Painter::Kept(key, int(size.x), int(size.y), "Panel",
                       [size, radius, color](Painter& p) { p.RoundedRect(0, 0, size.x, size.y, radius, color); });
}

constexpr Vector2 kLandscapeFrame{840, 476}, kPortraitFrame{608, 346};
constexpr Vector2 kLandscapeCaptionBox{1000, 104}, kPortraitCaptionBox{600, 230};

// Times are seconds from the start of the scene's clips. An end of zero or less means that the
// picture stays. The frame, box and text get neither place nor final sprite here; PlaceCard does
// that, and may do it again whenever the shape changes.
PictureCard MakeCard(Transform& parent, int index, SpritePtr picture, const std::string& caption, float start,
                     float end, float fade) {
  auto* root = GameObject::Create("Picture" + std::to_string(index), &parent);
  auto* rootRect = root->AddComponent<RectTransform>();
  rootRect->Stretch();
  AnimationClip show("Show", StoryScene::StorySeconds);
  // The clip has to outlast the fades it carries. With end 12 it lasts 12.5 seconds; with end -1,
  // start 10 and fade 1 it lasts 71, long enough to hold the last picture.
  show.length = end > 0 ? end + 0.5f : start + fade + 60;
  show.Track(AnimatedProperty::Alpha, ShownBetween(start, end, fade));
  PlayClip(*root, show);

  auto* frame = Picture("Frame", root->transform(), nullptr, kFrameColor);
  // The mask cuts off what the drift pushes past the frame: in landscape the image is 824 wide
  // inside 840, and at scale 1.06 it reaches about 873.
  frame->gameObject().AddComponent<RectMask2D>();
  auto* image = Picture("Image", frame->transform(), std::move(picture));
  // Anchored to the frame's corners and 16 smaller each way, the image follows the frame's size in
  // both layouts and leaves a border visible.
  image->rectTransform()->Place({0, 0}, {1, 1}, {0, 0}, {-16, -16});
  // A slow drift closer while the picture shows.
  AnimationClip drift("Drift", show.length);
  // A picture without an end drifts for 8 seconds and then has reached its full scale.
  drift.Track(AnimatedProperty::Scale, AnimationCurve::Linear(start, 1.0f, end > 0 ? end : start + 8, 1.06f));
  PlayClip(image->gameObject(), drift);

  auto* box = Picture("CaptionBox", root->transform(), nullptr, kCaptionBox);
  auto* text = Label("Caption", root->transform(), caption, kCaptionSize, kCaptionText);
  text->SetLineSpacing(1.15f);
  return {rootRect, frame->rectTransform(), text->rectTransform(), box->rectTransform()};
}

// Sets everything that depends on the screen's shape, including the font size in both branches, so
// it can be repeated in any order of turns without leaving values of the other shape behind.
void PlaceCard(const PictureCard& card, bool portrait) {
  Vector2 box = portrait ? kPortraitCaptionBox : kLandscapeCaptionBox;
  card.frame->GetComponent<Image>()->SetSprite(
      PanelSprite(portrait ? kPortraitFrame : kLandscapeFrame, 14, kFrameColor));
  // The frame's sprite already has its colour painted in, so the tint from MakeCard is reset to
  // white; otherwise the colour would be applied twice. The caption box does the reverse: a white
  // sprite, tinted with the translucent colour it was created with.
  card.frame->GetComponent<Image>()->SetColor(Color::White());
  card.captionBox->GetComponent<Image>()->SetSprite(PanelSprite(box, 24, Color::White()));
  if (portrait) {
    // Frame and box are placed by their centres. In portrait the frame spans -3 to 343 and the box
    // -265 to -35, leaving 32 between them; in landscape the gap is 18. A change of size needs the
    // offsets checked again.
    card.frame->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 170}, kPortraitFrame);
    card.captionBox->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, box);
    card.caption->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, {540, 210});
    card.caption->GetComponent<Text>()->SetFontSize(kPortraitCaptionSize);
  } else {
    card.frame->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 62}, kLandscapeFrame);
    card.captionBox->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -246}, box);
    card.caption->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -246}, {940, 96});
    card.caption->GetComponent<Text>()->SetFontSize(kCaptionSize);
  }
}

// The full-screen window that takes the taps, with the canvas and the timeline object.
struct Screen {
  Canvas* canvas;
  Transform* root;
  Button* window;
};

Screen MakeScreen(const std::string& name) {
  MainCamera(kNight);
  Canvas* canvas = FullCanvas(name);
  auto* window = Picture("Window", canvas->transform(), nullptr, kNight);
  window->rectTransform()->Stretch();
  // The window is the backdrop and also the parent of the cards, so it must accept taps itself.
  // The button's transition is off to keep a tap from tinting the whole screen.
  window->SetRaycastTarget(true);
  auto* button = window->gameObject().AddComponent<Button>();
  button->SetTransition(Selectable::Transition::None);
  return {canvas, &window->transform(), button};
}

}  // namespace

void StoryScene::Build(Scene) {
  Screen screen = MakeScreen("StoryCanvas");
  auto* manager = screen.canvas->gameObject().AddComponent<StoryManager>();

  auto* timeline = GameObject::Create("Timeline", &screen.canvas->transform());
  timeline->AddComponent<RectTransform>();
  AnimationClip story("Story", StorySeconds);
  // The name must equal the string StoryManager::Awake registers, or the story never leaves by
  // itself. Awake attaches its handler only if the animator is set by then.
  story.Event(1.0f, "OnTransitionToMain");
  manager->animator = PlayClip(*timeline, story);

  std::vector<PictureCard> cards;
  for (int i = 0; i < StoryArt::StoryPanelCount; ++i) {
    float start = float(i) * PictureSeconds;
    // Each picture ends where the next begins; the last gets -1 and stays until the scene fades.
    // With three pictures of 5 seconds they show at 0 to 5, 5 to 10, and from 10 on. CaptionIds
    // needs an entry for each picture.
    float end = i + 1 < StoryArt::StoryPanelCount ? start + PictureSeconds : -1;
    cards.push_back(MakeCard(*screen.root, i, PanelPicture("StoryPanel", i, StoryArt::StoryPanel), Word(CaptionIds[i]),
                             start, end, PictureFadeSeconds));
  }

  Button* skip = PillButton("SkipButton", *screen.root, UiWord(SkipTextId) + "  ▶▶", {210, 66}, kSkipColor, 28);
  skip->onClick().AddListener([manager] { manager->OnSkip(); });
  // Starts hidden, since StoryManager reads the button's active state to decide whether the back
  // key reveals it or skips.
  skip->gameObject().SetActive(false);
  manager->skipButton = &skip->gameObject();
  screen.window->onClick().AddListener([manager] { manager->OnTapWindow(); });

  auto* layout = screen.canvas->gameObject().AddComponent<ShapeLayout>();
  layout->canvas = screen.canvas;
  RectTransform* skipRect = skip->GetComponent<RectTransform>();
  // The list is captured by copy because the local vector is gone when the callback runs later.
  // The pointers inside refer to objects under the same canvas as the layout.
  layout->apply = [cards, skipRect](bool portrait) {
    for (const auto& card : cards) PlaceCard(card, portrait);
    skipRect->Place({1, 1}, {1, 1}, portrait ? Vector2(-125, -70) : Vector2(-130, -52), {210, 66});
  };
  layout->Apply();
}

void EndingScene::Build(Scene) {
  Screen screen = MakeScreen("EndingCanvas");
  auto* manager = screen.canvas->gameObject().AddComponent<EndingManager>();

  auto* timeline = GameObject::Create("Timeline", &screen.canvas->transform());
  timeline->AddComponent<RectTransform>();
  AnimationClip ending("Ending", EndingSeconds);
  ending.Event(1.0f, "OnEndEnding");
  manager->animator = PlayClip(*timeline, ending);

  std::vector<PictureCard> cards;
  // Unlike the story, every picture here has an end, to clear the screen for the credits. The
  // credits' start is written as 3 * PictureSeconds, so a change in the number of pictures has to
  // be carried over there.
  for (int i = 0; i < StoryArt::EndingPanelCount; ++i) {
    float start = float(i) * PictureSeconds;
    cards.push_back(MakeCard(*screen.root, i, PanelPicture("EndingPanel", i, StoryArt::EndingPanel),
                             Word(CaptionIds[i]), start, start + PictureSeconds, PictureFadeSeconds));
  }

  // The credits roll up the screen after the pictures.
  float creditsStart = 3 * PictureSeconds;
  auto* credits = GameObject::Create("Credits", screen.root);
  auto* creditsRect = credits->AddComponent<RectTransform>();
  creditsRect->Stretch();
  AnimationClip roll("Roll", EndingSeconds + 1);
  roll.Track(AnimatedProperty::Alpha, ShownBetween(creditsStart, creditsStart + CreditsSeconds, 0.6f));
  // The whole group moves as one, from 760 below its place to 760 above, and passes its laid-out
  // position halfway. Over 20 seconds that would be 76 units a second; longer credits need a
  // larger range or more time.
  roll.Track(AnimatedProperty::OffsetY, AnimationCurve::Linear(creditsStart, -760, creditsStart + CreditsSeconds, 760));
  PlayClip(*credits, roll);
  auto* mibo = Picture("Mibo", credits->transform(), StoryArt::Mibo(StoryArt::MiboPose::Happy, 120));
  mibo->SetPreserveAspect(true);
  mibo->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 370}, {228, 228});
  std::string rollText = "<size=44><b>QUORVANE</b></size>\n\n";
  const char* const names[6] = {"The Quorvane Team",
                                "The Quorvane Team",
                                "The Quorvane Team",
                                "The Quorvane Team",
                                "SDL2 · Box2D · OpenSSL · zlib · pugixml\nnlohmann/json · fmt · "
                                "spdlog · CLI11 · SQLite\nNoto Sans CJK · DejaVu",
                                ""};
  // Headings and names are paired by index, so both lists must keep the same order and at least
  // six entries. An entry without text adds only its heading and a blank line.
  for (int i = 0; i < 6; ++i) {
    rollText += "<color=#ffc870>" + UiWord(CreditHeadingIds[i]) + "</color>\n";
    if (*names[i]) rollText += std::string(names[i]) + "\n";
    rollText += "\n";
  }
  auto* creditsText = Label("CreditsText", credits->transform(), rollText, 28, kCaptionText, TextAnchor::UpperCenter);
  creditsText->SetSupportRichText(true);
  // The text may run past its 700-high box, so added credits are not cut off at the bottom.
  creditsText->SetVerticalOverflow(VerticalWrapMode::Overflow);
  creditsText->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {900, 700});

  // The closing words stay once the roll is over.
  auto* thanks = GameObject::Create("Thanks", screen.root);
  thanks->AddComponent<RectTransform>()->Stretch();
  AnimationClip thanksClip("Thanks", EndingSeconds + 1);
  // Begins to appear at the moment the roll's alpha track ends, and the -1 keeps it on screen.
  thanksClip.Track(AnimatedProperty::Alpha, ShownBetween(creditsStart + CreditsSeconds, -1, 1.0f));
  PlayClip(*thanks, thanksClip);
  auto* thanksMibo = Picture("Mibo", thanks->transform(), StoryArt::Mibo(StoryArt::MiboPose::Divine, 150));
  thanksMibo->SetPreserveAspect(true);
  thanksMibo->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {390, 390});
  auto* thanksText = Label("ThanksText", thanks->transform(), Word(ThanksId), 48, Color(1.0f, 0.86f, 0.5f));
  thanksText->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {900, 80});

  // "Tap to return to the title", blinking, once the roll has ended.
  auto* prompt = Label("TapPrompt", *screen.root, UiWord(TapToTitleTextId), 30, kCaptionText);
  AnimationClip blink("Blink", 1.6f, true);
  // The curve starts and ends at 1, so the loop restarts without a jump.
  blink.Track(AnimatedProperty::Alpha, AnimationCurve({{0, 1}, {0.8f, 0.25f}, {1.6f, 1}}));
  PlayClip(prompt->gameObject(), blink);
  // Hidden until EndingManager::OnEndEnding switches it on. Taps reach the manager before that,
  // but it ignores them while isEnding holds.
  prompt->gameObject().SetActive(false);
  manager->tapPrompt = &prompt->gameObject();
  screen.window->onClick().AddListener([manager] { manager->OnTapWindow(); });

  auto* layout = screen.canvas->gameObject().AddComponent<ShapeLayout>();
  layout->canvas = screen.canvas;
  RectTransform* promptRect = prompt->rectTransform();
  // Only the cards and the prompt depend on the screen's shape; credits and closing words keep
  // their centred places. The prompt hangs from the bottom edge, 120 up in portrait and 60 in
  // landscape.
  layout->apply = [cards, promptRect](bool portrait) {
    for (const auto& card : cards) PlaceCard(card, portrait);
    promptRect->Place({0.5f, 0}, {0.5f, 0}, {0, portrait ? 120.0f : 60.0f}, {600, 50});
  };
  layout->Apply();
}

}  // namespace qv
