/*
 * Runs the closet screen from the saved record: it shows the worn pieces and one closet's hangers,
 * lets a place be picked, hangs or removes owned pieces there and sells the next hanger.
 * ShowDialog leaves the closet number in the local cache, and Start reads it back, wires the
 * buttons and fills both layouts. The selected hanger and the body or headgear flag are shared
 * state: the list is built for that place, and a tap in the list goes through ChangeCostume, which
 * updates the record, the registered effects, the slots and then the list again. PurchaseHanger
 * follows its own path through save, payment and unlocking. Icons are set in both layouts, while
 * later animator changes go to active animators only, so a turn of the device sets the animators
 * again.
 */
#include "growth/closet/ClosetDialogManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "core/types/ConsumeType.h"
#include "currency/GameMoneyManager.h"
#include "growth/costume/CostumeManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/widgets/UiKit.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using namespace qv::platform;

namespace {

// The hooks are looked up through the current Engine, so links() must be called while one is
// running.
struct LinksState {
  ClosetDialogManager::Links links;
};

// Place index 0 to 5 of hanger h's body or headgear place; slot index is that + 2.
int PlaceOf(int hangerNumber, bool headgear) { return 2 * (hangerNumber - 1) + (headgear ? 1 : 0); }

// A missing animator counts as inactive, so callers need no null check of their own.
bool IsActive(const Ref<Animator>& animator) { return animator && animator->gameObject().activeInHierarchy(); }

// False when the record could not be written: then nothing is paid for.
bool SaveData() {
  // The hook returns nothing, so coming back from it counts as a successful save.
  if (auto& slot = ClosetDialogManager::links().saveData) {
    slot();
    return true;
  }
  try {
    GameDataManager::SaveGameData();
    return true;
  } catch (const std::exception& e) {
    Log::Error("ClosetDialog: the record could not be saved: {}", e.what());
    return false;
  }
}

// The hook comes first, then the live money manager, and the wallet directly when there is no such
// manager. False means nothing was spent, and PurchaseHanger then takes the hanger back.
bool SubGameMoney(int count) {
  if (auto& slot = ClosetDialogManager::links().subGameMoney) return slot(count);
  if (GameMoneyManager::ExistsInstance())
    return GameMoneyManager::Instance()->SubCount(count, ConsumeType::ClosetHanger);
  return GameMoneyWalletManager::Consume(count, ConsumeType::ClosetHanger);
}

// A piece is owned when its id is a key in the level dictionary. A failed read of the sheet is
// logged and leaves the list short or empty, so the dialog still opens.
std::vector<std::shared_ptr<const CostumeData>> OwnedRows(bool headgear) {
  std::vector<std::shared_ptr<const CostumeData>> rows;
  const auto& levels = GameDataManager::GameData().costumeLevelDictionary;
  try {
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet))
      if (row->isHeadgear == headgear && levels.Contains(row->id)) rows.push_back(row);
  } catch (const std::exception& error) {
    Log::Error("ClosetDialog: no costume rows: {}", error.what());
  }
  // Rows with an equal sort value keep their order from the sheet, so the list does not shuffle
  // between rebuilds.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  return rows;
}

// The row that stands for "nothing hung". Its id of -1 equals the value ChangeCostume writes for
// an emptied place, so the row shows as selected there, and choosing it takes the emptying branch.
std::shared_ptr<const CostumeData> NoneRow() {
  auto row = std::make_shared<CostumeData>();
  row->id = -1;
  row->rarity = 1;
  row->folderName = "None";
  row->nameId = ClosetDialogManager::NoneNameTextId;
  return row;
}

}  // namespace

ClosetDialogManager::Links& ClosetDialogManager::links() { return Engine::Current().Get<LinksState>().links; }

// The number is written in the callback and not here, so a second request queued meanwhile cannot
// overwrite the number of the first.
void ClosetDialogManager::ShowDialog(int closetNumber) {
  DialogScene::Show(GameScenes::ClosetDialog,
                    [closetNumber] { LocalCacheManager::Save(ClosetNumberTag, closetNumber); });
}

