/*
 * Fills the hero's details dialog with the level, power, balances, character texts, accessory list
 * and the current and next forms. BuildPlayerDetailsDialog lays out a landscape and a portrait
 * window and appends the widgets of both to the same arrays of one manager, so Start can fill both
 * layouts in one pass and needs those arrays complete before it runs. Values come from the live
 * singletons where they exist and otherwise from the save or a default, so the dialog does not
 * depend on a running battle. They are read once, in Start, and nothing here refreshes them while
 * the dialog is open.
 */
#include "battle/hero/PlayerDetailsDialogManager.h"

#include <algorithm>

#include "battle/hero/Mibo.h"
#include "battle/hero/Player.h"
#include "core/masterdata/CutInRows.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "currency/ReincarnationPointManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/render/Sprite.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/StatusText.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "rules/GameLogic.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using namespace platform;

namespace {

constexpr GameScenes kScene = GameScenes::PlayerDetailsDialog;
constexpr float kIconSize = 56, kIconGap = 6;

// The fallback stands in only for a missing language manager; with one present, whatever GetWordUI
// returns is used unchanged.
std::string UiText(int id, std::string fallback) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : fallback;
}

std::string Word(int id) { return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(id) : ""; }

// Writes one value to the matching text of each layout and skips empty references, so a layout may
// leave a text out.
void SetAll(const std::vector<Ref<Text>>& texts, const std::string& text) {
  for (const auto& shown : texts)
    if (shown) shown->SetText(text);
}

void SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}

// A form's picture under a pivot: the hero's sprite of that form, black for a silhouette.
Image* Form(RectTransform& pivot, const std::string& path, bool silhouette) {
  // The picture fills the pivot and keeps its own proportions, so the frame around the pivot
  // decides how large a form appears.
  auto* rect = UiKit::Node("Form", pivot.transform());
  rect->Stretch();
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(path));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  image->SetColor(silhouette ? Color::Black() : Color::White());
  return image;
}

}  // namespace

void PlayerDetailsDialogManager::ShowDialog() { DialogScene::Show(kScene); }

void PlayerDetailsDialogManager::Start() {
  const GameData& gameData = GameDataManager::GameData();
  Player* player = Player::ExistsInstance() ? Player::Instance() : nullptr;
  Mibo* mibo = Mibo::ExistsInstance() ? Mibo::Instance() : nullptr;
  // The hero in the scene wins over the save. Only the power calculation raises the level to at
  // least 1: without a hero, a saved level of 0 is shown as 0 beside the power of level 1.
  const int level = player ? player->GetMiboLevel() : gameData.miboLevel;
  const InfiniteFloat power = player ? player->GetMiboPower() : GameLogic::PlayerAttack(std::max(1, level));
  SetAll(levelTextArray, Format(UiText(LevelTextFormatId, "Lv. {0}"), level));
  SetAll(statusTextArray, Format(UiText(StatusTextFormatId, "{0}"), GameLogic::LocalizeInt(power)));
  // Without a Mibo instance the next evolution level is shown as 0.
  SetAll(nextEvolutionTextArray,
         Format(UiText(NextEvolutionTextFormatId, "{0}"), mibo ? mibo->GetNextEvoluctionLevel() : 0));
  const InfiniteFloat points = ReincarnationPointManager::ExistsInstance()
                                   ? ReincarnationPointManager::Instance()->OwnPoint()
                                   : gameData.reincarnationPoint;
  SetAll(ownReincarnationPointTextArray, GameLogic::LocalizeInt(points));
  SetAll(ownGameMoneyTextArray, std::to_string(GameMoneyWalletManager::OwnGameMoney()));
  // The tag balance is the save's bombItemCount.
  SetAll(ownTagCountTextArray, std::to_string(gameData.bombItemCount));
  SetAll(ownCostumeTicketCountTextArray, std::to_string(gameData.costumeTicketCount));
  try {
    // Rows are taken by position, not by id: the first fills the jk texts, the second the mibo
    // texts, so reordering the sheet swaps them. With fewer than two rows these texts are left as
    // built. A sheet that throws is only logged, so the accessories, the forms and the back action
    // below are still set up.
    const auto characters = GameDataManager::Sheets().GetBaseDataList<CharacterData>(Const::CharacterDataSheet);
    if (characters.size() >= 2) {
      SetAll(jkNameText, Word(characters[0]->nameId));
      SetAll(jkExpText, Word(characters[0]->explanationId));
      SetAll(miboNameText, Word(characters[1]->nameId));
      SetAll(miboExpText, Word(characters[1]->explanationId));
    }
  } catch (const std::exception& error) {
    Log::Error("PlayerDetailsDialogManager: the character sheet cannot be read: {}", error.what());
  }
  ShowAccessories();
  ShowForms();
  RegisterBackAction();
}

