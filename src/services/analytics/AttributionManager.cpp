/*
 * Asks the service to connect at Start and again whenever the pause callback reports false, and
 * logs only a failed answer.
 */
#include "services/analytics/AttributionManager.h"

#include "core/types/Settings.h"
#include "platform/io/Log.h"

namespace qv {

void AttributionManager::Awake() { CheckInstance(); }

void AttributionManager::Start() { Connect(); }

void AttributionManager::OnApplicationPause(bool paused) {
  if (!paused) Connect();
}

void AttributionManager::OnDestroy() {
  // Expires the weak copy held by each pending callback, so a late answer returns before logging.
  alive_.reset();
  SceneSingleton::OnDestroy();
}

void AttributionManager::Connect() {
  service_->Connect(Settings::AttributionApiKey,
                    [weak = std::weak_ptr<int>(alive_)](bool ok, const std::string& message) {
                      if (weak.expired() || ok) return;
                      platform::Log::Warning("the attribution service did not connect: {}", message);
                    });
}

}  // namespace qv
