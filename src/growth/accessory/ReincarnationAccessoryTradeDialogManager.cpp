/*
 * Presents the stored offer of accessories and passes the chosen one to the accessory manager.
 * Start shows an offer already in the save record, or draws one, saves it and runs a roulette of
 * pictures that Update advances until its time is up. The result is fixed before the roulette
 * begins, and ShowPool reads it back from the record, so the animation has no influence on it. A
 * slot is one list of nodes, one node per screen layout, and both are kept in step. The last part
 * builds the scene with these slots and connects the close buttons.
 */
#include "growth/accessory/ReincarnationAccessoryTradeDialogManager.h"

#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "growth/accessory/ReincarnationAccessoryDraw.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/PowerUpCategoryExtension.h"
#include "presentation/localization/StatusText.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/sound/SoundManager.h"

namespace qv {

using namespace platform;

namespace {

constexpr GameScenes kScene = GameScenes::ReincarnationAccessoryTradeDialog;

SoundManager* Sounds() { return SoundManager::ExistsInstance() ? SoundManager::Instance() : nullptr; }

}  // namespace

void ReincarnationAccessoryTradeDialogManager::ShowDialog() { DialogScene::Show(kScene); }

// The text format is fetched first because ShowPool uses it. A stored offer appears directly,
// without the roulette.
void ReincarnationAccessoryTradeDialogManager::Start() {
  if (LanguageManager::ExistsInstance())
    explanationTextFormat = LanguageManager::Instance()->GetWordUI(ExplanationTextFormatId);
  if (ReincarnationAccessoryDraw::NeedsDraw(GameDataManager::GameData().reincarnationAccessoryGachaResultIdList)) {
    Draw();
  } else {
    ShowPool();
  }
  RegisterBackAction();
}

void ReincarnationAccessoryTradeDialogManager::Draw() {
  GameData& gameData = GameDataManager::GameData();
  // A random source set on the dialog makes the draw repeatable; otherwise the shared one is used.
  const auto result = ReincarnationAccessoryDraw::Draw(ReincarnationAccessoryManager::Rows(), gameData,
                                                       random ? *random : Random::Shared());
  gameData.reincarnationAccessoryGachaResultIdList = result.pool;
  // The offer is kept at once: neither closing nor a crash can draw it again.
  if (ReincarnationAccessoryManager::ExistsInstance()) {
    ReincarnationAccessoryManager::Instance()->SaveData();
  } else {
    GameDataManager::SaveGameData();
  }
  // The explanations stay blank while the pictures run, until ShowPool fills them in.
  for (auto& slot : nodeListArray)
    if (slot)
      for (auto& node : slot->NodeList())
        if (node && node->ExplanationText()) node->ExplanationText()->SetText("");
  // Returning here also keeps the division by the pool size below away from zero.
  if (result.pool.empty()) {
    // Nothing left to offer: no roulette, both slots empty.
    ShowPool();
    return;
  }
  pictures.clear();
  // The icons are loaded once up front, so a roulette step merely swaps sprites.
  for (const auto& row : result.roulette) pictures.push_back(ReincarnationAccessoryManager::LoadIcon(*row));
  counter = 0;
  // Sets how far apart the slots run through the pictures: 10 pictures for a pool of 2 give 5, so
  // the second slot is five ahead. With a single accessory the step equals the picture count and
  // both slots show the same picture.
  step = static_cast<int>(pictures.size()) / static_cast<int>(result.pool.size());
  elapsed = 0;
  rouletting = true;
  if (SoundManager* sounds = Sounds()) sounds->PlaySELoop(RouletteLoopSound);
  // Shows the first picture at once instead of waiting for the next Update.
  RouletteStep();
}

// Moves on one picture per frame, while the length is measured in seconds; the frame rate changes
// the number of pictures seen but not the duration.
void ReincarnationAccessoryTradeDialogManager::Update() {
  if (!rouletting) return;
  elapsed += Time::deltaTime();
  RouletteStep();
  if (elapsed >= RouletteSeconds) EndRoulette();
}

void ReincarnationAccessoryTradeDialogManager::RouletteStep() {
  const int size = static_cast<int>(pictures.size());
  // Guards the remainder below against a division by zero.
  if (size == 0) return;
  for (std::size_t i = 0; i < nodeListArray.size(); ++i) {
    if (!nodeListArray[i]) continue;
    // The remainder wraps the position around: with 10 pictures, a step of 5 and a counter of 8,
    // slot 0 shows picture 8 and slot 1 picture 13 % 10 = 3.
    const SpritePtr& picture = pictures[static_cast<std::size_t>((counter + static_cast<int>(i) * step) % size)];
    for (auto& node : nodeListArray[i]->NodeList())
      if (node && node->IconImage()) node->IconImage()->SetSprite(picture);
  }
  ++counter;
}

void ReincarnationAccessoryTradeDialogManager::EndRoulette() {
  // Take ignores taps while this flag is set, so clearing it opens the slots for choosing.
  rouletting = false;
  StopLoop();
  if (SoundManager* sounds = Sounds()) sounds->PlaySE(RouletteFlashSound);
  ShowPool();
}

void ReincarnationAccessoryTradeDialogManager::StopLoop() {
  if (SoundManager* sounds = Sounds()) sounds->StopSELoop(RouletteLoopSound);
}

void ReincarnationAccessoryTradeDialogManager::ShowPool() {
  const std::vector<int>& pool = GameDataManager::GameData().reincarnationAccessoryGachaResultIdList;
  for (std::size_t i = 0; i < static_cast<std::size_t>(Const::ReincarnationAccessoryGachaPoolCount); ++i) {
    if (i >= nodeListArray.size() || !nodeListArray[i]) continue;
    // A slot past the end of the pool, or an id the sheet does not hold, gives null and is shown
    // as empty.
    const auto data = i < pool.size() ? ReincarnationAccessoryManager::Find(pool[i]) : nullptr;
    for (auto& node : nodeListArray[i]->NodeList()) {
      if (!node) continue;
      // Old handlers go first, so showing the pool again cannot stack several Take calls on one
      // button, and an empty slot does nothing when tapped.
      if (node->Button()) node->Button()->onClick().RemoveAllListeners();
      if (!data) {
        if (node->IconImage()) node->IconImage()->SetSprite(clearDotSprite);
        if (node->ExplanationText()) node->ExplanationText()->SetText("");
        continue;
      }
      const auto category = static_cast<PowerUpCategory>(data->powerUpCategory);
      const std::string name =
          LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(data->nameId) : "";
      // The status is shown at level 1, the level at which Trade enters a new accessory.
      const std::string text = platform::Format(
          explanationTextFormat, name, PowerUpCategoryExtension::ToStatusName(category),
          GameLogic::ToStatusString(ReincarnationAccessoryManager::StatusAt(*data, 1), category, true));
      if (node->IconImage()) node->IconImage()->SetSprite(ReincarnationAccessoryManager::LoadIcon(*data));
      if (node->ExplanationText()) node->ExplanationText()->SetText(text);
      // Capturing the shared pointer keeps the sheet row alive for as long as the button holds the
      // handler.
      if (node->Button()) node->Button()->onClick().AddListener([this, data] { Take(*data); });
      // The trigger goes only to nodes active in the scene, which leaves out those of a hidden
      // layout.
      if (node->Animator() && node->gameObject().activeInHierarchy()) node->Animator()->SetTrigger("Decided");
    }
  }
}

// The closing check stops a second tap from trading again during the closing. The dialog closes
// even if Trade refuses; the offer then stays in the record and returns at the next opening.
void ReincarnationAccessoryTradeDialogManager::Take(const ReincarnationAccessoryData& data) {
  if (isClosing || rouletting) return;
  if (ReincarnationAccessoryManager::ExistsInstance()) ReincarnationAccessoryManager::Instance()->Trade(data);
  OnClose();
}

void ReincarnationAccessoryTradeDialogManager::Hide() {
  // Closed mid-roulette: the loop stops, the drawn pool stays for the next opening.
  if (rouletting) {
    rouletting = false;
    StopLoop();
  }
  DialogManagerParent::Hide();
}

// Covers a dialog destroyed mid-roulette without Hide, whose sound loop would otherwise play on.
// After Hide the flag is already clear and the loop is not stopped twice.
void ReincarnationAccessoryTradeDialogManager::OnDestroy() {
  if (rouletting) StopLoop();
  rouletting = false;
  DialogManagerParent::OnDestroy();
}

void ReincarnationAccessoryTradeDialogManager::OnClosed() { FinishClosing(kScene); }

// ---- the scene ----

namespace {

constexpr float kSlotGap = 24;
constexpr float kIconSize = 132;
constexpr int kExplanationSize = 22;
constexpr float kDecidedSeconds = 0.35f;

// Built on the first call and shared by all slot nodes. The trigger shrinks a node from 1.2 times
// its size to normal over 0.35 seconds, then returns it to Idle; ToSelf allows a new trigger to
// restart the effect midway.
std::shared_ptr<const AnimatorController> SlotController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("ReincarnationAccessoryTradeNode");
    c->AddTrigger("Decided");
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip idle("Idle", 0.05f);
    idle.Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 1, 0.05f, 1));
    AnimationClip decided("Decided", kDecidedSeconds);
    decided.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 1.2f, kDecidedSeconds, 1));
    layer.AddState("Idle", idle);
    layer.AddState("Decided", decided);
    layer.AddAnyStateTransition("Decided").If("Decided").ToSelf();
    layer.AddTransition("Decided", "Idle").ExitTime(1);
    return c;
  }();
  return controller;
}

