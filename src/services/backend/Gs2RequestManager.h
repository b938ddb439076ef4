#pragma once
// The game-backend account and the reports to the server copy of the paid-gem wallet: a service singleton on
// the persistent object.
//
// It keeps the account ("GS2AccountID", "GS2AccountPASS" in the main store file with their backups; the password
// enciphered, an older plain entry still read; an entry missing there is looked up in the older storage
// generations), creates one on the first start, logs in when a call needs a session, reports spendings of paid
// gems, checks store receipts and reads the server wallet. A failed report is logged and never retried; it
// changes nothing in the local wallet. The client id is a setting; no client secret ships in the client.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/extensions/SceneSingleton.h"
#include "core/types/ConsumeType.h"
#include "platform/services/GameBackend.h"

namespace qv {

class Gs2RequestManager : public SceneSingleton<Gs2RequestManager> {
 public:
  static constexpr std::string_view GAME_NAME = "mibo";
  static constexpr std::string_view KEY_NAME = "vorel_key";
  static constexpr std::string_view MONEY_NAME = "mibo_gum_gl";
  static constexpr int MONEY_SLOT = 2;
  static constexpr std::string_view AccountIdTag = "GS2AccountID";
  static constexpr std::string_view AccountPassTag = "GS2AccountPASS";

  // The backend the calls go to (the shared stand-in unless set before the first frame).
  void SetBackend(platform::GameBackend& backend) { backend_ = &backend; }

  void Awake() override;
  // The first frame: loads the account, or creates one when there is none.
  void Start() override;
  void OnDestroy() override;

  // Spends `count` paid gems on the server wallet for the use `use`; logs in first when there is no session.
  void ConsumeGameMoney(int count, ConsumeType use);

  // Checks a store receipt with the backend: `callback` gets true once when the backend recorded it now or had
  // recorded it for this account before (Conflict), false once for every other answer, no session included.
  void StoreReceiptCheck(std::string receipt, std::function<void(bool valid)> callback);
  // Reads the server wallet; an error is logged and the callback not called.
  void GetGameMoney(std::function<void(const platform::BackendWallet&)> callback);
  // Replaces the account (after a data transfer): both entries written with backup, then a new login.
  void OverWriteAccount(std::string id, std::string pass);

  const std::string& Gs2UserId() const { return gs2UserId_; }
  const std::string& Gs2UserPassword() const { return gs2UserPassword_; }
  const std::string& ClientId() const { return clientId_; }
  bool CreateAccountFlag() const { return createAccountFlag_; }
  bool HasSession() const { return session_ != nullptr; }

 private:
  void LoadAccount();
  void CreateAccount();
  // Authenticates and logs in, then runs `then` with whether a session exists.
  void Login(std::function<void(bool)> then);
  // Runs `then` with whether a session exists, logging in first when there is none.
  void WithSession(std::function<void(bool)> then);
  template <class F>
  auto Guarded(F f);

  platform::GameBackend* backend_ = &platform::GameBackend::Shared();
  std::unique_ptr<platform::BackendSession> session_;
  std::string gs2UserId_;
  std::string gs2UserPassword_;
  std::string clientId_;
  bool createAccountFlag_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qv
