#pragma once
// One slot of the fortune wheel: its magnification and its weight in the draw.

namespace qv {

struct FortuneMagnificationData {
  float ratio = 0.0f;  // weight of the slot in the weighted draw
  int id = 0;
  float magnification = 0.0f;
};

}  // namespace qv
