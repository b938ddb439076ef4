#pragma once
// One paid draw of the costume gacha, in the order that keeps a crash harmless: the price is checked at the tap
// (gems in the wallet, or a ticket) with a pool that is not empty, else nothing changes; then the costume, the
// gacha statistic and a ticket spent go into the save record and the record is saved; only then are gems taken
// from the wallet, and the analytics event is sent last. A crash before the save grants and takes nothing, one
// after it keeps the costume and takes no gems, and no gems are ever taken for a costume not kept.

#include <functional>
#include <optional>

#include "growth/costumegacha/CostumeGachaPool.h"

namespace qv {

class GameData;

enum class CostumeGachaPayment { GameMoney, CostumeTicket };

struct CostumeGachaDraw {
  struct Result {
    CostumeGachaPool::Row costume;
    bool isNew = false;
    bool isRareOnly = false;
  };

  // The steps, each filled by the caller.
  std::function<int()> ownGameMoney;
  std::function<int()> ownTickets;
  std::function<bool(const CostumeData&)> addCostume;  // adds it (moving the bonus counter); true when new
  std::function<void()> addStatistic;
  std::function<void()> subTicket;  // into the record at once
  std::function<void()> saveData;
  std::function<bool(int count)> spendGameMoney;
  std::function<void(bool useTicket)> report;

  // Whether the price can be paid now.
  bool CanPay(CostumeGachaPayment payment) const;
  // The draw from `rows` on `gameData`; empty, with nothing changed, when the price or the pool is missing.
  std::optional<Result> Run(CostumeGachaPayment payment, const CostumeGachaPool::Rows& rows, GameData& gameData,
                            std::chrono::local_seconds now, platform::RandomSource& random) const;
};

}  // namespace qv
