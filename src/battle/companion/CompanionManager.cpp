/*
 * Connects each released companion's upgrade row with the object on the field. ReleaseCompanion
 * builds the row from saved data, subscribes it to point, attack and cost changes and then
 * initializes it; the row's callback leads to UpgradeCompanion, which places the companion,
 * updates its power or changes its form. A form not yet carried out goes through BeginEvolution,
 * which waits a frame, plays the scene and records the evolution after the swap. Delayed steps and
 * callbacks find rows again by id, while subscriptions hold references to rows and so must end
 * with the manager.
 */
#include "battle/companion/CompanionManager.h"

#include <algorithm>

#include "battle/companion/CompanionUpgradeRow.h"
#include "battle/hero/Player.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "currency/PointManager.h"
#include "platform/io/Log.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "rules/CompanionFormulas.h"
#include "rules/PowerUpMagnifications.h"

namespace qv {

using platform::Transform;

void CompanionManager::Awake() {
  if (CheckInstance()) return;
  upCountType = LoadUpCountType();
  if (upCountToggleGroup)
    upCountToggleGroup->Initialize(upCountType, [this](qv::UpCountType type) { ChangeUpgradeUpCount(type); });
}

void CompanionManager::OnDestroy() {
  // The listeners hold references to this manager's rows, so they must not stay registered on a
  // point counter that outlives it. The Ref is tested first because the counter may already be
  // gone.
  if (PointManager* points = listenedPoints.Get())
    for (int id : pointListenerIds) points->OnUpdatePoint().RemoveListener(id);
  pointListenerIds.clear();
  subscriptions.clear();
  CompanionManagerParent::OnDestroy();
}

// ---- the up-count choice ----

qv::UpCountType CompanionManager::LoadUpCountType() {
  using qv::UpCountType;
  // The choice is looked for in three stores in turn, and a failure in one moves on to the next
  // instead of stopping the scene.
  const std::string& tag = Const::CompanionUpCountTag;
  try {
    if (VorelStorageManager::Exists(VorelStorageFilename::Settings_Data, tag))
      return VorelStorageManager::Load<UpCountType>(VorelStorageFilename::Settings_Data, tag);
  } catch (const std::exception& error) {
    platform::Log::Warning("CompanionUpCount: {}", error.what());
  }
  try {
    if (StorageManager::Exists(StorageFilename::SettingsData, tag))
      return StorageManager::Load<UpCountType>(StorageFilename::SettingsData, tag);
    // Reached when the second store has no entry; a missing entry here gives One.
    return DataManager::LoadOrDefault<UpCountType>(tag, UpCountType::One);
  } catch (const std::exception&) {
    // The exception may have come from the second store, before the last one was asked, so the
    // last one gets its own attempt.
    try {
      return DataManager::LoadOrDefault<UpCountType>(tag, UpCountType::One);
    } catch (const std::exception&) {
      return UpCountType::One;
    }
  }
}

void CompanionManager::ChangeUpgradeUpCount(qv::UpCountType type) {
  upCountType = type;
  // A failed save is only logged: the new choice still applies to the rows for this session.
  try {
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::CompanionUpCountTag, type);
  } catch (const std::exception& error) {
    platform::Log::Warning("CompanionUpCount: {}", error.what());
  }
  const int upCount = UpCountTypeExtension::ToUpCount(type);
  const InfiniteFloat own = OwnPoint();
  for (const auto& row : upgradeList) {
    // The count is set before the text and the check, since a row's cost depends on how many
    // levels are bought at once.
    row->SetUpCount(upCount);
    row->UpdateUI();
    row->CheckUpgrade(own);
  }
}

PointManager* CompanionManager::PointCounter() const {
  // Once a release has stored a counter it is preferred over the context's, so the amount read
  // comes from the same counter the rows listen to.
  return listenedPoints ? listenedPoints.Get() : Neighbour(battle, &MainBattle::points);
}

