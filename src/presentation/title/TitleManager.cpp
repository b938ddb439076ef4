/*
 * Runs the title screen from its first frame to the fade into the download scene. Awake acts on
 * flags that earlier scenes left in the local cache and connects the animation event and the reset
 * button; Update turns a tap into BeginTransition, directly or by way of DownloadConfirm, and the
 * animation event then leads to OnTransition. Two flags, isTransitioning and isCacheResetting,
 * keep Update from acting on further taps, while SetInput switches the event system and remembers
 * that OnDestroy has to switch it back.
 */
#include "presentation/title/TitleManager.h"

#include <utility>

#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/render/Camera.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/title/LandscapeSetUp.h"
#include "presentation/title/SupportMail.h"

namespace qv {

using namespace qv::platform;

namespace {

// The test's replacement when there is one, else the download part's own; empty when neither is filled.
template <class F>
const F& Slot(F TitleManager::Hooks::*slot) {
  const F& replacement = TitleManager::hooks().*slot;
  return replacement ? replacement : TitleManager::downloadPart().*slot;
}

void NotConnected(std::string_view what) { Log::Warning("The title has no {} connected", what); }

}  // namespace

TitleManager::Hooks& TitleManager::hooks() {
  static Hooks slots;
  return slots;
}

TitleManager::Hooks& TitleManager::downloadPart() {
  static Hooks slots;
  return slots;
}

void TitleManager::Awake() {
  if (!eventSystem) eventSystem = EventSystem::current();
  if (animator) animator->AddEventHandler(this, "OnTransition", [this](const AnimationEvent&) { OnTransition(); });

  // The language's number is the index into the sprites. A language without a sprite fails the
  // bounds test, and the image keeps what it had.
  auto language = static_cast<std::size_t>(LanguageManager::GetDeviceLanguageDataType());
  if (titleImage && language < titleSpriteMiboArray.size()) titleImage->SetSprite(titleSpriteMiboArray[language]);

  // The flag is removed before the step it asks for, so the next title start does not repeat it.
  // The inheritance and the two failure flags below follow the same order.
  if (LocalCacheManager::Exists(Const::FromSettingsTag)) {
    LocalCacheManager::Remove(Const::FromSettingsTag);
    LandscapeSetUp::Run(this);
  }
  if (LocalCacheManager::Load<bool>(Const::FromInheritanceTag, false)) {
    LocalCacheManager::Remove(Const::FromInheritanceTag);
    OnShowInheritance();
  }
  // The callbacks capture nothing of the title, so they can run after it is gone. The voice waits
  // for the end of the fade-in, and without a fade manager neither happens.
  SceneTimerExtensions::CallWaitForFrame(this, 2, [] {
    if (!FadeManager::ExistsInstance()) return;
    FadeManager::Instance()->FadeIn(FadeSeconds, [] {
      if (LocalCacheManager::Exists(Const::FromEndingTag) && SoundManager::ExistsInstance())
        SoundManager::Instance()->PlayVoice(std::string(SoundPaths::Voice130));
    });
  });
  if (LocalCacheManager::Exists(Const::AssetBundleDownloadFailedTag)) {
    LocalCacheManager::Remove(Const::AssetBundleDownloadFailedTag);
    if (auto& show = Slot(&Hooks::showDownloadFailed))
      show();
    else
      NotConnected("download-failed dialog");
  }
  if (LocalCacheManager::Exists(Const::AssetBundleLoadFailedTag)) {
    LocalCacheManager::Remove(Const::AssetBundleLoadFailedTag);
    if (auto& show = Slot(&Hooks::showLoadFailed))
      show();
    else
      NotConnected("load-failed dialog");
  }
  if (resetAssetBundleButton) resetAssetBundleButton->onClick().AddListener([this] { ResetAssetBundle(); });
}

void TitleManager::Update() {
  if (!Input::GetMouseButtonDown(0) || isTransitioning || isCacheResetting) return;
  // Kept in a member because BeginTransition places the touch effect here, perhaps only after the
  // download confirmation has been answered.
  pointer_ = Input::MousePosition();
  // Emptied first, so that the test below speaks of this tap alone and not of hits from an earlier
  // one.
  raycastResults.clear();
  PointerEventData data;
  data.position = pointer_;
  if (eventSystem)
    eventSystem->RaycastAll(data, raycastResults);
  else
    raycastResults = RaycastUi(pointer_);
  if (!raycastResults.empty()) return;  // the tap belongs to a control

  auto& existsAsset = Slot(&Hooks::existsAsset);
  if (!existsAsset) NotConnected("asset service");
  if (existsAsset && existsAsset(CharacterDataAssetName))
    BeginTransition();
  else
    DownloadConfirm();
}

void TitleManager::OnDestroy() {
  // The event system outlives the title: it must not stay off for the screens that follow.
  if (inputSwitchedOff_) SetInput(true);
}

// The flag follows the last request even without an event system. OnDestroy reads it, so a title
// that did not switch input off leaves the event system as it is.
void TitleManager::SetInput(bool on) {
  inputSwitchedOff_ = !on;
  if (eventSystem) eventSystem->SetEnabled(on);
}

void TitleManager::DownloadConfirm() {
  // The answer may come after the title is destroyed, hence the Ref and the test. Only a yes has a
  // callback: declining changes nothing here, and the next tap asks again.
  auto yes = [self = Ref<TitleManager>(this)] {
    if (!self) return;
    self->SetInput(false);
    self->BeginTransition();
  };
  if (auto& confirm = Slot(&Hooks::downloadConfirm)) {
    confirm(yes);
  } else {
    NotConnected("download confirmation");
    yes();
  }
}

void TitleManager::BeginTransition() {
  // Set before anything else, so that a second tap during the animation cannot start it again.
  isTransitioning = true;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::GameStart));
  if (touchEffect) {
    touchEffect->SetActive(true);
    if (Camera* camera = Camera::main()) {
      Vector3 world = camera->ScreenToWorldPoint(Vector3(pointer_.x, pointer_.y, 0));
      // The converted point carries a depth taken from the camera; zero puts the effect in the
      // plane of the title's sprites.
      world.z = 0;
      touchEffect->transform().SetPosition(world);
    }
  }
  // The trigger only starts the clip. The way on to the next scene hangs on the clip's event,
  // which calls OnTransition.
  if (animator) animator->SetTrigger(BeginTransitionTrigger);
}