// Closets count from 1. The 0 that Start loads when no number was cached fails here, before it can
// be used as an index.
bool ClosetDialogManager::IsValidCloset() const { return closetNumber >= 1 && closetNumber <= Const::ClosetCount; }

// The id a slot shows: the worn pieces, then the closet's places.
int ClosetDialogManager::SlotId(int slot) const {
  const GameData& data = GameDataManager::GameData();
  if (slot == 0) return data.costumeId;
  if (slot == 1) return data.costumeHeadgearId;
  return data.GetClosetList(closetNumber)->at(static_cast<std::size_t>(slot - 2));
}

// The icon and the animator are independent, and either may be missing. An id of 0 or below, or
// one without a row, hides the icon; the animator gets -1 for any id that is not positive. Callers
// pass setAnimator as false to leave an inactive animator untouched.
void ClosetDialogManager::SetSlot(std::size_t layout, int slot, int id, bool setAnimator) {
  const auto s = static_cast<std::size_t>(slot);
  if (const auto& icon = hangerIconImageArray[layout][s]) {
    auto row = id > 0 ? CostumeManager::FindRow(id) : nullptr;
    icon->SetSprite(row ? CostumeManager::SmallIcon(*row) : nullptr);
    icon->gameObject().SetActive(row != nullptr);
  }
  if (const auto& animator = hangerAnimatorArray[layout][s]; setAnimator && animator)
    animator->SetInteger("CostumeId", id > 0 ? id : -1);
}

// The hanger number is -1 while nothing is selected, and the call then does nothing. Otherwise
// hanger 2's headgear is place 3 and slot 5, set in whichever layout is active.
void ClosetDialogManager::SetSelect(int hangerNumber, bool headgear, bool value) {
  if (hangerNumber < 1) return;
  const auto s = static_cast<std::size_t>(PlaceOf(hangerNumber, headgear) + 2);
  for (auto& layout : hangerAnimatorArray)
    if (IsActive(layout[s])) layout[s]->SetBool("Select", value);
}

