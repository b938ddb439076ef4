/*
 * Carries out scene changes as routines that are small state machines: Step is called again once
 * the thing it waits for has ended. LoadScene starts LoadSceneRoutine, which runs the reset and
 * the additive load as further routines of the same component and waits for their handles. They
 * meet in loadedSceneList_: a finished load adds an entry, a reset or an unload takes entries out,
 * and a full change succeeds only if its target is listed. isTransitioning_ keeps a second full
 * change out until the routine's last step clears it; additive loads and unloads do not look at
 * it.
 */
#include "presentation/scenes/TransitionManager.h"

#include <algorithm>

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneManager.h"
#include "presentation/scenes/FadeManager.h"

namespace qv {

using platform::AsyncOperation;
using platform::Routine;
using platform::RoutineHandle;
using platform::Yield;
namespace SceneManager = platform::SceneManager;

// Loads the scene on top, then lists it. A scene that cannot be loaded (no builder, a builder that fails) is
// not listed; the error names it.
class TransitionManager::LoadAdditiveRoutine final : public Routine {
 public:
  LoadAdditiveRoutine(TransitionManager& owner, GameScenes scene, SceneType type)
      : owner_(owner), scene_(scene), type_(type) {}
  Yield Step() override {
    if (!started_) {
      started_ = true;
      operation_ = SceneManager::LoadSceneAsync(ToString(scene_), platform::LoadSceneMode::Additive);
      return Yield::Until(operation_);
    }
    // The entry is added only now, after the wait, so a reset that runs while this scene is still
    // loading does not see it.
    if (operation_.succeeded())
      owner_.loadedSceneList_.emplace_back(type_, scene_);
    else
      platform::Log::Error("シーン {} を読み込めませんでした。", ToString(scene_));
    return Yield::Done();
  }

 private:
  TransitionManager& owner_;
  GameScenes scene_;
  SceneType type_;
  bool started_ = false;
  AsyncOperation operation_;
};

// Unloads the scene, then forgets its first listed entry.
class TransitionManager::UnloadRoutine final : public Routine {
 public:
  UnloadRoutine(TransitionManager& owner, GameScenes scene) : owner_(owner), scene_(scene) {}
  Yield Step() override {
    if (!started_) {
      started_ = true;
      return Yield::Until(SceneManager::UnloadSceneAsync(ToString(scene_)));
    }
    auto& list = owner_.loadedSceneList_;
    auto it = std::find_if(list.begin(), list.end(), [this](const LoadedScene& e) { return e.Item2() == scene_; });
    // Finding no entry is normal: a reset takes the entry out before it starts this routine.
    if (it != list.end()) list.erase(it);
    return Yield::Done();
  }

 private:
  TransitionManager& owner_;
  GameScenes scene_;
  bool started_ = false;
};

// Starts the unloads of every listed scene but the ManualUnloadOnly ones, newest first, all at once, and waits
// for them in the order they were started.
class TransitionManager::ResetSceneRoutine final : public Routine {
 public:
  explicit ResetSceneRoutine(TransitionManager& owner) : owner_(owner) {}
  Yield Step() override {
    if (!started_) {
      started_ = true;
      auto& list = owner_.loadedSceneList_;
      // Going from the back keeps the remaining indexes valid: after entry 2 is erased, entries 1
      // and 0 are still where they were.
      for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[i].Item1() == SceneType::ManualUnloadOnly) continue;
        // Copied before the erase, after which list[i] would be another entry or past the end.
        GameScenes scene = list[i].Item2();
        list.erase(list.begin() + i);
        unloads_.push_back(owner_.StartRoutine(owner_._UnloadScene(scene)));
      }
    }
    // next_ outlives the call, so a resumed Step goes on with the following handle. Unloads that
    // ended in the meantime are passed over without a wait.
    while (next_ < unloads_.size()) {
      RoutineHandle handle = unloads_[next_++];
      if (handle.IsRunning()) return Yield::Until(handle);
    }
    return Yield::Done();
  }

 private:
  TransitionManager& owner_;
  bool started_ = false;
  std::vector<RoutineHandle> unloads_;
  std::size_t next_ = 0;
};

