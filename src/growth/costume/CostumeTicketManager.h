#pragma once
// The costume tickets the player owns and their counter pop-up. The driver restores the count from the save
// record at the start; every change goes to the record at once, so the next save carries it. A ticket given
// silently is counted up on screen later.

#include "core/extensions/SceneSingleton.h"
#include "growth/upgrade/ValueInformation.h"
#include "platform/scene/Ref.h"

namespace qv {

class CostumeTicketManager : public SceneSingleton<CostumeTicketManager> {
 public:
  platform::Ref<ValueInformation> valueInformation;

  void Awake() override;

  int OwnCount() const { return ownCount; }
  // The count is n, shown at once.
  void ChangeCount(int n);
  // The counter counts up (or down) to the new count.
  void AddCount(int n);
  // No lower bound: callers check the count first.
  void SubCount(int n);
  // Added without a word; LateAddCount counts it up on screen.
  void SilentAddCount(int n);
  void LateAddCount();
  void UpdateUI(int) {}

 private:
  void SetOwnCount(int n);

  int ownCount = 0;
  int silentPrevCount = 0;
};

}  // namespace qv
