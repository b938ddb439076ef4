#pragma once
// How long a scene loaded on top of the current screen stays.

#include "core/types/EnumNames.h"

namespace qv {

enum class SceneType : int {
  Default = 0,           // unloaded by the next full change
  ManualUnloadOnly = 1,  // survives full changes; leaves only through its own unload
};

inline constexpr EnumNameTable<SceneType, 2> SceneTypeNames{{
    {SceneType::Default, "Default"},
    {SceneType::ManualUnloadOnly, "ManualUnloadOnly"},
}};

}  // namespace qv
