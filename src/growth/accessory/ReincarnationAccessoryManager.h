#pragma once
// The accessories bought with reincarnation points: one row per owned accessory in the menu's relics tab, the
// gacha button that opens the trade dialog, the bonus for the number owned, selling, the companions released by
// their charms and the planter opened once every accessory is owned. Accessories outlive every reincarnation.
//
// Owning and selling change the save record at once and save it before anything is reported; the rows' later
// levels are written by the driver's save (UpgradeList).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/CostumeRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "growth/accessory/AccessoryLinks.h"
#include "growth/upgrade/Upgrade.h"
#include "growth/upgrade/UpgradeNodeCreator.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/menu/TutorialGuide.h"

namespace qv {

class ReincarnationAccessoryManager : public SceneSingleton<ReincarnationAccessoryManager> {
 public:
  using Data = std::shared_ptr<const ReincarnationAccessoryData>;

  static constexpr int BonusTextFormatId = 13001;
  static constexpr int OwnCountTextFormatId = 13002;

  // Set by the scene, by layout (landscape 0, portrait 1).
  std::vector<platform::Ref<platform::Image>> tabArray;  // the lock on the menu tab; its parent holds the button
  std::vector<platform::Ref<platform::Text>> gachaCostTextArray;
  std::vector<platform::Ref<platform::Button>> gachaButtonArray;
  platform::Ref<platform::GameObject> reincarnationAccessoryUpgradesObject;
  platform::Ref<UpgradeNodeCreator> upgradeNodeCreator;
  std::vector<platform::Ref<platform::Text>> bonusTextArray;
  std::vector<platform::Ref<platform::Text>> ownCountTextArray;
  std::vector<platform::Ref<platform::GameObject>> planterNodeArray;
  std::vector<platform::Ref<platform::Button>> planterButtonArray;
  // The guided tutorial (the menu's); the default runs none.
  std::shared_ptr<TutorialGuide> tutorial = std::make_shared<TutorialGuide>();
  AccessoryLinks links;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const std::vector<platform::Ref<UpgradeUsingReincarnationPoint>>& UpgradeList() const { return upgradeList; }
  int GachaCounter() const { return gachaCounter; }
  // The price of the next draw.
  InfiniteFloat GachaCost() const;

  // Shows the gacha buttons, interactable when the price is at most ownPoint + 0.5; hidden when that holds and
  // every accessory is owned.
  void CheckGacha(InfiniteFloat ownPoint);
  // The gacha buttons: the tutorial moves on from its gacha step, then the trade dialog opens.
  void Gacha();
  // Takes an accessory offered by the trade dialog: false, with nothing changed, when it is owned already or the
  // points do not pay the draw. Otherwise the accessory, the reset pool and the price go into the record, which
  // is saved before the row, the statistics and the analytics event follow.
  bool Trade(const ReincarnationAccessoryData& data);
  // Sells an owned accessory and returns the reincarnation points refunded; 0, with nothing changed, when it is
  // not owned, cannot be sold, or the gems do not pay the selling fee.
  InfiniteFloat Sell(int id);
  // The selling fee in gems of an owned accessory (0 with the cost-down accessory); −1 when it is not owned.
  int SellFee(int id) const;
  // What selling an accessory at a level returns, with `ownCount` accessories owned.
  static InfiniteFloat SellRefund(const ReincarnationAccessoryData& data, int level, int ownCount);
  // The fee in gems of a sale returning `refund`: 0 while the cost-down accessory is owned.
  static int SellFeeFor(const InfiniteFloat& refund);
  void ChangeUpgradeUpCount(int upCount);
  // Saves the game as the driver does (the trade dialog's drawn pool).
  void SaveData();

  void CreateUpgrade(const ReincarnationAccessoryData& data, int level, bool isNew);
  void UpdateBonus(int ownCount);
  void UpdateUI();
  void CheckPlanter();

  // The accessory's status at a level: the starting points, daily-bonus reincarnation points and daily-bonus
  // points by their own rules, every other category its magnification at that level.
  static InfiniteFloat StatusAt(const ReincarnationAccessoryData& data, int level);
  // The sheet's rows (empty, logged, when the sheet cannot be read).
  static std::vector<Data> Rows();
  static Data Find(int id);
  // The accessory's icon, "ReincarnationAccessoryIcons/{0}" with its icon name.
  static platform::SpritePtr LoadIcon(const ReincarnationAccessoryData& data);

 private:
  void UpdateOwnCountTexts();
  UpgradeUsingReincarnationPoint* FindRow(int id) const;
  void OnUpgrade(const ReincarnationAccessoryData& data, int toLevel, InfiniteFloat status);
  void Pending(const char* name);

  int gachaCounter = 0;
  std::vector<platform::Ref<UpgradeUsingReincarnationPoint>> upgradeList;
  std::vector<std::pair<int, int>> pointListenerIds;  // (row id, listener id) on the point event
  int gachaListenerId = -1;
  std::string bonusTextFormat = "{0}";
  std::string ownCountTextFormat = "{0}/{1}";
  bool started = false;
  std::vector<std::string> loggedPending;
};

// An accessory's icon in the hero details dialog: a black silhouette while the accessory is not owned.
class ReincarnationAccessoryIconNode : public platform::Component {
 public:
  platform::Ref<platform::Image> icon;
  void Initialize(platform::SpritePtr iconSprite, bool hasItem);
};

}  // namespace qv