// Needs the inactive template from the builder and does nothing without it. Each list is measured
// separately, so the two layouts can end up with different icon sizes.
void PlayerDetailsDialogManager::ShowAccessories() {
  if (!nodeTemplate) return;
  const GameData& gameData = GameDataManager::GameData();
  const auto rows = ReincarnationAccessoryManager::Rows();
  for (const auto& content : contentArray) {
    if (!content) continue;
    // The largest icon at which every accessory fits the list.
    const float width = content->rect().width, height = content->rect().height;
    const int count = static_cast<int>(rows.size());
    float size = kIconSize;
    int columns = 1;
    // Tries 56, 54 and so on down to 20 and stops at the first size that fits. For a list 438 wide
    // and 120 high with 20 rows, size 40 gives 9 columns and 3 lines, 132 high, which is too much;
    // size 38 gives 10 columns and 2 lines, 82 high, and is taken. If none fits, size ends at 18
    // with the columns counted for 20, and the icons may run past the bottom.
    for (; size > kIconSize / 3; size -= 2) {
      // One gap is added to the width because n columns have only n - 1 gaps between them. The
      // minimum of 1 keeps a very narrow list from dividing by zero here and in the placement
      // below.
      columns = std::max(1, static_cast<int>((width + kIconGap) / (size + kIconGap)));
      // Rounds up, so a partly filled last line counts. With no rows this is 0 lines and the first
      // size is accepted.
      const int lines = (count + columns - 1) / columns;
      if (static_cast<float>(lines) * (size + kIconGap) - kIconGap <= height) break;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      GameObject* clone = Instantiate(nodeTemplate.Get(), &content->transform());
      // The template is inactive, so its clone has to be switched on.
      clone->SetActive(true);
      const int column = static_cast<int>(i) % columns, line = static_cast<int>(i) / columns;
      if (auto* rect = clone->GetComponent<RectTransform>())
        rect->Place({0, 1}, {0, 1},
                    {static_cast<float>(column) * (size + kIconGap), -static_cast<float>(line) * (size + kIconGap)},
                    {size, size}, {0, 1});
      if (auto* node = clone->GetComponent<ReincarnationAccessoryIconNode>()) {
        // The icon is set before Initialize so that the node already has its Image when it
        // receives the sprite. The second argument is true as soon as the save's dictionary holds
        // the accessory's id, whatever level is stored there.
        node->icon = clone->GetComponent<Image>();
        node->Initialize(ReincarnationAccessoryManager::LoadIcon(*rows[i]),
                         gameData.reincarnationAccessoryLevelDictionary.Contains(rows[i]->id));
      }
    }
  }
}

