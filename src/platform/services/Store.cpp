/*
 * Plays an app store whose purchases live in a SQLite file, from set-up through purchase and
 * delivery to confirmation. Initialize matches the game's products with the catalogue and then
 * re-delivers what is still unconfirmed; InitiatePurchase records a new row, signs a receipt and
 * delivers it. Both paths meet in Deliver, where the listener decides whether the row is confirmed
 * at once or later. The confirmed column is the lasting state, while the product list, the
 * listener and the queued answers last only until Restart. VerifyReceipt stands apart: it needs no
 * store object and checks a receipt against the file alone.
 */
#include "platform/services/Store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/SqliteDatabase.h"

namespace qv::platform {

namespace {

// A purchase enters with confirmed = 0 and ConfirmPendingPurchase turns it to 1. Both schema
// statements run at each opening of the file, so they must stay harmless when the tables exist.
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS purchases (transaction_id TEXT PRIMARY KEY, store TEXT NOT NULL, "
    "store_product_id TEXT NOT NULL, token TEXT NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0)";
// The store's signing key: made once on the server side, never handed to the client.
constexpr std::string_view kKeySchema =
    "CREATE TABLE IF NOT EXISTS signing_key (id INTEGER PRIMARY KEY CHECK (id = 1), secret TEXT NOT NULL)";

// Read in both directions, by ReasonFromText and ToString. A reason added to the enum needs a row
// here, or it is written as "Unknown" and cannot be scripted by name.
constexpr std::pair<PurchaseFailureReason, std::string_view> kReasonNames[] = {
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
};

// The match is exact, including case: "UserCancelled" gives that reason, "usercancelled" gives
// Unknown.
PurchaseFailureReason ReasonFromText(std::string_view text) {
  for (const auto& [reason, name] : kReasonNames)
    if (name == text) return reason;
  return PurchaseFailureReason::Unknown;
}

SqliteDatabase& OpenStoreServer(std::unique_ptr<SqliteDatabase>& slot) {
  return OpenServerDatabase(slot, LocalStore::ServerFileName, {kSchema, kKeySchema});
}

// Reads the key, creating it on first use. The insert is ignored if another connection stored a
// key in between, and the second read then returns the stored one, so both sides sign with the
// same key.
std::string SigningKey(SqliteDatabase& server) {
  auto rows = server.Query("SELECT secret FROM signing_key WHERE id = 1");
  if (!rows.empty()) return AsText(rows[0][0]);
  server.Execute("INSERT OR IGNORE INTO signing_key (id, secret) VALUES (1, ?1)", {RandomToken(32)});
  return AsText(server.Query("SELECT secret FROM signing_key WHERE id = 1").at(0)[0]);
}

// HMAC-SHA256 in hex over every field a receipt asserts, each ended by a zero byte so no two field lists sign alike.
std::string Signature(std::string_view key, std::string_view store, std::string_view transactionId,
                      std::string_view productId, std::string_view token) {
  std::string message;
  // MakeReceipt and VerifyReceipt both rely on this field order; changing it would invalidate
  // receipts already handed out. With the zero bytes, the neighbours "ab", "c" and "a", "bc" give
  // different messages.
  for (std::string_view field : {store, transactionId, productId, token}) {
    message.append(field);
    message.push_back('\0');
  }
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The key's hex text is used as it is, 64 characters for 32 random bytes, and is not decoded
  // first.
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), out, &length))
    throw SqliteError("the receipt could not be signed");
  std::ostringstream text;
  // Without the cast to int the stream would write each byte as a character. The 32 bytes of
  // SHA-256 become 64 hex digits.
  for (unsigned int i = 0; i < length; ++i) text << std::hex << std::setw(2) << std::setfill('0') << int(out[i]);
  return text.str();
}

// The receipt itself is not stored. The same row and key give the same text again, which lets
// DeliverUnconfirmed rebuild it after a restart. `productId` is the store's id for the product,
// not the game's.
std::string MakeReceipt(SqliteDatabase& server, std::string_view store, std::string_view transactionId,
                        std::string_view productId, std::string_view token) {
  nlohmann::ordered_json receipt;
  receipt["Store"] = store;
  receipt["TransactionID"] = transactionId;
  receipt["ProductID"] = productId;
  receipt["Payload"] = token;
  receipt["Signature"] = Signature(SigningKey(server), store, transactionId, productId, token);
  return receipt.dump();
}

}  // namespace

