/*
 * Checks the links that start-up makes between the core, the services and the persistent object.
 * One test puts a local analytics service in place, installs the hooks and reads back the events
 * that save warnings produce. The other builds the persistent object from its template, adds the
 * backend account and steps frames until the services have answered.
 */
#include <gtest/gtest.h>

#include "app/StartUp.h"
#include "core/StorageFixture.h"
#include "core/save/DataWarnings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServicesUpdater.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/backend/Gs2RequestManager.h"
#include "services/device/InitializeAppSettings.h"
#include "services/remote/URemoteManager.h"
#include "services/time/TimeValidator.h"
#include "services/transfer/NCMBRequestManager.h"

using namespace qv;
using namespace qv::platform;

using ServiceHooks = StorageFixture;

TEST_F(ServiceHooks, TheCoreSaveWarningsAndTheLaunchReachTheAnalyticsServiceOnceInstalled) {
  LocalAnalytics analytics;
  // SetService hands back the service it replaces, which is put back below before the local one
  // goes out of scope.
  Analytics* previous = AnalyticsManager::SetService(&analytics);
  app::InstallServiceHooks();
  DataWarnings::DataSaveWarning("GameData", "MainFailed");
  DataWarnings::DataLoadWarningJoined("NoFile_Old");
  // Clears the installed sender, so later warnings no longer go through this test's hook.
  DataWarnings::SetSender({});
  AnalyticsManager::SetService(previous);
  ASSERT_EQ(analytics.Events().size(), 2u);
  // The two arguments reach the event as one state value joined by a space; the joined variant
  // below passes its text unchanged.
  EXPECT_EQ(analytics.Events()[0],
            (AnalyticsEvent{"DataSaveWarning", {{"state", std::string("GameData MainFailed")}}}));
  EXPECT_EQ(analytics.Events()[1], (AnalyticsEvent{"DataLoadWarning", {{"state", std::string("NoFile_Old")}}}));
}

TEST_F(ServiceHooks, TheServiceSingletonsLiveOnThePersistentObjectAndTheLaunchAddsTheBackendAccount) {
  Engine engine;
  // The template has to be registered before CreatePersistentObjects, which builds the object from
  // it.
  app::RegisterPersistentTemplate(true);
  GameObject* persistent = app::CreatePersistentObjects();
  ASSERT_NE(persistent, nullptr);
  EXPECT_NE(persistent->GetComponent<ServicesUpdater>(), nullptr);
  EXPECT_NE(persistent->GetComponent<AttributionManager>(), nullptr);
  EXPECT_NE(persistent->GetComponent<URemoteManager>(), nullptr);
  EXPECT_NE(persistent->GetComponent<TimeValidator>(), nullptr);
  EXPECT_NE(persistent->GetComponent<NCMBRequestManager>(), nullptr);
  EXPECT_EQ(persistent->GetComponent<Gs2RequestManager>(), nullptr);  // only the launch makes an account
  app::AddBackendAccount();
  // The second call must be harmless when the account is already there.
  app::AddBackendAccount();  // once
  ASSERT_NE(persistent->GetComponent<Gs2RequestManager>(), nullptr);
  PlayerLoop::StepFrames(8, 1.0 / 60);  // the shared stand-ins answer through the pump
  EXPECT_TRUE(Gs2RequestManager::Instance()->HasSession());
  EXPECT_EQ(TimeValidator::Instance()->state(), TimeValidateState::Succeeded);
}