// One slot's node in a window: a framed button with the icon over its explanation.
ReincarnationAccessoryTradeNode* SlotNode(RectTransform& slots, std::size_t slot, const SpritePtr& empty) {
  using namespace UiKit;
  // Slot 0 takes the left half and any other slot the right half, so a third slot would lie on top
  // of the second.
  const float left = slot == 0 ? 0.0f : 0.5f, right = slot == 0 ? 0.5f : 1.0f;
  auto* rect = Node("Slot" + std::to_string(slot), slots.transform());
  rect->Place({left, 0}, {right, 1}, {0, 0}, {-kSlotGap, 0});
  Image* face = Box("Face", rect->transform(), kPaper, true);
  face->rectTransform()->Stretch();
  auto* node = rect->gameObject().AddComponent<ReincarnationAccessoryTradeNode>();
  node->button = ButtonOn(*rect, *face);
  node->animator = rect->gameObject().AddComponent<Animator>(SlotController());
  auto* iconRect = Node("Icon", rect->transform());
  iconRect->Place({0.5f, 1}, {0.5f, 1}, {0, -12}, {kIconSize, kIconSize}, {0.5f, 1});
  node->iconImage = iconRect->gameObject().AddComponent<Image>();
  node->iconImage->SetSprite(empty);
  node->iconImage->SetPreserveAspect(true);
  // Icon and text let taps pass, so they reach the button on the slot's frame.
  node->iconImage->SetRaycastTarget(false);
  auto* textRect = Node("Explanation", rect->transform());
  textRect->Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
  textRect->SetOffsetMin({8, 8});
  // The text begins 132 + 20 = 152 below the top edge. The icon ends at 12 + 132 = 144, which
  // leaves 8 between them.
  textRect->SetOffsetMax({-8, -kIconSize - 20});
  node->explanationText = TextOn(*textRect, kExplanationSize, kInk, TextAnchor::UpperCenter);
  node->explanationText->SetRaycastTarget(false);
  return node;
}

}  // namespace

