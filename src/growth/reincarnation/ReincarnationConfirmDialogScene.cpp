// The scene "ReincarnationConfirmDialog": the dialog kit's window with the point lines under the title, the
// stage-skip sale and the video choice in the middle, and "keep playing" and "rebirth" along the bottom.

#include <memory>
#include <utility>
#include <vector>

#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"

namespace qv {

using namespace qv::platform;

namespace {

// These ids follow the manager's three text formats, 28001 to 28003, so new ones must not overlap
// either group.
constexpr int kTitleId = 28004, kReincarnateId = 28005, kAdReincarnateId = 28006, kNoId = 28007, kUpgradeId = 28008,
              kSaleTitleId = 28009;

// The layout inside the window, from its top edge (the kit's header is 84 high) and its sides.
constexpr float kMargin = 28;
constexpr float kHeaderBottom = 84, kButtonRowTop = 28 + 76;  // the kit's header, and its button row from below
constexpr float kPointLineTop = 100, kPointLineHeight = 48;
constexpr float kNextLineTop = 150, kNextLineHeight = 40;
constexpr float kSaleTop = 202, kSaleHeight = 112;
constexpr float kAdTop = 330, kAdHeight = 76, kAdWidth = 440;
constexpr float kSkipLineTop = 410, kSkipLineHeight = 36;
constexpr platform::Vector2 kUpgradeButtonSize{150, 64};
constexpr float kSaleHideSeconds = 0.2f;
constexpr int kPointLineSize = 30, kLineSize = 24, kSaleTextSize = 24, kButtonTextSize = 26;
constexpr platform::Color kSaleColor{0.93f, 0.90f, 0.84f};
constexpr platform::Color kGainColor{0.85f, 0.35f, 0.20f};

// The sale panel's clips: still while on sale, faded out once a level is bought (its end hides the panel).
std::shared_ptr<const AnimatorController> SalePanelController() {
  // Built on first use and shared by the sale panels of both layouts; each panel's animator keeps
  // its own state.
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>("StageSkipUpgrade");
    made->AddTrigger("Hide");
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip idle("Idle", 1, true);
    idle.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 1));
    AnimationClip hide("Hide", kSaleHideSeconds);
    hide.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kSaleHideSeconds, 0));
    // The event's position is a fraction of the clip, not seconds: 1 is the end of a clip that
    // lasts 0.2 seconds. Earlier, it would cut the fade short.
    hide.Event(1, "OnHidden");
    layer.AddState("Idle", std::move(idle));
    layer.AddState("Hide", std::move(hide));
    // Fired by the trigger that CloseSalePanel sets; the names of the trigger, the state and the
    // event must match the strings used there and in BuildSalePanel.
    layer.AddAnyStateTransition("Hide").If("Hide");
    return made;
  }();
  return controller;
}

// Anchor and pivot are both the top centre and y grows upwards, so a distance from the top becomes
// a negative offset: top 100 gives y = -100.
RectTransform& FromTop(RectTransform& rect, float top, float width, float height) {
  return rect.Place({0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}, {0.5f, 1});
}

// Starts with a single space as its text; the manager writes the real line when the dialog opens.
Text* Line(Transform& parent, const std::string& name, float top, float width, float height, int size) {
  Text* text = DialogKit::AddText(parent, name, " ", size, DialogKit::kBodyColor);
  FromTop(*text->rectTransform(), top, width, height);
  return text;
}

// Called once per layout, and each call appends one entry to every sale array, which keeps them in
// the same landscape, portrait order.
void BuildSalePanel(ReincarnationConfirmDialogManager& dialog, Transform& inside, float width) {
  using namespace DialogKit;
  Image* panel = UiKit::Box("StageSkipUpgrade", inside, kSaleColor, true);
  FromTop(*panel->rectTransform(), kSaleTop, width, kSaleHeight);
  auto* animator = panel->gameObject().AddComponent<Animator>(SalePanelController());
  // Keeps the fade running at time scale zero; on scaled time it would never reach the event that
  // hides the panel.
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  GameObject* panelObject = &panel->gameObject();
  // The handler captures its own panel, so each layout's fade hides that panel and not the other
  // one.
  animator->AddEventHandler(&dialog, "OnHidden",
                            [panelObject](const AnimationEvent&) { panelObject->SetActive(false); });
  dialog.stageSkipUpgradeAnimatorArray.emplace_back(animator);
  Transform& t = panel->transform();

  // What is left beside the button after three gaps of 16: left edge, middle and right edge.
  // Landscape gives 704 - 150 - 48 = 506, portrait 544 - 150 - 48 = 346.
  const float textWidth = width - kUpgradeButtonSize.x - 3 * 16;
  Text* title = AddText(t, "Title", UiWord(kSaleTitleId), kSaleTextSize, kBodyColor);
  title->rectTransform()->Place({0, 1}, {0, 1}, {16, -10}, {textWidth, 40}, {0, 1});
  title->SetAlignment(TextAnchor::MiddleLeft);
  Text* level = AddText(t, "Level", " ", kSaleTextSize, kBodyColor);
  // The bottom row splits textWidth into 25% for the level, 40% for the gain and 35% for the gem
  // with its cost. The gem takes 42 of that last share, so in portrait the cost has 346 * 0.35 -
  // 42, about 79, to fit in.
  level->rectTransform()->Place({0, 0}, {0, 0}, {16, 12}, {textWidth * 0.25f, 44}, {0, 0});
  level->SetAlignment(TextAnchor::MiddleLeft);
  Text* gain = AddText(t, "Gain", " ", kSaleTextSize, kGainColor);
  gain->rectTransform()->Place({0, 0}, {0, 0}, {16 + textWidth * 0.25f, 12}, {textWidth * 0.4f, 44}, {0, 0});
  auto* gem = UiKit::Box("Gem", t, Color::White());
  gem->SetSprite(Sprite::FindOrPlaceholder("UI/CurrencyIcons/Gem"));
  gem->SetPreserveAspect(true);
  gem->rectTransform()->Place({0, 0}, {0, 0}, {16 + textWidth * 0.65f, 16}, {36, 36}, {0, 0});
  Text* cost = AddText(t, "Cost", " ", kSaleTextSize, kBodyColor);
  cost->rectTransform()->Place({0, 0}, {0, 0}, {16 + textWidth * 0.65f + 42, 12}, {textWidth * 0.35f - 42, 44}, {0, 0});
  cost->SetAlignment(TextAnchor::MiddleLeft);
  Button* buy = CaptionButton(t, "StageSkipUpgradeButton", UiWord(kUpgradeId), ButtonRole::Yes, kButtonTextSize);
  buy->gameObject().GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {-16, 0}, kUpgradeButtonSize, {1, 0.5f});
  dialog.stageSkipLevelTextArray.emplace_back(level);
  dialog.stageSkipUpgradeTextArray.emplace_back(gain);
  dialog.stageSkipUpgradeCostTextArray.emplace_back(cost);
  dialog.stageSkipUpgradeButtonArray.emplace_back(buy);
}

}  // namespace

