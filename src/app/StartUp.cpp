#include "app/StartUp.h"

#include <exception>
#include <memory>

#include "core/Const.h"
#include "core/OlderStorage.h"
#include "core/VorelStorageManager.h"
#include "platform/AssetBundles.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Particles.h"
#include "platform/Resources.h"

namespace qv::app {

platform::GameObject* CreatePersistentObjects() {
  using namespace qv::platform;
  if (!Resources::HasTemplate(kPersistentObjectPath))
    Resources::RegisterTemplate(kPersistentObjectPath,
                                [](GameObject& root) { root.AddComponent<AssetBundleUpdater>(); });
  GameObject* object = Resources::Instantiate(kPersistentObjectPath);
  if (object) DontDestroyOnLoad(object);
  return object;
}

void InstallLowPowerHook() {
  auto warned = std::make_shared<bool>(false);
  platform::Particles::SetLowPowerHook([warned] {
    try {
      return LoadFromAnyGeneration<bool>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData,
                                         Const::LowPowerTag, false);
    } catch (const std::exception& e) {
      if (!*warned) platform::Log::Warning("The low-power setting could not be read, effects stay on: {}", e.what());
      *warned = true;
      return false;
    }
  });
}

}  // namespace qv::app
