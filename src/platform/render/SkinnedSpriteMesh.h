#pragma once
// The stand-in for a bone-animated sprite mesh: a sprite with a colour of its own. The bones are not
// modelled; it draws as its sprite does.

#include "platform/render/Render.h"

namespace qv::platform {

class SkinnedSpriteMesh final : public SpriteRenderer {};

}  // namespace qv::platform