InfiniteFloat CompanionManager::OwnPoint() const {
  const PointManager* points = PointCounter();
  return points ? points->OwnPoint() : InfiniteFloat::Zero();
}

// ---- release ----

void CompanionManager::ReleaseCompanions(const std::vector<int>& idList) {
  sheets.LoadIfEmpty();
  for (const auto& row : sheets.companionRows) {
    if (std::find(idList.begin(), idList.end(), row->id) == idList.end()) continue;
    // An accessory may have released it earlier in this scene: a second row would register its skills twice.
    if (ExistsCompanion(row->id)) continue;
    ReleaseCompanion(row, false);
  }
}

std::shared_ptr<const CompanionData> CompanionManager::ReleaseCompanion(int id, bool isFirst) {
  // Null here means nothing was released, so a caller can tell a new release from a repeated one.
  if (ExistsCompanion(id)) return nullptr;
  sheets.LoadIfEmpty();
  auto companionData = sheets.FindCompanion(id);
  if (!companionData) {
    platform::Log::Warning("Companion {} has no row", id);
    return nullptr;
  }
  ReleaseCompanion(companionData, isFirst);
  return companionData;
}

void CompanionManager::ReleaseCompanion(const std::shared_ptr<const CompanionData>& companionData, bool isFirst) {
  if (!companionData) return;
  const int id = companionData->id;
  if (id == 1)
    for (auto& toggles : upCountArray)
      if (toggles) toggles->SetActive(true);

  const GameData& gameData = GameDataManager::GameData();
  // A companion without a saved level starts at 1.
  const int startLevel = gameData.companionLevelDictionary.Contains(id) ? gameData.companionLevelDictionary.at(id) : 1;
  // Shared because the status and cost functions below keep using the list after this call has
  // returned.
  const auto evolutions = std::make_shared<const GameLogic::CompanionEvolutionList>(GetEvolutionDataList(id));

  CompanionRowSetup setup;
  setup.id = id;
  setup.level = startLevel;
  setup.levelLimit = Const::CompanionLevelMax;
  if (LanguageManager::ExistsInstance()) {
    setup.explanationTextFormat = LanguageManager::Instance()->GetWordUI(CompanionExplanationTextFormatId);
    setup.upgradeTextFormat = LanguageManager::Instance()->GetWordUI(CompanionUpgradeTextFormatId);
  }
  // Ids count from 1 and the array from 0, so id 3 takes element 2; an id outside the array leaves
  // the icon unset.
  if (id >= 1 && static_cast<std::size_t>(id) <= iconSpriteArray.size())
    setup.icon = iconSpriteArray[static_cast<std::size_t>(id - 1)];
  setup.status = [companionData, evolutions](int level) {
    return GameLogic::SupporterAttack(*companionData, level, *evolutions);
  };
  setup.cost = [id, evolutions](int level, int upCount) {
    return GameLogic::SupporterAttackCost(id, level, upCount, *evolutions);
  };
  // The row is owned by the list and already in it when its callback first runs.
  setup.onUpgrade = [this, companionData, isFirst, id](bool isInitialize, int from, int to, InfiniteFloat status) {
    // Looked up by id at each call, since the row does not exist yet while the setup is being
    // filled.
    if (CompanionRow* row = FindRow(id)) UpgradeCompanion(isInitialize, from, to, status, companionData, *row, isFirst);
  };
  upgradeList.push_back(CreateRow(std::move(setup)));
  // The reference stays valid when the list grows, because the vector moves the unique_ptr and not
  // the row it owns. The listeners below depend on this.
  CompanionRow& row = *upgradeList.back();

  if (PointManager* points = PointCounter()) {
    listenedPoints = points;
    pointListenerIds.push_back(
        points->OnUpdatePoint().AddListener([&row](InfiniteFloat own) { row.CheckUpgrade(own); }));
  }
  // Attack bonuses can change without a level change, so the new status is passed to the row's
  // text and to the companion on the field. The companion is looked up each time because an
  // evolution replaces the object.
  auto refreshPower = [this, &row, id] {
    row.UpdateUI();
    if (Companion* companion = CompanionOf(id)) companion->UpdatePower(row.GetStatus());
  };
  subscriptions.push_back(GameLogic::OnUpdateCompanionsAttack().Subscribe(refreshPower));
  subscriptions.push_back(GameLogic::SetUpdateCompanionPowerMagnificationAction(id, refreshPower));
  subscriptions.push_back(GameLogic::OnUpdateCompanionsUpgradeCost().Subscribe([this, &row] {
    row.UpdateUI();
    row.CheckUpgrade(OwnPoint());
  }));

  // Comes after the row is in the list, as the upgrade callback finds it there by id and would
  // otherwise do nothing.
  row.Initialize();

  row.SetUpCount(UpCountTypeExtension::ToUpCount(upCountType));
  row.UpdateUI();
  row.CheckUpgrade(OwnPoint());

  const float shotInterval = companionData->shotInterval;
  // Gives power per second: a status of 10 with an interval of 2 seconds counts as 5. An interval
  // of zero or less yields zero instead of a division by it.
  subscriptions.push_back(GameLogic::SetCompanionPowerFunc(
      id, [&row, shotInterval] { return shotInterval > 0 ? row.GetStatus() / shotInterval : InfiniteFloat::Zero(); }));
}

