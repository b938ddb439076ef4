#pragma once
// The game money (gems) as the main scene shows it: every credit and spending goes through here to the paid-gem
// wallet, which owns the count; the texts of both layouts and the event follow the wallet's total.

#include <functional>
#include <string>
#include <string_view>

#include "core/extensions/SceneSingleton.h"
#include "core/types/ConsumeType.h"
#include "currency/MainSceneEvents.h"
#include "platform/scene/Ref.h"
#include "presentation/widgets/TextWithCountUpInt.h"

namespace qv {

class GameMoneyManager : public SceneSingleton<GameMoneyManager> {
 public:
  static constexpr int OwnCountTextLandscapeFormatId = 11001;
  static constexpr int OwnCountTextPortraitFormatId = 11002;

  // Set by the scene.
  platform::Ref<TextWithCountUpInt> ownCountTextLandscape;
  platform::Ref<TextWithCountUpInt> ownCountTextPortrait;
  // The animated display of a change of the count: set up once with the total, then told every change.
  struct ValueInformation {
    std::function<void(int value)> initialize;
    std::function<void(int fromValue, int toValue)> changeValue;
  } valueInformation;

  void Awake() override;
  void Start() override;

  // A free credit.
  void Charge(int count);
  // A purchase: paid when price > 0 (with price and transaction id), else free.
  void Charge(int count, double price, std::string_view transactionId);
  // A free credit shown in the texts and the event, without the value display.
  void SilentCharge(int count);
  // Only the value display, from one count to the other; wallet, texts and event stay.
  void InformationOnlyCharge(int fromCount, int toCount);
  // Spends through the wallet; false, with nothing changed, when the wallet refused.
  bool SubCount(int count, ConsumeType consumeType);

  void UpdateOwnCount(int ownCount);
  void UpdateUI(int ownCount);

  UpdateGameMoneyEvent& OnUpdateOwnCount() { return onUpdateOwnCount; }

 private:
  void ShowChange();

  UpdateGameMoneyEvent onUpdateOwnCount;
  std::string ownCountTextLandscapeFormat = "{0}";
  std::string ownCountTextPortraitFormat = "{0}";
  int shownCount = 0;
};

}  // namespace qv
