#pragma once
// The fingers that began as shot taps and the hold they make. A tap throws when the cooldown since the last tap
// has passed; while exactly the first finger (or the shot button, finger −1) stays down, held shots follow after
// the long-tap delay, one per interval. A second finger switches holding off until every finger is lifted.

#include <vector>

namespace qv {

class TapTracker {
 public:
  static constexpr int ShotButtonFingerId = -1;

  float cooldownTime = 0.05f;
  float longTapInterval = 0.7f;

  std::vector<int> tapFingerIdList;
  float longTapTimer = 0;
  bool isLongTappable = true;
  float cooldownTimer = 0;

  // The cooldown grows by the frame time while below cooldownTime.
  void Tick(float deltaTime);
  // A finger began a shot tap: recorded; true when the cooldown lets it throw (the cooldown is then spent).
  bool Began(int fingerId);
  // A finger lifted or cancelled; the hold restarts once none is left.
  void Ended(int fingerId);
  // Spends the cooldown when it has passed (the shot button's throw).
  bool TryCooldown();
  // The hold of this frame: true when a held shot is due (at most one a frame).
  bool Hold(float deltaTime, float interval);
  // Forgets every finger.
  void Reset();
};

}  // namespace qv
