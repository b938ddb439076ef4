/*
 * Shows the current level's calendar and, when opened to receive, stamps today's day before the
 * caller's receipt runs. ShowDialog puts the mode and the callback into the local cache; the scene
 * builder creates the day nodes for both layouts and then calls Build to fill them. In receive
 * mode OnClose starts the stamp, the stamp's end event reaches OnEndReceive, which pops the back
 * action, and OnClosed finally runs the callback. The save's count has to stay unchanged until
 * then, as both the stamps and today's day are worked out from it.
 */
#include "goals/dailybonus/DailyBonusDialogManager.h"

#include <algorithm>
#include <string>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "goals/dailybonus/DailyBonusCalendar.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "rules/GameLogic.h"

namespace qv {

namespace {

using platform::Vector2;

constexpr int kTitleId = 38115;  // the settings button's word
constexpr int kReceiveButtonId = 6005;
// 14 days make two full rows in landscape; in portrait they make four, the last with two days.
constexpr int kColumns[2] = {7, 4};  // days per row: landscape, portrait
constexpr Vector2 kNodeSize[2] = {{132, 126}, {130, 148}};
constexpr float kNodeGap = 6;
constexpr float kTop = 84 + 12;  // below the header
constexpr float kLevelHeight = 40;
constexpr float kExtraHeight = 52;
// Counted up from the window's bottom, 118 in all. In landscape the days end 96 + 40 + 2 × 126 + 6
// = 394 below the top and the extras begin at 600 - 118 - 52 = 430; in portrait these are 746 and
// 830. Larger nodes or more rows use up that gap.
constexpr float kExtraBottom = 28 + 76 + 14;  // above the buttons
constexpr int kLevelTextSize = 28;
constexpr int kDayTextSize = 20;
constexpr int kBonusTextSize = 22;
constexpr int kExtraTextSize = 22;
constexpr float kIconSize = 60;
constexpr float kStampSize[2] = {86, 104};  // landscape, portrait: inside a day's box
constexpr float kExtraIconSize = 36;
// BuildNode copies this order into the node's iconArray, so a position here is the icon's index
// there.
constexpr const char* kIconArt[5] = {"UI/DailyBonus/Point", "UI/DailyBonus/Gem", "UI/DailyBonus/Bomb",
                                     "UI/DailyBonus/CostumeTicket", "UI/DailyBonus/RouletteChance"};
constexpr const char* kStampArt = "UI/DailyBonus/Stamp";
// Same order as the `texts` array in BuildExtraPanel; reorder both or an amount appears beside the
// wrong icon.
constexpr const char* kExtraIconArt[4] = {"UI/CurrencyIcons/Gem", "UI/CurrencyIcons/ReincarnationPoint",
                                          "UI/CurrencyIcons/Point", "UI/ItemIcons/AutoTap"};

void PlayButtonSound() {
  if (auto* sound = SoundManager::Instance()) sound->PlaySE(std::string(SoundPaths::ButtonTouch));
}

platform::Image* Icon(const std::string& name, platform::Transform& parent, const char* art, Vector2 position,
                      float size) {
  auto* image = UiKit::Box(name, parent, {1, 1, 1});
  image->SetSprite(platform::Sprite::FindOrPlaceholder(art));
  image->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
  return image;
}

// `day` is 0-based here, while the node's name counts from 1. Every icon and the stamp are created
// at once, as children of the day's box.
DailyBonusNode* BuildNode(platform::Transform& parent, int layout, int day) {
  const Vector2 size = kNodeSize[layout];
  auto* back = UiKit::Box("Day" + std::to_string(day + 1), parent, UiKit::kPaper);
  auto* rect = back->rectTransform();
  const int column = day % kColumns[layout], row = day / kColumns[layout];
  const float width = kColumns[layout] * size.x + (kColumns[layout] - 1) * kNodeGap;
  // Centres the grid on the window. In landscape the width is 7 × 132 + 6 × 6 = 960, so column 0
  // is centred at -480 + 66 = -414 and column 3 at 0. Day index 7 opens row 1, whose top is 96 +
  // 40 + 132 = 268 below the window's top.
  rect->Place(
      {0.5f, 1}, {0.5f, 1},
      {-width / 2 + size.x / 2 + column * (size.x + kNodeGap), -kTop - kLevelHeight - row * (size.y + kNodeGap)}, size,
      {0.5f, 1});
  auto* node = back->gameObject().AddComponent<DailyBonusNode>();
  for (int i = 0; i < 5; ++i)
    node->iconArray[i] = Icon("Icon" + std::to_string(i), rect->transform(), kIconArt[i], {0, 2}, kIconSize);
  auto* dayPlace = UiKit::Node("DayText", rect->transform());
  // The anchors span the box's full width, so -8 is relative to it and leaves a margin of 4 on
  // each side.
  dayPlace->Place({0, 1}, {1, 1}, {0, -4}, {-8, 28}, {0.5f, 1});
  node->dayText = UiKit::TextOn(*dayPlace, kDayTextSize, UiKit::kInk);
  auto* bonusPlace = UiKit::Node("BonusText", rect->transform());
  bonusPlace->Place({0, 0}, {1, 0}, {0, 4}, {-8, 30}, {0.5f, 0});
  node->bonusText = UiKit::TextOn(*bonusPlace, kBonusTextSize, UiKit::kInk);
  auto* stamp = Icon("ReceivedStamp", rect->transform(), kStampArt, {0, 0}, kStampSize[layout]);
  auto* animator = stamp->gameObject().AddComponent<platform::Animator>(DailyBonusNode::StampController());
  // Unscaled time keeps the stamp running when the game's time scale is 0; receiving waits for the
  // animation's end event, which would otherwise not come.
  animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
  node->receivedAnimator = animator;
  // Hidden when built; the node's own code brings it out.
  stamp->gameObject().SetActive(false);
  return node;
}

void BuildExtraPanel(DailyBonusDialogManager& dialog, platform::RectTransform& window, int layout, float width) {
  auto* panel =
      UiKit::Box("ReincarnationAccessoryBonusPanel", window.transform(), UiKit::WithAlpha(UiKit::kGold, 0.35f));
  panel->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, kExtraBottom}, {width, kExtraHeight}, {0.5f, 0});
  dialog.reincarnationAccessoryBonusPanelArray[layout] = &panel->gameObject();
  // Pointers to the dialog's fields, so that the loop below can fill four separately named arrays
  // by index.
  std::array<platform::Ref<platform::Text>*, 4> texts{
      &dialog.reincarnationAccessoryBonusGameMoneyArray[layout],
      &dialog.reincarnationAccessoryBonusReincarnationPointArray[layout],
      &dialog.reincarnationAccessoryBonusPointArray[layout], &dialog.reincarnationAccessoryBonusAutoTapArray[layout]};
  // Four equal slots: a width of 960 gives 240 each, centred at 120, 360, 600 and 840 from the
  // panel's left edge.
  const float slot = width / 4;
  for (int i = 0; i < 4; ++i) {
    auto* entry = UiKit::Node("Extra" + std::to_string(i), panel->transform());
    entry->Place({0, 0.5f}, {0, 0.5f}, {slot * i + slot / 2, 0}, {slot - 8, kExtraHeight}, {0.5f, 0.5f});
    Icon("Icon", entry->transform(), kExtraIconArt[i], {-slot / 2 + 4 + kExtraIconSize / 2, 0}, kExtraIconSize);
    auto* place = UiKit::Node("Text", entry->transform());
    // The text is 48 narrower than its entry and moved 22 to the right, which clears the 36-wide
    // icon at the left.
    place->Place({0, 0}, {1, 1}, {kExtraIconSize / 2 + 4, 0}, {-kExtraIconSize - 12, 0});
    auto* text = UiKit::TextOn(*place, kExtraTextSize, UiKit::kInk, platform::TextAnchor::MiddleLeft);
    *texts[i] = text;
    entry->gameObject().SetActive(true);
    // The entry hides with its text.
    text->gameObject().SetActive(true);
  }
}

