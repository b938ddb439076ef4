#pragma once
// The enemy's part of the battle screen, in one layout: the main enemy's name, HP gauge and HP text, the
// boss's time-limit gauge and text, and the small HP gauge every sub-enemy gets a copy of (the template, kept
// inactive, and the parent of the copies).

#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"

namespace qv {

class EnemyManager;
class GaugeX;
class TextWithCountUpInfiniteFloatLocalize;

struct EnemyHud {
  platform::RectTransform* namePlate = nullptr;  // the plate the name stands on, with the name
  platform::Text* nameText = nullptr;
  GaugeX* hpGauge = nullptr;
  TextWithCountUpInfiniteFloatLocalize* hpText = nullptr;
  platform::RectTransform* bossTimer = nullptr;  // shown during a boss battle
  GaugeX* bossTimerGauge = nullptr;
  platform::Text* bossTimerText = nullptr;
  GaugeX* subGaugeTemplate = nullptr;
  platform::RectTransform* subGaugeParent = nullptr;

  // Builds the parts under `area` (a rectangle filling the playfield of the layout), `top` canvas units below
  // its upper edge, their middle `middle` canvas units right of the area's.
  static EnemyHud Build(platform::RectTransform& area, float top, float middle);
  // Hands the parts of one layout (0 landscape, 1 portrait) to the manager.
  void AttachTo(EnemyManager& manager, int layout) const;
};

}  // namespace qv
