// The achievement dialog's scene: the dialog kit's window with its list, and the row every category is shown in.

#include <array>
#include <string>

#include "goals/achievements/AchievementDialogManager.h"
#include "goals/achievements/AchievementNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

// Word ids for the button captions, looked up through UiWord.
constexpr int kCloseId = 71001;
constexpr int kClaimId = 33161;
constexpr int kClaimedId = 33162;

// ---- The row's sizes, by layout ----
constexpr std::array<int, 2> kNameSize{24, 25};
constexpr std::array<int, 2> kCountSize{19, 20};
// Width kept free at the right of a row for the reward and the claim, including the outer kPad. In
// portrait 164 - 14 leaves 150, exactly the claim button's width, so a smaller value would let the
// button stick out.
constexpr std::array<float, 2> kRightWidth{176, 164};
constexpr float kPad = 14;
constexpr float kRankIconSize = 26;
// Distance from one rank icon to the next: 4 more than the icon's size of 26.
constexpr float kRankIconStep = 30;
constexpr float kGaugeHeight = 14;
constexpr Vector2 kClaimSize{150, 54};
constexpr Vector2 kRewardIconSize{34, 34};
constexpr Color kRowColor = UiKit::kPaper;
constexpr Color kGaugeBack = UiKit::WithAlpha(UiKit::kNight, 0.2f);
constexpr Color kRankOff = Color(0.72f, 0.72f, 0.78f);
constexpr Color kLockShade = Color(0.55f, 0.55f, 0.6f, 0.55f);

// Pictures take no raycasts, so they do not catch touches meant for what lies under them.
Image* Picture(const std::string& name, Transform& parent, const std::string& sprite) {
  auto* image = UiKit::Node(name, parent)->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Builds the empty row and hands its parts to the AchievementNode; InstantiateNode then places it
// and calls Initialize with the data. Left and right columns are sized from the same kRightWidth,
// so they meet without overlapping.
AchievementNode* BuildNode(RectTransform& content, int layout) {
  const auto l = static_cast<std::size_t>(layout);
  Image* row = UiKit::Box("AchievementNode", content.transform(), kRowColor, false);
  Transform& inside = row->transform();
  auto* node = row->gameObject().AddComponent<AchievementNode>();
  const float right = kRightWidth[l];

  node->statusText = DialogKit::AddText(inside, "StatusText", "", kNameSize[l], DialogKit::kBodyColor);
  node->statusText->SetAlignment(TextAnchor::MiddleLeft);
  // Stretched across the row, so the width is relative to it: the text starts at 14 and, in
  // landscape, ends 176 before the right edge, where the reward column begins.
  node->statusText->rectTransform()->Place({0, 1}, {1, 1}, {kPad, -10}, {-right - kPad, 34}, {0, 1});
  node->countText = DialogKit::AddText(inside, "CountText", "", kCountSize[l], DialogKit::kBodyColor);
  node->countText->SetAlignment(TextAnchor::MiddleLeft);
  node->countText->rectTransform()->Place({0, 1}, {1, 1}, {kPad, -46}, {-right - kPad, 28}, {0, 1});

  Image* rank = Picture("RankImage", inside, "UI/MenuIcons/Achievements");
  // Measured from the bottom: 14 + 14 + 10 = 38, which puts the icon 10 above the gauge. It ends
  // at 64, and in a 146 high row the count text's lower edge is at 146 - 46 - 28 = 72.
  rank->rectTransform()->Place({0, 0}, {0, 0}, {kPad, kPad + kGaugeHeight + 10}, {kRankIconSize, kRankIconSize},
                               {0, 0});
  node->rankImage = rank;
  node->rankIconDiffX = kRankIconStep;
  node->rankEnableColor = UiKit::kGold;
  node->rankDisableColor = kRankOff;

  Image* back = UiKit::Box("Gauge", inside, kGaugeBack, false);
  back->rectTransform()->Place({0, 0}, {1, 0}, {kPad, kPad}, {-right - kPad, kGaugeHeight}, {0, 0});
  Image* bar = UiKit::Box("GaugeBar", back->transform(), UiKit::kMint, false);
  // Fills the whole back at first. The pivot is at the left edge, so a change of its width or X
  // scale leaves the left end in place.
  bar->rectTransform()->Place({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0.5f});
  auto* gauge = back->gameObject().AddComponent<GaugeX>();
  gauge->gauge = bar->rectTransform();
  node->gauge = gauge;

  // The reward and the claim, at the right.
  auto* side = UiKit::Node("Reward", inside);
  // Its right edge keeps kPad from the row's edge and its width is right - kPad, 162 in landscape,
  // so its left edge lies where the texts end.
  side->Place({1, 0}, {1, 1}, {-kPad, 0}, {right - kPad, 0}, {1, 0.5f});
  Image* icon = Picture("BonusIcon", side->transform(), "UI/CurrencyIcons/Gem");
  // Icon and text share the line at the top: the icon covers -45 to -11 around the column's centre
  // and the text -9 to 81.
  icon->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {-28, -10}, kRewardIconSize, {0.5f, 1});
  node->bonusIcon = icon;
  node->bonusText = DialogKit::AddText(side->transform(), "BonusText", "", kNameSize[l], DialogKit::kBodyColor);
  node->bonusText->SetAlignment(TextAnchor::MiddleLeft);
  node->bonusText->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {36, -10}, {90, kRewardIconSize.y}, {0.5f, 1});
  Button* claim = DialogKit::CaptionButton(side->transform(), "ClaimButton", UiKit::UiWord(kClaimId),
                                           DialogKit::ButtonRole::Yes, 24);
  claim->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 10}, kClaimSize, {0.5f, 0});
  node->button = claim;
  // A child of the button stretched over it, so it shades the claim and moves with it.
  Image* lock = UiKit::Box("LockObject", claim->transform(), kLockShade, false);
  lock->rectTransform()->Stretch();
  node->lockObject = &lock->gameObject();
  Text* done = DialogKit::AddText(side->transform(), "CompletedObject", UiKit::UiWord(kClaimedId), 22, UiKit::kInk);
  // Same place and size as the claim button, so the two states can take turns there. It starts
  // inactive, which keeps a new row from showing both.
  done->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 10}, kClaimSize, {0.5f, 0});
  node->completedObject = &done->gameObject();
  done->gameObject().SetActive(false);
  return node;
}

}  // namespace

void BuildAchievementDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "AchievementDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::AchievementDialog)),
                           .withList = true,
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {860, 600},
                           .portraitSize = {600, 960}});
  // One manager serves both windows. The row template and the contents have to be set before its
  // Start runs, since CreateScroll passes over a layout that lacks either.
  auto* dialog = GameObject::Create("AchievementDialogManager")->AddComponent<AchievementDialogManager>();
  dialog->achievementNodeTemplate = BuildNode;
  for (int layout : {kLandscape, kPortrait}) {
    const DialogWindow& w = view.windows[static_cast<std::size_t>(layout)];
    dialog->contentArray[static_cast<std::size_t>(layout)] = w.listContent;
    // The list takes the whole window under the title: it grows up into the body's place.
    const float bodyHeight = w.body->rectTransform()->rect().height + kPad;
    w.body->gameObject().SetActive(false);
    for (Transform* child : w.window->transform().children()) {
      const std::string& name = child->gameObject().name();
      if (name != "List" && name != "ListWell") continue;
      auto* rect = child->gameObject().GetComponent<RectTransform>();
      // The list and its well grow by the same amount, so they keep fitting each other: a body 60
      // high adds 60 + 14 = 74 to both. They are found by name, so renaming them in the dialog kit
      // would leave them at their old size.
      rect->SetSizeDelta(rect->sizeDelta() + Vector2(0, bodyHeight));
    }
    // The name has to match the button given to Build above. Both windows have their own close
    // button, and both lead to the same dialog.
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnCloseButton(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