std::unique_ptr<CompanionRow> CompanionManager::CreateRow(CompanionRowSetup setup) {
  if (createRow) return createRow(std::move(setup));
  // Both scene objects are needed for a visible row; with just one of them the companion still
  // gets a plain level keeper.
  if (companionUpgradesObject && upgradeNodeCreator)
    return std::make_unique<CompanionUpgradeRow>(std::move(setup), *companionUpgradesObject, *upgradeNodeCreator);
  return std::make_unique<CompanionLevelRow>(std::move(setup));
}

CompanionRow* CompanionManager::FindRow(int id) const {
  for (const auto& row : upgradeList)
    if (row->ID() == id) return row.get();
  return nullptr;
}

void CompanionManager::UpdateCompanion(int id) {
  if (CompanionRow* row = FindRow(id)) row->ImmediateUpdate();
}

// ---- level changes ----

void CompanionManager::UpgradeCompanion(bool isInitialize, int fromLevel, int toLevel, InfiniteFloat power,
                                        const std::shared_ptr<const CompanionData>& companionData,
                                        CompanionRow& upgrade, bool isFirst) {
  // At level 0 or below nothing is placed on the field and no level is recorded.
  if (toLevel <= 0 || !companionData) return;
  const int id = companionData->id;
  Transform* slot = SlotOf(id);
  // While initializing, a conditional form counts only if its evolution was carried out, so
  // loading a save does not start a scene. On a later upgrade meeting the conditions is enough,
  // and that is how a new evolution is noticed.
  auto form = GetEvolutionData(id, toLevel, isInitialize);
  if (!form) {
    platform::Log::Error("Companion {} has no form at level {}", id, toLevel);
    return;
  }
  // Set again at every level change because the callback keeps the form and level of this call.
  upgrade.SetOnTapDetail([this, companionData, form, toLevel] {
    if (battle) battle->pending.showCompanionDetails(*companionData, *form, toLevel);
  });

  Companion* companion = CompanionOf(id);
  // Nothing on the field yet: the companion is placed directly in its current form, without an
  // evolution scene.
  if (!companion) {
    upgrade.ChangeName(NameOf(form->nameId));
    companion = PlaceCompanion(*companionData, *form, power, slot);
    // The joining animation is for a first release; companions restored from a save appear without
    // it.
    if (companion && isFirst && companion->animator) companion->animator->SetTrigger("Join");
  } else {
    InstantiateReinforceEffect(slot);
    if (companion->ID() == form->id) {
      companion->UpdatePower(power);
    } else if (CompanionForms::IsEvolutioned(GameDataManager::GameData(), form->id)) {
      // This form's evolution was already carried out, so the object is swapped at once without
      // the scene.
      ReplaceCompanion(*form, upgrade, companion, *companionData, power, slot);
      UpdateEvolutionLevel(*form, upgrade, toLevel);
    } else {
      // The previous form is the one shown at the old level, hence the check for carried-out
      // evolutions. The power of the new level travels along and reaches the field with the new
      // object.
      BeginEvolution(companionData, GetEvolutionData(id, fromLevel, true), form, power);
    }
  }

  auto& maxLevels = GameDataManager::GameData().companionMaxLevelDictionary;
  // The record only rises: reaching 12 after a stored 10 writes 12, while a call with 8 leaves it.
  if (!maxLevels.Contains(id) || maxLevels.at(id) < toLevel) maxLevels.Set(id, toLevel);
  UpdateCompanionSkill(id, fromLevel, toLevel);

  // Initialization fills in the next evolution level silently; an upgrade plays the sound instead,
  // and the form changes above refresh that text themselves.
  if (isInitialize)
    UpdateEvolutionLevel(*form, upgrade, toLevel);
  else if (SoundManager::ExistsInstance())
    SoundManager::Instance()->PlaySE(EnhancedSEName);
}

