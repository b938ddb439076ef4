/*
 * Turns the watched-ad count into a VIP level and shows it as a badge and a caption, worked out
 * anew at each enabling.
 */
#include "goals/vip/VipNode.h"

#include "goals/vip/VipRules.h"
#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

void VipNode::Awake() {
  if (!LanguageManager::ExistsInstance()) return;
  if (auto format = LanguageManager::Instance()->GetWordUI(LevelTextFormatId); !format.empty())
    levelTextFormat = format;
}

void VipNode::OnEnable() { Refresh(); }

void VipNode::Refresh() {
  const int level = VipRules::LevelOf(VipRules::AdCount()).Item1();
  // Level 1 takes sprite 0; a level without a sprite leaves the badge as it was.
  if (iconImage && level >= 1 && level <= static_cast<int>(iconSpriteArray.size()))
    iconImage->SetSprite(iconSpriteArray[static_cast<std::size_t>(level - 1)]);
  if (levelText) levelText->SetText(platform::Format(levelTextFormat, level));
}

}  // namespace qv
