/*
 * Prepares a run before its first scene: it registers the recipe of the persistent object,
 * connects the core and launch hooks to the services and dialogs, and asks for the launch scene.
 * Launch ties these steps together in an order that matters, because the hooks must be in place
 * before InitializeAppSettings runs and the backend account needs the persistent object. Most
 * hooks look up their manager when called, so they can be installed before that manager exists.
 * InstallLanguage and InstallLowPowerHook stand apart and are not steps of Launch.
 */
#include "app/StartUp.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSceneRegistry.h"
#include "battle/GameManager.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "core/device/BackButtonManager.h"
#include "core/save/DataWarnings.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/text/SupportTexts.h"
#include "core/types/Const.h"
#include "currency/GameMoneyManager.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/io/SaveWriter.h"
#include "platform/render/Particles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ServicesUpdater.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/dialogs/SmallDialogs.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/UiKit.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/backend/Gs2RequestManager.h"
#include "services/device/InitializeAppSettings.h"
#include "services/device/LocalNotificationManager.h"
#include "services/device/ScreenShotManager.h"
#include "services/device/ShareManager.h"
#include "services/purchase/PurchaseInformationDialog.h"
#include "services/purchase/Purchaser.h"
#include "services/remote/URemoteManager.h"
#include "services/time/TimeValidator.h"
#include "services/transfer/NCMBRequestManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::app {

// Stores only a recipe: the components are added when an object is made from the path. Launch and
// CreatePersistentObjects can both call this with the default argument, because a second call
// finds the template and returns.
void RegisterPersistentTemplate(bool replace) {
  using namespace qv::platform;
  if (!replace && Resources::HasTemplate(kPersistentObjectPath)) return;
  Resources::RegisterTemplate(kPersistentObjectPath, [](GameObject& root) {
    root.AddComponent<AssetBundleUpdater>();
    root.AddComponent<SoundManager>();
    root.AddComponent<LanguageManager>();
    root.AddComponent<LocalNotificationManager>();
    root.AddComponent<BackButtonManager>();
    root.AddComponent<ScreenShotManager>();
    // AddBackendAccount finds the persistent object through this component; a template without it
    // gets no backend account and no purchaser.
    root.AddComponent<ServicesUpdater>();
    root.AddComponent<AttributionManager>();
    root.AddComponent<URemoteManager>();
    root.AddComponent<TimeValidator>();
    root.AddComponent<NCMBRequestManager>();
    root.AddComponent<ShareManager>();
    root.AddComponent<AdManager>();
  });
}

platform::GameObject* CreatePersistentObjects() {
  RegisterPersistentTemplate();
  // A null result is allowed for: the voice step is skipped and the null goes back to the caller.
  platform::GameObject* object = InitializeAppSettings::CreatePersistentObject(kPersistentObjectPath);
  // On a fresh install voices start silent.
  if (auto* sound = object ? object->GetComponent<SoundManager>() : nullptr) sound->ApplyStartUpVoiceVolume();
  return object;
}

// Kept apart from InstallLaunchHooks, which calls it, so that these two connections can also be
// made without the dialogs and purchase hooks.
void InstallServiceHooks() {
  DataWarnings::SetSender(&AnalyticsManager::SendDataWarning);
  // The store's server side checks a transfer pass by the same rule the game shows it by.
  platform::LocalCloudStore::SharedLocal().SetPassOfObjectId(
      [](std::string_view objectId) { return NCMBRequestManager::ObjectIdToPass(objectId); });
}

void AddBackendAccount() {
  // The object is searched for by component, not by name, so this works only after the persistent
  // object has been created.
  auto* updater = platform::FindObjectOfType<platform::ServicesUpdater>();
  if (!updater) {
    platform::Log::Warning("no persistent object: the backend account is not set up");
    return;
  }
  // Each component is added only when missing, so a repeated call creates no second account
  // manager or purchaser.
  if (!updater->gameObject().GetComponent<Gs2RequestManager>()) updater->gameObject().AddComponent<Gs2RequestManager>();
  if (!updater->gameObject().GetComponent<Purchaser>()) updater->gameObject().AddComponent<Purchaser>();
}

// The purchase controller's reach into the main scene while it runs, and its messages' dialog.
void InstallPurchaseHooks() {
  auto& scene = Purchaser::mainScene();
  // This is the guard for charge and save below, which use Instance() without a test of their own:
  // a caller must see present() return true first.
  scene.present = [] { return GameManager::ExistsInstance() && GameMoneyManager::ExistsInstance(); };
  scene.charge = [](int count, double price, std::string_view transactionId) {
    GameMoneyManager::Instance()->Charge(count, price, transactionId);
  };
  scene.applySpecialPack = [] {
    // present() does not cover SpecialItemManager, so this slot makes its own check.
    if (SpecialItemManager::ExistsInstance()) SpecialItemManager::Instance()->PurchasedSpecialPack();
  };
  scene.save = [] { GameManager::Instance()->SaveData(false); };
  Purchaser::informationHandler() = [](const std::string& title, const std::string& explanation) {
    PurchaseInformationDialog::ShowDialog(title, explanation);
  };
}