// A full change in stages: reset, load the target, activate it. If the target fails, a further
// stage waits for the previous screen to load again and activates that one.
class TransitionManager::LoadSceneRoutine final : public Routine {
 public:
  LoadSceneRoutine(TransitionManager& owner, GameScenes scene) : owner_(owner), scene_(scene) {}
  Yield Step() override {
    // The counter moves on before the stage runs, because Wait may call Step again from inside it.
    // If the reset ends at once in stage 0, the nested call must already find stage 1.
    switch (step_++) {
      case 0:
        return Wait(owner_.StartRoutine(owner_._ResetScene()));
      case 1:
        // Assets nothing uses any more go now; the garbage collection of other engines has no counterpart.
        platform::Sprite::UnloadUnused();
        return Wait(owner_.StartRoutine(owner_._LoadSceneAdditive(scene_, SceneType::Default)));
      case 2:
        if (Activate(scene_)) {
          owner_.currentScreen_ = scene_;
          platform::Log::Info("{} に遷移しました。", ToString(scene_));
        } else if (owner_.currentScreen_ && *owner_.currentScreen_ != scene_) {
          // The target could not be built: the screen that was there comes back, so the game goes on.
          platform::Log::Error("遷移先のシーン {} を開けなかったため {} に戻ります。", ToString(scene_),
                               ToString(*owner_.currentScreen_));
          // The reset has unloaded the previous screen, so it has to be loaded afresh.
          // isTransitioning_ stays set until the next stage has activated it.
          return Wait(owner_.StartRoutine(owner_._LoadSceneAdditive(*owner_.currentScreen_, SceneType::Default)));
        }
        owner_.isTransitioning_ = false;
        return Yield::Done();
      default:
        // The result is not looked at: the flag below must be cleared either way, or every later
        // LoadScene would be refused.
        if (owner_.currentScreen_) Activate(*owner_.currentScreen_);
        owner_.isTransitioning_ = false;
        return Yield::Done();
    }
  }

 private:
  // A routine that ended inside its own start needs no wait.
  Yield Wait(RoutineHandle handle) {
    if (handle.IsRunning()) return Yield::Until(handle);
    return Step();
  }
  bool Activate(GameScenes scene) {
    auto& list = owner_.loadedSceneList_;
    // A failed load leaves no entry, so this check is how a failure reaches the stages above.
    bool listed = std::any_of(list.begin(), list.end(), [scene](const LoadedScene& e) { return e.Item2() == scene; });
    if (!listed) return false;
    return SceneManager::SetActiveScene(SceneManager::GetSceneByName(ToString(scene)));
  }

  TransitionManager& owner_;
  GameScenes scene_;
  int step_ = 0;
};

// Created on first use, so the app can fill the links before a TransitionManager exists.
TransitionManager::Links& TransitionManager::links() {
  static Links slots;
  return slots;
}

void TransitionManager::Awake() {
  if (CheckInstance()) return;
  BootDecision();
}

void TransitionManager::BootDecision() {
  // Works only if the fade manager was created before this component; without one the boot goes on
  // uncovered.
  if (FadeManager::ExistsInstance()) FadeManager::Instance()->Show();
  if (GameDataManager::ExistsGameData()) {
    if (links().enableNotifications)
      links().enableNotifications();
    else
      platform::Log::Warning("No notification service is connected: the local notifications stay as they are");
    LoadScene(GameScenes::AssetBundleDownload);
  } else {
    LoadScene(GameScenes::Story);
    LocalCacheManager::Save(Const::FirstPlayTag, true);
  }
}

void TransitionManager::LoadScene(GameScenes scene) {
  if (isTransitioning_) {
    platform::Log::Warning("遷移中につき {} への遷移命令を破棄しました。", ToString(scene));
    return;
  }
  // Set before the start, since the routine may run to its end inside StartRoutine and clear the
  // flag there; set afterwards, it would stay true for good. If nothing was started, no routine
  // will clear it, so the next line does.
  isTransitioning_ = true;
  if (!StartRoutine(_LoadScene(scene))) isTransitioning_ = false;
}

void TransitionManager::LoadSceneAdditive(GameScenes scene, SceneType sceneType) {
  StartRoutine(_LoadSceneAdditive(scene, sceneType));
}

void TransitionManager::UnloadScene(GameScenes scene) { StartRoutine(_UnloadScene(scene)); }

std::unique_ptr<Routine> TransitionManager::_LoadSceneAdditive(GameScenes scene, SceneType sceneType) {
  return std::make_unique<LoadAdditiveRoutine>(*this, scene, sceneType);
}

std::unique_ptr<Routine> TransitionManager::_UnloadScene(GameScenes scene) {
  return std::make_unique<UnloadRoutine>(*this, scene);
}

std::unique_ptr<Routine> TransitionManager::_LoadScene(GameScenes scene) {
  return std::make_unique<LoadSceneRoutine>(*this, scene);
}

std::unique_ptr<Routine> TransitionManager::_ResetScene() { return std::make_unique<ResetSceneRoutine>(*this); }

}  // namespace qv
