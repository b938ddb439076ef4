#include "platform/services/ServicesUpdater.h"

#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/CloudStore.h"
#include "platform/services/GameBackend.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/Store.h"

namespace qv::platform {

void ServicesUpdater::Update() { PumpShared(); }

void ServicesUpdater::PumpShared() {
  LocalStore::SharedLocal().Pump();
  LocalGameBackend::SharedLocal().Pump();
  LocalCloudStore::SharedLocal().Pump();
  LocalAdNetwork::SharedLocal().Pump();
  LocalFallbackAdNetwork::SharedLocal().Pump();
  LocalAnalytics::SharedLocal().Pump();
  LocalAttribution::SharedLocal().Pump();
  LocalRemoteSettings::SharedLocal().Pump();
}

}  // namespace qv::platform
