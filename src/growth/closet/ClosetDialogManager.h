#pragma once
// The closet dialog: the worn pieces and the six places of one closet's three hangers, buying the next hanger
// with paid gems, and hanging owned pieces on the selected place (the list under it). A piece hung in the
// selected closet gives its hanger's share of its effect; the other closets register nothing until selected.
//
// Arrays by layout hold landscape at 0 and portrait at 1. Slots 0 and 1 show the worn body and headgear, slots
// 2h and 2h + 1 the body and headgear places of hanger h; select buttons 2(h − 1) and 2(h − 1) + 1 pick them.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/masterdata/CostumeRows.h"
#include "growth/costume/CostumeNode.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class ClosetDialogManager : public DialogManagerParent {
 public:
  static inline const std::string ClosetNumberTag = "ClosetNumber";
  static inline const std::string DescriptionOpenedTag = "ClosetDescriptionOpened";
  static constexpr int UseTextId = 19003;
  static constexpr int UnUseTextId = 47001;
  static constexpr int RemoveTextId = 47002;
  static constexpr int DescriptionTextId = 47003;
  static constexpr int NoneNameTextId = 50001;  // the none row's name, from the localisation sheet
  static constexpr float ListDelaySeconds = 3;  // after the first hanger, the list comes this much later
  static constexpr int SlotCount = 8;
  static constexpr int PlaceCount = 6;
  static constexpr int HangerCount = 3;

  // What the dialog asks of the main scene it opens over; empty, a plain save of the record and the wallet.
  struct Links {
    std::function<void()> saveData;               // GameManager.SaveData(false)
    std::function<bool(int count)> subGameMoney;  // GameMoneyManager.SubCount(count, ClosetHanger)
  };
  static Links& links();

  // Queues the dialog; the number is handed over under ClosetNumberTag when its turn comes.
  static void ShowDialog(int closetNumber);

  // Set by the scene.
  std::array<platform::SpritePtr, 3> closetIconSpriteArray{};
  std::array<platform::Ref<CostumeNode>, 2> costumeNodeTemplateArray{};
  std::vector<platform::Ref<platform::Button>> informationButtonArray;
  std::vector<platform::Ref<platform::Image>> clsoetIconImageArray;
  std::array<platform::Ref<platform::Transform>, 2> contentArray{};
  std::array<platform::Ref<platform::Animator>, 2> jkAnimatorArray{};
  std::array<std::array<platform::Ref<platform::GameObject>, HangerCount>, 2> lineEffectArray{};
  std::array<std::array<platform::Ref<platform::Animator>, SlotCount>, 2> hangerAnimatorArray{};
  std::array<std::array<platform::Ref<platform::Image>, SlotCount>, 2> hangerIconImageArray{};
  std::array<std::array<platform::Ref<platform::Button>, PlaceCount>, 2> selectHangerButtonArray{};
  std::array<std::array<platform::Ref<platform::Button>, HangerCount>, 2> purchaseHangerButtonArray{};
  std::array<std::array<platform::Ref<platform::Text>, HangerCount>, 2> purchaseHangerPriceTextArray{};
  std::array<std::array<platform::Ref<platform::Text>, HangerCount>, 2> hangerMagnificationTextArray{};
  std::vector<platform::Ref<platform::GameObject>> descriptionDialogGraphicCastArray;
  std::vector<platform::Ref<platform::Animator>> descriptionDialogAnimatorArray;
  std::vector<platform::Ref<platform::Button>> descriptionDialogCloseButtonArray;

  void Start() override;
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;

  void ShowDescriptionDialog();
  void HideDescriptionDialog();
  void InstantiateOwnNodes();
  void ClearContent();
  // Hangs the row on the selected place, or empties it for the none row and the default headgear.
  void ChangeCostume(const CostumeData& costumeData);
  // A select button: hanger 1 to 3, its body or headgear place, through one layout's slots.
  void SelectPlace(int hangerNumber, bool headgear, std::size_t layout);
  // A buy button; refused (and the buttons set anew) unless h is the next hanger and the gems cover its price.
  void PurchaseHanger(int hangerNumber);
  void OnRefreshScroll();

  int ClosetNumber() const { return closetNumber; }
  int SelectHangerNumber() const { return selectHangerNumber; }
  bool IsHeadgear() const { return isHeadgear; }
  bool IsChanged() const { return isChanged; }
  const std::array<std::vector<platform::Ref<CostumeNode>>, 2>& NodeLists() const { return nodeListArray; }

 protected:
  void OnClosed() override;

 private:
  void InstantiateOwnNode(const std::shared_ptr<const CostumeData>& data, int level);
  void SetPurchaseButtons();
  void SetSlot(std::size_t layout, int slot, int id, bool setAnimator);
  void SetSelect(int hangerNumber, bool headgear, bool value);
  int SlotId(int slot) const;
  bool IsValidCloset() const;

  int closetNumber = 0;
  int selectHangerNumber = -1;
  bool isHeadgear = false;
  std::array<std::vector<platform::Ref<CostumeNode>>, 2> nodeListArray;
  bool isChanged = false;
  bool isPurchasing = false;  // one purchase at a time: a second tap in the same frame buys nothing
  std::string useString, unUseString, removeString;
};

void BuildClosetDialog(platform::Scene scene);

}  // namespace qv