// Switches the text's parent entry, so the icon goes with the amount. A hidden entry keeps its old
// text.
void ShowExtra(const platform::Ref<platform::Text>& text, bool shown, const std::string& amount) {
  if (!text) return;
  if (auto* entry = text->gameObject().transform().parent()) entry->gameObject().SetActive(shown);
  if (shown) text->SetText(platform::Format(UiKit::UiWord(DailyBonusDialogManager::AddBonusTextFormatId), amount));
}

}  // namespace

void DailyBonusDialogManager::ShowDialog(bool receive, std::function<void()> callback) {
  DialogScene::Show(
      GameScenes::DailyBonusDialog,
      [receive, callback = std::move(callback)] {
        LocalCacheManager::Save(ReceiveTag, receive);
        // Without a callback the entry is removed, so that one left by an earlier opening cannot
        // run when this dialog closes.
        if (callback)
          LocalCacheManager::Save(CallbackTag, callback);
        else
          LocalCacheManager::Remove(CallbackTag);
      },
      DialogCategory::DailyBonus);
}

// Needs the nodes and text fields already in place, and reads the save's count once so that level
// and stamps agree.
void DailyBonusDialogManager::Build() {
  const int count = GameDataManager::GameData().dailyBonusCount;
  const int level = DailyBonusCalendar::Level(count);
  // An exception while reading the sheets costs only the calendar's remaining days: it is logged,
  // and the level and the extras are still filled in.
  try {
    auto& sheets = GameDataManager::Sheets();
    const auto rows =
        DailyBonusCalendar::RowsOfLevel(sheets.GetBaseDataList<DailyBonusData>(Const::DailyBonusDataSheet), level);
    const auto bonuses = sheets.GetBaseDataList<BonusData>(Const::BonusDataSheet);
    // With 14 rows and count 17 this gives 3, so indexes 0 to 2 are stamped and index 3 is today's
    // day.
    const int stamps = DailyBonusCalendar::StampCount(count, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Stays a default bonus if the id is not found; the day is still initialized and the error
      // logged.
      BonusData reward;
      if (auto found = std::find_if(bonuses.begin(), bonuses.end(),
                                    [&](const auto& b) { return b->id == rows[i]->bonusDataId; });
          found != bonuses.end())
        reward = **found;
      else
        platform::Log::Error("The daily bonus {} names the bonus {}, which the bonus sheet does not hold", rows[i]->id,
                             rows[i]->bonusDataId);
      // Both layouts get the same data. Rows beyond a layout's nodes are ignored.
      for (auto& list : nodeListArray)
        if (i < list.nodeList.size() && list.nodeList[i])
          list.nodeList[i]->Initialize(reward, static_cast<int>(i) + 1, static_cast<int>(i) < stamps);
    }
  } catch (const std::exception& e) {
    platform::Log::Error("The daily-bonus calendar could not be read: {}", e.what());
  }
  for (auto& text : levelTextArray)
    if (text) text->SetText(platform::Format(UiKit::UiWord(LevelTextFormatId), level));

  const int gems = GameLogic::AddDailyBonusGameMoney();
  const InfiniteFloat rp = GameLogic::AddDailyBonusReincarnationPoint();
  const InfiniteFloat points = GameLogic::AddDailyBonusPoint();
  const int autoTap = GameLogic::AddDailyBonusAutoTap();
  // One extra above zero is enough to show the panel; ShowExtra then hides the entries that are
  // zero.
  const bool any = gems > 0 || rp > InfiniteFloat::Zero() || points > InfiniteFloat::Zero() || autoTap > 0;
  for (auto& panel : reincarnationAccessoryBonusPanelArray)
    if (panel) panel->SetActive(any);
  // The panels are already hidden at this point, so their texts need no update.
  if (!any) return;
  const auto* language = LanguageManager::Instance();
  auto localized = [language](const InfiniteFloat& value) {
    return language ? language->ToLocalizeInt(value) : value.ToStringInt(1, 3);
  };
  const std::string autoTapText =
      language ? language->ToLocalizedTimeString(static_cast<float>(autoTap), false, true, true, true, false)
               : std::to_string(autoTap);
  for (int layout = 0; layout < 2; ++layout) {
    ShowExtra(reincarnationAccessoryBonusGameMoneyArray[layout], gems > 0, std::to_string(gems));
    ShowExtra(reincarnationAccessoryBonusReincarnationPointArray[layout], rp > InfiniteFloat::Zero(), localized(rp));
    ShowExtra(reincarnationAccessoryBonusPointArray[layout], points > InfiniteFloat::Zero(), localized(points));
    ShowExtra(reincarnationAccessoryBonusAutoTapArray[layout], autoTap > 0, autoTapText);
  }
}

