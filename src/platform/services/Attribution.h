#pragma once
// The install-attribution service: the app connects with its API key at start and on every resume, and reports
// each store purchase.
//
// The stand-in checks the key on its side (32 upper-case letters and digits), answers a connect on a later frame,
// and records connects and purchases for tests. Reports are refused until a connect has succeeded.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceAnswers.h"

namespace qv::platform {

struct AttributionPurchase {
  std::string productId;
  std::string currency;  // ISO 4217
  int quantity = 1;
  double price = 0;
  bool operator==(const AttributionPurchase&) const = default;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  // `done(ok, message)` on a later frame; may be empty.
  virtual void Connect(std::string_view apiKey, std::function<void(bool ok, const std::string& message)> done) = 0;
  // False when the report cannot be taken (not connected).
  virtual bool TrackPurchase(const AttributionPurchase& purchase) = 0;

  static Attribution& Shared();
};

class LocalAttribution final : public Attribution, public ServiceStandIn {
 public:
  void Connect(std::string_view apiKey, std::function<void(bool ok, const std::string& message)> done) override;
  bool TrackPurchase(const AttributionPurchase& purchase) override;

  int ConnectCount() const { return connectCount_; }
  bool IsConnected() const { return connected_; }
  const std::vector<AttributionPurchase>& Purchases() const { return purchases_; }

  static bool IsWellFormedKey(std::string_view apiKey);
  static LocalAttribution& SharedLocal();

 private:
  int connectCount_ = 0;
  bool connected_ = false;
  std::vector<AttributionPurchase> purchases_;
};

}  // namespace qv::platform
