#pragma once
// The main stage's companions: releases a companion with its upgrade row (at its saved level), applies every level
// change to the companion on the field (new forms, evolution scenes, companion skills), keeps the companion list's
// up-count choice and sums the companions' attack for the offline credit and the hero's skills.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/companion/CompanionManagerParent.h"
#include "battle/companion/CompanionRow.h"
#include "growth/upgrade/UpCountToggleGroup.h"
#include "growth/upgrade/UpgradeNodeCreator.h"
#include "platform/render/Sprite.h"

namespace qv {

class PointManager;

class CompanionManager final : public CompanionManagerParent<CompanionManager> {
 public:
  static constexpr int CompanionExplanationTextFormatId = 10001;
  static constexpr int CompanionUpgradeTextFormatId = 10002;
  static constexpr const char* EnhancedSEName = "Sounds/SE/se_29_fellow_enhanced";

  // Set by the scene.
  platform::Ref<platform::GameObject> reinforceEffectTemplate;
  std::vector<platform::SpritePtr> iconSpriteArray;  // the row icon of companion id is element id − 1
  // The object that takes one `Upgrade` per released companion, and the maker of their nodes (without them a
  // companion's row is a plain level keeper).
  platform::Ref<platform::GameObject> companionUpgradesObject;
  platform::Ref<UpgradeNodeCreator> upgradeNodeCreator;
  platform::Ref<UpCountToggleGroup> upCountToggleGroup;
  // The up-count toggles of the companion list (landscape, portrait): hidden until companion 1 is released.
  std::array<platform::Ref<platform::GameObject>, 2> upCountArray;
  // Builds a released companion's row in place of the manager's own (empty: its `Upgrade` in the companion list,
  // or a plain level keeper when the scene gave it no list).
  std::function<std::unique_ptr<CompanionRow>(CompanionRowSetup setup)> createRow;

  CompanionManager() = default;
  // The companions act while the hero of the context (`battle`, the main scene's) can (always without a hero); the
  // evolution scene and the details dialog are its pending calls.
  bool IsHeroActionable() const;
  // The rows and subscriptions are the scene's own: a copy of the manager starts empty.
  CompanionManager(const CompanionManager&) = delete;

  void Awake() override;
  void OnDestroy() override;

  // Releases every companion of the list that has a row and is not yet released, in sheet order.
  void ReleaseCompanions(const std::vector<int>& idList);
  // None when the companion is already released (or has no row); else releases it and returns its row.
  std::shared_ptr<const CompanionData> ReleaseCompanion(int id, bool isFirst);
  void ReleaseCompanion(const std::shared_ptr<const CompanionData>& companionData, bool isFirst);
  bool ExistsCompanion(int id) const { return FindRow(id) != nullptr; }
  // Re-applies the companion's current level (a form whose conditions became true starts its evolution).
  void UpdateCompanion(int id);

  // The row's upgrade callback.
  void UpgradeCompanion(bool isInitialize, int fromLevel, int toLevel, InfiniteFloat power,
                        const std::shared_ptr<const CompanionData>& companionData, CompanionRow& upgrade, bool isFirst);
  // Swaps the companion on the field for the new form.
  void ReplaceCompanion(const CompanionEvolutionData& evolutionData, CompanionRow& upgrade, Companion* companion,
                        const CompanionData& companionData, InfiniteFloat power, platform::Transform* parent);
  // The row's text of the next evolution level.
  void UpdateEvolutionLevel(const CompanionEvolutionData& evolutionData, CompanionRow& upgrade, int toLevel);
  std::shared_ptr<const CompanionEvolutionData> GetNextEvolutionData(int companionId, int level);
  void InstantiateReinforceEffect(platform::Transform* parentTransform);

  // The up-count choice: stored under "CompanionUpCount" and given to every row.
  void ChangeUpgradeUpCount(qv::UpCountType upCountType);
  qv::UpCountType UpCountType() const { return upCountType; }

  // The companions' combined attack per second (rows above level 0), with and without running hero skills.
  InfiniteFloat GetCompanionsPower();
  InfiniteFloat GetCompanionsPowerExcludingActiveSkill();

  const std::vector<std::unique_ptr<CompanionRow>>& UpgradeList() const { return upgradeList; }
  // A row's id and level.
  struct LevelRow {
    int id = 0;
    int level = 0;
  };
  // Each row's id and level, in release order (what a save stores).
  std::vector<LevelRow> Levels() const;
  CompanionRow* FindRow(int id) const;

 private:
  static qv::UpCountType LoadUpCountType();
  std::unique_ptr<CompanionRow> CreateRow(CompanionRowSetup setup);
  // The point counter the rows listen to, else the context's (null without either).
  PointManager* PointCounter() const;
  InfiniteFloat OwnPoint() const;
  void SubscribeAttackSpeed(Companion& companion, int companionId);
  Companion* PlaceCompanion(const CompanionData& companionData, const CompanionEvolutionData& form, InfiniteFloat power,
                            platform::Transform* slot);
  // One frame later: the row is locked, the evolution scene plays, then the new form replaces the old one.
  void BeginEvolution(const std::shared_ptr<const CompanionData>& companionData,
                      std::shared_ptr<const CompanionEvolutionData> previousForm,
                      std::shared_ptr<const CompanionEvolutionData> form, InfiniteFloat power);
  static std::string NameOf(int nameId);

  std::vector<std::unique_ptr<CompanionRow>> upgradeList;
  std::vector<Subscription> subscriptions;
  // The context's point counter the rows listen to (taken at the first release), and their listeners.
  platform::Ref<PointManager> listenedPoints;
  std::vector<int> pointListenerIds;
  qv::UpCountType upCountType = qv::UpCountType::One;
};

}  // namespace qv
