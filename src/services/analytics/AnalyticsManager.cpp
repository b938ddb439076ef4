/*
 * Turns game happenings into named events with labelled parameters and hands them to the analytics
 * service. Every event goes through Clear, Add and Send on one shared state, which also holds the
 * replaceable service and clock. The list is left filled after sending, so Parameters can show
 * what went out last. There is no locking, so calls must not overlap between threads.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"

namespace qv {

namespace {

using platform::AnalyticsValue;

// The service pointer is not owned: a replacement has to outlive its use here. Null and an empty
// clock both select the defaults.
struct AnalyticsState {
  platform::Analytics* service = nullptr;
  std::function<std::int64_t()> clock;
  // The shared parameter list, cleared before every event.
  std::vector<std::pair<std::string, AnalyticsValue>> analysisParametersDic;
};

// Built on first use, so it is ready even for a call made while other statics are being
// initialised.
AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

platform::Analytics& Service() { return State().service ? *State().service : platform::Analytics::Shared(); }

void Clear() { State().analysisParametersDic.clear(); }

void Add(std::string key, AnalyticsValue value) {
  State().analysisParametersDic.emplace_back(std::move(key), std::move(value));
}

void Send(std::string_view name) {
  // The event gets a copy of the list, which leaves the shared one intact for Parameters.
  platform::AnalyticsEvent event{std::string(name), State().analysisParametersDic};
  try {
    Service().CustomEvent(event);
  } catch (const std::exception& e) {
    platform::Log::Warning("the analytics event {} could not be sent: {}", name, e.what());
  }
}

std::string Stage(int stage) { return fmt::format("Stage {}", stage); }
std::string Count(std::int64_t count) { return fmt::format("Count {}", count); }

void StageEvent(std::string_view name, int stage) {
  Clear();
  Add("stage", Stage(stage));
  Send(name);
}

}  // namespace

// The bounds must ascend, since the first one above the number wins. With the gem bounds, 4 is
// first below 5 at index 4 and gives 5; 0 is not below the bound 0, so it gives 2, and bucket 1 is
// left to negative numbers.
int AnalyticsManager::Bucket(std::int64_t number, std::span<const int> bounds) {
  for (std::size_t i = 0; i < bounds.size(); ++i)
    if (number < bounds[i]) return static_cast<int>(i + 1);
  // Numbers at or above the last bound share the bucket just below it: 3000 and 9000 gems both
  // give 20.
  return static_cast<int>(bounds.size());
}

std::int64_t AnalyticsManager::PlayDays(const GameData& gameData) {
  const std::int64_t now = State().clock ? State().clock() : PackedDateTime::Now();
  const std::int64_t ticks = PackedDateTime::UtcTicks(now) - PackedDateTime::UtcTicks(gameData.beginPlayTime);
  // Ticks are 100 nanoseconds, so a day has 864,000,000,000 of them; the LL suffix keeps the
  // product from overflowing int.
  constexpr std::int64_t kTicksPerDay = 24LL * 60 * 60 * 10'000'000;
  // 36 hours give 1. A start up to a day in the future gives 0, and one further ahead gives a
  // negative count, which falls into bucket 1.
  return ticks / kTicksPerDay;  // whole days, truncated
}

void AnalyticsManager::Initialize() {
  Clear();
  Add("version", fmt::format("Ver {}", platform::Application::Version()));
  Send("Initialize");
}

// At a listed stage two events go out, and the shared list then holds the parameters of the
// second.
void AnalyticsManager::NewStage(const GameData& gameData, int stage) {
  StageEvent("NewStage", stage);
  SpecificNewStage(gameData, stage);
}

// Only exact matches with the listed stages send anything, so stage 51 is silent.
void AnalyticsManager::SpecificNewStage(const GameData& gameData, int stage) {
  if (std::find(specificNewStageArray.begin(), specificNewStageArray.end(), stage) == specificNewStageArray.end())
    return;
  Clear();
  Add("stage", Stage(stage));
  // The label carries the bucket, not the days: 12 days fall below the bound 14 at index 7 and are
  // sent as "Days 8".
  Add("days", fmt::format("Days {}", PlayDayBucket(PlayDays(gameData))));
  Send("SpecificNewStage");
}

void AnalyticsManager::DeviceOrientation(SimpleDeviceOrientation orientation) {
  Clear();
  Add("state", ToString(orientation));
  Send("DeviceOrientation");
}

void AnalyticsManager::Retreat(const GameData&, int stage) { StageEvent("Retreat", stage); }
void AnalyticsManager::Defeat(const GameData&, int stage) { StageEvent("Defeat", stage); }

void AnalyticsManager::Reincarnation(const GameData& gameData) {
  Clear();
  Add("reincarnation_count", fmt::format("Reincarnation {}", gameData.reincarnationCount));
  Send("Reincarnation");
}

void AnalyticsManager::ReincarnationGacha(const GameData&, int ownGameMoney, int count) {
  Clear();
  // The gems owned are bucketed, while the number of draws is sent as it is.
  Add("own_gamemoney_count", Count(GameMoneyCountBucket(ownGameMoney)));
  Add("count", Count(count));
  Send("ReincarnationGacha");
}

void AnalyticsManager::CostumeGacha(const GameData&, int ownGameMoney, int count, bool useTicket) {
  Clear();
  Add("own_gamemoney_count", Count(GameMoneyCountBucket(ownGameMoney)));
  Add("count", Count(count));
  Add("use_ticket", useTicket);
  Send("CostumeGacha");
}

void AnalyticsManager::Share(std::string_view snsName) {
  Clear();
  Add("sns_name", std::string(snsName));
  Send("Share");
}

void AnalyticsManager::ReviewTransition(bool transition) {
  Clear();
  Add("transition", transition);
  Send("ReviewTransition");
}

void AnalyticsManager::DeveloperStore(const GameData&) {
  Clear();
  Send("DeveloperStore");
}

void AnalyticsManager::Purchase(const GameData&, std::string_view productName) {
  Clear();
  Add("product_name", std::string(productName));
  Send("Purchase");
}

void AnalyticsManager::PurchaseSpecialItem(const GameData&, int stage, std::string_view productName) {
  Clear();
  Add("product_name", std::string(productName));
  Add("stage", Stage(stage));
  Send("PurchaseSpecialItem");
}

void AnalyticsManager::DailyBonus(const GameData& gameData, int) {
  Clear();
  // Values over the limit collapse into one, which bounds the number of distinct labels.
  const int count = gameData.dailyBonusCount > bonusCountUpper ? bonusCountUpper + 1 : gameData.dailyBonusCount;
  Add("count", Count(count));
  Send("DailyBonus");
}

void AnalyticsManager::TimeValidate(const GameData&, TimeValidationResult result) {
  Clear();
  Add("result", ToString(result));
  Send("TimeValidate");
}

void AnalyticsManager::UseBomb(const GameData&, int ownCount) {
  Clear();
  Add("own_count", Count(ownCount));
  Send("UseBomb");
}

// Logs first and then uses the common sender, which does not log the warning itself.
void AnalyticsManager::DataLoadWarningJoined(std::string_view joinedStates) {
  platform::Log::Warning("Load Worning :{}", joinedStates);
  SendDataWarning({std::string(DataWarnings::LoadWarningEvent), std::string(joinedStates)});
}

void AnalyticsManager::DataSaveWarning(std::string_view position, GameDataManager::SaveState saveState) {
  // Position and state share one parameter, separated by a space, because the event carries a
  // single state text.
  SendDataWarning({std::string(DataWarnings::SaveWarningEvent), fmt::format("{} {}", position, ToString(saveState))});
}

void AnalyticsManager::ShowAd(std::string_view adType) {
  Clear();
  Add("ad_type", std::string(adType));
  Send("ShowAd");
}

void AnalyticsManager::SendDataWarning(const DataWarningEvent& event) {
  Clear();
  Add(std::string(DataWarnings::StateParameter), event.state);
  Send(event.name);
}

// The previous service is returned so that a temporary replacement can be undone by passing it
// back.
platform::Analytics* AnalyticsManager::SetService(platform::Analytics* service) {
  return std::exchange(State().service, service);
}

std::function<std::int64_t()> AnalyticsManager::SetClock(std::function<std::int64_t()> nowPacked) {
  return std::exchange(State().clock, std::move(nowPacked));
}

// This refers to the live list, which the next event clears and refills; copy it to compare
// events.
const std::vector<std::pair<std::string, AnalyticsValue>>& AnalyticsManager::Parameters() {
  return State().analysisParametersDic;
}

}  // namespace qv