void CompanionManager::BeginEvolution(const std::shared_ptr<const CompanionData>& companionData,
                                      std::shared_ptr<const CompanionEvolutionData> previousForm,
                                      std::shared_ptr<const CompanionEvolutionData> form, InfiniteFloat power) {
  const int id = companionData->id;
  // All values are captured by copy because the call that started the evolution has returned by
  // the time this runs. The row is looked up again, and the evolution is dropped if it is gone.
  SceneTimerExtensions::CallWaitForOneFrame(this, [this, companionData, previousForm, form, power, id] {
    CompanionRow* row = FindRow(id);
    if (!row) return;
    // Locked until the scene ends, so the player cannot use the row while the form is changing.
    row->SetInteractable(false);
    // Without an earlier qualifying form, the scene shows the new one on both sides.
    const CompanionEvolutionData& shownBefore = previousForm ? *previousForm : *form;
    auto ended = [this, companionData, form, power, id] {
      CompanionRow* evolvedRow = FindRow(id);
      if (!evolvedRow) return;
      evolvedRow->SetInteractable(true);
      // The companion and its slot are looked up now, not when the scene began, so the swap acts
      // on the object currently on the field.
      ReplaceCompanion(*form, *evolvedRow, CompanionOf(id), *companionData, power, SlotOf(id));
      auto& done = GameDataManager::GameData().evolutionedCompanionList;
      // Recorded before the text is updated, since a conditional form missing from this list would
      // still be reported as the next evolution. The search keeps an id from being stored twice.
      if (std::find(done.begin(), done.end(), form->id) == done.end()) done.push_back(form->id);
      UpdateEvolutionLevel(*form, *evolvedRow, evolvedRow->Level());
    };
    if (battle)
      battle->pending.showCompanionEvolution(shownBefore, *form, std::move(ended));
    else
      ended();
  });
}

bool CompanionManager::IsHeroActionable() const { return !battle || !battle->hero || battle->hero->IsActionable(); }

void CompanionManager::ReplaceCompanion(const CompanionEvolutionData& evolutionData, CompanionRow& upgrade,
                                        Companion* companion, const CompanionData& companionData, InfiniteFloat power,
                                        Transform* parent) {
  const int id = companionData.id;
  // The entry goes first, so if no new companion can be placed the dictionary does not keep one
  // for the destroyed object.
  companionDictionary.erase(id);
  if (companion) {
    // Ends the manager's own subscription for the old object before destroying it; the new object
    // gets its own in PlaceCompanion.
    companion->attackSpeedSubscription.reset();
    platform::Destroy(&companion->gameObject());
  }
  upgrade.ChangeName(NameOf(evolutionData.nameId));
  if (Companion* next = PlaceCompanion(companionData, evolutionData, power, parent))
    if (next->animator) next->animator->SetTrigger("Evolve");
}