void BuildReincarnationConfirmDialog(Scene) {
  using namespace DialogKit;
  const DialogDesign design{.name = "ReincarnationConfirmDialog",
                            .title = UiWord(kTitleId),
                            .body = " ",
                            .buttons = {{"NoButton", UiWord(kNoId), ButtonRole::No},
                                        {"ReincarnationButton", UiWord(kReincarnateId), ButtonRole::Yes}},
                            .landscapeSize = {760, 580},
                            .portraitSize = {600, 600}};
  DialogView view = Build(design);
  auto* dialog =
      GameObject::Create("ReincarnationConfirmDialogManager")->AddComponent<ReincarnationConfirmDialogManager>();
  // Without the video the point lines stand in the middle of the window's free space.
  auto pointLines = std::make_shared<std::vector<std::pair<Ref<RectTransform>, float>>>();  // each and its drop
  // The list is shared because it is still empty here: the loop below fills it, and the manager
  // calls this from Start. Each call moves the lines down by their drop again, so it must run only
  // once per dialog.
  dialog->arrangeForVariant = [pointLines](bool withVideo) {
    if (withVideo) return;
    for (const auto& [line, drop] : *pointLines)
      if (line) line->SetAnchoredPosition(line->anchoredPosition() - Vector2{0, drop});
  };
  for (std::size_t l = 0; l < view.windows.size(); ++l) {
    const DialogWindow& w = view.windows[l];
    // The margin comes off both sides: 760 - 56 = 704 in landscape, 600 - 56 = 544 in portrait.
    const float width = (l == kLandscape ? design.landscapeSize.x : design.portraitSize.x) - 2 * kMargin;
    const float height = l == kLandscape ? design.landscapeSize.y : design.portraitSize.y;
    const float linesHeight = kNextLineTop + kNextLineHeight - kPointLineTop;
    // How far the two lines move to be centred between the header and the button row. They are 90
    // high together, so landscape gives 84 + (580 - 104 - 84 - 90) / 2 - 100 = 135 and portrait
    // 145.
    const float drop = kHeaderBottom + (height - kButtonRowTop - kHeaderBottom - linesHeight) / 2 - kPointLineTop;
    Transform& inside = w.window->transform();
    // The kit's body text serves as the points line, which is why the design gives it only a space
    // as its body.
    w.body->SetFontSize(kPointLineSize);
    FromTop(*w.body->rectTransform(), kPointLineTop, width, kPointLineHeight);
    dialog->reincarnationPointTextArray.emplace_back(w.body);
    Text* nextLine = Line(inside, "NextPointLine", kNextLineTop, width, kNextLineHeight, kLineSize);
    dialog->nextReincarnationPointTextArray.emplace_back(nextLine);
    // Both lines get the same drop, so the gap between them stays as it is when they move.
    pointLines->emplace_back(w.body->rectTransform(), drop);
    pointLines->emplace_back(nextLine->rectTransform(), drop);
    BuildSalePanel(*dialog, inside, width);
    Button* ad =
        CaptionButton(inside, "AdReincarnationButton", UiWord(kAdReincarnateId), ButtonRole::Other, kButtonTextSize);
    FromTop(*ad->gameObject().GetComponent<RectTransform>(), kAdTop, kAdWidth, kAdHeight);
    ad->onClick().AddListener([dialog] { dialog->OnAdReincarnation(); });
    // Registered so that Start can hide it when no video is on offer; the button is built in
    // either case.
    dialog->adReincarnationButtonArray.emplace_back(ad);
    dialog->stageSkipTextArray.emplace_back(
        Line(inside, "StageSkipLine", kSkipLineTop, width, kSkipLineHeight, kLineSize));
    // The buttons are found by the names given in the design above, so renaming one there means
    // renaming it here.
    w.Find("ReincarnationButton")->onClick().AddListener([dialog] { dialog->OnReincarnation(); });
    w.Find("NoButton")->onClick().AddListener([dialog] { dialog->OnNo(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