void PlayerDetailsDialogManager::ShowForms() {
  Mibo* mibo = Mibo::ExistsInstance() ? Mibo::Instance() : nullptr;
  // A missing Mibo and the state None both count as the default form, so None is not used to look
  // up a path.
  const MiboState state = mibo && mibo->State() != MiboState::None ? mibo->State() : MiboState::Default;
  const auto pathOf = [mibo](MiboState form) {
    if (mibo) return mibo->GetTemplatePath(form);
    // The form's number indexes the table of default names directly, so the enum and that table
    // have to keep the same order.
    return Format(Mibo::TemplatePathFormat, Mibo::DefaultTemplateNames[static_cast<std::size_t>(form)]);
  };
  const bool hasNext = HasNextForm(state);
  for (const auto& pivot : miboPivotArray)
    if (pivot) Form(*pivot, pathOf(state), false);
  if (hasNext) {
    // Forms are consecutive enum values, so the next one is the number plus one. HasNextForm is
    // asked first, which keeps the last form from stepping outside the range.
    const auto next = static_cast<MiboState>(static_cast<int>(state) + 1);
    for (const auto& pivot : nextMiboPivotArray)
      if (pivot) Form(*pivot, pathOf(next), true);
    return;
  }
  // The last form stands alone in the middle.
  for (const auto& object : miboObjectArray) {
    if (!object) continue;
    if (auto* rect = object->GetComponent<RectTransform>()) {
      Vector2 at = rect->anchoredPosition();
      rect->SetAnchoredPosition({0, at.y});
    }
  }
  // Hides the whole frame of the next form, whose pivot was given no picture on this path.
  SetActiveAll(nextMiboObjectArray, false);
}

void PlayerDetailsDialogManager::OnClosed() { FinishClosing(kScene); }

// ---- the scene ----

namespace {

// With zero offsets the box is exactly the area between the two anchors, so a line scales with its
// parent.
Text* Line(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, int size,
           TextAnchor alignment = TextAnchor::MiddleLeft) {
  auto* rect = UiKit::PlacedNode(name, parent, anchorMin, anchorMax, {0, 0}, {0, 0});
  return UiKit::TextOn(*rect, size, UiKit::kInk, alignment);
}

// A form's frame at a horizontal share of the hero band, with its pivot inside.
RectTransform* FormFrame(const std::string& name, Transform& band, float centre, GameObject*& frame) {
  // Both anchors are the same point, so the frame keeps its 150 by 150 size while its centre
  // follows the band's width. The frame is handed back separately because ShowForms moves or hides
  // the frame but draws into the pivot.
  auto* rect = UiKit::PlacedNode(name, band, {centre, 0.5f}, {centre, 0.5f}, {0, 0}, {150, 150});
  frame = &rect->gameObject();
  auto* pivot = UiKit::Node("Pivot", rect->transform());
  pivot->Stretch();
  return pivot;
}

}  // namespace

void BuildPlayerDetailsDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "PlayerDetailsDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(kScene)),
                           .body = "",
                           .buttons = {{"CloseButton", UiWord(PlaceholderScreen::CloseTextId), ButtonRole::Close}},
                           .landscapeSize = {900, 560},
                           .portraitSize = {600, 900}});
  auto* object = GameObject::Create("PlayerDetailsDialogManager");
  auto* dialog = object->AddComponent<PlayerDetailsDialogManager>();
  // The accessory icon's template: inactive, cloned into each list.
  auto* node = UiKit::Node("ReincarnationAccessoryIconNode", object->transform());
  // ShowAccessories looks up this Image and the node component on each clone, so the template must
  // carry both.
  node->gameObject().AddComponent<Image>()->SetRaycastTarget(false);
  node->gameObject().AddComponent<ReincarnationAccessoryIconNode>();
  node->gameObject().SetActive(false);
  dialog->nodeTemplate = &node->gameObject();
  for (int layout : {kLandscape, kPortrait}) {
    const bool landscape = layout == kLandscape;
    const auto& w = view.windows[static_cast<std::size_t>(layout)];
    auto* content = UiKit::Node("Content", w.window->transform());
    content->Stretch();
    // Leaves 28 free at the sides, 104 below and 92 above; the upper offsets are negative because
    // they are measured inward from the top right corner.
    content->SetOffsetMin({28, 104});
    content->SetOffsetMax({-28, -92});
    // The hero band (forms and their lines) on the left or the top, the rest beside or below it.
    auto* hero = UiKit::PlacedNode("Hero", content->transform(), {0, landscape ? 0.0f : 0.62f},
                                   {landscape ? 0.45f : 1.0f, 1}, {0, 0}, {0, 0});
    auto* info = UiKit::PlacedNode("Info", content->transform(), {landscape ? 0.48f : 0.0f, 0},
                                   {1, landscape ? 1.0f : 0.6f}, {0, 0}, {0, 0});
    dialog->levelTextArray.emplace_back(Line("Level", hero->transform(), {0, 0.85f}, {0.5f, 1}, 26));
    dialog->statusTextArray.emplace_back(Line("Status", hero->transform(), {0.5f, 0.85f}, {1, 1}, 22));
    dialog->nextEvolutionTextArray.emplace_back(
        Line("NextEvolution", hero->transform(), {0, 0}, {1, 0.14f}, 20, TextAnchor::MiddleCenter));
    auto* band = UiKit::PlacedNode("Forms", hero->transform(), {0, 0.14f}, {1, 0.85f}, {0, 0}, {0, 0});
    // Reused for both forms: each FormFrame call overwrites it, so it has to be stored before the
    // next call.
    GameObject* frame = nullptr;
    dialog->miboPivotArray.emplace_back(FormFrame("Mibo", band->transform(), 0.28f, frame));
    dialog->miboObjectArray.emplace_back(frame);
    dialog->nextMiboPivotArray.emplace_back(FormFrame("NextMibo", band->transform(), 0.72f, frame));
    dialog->nextMiboObjectArray.emplace_back(frame);
    // The balances in two lines of two.
    const std::pair<int, std::vector<Ref<Text>>*> owned[] = {{24011, &dialog->ownReincarnationPointTextArray},
                                                             {24012, &dialog->ownGameMoneyTextArray},
                                                             {24013, &dialog->ownTagCountTextArray},
                                                             {24014, &dialog->ownCostumeTicketCountTextArray}};
    for (std::size_t i = 0; i < 4; ++i) {
      // Index 3, for example, gets left 0.5 and top 0.9 and so covers the right half from 0.8 to
      // 0.9. The two lines together end at 0.8, where the first name begins.
      const float left = i % 2 == 0 ? 0.0f : 0.5f, top = i < 2 ? 1.0f : 0.9f;
      // The left cell keeps a gap before the right one's label.
      auto* cell = UiKit::PlacedNode("Own" + std::to_string(i), info->transform(), {left, top - 0.1f},
                                     {left + 0.5f, top}, {0, 0}, {i % 2 == 0 ? -32.0f : 0.0f, 0});
      // The label beside its value, so each has the cell's full height for the taller lines of the CJK faces.
      Line("Label", cell->transform(), {0, 0}, {0.6f, 1}, 16)->SetText(UiWord(owned[i].first));
      owned[i].second->emplace_back(Line("Value", cell->transform(), {0.6f, 0}, {1, 1}, 20, TextAnchor::MiddleRight));
    }
    dialog->jkNameText.emplace_back(Line("JkName", info->transform(), {0, 0.72f}, {1, 0.8f}, 22));
    dialog->jkExpText.emplace_back(Line("JkExp", info->transform(), {0, 0.6f}, {1, 0.72f}, 16, TextAnchor::UpperLeft));
    dialog->miboNameText.emplace_back(Line("MiboName", info->transform(), {0, 0.52f}, {1, 0.6f}, 22));
    dialog->miboExpText.emplace_back(
        Line("MiboExp", info->transform(), {0, 0.4f}, {1, 0.52f}, 16, TextAnchor::UpperLeft));
    Line("Relics", info->transform(), {0, 0.33f}, {1, 0.4f}, 18)->SetText(UiWord(24015));
    // The area ShowAccessories measures, so changing its share of the panel changes the icon size.
    dialog->contentArray.emplace_back(
        UiKit::PlacedNode("Accessories", info->transform(), {0, 0}, {1, 0.33f}, {0, 0}, {0, 0}));
    // Each layout has its own button, and both close the same dialog.
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
