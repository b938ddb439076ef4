/*
 * Plays the game's account and gem server inside the process, on top of a SQLite database. Client
 * calls copy their arguments into a closure and hand it to Run, which passes it on to Answer and
 * turns its result, or an exception, into an answer for the callback. The calls build on one
 * another: CreateAccount yields a user id and password, Authenticate trades them for a token,
 * Login trades that token for a session, and the wallet calls resolve the session to a user before
 * they touch a wallet. Login, ConsumeWallet and VerifyReceipt check and change their rows inside
 * one transaction. ServerWallet, ServerConsumes and SetServerWallet bypass Run and the session
 * check and act on the database at once.
 */
#include "platform/services/GameBackend.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <iomanip>
#include <sstream>

#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/services/SqliteDatabase.h"
#include "platform/services/Store.h"

namespace qv::platform {

namespace {

constexpr std::string_view kAccounts =
    "CREATE TABLE IF NOT EXISTS accounts (user_id TEXT PRIMARY KEY, namespace TEXT NOT NULL, salt TEXT NOT NULL, "
    "password_hash TEXT NOT NULL)";
constexpr std::string_view kAuthTokens =
    "CREATE TABLE IF NOT EXISTS auth_tokens (token TEXT PRIMARY KEY, user_id TEXT NOT NULL, key_name TEXT NOT NULL)";
constexpr std::string_view kSessions =
    "CREATE TABLE IF NOT EXISTS sessions (access_token TEXT PRIMARY KEY, user_id TEXT NOT NULL)";
// The three-column primary key is also the conflict target of WriteWallet's upsert, so the two
// must change together.
constexpr std::string_view kWallets =
    "CREATE TABLE IF NOT EXISTS wallets (user_id TEXT NOT NULL, money TEXT NOT NULL, slot INTEGER NOT NULL, "
    "paid INTEGER NOT NULL, free INTEGER NOT NULL, PRIMARY KEY (user_id, money, slot))";
// The transaction id alone is the key, across all users, so one purchase can be recorded for a
// single account.
constexpr std::string_view kReceipts =
    "CREATE TABLE IF NOT EXISTS receipts (transaction_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, "
    "store_product_id TEXT NOT NULL)";
constexpr std::string_view kConsumes =
    "CREATE TABLE IF NOT EXISTS consumes (request_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, count INTEGER NOT "
    "NULL, use INTEGER NOT NULL)";

// The count is not stored with the account, so changing it makes the hashes already in a server
// file stop matching their passwords.
constexpr int kHashIterations = 4096;

// Derives 32 bytes with PBKDF2 and returns them as 64 lowercase hex digits, which fit a TEXT
// column. The same password and salt give the same text, which is what Authenticate relies on.
std::string HashPassword(std::string_view password, std::string_view salt) {
  unsigned char out[32];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        kHashIterations, EVP_sha256(), sizeof out, out) != 1)
    throw SqliteError("the password could not be hashed");
  std::ostringstream text;
  // The width applies to one output only, so it is set again for each byte; with the zero fill, 10
  // becomes "0a". The cast to int prints a number instead of a character.
  for (unsigned char byte : out) text << std::hex << std::setw(2) << std::setfill('0') << int(byte);
  return text.str();
}

// CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not tell
// how much of a hash matched. The sizes are compared first because it reads the same length from
// both sides.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// T appears only in the return type, so callers must name it. The empty value is what makes ok()
// false.
template <class T>
BackendAnswer<T> Error(BackendErrorKind kind, std::string message) {
  return {std::nullopt, {kind, std::move(message)}};
}

template <class T>
BackendAnswer<T> Value(T value) {
  return {std::move(value), {}};
}

// A wallet without a row reads as zero paid and zero free gems, so a new user needs no set-up
// before the first credit.
BackendWallet ReadWallet(SqliteDatabase& db, const std::string& user, std::string_view money, int slot) {
  auto rows = db.Query("SELECT paid, free FROM wallets WHERE user_id = ?1 AND money = ?2 AND slot = ?3",
                       {user, std::string(money), std::int64_t{slot}});
  if (rows.empty()) return {};
  return {static_cast<int>(AsInt(rows[0][0])), static_cast<int>(AsInt(rows[0][1]))};
}