void TitleManager::OnTransition() {
  auto next = [] {
    // Saved before the load is requested, so that the next scene can find it from its start.
    LocalCacheManager::Save(Const::TransitionFromLandscapeSceneTag, true);
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::AssetBundleDownload);
  };
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(FadeSeconds, next);
  else
    next();
}

void TitleManager::ResetAssetBundle() {
  auto yes = [self = Ref<TitleManager>(this)] {
    if (!self) return;
    self->SetInput(false);
    // Both guards are needed: the disabled event system stops the controls, but Update reads the
    // mouse directly and is held back only by this flag.
    self->isCacheResetting = true;
    auto finished = [self](bool succeeded) {
      if (!self) return;
      // Input returns before the report opens, so that its controls can be used. The flag falls
      // only in closed, so a tap on the report does not start the game.
      self->SetInput(true);
      auto closed = [self] {
        if (self) self->isCacheResetting = false;
      };
      if (auto& report = Slot(&Hooks::deleteCacheResult)) {
        report(succeeded, closed);
      } else {
        NotConnected("cache-reset report");
        closed();
      }
    };
    // A failure logs its reason and then joins the same path as a success. The callbacks hold
    // copies, since they may run long after this function has returned.
    auto failed = [finished](const std::string& reason) {
      Log::Warning("The downloaded data could not be reset: {}", reason);
      finished(false);
    };
    if (auto& reset = Slot(&Hooks::resetCache))
      reset([finished] { finished(true); }, failed);
    else
      failed("no asset service is connected");
  };
  if (auto& confirm = Slot(&Hooks::deleteCacheConfirm)) {
    confirm(yes);
  } else {
    NotConnected("cache-reset confirmation");
    yes();
  }
}

// Reached from the transfer button and from Awake when the inheritance flag is set. The empty
// callback means that the title has nothing to do when the dialog is done.
void TitleManager::OnShowInheritance() {
  if (hooks().showInheritance)
    hooks().showInheritance(true, [] {});
  else
    DialogScene::Show(GameScenes::InheritanceDialog);  // its placeholder until the dialog is built
}

void TitleManager::OnOpenMailer() { SupportMail::SendFromTitle(); }

}  // namespace qv
