#include "app/StartUp.h"

#include <exception>
#include <memory>

#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/text/SupportTexts.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Particles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"

namespace qv::app {

platform::GameObject* CreatePersistentObjects() {
  using namespace qv::platform;
  if (!Resources::HasTemplate(kPersistentObjectPath))
    Resources::RegisterTemplate(kPersistentObjectPath, [](GameObject& root) {
      root.AddComponent<AssetBundleUpdater>();
      root.AddComponent<SoundManager>();
      root.AddComponent<LanguageManager>();
    });
  GameObject* object = Resources::Instantiate(kPersistentObjectPath);
  if (object) DontDestroyOnLoad(object);
  // On a fresh install voices start silent.
  if (auto* sound = object ? object->GetComponent<SoundManager>() : nullptr) sound->ApplyStartUpVoiceVolume();
  return object;
}

void InstallLanguage(const std::string& option) {
  LanguageManager::SetRunLanguage(LanguageFromOption(option));
  SupportTexts::SetDeviceLanguageSource([] { return ToString(LanguageManager::GetDeviceLanguageDataType()); });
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