void ClosetDialogManager::Start() {
  useString = UiKit::UiWord(UseTextId);
  unUseString = UiKit::UiWord(UnUseTextId);
  removeString = UiKit::UiWord(RemoveTextId);
  // The listeners hold this reference and test it on each call, so one that fires after the dialog
  // is gone does nothing.
  Ref<ClosetDialogManager> self(this);
  for (const auto& button : informationButtonArray)
    if (button)
      button->onClick().AddListener([self] {
        if (self) self->ShowDescriptionDialog();
      });
  for (const auto& button : descriptionDialogCloseButtonArray)
    if (button)
      button->onClick().AddListener([self] {
        if (self) self->HideDescriptionDialog();
      });
  // Going back hides the dialog first and then has the costume manager update this closet, but
  // only if a place was changed.
  if (auto* back = BackButtonManager::Instance())
    back->SetAction([self] {
      if (!self) return;
      self->Hide();
      if (self->isChanged && CostumeManager::ExistsInstance())
        CostumeManager::Instance()->UpdateCloset(self->closetNumber);
    });

  closetNumber = LocalCacheManager::Load<int>(ClosetNumberTag, 0);
  // This must come before the set-up below, which uses closetNumber - 1 as an index and reads the
  // closet's places from the record.
  if (!IsValidCloset()) {
    Log::Error("ClosetDialog: there is no closet {}; the dialog closes", closetNumber);
    OnClose();
    return;
  }
  const GameData& data = GameDataManager::GameData();
  // The explanation opens by itself only while no closet is selected and the tag is absent. The
  // tag is written first, so this happens once; later it opens from the information buttons.
  if (data.selectClosetNumber == 0 && !LocalCacheManager::Exists(DescriptionOpenedTag)) {
    LocalCacheManager::Save(DescriptionOpenedTag, true);
    ShowDescriptionDialog();
  } else {
    for (const auto& cast : descriptionDialogGraphicCastArray)
      if (cast) cast->SetActive(false);
    for (const auto& panel : descriptionDialogAnimatorArray)
      if (panel) panel->gameObject().SetActive(false);
  }
  for (const auto& image : clsoetIconImageArray)
    if (image) image->SetSprite(closetIconSpriteArray[static_cast<std::size_t>(closetNumber - 1)]);
  const int bought = data.purchasedClosetHangerCount;
  for (auto& layout : lineEffectArray)
    for (int k = 0; k < HangerCount; ++k)
      if (layout[static_cast<std::size_t>(k)]) layout[static_cast<std::size_t>(k)]->SetActive(k < bought);
  for (std::size_t l = 0; l < 2; ++l) {
    for (int slot = 0; slot < SlotCount; ++slot) {
      SetSlot(l, slot, SlotId(slot), true);
      const auto& animator = hangerAnimatorArray[l][static_cast<std::size_t>(slot)];
      if (!animator) continue;
      animator->SetBool("IsHeadgear", slot % 2 == 1);
      // Slot 4 belongs to hanger (4 - 2) / 2 + 1 = 2 and is locked while fewer than two are
      // bought. The test for slot >= 2 is needed: integer division would give slot 1 hanger 1, and
      // the worn headgear would be locked when no hanger is bought.
      if (slot >= 2 && (slot - 2) / 2 + 1 > bought) animator->SetTrigger("Lock");
    }
    for (int p = 0; p < PlaceCount; ++p) {
      const auto& button = selectHangerButtonArray[l][static_cast<std::size_t>(p)];
      if (!button) continue;
      // Place 3 gives hanger 2 and headgear, the reverse of PlaceOf.
      const int h = p / 2 + 1;
      const bool headgear = p % 2 == 1;
      button->SetInteractable(h <= bought);
      button->onClick().AddListener([self, h, headgear, l] {
        if (self) self->SelectPlace(h, headgear, l);
      });
    }
    for (int h = 1; h <= HangerCount; ++h) {
      const auto i = static_cast<std::size_t>(h - 1);
      if (const auto& text = hangerMagnificationTextArray[l][i])
        text->SetText(Format("+1/{0}", Const::GetClosetHangerMagnificationDenominator(h)));
      if (const auto& text = purchaseHangerPriceTextArray[l][i])
        text->SetText(std::to_string(Const::GetClosetHangerPrice(h)));
      if (const auto& button = purchaseHangerButtonArray[l][i])
        button->onClick().AddListener([self, h] {
          if (self) self->PurchaseHanger(h);
        });
    }
  }
  // Without a bought hanger the selection stays at -1 and the list stays empty until the first
  // purchase.
  if (bought > 0) {
    selectHangerNumber = 1;
    isHeadgear = false;
    SetSelect(1, false, true);
  }
  SetPurchaseButtons();
  if (bought > 0) InstantiateOwnNodes();
}

// Hangers are sold strictly in order. With one bought, the button of hanger 1 is hidden, that of
// hanger 2 can be pressed if the gems cover it, and that of hanger 3 shows but is disabled. It
// reads the count and the balance afresh, so call it after either has changed.
void ClosetDialogManager::SetPurchaseButtons() {
  const int bought = GameDataManager::GameData().purchasedClosetHangerCount;
  const int own = GameMoneyWalletManager::OwnGameMoney();
  for (auto& layout : purchaseHangerButtonArray)
    for (int h = 1; h <= HangerCount; ++h) {
      const auto& button = layout[static_cast<std::size_t>(h - 1)];
      if (!button) continue;
      button->gameObject().SetActive(h > bought);
      button->SetInteractable(h - 1 == bought && own >= Const::GetClosetHangerPrice(h));
    }
}