std::string ToString(PurchaseFailureReason reason) {
  for (const auto& [value, name] : kReasonNames)
    if (value == reason) return std::string(name);
  return "Unknown";
}

Store& Store::Shared() { return LocalStore::SharedLocal(); }

namespace {
// The stand-in as each launch finds it: the game's gem packs on sale.
struct StockedStore {
  LocalStore store;
  // The price text and the number are separate values and nothing derives one from the other, so
  // change them together, as in "¥1,220" beside 1220. The keys are store product ids.
  StockedStore() {
    LocalStore& s = store;
    // The game's gem packs as the local store sells them.
    s.SetCatalogueEntry("mibo_gem_1", {"¥120", 120, "JPY", "100 Gems", "A small pouch of gems", true});
    s.SetCatalogueEntry("mibo_gem_2", {"¥610", 610, "JPY", "540 Gems", "A bag of gems", true});
    s.SetCatalogueEntry("mibo_gem_3", {"¥1,220", 1220, "JPY", "1200 Gems", "A chest of gems", true});
    s.SetCatalogueEntry("mibo_gem_4", {"¥4,900", 4900, "JPY", "4800 Gems", "A trunk of gems", true});
    s.SetCatalogueEntry("mibo_gem_5", {"¥9,800", 9800, "JPY", "10000 Gems", "A mountain of gems", true});
    s.SetCatalogueEntry("mibo_sp_pack", {"¥490", 490, "JPY", "Special Pack", "Gems and an hour of auto tap", true});
  }
};
}  // namespace

LocalStore& LocalStore::SharedLocal() { return Engine::Current().Get<StockedStore>().store; }

LocalStore::LocalStore(std::string storeName) : storeName_(std::move(storeName)) {}
// Defined here because SqliteDatabase is only declared in the header, and destroying the
// unique_ptr needs the full type.
LocalStore::~LocalStore() = default;

// Opens the file on first use and again when the data folder has changed, so call it anew instead
// of keeping the reference. It throws SqliteError, which callers have to handle or pass on.
SqliteDatabase& LocalStore::Server() { return OpenStoreServer(server_); }

// Replaces an entry with the same id. Initialize copies the entries into its product list, so a
// later change shows only after the next set-up.
void LocalStore::SetCatalogueEntry(std::string storeSpecificId, CatalogueEntry entry) {
  catalogue_.insert_or_assign(std::move(storeSpecificId), std::move(entry));
}

// Matches the store's id only, unlike FindProduct, and returns a copy, so a delivery can add its
// transaction and receipt without altering the product list.
std::optional<Product> LocalStore::ProductForStoreId(std::string_view storeSpecificId) const {
  for (const Product& product : products_)
    if (product.storeSpecificId == storeSpecificId) return product;
  return std::nullopt;
}

void LocalStore::Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions) {
  listener_ = &listener;
  Answer(
      "Initialize",
      [this, definitions = std::move(definitions)] {
        // Starting from an empty list keeps a repeated set-up from listing products twice.
        products_.clear();
        for (const ProductDefinition& definition : definitions) {
          const auto storeId = definition.storeIds.find(storeName_);
          // The id for this store wins, with the game's own id as fallback. For the store
          // "GooglePlay", a definition "gems" that maps it to "mibo_gem_1" is looked up as
          // "mibo_gem_1"; without that mapping it is looked up as "gems".
          const std::string id = storeId != definition.storeIds.end() ? storeId->second : definition.id;
          const auto entry = catalogue_.find(id);
          // A product the catalogue does not know is left out without a failure; set-up fails only
          // when none remain.
          if (entry == catalogue_.end()) continue;
          Product product;
          product.id = definition.id;
          product.storeSpecificId = id;
          product.localizedPriceString = entry->second.priceString;
          product.localizedPrice = entry->second.price;
          product.isoCurrencyCode = entry->second.currency;
          product.localizedTitle = entry->second.title;
          product.localizedDescription = entry->second.description;
          product.availableToPurchase = entry->second.available;
          products_.push_back(std::move(product));
        }
        if (products_.empty()) {
          if (listener_) listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
          return;
        }
        // Set before the callback, so the listener may already start a purchase from
        // OnInitialized.
        initialized_ = true;
        if (listener_) listener_->OnInitialized();
        // Posted instead of called, so OnInitialized has returned before old purchases arrive. The
        // product list must be filled by then, since rows without a known product are skipped.
        Answers().Post(1, [this] { DeliverUnconfirmed(); });
      },
      [this](ScriptedAnswer::Kind kind, const std::string&) {
        if (listener_)
          listener_->OnInitializeFailed(kind == ScriptedAnswer::Kind::Refuse
                                            ? InitializationFailureReason::AppNotKnown
                                            : InitializationFailureReason::PurchasingUnavailable);
      });
}

