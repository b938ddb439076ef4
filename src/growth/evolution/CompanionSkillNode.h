#pragma once
// One skill of a companion in its details: the name, what it does, the level it opens at, and a lock over it until
// the companion has it.

#include "core/masterdata/CompanionRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"

namespace qv {

class CompanionSkillNode final : public platform::Component {
 public:
  static constexpr int ExplanationTextFormatId = 4001;  // {0} status name, {1} value
  static constexpr int LevelTextFormatId = 4002;        // {0} level

  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Text> explanationText;
  platform::Ref<platform::Text> levelText;
  platform::Ref<platform::GameObject> lockObject;

  void Initialize(const CompanionSkillData& skill, bool hasSkill);

  // A node under `parent` (its height in canvas units; the list lays it out).
  static CompanionSkillNode* Create(platform::Transform& parent, float height);
};

}  // namespace qv