// SetSelect and ChangeCostume skip the animators of an inactive layout, so the layout that has
// just become active may be out of date. All its flags, ids, locks and the selection are therefore
// set again from the record.
void ClosetDialogManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  DialogManagerParent::OnChangeDeviceOrientation(deviceOrientation);
  // The current number is the fallback, so a missing cache entry does not lose the closet.
  closetNumber = LocalCacheManager::Load<int>(ClosetNumberTag, closetNumber);
  if (!IsValidCloset()) return;
  const int bought = GameDataManager::GameData().purchasedClosetHangerCount;
  for (std::size_t l = 0; l < 2; ++l)
    for (int slot = 0; slot < SlotCount; ++slot) {
      const auto& animator = hangerAnimatorArray[l][static_cast<std::size_t>(slot)];
      if (!IsActive(animator)) continue;
      animator->SetBool("IsHeadgear", slot % 2 == 1);
      SetSlot(l, slot, SlotId(slot), true);
      if (slot >= 2 && (slot - 2) / 2 + 1 > bought) animator->SetTrigger("Lock");
    }
  SetSelect(selectHangerNumber, isHeadgear, true);
}

void ClosetDialogManager::SelectPlace(int hangerNumber, bool headgear, std::size_t layout) {
  (void)layout;  // the place is the same in both layouts; the active animators show it
  if (hangerNumber == selectHangerNumber && headgear == isHeadgear) return;
  if (hangerNumber < 1 || hangerNumber > GameDataManager::GameData().purchasedClosetHangerCount) return;
  // The old place must be deselected before the two fields are overwritten, as they are the only
  // note of which place it was. The list is built after them, because it reads the new selection.
  SetSelect(selectHangerNumber, isHeadgear, false);
  selectHangerNumber = hangerNumber;
  isHeadgear = headgear;
  InstantiateOwnNodes();
  SetSelect(selectHangerNumber, isHeadgear, true);
}

// ---- the list ----

void ClosetDialogManager::ClearContent() {
  // Everything under the content is destroyed, so nothing permanent may be placed there. The node
  // references are dropped first, so NodeLists() does not hand out nodes about to go.
  for (auto& list : nodeListArray) list.clear();
  for (const auto& content : contentArray) {
    if (!content) continue;
    for (Transform* child : content->children()) Destroy(&child->gameObject());
  }
}

void ClosetDialogManager::InstantiateOwnNodes() {
  ClearContent();
  if (!IsValidCloset() || selectHangerNumber < 1) return;
  const auto& levels = GameDataManager::GameData().costumeLevelDictionary;
  // Only the body list gets the none row. A headgear place is emptied by choosing the default
  // headgear, which is an ordinary row of its list.
  if (!isHeadgear) InstantiateOwnNode(NoneRow(), 0);
  // The lookup cannot miss, since OwnedRows kept only ids found in this same dictionary.
  for (const auto& row : OwnedRows(isHeadgear)) InstantiateOwnNode(row, levels.at(row->id));
}

void ClosetDialogManager::InstantiateOwnNode(const std::shared_ptr<const CostumeData>& row, int level) {
  const GameData& data = GameDataManager::GameData();
  const int hung = data.GetClosetHanger(closetNumber, selectHangerNumber, isHeadgear);
  const bool isDefaultHeadgear = row->id == Const::DefaultCostumeHeadgearId;
  const bool worn = row->id == data.costumeId || row->id == data.costumeHeadgearId;
  // An empty headgear place has no id to match, so the default headgear is marked as selected in
  // its stead.
  const bool selected = row->id == hung || (isDefaultHeadgear && hung < 0);
  // A worn or already hung piece cannot be chosen. The default headgear is the exception: while
  // another headgear hangs here it stays available even if worn, because choosing it only empties
  // the place. With hung at -1 it is selected and not changeable; with hung at 12 it is
  // changeable.
  const bool changeable = (isDefaultHeadgear && hung > 0) || (!worn && !selected);
  const SpritePtr icon = row->id > 0 ? CostumeManager::SmallIcon(*row) : nullptr;
  Ref<ClosetDialogManager> self(this);
  for (std::size_t l = 0; l < 2; ++l) {
    if (!costumeNodeTemplateArray[l] || !contentArray[l]) continue;
    auto* node = Instantiate(costumeNodeTemplateArray[l].Get(), contentArray[l].Get());
    node->gameObject().SetActive(true);
    node->Initialize(row, level, icon, useString, unUseString, removeString);
    if (changeable)
      node->SetChangeCostume([self](const CostumeData& chosen) {
        if (self) self->ChangeCostume(chosen);
      });
    else
      node->Use();
    if (selected) node->Select();
    nodeListArray[l].emplace_back(node);
  }
}

