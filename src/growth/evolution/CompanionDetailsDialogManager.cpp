/*
 * Shows one companion's form, numbers and skills in a dialog. ShowDialog queues the scene with a
 * step that puts the rows and the level into the hand-over cache, and BuildCompanionDetailsDialog
 * reads them back under the same tags when the scene is built. The builder works out all texts
 * once and then lays them out in each window of the view. The manager component itself handles
 * just the back action and the closing.
 */
#include "growth/evolution/CompanionDetailsDialogManager.h"

#include <utility>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "growth/evolution/CompanionSkillNode.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Render.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/CompanionFormulas.h"

namespace qv {

using namespace qv::platform;

namespace {

// The UI word on the close button.
constexpr int kCloseId = 71001;
// Together with the gap this gives a step of 84 units from one skill to the next.
constexpr float kNodeHeight = 76;
constexpr float kNodeGap = 8;
// Under the header: the level and the power on one line, then the explanation in the rest of the kit's body
// space (two lines of the CJK faces fit), so the two never meet.
constexpr float kStatusTop = 100, kStatusHeight = 36;
// The body starts at 100 + 36 = 136 and ends at 208 units below the window's top; a change to the
// status line moves it along.
constexpr float kBodyTop = kStatusTop + kStatusHeight, kBodyHeight = 72, kBodyInset = 56;
constexpr int kBodySize = 24;
// The form's picture stands in the header's left end, beside the centred name, clear of the lines under it.
constexpr float kPictureScale = 64;
constexpr platform::Vector2 kPicturePlace{76, -50};  // its middle from the window's upper left corner
// Lies above the dialog's own order, or the window would cover the sprite renderers of the
// picture.
constexpr int kPictureSortingOrder = DialogKit::kDialogSortingOrder + 10;

using CompanionRow = std::shared_ptr<const CompanionData>;
using EvolutionRow = std::shared_ptr<const CompanionEvolutionData>;

template <class Row>
std::vector<std::shared_ptr<const Row>> RowsOf(const std::string& sheet, int companionId) {
  // Keeps the sheet's order and drops empty rows, so callers may dereference each row; an id
  // without rows gives an empty list.
  std::vector<std::shared_ptr<const Row>> rows;
  for (const auto& row : GameDataManager::Sheets().GetBaseDataList<Row>(sheet))
    if (row && row->companionId == companionId) rows.push_back(row);
  return rows;
}

// The form's picture under the pivot: the template's copy without its behaviours.
void PlacePicture(Transform& pivot, const std::string& templateName) {
  const std::string path = Format("Companions/{0}", templateName);
  GameObject* copy = Resources::Instantiate(path, &pivot);
  // A missing template costs the dialog its picture and nothing else.
  if (!copy) {
    Log::Error("CompanionDetailsDialog: no template \"{}\"", path);
    return;
  }
  copy->transform().SetLocalPosition({0, 0, 0});
  // A sprite is measured in world units and the window in canvas units, so one unit of the picture
  // becomes 64 on the canvas.
  copy->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
  // Transform, renderers and animators stay because they make up the look; the other components
  // would let the copy act as a companion in play.
  for (auto* component : copy->GetAllComponents())
    if (!dynamic_cast<Transform*>(component) && !dynamic_cast<Renderer*>(component) &&
        !dynamic_cast<Animator*>(component))
      Destroy(component);
  // The flag includes inactive children, so parts that are switched on later are in front of the
  // window too.
  for (auto* renderer : copy->GetComponentsInChildren<Renderer>(true)) renderer->SetSortingOrder(kPictureSortingOrder);
}

}  // namespace

// The dialog may have to wait for its turn, so the rows are copied into shared pointers now; the
// caller's references need not live until then.
void CompanionDetailsDialogManager::ShowDialog(const CompanionData& companion, const CompanionEvolutionData& evolution,
                                               int level) {
  DialogScene::Show(GameScenes::CompanionDetailsDialog,
                    [companion = std::make_shared<const CompanionData>(companion),
                     evolution = std::make_shared<const CompanionEvolutionData>(evolution), level] {
                      // The tags and the stored types have to match the loads in
                      // BuildCompanionDetailsDialog.
                      LocalCacheManager::Save(CompanionIDTag, CompanionRow(companion));
                      LocalCacheManager::Save(CompanionEvolutionIDTag, EvolutionRow(evolution));
                      LocalCacheManager::Save(CompanionLevelTag, level);
                    });
}

void CompanionDetailsDialogManager::Start() { RegisterBackAction(); }

// Names the same scene that ShowDialog opened, which is the one to be finished.
void CompanionDetailsDialogManager::OnClosed() { FinishClosing(GameScenes::CompanionDetailsDialog); }

void BuildCompanionDetailsDialog(Scene) {
  using namespace DialogKit;
  // A missing entry gives a null row, which leads to the empty dialog below.
  const CompanionRow companion =
      LocalCacheManager::Load<CompanionRow>(CompanionDetailsDialogManager::CompanionIDTag, {});
  const EvolutionRow evolution =
      LocalCacheManager::Load<EvolutionRow>(CompanionDetailsDialogManager::CompanionEvolutionIDTag, {});
  const int level = LocalCacheManager::Load<int>(CompanionDetailsDialogManager::CompanionLevelTag, 0);
  std::string name, explanation, levelText, statusText;
  std::vector<std::shared_ptr<const CompanionSkillData>> skills;
  // Both rows are needed: the name and picture come from the form, the explanation, skills and
  // attack from the companion. If either is missing, the texts and the skill list stay empty, but
  // the dialog can still be closed.
  if (companion && evolution) {
    skills = RowsOf<CompanionSkillData>(Const::CompanionSkillDataSheet, companion->id);
    // The attack depends on the companion's whole set of forms, not just on the one shown.
    const auto evolutions = RowsOf<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet, companion->id);
    name = ScreenParts::Word(evolution->nameId);
    explanation = ScreenParts::Word(companion->explanationId);
    levelText = Format(UiWord(CompanionDetailsDialogManager::LevelTextFormatId), level);
    const InfiniteFloat attack = GameLogic::SupporterAttack(*companion, level, evolutions);
    // Without a language manager the number is written in its plain form.
    const std::string attackText =
        LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(attack) : attack.ToString();
    statusText = Format(UiWord(CompanionDetailsDialogManager::StatusTextFormatId), attackText);
    Log::Info("The companion details show the companion {} at level {}", companion->id, level);
  } else {
    Log::Error("CompanionDetailsDialog: no companion handed over; it shows empty");
  }
  DialogView view = Build({.name = "CompanionDetailsDialog",
                           .title = name,
                           .body = explanation,
                           .withList = true,
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {900, 600},
                           .portraitSize = {600, 900}});
  auto* dialog = GameObject::Create("CompanionDetailsDialogManager")->AddComponent<CompanionDetailsDialogManager>();
  Attach(view, *dialog);
  // The view holds a window for each layout, and each gets its own labels, picture and skill
  // nodes, so that all of them show the same content.
  for (const auto& w : view.windows) {
    Transform& window = w.window->transform();
    Text* levelLabel = AddText(window, "Level", levelText, 26, kBodyColor);
    // The level takes the left half of the line and the power the right half; both are anchored to
    // the top, so they keep their place whatever the window's height.
    levelLabel->rectTransform()->Place({0, 1}, {0.5f, 1}, {0, -kStatusTop}, {0, kStatusHeight}, {0.5f, 1});
    Text* statusLabel = AddText(window, "Status", statusText, 26, kBodyColor);
    statusLabel->rectTransform()->Place({0.5f, 1}, {1, 1}, {0, -kStatusTop}, {0, kStatusHeight}, {0.5f, 1});
    w.body->SetFontSize(kBodySize);
    // The width is the window's less 56, which leaves 28 units free on each side.
    w.body->rectTransform()->Place({0, 1}, {1, 1}, {0, -kBodyTop}, {-kBodyInset, kBodyHeight}, {0.5f, 1});
    auto* pivot = UiKit::Node("CompanionPivot", window);
    pivot->Place({0, 1}, {0, 1}, kPicturePlace, {10, 10});
    // The pivot is placed even without a form; it then stays empty.
    if (evolution) PlacePicture(pivot->transform(), evolution->templateName);
    if (RectTransform* content = w.listContent) {
      float y = 0;
      for (const auto& skill : skills) {
        CompanionSkillNode* node = CompanionSkillNode::Create(content->transform(), kNodeHeight);
        // Nodes hang from the top of the list, so y counts down: 0, -84, -168.
        node->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -y});
        // A skill opens at exactly its level: with a skill of level 10, companion level 9 shows
        // the lock and level 10 does not.
        node->Initialize(*skill, level >= skill->level);
        y += kNodeHeight + kNodeGap;
      }
      // The content must be as tall as its nodes for the list to scroll over them all: three
      // skills give 252, the gap after the last one included. The width is left as it was.
      content->SetSizeDelta({content->sizeDelta().x, y});
    }
    // The button exists because Build was given one of this name above; each window's button
    // closes the one shared dialog.
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
}

}  // namespace qv
