/*
 * Keeps a sliding window of damage sums, one set per second. The two Add methods write into the
 * newest set, and LateUpdate calls Tick, which averages the window and then opens the next set.
 * Awake has to run before any damage is added, because it makes the first set and back() needs
 * one.
 */
#include "battle/points/StatusManager.h"

#include "battle/BattleStatistics.h"
#include "platform/io/Format.h"
#include "platform/scene/Time.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

namespace {

std::string Localized(const InfiniteFloat& value) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(value) : value.ToString();
}

void Show(std::vector<platform::Ref<platform::Text>>& texts, const std::string& format, const InfiniteFloat& value,
          std::string& text) {
  platform::FormatInto(text, format, Localized(value));
  for (auto& t : texts)
    if (t) t->SetText(text);
}

}  // namespace

void StatusManager::Awake() {
  if (CheckInstance()) return;
  dpsList.emplace_back();
  if (LanguageManager::ExistsInstance()) {
    playerDPSTextFormat = LanguageManager::Instance()->GetWordUI(PlayerDPSTextFormatId);
    companionDPSTextFormat = LanguageManager::Instance()->GetWordUI(CompanionDPSTextFormatId);
  }
}

void StatusManager::AddPlayerDamage(const InfiniteFloat& damage) { dpsList.back().playerDPS += damage; }

void StatusManager::AddCompanionDamage(const InfiniteFloat& damage) { dpsList.back().companionDPS += damage; }

void StatusManager::LateUpdate() {
  timer += platform::Time::deltaTime();
  // The timer starts at 1, so the first frame already ticks. A frame longer than a second ticks
  // several times, the later ones over fresh empty sets.
  while (timer >= 1) {
    timer -= 1;
    Tick();
  }
}

void StatusManager::Tick() {
  InfiniteFloat player = InfiniteFloat::Zero(), companion = InfiniteFloat::Zero();
  for (const DPSSet& set : dpsList) {
    player += set.playerDPS;
    companion += set.companionDPS;
  }
  // Divides by the sets present, not by WindowSeconds: after two seconds with 100 and 300 the
  // average is 200.
  const auto count = static_cast<float>(dpsList.size());
  player = player / count;
  companion = companion / count;
  Show(playerDPSTextArray, playerDPSTextFormat, player, textBuffer);
  Show(companionDPSTextArray, companionDPSTextFormat, companion, textBuffer);
  ReplaceMaxStatistic(battle.get(), StatisticsCategory::DPS, player + companion);
  if (dpsList.size() >= WindowSeconds) dpsList.erase(dpsList.begin());
  dpsList.emplace_back();
}

}  // namespace qv
