// The main scene's companions and special items: the five companion slots beside the hero with their manager, the
// companion list (the ×1/×10/×100 toggles, a placeholder per companion until its row comes, saying how the companion
// joins) in the companions tab,
// and the five special items in the boosts tab. On its first frame the scene brings back the companions of the
// stages already passed.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/companion/CompanionManager.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "battle/specialitem/SpecialItemTemplates.h"
#include "battle/stage/StageManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/types/Const.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

// Around the hero (who stands at about (−2.3, −0.75)): before and behind him, high and low, the fifth above; the
// high ones clear of the enemy's HP gauge band.
constexpr std::array<Vector3, 5> kCompanionSlots{
    {{-1.25f, 1.0f, 0}, {-3.2f, 1.15f, 0}, {-1.3f, -1.35f, 0}, {-3.35f, -1.3f, 0}, {-2.25f, 1.75f, 0}}};
constexpr std::array<float, 2> kPlaceholderHeight{92, 104};
constexpr float kUpCountHeight = 52;
constexpr int kPlaceholderTextSize = 34, kUpCountTextSize = 20, kHintTextSize = 20;
// The placeholder's hint: the stage whose boss brings the companion, or a general line when no stage names it.
constexpr int kJoinStageHintId = 127021, kJoinHintId = 127022;
constexpr Color kPlaceholder = WithAlpha(kNight, 0.35f);
const std::array<const char*, 3> kUpCountLabels{"×1", "×10", "×100"};

// The item list: icon, name and explanation texts of each item, in set-up order.
struct ItemLook {
  const char* icon;
  int nameTextId;
  int explanationTextId;
};
constexpr ItemLook kEarnPointNow{"UI/ItemIcons/EarnPointNow", 18101, 18111};
constexpr ItemLook kSkillRecovery{"UI/ItemIcons/SkillRecovery", 18102, 18112};
constexpr ItemLook kAutoTap{"UI/ItemIcons/AutoTap", 18103, 18113};
constexpr ItemLook kDoublePoint{"UI/ItemIcons/DoublePoint", 18104, 18114};
constexpr ItemLook kBomb{"UI/ItemIcons/Bomb", 18105, 18115};

// The ×1/×10/×100 bar at the top of one layout's companion list; its toggles go to the group.
GameObject* UpCountBar(Transform& list, UpCountToggleGroup& group, int layout) {
  auto* bar = Node("UpCount", list);
  bar->Place({0, 1}, {1, 1}, {0, 0}, {0, kUpCountHeight}, {0.5f, 1});
  auto& toggles = layout == kLandscape ? group.toggleArrayLandscape : group.toggleArrayPortrait;
  for (std::size_t i = 0; i < kUpCountLabels.size(); ++i) {
    const float left = static_cast<float>(i) / 3, right = static_cast<float>(i + 1) / 3;
    auto* rect = Node(std::string("UpCount") + kUpCountLabels[i], bar->transform());
    rect->Place({left, 0}, {right, 1}, {0, 0}, {-8, -6});
    auto* back = rect->gameObject().AddComponent<Image>();
    back->SetColor(kOrange);
    auto* checkRect = Node("On", rect->transform());
    checkRect->Stretch();
    auto* check = checkRect->gameObject().AddComponent<Image>();
    check->SetColor(kGold);
    check->SetRaycastTarget(false);
    auto* text = Node("Text", rect->transform());
    text->Stretch();
    TextOn(*text, kUpCountTextSize, kInk)->SetText(kUpCountLabels[i]);
    auto* toggle = rect->gameObject().AddComponent<Toggle>();
    toggle->SetTargetGraphic(back);
    toggle->SetGraphic(check);
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggles.push_back(toggle);
  }
  bar->gameObject().SetActive(false);
  return &bar->gameObject();
}