// The dialogs that stand in for the calls core and the launch make upward.
void InstallDialogHooks() {
  InitializeAppSettings::hooks().showApplicationExitConfirm = [] { ApplicationExitConfirmDialogManager::ShowDialog(); };
  // Game data and wallet are saved separately but share one failure dialog, which receives the
  // exceptions of both the main and the backup write.
  GameDataManager::SetSaveFailedHandler([](std::exception_ptr main, std::exception_ptr backup) {
    SaveFailedDialogManager::ShowDialog(std::move(main), std::move(backup));
  });
  GameMoneyWalletManager::SetSaveFailedHandler([](std::exception_ptr main, std::exception_ptr backup) {
    SaveFailedDialogManager::ShowDialog(std::move(main), std::move(backup));
  });
  // The details of the failure are dropped here; the dialog gets only the action that starts over.
  GameDataManager::SetLoadFailedHandler([](const GameDataManager::LoadFailure&, std::function<void()> startOver) {
    LoadFailedDialogManager::ShowDialog(std::move(startOver));
  });
  FailedDialogManager::ShowInterstitialHook() = [] {
    // Without an ad manager the failure dialog simply shows no ad.
    if (AdManager::ExistsInstance()) AdManager::Instance()->ShowInterstitial();
  };
}

// Launch calls this before InitializeAppSettings::Initialize, which uses the slots filled here.
// The persistent object may not exist yet, so the lambdas that need its components test
// ExistsInstance at call time; fetching the instances here would be too early.
void InstallLaunchHooks() {
  InstallDialogHooks();
  InstallPurchaseHooks();
  InitializeAppSettings::hooks().setGenericBackAction = [](std::function<void()> action) {
    // With no back-button manager the action is discarded, not kept for later.
    if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->SetGenericAction(std::move(action));
  };
  // A dialog scene that has only its placeholder still closes through the dialog queue.
  PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
  InstallServiceHooks();
  InitializeAppSettings::hooks().initializeAnalytics = [] { AnalyticsManager::Initialize(); };
  InitializeAppSettings::hooks().changeVolumeVoice = [](float volume) {
    if (SoundManager::ExistsInstance()) SoundManager::Instance()->ChangeVolumeVoice(volume);
  };
  LocalNotificationManager::SetTextLookup(UiKit::UiWord);
  // The skill cooldown of the notifications comes from the main scene's driver while the main scene runs.
  LocalNotificationManager::SetSkillCooldownSource([]() -> std::optional<float> {
    // An empty result says that there is no main scene to ask, which keeps that case distinct from
    // a real cooldown of 0.
    if (!GameManager::ExistsInstance()) return std::nullopt;
    return GameManager::Instance()->GetMaxSkillCooldownTime();
  });
}

void Launch() {
  // Saves are written off the frame from the launch on.
  platform::SaveWriter::UseWorker(true);
  // The recipe must be registered before Initialize makes the persistent object from it. A
  // template registered earlier is kept.
  RegisterPersistentTemplate();
  InstallLaunchHooks();
  InitializeAppSettings::Initialize();
  // Comes after Initialize because it attaches its components to the persistent object; run
  // earlier, it would find none, log a warning and add nothing.
  AddBackendAccount();
  // The scene builders must be known before the launch scene is requested on the next line.
  GameSceneRegistry::RegisterAll();
  GameSceneRegistry::LoadLaunchScene();
}

void InstallLanguage(const std::string& option) {
  LanguageManager::SetRunLanguage(LanguageFromOption(option));
  // The source is a function, not a stored string, so each request names the language in force at
  // that moment, even after a change in the settings.
  SupportTexts::SetDeviceLanguageSource([] { return ToString(LanguageManager::GetDeviceLanguageDataType()); });
}

void InstallLowPowerHook() {
  // The flag lives on the heap and is shared by every copy of the hook, so the warning appears
  // once however often the read fails. Three failed reads give one log line and three results of
  // false.
  auto warned = std::make_shared<bool>(false);
  platform::Particles::SetLowPowerHook([warned] {
    try {
      // Read anew on each call instead of cached, so a changed setting is picked up without
      // reinstalling the hook.
      return LoadFromAnyGeneration<bool>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData,
                                         Const::LowPowerTag, false);
    } catch (const std::exception& e) {
      if (!*warned) platform::Log::Warning("The low-power setting could not be read, effects stay on: {}", e.what());
      *warned = true;
      // A failed read counts as "not low power", so unreadable settings never stop a particle
      // system from being created.
      return false;
    }
  });
}

}  // namespace qv::app
