#pragma once
// Why a step waits in the dialog queue. Stored with each entry; the queue itself never decides by it.

namespace qv {

enum class DialogCategory : int { Other = 0, DailyBonus = 1, CutIn = 2 };

}  // namespace qv