// Stores the given totals in place of the old ones; it does not add to them. A caller that changes
// a balance must read it first and keep both steps in one transaction.
void WriteWallet(SqliteDatabase& db, const std::string& user, std::string_view money, int slot, BackendWallet wallet) {
  db.Execute(
      "INSERT INTO wallets (user_id, money, slot, paid, free) VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT (user_id, money, slot) DO UPDATE SET paid = excluded.paid, free = excluded.free",
      {user, std::string(money), std::int64_t{slot}, std::int64_t{wallet.paid}, std::int64_t{wallet.free}});
}

}  // namespace

GameBackend& GameBackend::Shared() { return LocalGameBackend::SharedLocal(); }

namespace {
// The stand-in as each launch finds it: the game's products priced.
struct PricedBackend {
  LocalGameBackend backend;
  PricedBackend() {
    LocalGameBackend& b = backend;
    // VerifyReceipt looks products up by these exact ids and answers NotFound for an id that has
    // no entry.
    b.SetProductCredit("mibo_gem_1", 100);
    b.SetProductCredit("mibo_gem_2", 540);
    b.SetProductCredit("mibo_gem_3", 1200);
    b.SetProductCredit("mibo_gem_4", 4800);
    b.SetProductCredit("mibo_gem_5", 10000);
    b.SetProductCredit("mibo_sp_pack", 480);
  }
};
}  // namespace

LocalGameBackend& LocalGameBackend::SharedLocal() { return Engine::Current().Get<PricedBackend>().backend; }

LocalGameBackend::LocalGameBackend() = default;
// Defined here because destroying the unique_ptr member needs the complete SqliteDatabase, which
// the header only declares.
LocalGameBackend::~LocalGameBackend() = default;

SqliteDatabase& LocalGameBackend::Server() {
  // The path is worked out on each call, so a later SetServerFile or a changed data folder is
  // taken into account by the next use. The table statements all say IF NOT EXISTS, so running
  // them on an existing file keeps its rows.
  const std::filesystem::path path =
      serverFile_.empty() ? Application::PersistentDataPath() / ServerFileName : serverFile_;
  return OpenServerDatabaseAt(server_, path, {kAccounts, kAuthTokens, kSessions, kWallets, kReceipts, kConsumes});
}

void LocalGameBackend::SetProductCredit(std::string storeProductId, int gems) {
  productCredits_.insert_or_assign(std::move(storeProductId), gems);
}

// T cannot be deduced from a lambda passed as done, so callers name it; work must return a
// BackendAnswer of that T. The callback is copied into both closures because either the work or a
// scripted failure may have to answer.
template <class T, class Work>
void LocalGameBackend::Run(std::string_view operation, Callback<T> done, Work work) {
  Answer(
      operation,
      [this, done, work = std::move(work), name = std::string(operation)]() mutable {
        BackendAnswer<T> answer;
        try {
          answer = work();
        } catch (const std::exception& e) {
          // The details go to the log, while the caller gets a fixed text with the Internal kind.
          Log::Error("the backend's server side failed in {}: {}", name, e.what());
          answer = Error<T>(BackendErrorKind::Internal, "internal server error");
        }
        // Called outside the try block, so an exception thrown by the callback itself is not
        // mistaken for a server failure and answered a second time.
        if (done) done(answer);
      },
      [done](ScriptedAnswer::Kind kind, const std::string& reason) {
        if (done)
          done(
              Error<T>(kind == ScriptedAnswer::Kind::Refuse ? BackendErrorKind::Refused : BackendErrorKind::Unreachable,
                       reason));
      });
}

// The user comes from the stored row, not from session.userId. Wallet calls therefore act on the
// owner of the access token, whatever user id the caller filled in.
std::optional<std::string> LocalGameBackend::SessionUser(const BackendSession& session) {
  auto rows = Server().Query("SELECT user_id FROM sessions WHERE access_token = ?1", {session.accessToken});
  if (rows.empty()) return std::nullopt;
  return AsText(rows[0][0]);
}

void LocalGameBackend::CreateAccount(std::string_view namespaceName, Callback<BackendAccount> done) {
  // The namespace is copied into a string because the work may run after the caller's view has
  // ended; the other calls copy their views for the same reason.
  Run<BackendAccount>("CreateAccount", std::move(done), [this, ns = std::string(namespaceName)] {
    if (ns.empty()) return Error<BackendAccount>(BackendErrorKind::BadRequest, "no namespace");
    BackendAccount account{RandomToken(16), RandomToken(16)};
    const std::string salt = RandomToken(16);
    // The row keeps the salt and the hash, so the answer below is the one chance for the caller to
    // learn the plain password.
    Server().Execute("INSERT INTO accounts (user_id, namespace, salt, password_hash) VALUES (?1, ?2, ?3, ?4)",
                     {account.userId, ns, salt, HashPassword(account.password, salt)});
    return Value(std::move(account));
  });
}

