#pragma once
// The game backend: player accounts (create, authenticate, log in) and the server copy of the paid-gem wallet
// (read, consume, and the check of a store receipt that credits it).
//
// The local stand-in keeps its server side in the SQLite file "backend-server.sqlite" in the data folder. It
// stores only a salted hash of each password, hands out one-time authentication tokens and session tokens,
// and checks everything on its own side: the password, the session of every wallet call, the receipt against
// the store's server side (a receipt this account recorded before is answered with Conflict, one another account
// recorded is refused). A consume carries a request
// id, so a repeated request is answered without spending twice. Answers arrive on later frames.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ServiceAnswers.h"

namespace qv::platform {

class SqliteDatabase;

enum class BackendErrorKind {
  None = 0,
  Unreachable = 1,   // no answer from the service (no network, a time-out)
  Refused = 2,       // the service said no without a more precise reason
  Unauthorized = 3,  // a wrong password, an unknown or used token, no session
  BadRequest = 4,    // malformed arguments
  NotFound = 5,
  Conflict = 6,           // already done (a receipt recorded before)
  InsufficientFunds = 7,  // the wallet holds less than asked
  Internal = 8,
};

struct BackendError {
  BackendErrorKind kind = BackendErrorKind::None;
  std::string message;
};

template <class T>
struct BackendAnswer {
  std::optional<T> value;
  BackendError error;
  bool ok() const { return value.has_value(); }
};

struct BackendAccount {
  std::string userId;
  std::string password;
};
struct BackendSession {
  std::string userId;
  std::string accessToken;
};
struct BackendWallet {
  int paid = 0;
  int free = 0;
  bool operator==(const BackendWallet&) const = default;
};

class GameBackend {
 public:
  template <class T>
  using Callback = std::function<void(const BackendAnswer<T>&)>;

  virtual ~GameBackend() = default;
  virtual void CreateAccount(std::string_view namespaceName, Callback<BackendAccount> done) = 0;
  // A one-time token that Login takes.
  virtual void Authenticate(std::string_view namespaceName, std::string_view keyName, std::string_view userId,
                            std::string_view password, Callback<std::string> done) = 0;
  virtual void Login(std::string_view userId, std::string_view keyName, std::string_view token,
                     Callback<BackendSession> done) = 0;
  virtual void GetWallet(const BackendSession& session, std::string_view moneyName, int slot,
                         Callback<BackendWallet> done) = 0;
  // Spends `count` gems (only paid ones when `paidOnly`) for the use `use`; `requestId` makes a repeat harmless.
  virtual void ConsumeWallet(const BackendSession& session, std::string_view moneyName, int slot, int count,
                             bool paidOnly, int use, std::string_view requestId, Callback<BackendWallet> done) = 0;
  // Checks a store receipt and credits its gems to the wallet once; a repeat by the same account answers
  // Conflict, a receipt recorded by another account Refused.
  virtual void VerifyReceipt(const BackendSession& session, std::string_view moneyName, int slot,
                             std::string_view receipt, Callback<BackendWallet> done) = 0;

  static GameBackend& Shared();
};

class LocalGameBackend final : public GameBackend, public ServiceStandIn {
 public:
  static constexpr std::string_view ServerFileName = "backend-server.sqlite";

  LocalGameBackend();
  ~LocalGameBackend() override;

  // The server's own table of the paid gems a store product credits (store-specific id → count).
  void SetProductCredit(std::string storeProductId, int gems);
  // The server file; empty (the default) means the one in the current data folder.
  void SetServerFile(std::filesystem::path path) { serverFile_ = std::move(path); }

  void CreateAccount(std::string_view namespaceName, Callback<BackendAccount> done) override;
  void Authenticate(std::string_view namespaceName, std::string_view keyName, std::string_view userId,
                    std::string_view password, Callback<std::string> done) override;
  void Login(std::string_view userId, std::string_view keyName, std::string_view token,
             Callback<BackendSession> done) override;
  void GetWallet(const BackendSession& session, std::string_view moneyName, int slot,
                 Callback<BackendWallet> done) override;
  void ConsumeWallet(const BackendSession& session, std::string_view moneyName, int slot, int count, bool paidOnly,
                     int use, std::string_view requestId, Callback<BackendWallet> done) override;
  void VerifyReceipt(const BackendSession& session, std::string_view moneyName, int slot, std::string_view receipt,
                     Callback<BackendWallet> done) override;

  // The server side as it stands, for tests and the operator: the wallet of a user, the consumes recorded.
  std::optional<BackendWallet> ServerWallet(std::string_view userId, std::string_view moneyName, int slot);
  struct ConsumeRecord {
    std::string userId;
    int count = 0;
    int use = 0;
    bool operator==(const ConsumeRecord&) const = default;
  };
  std::vector<ConsumeRecord> ServerConsumes();
  // Sets a user's wallet on the server side (the operator's tool).
  void SetServerWallet(std::string_view userId, std::string_view moneyName, int slot, BackendWallet wallet);

  static LocalGameBackend& SharedLocal();

 private:
  SqliteDatabase& Server();
  // The user of a session token, or nothing.
  std::optional<std::string> SessionUser(const BackendSession& session);
  template <class T, class Work>
  void Run(std::string_view operation, Callback<T> done, Work work);

  std::map<std::string, int, std::less<>> productCredits_;
  std::filesystem::path serverFile_;
  std::unique_ptr<SqliteDatabase> server_;
};

}  // namespace qv::platform
