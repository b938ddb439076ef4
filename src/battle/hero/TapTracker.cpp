/*
 * Decides from finger events and frame times when a shot is thrown, with one cooldown shared by
 * Began and TryCooldown and a separate timer for held shots.
 */
#include "battle/hero/TapTracker.h"

#include <algorithm>

namespace qv {

void TapTracker::Tick(float deltaTime) {
  if (cooldownTimer < cooldownTime) cooldownTimer += deltaTime;
}

bool TapTracker::Began(int fingerId) {
  if (std::find(tapFingerIdList.begin(), tapFingerIdList.end(), fingerId) == tapFingerIdList.end())
    tapFingerIdList.push_back(fingerId);
  bool throws = TryCooldown();
  if (tapFingerIdList.size() > 1) isLongTappable = false;
  return throws;
}

void TapTracker::Ended(int fingerId) {
  auto it = std::find(tapFingerIdList.begin(), tapFingerIdList.end(), fingerId);
  if (it == tapFingerIdList.end()) return;
  tapFingerIdList.erase(it);
  if (tapFingerIdList.empty()) longTapTimer = 0;
}

bool TapTracker::TryCooldown() {
  if (cooldownTimer < cooldownTime) return false;
  cooldownTimer = 0;
  return true;
}

bool TapTracker::Hold(float deltaTime, float interval) {
  if (tapFingerIdList.empty()) {
    // Only this line allows holding again after a second finger, so Hold has to run in frames
    // without fingers too.
    isLongTappable = true;
    return false;
  }
  if (!isLongTappable) return false;
  longTapTimer += deltaTime;
  if (longTapTimer < interval + longTapInterval) return false;
  // Only the interval is taken off: with 0.2 the first held shot comes at about 0.9 and the next
  // 0.2 later.
  longTapTimer -= interval;
  return true;
}

void TapTracker::Reset() {
  tapFingerIdList.clear();
  longTapTimer = 0;
}

}  // namespace qv
