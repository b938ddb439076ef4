/*
 * Builds and fills one line of the skill list. Create makes the card with its texts and lock and
 * stores references to them; Initialize then writes a skill into those parts. The caller places
 * the node in the list.
 */
#include "growth/evolution/CompanionSkillNode.h"

#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/localization/PowerUpCategoryExtension.h"
#include "presentation/localization/StatusText.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;
using namespace qv::UiKit;

void CompanionSkillNode::Initialize(const CompanionSkillData& skill, bool hasSkill) {
  // The row keeps the category as a number; both the status name and the way the value is written
  // depend on it.
  const auto category = static_cast<PowerUpCategory>(skill.powerUpCategory);
  if (auto* t = nameText.Get()) t->SetText(ScreenParts::Word(skill.nameId));
  if (auto* t = explanationText.Get())
    t->SetText(Format(UiWord(ExplanationTextFormatId), PowerUpCategoryExtension::ToStatusName(category),
                      GameLogic::ToStatusString(skill.magnification, category)));
  if (auto* t = levelText.Get()) t->SetText(Format(UiWord(LevelTextFormatId), skill.level));
  // The lock object is switched and not rebuilt, so Initialize may be called again with another
  // state.
  if (auto* lock = lockObject.Get()) lock->SetActive(!hasSkill);
}

CompanionSkillNode* CompanionSkillNode::Create(Transform& parent, float height) {
  auto* rect = Node("CompanionSkillNode", parent);
  // Stretches over the parent's width and hangs from its top edge, so the caller moves it with a
  // negative y alone.
  rect->Place({0, 1}, {1, 1}, {0, 0}, {0, height}, {0.5f, 1});
  rect->gameObject().AddComponent<Image>()->SetColor(kPaper);
  auto* node = rect->gameObject().AddComponent<CompanionSkillNode>();
  // The name takes the left 60 percent of the upper half, the level the rest, and the explanation
  // the whole lower half.
  node->nameText = OneLineText(*PlacedNode("Name", rect->transform(), {0, 0.5f}, {0.6f, 1}, {12, 0}, {-12, 0}), 24,
                               kInk, TextAnchor::MiddleLeft);
  node->explanationText =
      OneLineText(*PlacedNode("Explanation", rect->transform(), {0, 0}, {1, 0.5f}, {12, 0}, {-12, 0}), 20, kInk,
                  TextAnchor::MiddleLeft);
  node->levelText = OneLineText(*PlacedNode("Level", rect->transform(), {0.6f, 0.5f}, {1, 1}, {-12, 0}, {-12, 0}), 22,
                                kInk, TextAnchor::MiddleRight);
  // Added last, so that it lies over the texts of the card.
  Image* lock = Box("Lock", rect->transform(), WithAlpha(kNight, 0.35f));  // a veil: its texts stay legible
  lock->rectTransform()->Stretch();
  node->lockObject = &lock->gameObject();
  return node;
}

}  // namespace qv
