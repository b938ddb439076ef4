/*
 * Passes credits and spending to the static wallet functions, then reads the wallet's total back
 * and shows that instead of adding up amounts here. ShowChange feeds the animated display first,
 * then the texts and the event. The count last told to that display is kept apart, so the next
 * change starts from what it shows.
 */
#include "currency/GameMoneyManager.h"

#include "platform/io/Log.h"
#include "presentation/localization/LanguageManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

void GameMoneyManager::Awake() {
  if (CheckInstance()) return;
  if (!LanguageManager::ExistsInstance()) return;
  auto* language = LanguageManager::Instance();
  if (auto f = language->GetWordUI(OwnCountTextLandscapeFormatId); !f.empty()) ownCountTextLandscapeFormat = f;
  if (auto f = language->GetWordUI(OwnCountTextPortraitFormatId); !f.empty()) ownCountTextPortraitFormat = f;
}

// Sets shownCount along with the display, so the first later change counts from the loaded total
// and not from 0.
void GameMoneyManager::Start() {
  int total = GameMoneyWalletManager::OwnGameMoney();
  if (valueInformation.initialize) valueInformation.initialize(total);
  shownCount = total;
  UpdateOwnCount(total);
}

void GameMoneyManager::Charge(int count) {
  if (!GameMoneyWalletManager::Charge(count)) platform::Log::Warning("The wallet refused a credit of {} gems", count);
  ShowChange();
}

void GameMoneyManager::Charge(int count, double price, std::string_view transactionId) {
  if (!GameMoneyWalletManager::Charge(count, price, transactionId))
    platform::Log::Warning("The wallet refused a purchase credit of {} gems", count);
  ShowChange();
}

// Leaves shownCount alone because the value display is not told. With 100 shown, a silent 50 and
// then a normal credit of 30 make the next change run from 100 to 180.
void GameMoneyManager::SilentCharge(int count) {
  if (!GameMoneyWalletManager::Charge(count)) platform::Log::Warning("The wallet refused a credit of {} gems", count);
  UpdateOwnCount(GameMoneyWalletManager::OwnGameMoney());
}

void GameMoneyManager::InformationOnlyCharge(int fromCount, int toCount) {
  if (valueInformation.changeValue) valueInformation.changeValue(fromCount, toCount);
}

bool GameMoneyManager::SubCount(int count, ConsumeType consumeType) {
  bool taken = GameMoneyWalletManager::Consume(count, consumeType);
  ShowChange();
  return taken;
}

void GameMoneyManager::UpdateOwnCount(int ownCount) {
  UpdateUI(ownCount);
  onUpdateOwnCount.Invoke(ownCount);
}

void GameMoneyManager::UpdateUI(int ownCount) {
  if (ownCountTextLandscape) ownCountTextLandscape->ChangeValue(ownCountTextLandscapeFormat, ownCount);
  if (ownCountTextPortrait) ownCountTextPortrait->ChangeValue(ownCountTextPortraitFormat, ownCount);
}

// After a refusal the total is unchanged, so the display gets equal from and to values, and the
// listeners are still called.
void GameMoneyManager::ShowChange() {
  int total = GameMoneyWalletManager::OwnGameMoney();
  if (valueInformation.changeValue) valueInformation.changeValue(shownCount, total);
  shownCount = total;
  UpdateOwnCount(total);
}

}  // namespace qv
