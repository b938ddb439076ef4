#pragma once
// The base of the main stage's and the quest's companion managers: the five companion slots, the companions on the
// field, their forms by level and the companion skills a level range reaches. Each manager asks the hero of its
// own scene whether the companions may act (`T::IsHeroActionable`), and its companions shoot into the bullet pools
// of the context it was given.

#include <map>
#include <memory>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/companion/Companion.h"
#include "battle/companion/CompanionForms.h"
#include "battle/companion/CompanionSheets.h"
#include "battle/companion/CompanionTemplates.h"
#include "core/extensions/SceneSingleton.h"
#include "core/save/GameDataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rules/PowerUpRegistry.h"

namespace qv {

template <class T>
class CompanionManagerParent : public SceneSingleton<T> {
 public:
  // The companion slots: child id − 1 holds companion id (1 to 5).
  platform::Ref<platform::Transform> companionPositionsTransform;
  // The master rows; read from the game's sheets on first use when left empty.
  CompanionSheets sheets;
  // The context of the scene that built the manager (the main scene's or the quest's): every companion released
  // takes it.
  std::shared_ptr<MainBattle> battle;

  GameLogic::CompanionEvolutionList GetEvolutionDataList(int companionId) {
    sheets.LoadIfEmpty();
    return CompanionForms::EvolutionList(sheets.evolutionRows, companionId);
  }
  std::shared_ptr<const CompanionEvolutionData> GetEvolutionData(int companionId, int level, bool checkEvolutioned) {
    return CompanionForms::GetEvolutionData(GetEvolutionDataList(companionId), level, checkEvolutioned,
                                            GameDataManager::GameData());
  }
  // The form's companion ("Companions/<template>") under the parent, initialised with the form's id, the power
  // and the companion's shot interval; it acts while the hero lets it.
  Companion* InstantiateCompanion(const CompanionData& companionData,
                                  const CompanionEvolutionData& companionEvolutionData, InfiniteFloat power,
                                  platform::Transform* parentTransform) {
    Companion* companion = CompanionTemplates::Instantiate(companionEvolutionData.templateName, parentTransform);
    if (!companion) return nullptr;
    companion->Initialize(companionEvolutionData.id, power, companionData.shotInterval);
    companion->battle = battle;
    companion->isActionable = [this] { return static_cast<const T*>(this)->IsHeroActionable(); };
    return companion;
  }
  // Registers the companion's skills with fromLevel < level ≤ toLevel.
  void UpdateCompanionSkill(int companionId, int fromLevel, int level) {
    sheets.LoadIfEmpty();
    for (const auto& skill : CompanionForms::SkillsBetween(sheets.skillRows, companionId, fromLevel, level))
      GameLogic::PowerUp(PowerUpExecutor::CompanionSkill, companionId, PowerUpState::Add,
                         static_cast<PowerUpCategory>(skill->powerUpCategory), skill->magnification);
  }

  // The slot of a companion id, or null.
  platform::Transform* SlotOf(int companionId) const {
    if (!companionPositionsTransform || companionId < 1) return nullptr;
    return companionPositionsTransform->GetChild(companionId - 1);
  }
  // The companion of that id on the field, or null.
  Companion* CompanionOf(int companionId) const {
    auto it = companionDictionary.find(companionId);
    return it == companionDictionary.end() ? nullptr : it->second.Get();
  }
  const std::map<int, platform::Ref<Companion>>& CompanionDictionary() const { return companionDictionary; }

 protected:
  std::map<int, platform::Ref<Companion>> companionDictionary;
};

}  // namespace qv