// Creates one dialog object with two slot lists, then fills each list with one node per layout,
// four nodes in total. The lists must exist before the layout loop, which writes into them.
void BuildReincarnationAccessoryTradeDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "ReincarnationAccessoryTradeDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(kScene)),
                           .body = "",
                           .buttons = {{"CloseButton", UiWord(PlaceholderScreen::CloseTextId), ButtonRole::Close}},
                           .landscapeSize = {760, 500},
                           .portraitSize = {580, 600}});
  auto* object = GameObject::Create("ReincarnationAccessoryTradeDialogManager");
  auto* dialog = object->AddComponent<ReincarnationAccessoryTradeDialogManager>();
  // Set before the nodes are built, since SlotNode takes it as the first picture; ShowPool uses
  // the same sprite for empty slots.
  dialog->clearDotSprite = Sprite::FindOrPlaceholder("UI/Dialog/ClearDot");
  std::array<ReincarnationAccessoryTradeNodeList*, 2> lists{};
  for (std::size_t slot = 0; slot < lists.size(); ++slot) {
    lists[slot] = GameObject::Create("NodeList" + std::to_string(slot), &object->transform())
                      ->AddComponent<ReincarnationAccessoryTradeNodeList>();
    dialog->nodeListArray.emplace_back(lists[slot]);
  }
  // The layout number indexes both the view's windows and each list's nodes, so the two have to
  // keep the same order.
  for (int layout : {kLandscape, kPortrait}) {
    const auto& w = view.windows[static_cast<std::size_t>(layout)];
    auto* slots = UiKit::Node("Slots", w.window->transform());
    slots->Stretch();
    slots->SetOffsetMin({36, 120});
    slots->SetOffsetMax({-24, -108});
    for (std::size_t slot = 0; slot < lists.size(); ++slot)
      lists[slot]->nodeList[static_cast<std::size_t>(layout)] = SlotNode(*slots, slot, dialog->clearDotSprite);
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