// The stage whose boss releases companion `id`, when the stage table names one.
std::optional<int> JoinStage(int id) {
  try {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<StageEnemyData>(Const::StageEnemyDataSheet))
      if (row->releaseCompanionId == id) return row->stage;
  } catch (const std::exception& error) {
    Log::Warning("The join stage of companion {} could not be read: {}", id, error.what());
  }
  return std::nullopt;
}

std::string JoinHint(int id) {
  const std::optional<int> stage = JoinStage(id);
  return stage ? Format(UiWord(kJoinStageHintId), *stage) : UiWord(kJoinHintId);
}

// Where a companion's row goes until the companion is released: a "?" and how the companion joins.
void Placeholders(Transform& list, int layout) {
  for (int id = 1; id <= 5; ++id) {
    auto* rect = Node("CompanionPlaceholder" + std::to_string(id), list);
    rect->Place({0, 1}, {1, 1}, {0, 0}, {0, kPlaceholderHeight[static_cast<std::size_t>(layout)]}, {0.5f, 1});
    rect->gameObject().AddComponent<Image>()->SetColor(kPlaceholder);
    auto* mark = Node("Mark", rect->transform());
    mark->Place({0, 0.45f}, {1, 1}, {0, 0}, {0, 0});
    TextOn(*mark, kPlaceholderTextSize, kInk)->SetText("?");
    auto* hint = Node("Hint", rect->transform());
    hint->Place({0, 0}, {1, 0.45f}, {0, 2}, {-16, -4});
    TextOn(*hint, kHintTextSize, kInk)->SetText(JoinHint(id));
  }
}

// The companions of the stages before the current one (their boss released them), once the rows are loaded.
class CompanionsComeBack final : public Component {
 public:
  Ref<CompanionManager> manager;
  void Start() override {
    if (!manager) return;
    const StageManager* stageManager = Neighbour(manager->battle, &MainBattle::stage);
    const int stage = stageManager ? stageManager->StageCount() : GameDataManager::GameData().stageCount;
    std::vector<int> ids;
    try {
      for (const auto& row : GameDataManager::Sheets().GetBaseDataList<StageEnemyData>(Const::StageEnemyDataSheet))
        if (row->stage < stage && row->releaseCompanionId > 0) ids.push_back(row->releaseCompanionId);
      manager->ReleaseCompanions(ids);
    } catch (const std::exception& error) {
      Log::Error("CompanionsComeBack: {}", error.what());
    }
  }
};

void BuildCompanionList(MainScreen& screen, CompanionManager& manager) {
  auto* rowsObject = GameObject::Create("CompanionUpgrades");
  manager.companionUpgradesObject = rowsObject;
  auto* creator = rowsObject->AddComponent<UpgradeNodeCreator>();
  UpgradeNodeView::BuildTemplates(*creator);
  auto* group = rowsObject->AddComponent<UpCountToggleGroup>();
  manager.upCountToggleGroup = group;
  manager.upgradeNodeCreator = creator;
  // Contents by category − 1: only the companion list is this creator's.
  creator->upgradeContentLandscapeArray.resize(2);
  creator->upgradeContentPortraitArray.resize(2);
  for (int layout : {kLandscape, kPortrait}) {
    auto l = static_cast<std::size_t>(layout);
    RectTransform* content = screen.tabContent[l][static_cast<std::size_t>(MainMenuTab::Companions)];
    if (!content) continue;
    RectTransform* list = UpgradeNodeView::BuildList(*content);
    manager.upCountArray[l] = UpCountBar(list->transform(), *group, layout);
    Placeholders(list->transform(), layout);
    (layout == kLandscape ? creator->upgradeContentLandscapeArray : creator->upgradeContentPortraitArray)[1] =
        &list->transform();
  }
}