void ClosetDialogManager::OnRefreshScroll() {
  std::vector<GameObject*> parents;
  for (const auto& content : contentArray)
    if (content && content->parent()) parents.push_back(&content->parent()->gameObject());
  // The parents of the lists are switched off for one frame and on again in the callback. The wait
  // is started on the dialog and not on these objects, which are inactive meanwhile.
  for (GameObject* parent : parents) parent->SetActive(false);
  Ref<ClosetDialogManager> self(this);
  SceneTimerExtensions::CallWaitForOneFrame(this, [self] {
    if (!self) return;
    for (const auto& content : self->contentArray)
      if (content && content->parent()) content->parent()->gameObject().SetActive(true);
  });
}

// ---- hanging ----

void ClosetDialogManager::ChangeCostume(const CostumeData& row) {
  if (!IsValidCloset() || selectHangerNumber < 1) return;
  GameData& data = GameDataManager::GameData();
  const int h = selectHangerNumber;
  const bool k = isHeadgear;
  const int held = data.GetClosetHanger(closetNumber, h, k);
  // Choosing the piece that already hangs here changes nothing, and so does not count as a change
  // when the dialog closes.
  if (held == row.id) return;
  isChanged = true;
  // Effects are withdrawn and registered only for the selected closet; for another closet just the
  // record and the display change.
  const bool inSelected = closetNumber == CostumeManager::SelectedCloset();
  const auto slot = PlaceOf(h, k) + 2;
  // Both the none row and the default headgear are stored as -1, never under their own id. There
  // is an effect to withdraw only if a real piece hung here.
  if (row.id < 0 || row.id == Const::DefaultCostumeHeadgearId) {
    data.ChangeClosetHanger(closetNumber, h, -1, k);
    if (inSelected && held > 0)
      if (auto old = CostumeManager::FindRow(held)) CostumeManager::Withdraw(*old);
    for (std::size_t l = 0; l < 2; ++l)
      SetSlot(l, slot, -1, IsActive(hangerAnimatorArray[l][static_cast<std::size_t>(slot)]));
    SetSelect(h, k, true);
    InstantiateOwnNodes();
    return;
  }
  // A piece hangs on one hanger at a time, so choosing one that hangs elsewhere swaps the two. If
  // hanger 1 holds 11 and hanger 2 holds 12, choosing 12 for hanger 1 gives previous 11 and other
  // 2, and 11 moves to hanger 2.
  const auto [previous, other] = data.ChangeClosetHanger(closetNumber, h, row);
  if (inSelected) {
    if (previous > 0)
      if (auto old = CostumeManager::FindRow(previous)) {
        // In a swap both pieces are withdrawn before either is registered again, as each moves to
        // a hanger with a different share.
        CostumeManager::Withdraw(*old);
        if (other > 0) {
          CostumeManager::Withdraw(row);
          CostumeManager::RegisterHanger(*old, other);
        }
      }
    CostumeManager::RegisterHanger(row, h);
  }
  // The other hanger's slot now shows the piece that came from here, or is cleared if this place
  // was empty.
  if (other > 0) {
    const int otherSlot = PlaceOf(other, k) + 2;
    for (std::size_t l = 0; l < 2; ++l)
      SetSlot(l, otherSlot, previous, IsActive(hangerAnimatorArray[l][static_cast<std::size_t>(otherSlot)]));
  }
  for (std::size_t l = 0; l < 2; ++l) {
    const auto& animator = hangerAnimatorArray[l][static_cast<std::size_t>(slot)];
    SetSlot(l, slot, row.id, IsActive(animator));
    if (!IsActive(animator)) continue;
    animator->SetBool("Select", true);
    animator->SetTrigger("Change");
    if (jkAnimatorArray[l]) jkAnimatorArray[l]->SetTrigger("Change");
  }
  // The list is rebuilt last, so that the marks and the choosable pieces follow the new record.
  InstantiateOwnNodes();
}

// ---- buying a hanger ----

