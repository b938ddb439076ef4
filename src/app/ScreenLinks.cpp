/*
 * Fills the callback slots that the title, support mail, settings, cut-in, transition and
 * data-transfer code expose, so that a press there opens the right dialog or reaches the right
 * manager. ConnectScreens is the single entry point: it runs the Connect helpers, then fills the
 * remaining slots itself. The managers of the running scene are looked up when a slot is called,
 * not when it is filled, so connecting needs no scene. Where a manager may be absent, the slot
 * tests ExistsInstance first and does nothing, logs, or reports failure through its callback.
 */
#include "app/ScreenLinks.h"

#include <string>
#include <utility>

#include "battle/GameManager.h"
#include "battle/album/AlbumManager.h"
#include "battle/bonus/BonusPresentManager.h"
#include "core/save/GameDataManager.h"
#include "goals/album/AlbumDialogManager.h"
#include "goals/dailybonus/DailyBonusDialogManager.h"
#include "goals/statistics/StatisticsDialogManager.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Log.h"
#include "presentation/cutin/CutInHooks.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/settings/SettingsManager.h"
#include "presentation/title/SupportMail.h"
#include "presentation/title/TitleManager.h"
#include "services/device/LocalNotificationManager.h"
#include "services/device/WebViewDialogManager.h"
#include "services/download/AssetBundleFailureDialogs.h"
#include "services/download/DeleteCacheConfirmDialogManager.h"
#include "services/download/DeleteCacheResultDialogManager.h"
#include "services/download/DownloadConfirmDialogManager.h"
#include "services/download/DownloadServices.h"
#include "services/transfer/InheritanceDialogManager.h"
#include "services/transfer/NCMBRequestManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

