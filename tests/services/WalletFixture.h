#pragma once
// A fresh data folder and save manager (see SaveManagerFixture), an empty wallet cache, and recording hooks:
// the backend consume reports, the save-failed hand-off, the analytics events and a fixed clock.

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveManagerFixture.h"
#include "platform/services/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

class WalletFixture : public SaveManagerFixture {
 protected:
  static constexpr std::int64_t kNow = qv::PackedDateTime::FromUtcTicks(638400000000000000);  // 2024-01-01

  void SetUp() override {
    SaveManagerFixture::SetUp();
    qv::GameMoneyWalletManager::SetConsumeReporter(
        [this](int count, qv::ConsumeType use) { reports.emplace_back(count, use); });
    qv::GameMoneyWalletManager::SetSaveFailedHandler([this](std::exception_ptr main, std::exception_ptr backup) {
      walletSaveFailures.emplace_back(qv::ErrorText(main), qv::ErrorText(backup));
    });
    qv::GameMoneyWalletManager::SetClock([] { return kNow; });
    previousService = qv::AnalyticsManager::SetService(&analytics);
  }
  void TearDown() override {
    qv::AnalyticsManager::SetService(previousService);
    qv::GameMoneyWalletManager::SetConsumeReporter({});
    qv::GameMoneyWalletManager::SetSaveFailedHandler({});
    qv::GameMoneyWalletManager::SetClock({});
    SaveManagerFixture::TearDown();
  }

  // The "state" texts of the analytics events named `name`.
  std::vector<std::string> AnalyticsStates(const std::string& name) const {
    std::vector<std::string> states;
    for (const auto& event : analytics.Events()) {
      if (event.name != name) continue;
      for (const auto& [key, value] : event.parameters)
        if (key == "state") states.push_back(std::get<std::string>(value));
    }
    return states;
  }

  // Forgets every cache, as a new run of the game would.
  void Restart() {
    qv::GameMoneyWalletManager::Reset();
    ResetCaches();
  }

  std::vector<std::pair<int, qv::ConsumeType>> reports;
  std::vector<std::pair<std::string, std::string>> walletSaveFailures;
  qv::platform::LocalAnalytics analytics;
  qv::platform::Analytics* previousService = nullptr;
};
