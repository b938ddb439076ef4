// The end-to-end run's look into a data folder's gem wallet, through the game's own wallet manager:
//   qv_e2e_wallet DIR   prints "wallet: free F paid P", then one line "charge TRANSACTION PAID" for each paid
//                       charge of the wallet's log, in the order logged.

#include <exception>
#include <iostream>

#include "platform/scene/Application.h"
#include "services/wallet/GameMoneyWalletManager.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qv_e2e_wallet DIR\n";
    return 2;
  }
  try {
    qv::platform::Application::SetPersistentDataPath(argv[1]);
    const qv::Wallet& wallet = qv::GameMoneyWalletManager::UserWallet();
    std::cout << "wallet: free " << wallet.free << " paid " << wallet.payd << "\n";
    for (const qv::WalletLog& log : qv::GameMoneyWalletManager::WalletLogPool())
      if (!log.transactionId.empty()) std::cout << "charge " << log.transactionId << " " << log.payd << "\n";
  } catch (const std::exception& e) {
    std::cerr << "qv_e2e_wallet: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
