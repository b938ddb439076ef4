#pragma once
// What the rewards reach through slots: the companions' power, the point effects, the dialogs of the roulette, the
// fortune wheel and the two bonus offers, and the rewarded video. Each slot is filled when the main scene is
// built; an empty slot keeps the reward flowing without it (see each slot). The other parts of the scene the
// rewards reach through its context.

#include <functional>
#include <memory>

#include "core/numbers/InfiniteFloat.h"
#include "growth/costume/CostumesChooseData.h"
#include "platform/math/Math.h"

namespace qv {

struct BonusData;
struct RegularlyBonusData;

struct BonusLinks {
  using Action = std::function<void()>;

  // The companions' total attack without active skills (CompanionManager.GetCompanionsPowerExcludingActiveSkill);
  // empty: no companion power, so nothing is earned while away.
  std::function<InfiniteFloat()> companionsPowerExcludingActiveSkill;
  // Points credited at once and flown from a world position as at most `maxEffectCount` point sprites
  // (PointEffectManager.AddPoint); empty: the points go straight to the point counter.
  std::function<void(platform::Vector3 position, const InfiniteFloat& points, int maxEffectCount)> addPointEffect;

  // The roulette of a group (RouletteDialogManager.ShowDialog), answering with the drawn reward row and its
  // costumes; empty: its scene through the dialog queue, and the grant ends without a result.
  std::function<void(int groupId, std::function<void(const BonusData& result, const RouletteCostumes& costumes)>)>
      showRouletteDialog;
  // The fortune wheel over a bonus (FortuneDialogManager.ShowDialog), answering with the magnification drawn;
  // empty: its scene through the dialog queue, answered with 1.
  std::function<void(const InfiniteFloat& bonus, std::function<void(float magnification)>)> showFortuneDialog;
  // The comeback offer (ComebackBonusConfirmDialogManager.ShowDialog): exactly one of yes and no runs; empty: its
  // scene through the dialog queue, answered no.
  std::function<void(Action yes, Action no)> showComebackBonusConfirmDialog;
  // The regular-bonus offer of an ad-only row (RegularlyBonusConfirmDialogManager.ShowDialog); empty: its scene
  // through the dialog queue, answered no.
  std::function<void(const RegularlyBonusData& row, const BonusData& bonus, Action yes, Action no)>
      showRegularlyBonusConfirmDialog;

  // The rewarded video (AdManager.IsLoadedRewardVideo and ShowRewardVideo, called back once with whether the
  // reward was earned); empty: the ad networks' local stand-ins.
  std::function<bool()> isLoadedRewardVideo;
  std::function<void(std::function<void(bool watched)>)> showRewardVideo;
};

}  // namespace qv
