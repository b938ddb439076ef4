/*
 * Fills one list row from a costume row and keeps its button in step with whether the piece is
 * worn. Initialize has to run first, because Upgrade, Use and SetChangeCostume read the row and
 * the button words it stores. Use and SetChangeCostume set the lasting interactable flag; Disable
 * and Enable touch just the button, and Enable goes back to what the flag says.
 */
#include "growth/costume/CostumeNode.h"

#include <utility>

#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/localization/PowerUpCategoryExtension.h"
#include "presentation/localization/StatusText.h"
#include "presentation/widgets/UiKit.h"
#include "rules/BonusFormulas.h"

namespace qv {

using namespace qv::platform;

void CostumeNode::Initialize(std::shared_ptr<const CostumeData> data, int level, SpritePtr iconSprite, std::string use,
                             std::string unUse, std::string remove) {
  costumeData = std::move(data);
  useString = std::move(use);
  unUseString = std::move(unUse);
  removeString = std::move(remove);
  if (!costumeData) return;
  if (iconImage) iconImage->SetSprite(std::move(iconSprite));
  if (nameText) nameText->SetText(ScreenParts::Word(costumeData->nameId));
  // Exactly one mark is lit: rarity 2 turns on index 1 and turns the other two off. A rarity
  // outside 1 to 3 lights none.
  for (std::size_t r = 0; r < rarityArray.size(); ++r)
    if (rarityArray[r]) rarityArray[r]->SetActive(static_cast<int>(r) + 1 == costumeData->rarity);
  Upgrade(level);
}

void CostumeNode::Upgrade(int newLevel) {
  level = newLevel;
  if (!costumeData) return;
  const CostumeData& row = *costumeData;
  const bool isDefault = row.id == Const::DefaultCostumeId || row.id == Const::DefaultCostumeHeadgearId;
  const bool isMax = level >= row.maxLevel;
  if (levelText) {
    levelText->gameObject().SetActive(!isMax || level <= 0 || isDefault);
    if (level <= 0 || isDefault)
      levelText->SetText("");
    else if (!isMax)
      levelText->SetText(Format(UiKit::UiWord(LevelTextFormatId), level));
  }
  if (levelMaxImage) levelMaxImage->SetActive(isMax && level > 0 && !isDefault);
  if (explanationText) {
    const auto category = static_cast<PowerUpCategory>(row.powerUpCategory);
    const std::string name = PowerUpCategoryExtension::ToStatusName(category);
    // Without a category there is no bonus to print, so the name stands alone. Otherwise the bonus
    // is worked out for the given level, which is why Upgrade rewrites this text.
    explanationText->SetText(
        category == PowerUpCategory::None
            ? name
            : Format("{0} {1}", name, GameLogic::ToStatusString(GameLogic::Costume(row, level), category, true)));
  }
}

void CostumeNode::Use() {
  interactable = false;
  if (button) button->SetInteractable(false);
  if (buttonText) buttonText->SetText(useString);
}

void CostumeNode::SetChangeCostume(std::function<void(const CostumeData&)> action) {
  interactable = true;
  if (button) {
    button->SetInteractable(true);
    // Old listeners go first, so calling this again leaves one action per click. The new one
    // shares ownership of the row.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([row = costumeData, action = std::move(action)] {
      if (row && action) action(*row);
    });
  }
  const int id = CostumeID();
  if (buttonText) buttonText->SetText(id == Const::DefaultCostumeHeadgearId || id < 0 ? removeString : unUseString);
}

void CostumeNode::Select() {
  if (selectObject) selectObject->SetActive(true);
}

void CostumeNode::Disable() {
  if (button) button->SetInteractable(false);
}

void CostumeNode::Enable() {
  if (button) button->SetInteractable(interactable);
}

}  // namespace qv
