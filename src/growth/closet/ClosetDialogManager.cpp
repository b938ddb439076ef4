#include "growth/closet/ClosetDialogManager.h"

#include "core/save/LocalCacheManager.h"
#include "presentation/dialogs/DialogScene.h"

namespace qv {

void ClosetDialogManager::ShowDialog(int closetNumber) {
  DialogScene::Show(GameScenes::ClosetDialog,
                    [closetNumber] { LocalCacheManager::Save(ClosetNumberTag, closetNumber); });
}

}  // namespace qv