// Paid for in the save policy's order: the hanger into the record and saved, then the gems. A refused spend
// takes the hanger back and saves again; a crash after the save keeps the hanger the gems were about to pay for.
void ClosetDialogManager::PurchaseHanger(int h) {
  if (isPurchasing || isClosing || !IsValidCloset()) return;
  GameData& data = GameDataManager::GameData();
  if (h < 1 || h > HangerCount) return;
  const int price = Const::GetClosetHangerPrice(h);
  const int own = GameMoneyWalletManager::OwnGameMoney();
  // The next hanger is the one whose h - 1 equals the bought count: with one bought, only h = 2
  // passes. The balance is read again here, since it may have changed after the buttons were set.
  if (h - 1 != data.purchasedClosetHangerCount || own < price) {
    Log::Warning("ClosetDialog: hanger {} is not on sale now ({} bought, {} gems for {})", h,
                 data.purchasedClosetHangerCount, own, price);
    SetPurchaseButtons();
    return;
  }
  // The flag is cleared by a timer one frame later. The timer is started before the payment, so a
  // failed purchase releases the flag too.
  isPurchasing = true;
  Ref<ClosetDialogManager> self(this);
  SceneTimerExtensions::CallWaitForOneFrame(this, [self] {
    if (self) self->isPurchasing = false;
  });
  data.purchasedClosetHangerCount = h;
  // A failed save stops the condition there, so no gems are requested. The check above showed that
  // h - 1 was the old count, so writing it back restores the record exactly.
  if (!SaveData() || !SubGameMoney(price)) {
    Log::Error("ClosetDialog: hanger {} was not paid for ({} gems); it stays unbought", h, price);
    data.purchasedClosetHangerCount = h - 1;
    SaveData();
    SetPurchaseButtons();
    return;
  }
  const auto i = static_cast<std::size_t>(h - 1);
  for (std::size_t l = 0; l < 2; ++l) {
    if (lineEffectArray[l][i]) lineEffectArray[l][i]->SetActive(true);
    // Hanger 2 opens places 2 and 3, whose animators sit at slots 4 and 5.
    for (bool headgear : {false, true}) {
      const auto p = static_cast<std::size_t>(PlaceOf(h, headgear));
      if (selectHangerButtonArray[l][p]) selectHangerButtonArray[l][p]->SetInteractable(true);
      if (IsActive(hangerAnimatorArray[l][p + 2])) hangerAnimatorArray[l][p + 2]->SetTrigger("UnLock");
    }
  }
  // Nothing was selected before the first hanger, so its body place is selected now and the list
  // follows after the delay. Picking another place in the meantime does no harm: the late call
  // clears the list and builds it for the selection of that moment.
  if (h == 1) {
    selectHangerNumber = 1;
    isHeadgear = false;
    SceneTimerExtensions::CallWaitForRealTimeSeconds(this, ListDelaySeconds, [self] {
      if (self) self->InstantiateOwnNodes();
    });
    SetSelect(1, false, true);
  }
  // Called after the spend, so the next hanger's button is judged by the new count and the
  // remaining gems.
  SetPurchaseButtons();
  if (CostumeManager::ExistsInstance()) CostumeManager::Instance()->UpdateAllCloset();
}

// ---- the explanation and closing ----

void ClosetDialogManager::ShowDescriptionDialog() {
  // The entries are switched on whichever layout is showing, so the explanation is still open
  // after the device is turned.
  for (const auto& cast : descriptionDialogGraphicCastArray)
    if (cast) cast->SetActive(true);
  for (const auto& panel : descriptionDialogAnimatorArray)
    if (panel) panel->gameObject().SetActive(true);
}

void ClosetDialogManager::HideDescriptionDialog() {
  // The panels close at once: they have no hide clip of their own.
  for (const auto& panel : descriptionDialogAnimatorArray)
    if (IsActive(panel)) panel->gameObject().SetActive(false);
  for (const auto& cast : descriptionDialogGraphicCastArray)
    if (cast) cast->SetActive(false);
}

void ClosetDialogManager::OnClosed() { FinishClosing(GameScenes::ClosetDialog); }

}  // namespace qv
