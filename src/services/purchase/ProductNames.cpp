/*
 * Turns a product into its display name: the special pack has a fixed text, and every other
 * product puts its gem count into a shared format.
 */
#include "services/purchase/ProductNames.h"

#include "platform/io/Format.h"
#include "presentation/widgets/UiKit.h"
#include "services/purchase/PurchaseConst.h"

namespace qv {

std::string ProductNames::Of(ProductType type) {
  if (type == ProductType::SpecialPack) return UiKit::UiWord(SpecialPackId);
  return platform::Format(UiKit::UiWord(GemsFormatId), PurchaseConst::GemCount(type));
}

}  // namespace qv
