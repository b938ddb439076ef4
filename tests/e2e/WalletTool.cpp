// The end-to-end run's look into a data folder's gem wallet, through the game's own wallet manager:
//   qv_e2e_wallet DIR           prints "wallet: free F paid P", then, in the order logged, one line "charge
//                               TRANSACTION PAID" for each paid charge of the wallet's log and one line "spend FREE
//                               PAID" for each spending;
//   qv_e2e_wallet DIR gift N    first gives N free gems (the wallet's own charge, logged).

#include <exception>
#include <iostream>
#include <string>

#include "platform/scene/Application.h"
#include "services/wallet/GameMoneyWalletManager.h"

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "gift")) {
    std::cerr << "usage: qv_e2e_wallet DIR [gift N]\n";
    return 2;
  }
  try {
    qv::platform::Application::SetPersistentDataPath(argv[1]);
    if (argc == 4 && !qv::GameMoneyWalletManager::Charge(std::stoi(argv[3]))) {
      std::cerr << "qv_e2e_wallet: the gift of " << argv[3] << " gems was refused\n";
      return 1;
    }
    const qv::Wallet& wallet = qv::GameMoneyWalletManager::UserWallet();
    std::cout << "wallet: free " << wallet.free << " paid " << wallet.payd << "\n";
    for (const qv::WalletLog& log : qv::GameMoneyWalletManager::WalletLogPool())
      if (!log.transactionId.empty())
        std::cout << "charge " << log.transactionId << " " << log.payd << "\n";
      else if (log.logType == qv::WalletLogType::Consume)
        std::cout << "spend " << log.free << " " << log.payd << "\n";
  } catch (const std::exception& e) {
    std::cerr << "qv_e2e_wallet: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
