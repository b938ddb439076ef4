#pragma once
// Why paid gems are spent; the backend records the number with each spending.

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class ConsumeType : int {
  SpecialItem = 1,
  SellReincarnationAccessory = 2,
  CostumeGacha = 3,
  ClosetHanger = 4,
  StageSkipUpgrade = 5,
};

inline constexpr EnumNameTable<ConsumeType, 5> ConsumeTypeNames{{
    {ConsumeType::SpecialItem, "SpecialItem"},
    {ConsumeType::SellReincarnationAccessory, "SellReincarnationAccessory"},
    {ConsumeType::CostumeGacha, "CostumeGacha"},
    {ConsumeType::ClosetHanger, "ClosetHanger"},
    {ConsumeType::StageSkipUpgrade, "StageSkipUpgrade"},
}};

inline std::string ToString(ConsumeType value) { return EnumName(value, ConsumeTypeNames); }

}  // namespace qv
