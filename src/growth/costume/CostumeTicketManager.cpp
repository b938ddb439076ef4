#include "growth/costume/CostumeTicketManager.h"

namespace qv {

void CostumeTicketManager::Awake() { CheckInstance(); }

void CostumeTicketManager::ChangeCount(int n) {
  ownCount = n;
  if (valueInformation) valueInformation->Initialize(n);
}

void CostumeTicketManager::AddCount(int n) {
  ownCount += n;
  if (valueInformation) valueInformation->ChangeValue(ownCount);
}

void CostumeTicketManager::SubCount(int n) { AddCount(-n); }

void CostumeTicketManager::SilentAddCount(int n) {
  silentPrevCount = ownCount;
  ownCount += n;
}

void CostumeTicketManager::LateAddCount() {
  if (valueInformation) valueInformation->ChangeValue(silentPrevCount, ownCount);
}

}  // namespace qv
