// The autoplay in the quest mode: the quest button while its glow says a quest waits, the first quest of the list
// that can be started, and in the quest the boss tapped throw by throw (no hold); the retreat is asked for once
// and answered No.

#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/ScreenTargets.h"
#include "battle/GameManager.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyParent.h"
#include "battle/hero/QuestPlayer.h"
#include "goals/quest/QuestDialogManager.h"
#include "goals/quest/QuestNode.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptObjectsOfType.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"

namespace qv::autoplay {

using namespace platform;

bool AutoPlayer::OpenQuest(Scene scene) {
  if (untilQuest_ > 0 || shoppingTab_ >= 0) return false;
  Button* button = FindTappable(scene, "QuestButton");
  if (!button) return false;
  // Only while the glow shows a quest that waits (the description's first visit leads to the list as well).
  bool waiting = false;
  if (GameManager::ExistsInstance())
    for (const auto& effect : GameManager::Instance()->questEffectArray)
      if (effect && effect->activeInHierarchy()) waiting = true;
  if (!waiting || !PressIfTappable(button)) return false;
  untilQuest_ = QuestAgainSeconds;
  Log::Info("autoplay: opens the quests");
  return true;
}

bool AutoPlayer::ChooseQuest(Scene scene) {
  if (scene.handle() != questListScene_) {
    questListScene_ = scene.handle();
    questListFor_ = 0;
  }
  questListFor_ += ThinkSeconds;
  QuestDialogManager* dialog = nullptr;
  for (QuestDialogManager* each : FindKeptObjectsOfType<QuestDialogManager>())
    if (each->gameObject().scene() == scene) dialog = each;
  if (!dialog || dialog->isClosing) return false;
  // Each page is read a moment first, as a player does.
  if (questListFor_ < ReadSeconds) return false;
  if (dialog->DetailRow()) {
    if (PressIfTappable(FindTappable(scene, "StartButton"))) {
      Log::Info("autoplay: starts quest {}", dialog->DetailRow()->id);
      return true;
    }
    // The start stays shut (the 12 hours, or the clock could not be checked): back out after a while.
    if (questListFor_ < ReadSeconds + StuckSeconds) return false;
    questGivenUpScene_ = scene.handle();
    return PressIfTappable(FindTappable(scene, "BackButton"));
  }
  if (questGivenUpScene_ == scene.handle()) return PressIfTappable(FindTappable(scene, "CloseButton"));
  // Before any clear the description stands in the list's place: its button shows the list.
  if (PressIfTappable(FindTappable(scene, "ShowListButton"))) {
    Log::Info("autoplay: reads the quest description, then the list");
    questListFor_ = 0;
    return true;
  }
  // The first row that opens and is not cleared yet; else the list is closed.
  for (QuestNode* node : FindKeptObjectsOfType<QuestNode>()) {
    if (node->gameObject().scene() != scene || !node->notClearedObject || !node->notClearedObject->activeSelf())
      continue;
    if (PressIfTappable(node->button.Get())) {
      questListFor_ = 0;
      return true;
    }
  }
  return PressIfTappable(FindTappable(scene, "CloseButton"));
}

bool AutoPlayer::PlayQuest(Scene scene) {
  auto* hero = QuestPlayer::ExistsInstance() ? QuestPlayer::Instance() : nullptr;
  if (!hero || !hero->isBattling || hero->isDead || hero->isRetreating) return false;
  // Once a quest: the retreat asked for, and the question answered No (the dialog's own answers).
  if (scene.handle() != retreatAskedScene_ && PressIfTappable(FindTappable(scene, "RetreatButton"))) {
    retreatAskedScene_ = scene.handle();
    Log::Info("autoplay: asks to leave the quest and stays");
    return true;
  }
  auto* enemies = EnemyManager::ExistsInstance() ? EnemyManager::Instance() : nullptr;
  auto* cameras = MainCameraManager::ExistsInstance() ? MainCameraManager::Instance() : nullptr;
  Camera* camera = cameras ? cameras->Camera() : nullptr;
  EnemyParent* boss = enemies ? enemies->GetAttackableEnemy(Vector3::Zero()) : nullptr;
  if (!boss || boss->IsDead() || !camera || hero->bulletCounter == 0) return false;
  const auto target = ReachablePoint(*camera, boss->gameObject());
  if (!target) return false;
  Tap(*target);
  return true;
}

}  // namespace qv::autoplay
