#pragma once
// The title screen: the logo in the player's language, Mibo, "tap to start", the version, and the controls for the
// support mail, data transfer and resetting the downloaded data.
//
// A tap anywhere but on a control starts the game: with the downloaded data present it begins the start
// animation (whose "OnTransition" event fades out into the asset download), without it the download confirmation
// asks first. The cache reset asks for confirmation, switches input off while the downloaded data is reset and
// reports how it went; taps are ignored until that report is closed.
//
// The download part's dialogs and asset service come through the slots of downloadPart(), which the app fills at
// start-up; the slots of hooks() replace them (tests). With neither, each step logs: the downloaded data counts as
// missing, a confirmation as given, a reset as failed. The data-transfer dialog is still to come: until its slot
// is filled its placeholder screen opens.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/math/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"

namespace qv {

class TitleManager : public platform::Component {
 public:
  static constexpr float FadeSeconds = 0.5f;
  // The asset whose presence tells that the downloaded data is there.
  static constexpr std::string_view CharacterDataAssetName = "Assets/Resource/AssetBundles/Data/CharacterData.txt";
  static constexpr std::string_view BeginTransitionTrigger = "BeginTransition";

  struct Hooks {
    std::function<bool(std::string_view assetName)> existsAsset;
    std::function<void(std::function<void()> yes)> downloadConfirm;
    std::function<void(std::function<void()> yes)> deleteCacheConfirm;
    // Resets the downloaded data to the factory state; exactly one of the two runs, later.
    std::function<void(std::function<void()> succeeded, std::function<void(const std::string& reason)> failed)>
        resetCache;
    // Reports the end of the reset (success or failure, each with its own text); `closed` runs when it closes.
    std::function<void(bool succeeded, std::function<void()> closed)> deleteCacheResult;
    std::function<void()> showDownloadFailed;
    std::function<void()> showLoadFailed;
    std::function<void(bool fromTitle, std::function<void()> callback)> showInheritance;
  };
  static Hooks& hooks();
  static Hooks& downloadPart();

  platform::Ref<platform::Image> titleImage;
  std::vector<platform::SpritePtr> titleSpriteMiboArray;  // indexed by LanguageDataType
  platform::Ref<platform::GameObject> touchEffect;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::EventSystem> eventSystem;  // the persistent one unless set
  platform::Ref<platform::Button> resetAssetBundleButton;
  std::vector<platform::RaycastResult> raycastResults;
  bool isTransitioning = false;
  bool isCacheResetting = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Animation event of the start animation's end.
  void OnTransition();
  void OnShowInheritance();
  void OnOpenMailer();

  void BeginTransition();
  void DownloadConfirm();
  // The reset button's action.
  void ResetAssetBundle();

 private:
  void SetInput(bool on);
  platform::Vector2 pointer_;
  bool inputSwitchedOff_ = false;
};

}  // namespace qv
