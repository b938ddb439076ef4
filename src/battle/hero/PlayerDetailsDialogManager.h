#pragma once
// The hero's details, opened from the Hero tab's details button: the hero's level, power and next evolution, the
// balances owned, the two main characters' profiles, every accessory as an icon (a black silhouette while not
// owned) and the hero's current form beside the next one as a black silhouette (the last form alone, centred).

#include <string>
#include <vector>

#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"
#include "rules/MiboState.h"

namespace qv {

class PlayerDetailsDialogManager : public DialogManagerParent {
 public:
  static constexpr int LevelTextFormatId = 24001;
  static constexpr int StatusTextFormatId = 24002;
  static constexpr int NextEvolutionTextFormatId = 24003;

  // Set by the scene; the arrays by layout (landscape 0, portrait 1).
  platform::Ref<platform::GameObject> nodeTemplate;  // holds a ReincarnationAccessoryIconNode
  std::vector<platform::Ref<platform::Text>> levelTextArray;
  std::vector<platform::Ref<platform::Text>> statusTextArray;
  std::vector<platform::Ref<platform::Text>> nextEvolutionTextArray;
  std::vector<platform::Ref<platform::Text>> jkNameText, jkExpText, miboNameText, miboExpText;
  std::vector<platform::Ref<platform::Text>> ownReincarnationPointTextArray;
  std::vector<platform::Ref<platform::Text>> ownGameMoneyTextArray;
  std::vector<platform::Ref<platform::Text>> ownTagCountTextArray;
  std::vector<platform::Ref<platform::Text>> ownCostumeTicketCountTextArray;
  std::vector<platform::Ref<platform::RectTransform>> contentArray;  // the accessory icons' lists
  std::vector<platform::Ref<platform::RectTransform>> miboPivotArray;
  std::vector<platform::Ref<platform::GameObject>> miboObjectArray;  // the current form's frame
  std::vector<platform::Ref<platform::RectTransform>> nextMiboPivotArray;
  std::vector<platform::Ref<platform::GameObject>> nextMiboObjectArray;  // the next form's frame

  static void ShowDialog();
  void Start() override;

  // The forms shown: the current one, and the next while the current is not the last.
  static bool HasNextForm(MiboState state) { return static_cast<int>(state) < static_cast<int>(MiboState::Cutter); }

 protected:
  void OnClosed() override;

 private:
  void ShowForms();
  void ShowAccessories();
};

void BuildPlayerDetailsDialog(platform::Scene scene);

}  // namespace qv
