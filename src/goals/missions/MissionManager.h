#pragma once
// The missions of the main scene: small timed tasks drawn from the mission sheet. The player holds up to
// GameLogic::MaxMissionCount() of them; a new one comes every mission interval while a slot is free, and time
// spent away is caught up one frame after the scene starts and each time the app resumes. The battle's events
// count towards the active missions of their kind; a mission at its norm raises the mission badge, and taking its
// reward frees the slot. The active missions and their counts live in the save record's mission map, in the order
// they were drawn, after its placeholder entry.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/GoalRows.h"
#include "core/save/ReincarnationRules.h"
#include "goals/missions/MissionRules.h"
#include "platform/math/Random.h"
#include "platform/scene/Routine.h"

namespace qv {

// What the missions reach in the main scene's driver and rewards; an empty slot does nothing (a reward is then
// granted by no one, but the mission still ends).
struct MissionLinks {
  using Action = std::function<void()>;
  Action setMissionNotification;    // raises the mission badge
  Action resetMissionNotification;  // clears it
  // Hands the reward row over to the bonus presenter; `granted` once it has been granted.
  std::function<void(int bonusDataId, Action granted)> bonusPresent;
  Action saveData;  // saves the game as an ordinary (not periodic) save
};

class MissionManager : public SceneSingleton<MissionManager>, public MissionCounter {
 public:
  MissionLinks links;
  // The current UTC time, packed; empty: the clock of the save record's times.
  std::function<std::int64_t()> utcNow;
  // The generator of the draw; set before the first frame to replace the one seeded when created.
  std::unique_ptr<platform::RandomSource> random;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // One more event of that kind for every active mission of it.
  void AddMissionCount(MissionCategory category) override;
  // Draws one mission at once (a new mission slot was obtained); counts nothing.
  void AddMissionCount();
  // `time` seconds of play, cut to whole seconds, for every active play-time mission.
  void AddPlayTime(float time);
  // Draws one new mission and makes it active with count 0; with no row to draw, nothing is added.
  void AddMission();
  // Takes the reward of an active mission and ends it; a mission that is not active is left alone.
  void MissionCompleted(int id);
  // Whether an active mission has reached its norm.
  bool CheckHasCompleted();
  // The catch-up of the time away, then the timer of the next mission.
  void Comeback();
  void BeginMissionTimer();

  bool IsMissionTimerRunning() const { return missionTimer.IsRunning(); }
  // The rows of the mission sheet (read once) and the row of an id.
  const MissionRules::Rows& Rows();
  std::shared_ptr<const MissionData> FindRow(int id);
  // Clears the mission badge (the missions dialog has been hidden).
  void ResetNotification();

 private:
  std::int64_t Now() const;
  void RaiseNotification();
  void StopMissionTimer();

  platform::RoutineHandle missionTimer;
  MissionRules::Rows rows_;
  bool rowsRead_ = false;
  bool isPause = false;
};

}  // namespace qv
