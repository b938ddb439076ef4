#pragma once
// What the bomb reaches in parts built elsewhere: the statistic of bombs used, the hero's throw, the stock's
// pop-up counter and the scene's UI input. Each slot is filled by its owner when the scene is built; an empty slot
// does nothing.

#include <functional>

namespace qv {

struct BombLinks {
  // Counts one use in the statistic "Bomb".
  std::function<void()> addBombStatistic;
  // The hero plays his throw.
  std::function<void()> playerShotAnimation;
  // The pop-up counter of the stock: set at once (first frame) or changed to a new count.
  std::function<void(int count, bool animate)> showStock;
  // Turns the scene's UI input back on (the boss's attack turned it off before the last-chance offer).
  std::function<void()> enableUiEventSystem;
};

}  // namespace qv
