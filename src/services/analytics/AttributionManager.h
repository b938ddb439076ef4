#pragma once
// Connects the install-attribution service with the app's API key on its first frame and each time the app is
// resumed. A service singleton on the persistent object; the purchase report is sent by the purchase flow.

#include <memory>

#include "core/extensions/SceneSingleton.h"
#include "platform/services/Attribution.h"

namespace qv {

class AttributionManager : public SceneSingleton<AttributionManager> {
 public:
  // The service (the shared stand-in unless set before the first frame).
  void SetService(platform::Attribution& service) { service_ = &service; }

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Connect();

  platform::Attribution* service_ = &platform::Attribution::Shared();
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qv