void DailyBonusDialogManager::Start() {
  RegisterBackAction();
  // A missing entry counts as looking, the mode that grants nothing.
  const bool receive = LocalCacheManager::Load<bool>(ReceiveTag, false);
  platform::Log::Info("The daily-bonus calendar opened to {}", receive ? "receive" : "look");
  // The builder gave the button its receive caption, so only looking needs another.
  if (!receive) {
    for (auto& text : buttonTextArray)
      if (text) text->SetText(UiKit::UiWord(ReceivedTextStringId));
  }
}

void DailyBonusDialogManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  // The base class handles the change first, then the nodes of both layouts refresh themselves.
  DialogManagerParent::OnChangeDeviceOrientation(deviceOrientation);
  for (auto& list : nodeListArray)
    for (auto& node : list.nodeList)
      if (node) node->UpdateUI();
}

void DailyBonusDialogManager::OnClose() {
  // isReceive blocks further presses while the stamp plays, and isClosing does so once the dialog
  // is going.
  if (isClosing || isReceive) return;
  PlayButtonSound();
  // The flag is read but left in the cache, because OnClosed needs it again.
  if (!LocalCacheManager::Load<bool>(ReceiveTag, false)) {
    DialogManagerParent::OnClose();
    return;
  }
  isReceive = true;
  // The receipt has not run yet, so the count still points at today: count 17 gives index 3, the
  // fourth day. Both layouts are stamped, so either one shows it.
  const int day = DailyBonusCalendar::Day(GameDataManager::GameData().dailyBonusCount);
  for (auto& list : nodeListArray)
    if (day < static_cast<int>(list.nodeList.size()) && list.nodeList[day]) list.nodeList[day]->Receive();
}