void LocalGameBackend::Authenticate(std::string_view namespaceName, std::string_view keyName, std::string_view userId,
                                    std::string_view password, Callback<std::string> done) {
  Run<std::string>(
      "Authenticate", std::move(done),
      [this, ns = std::string(namespaceName), key = std::string(keyName), user = std::string(userId),
       pass = std::string(password)] {
        auto rows = Server().Query("SELECT salt, password_hash FROM accounts WHERE user_id = ?1 AND namespace = ?2",
                                   {user, ns});
        // The empty check must come first, as it guards rows[0]. An unknown user, a wrong
        // namespace and a wrong password share one answer, so the reply does not reveal which it
        // was.
        if (rows.empty() || !SameText(HashPassword(pass, AsText(rows[0][0])), AsText(rows[0][1])))
          return Error<std::string>(BackendErrorKind::Unauthorized, "the user id or password is wrong");
        std::string token = RandomToken(24);
        Server().Execute("INSERT INTO auth_tokens (token, user_id, key_name) VALUES (?1, ?2, ?3)", {token, user, key});
        return Value(std::move(token));
      });
}

void LocalGameBackend::Login(std::string_view userId, std::string_view keyName, std::string_view token,
                             Callback<BackendSession> done) {
  Run<BackendSession>(
      "Login", std::move(done),
      [this, user = std::string(userId), key = std::string(keyName), token = std::string(token)] {
        BackendAnswer<BackendSession> answer;
        // Using up the token and opening the session belong together: the transaction keeps a
        // token from being spent without a session, or a session from opening while the token
        // stays valid.
        Server().Transaction([&] {
          auto rows = Server().Query("SELECT 1 FROM auth_tokens WHERE token = ?1 AND user_id = ?2 AND key_name = ?3",
                                     {token, user, key});
          if (rows.empty()) {
            answer = Error<BackendSession>(BackendErrorKind::Unauthorized, "the token is not valid");
            return;
          }
          Server().Execute("DELETE FROM auth_tokens WHERE token = ?1", {token});  // one use only
          BackendSession session{user, RandomToken(24)};
          Server().Execute("INSERT INTO sessions (access_token, user_id) VALUES (?1, ?2)", {session.accessToken, user});
          answer = Value(std::move(session));
        });
        return answer;
      });
}

void LocalGameBackend::GetWallet(const BackendSession& session, std::string_view moneyName, int slot,
                                 Callback<BackendWallet> done) {
  Run<BackendWallet>("GetWallet", std::move(done), [this, session, money = std::string(moneyName), slot] {
    auto user = SessionUser(session);
    if (!user) return Error<BackendWallet>(BackendErrorKind::Unauthorized, "no session");
    return Value(ReadWallet(Server(), *user, money, slot));
  });
}

void LocalGameBackend::ConsumeWallet(const BackendSession& session, std::string_view moneyName, int slot, int count,
                                     bool paidOnly, int use, std::string_view requestId, Callback<BackendWallet> done) {
  Run<BackendWallet>(
      "ConsumeWallet", std::move(done),
      [this, session, money = std::string(moneyName), slot, count, paidOnly, use, request = std::string(requestId)] {
        auto user = SessionUser(session);
        if (!user) return Error<BackendWallet>(BackendErrorKind::Unauthorized, "no session");
        if (count <= 0 || request.empty())
          return Error<BackendWallet>(BackendErrorKind::BadRequest,
                                      "a consume needs a positive count and a request id");
        BackendAnswer<BackendWallet> answer;
        Server().Transaction([&] {
          BackendWallet wallet = ReadWallet(Server(), *user, money, slot);
          // Tested before the funds, so repeating a request that emptied the wallet still succeeds
          // instead of answering InsufficientFunds. The repeat gets the balance as it is now,
          // which may differ from the one first answered.
          if (!Server().Query("SELECT 1 FROM consumes WHERE request_id = ?1", {request}).empty()) {
            answer = Value(wallet);  // a repeat: already spent
            return;
          }
          const int available = paidOnly ? wallet.paid : wallet.paid + wallet.free;
          if (available < count) {
            // Nothing is recorded for a refused consume, so the same request id can still succeed
            // once the wallet has been filled.
            answer = Error<BackendWallet>(BackendErrorKind::InsufficientFunds, "the wallet holds too few gems");
            return;
          }
          // Paid gems go first and free ones cover the rest. With 100 paid and 50 free, a count of
          // 120 takes 100 paid and 20 free, leaving 0 and 30. With paidOnly the check above has
          // ensured that paid covers the count, so free stays untouched.
          const int paid = std::min(wallet.paid, count);
          wallet.paid -= paid;
          wallet.free -= count - paid;
          WriteWallet(Server(), *user, money, slot, wallet);
          Server().Execute("INSERT INTO consumes (request_id, user_id, count, use) VALUES (?1, ?2, ?3, ?4)",
                           {request, *user, std::int64_t{count}, std::int64_t{use}});
          answer = Value(wallet);
        });
        return answer;
      });
}