Companion* CompanionManager::PlaceCompanion(const CompanionData& companionData, const CompanionEvolutionData& form,
                                            InfiniteFloat power, Transform* slot) {
  Companion* companion = InstantiateCompanion(companionData, form, power, slot);
  // A failed creation leaves the dictionary without a new entry, and callers have to handle the
  // null.
  if (!companion) return nullptr;
  companion->SetMainScene(true);
  companionDictionary[companionData.id] = companion;
  SubscribeAttackSpeed(*companion, companionData.id);
  return companion;
}

void CompanionManager::SubscribeAttackSpeed(Companion& companion, int companionId) {
  // Only ids 1 to 5 are subscribed to an attack-speed factor; others keep the one they were
  // created with.
  if (companionId < 1 || companionId > 5) return;
  // The callback holds a Ref instead of a plain pointer, so it can check that the companion still
  // exists.
  platform::Ref<Companion> target = &companion;
  companion.attackSpeedSubscription = std::make_shared<Subscription>(
      GameLogic::OnUpdateCompanionAttackSpeedMagnification(companionId).Subscribe([target](float magnification) {
        if (Companion* alive = target.Get()) alive->ChangeShotIntervalMagnification(magnification);
      }));
  // Applies the factor in force now, so a companion placed during a bonus does not wait for the
  // next change.
  companion.ChangeShotIntervalMagnification(GameLogic::CompanionAttackSpeedMagnification(companionId));
}

void CompanionManager::UpdateEvolutionLevel(const CompanionEvolutionData& evolutionData, CompanionRow& upgrade,
                                            int toLevel) {
  // Asked with the companion id of the form's row, so the form itself does not limit which row
  // comes next.
  auto next = GetNextEvolutionData(evolutionData.companionId, toLevel);
  // Level 0 without conditions tells the row that no evolution is left.
  if (!next)
    upgrade.SetEvolutionLevel(0, false);
  else
    upgrade.SetEvolutionLevel(next->level, !next->conditionsString.empty());
}

std::shared_ptr<const CompanionEvolutionData> CompanionManager::GetNextEvolutionData(int companionId, int level) {
  return CompanionForms::GetNextEvolutionData(GetEvolutionDataList(companionId), level, GameDataManager::GameData());
}

void CompanionManager::InstantiateReinforceEffect(Transform* parentTransform) {
  // Does nothing without a template or a slot, so a scene may leave the effect out.
  if (reinforceEffectTemplate && parentTransform)
    platform::Instantiate(reinforceEffectTemplate.Get(), &parentTransform->transform());
}

std::string CompanionManager::NameOf(int nameId) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(nameId) : std::string();
}

// ---- sums ----

InfiniteFloat CompanionManager::GetCompanionsPower() {
  InfiniteFloat sum = InfiniteFloat::Zero();
  // The attack is computed afresh from each row's id and level, so companions missing from the
  // field are counted too.
  for (const auto& row : upgradeList)
    if (row->Level() > 0)
      sum = sum + GameLogic::SupporterAttack(row->ID(), row->Level(), GetEvolutionDataList(row->ID()));
  return sum;
}

InfiniteFloat CompanionManager::GetCompanionsPowerExcludingActiveSkill() {
  InfiniteFloat sum = InfiniteFloat::Zero();
  for (const auto& row : upgradeList)
    if (row->Level() > 0)
      sum = sum +
            GameLogic::SupporterAttackExcludingActiveSkill(row->ID(), row->Level(), GetEvolutionDataList(row->ID()));
  return sum;
}

std::vector<CompanionManager::LevelRow> CompanionManager::Levels() const {
  std::vector<LevelRow> levels;
  for (const auto& row : upgradeList) levels.push_back({row->ID(), row->Level()});
  return levels;
}

}  // namespace qv
