/*
 * Keeps one backend account in memory and on disk and sends the wallet and receipt calls that need
 * its session. Start loads the account or creates one. Each wallet call goes through WithSession,
 * which uses the open session or runs Login, and Login authenticates for a token before it trades
 * that token for a session. The requests share session_, so it is dereferenced only after
 * WithSession has reported true. The alive_ token ties most answers to the life of the manager.
 */
#include "services/backend/Gs2RequestManager.h"

#include "core/masterdata/TextCipher.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/BackendSettings.h"
#include "platform/io/Log.h"
#include "platform/services/SqliteDatabase.h"

namespace qv {

namespace {

namespace Log = platform::Log;
constexpr auto kFile = VorelStorageFilename::Main_Data;

// One account entry through the generations: the current main store file, its backup, the previous generation's
// main file (taken unchanged), else the oldest store (copied into the current file, even when empty). An error
// in one generation goes on with the next.
std::string ReadAccountValue(std::string_view tag) {
  // Both checks share one try block, so an exception from the main file also skips its backup and
  // the search goes on with the previous generation.
  try {
    if (VorelStorageManager::Exists(kFile, tag)) return VorelStorageManager::Load<std::string>(kFile, tag);
    if (VorelStorageManager::ExistsBackup(kFile, tag)) return VorelStorageManager::LoadBackup(kFile, tag);
  } catch (const std::exception& e) {
    Log::Warning("the backend account entry {} could not be read: {}", tag, e.what());
  }
  try {
    if (StorageManager::Exists(StorageFilename::MainData, tag))
      return StorageManager::Load<std::string>(StorageFilename::MainData, tag);
  } catch (const std::exception& e) {
    Log::Warning("the backend account entry {} of the previous generation could not be read: {}", tag, e.what());
  }
  std::string oldest;
  try {
    oldest = DataManager::LoadOrDefault<std::string>(tag, std::string());
  } catch (const std::exception& e) {
    Log::Warning("the backend account entry {} of the oldest store could not be read: {}", tag, e.what());
    // Returns before the copy below, so a failed read of the oldest store is not saved as an empty
    // entry.
    return {};
  }
  try {
    // Once this copy is stored, the first Exists check finds the tag at the next start and the
    // older generations are not asked again. A failed copy is only logged, and the value read
    // still serves this run.
    VorelStorageManager::Save(kFile, tag, oldest);
  } catch (const std::exception& e) {
    Log::Error("the backend account entry {} could not be copied: {}", tag, e.what());
  }
  return oldest;
}

// The password as stored: enciphered; an entry of an older version is the plain text.
std::string ReadPassword(std::string stored) {
  // An empty entry never reaches the cipher; it stays empty, which Start takes as a missing
  // account.
  if (stored.empty()) return stored;
  try {
    // Only a TextCipherError marks the entry as plain text; any other exception leaves this
    // function.
    return TextCipher::Decipher(stored);
  } catch (const TextCipherError&) {
    return stored;
  }
}

void WriteAccountValue(std::string_view tag, const std::string& value) {
  try {
    VorelStorageManager::SaveAndBackup(kFile, tag, value);
  } catch (const std::exception& e) {
    Log::Error("the backend account entry {} could not be written: {}", tag, e.what());
  }
}

}  // namespace

// The return type is deduced from the body, so this definition must stay above its first use in
// this file. The wrapper takes its answer as const auto&, so one template serves account, token,
// session and wallet answers. It holds only a weak reference to alive_: after OnDestroy resets the
// token, f is not run and its captured this is not touched.
template <class F>
auto Gs2RequestManager::Guarded(F f) {
  return [weak = std::weak_ptr<int>(alive_), f = std::move(f)](const auto& answer) mutable {
    if (weak.expired()) return;
    f(answer);
  };
}

void Gs2RequestManager::Awake() { CheckInstance(); }

void Gs2RequestManager::Start() {
  // Cleared before the account is read, so a session left from earlier is not used with the
  // account loaded now.
  session_.reset();
  LoadAccount();
  clientId_ = Settings::BackendClientIdSetting();
  // Half an account counts as none: an id with an empty password also leads to a new account. The
  // flag is set before the request is sent and stays true even if the creation fails.
  if (gs2UserId_.empty() || gs2UserPassword_.empty()) {
    createAccountFlag_ = true;
    CreateAccount();
  }
}

void Gs2RequestManager::OnDestroy() {
  alive_.reset();
  SceneSingleton::OnDestroy();
}

void Gs2RequestManager::LoadAccount() {
  gs2UserId_ = ReadAccountValue(AccountIdTag);
  gs2UserPassword_ = ReadPassword(ReadAccountValue(AccountPassTag));
}

void Gs2RequestManager::CreateAccount() {
  backend_->CreateAccount(GAME_NAME, Guarded([this](const platform::BackendAnswer<platform::BackendAccount>& answer) {
                            if (!answer.ok()) {
                              Log::Warning("the backend account could not be created: {}", answer.error.message);
                              return;
                            }
                            // The members are set before the writes, and a failed write is only
                            // logged, so the new account still works for this run. The password
                            // stays plain in memory and is enciphered just for the file.
                            gs2UserId_ = answer.value->userId;
                            gs2UserPassword_ = answer.value->password;
                            WriteAccountValue(AccountIdTag, gs2UserId_);
                            WriteAccountValue(AccountPassTag, TextCipher::Encipher(gs2UserPassword_));
                            // No caller waits for this login; it opens the session early, so that
                            // later calls can skip theirs.
                            Login([](bool) {});
                          }));
}

void Gs2RequestManager::Login(std::function<void(bool)> then) {
  // Without both halves no request is sent, and then gets false before Login returns.
  if (gs2UserId_.empty() || gs2UserPassword_.empty()) {
    then(false);
    return;
  }
  backend_->Authenticate(GAME_NAME, KEY_NAME, gs2UserId_, gs2UserPassword_,
                         Guarded([this, then](const platform::BackendAnswer<std::string>& token) {
                           if (!token.ok()) {
                             Log::Warning("the backend refused the login: {}", token.error.message);
                             then(false);
                             return;
                           }
                           backend_->Login(
                               gs2UserId_, KEY_NAME, *token.value,
                               Guarded([this, then](const platform::BackendAnswer<platform::BackendSession>& session) {
                                 if (!session.ok()) {
                                   Log::Warning("the backend refused the login: {}", session.error.message);
                                   then(false);
                                   return;
                                 }
                                 // The answer is passed by const reference, so the session is
                                 // copied into storage the manager owns. This comes before
                                 // then(true), because the waiting calls dereference session_ at
                                 // once.
                                 session_ = std::make_unique<platform::BackendSession>(*session.value);
                                 then(true);
                               }));
                         }));
}

void Gs2RequestManager::ConsumeGameMoney(int count, ConsumeType use) {
  // Dereferences session_ without a check, so it may run only from the true branch of WithSession
  // below. The request id is made here, once for each spending that is really sent.
  auto consume = [this, count, use] {
    const std::string requestId = platform::RandomToken(16);
    backend_->ConsumeWallet(
        *session_, MONEY_NAME, MONEY_SLOT, count, true, static_cast<int>(use), requestId,
        Guarded([count](const platform::BackendAnswer<platform::BackendWallet>& answer) {
          if (!answer.ok()) {
            Log::Warning("the backend could not spend {} paid gems: {}", count, answer.error.message);
            return;
          }
          Log::Info("backend wallet slot {}: paid {}, free {}", MONEY_SLOT, answer.value->paid, answer.value->free);
        }));
  };
  WithSession([consume, count](bool ok) {
    if (ok) return consume();
    Log::Warning("the spending of {} paid gems was not reported: no backend session", count);
  });
}

void Gs2RequestManager::WithSession(std::function<void(bool)> then) {
  // With a session open, then runs before WithSession returns; otherwise it runs when Login
  // reports. Callers must cope with both orders.
  if (session_) return then(true);
  Login([this, then = std::move(then)](bool ok) { then(ok && session_); });
}

void Gs2RequestManager::StoreReceiptCheck(std::string receipt, std::function<void(bool)> callback) {
  // The shared pointer lets every copy of answer see the same callback, so using one copy uses up
  // all of them.
  auto answered = std::make_shared<std::function<void(bool)>>(std::move(callback));
  // Called exactly once: a manager gone before the answer answers false, so the purchase stays unconfirmed.
  auto answer = [answered](bool valid) {
    if (!*answered) return;
    // The callback is moved out and the slot emptied before the call, so a second answer, even one
    // made from inside the callback, finds nothing to run.
    auto call = std::move(*answered);
    *answered = nullptr;
    call(valid);
  };
  std::weak_ptr<int> weak = alive_;
  WithSession([this, weak, answer, receipt = std::move(receipt)](bool ok) {
    // Tested before this is used, since both the log branch and the request below belong to a
    // living manager.
    if (weak.expired()) return answer(false);
    if (!ok) {
      Log::Warning("the receipt was not checked: no backend session");
      return answer(false);
    }
    // Not wrapped in Guarded: the lambda captures only answer, so the result still reaches the
    // purchase after the manager is destroyed.
    backend_->VerifyReceipt(*session_, MONEY_NAME, MONEY_SLOT, receipt,
                            [answer](const platform::BackendAnswer<platform::BackendWallet>& result) {
                              if (result.ok()) return answer(true);
                              // A receipt checked a second time, for example after the first
                              // answer was lost, comes back as Conflict. It counts as valid, so
                              // that purchase can still be completed.
                              if (result.error.kind == platform::BackendErrorKind::Conflict) {
                                Log::Info("the receipt was recorded before");
                                return answer(true);
                              }
                              Log::Warning("the backend refused the receipt: {}", result.error.message);
                              answer(false);
                            });
  });
}

void Gs2RequestManager::GetGameMoney(std::function<void(const platform::BackendWallet&)> callback) {
  WithSession([this, callback = std::move(callback)](bool ok) {
    if (!ok) {
      Log::Warning("the backend wallet was not read: no backend session");
      return;
    }
    // Guarded here, so the caller's callback is also dropped once the manager is destroyed.
    backend_->GetWallet(*session_, MONEY_NAME, MONEY_SLOT,
                        Guarded([callback](const platform::BackendAnswer<platform::BackendWallet>& answer) {
                          if (!answer.ok()) {
                            Log::Warning("the backend wallet could not be read: {}", answer.error.message);
                            return;
                          }
                          callback(*answer.value);
                        }));
  });
}

void Gs2RequestManager::OverWriteAccount(std::string id, std::string pass) {
  gs2UserId_ = std::move(id);
  gs2UserPassword_ = std::move(pass);
  WriteAccountValue(AccountIdTag, gs2UserId_);
  WriteAccountValue(AccountPassTag, TextCipher::Encipher(gs2UserPassword_));
  // Must come before Login and any later request: while the old session is set, WithSession would
  // hand it out and calls would go to the replaced account. If the new login fails, session_ stays
  // empty and the next call tries again.
  session_.reset();
  Login([](bool) {});
}

}  // namespace qv