void LocalGameBackend::VerifyReceipt(const BackendSession& session, std::string_view moneyName, int slot,
                                     std::string_view receipt, Callback<BackendWallet> done) {
  Run<BackendWallet>(
      "VerifyReceipt", std::move(done),
      [this, session, money = std::string(moneyName), slot, receipt = std::string(receipt)] {
        auto user = SessionUser(session);
        if (!user) return Error<BackendWallet>(BackendErrorKind::Unauthorized, "no session");
        const auto verified = LocalStore::VerifyReceipt(receipt);
        if (!verified) return Error<BackendWallet>(BackendErrorKind::BadRequest, "the receipt is not valid");
        const std::string& product = verified->storeProductId;
        const std::string& transactionId = verified->transactionId;
        // An unknown product is turned down before the receipt is recorded, so the same receipt
        // can be credited after SetProductCredit adds the product.
        const auto credit = productCredits_.find(product);
        if (credit == productCredits_.end())
          return Error<BackendWallet>(BackendErrorKind::NotFound, "the product is not sold here");
        BackendAnswer<BackendWallet> answer;
        Server().Transaction([&] {
          auto recorded = Server().Query("SELECT user_id FROM receipts WHERE transaction_id = ?1", {transactionId});
          if (!recorded.empty()) {
            answer = AsText(recorded[0][0]) == *user
                         ? Error<BackendWallet>(BackendErrorKind::Conflict, "the receipt is already recorded")
                         : Error<BackendWallet>(BackendErrorKind::Refused, "the receipt belongs to another account");
            return;
          }
          BackendWallet wallet = ReadWallet(Server(), *user, money, slot);
          // Purchases raise the paid count alone: 20 paid and 30 free with a credit of 540 become
          // 560 and 30. The receipt row is written in the same transaction, since a credit without
          // it could be claimed again.
          wallet.paid += credit->second;
          WriteWallet(Server(), *user, money, slot, wallet);
          Server().Execute("INSERT INTO receipts (transaction_id, user_id, store_product_id) VALUES (?1, ?2, ?3)",
                           {transactionId, *user, product});
          answer = Value(wallet);
        });
        return answer;
      });
}

// Unlike ReadWallet, this tells a wallet that was never written (nothing) from one that holds zero
// gems.
std::optional<BackendWallet> LocalGameBackend::ServerWallet(std::string_view userId, std::string_view moneyName,
                                                            int slot) {
  auto rows = Server().Query("SELECT paid, free FROM wallets WHERE user_id = ?1 AND money = ?2 AND slot = ?3",
                             {std::string(userId), std::string(moneyName), std::int64_t{slot}});
  if (rows.empty()) return std::nullopt;
  return BackendWallet{static_cast<int>(AsInt(rows[0][0])), static_cast<int>(AsInt(rows[0][1]))};
}

std::vector<LocalGameBackend::ConsumeRecord> LocalGameBackend::ServerConsumes() {
  std::vector<ConsumeRecord> records;
  // Rows are not deleted from this table, so rowid order is the order in which the consumes were
  // recorded.
  for (const auto& row : Server().Query("SELECT user_id, count, use FROM consumes ORDER BY rowid"))
    records.push_back({AsText(row[0]), static_cast<int>(AsInt(row[1])), static_cast<int>(AsInt(row[2]))});
  return records;
}

void LocalGameBackend::SetServerWallet(std::string_view userId, std::string_view moneyName, int slot,
                                       BackendWallet wallet) {
  // Overwrites both counts and leaves no consume or receipt record behind.
  WriteWallet(Server(), std::string(userId), moneyName, slot, wallet);
}

}  // namespace qv::platform
