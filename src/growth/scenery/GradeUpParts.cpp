/*
 * Swaps one sprite when the level reaches another grade step, remembering the shown step to skip
 * repeated work.
 */
#include "growth/scenery/GradeUpParts.h"

#include "growth/scenery/GradeUpStep.h"

namespace qv {

void GradeUpParts::UpdateSkillLevel(int level) {
  const GradeUpData* step = GradeUpStep::Find(gradeUpDataArray, level);
  if (!step || step->level == prevLevel) return;
  if (spriteRenderer) spriteRenderer->SetSprite(step->sprite);
  prevLevel = step->level;
}

}  // namespace qv
