/*
 * Shows one accessory with its level, status and sale preview, and sells it at most once per
 * opening. ShowDialog hands the row and level over through the local cache, and Start reads them
 * and fills every text and icon for both layouts. Sell locks the dialog, starts the icon animation
 * and leaves the sale itself to the accessory manager. The builder at the end creates the two
 * windows and fills the arrays that Start and Sell walk through, landscape first and portrait
 * second.
 */
#include "growth/accessory/ReincarnationAccessoryDetailsDialogManager.h"

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/PowerUpCategoryExtension.h"
#include "presentation/localization/StatusText.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "rules/StatusType.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using namespace platform;

namespace {

constexpr GameScenes kScene = GameScenes::ReincarnationAccessoryDetailsDialog;
using Dialog = ReincarnationAccessoryDetailsDialogManager;

// The fallback is used only when no language manager exists; a word the manager returns is passed
// on as it is.
std::string UiText(int id, std::string fallback) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : fallback;
}

std::string Word(int id) { return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(id) : ""; }

std::string ToLocalizeInt(const InfiniteFloat& value) { return GameLogic::LocalizeInt(value); }

// Writes one text to each layout's copy, so landscape and portrait stay alike; null entries are
// skipped.
template <class T>
void SetAll(const std::vector<Ref<T>>& texts, const std::string& text) {
  for (const auto& shown : texts)
    if (shown) shown->SetText(text);
}

}  // namespace

void Dialog::ShowDialog(const ReincarnationAccessoryData& data, int level) {
  // The row is copied into shared ownership because the callback and the cache may outlive the
  // caller's reference.
  auto row = std::make_shared<const ReincarnationAccessoryData>(data);
  DialogScene::Show(kScene, [row, level] {
    LocalCacheManager::Save(ReincarnationAccessoryDataTag, row);
    LocalCacheManager::Save(ReincarnationAccessoryLevelTag, level);
  });
}

// With a limit of 10, level 9 shows the values at 9 and 10, while level 10 shows only its own
// value in the maxStatus format. With a limit of 0, level 10 still shows the values at 10 and 11.
std::string Dialog::StatusLine(const ReincarnationAccessoryData& data, int level, const StatusFormats& formats) {
  const auto category = static_cast<PowerUpCategory>(data.powerUpCategory);
  const std::string name = PowerUpCategoryExtension::ToStatusName(category);
  const auto valueAt = [&](int at) {
    return GameLogic::ToStatusString(ReincarnationAccessoryManager::StatusAt(data, at), category, true);
  };
  // A limit of 0 or less is no limit: such an accessory always has a next level.
  if (data.levelLimit <= 0 || level < data.levelLimit)
    return platform::Format(formats.status, name, valueAt(level), name, valueAt(level + 1));
  if (GameLogic::ToStatusType(category) == StatusType::Release) {
    std::string format = formats.maxStatus;
    // Such an accessory has no number to show, so each {1}, three characters long, is cut out
    // before formatting. The default "{0} {1}" becomes "{0} ", which needs the name alone.
    for (std::size_t at = format.find("{1}"); at != std::string::npos; at = format.find("{1}")) format.erase(at, 3);
    return platform::Format(format, name);
  }
  return platform::Format(formats.maxStatus, name, valueAt(level));
}

