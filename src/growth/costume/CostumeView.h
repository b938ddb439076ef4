#pragma once
// The look of the Outfits tab: the Costume, Headgear and Closet tab buttons with their markers (the Closet button
// hidden until 100 stages are cleared, then locked until 200), the collection bonus, the outfit gacha's button,
// the scrolling list and the node templates it is filled from; the curtain drawn over the hero while a piece
// changes, the closets' badges beside him, and the costume tickets' counter pop-up.

#include <array>
#include <functional>

#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"

namespace qv {

class CostumeManager;
class CostumeNode;
class CostumeTicketManager;

namespace CostumeView {

// Fills each layout's Outfits tab (null: that layout has none) and hands the parts to the manager; the gacha
// button calls `openGacha`.
void BuildTab(CostumeManager& manager, const std::array<platform::RectTransform*, 2>& tabContent,
              std::function<void()> openGacha);
// The list node of one layout (landscape 0, portrait 1), made once; the closet dialog's list uses it too.
CostumeNode* CostumeNodeTemplate(int layout);
// The curtain under the hero's object, calling the manager when it has closed and when it has opened again.
void BuildCurtain(CostumeManager& manager, platform::Transform& hero);
// The tickets' pop-up on each layout's canvas, under the top band's right end.
void BuildTicketCounter(CostumeTicketManager& tickets, const std::array<platform::Transform*, 2>& canvases,
                        const std::array<float, 2>& topOffset);

// The curtain's clip lengths.
inline constexpr float CurtainCloseSeconds = 0.35f;
inline constexpr float CurtainOpenSeconds = 0.35f;

}  // namespace CostumeView

}  // namespace qv