namespace {

void ConnectTitle() {
  auto& part = TitleManager::downloadPart();
  part.existsAsset = [](std::string_view assetName) { return DownloadServices::Bundles().ExistsAsset(assetName); };
  part.downloadConfirm = [](std::function<void()> yes) { DownloadConfirmDialogManager::ShowDialog(std::move(yes)); };
  part.deleteCacheConfirm = [](std::function<void()> yes) {
    DeleteCacheConfirmDialogManager::ShowDialog(std::move(yes));
  };
  // The title expects a plain reason while FactoryReset reports an AssetBundleError, so the
  // failure callback is wrapped and hands on only error.reason. It is moved into the inner lambda,
  // which keeps it valid if the reset answers after this call has returned.
  part.resetCache = [](std::function<void()> succeeded, std::function<void(const std::string&)> failed) {
    DownloadServices::Bundles().FactoryReset(
        std::move(succeeded),
        [failed = std::move(failed)](const platform::AssetBundleError& error) { failed(error.reason); });
  };
  // The slot takes the result first and the callback second; the dialog takes them the other way
  // round.
  part.deleteCacheResult = [](bool succeeded, std::function<void()> closed) {
    DeleteCacheResultDialogManager::ShowDialog(std::move(closed), succeeded);
  };
  part.showDownloadFailed = [] { AssetBundleDownloadFailedDialogManager::ShowDialog(); };
  part.showLoadFailed = [] { AssetBundleLoadFailedDialogManager::ShowDialog(); };
}

// The cloud store's support upload, when its service runs.
NCMBRequestManager* CloudStore(const std::string& pass) {
  // Null means that no service is running, so callers test the pointer before using it.
  if (NCMBRequestManager::ExistsInstance()) return NCMBRequestManager::Instance();
  platform::Log::Warning("No cloud store service: the support upload {} is not sent", pass);
  return nullptr;
}

void ConnectSupportMail() {
  auto& services = SupportMail::services();
  services.walletDataString = &GameMoneyWalletManager::GetWalletDataString;
  services.walletLogDataString = &GameMoneyWalletManager::GetWalletLogDataString;
  services.upload = [](const std::string& pass, const std::string& data) {
    if (auto* store = CloudStore(pass)) store->NCMBInquiryDataUpload(pass, data);
  };
  // The longer form also sends the exceptions of the main and the backup save with the data.
  services.uploadWithErrors = [](const std::string& pass, const std::string& data, std::exception_ptr main,
                                 std::exception_ptr backup) {
    if (auto* store = CloudStore(pass)) store->NCMBInquiryDataUpload(pass, data, std::move(main), std::move(backup));
  };
}

// The settings' daily-bonus button: the main scene's check when a bonus is due, else the calendar to look at.
void ConnectDailyBonus() {
  auto& hooks = SettingsHooks::Get();
  hooks.isReceivableDailyBonus = [] {
    // The order matters: GameData() is reached only once IsLoaded() holds. Without a main scene no
    // bonus counts as due, since the check that would hand it out runs in GameManager.
    return GameDataManager::IsLoaded() && GameManager::ExistsInstance() &&
           GameDataManager::GameData().IsReceivableDailyBonus();
  };
  hooks.checkDailyBonus = [](std::function<void(bool failed)> done) {
    // The slot reports failure while GameManager reports validity, hence the negation below: valid
    // = true becomes done(false). With no main scene, failure is reported at once, so the caller
    // is not left waiting.
    if (!GameManager::ExistsInstance()) return done(true);
    GameManager::Instance()->DailyBonus([done = std::move(done)](bool valid) { done(!valid); });
  };
  hooks.showDailyBonusViewing = [] { DailyBonusDialogManager::ShowDialog(false, {}); };
}

// The data transfer from the settings and the title, and what it needs of the main scene.
void ConnectInheritance() {
  SettingsHooks::Get().showInheritance = [](std::function<void()> reopen) {
    // False stands for "not from the title"; the title's own slot below passes its fromTitle in
    // the same place.
    InheritanceDialogManager::ShowDialog(false, std::move(reopen));
  };
  TitleManager::hooks().showInheritance = [](bool fromTitle, std::function<void()> callback) {
    InheritanceDialogManager::ShowDialog(fromTitle, std::move(callback));
  };
  auto& links = InheritanceDialogManager::links();
  // The transfer dialog also opens from the title, where no main scene may be running; this slot
  // and the next then do nothing.
  links.saveNow = [] {
    if (GameManager::ExistsInstance()) GameManager::Instance()->SaveData(false);
  };
  links.setNoSave = [] {
    if (GameManager::ExistsInstance()) GameManager::Instance()->SetNoSave();
  };
  // The presenter saves when its reward has been handed out.
  links.grantGift = [](BonusPresentCategory category, int value, std::function<void()> done) {
    if (!BonusPresentManager::ExistsInstance()) {
      platform::Log::Error("no bonus presenter: the gift taken ({}, {}) cannot be handed out",
                           static_cast<int>(category), value);
      // The callback still runs, so the caller goes on although nothing was handed out.
      return done();
    }
    BonusData gift;
    gift.category = static_cast<int>(category);
    // A float holds whole numbers exactly up to 16,777,216; a value of 16,777,217 would arrive as
    // 16,777,216.
    gift.value = static_cast<float>(value);
    BonusPresentManager::Instance()->BonusPresent(gift, [done = std::move(done)] {
      // The save is requested before done(), so it already covers the gift when the caller takes
      // its next step.
      if (GameManager::ExistsInstance()) GameManager::Instance()->SaveData(false);
      done();
    });
  };
}

}  // namespace

void ConnectScreens() {
  // The four helpers write to different slots, so their order among themselves is free.
  ConnectInheritance();
  ConnectDailyBonus();
  ConnectTitle();
  ConnectSupportMail();
  TransitionManager::links().enableNotifications = [] {
    if (LocalNotificationManager::ExistsInstance()) LocalNotificationManager::Instance()->Enable();
  };
  SettingsHooks::Get().showStatistics = [] { StatisticsDialogManager::ShowDialog(); };
  SettingsHooks::Get().showAlbum = [] { AlbumDialogManager::ShowDialog(); };
  // The existence of the album's manager is itself the sign that the album is open; no separate
  // flag is kept.
  CutInHooks::Get().isAlbumOpen = [] { return AlbumManager::ExistsInstance(); };
  SettingsHooks::Get().showWebPage = [](const std::string& title, const std::string& url,
                                        std::function<void()> closed) {
    WebViewDialogManager::ShowWebViewDialog(title, url, std::move(closed));
  };
}

}  // namespace qv
