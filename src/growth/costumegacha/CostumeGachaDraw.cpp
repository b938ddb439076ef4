/*
 * Runs one draw of the costume gacha through steps the caller supplies as callbacks. Run asks
 * CanPay first, picks a row from the pool that CostumeGachaPool::Choosable builds, and only then
 * starts calling the steps that change something. Their order matters, because a ticket is part of
 * the save record while gems are held in the wallet outside it.
 */
#include "growth/costumegacha/CostumeGachaDraw.h"

#include "core/masterdata/ChooseData.h"
#include "core/save/GameData.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"

namespace qv {

namespace {
// Calling an empty std::function throws std::bad_function_call, so a step left unset is skipped
// instead.
template <class F, class... A>
void RunIfSet(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}
}  // namespace

// A missing balance callback counts as being unable to pay. Owning exactly the price is enough.
bool CostumeGachaDraw::CanPay(CostumeGachaPayment payment) const {
  if (payment == CostumeGachaPayment::CostumeTicket) return ownTickets && ownTickets() >= Const::CostumeGachaTicketCost;
  return ownGameMoney && ownGameMoney() >= Const::CostumeGachaCost;
}

std::optional<CostumeGachaDraw::Result> CostumeGachaDraw::Run(CostumeGachaPayment payment,
                                                              const CostumeGachaPool::Rows& rows, GameData& gameData,
                                                              std::chrono::local_seconds now,
                                                              platform::RandomSource& random) const {
  const bool useTicket = payment == CostumeGachaPayment::CostumeTicket;
  if (!CanPay(payment)) {
    platform::Log::Info("The costume gacha was asked for without the {} to pay; nothing was drawn",
                        useTicket ? "ticket" : "gems");
    return std::nullopt;
  }
  // Taken before addCostume runs, since that step moves the counter; the flag must describe the
  // draw being made, not the next one.
  const bool isRareOnly = gameData.costumeGachaBonusCounter >= Const::CostumeGachaBonusCount;
  const auto drawn =
      RandomChooseRatio(CostumeGachaPool::Choosable(rows, gameData.costumeLevelDictionary, now, isRareOnly), random);
  // Two kinds of empty are tested: no choice at all, and a choice that holds a null row.
  if (!drawn || !*drawn) {
    platform::Log::Info("The costume gacha has nothing left to draw; nothing was paid");
    return std::nullopt;
  }
  Result result{*drawn, addCostume ? addCostume(**drawn) : false, isRareOnly};
  RunIfSet(addStatistic);
  if (useTicket) RunIfSet(subTicket);
  RunIfSet(saveData);
  // An unset spendGameMoney is handled like a refusal. The costume is already saved by now, so the
  // result is still returned.
  if (!useTicket && !(spendGameMoney && spendGameMoney(Const::CostumeGachaCost)))
    platform::Log::Error("The wallet refused the costume gacha's {} gems after the draw was saved",
                         Const::CostumeGachaCost);
  platform::Log::Info("The costume gacha drew the costume {} of rarity {} ({}) with {}", result.costume->id,
                      result.costume->rarity, result.isNew ? "new" : "a level up", useTicket ? "a ticket" : "gems");
  RunIfSet(report, useTicket);
  return result;
}

}  // namespace qv