void Dialog::Start() {
  data = LocalCacheManager::Load<std::shared_ptr<const ReincarnationAccessoryData>>(ReincarnationAccessoryDataTag,
                                                                                    nullptr);
  level = LocalCacheManager::Load<int>(ReincarnationAccessoryLevelTag, 0);
  // Registered before the check for a missing row, so the back key is set up even when there is
  // nothing to show.
  RegisterBackAction();
  if (!data) {
    Log::Error("ReincarnationAccessoryDetailsDialogManager: no accessory was handed over");
    // Without a row there is nothing to sell. Sell checks data as well, so it does nothing in this
    // state.
    for (const auto& button : sellButtonArray)
      if (button) button->SetInteractable(false);
    return;
  }
  // The controller holds only the sale's animation, so the animators stay off until Sell enables
  // them.
  for (const auto& animator : iconAnimatorArray)
    if (animator) animator->SetEnabled(false);

  const StatusFormats formats{UiText(StatusTextFormatId, StatusFormats{}.status),
                              UiText(MaxStatusTextFormatId, StatusFormats{}.maxStatus)};
  // The preview counts the accessories owned, which is what the manager's sale counts as its draws.
  const InfiniteFloat refund = ReincarnationAccessoryManager::SellRefund(
      *data, level, GameDataManager::GameData().ReincarnationAccessoryCount());
  // The fee is worked out from the refund, so the refund has to be known first.
  const int fee = ReincarnationAccessoryManager::SellFeeFor(refund);

  SetAll(nameTextArray, Word(data->nameId));
  SetAll(explanationTextArray, Word(data->explanationId));
  SetAll(levelTextArray, platform::Format(UiText(LevelTextFormatId, "Lv. {0}"), level));
  SetAll(statusTextArray, StatusLine(*data, level, formats));
  SetAll(sellCostTextArray, platform::Format(UiText(SellCostTextFormatId, "{0}"), ToLocalizeInt(InfiniteFloat(fee))));
  // Cleared here because this line is filled only after a sale that returned points.
  SetAll(getReincarnationPointTextArray, std::string());
  const SpritePtr icon = ReincarnationAccessoryManager::LoadIcon(*data);
  for (const auto& image : iconArray)
    if (image) image->SetSprite(icon);
  if (data->isCanNotSell) {
    SetAll(sellResultTextArray, UiText(CanNotSellTextId, ""));
  } else {
    SetAll(sellResultTextArray, platform::Format(UiText(SellResultTextFormatId, "{0}"), ToLocalizeInt(refund)));
  }
  // A balance equal to the fee is enough: with a fee of 30, owning 30 enables the button and
  // owning 29 does not.
  const bool sellable = !data->isCanNotSell && GameMoneyWalletManager::OwnGameMoney() >= fee;
  for (const auto& button : sellButtonArray)
    if (button) button->SetInteractable(sellable);
}

// The one entry point of both layouts' sell buttons. The flag selling is set before the manager is
// called and is not set back, so each opening of the dialog makes at most one attempt.
void Dialog::Sell() {
  if (isClosing || selling || !data || data->isCanNotSell) return;
  // Everything that could start a second sale goes off before the sale itself.
  selling = true;
  for (const auto& button : sellButtonArray)
    if (button) button->SetInteractable(false);
  for (const auto& animator : iconAnimatorArray)
    if (animator) animator->SetEnabled(true);
  if (!ReincarnationAccessoryManager::ExistsInstance()) {
    Log::Error("ReincarnationAccessoryDetailsDialogManager: no accessory list to sell accessory {} from", data->id);
    return;
  }
  // The manager works out the sale from the id alone; the amount shown afterwards is the one it
  // returns, not the preview made in Start.
  const InfiniteFloat refund = ReincarnationAccessoryManager::Instance()->Sell(data->id);
  if (refund <= InfiniteFloat::Zero()) return;  // refused: nothing was returned
  SetAll(getReincarnationPointTextArray,
         platform::Format(UiText(GetReincarnationPointTextFormatId, "{0}"), ToLocalizeInt(refund)));
}

void Dialog::OnClosed() { FinishClosing(kScene); }

// ---- the scene ----

namespace {

constexpr float kIconSize = 120;
constexpr float kSoldSeconds = 0.6f;

// The icon's sale: it swells a little and fades to a ghost, then stays so.
std::shared_ptr<const AnimatorController> IconController() {
  // Built on the first call and then shared by the animators of both layouts.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("ReincarnationAccessoryDetailsIcon");
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip sold("Sold", kSoldSeconds);
    // Over 0.6 seconds the scale rises from 1 to 1.15, while the alpha track below falls from 1 to
    // 0.25.
    sold.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 1, kSoldSeconds, 1.15f));
    sold.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kSoldSeconds, 0.25f));
    // Both tracks hold the end values of Sold, 1.15 and 0.25, so the icon doesn't jump when the
    // state changes. A change to the end of Sold must be repeated here.
    AnimationClip gone("Gone", 0.05f);
    gone.Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 1.15f, 0.05f, 1.15f));
    gone.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0.25f, 0.05f, 0.25f));
    layer.AddState("Sold", sold);
    layer.AddState("Gone", gone);
    // The exit time is a share of the clip's length, so 1 lets Sold play to its end first.
    layer.AddTransition("Sold", "Gone").ExitTime(1);
    return c;
  }();
  return controller;
}

