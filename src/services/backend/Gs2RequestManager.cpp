#include "services/backend/Gs2RequestManager.h"

#include "core/masterdata/TextCipher.h"
#include "core/save/VorelStorageManager.h"
#include "platform/io/Log.h"
#include "platform/services/SqliteDatabase.h"

namespace qv {

namespace {

namespace Log = platform::Log;
constexpr auto kFile = VorelStorageFilename::Main_Data;

std::string ReadAccountValue(std::string_view tag) {
  try {
    if (VorelStorageManager::Exists(kFile, tag)) return VorelStorageManager::Load<std::string>(kFile, tag);
  } catch (const std::exception& e) {
    Log::Warning("the backend account entry {} could not be read: {}", tag, e.what());
  }
  if (VorelStorageManager::ExistsBackup(kFile, tag)) return VorelStorageManager::LoadBackup(kFile, tag);
  return {};
}

// The password as stored: enciphered; an entry of an older version is the plain text.
std::string ReadPassword(std::string stored) {
  if (stored.empty()) return stored;
  try {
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

template <class F>
auto Gs2RequestManager::Guarded(F f) {
  return [weak = std::weak_ptr<int>(alive_), f = std::move(f)](const auto& answer) mutable {
    if (weak.expired()) return;
    f(answer);
  };
}

void Gs2RequestManager::Awake() { CheckInstance(); }

void Gs2RequestManager::Start() {
  session_.reset();
  LoadAccount();
  if (gs2UserId_.empty() || gs2UserPassword_.empty()) CreateAccount();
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
                            gs2UserId_ = answer.value->userId;
                            gs2UserPassword_ = answer.value->password;
                            WriteAccountValue(AccountIdTag, gs2UserId_);
                            WriteAccountValue(AccountPassTag, TextCipher::Encipher(gs2UserPassword_));
                            Login([](bool) {});
                          }));
}

void Gs2RequestManager::Login(std::function<void(bool)> then) {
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
                                 session_ = std::make_unique<platform::BackendSession>(*session.value);
                                 then(true);
                               }));
                         }));
}

void Gs2RequestManager::ConsumeGameMoney(int count, ConsumeType use) {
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
  if (session_) {
    consume();
    return;
  }
  Login([this, consume, count](bool ok) {
    if (ok && session_) {
      consume();
    } else {
      Log::Warning("the spending of {} paid gems was not reported: no backend session", count);
    }
  });
}

}  // namespace qv
