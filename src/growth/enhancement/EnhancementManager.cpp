/*
 * Runs the timed boosts. DeadSubEnemy turns a defeated kind into a category, Enhancement adds an
 * entry or rewinds the running one, and Begin applies the effect and hands back the action that
 * undoes it. Update ages the entries, sends the remaining share to the registered gauge managers
 * and, at the end of the time, removes the entry, runs its action and tells the gauges. The
 * dictionary is the one record of what runs, so a category has at most one entry.
 */
#include "growth/enhancement/EnhancementManager.h"

#include <algorithm>

#include "growth/enhancement/EnhancementGaugeManager.h"
#include "platform/io/Log.h"
#include "platform/scene/Time.h"
#include "rules/PowerUpRegistry.h"

namespace qv {

namespace {

// Begin and end must name the same executor, id and category, or the modifier put in at the start
// would not be the one withdrawn.
constexpr PowerUpExecutor kExecutor = PowerUpExecutor::Enhancement;

// A modifier of the registry under the boost's executor, and the action that withdraws it.
std::function<void()> Modifier(int id, PowerUpCategory category, float magnification) {
  GameLogic::PowerUp(kExecutor, id, PowerUpState::Overwrite, category, magnification);
  return [id, category] { GameLogic::PowerDown(kExecutor, id, category); };
}

}  // namespace

void EnhancementManager::Awake() { CheckInstance(); }

void EnhancementManager::DeadSubEnemy(SubEnemyType type) {
  const int number = static_cast<int>(type);
  // Kinds outside 1 to 9 carry no boost and are ignored; the check also makes the cast valid.
  if (EnhancementCategoryExtensions::IsCategory(number)) Enhancement(static_cast<EnhancementCategory>(number));
}

std::function<void()> EnhancementManager::Begin(EnhancementCategory category) {
  const int number = static_cast<int>(category);
  switch (category) {
    case EnhancementCategory::DoubleMibo:
      // An empty action is allowed: Update tests it before the call, and the entry itself is what
      // CheckEnhancement reports.
      return {};  // the hero's shots ask whether it runs
    case EnhancementCategory::PlayerPower:
      return Modifier(1, PowerUpCategory::PlayerPower, PowerMagnification);
    case EnhancementCategory::CompanionPower1:
    case EnhancementCategory::CompanionPower2:
    case EnhancementCategory::CompanionPower3:
    case EnhancementCategory::CompanionPower4:
    case EnhancementCategory::CompanionPower5:
      // The id is the companion's number, counted from 1: the second companion power gives 2, so
      // the five modifiers stay apart in the registry.
      return Modifier(number - static_cast<int>(EnhancementCategory::CompanionPower1) + 1,
                      PowerUpCategory::CompanionPower, PowerMagnification);
    case EnhancementCategory::EnemyHP:
      // The enemies alive now are weakened once and keep it; the later ones are made weaker while it runs.
      if (changeEnemiesHP) changeEnemiesHP(EnemyHPMagnification);
      return Modifier(1, PowerUpCategory::EnemyHP, EnemyHPMagnification);
    case EnhancementCategory::EnemyPoint:
      return Modifier(1, PowerUpCategory::EnemyPoint, PowerMagnification);
  }
  return {};
}

void EnhancementManager::Enhancement(EnhancementCategory category) {
  const int key = static_cast<int>(category);
  if (!EnhancementCategoryExtensions::IsCategory(key)) return;
  // A repeat rewinds the timer and does not call Begin, so the modifier is not applied twice and
  // the living enemies are not weakened again.
  if (Entry* running = dictionary.Find(key)) {
    running->ResetTimer();
    platform::Log::Info("The boost {} starts its {} seconds again", ToString(category), EffectiveTime);
    return;
  }
  platform::Log::Info("The boost {} begins", ToString(category));
  // Begin runs before the entry is added, so during it CheckEnhancement still answers false for
  // this category.
  dictionary.Add(key, Entry{0, category, Begin(category)});
}

bool EnhancementManager::CheckEnhancement(EnhancementCategory category) const {
  return dictionary.Contains(static_cast<int>(category));
}

float EnhancementManager::Elapsed(EnhancementCategory category) const {
  const Entry* entry = dictionary.Find(static_cast<int>(category));
  // A boost that has just begun gives 0, so callers can tell it from one that is not running by
  // the sign.
  return entry ? entry->timer : -1.0f;
}

void EnhancementManager::Update() {
  if (dictionary.empty()) return;
  // A copy of the keys, so that ended boosts can be removed on the way.
  keys.clear();
  for (const auto& entry : dictionary) keys.push_back(entry.first);
  const float delta = platform::Time::deltaTime();
  for (int key : keys) {
    // Looked up anew for each key, as removals in this loop may move or end entries.
    Entry* entry = dictionary.Find(key);
    if (!entry) continue;
    entry->timer += delta;
    const EnhancementCategory category = entry->category;
    if (entry->timer < EffectiveTime) {
      // After 7.5 of the 30 seconds the gauges get 0.75. Sending it every frame lets an actor that
      // registers in the middle of a boost show its gauge as well.
      const float left = 1.0f - entry->timer / EffectiveTime;
      for (auto& manager : gaugeManagerList)
        if (auto* m = manager.Get()) m->UpdateGauge(category, left);
      continue;
    }
    platform::Log::Info("The boost {} ends after {:.1f} seconds", ToString(category), entry->timer);
    // The action is moved out because Remove destroys the entry; when it runs, the boost already
    // counts as ended. The category was copied above for the same reason.
    auto ended = std::move(entry->callback);
    dictionary.Remove(key);
    if (ended) ended();
    for (auto& manager : gaugeManagerList)
      if (auto* m = manager.Get()) m->EndEnhancement(category);
  }
}

void EnhancementManager::AddGaugeManager(EnhancementGaugeManager& manager) {
  for (auto& known : gaugeManagerList)
    if (known.Get() == &manager) return;
  gaugeManagerList.emplace_back(&manager);
}

void EnhancementManager::RemoveGaugeManager(EnhancementGaugeManager& manager) {
  // Also drops references whose manager is gone, so the list does not gather dead entries.
  std::erase_if(gaugeManagerList, [&manager](const platform::Ref<EnhancementGaugeManager>& known) {
    return !known || known.Get() == &manager;
  });
}

}  // namespace qv