// The position and size are zero, so the anchors alone set the rectangle, as fractions of the
// parent. The lines therefore scale with the window and need no sizes of their own per layout.
Text* Line(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, int size,
           Color color = UiKit::kInk, TextAnchor alignment = TextAnchor::MiddleLeft) {
  auto* rect = UiKit::PlacedNode(name, parent, anchorMin, anchorMax, {0, 0}, {0, 0});
  return UiKit::TextOn(*rect, size, color, alignment);
}

}  // namespace

void BuildReincarnationAccessoryDetailsDialog(Scene) {
  using namespace DialogKit;
  // The body text is left empty because the loop below lays out its own content in each window.
  DialogView view = Build({.name = "ReincarnationAccessoryDetailsDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(kScene)),
                           .body = "",
                           .buttons = {{"SellButton", UiWord(Dialog::SellButtonTextId), ButtonRole::Destructive},
                                       {"CloseButton", UiWord(PlaceholderScreen::CloseTextId), ButtonRole::Close}},
                           .landscapeSize = {760, 500},
                           .portraitSize = {580, 660}});
  auto* object = GameObject::Create("ReincarnationAccessoryDetailsDialogManager");
  auto* dialog = object->AddComponent<Dialog>();
  // The order matters: index 0 of every array must be the landscape window and index 1 the
  // portrait one.
  for (int layout : {kLandscape, kPortrait}) {
    const auto& w = view.windows[static_cast<std::size_t>(layout)];
    auto* content = UiKit::Node("Content", w.window->transform());
    content->Stretch();
    // The margins are 32 at the sides, 112 below and 96 above. A window of 760 by 500 leaves 696
    // by 292 for the content, and one of 580 by 660 leaves 516 by 452.
    content->SetOffsetMin({32, 112});
    content->SetOffsetMax({-32, -96});
    auto* iconRect =
        UiKit::PlacedNode("Icon", content->transform(), {0, 1}, {0, 1}, {0, 0}, {kIconSize, kIconSize}, {0, 1});
    auto* icon = iconRect->gameObject().AddComponent<Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    dialog->iconArray.emplace_back(icon);
    dialog->iconAnimatorArray.emplace_back(iconRect->gameObject().AddComponent<Animator>(IconController()));
    // Beside the icon: the name over the level; under it the explanation and the status line.
    auto* head = UiKit::Node("Head", content->transform());
    head->Place({0, 1}, {1, 1}, {0, 0}, {0, kIconSize}, {0, 1});
    // The offsets put the left edge at 140, which is the icon's 120 and a gap of 20, and the
    // bottom edge 120 below the top, level with the icon's.
    head->SetOffsetMin({kIconSize + 20, -kIconSize});
    head->SetOffsetMax({0, 0});
    dialog->nameTextArray.emplace_back(Line("Name", head->transform(), {0, 0.5f}, {1, 1}, 30));
    dialog->levelTextArray.emplace_back(Line("Level", head->transform(), {0, 0}, {1, 0.5f}, 24));
    auto* body = UiKit::Node("Body", content->transform());
    body->Stretch();
    // The body begins 132 below the content's top, under the icon and a gap of 12. In landscape
    // that leaves 292 - 132 = 160 in height, which the lines below share by their anchors; the
    // explanation gets 0.38 of it, about 61.
    body->SetOffsetMax({0, -kIconSize - 12});
    dialog->explanationTextArray.emplace_back(
        Line("Explanation", body->transform(), {0, 0.62f}, {1, 1}, 20, UiKit::kInk, TextAnchor::UpperLeft));
    dialog->statusTextArray.emplace_back(Line("Status", body->transform(), {0, 0.45f}, {1, 0.62f}, 22));
    dialog->sellResultTextArray.emplace_back(Line("SellResult", body->transform(), {0, 0.28f}, {1, 0.45f}, 22));
    dialog->sellCostTextArray.emplace_back(Line("SellCost", body->transform(), {0, 0.12f}, {1, 0.28f}, 20));
    // The lower anchor of -0.05 lets this line reach a little below the body, by 8 units at a
    // height of 160.
    dialog->getReincarnationPointTextArray.emplace_back(Line("GetReincarnationPoint", body->transform(), {0, -0.05f},
                                                             {1, 0.12f}, 24, UiKit::kInk, TextAnchor::MiddleCenter));
    Button* sell = w.Find("SellButton");
    dialog->sellButtonArray.emplace_back(sell);
    // Both layouts call the same dialog object, so a sale started in one window also locks the
    // button of the other.
    sell->onClick().AddListener([dialog] { dialog->Sell(); });
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
