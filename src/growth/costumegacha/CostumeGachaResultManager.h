#pragma once
// The costume gacha's result: the costume drawn with its name, rarity and "new" mark, or its new level, a voice
// as it appears out of its box, and the fast-reveal toggles (their speed is kept in the settings). A tap closes it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "growth/costumegacha/CostumeGachaPool.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class CostumeGachaResultManager : public DialogManagerParent {
 public:
  static inline const std::string CostumeDataTag = "CostumeData";
  static inline const std::string IsLevelUpTag = "IsLevelUp";
  static inline const std::string IsRareOnlyTag = "IsRareOnly";
  static inline const std::string CostumeGachaResultChangeSpeedTag = "CostumeGachaResultChangeSpeed";
  static constexpr int ResultTextFormatId = 5001;
  static constexpr int LevelUpTextFormatId = 5002;
  static constexpr float FastSpeed = 3;
  static constexpr float NormalSpeed = 1;

  static void ShowDialog(CostumeGachaPool::Row costumeData, bool isLevelUp, bool isRareOnly);
  // The stored reveal speed: the settings store, then the older ones; none when missing or not a speed (not
  // finite, or ≤ 0).
  static std::optional<float> StoredSpeed();
  // The stars of a rarity (1 to 3); none, logged, for another.
  static platform::SpritePtr RarityPicture(int rarity);

  std::vector<std::string> voiceListRare = {"Sounds/Voice/1_160_voice", "Sounds/Voice/1_161_voice"};
  std::vector<std::string> voiceList = {"Sounds/Voice/1_150_voice", "Sounds/Voice/1_151_voice",
                                        "Sounds/Voice/1_152_voice"};
  // Set by the scene, landscape at 0 and portrait at 1. The reveal's animator (its "OnShow" event reaches OnShow)
  // and the box's play at the chosen speed.
  std::array<platform::Ref<platform::Animator>, 2> animatorArray{}, boxAnimatorArray{};
  std::array<platform::Ref<platform::Toggle>, 2> changeSpeedToggleArray{};
  std::array<platform::Ref<platform::GameObject>, 2> changeSpeedObjectArray{};

  CostumeGachaPool::Row costumeData;
  bool isLevelUp = false;
  bool isRareOnly = false;

  void Start() override;
  void Update() override;
  // The toggles: speed 3 when on, 1 when off, stored and applied; the other layout's toggle follows.
  void ChangeSpeed(bool isFast);
  // A speed that is not finite or not above 0 is refused (logged): it would stop the reveal.
  void ChangeSpeed(float speed);
  float Speed() const { return speed; }
  // The reveal: one voice, of the rare list from rarity 3.
  void OnShow();
  // The piece has come out of its box.
  bool Revealed() const { return revealed; }

 protected:
  void OnClosed() override;

 private:
  float speed = NormalSpeed;
  int startFrame = 0;
  bool revealStarted = false;
  bool revealed = false;
};

void BuildCostumeGachaResult(platform::Scene scene);

}  // namespace qv
