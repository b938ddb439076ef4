#pragma once
// What one entry of the wallet log records.

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class WalletLogType : int { None = 0, Charge = 1, Consume = 2 };

inline constexpr EnumNameTable<WalletLogType, 3> WalletLogTypeNames{{
    {WalletLogType::None, "None"},
    {WalletLogType::Charge, "Charge"},
    {WalletLogType::Consume, "Consume"},
}};

inline std::string ToString(WalletLogType value) { return EnumName(value, WalletLogTypeNames); }

}  // namespace qv