void DailyBonusDialogManager::OnEndReceive() {
  // The end event is hooked up on the nodes of both layouts and may arrive twice for one receipt;
  // only the first may pop, as a second pop could take an action that is not this dialog's.
  if (endReceived_) return;
  endReceived_ = true;
  if (auto* back = BackButtonManager::Instance()) back->PopAction();
}

void DailyBonusDialogManager::OnClosed() {
  // The lambda captures nothing and works from the cache alone, so it does not need the dialog to
  // be alive.
  FinishClosing(GameScenes::DailyBonusDialog, [] {
    if (!LocalCacheManager::Load<bool>(ReceiveTag, false) || !LocalCacheManager::Exists(CallbackTag)) return;
    auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag);
    // Removed before the call: the callback runs once, and if it opens this dialog again, the new
    // callback it stores is not deleted afterwards.
    LocalCacheManager::Remove(CallbackTag);
    if (callback) callback();
  });
}

// Creates one dialog object serving two windows, index 0 landscape and 1 portrait, the order that
// kColumns, kNodeSize and the dialog's arrays share.
void BuildDailyBonusDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view = DialogKit::Build({.name = "DailyBonusDialog",
                                      .title = UiWord(kTitleId),
                                      .buttons = {{"CloseButton", UiWord(kReceiveButtonId), ButtonRole::Yes}},
                                      .landscapeSize = {1040, 600},
                                      .portraitSize = {600, 1000}});
  auto* dialog = platform::GameObject::Create("DailyBonusDialogManager")->AddComponent<DailyBonusDialogManager>();
  for (int layout = 0; layout < 2; ++layout) {
    const DialogWindow& w = view.windows[layout];
    auto* levelPlace = UiKit::Node("LevelText", w.window->transform());
    levelPlace->Place({0, 1}, {1, 1}, {0, -kTop}, {-56, kLevelHeight}, {0.5f, 1});
    dialog->levelTextArray[layout] = UiKit::TextOn(*levelPlace, kLevelTextSize, UiKit::kInk);
    // Nodes are added in day order because Build and OnClose use the day as the index into
    // nodeList.
    for (int day = 0; day < Const::DailyBonusCount; ++day)
      dialog->nodeListArray[layout].nodeList.push_back(BuildNode(w.window->transform(), layout, day));
    // Same formula as in BuildNode, so the extras panel is exactly as wide as the grid.
    const float width = kColumns[layout] * kNodeSize[layout].x + (kColumns[layout] - 1) * kNodeGap;
    BuildExtraPanel(*dialog, *w.window, layout, width);
    auto* button = w.Find("CloseButton");
    // If the button has no child named "Text", the reference stays empty and Start leaves the
    // caption alone.
    if (auto* caption = button->gameObject().transform().Find("Text"))
      dialog->buttonTextArray[layout] = caption->gameObject().GetComponent<platform::Text>();
    button->onClick().AddListener([dialog] { dialog->OnClose(); });
    // Every node gets the handler, since today's day may be any of them.
    for (const auto& node : dialog->nodeListArray[layout].nodeList)
      node->receivedAnimator->AddEventHandler(dialog, DailyBonusNode::EndReceiveEvent,
                                              [dialog](const platform::AnimationEvent&) { dialog->OnEndReceive(); });
  }
  // Must follow the loop, which creates the nodes and texts that Build fills.
  dialog->Build();
  Attach(view, *dialog);
}

}  // namespace qv
