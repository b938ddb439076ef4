#pragma once
// The detail dialog of an owned accessory, opened from its row's information mark: its name, explanation, level,
// status now and at the next level, and the sale (the reincarnation points it returns and the fee in gems). The
// sale runs once: both sell buttons go off before anything is sold, so a second tap sells nothing more.

#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/CostumeRows.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class ReincarnationAccessoryDetailsDialogManager : public DialogManagerParent {
 public:
  static constexpr const char* ReincarnationAccessoryDataTag = "ReincarnationAccessoryData";
  static constexpr const char* ReincarnationAccessoryLevelTag = "ReincarnationAccessoryLevel";
  static constexpr int LevelTextFormatId = 26001;
  static constexpr int StatusTextFormatId = 26002;
  static constexpr int SellResultTextFormatId = 26003;
  static constexpr int GetReincarnationPointTextFormatId = 26004;
  static constexpr int MaxStatusTextFormatId = 26005;
  static constexpr int CanNotSellTextId = 26006;
  // The layout's own words: the sell button's caption and the fee's line.
  static constexpr int SellButtonTextId = 26022;
  static constexpr int SellCostTextFormatId = 26023;

  // The status line's two formats: the value now and at the next level (26002), and the last value (26005).
  struct StatusFormats {
    std::string status = "{0} {1} → {2} {3}";
    std::string maxStatus = "{0} {1}";
  };

  // Set by the scene, by layout (landscape 0, portrait 1).
  std::vector<platform::Ref<platform::Text>> nameTextArray;
  std::vector<platform::Ref<platform::Text>> explanationTextArray;
  std::vector<platform::Ref<platform::Text>> levelTextArray;
  std::vector<platform::Ref<platform::Text>> statusTextArray;
  std::vector<platform::Ref<platform::Image>> iconArray;
  std::vector<platform::Ref<platform::Text>> sellCostTextArray;
  std::vector<platform::Ref<platform::Text>> sellResultTextArray;
  std::vector<platform::Ref<platform::Button>> sellButtonArray;
  std::vector<platform::Ref<platform::Animator>> iconAnimatorArray;  // off until a sale
  std::vector<platform::Ref<platform::Text>> getReincarnationPointTextArray;

  // Queues the dialog; when its turn comes the row and the level go under the two tags.
  static void ShowDialog(const ReincarnationAccessoryData& data, int level);

  // The status line of an accessory at a level. Below its limit (or without one: a limit of 0 or less) the value
  // now and at the next level; at the limit the last value, none for an accessory that only releases something.
  static std::string StatusLine(const ReincarnationAccessoryData& data, int level, const StatusFormats& formats);

  void Start() override;
  // The sell buttons: ignored while closing or once a sale has started.
  void Sell();
  bool HasSold() const { return selling; }

 protected:
  void OnClosed() override;

 private:
  std::shared_ptr<const ReincarnationAccessoryData> data;
  int level = 0;
  bool selling = false;
};

void BuildReincarnationAccessoryDetailsDialog(platform::Scene scene);

}  // namespace qv
