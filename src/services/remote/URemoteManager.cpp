/*
 * Listens for settings updates from the remote service and copies the Android version code out
 * after each one; the iOS code keeps its initial value.
 */
#include "services/remote/URemoteManager.h"

namespace qv {

void URemoteManager::Awake() { CheckInstance(); }

void URemoteManager::Start() {
  // The listener goes in before the fetch, so an update raised during Fetch is heard.
  listenerId_ = service_->Updated().Add([this](bool, bool) { OnUpdated(); });
  service_->Fetch();
}

void URemoteManager::OnDestroy() {
  // The listener captures this, so it must go before the object does; 0 means none is registered.
  if (listenerId_ != 0) service_->Updated().Remove(listenerId_);
  listenerId_ = 0;
  SceneSingleton::OnDestroy();
}

void URemoteManager::OnUpdated() {
  remoteVersionCodeAndroid = service_->GetString(AndroidVersionKey, DEFUALT_VERSION_CODE);
}

}  // namespace qv
