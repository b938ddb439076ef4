#pragma once
// The two notices the title shows after the download screen gave up: the game data could not be downloaded, or
// it could not be loaded. Both only close.

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class AssetBundleDownloadFailedDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override;

 protected:
  void OnClosed() override;
};

class AssetBundleLoadFailedDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildAssetBundleDownloadFailedDialog(platform::Scene scene);
void BuildAssetBundleLoadFailedDialog(platform::Scene scene);

}  // namespace qv
