/*
 * Names the tutorial steps as one run of numbers, pairs each step with its text and sorts steps
 * into the three tutorials. The group tests compare number ranges, so they lean on the order of
 * the enumerators, while the two name conversions lean on the table. A new step therefore has to
 * fit both.
 */
#pragma once
// The steps of the three guided tutorials (hero upgrade, costume gacha, accessory gacha). Stored by member name
// in the save record.

#include <optional>
#include <string>
#include <string_view>

#include "core/types/EnumNames.h"

namespace qv {

// The steps of one tutorial are contiguous and close with its End member: 0 to 4, 5 to 9 and 10 to
// 13. None lies below them at -1, so it belongs to no group.
enum class TutorialType : int {
  None = -1,
  UpgradeMiboMenuButton = 0,
  UpgradeMiboTabButton = 1,
  UpgradeMiboUpgradeButton = 2,
  UpgradeMiboMenuCloseButton = 3,
  EndUpgradeMibo = 4,
  CostumeGachaMenuButton = 5,
  CostumeGachaTabButton = 6,
  CostumeGachaDialogButton = 7,
  CostumeGachaGachaButton = 8,
  EndCostumeGacha = 9,
  ReincarnationAccessoryGachaMenuButton = 10,
  ReincarnationAccessoryGachaTabButton = 11,
  ReincarnationAccessoryGachaGachaButton = 12,
  EndReincarnationAccessoryGacha = 13,
};

// The size 15 counts None and the 14 steps; it grows with the enum. Changing a text here changes
// which names TutorialTypeFromName recognises.
inline constexpr EnumNameTable<TutorialType, 15> TutorialTypeNames{{
    {TutorialType::None, "None"},
    {TutorialType::UpgradeMiboMenuButton, "UpgradeMiboMenuButton"},
    {TutorialType::UpgradeMiboTabButton, "UpgradeMiboTabButton"},
    {TutorialType::UpgradeMiboUpgradeButton, "UpgradeMiboUpgradeButton"},
    {TutorialType::UpgradeMiboMenuCloseButton, "UpgradeMiboMenuCloseButton"},
    {TutorialType::EndUpgradeMibo, "EndUpgradeMibo"},
    {TutorialType::CostumeGachaMenuButton, "CostumeGachaMenuButton"},
    {TutorialType::CostumeGachaTabButton, "CostumeGachaTabButton"},
    {TutorialType::CostumeGachaDialogButton, "CostumeGachaDialogButton"},
    {TutorialType::CostumeGachaGachaButton, "CostumeGachaGachaButton"},
    {TutorialType::EndCostumeGacha, "EndCostumeGacha"},
    {TutorialType::ReincarnationAccessoryGachaMenuButton, "ReincarnationAccessoryGachaMenuButton"},
    {TutorialType::ReincarnationAccessoryGachaTabButton, "ReincarnationAccessoryGachaTabButton"},
    {TutorialType::ReincarnationAccessoryGachaGachaButton, "ReincarnationAccessoryGachaGachaButton"},
    {TutorialType::EndReincarnationAccessoryGacha, "EndReincarnationAccessoryGacha"},
}};

inline std::string ToString(TutorialType type) { return EnumName(type, TutorialTypeNames); }
inline std::optional<TutorialType> TutorialTypeFromName(std::string_view name) {
  return EnumFromName(name, TutorialTypeNames);
}

namespace TutorialTypeExtensions {

// End members fall outside the ranges: UpgradeMiboMenuCloseButton (3) is in this group,
// EndUpgradeMibo (4) is not, and CostumeGachaMenuButton (5) already belongs to the next one.
inline bool IsUpgradeMibo(TutorialType type) {
  return type >= TutorialType::UpgradeMiboMenuButton && type <= TutorialType::UpgradeMiboMenuCloseButton;
}
inline bool IsCostumeGacha(TutorialType type) {
  return type >= TutorialType::CostumeGachaMenuButton && type <= TutorialType::CostumeGachaGachaButton;
}
inline bool IsReincarnationAccessoryGacha(TutorialType type) {
  return type >= TutorialType::ReincarnationAccessoryGachaMenuButton &&
         type <= TutorialType::ReincarnationAccessoryGachaGachaButton;
}

}  // namespace TutorialTypeExtensions

}  // namespace qv
