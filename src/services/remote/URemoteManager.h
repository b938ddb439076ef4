#pragma once
// Reads the latest published version code from the remote-settings service: a service singleton on the
// persistent object. Until the settings arrive (and when they hold no version) the code is "0.1.0".

#include <string>
#include <string_view>

#include "core/extensions/SceneSingleton.h"
#include "platform/services/RemoteSettings.h"

namespace qv {

class URemoteManager : public SceneSingleton<URemoteManager> {
 public:
  static constexpr std::string_view DEFUALT_VERSION_CODE = "0.1.0";
  static constexpr std::string_view AndroidVersionKey = "app_version_android";

  // The service (the shared stand-in unless set before the first frame).
  void SetService(platform::RemoteSettings& service) { service_ = &service; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::string getRemoteVersionCode() const { return remoteVersionCodeAndroid; }

  std::string remoteVersionCodeiOS{DEFUALT_VERSION_CODE};
  std::string remoteVersionCodeAndroid{DEFUALT_VERSION_CODE};

 private:
  void OnUpdated();

  platform::RemoteSettings* service_ = &platform::RemoteSettings::Shared();
  int listenerId_ = 0;
};

}  // namespace qv