std::vector<Product> LocalStore::Products() const { return products_; }

// Accepts the game's id or the store's id; the first match in the order of the definitions wins.
std::optional<Product> LocalStore::FindProduct(std::string_view productId) const {
  for (const Product& product : products_)
    if (product.id == productId || product.storeSpecificId == productId) return product;
  return std::nullopt;
}

void LocalStore::InitiatePurchase(std::string_view productId) {
  std::optional<Product> product = FindProduct(productId);
  Product asked;
  if (product) {
    asked = *product;
  } else {
    // An unknown product still gets a placeholder carrying the requested id, so the failure
    // callback can name what was asked for.
    asked.id = std::string(productId);
    asked.storeSpecificId = std::string(productId);
  }
  // Failures found up front are posted too, so the listener is not called from inside
  // InitiatePurchase. It is checked again when the post runs, because Restart may have cleared it.
  auto fail = [this, asked](PurchaseFailureReason reason) {
    Answers().Post(1, [this, asked, reason] {
      if (listener_) listener_->OnPurchaseFailed(asked, reason);
    });
  };
  if (!initialized_) return fail(PurchaseFailureReason::PurchasingUnavailable);
  if (!product || !product->availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
  try {
    // One unconfirmed purchase per product blocks another of the same product in this store; other
    // products can still be bought.
    if (!Server()
             .Query("SELECT 1 FROM purchases WHERE store = ?1 AND store_product_id = ?2 AND confirmed = 0",
                    {storeName_, product->storeSpecificId})
             .empty())
      return fail(PurchaseFailureReason::ExistingPurchasePending);
  } catch (const SqliteError& e) {
    Log::Error("the store's server side could not be read: {}", e.what());
    return fail(PurchaseFailureReason::PurchasingUnavailable);
  }
  Answer(
      "Purchase",
      [this, purchase = *product]() mutable {
        try {
          // 12 random bytes make 24 hex digits, so with the prefix the id has 27 characters.
          purchase.transactionId = "LS." + RandomToken(12);
          const std::string token = RandomToken(16);
          // The row is written before the listener hears of the purchase. If the app stops in
          // between, the row is still unconfirmed and the next set-up delivers it.
          Server().Execute(
              "INSERT INTO purchases (transaction_id, store, store_product_id, token, confirmed) "
              "VALUES (?1, ?2, ?3, ?4, 0)",
              {purchase.transactionId, storeName_, purchase.storeSpecificId, token});
          purchase.receipt = MakeReceipt(Server(), storeName_, purchase.transactionId, purchase.storeSpecificId, token);
        } catch (const SqliteError& e) {
          Log::Error("the store's server side could not record a purchase: {}", e.what());
          if (listener_) listener_->OnPurchaseFailed(purchase, PurchaseFailureReason::Unknown);
          return;
        }
        Deliver(std::move(purchase));
      },
      [this, asked](ScriptedAnswer::Kind kind, const std::string& reason) {
        // Only a refusal carries a scripted reason; the other kinds of failure are reported as
        // PurchasingUnavailable.
        if (listener_)
          listener_->OnPurchaseFailed(asked, kind == ScriptedAnswer::Kind::Refuse
                                                 ? ReasonFromText(reason)
                                                 : PurchaseFailureReason::PurchasingUnavailable);
      });
}

// With no listener the row just stays unconfirmed. Complete confirms it here, while Pending leaves
// that to a later ConfirmPendingPurchase from the listener.
void LocalStore::Deliver(Product purchase) {
  if (!listener_) return;
  if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

void LocalStore::DeliverUnconfirmed() {
  std::vector<SqliteDatabase::Row> rows;
  try {
    // All rows are read before the first delivery, so confirming one in the loop does not touch a
    // query still running. They go out in the order of their rowid.
    rows = Server().Query(
        "SELECT transaction_id, store_product_id, token FROM purchases WHERE store = ?1 AND confirmed = 0 "
        "ORDER BY rowid",
        {storeName_});
  } catch (const SqliteError& e) {
    Log::Error("the store's server side could not be read: {}", e.what());
    return;
  }
  for (const auto& row : rows) {
    std::optional<Product> product = ProductForStoreId(AsText(row[1]));
    if (!product) continue;  // not sold by this version of the game; stays for a later one
    product->transactionId = AsText(row[0]);
    try {
      product->receipt = MakeReceipt(Server(), storeName_, product->transactionId, AsText(row[1]), AsText(row[2]));
    } catch (const SqliteError& e) {
      Log::Error("the store could not sign the receipt of {}: {}", product->transactionId, e.what());
      continue;  // stays unconfirmed for the next set-up
    }
    Deliver(std::move(*product));
  }
}

void LocalStore::ConfirmPendingPurchase(const Product& purchase) {
  // Products from the plain list carry no transaction id and are ignored.
  if (purchase.transactionId.empty()) return;
  try {
    // Confirming twice is harmless. If the update fails, the error is only logged and the purchase
    // comes again at the next set-up, so a listener must expect a transaction id it has seen
    // before.
    Server().Execute("UPDATE purchases SET confirmed = 1 WHERE transaction_id = ?1 AND store = ?2",
                     {purchase.transactionId, storeName_});
  } catch (const SqliteError& e) {
    Log::Error("the store's server side could not confirm {}: {}", purchase.transactionId, e.what());
  }
}

void LocalStore::Restart() {
  initialized_ = false;
  listener_ = nullptr;
  products_.clear();
  // Answers still queued belong to the previous run and are dropped with it. The catalogue and the
  // database connection stay.
  Answers().Clear();
}

// Database errors are not caught here, unlike in the purchase methods; they reach the caller as
// SqliteError.
std::vector<std::string> LocalStore::UnconfirmedTransactions() {
  std::vector<std::string> ids;
  for (const auto& row : Server().Query(
           "SELECT transaction_id FROM purchases WHERE store = ?1 AND confirmed = 0 ORDER BY rowid", {storeName_}))
    ids.push_back(AsText(row[0]));
  return ids;
}

std::optional<LocalStore::VerifiedReceipt> LocalStore::VerifyReceipt(std::string_view receipt) {
  try {
    const nlohmann::json json = nlohmann::json::parse(receipt);
    if (!json.is_object()) return std::nullopt;
    // A field that is missing or not a string counts as absent, and one absent field rejects the
    // receipt.
    auto field = [&json](const char* name) -> std::optional<std::string> {
      const auto found = json.find(name);
      if (found == json.end() || !found->is_string()) return std::nullopt;
      return found->get<std::string>();
    };
    const auto store = field("Store");
    const auto id = field("TransactionID");
    const auto product = field("ProductID");
    const auto token = field("Payload");
    const auto signature = field("Signature");
    if (!store || !id || !product || !token || !signature) return std::nullopt;
    // Uses a connection of its own, closed on return, so the check works without a LocalStore and
    // sees only what the file holds.
    std::unique_ptr<SqliteDatabase> slot;
    SqliteDatabase& server = OpenStoreServer(slot);
    const std::string expected = Signature(SigningKey(server), *store, *id, *product, *token);
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides. It takes the same time wherever the first difference lies.
    if (expected.size() != signature->size() || CRYPTO_memcmp(expected.data(), signature->data(), expected.size()) != 0)
      return std::nullopt;
    // After the signature, the purchase must also exist with this token. The confirmed column is
    // not asked for, so a receipt verifies before and after confirmation, and the caller has to
    // notice a transaction it already credited.
    auto rows =
        server.Query("SELECT store_product_id FROM purchases WHERE transaction_id = ?1 AND store = ?2 AND token = ?3",
                     {*id, *store, *token});
    if (rows.empty() || AsText(rows[0][0]) != *product) return std::nullopt;
    return VerifiedReceipt{*id, *product};
  } catch (const std::exception&) {
    // Malformed JSON and database errors end here as well, so an empty result does not tell a bad
    // receipt from an unreadable file.
    return std::nullopt;
  }
}

}  // namespace qv::platform
