#pragma once
// A scenery piece that changes its picture by level: the sprite of the last step whose level is at most the given
// one. Nothing in the game calls it; a scene can bind it to an event.

#include <vector>

#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

struct GradeUpData {
  int level = 0;
  platform::SpritePtr sprite;

  int Level() const { return level; }
  const platform::SpritePtr& Sprite() const { return sprite; }
};

class GradeUpParts : public platform::Component {
 public:
  std::vector<GradeUpData> gradeUpDataArray;  // ascending levels
  platform::Ref<platform::SpriteRenderer> spriteRenderer;

  void UpdateSkillLevel(int level);
  int PrevLevel() const { return prevLevel; }

 private:
  int prevLevel = 0;
};

}  // namespace qv