std::vector<SpritePtr> CompanionIcons(CompanionManager& manager) {
  std::vector<SpritePtr> icons;
  try {
    for (int id = 1; id <= 5; ++id) {
      auto first = manager.GetEvolutionDataList(id);
      icons.push_back(first.empty() ? nullptr
                                    : Sprite::FindOrPlaceholder(CompanionTemplates::PathOf(first[0]->templateName)));
    }
  } catch (const std::exception& error) {
    Log::Error("CompanionIcons: {}", error.what());
  }
  return icons;
}

template <class Item, class NodeT>
Item* MakeItem(Transform& parent, const char* name, const ItemLook& look, NodeT* nodeTemplate) {
  auto* item = GameObject::Create(name, &parent)->AddComponent<Item>();
  item->iconSprite = Sprite::FindOrPlaceholder(look.icon);
  item->nameTextId = look.nameTextId;
  item->explanationTextId = look.explanationTextId;
  item->nodeTemplateLandscape = nodeTemplate;
  item->nodeTemplatePortrait = nodeTemplate;
  return item;
}

void BuildSpecialItems(MainScreen& screen) {
  auto* object = GameObject::Create("SpecialItemManager");
  auto* manager = object->AddComponent<SpecialItemManager>();
  // The items live outside the menu so their timers run while the menu is closed.
  auto* items = GameObject::Create("SpecialItems", &object->transform());
  manager->itemsParent = items;
  manager->specialItemEarnPointNow = MakeItem<SpecialItemEarnPointNow>(items->transform(), "EarnPointNow",
                                                                       kEarnPointNow, SpecialItemTemplates::Node());
  manager->specialItemSkillRecovery =
      MakeItem<SpecialItem>(items->transform(), "SkillRecovery", kSkillRecovery, SpecialItemTemplates::Node());
  manager->specialItemAutoTap =
      MakeItem<SpecialItemAutoTap>(items->transform(), "AutoTap", kAutoTap, SpecialItemTemplates::AutoTapNode());
  manager->specialItemDoublePoint = MakeItem<SpecialItemDoublePoint>(items->transform(), "DoublePoint", kDoublePoint,
                                                                     SpecialItemTemplates::DoublePointNode());
  manager->specialItemBomb = MakeItem<SpecialItem>(items->transform(), "Bomb", kBomb, SpecialItemTemplates::Node());
  for (int layout : {kLandscape, kPortrait}) {
    auto l = static_cast<std::size_t>(layout);
    RectTransform* content = screen.tabContent[l][static_cast<std::size_t>(MainMenuTab::Boosts)];
    if (!content) continue;
    RectTransform* list = UpgradeNodeView::BuildList(*content);
    (layout == kLandscape ? manager->contentLandscape : manager->contentPortrait) = list;
  }
  screen.specialItemManager = manager;
  screen.battle->specialItems = manager;
  manager->battle = screen.battle;
}

}  // namespace

namespace MainSceneBuilder {

GameObject* BuildCompanionPositions() {
  auto* positions = GameObject::Create("CompanionPositions");
  for (std::size_t i = 0; i < kCompanionSlots.size(); ++i) {
    auto* slot = GameObject::Create("CompanionSlot" + std::to_string(i + 1), &positions->transform());
    slot->transform().SetLocalPosition(kCompanionSlots[i]);
  }
  return positions;
}

void BuildCompanions(MainScreen& screen) {
  GameObject* positions = BuildCompanionPositions();
  auto* object = GameObject::Create("CompanionManager");
  auto* manager = object->AddComponent<CompanionManager>();
  manager->battle = screen.battle;
  manager->companionPositionsTransform = &positions->transform();
  manager->reinforceEffectTemplate = CompanionTemplates::ReinforceEffectTemplate();
  manager->iconSpriteArray = CompanionIcons(*manager);
  BuildCompanionList(screen, *manager);
  object->AddComponent<CompanionsComeBack>()->manager = manager;
  screen.companionManager = manager;
  screen.battle->companions = manager;

  BuildSpecialItems(screen);
}

}  // namespace MainSceneBuilder

}  // namespace qv
