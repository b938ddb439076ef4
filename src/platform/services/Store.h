#pragma once
// The app-store purchase service: a catalogue of products with prices and titles, purchases, their receipts,
// and the confirmation that ends a purchase. A purchase that was never confirmed is delivered again at the next
// set-up (after a crash, or when crediting failed), until it is confirmed.
//
// The local stand-in plays one store ("GooglePlay" unless set otherwise). Its server side is the SQLite file
// "store-server.sqlite" in the data folder: every purchase, its receipt token and whether it was confirmed, so
// an unconfirmed purchase survives a restart, and the game backend can check a receipt against it
// (VerifyReceipt) without trusting anything the client sends. A receipt names store, transaction, product and a
// token, and carries their HMAC-SHA256 signature under a key kept only in that file. Set-up, purchase results and
// re-deliveries arrive on later frames; a scripted refusal of "Purchase" names the failure reason ("UserCancelled",
// ...).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceAnswers.h"

namespace qv::platform {

class SqliteDatabase;

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product the game sells, with its id in each store ("AppleAppStore", "GooglePlay").
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::map<std::string, std::string, std::less<>> storeIds;
};

// A product as the store knows it.
struct Product {
  std::string id;               // the game's product id
  std::string storeSpecificId;  // its id in this store
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string localizedTitle;
  std::string localizedDescription;
  bool availableToPurchase = false;
  // Set for a purchase being delivered.
  std::string transactionId;
  std::string receipt;
  bool hasReceipt() const { return !receipt.empty(); }
};

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

std::string ToString(PurchaseFailureReason reason);

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // A purchase to credit; Pending keeps it unconfirmed until ConfirmPendingPurchase.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Store {
 public:
  virtual ~Store() = default;
  // Sets up with the game's products; the listener must outlive the store's use of it.
  virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> products) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::vector<Product> Products() const = 0;
  virtual std::optional<Product> FindProduct(std::string_view productId) const = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  virtual void ConfirmPendingPurchase(const Product& purchase) = 0;
  // The store this is, as the products' store ids name it.
  virtual std::string StoreName() const = 0;

  static Store& Shared();
};

class LocalStore final : public Store, public ServiceStandIn {
 public:
  static constexpr std::string_view ServerFileName = "store-server.sqlite";

  // What the store's catalogue says about one of its products.
  struct CatalogueEntry {
    std::string priceString;
    double price = 0;
    std::string currency = "JPY";
    std::string title;
    std::string description;
    bool available = true;
  };

  explicit LocalStore(std::string storeName = "GooglePlay");
  ~LocalStore() override;

  void SetCatalogueEntry(std::string storeSpecificId, CatalogueEntry entry);

  void Initialize(StoreListener& listener, std::vector<ProductDefinition> products) override;
  bool IsInitialized() const override { return initialized_; }
  std::vector<Product> Products() const override;
  std::optional<Product> FindProduct(std::string_view productId) const override;
  void InitiatePurchase(std::string_view productId) override;
  void ConfirmPendingPurchase(const Product& purchase) override;
  std::string StoreName() const override { return storeName_; }

  // Forgets the set-up, as a new run of the app would (the server side stays).
  void Restart();
  // Transactions of the server side that are not confirmed yet.
  std::vector<std::string> UnconfirmedTransactions();

  // The server-side check of a receipt: the purchase it proves, or nothing when its signature is not the
  // store's, or it names no purchase of the store, another token or another product.
  struct VerifiedReceipt {
    std::string transactionId;
    std::string storeProductId;
  };
  static std::optional<VerifiedReceipt> VerifyReceipt(std::string_view receipt);

  static LocalStore& SharedLocal();

 private:
  SqliteDatabase& Server();
  std::optional<Product> ProductForStoreId(std::string_view storeSpecificId) const;
  void Deliver(Product purchase);
  void DeliverUnconfirmed();

  std::string storeName_;
  std::map<std::string, CatalogueEntry, std::less<>> catalogue_;
  std::vector<Product> products_;
  StoreListener* listener_ = nullptr;
  bool initialized_ = false;
  std::unique_ptr<SqliteDatabase> server_;
};

}  // namespace qv::platform
