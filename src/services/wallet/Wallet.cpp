/*
 * Turns a wallet into data-contract XML and back through one shared field table, so writing and
 * reading use the same element names.
 */
#include "services/wallet/Wallet.h"

namespace qv::DataContractXml {

namespace {
// Built on the first call and then reused; the language makes this initialisation thread-safe.
const Contract<Wallet>& Table() {
  static const Contract<Wallet> contract("Wallet", {
                                                       Field<&Wallet::free>("free"),
                                                       Field<&Wallet::payd>("payd"),
                                                       Field<&Wallet::savedCounter>("savedCounter"),
                                                   });
  return contract;
}
}  // namespace

std::string DataContract<Wallet>::Write(const Wallet& wallet) { return Table().Write(wallet); }

Wallet DataContract<Wallet>::Read(std::string_view xml) {
  Wallet wallet;
  Table().Read(xml, wallet);
  return wallet;
}

}  // namespace qv::DataContractXml
