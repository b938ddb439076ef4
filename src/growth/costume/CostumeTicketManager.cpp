#include "growth/costume/CostumeTicketManager.h"

#include "core/save/GameDataManager.h"

namespace qv {

void CostumeTicketManager::Awake() { CheckInstance(); }

void CostumeTicketManager::SetOwnCount(int n) {
  ownCount = n;
  // The record holds the count at once: any save, not only the driver's, carries a ticket given or spent.
  GameDataManager::GameData().costumeTicketCount = n;
}

void CostumeTicketManager::ChangeCount(int n) {
  SetOwnCount(n);
  if (valueInformation) valueInformation->Initialize(n);
}

void CostumeTicketManager::AddCount(int n) {
  SetOwnCount(ownCount + n);
  if (valueInformation) valueInformation->ChangeValue(ownCount);
}

void CostumeTicketManager::SubCount(int n) { AddCount(-n); }

void CostumeTicketManager::SilentAddCount(int n) {
  silentPrevCount = ownCount;
  SetOwnCount(ownCount + n);
}

void CostumeTicketManager::LateAddCount() {
  if (valueInformation) valueInformation->ChangeValue(silentPrevCount, ownCount);
}

}  // namespace qv
