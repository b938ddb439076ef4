// The last step of the main scene's builder: the battle's parts reach each other through their seams, and each
// seam is filled here, once every part exists. Each part's own builder fills only the slots it owns itself.

#include "battle/MainScene.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/companion/CompanionManager.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/points/PointEffectManager.h"
#include "battle/points/StatusManager.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillLinks.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "platform/scene/Ref.h"

namespace qv {

using namespace platform;

namespace MainSceneBuilder {

namespace {

// The rewards: the companions' power for the time away, and points that fly from where they were won.
void WireBonus(MainScreen& screen) {
  auto fill = [&](BonusLinks& links) {
    links.companionsPowerExcludingActiveSkill = [companions = Ref<CompanionManager>(screen.companionManager)] {
      return companions ? companions->GetCompanionsPowerExcludingActiveSkill() : InfiniteFloat();
    };
    links.addPointEffect = [effects = Ref<PointEffectManager>(screen.pointEffects)](
                               Vector3 position, const InfiniteFloat& points, int maxEffectCount) {
      if (effects) effects->AddPoint(position, points, maxEffectCount, false);
    };
  };
  if (screen.bonusPresent) fill(screen.bonusPresent->links);
  if (screen.comeback) fill(screen.comeback->links);
  if (screen.regularlyBonus) fill(screen.regularlyBonus->links);
}

// The skills and the special items: the recovery item ends every cooldown, and a skill's use or recovery tells
// the items whether one is cooling down.
void WireSkillsAndItems(MainScreen& screen) {
  std::vector<Ref<Skill>> skills;
  for (Skill* skill : screen.skills)
    if (skill) skills.emplace_back(skill);
  if (SpecialItemManager* items = screen.specialItemManager) {
    items->links.recoverySkills = [skills] {
      for (const auto& skill : skills)
        if (skill) skill->Recovery();
    };
    items->links.isAnySkillCooldowning = [skills] {
      for (const auto& skill : skills)
        if (skill && skill->IsCooldowning()) return true;
      return false;
    };
    if (screen.skillLinks)
      screen.skillLinks->checkSkills = [items = Ref<SpecialItemManager>(items)] {
        if (items) items->OnCheckSkill();
      };
  }
}

// The damage numbers count into the status display's damage per second.
void WireDamageStatus(MainScreen& screen) {
  if (!screen.status || !screen.damageEffects) return;
  DamageStatusLinks& links = screen.damageEffects->statusLinks;
  links.addPlayerDamage = [status = Ref<StatusManager>(screen.status)](const InfiniteFloat& damage) {
    if (status) status->AddPlayerDamage(damage);
  };
  links.addCompanionDamage = [status = Ref<StatusManager>(screen.status)](const InfiniteFloat& damage) {
    if (status) status->AddCompanionDamage(damage);
  };
}

}  // namespace

void WireParts(MainScreen& screen) {
  WireBonus(screen);
  WireSkillsAndItems(screen);
  WireDamageStatus(screen);
}

}  // namespace MainSceneBuilder

}  // namespace qv
