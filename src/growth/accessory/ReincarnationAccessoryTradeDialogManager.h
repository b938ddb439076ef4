#pragma once
// The accessory gacha: a choice between two offers. Opening the dialog draws the pool by weight behind a short
// roulette of icons and keeps it in the save record (saved at once, so closing or a kill cannot redraw it); every
// later opening shows the same pool until one accessory is taken, which pays the draw and empties the pool.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/CostumeRows.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

// One offer's look in one layout.
class ReincarnationAccessoryTradeNode : public platform::Component {
 public:
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Text> explanationText;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Animator> animator;

  platform::Image* IconImage() const { return iconImage.Get(); }
  platform::Text* ExplanationText() const { return explanationText.Get(); }
  platform::Button* Button() const { return button.Get(); }
  platform::Animator* Animator() const { return animator.Get(); }
};

// One pool slot: its node in each layout [landscape, portrait].
class ReincarnationAccessoryTradeNodeList : public platform::Component {
 public:
  std::array<platform::Ref<ReincarnationAccessoryTradeNode>, 2> nodeList;
  const std::array<platform::Ref<ReincarnationAccessoryTradeNode>, 2>& NodeList() const { return nodeList; }
};

class ReincarnationAccessoryTradeDialogManager : public DialogManagerParent {
 public:
  static constexpr int ExplanationTextFormatId = 27001;
  static constexpr float RouletteSeconds = 3;
  static constexpr const char* RouletteLoopSound = "Sounds/SE/se_44_roulette_loop";
  static constexpr const char* RouletteFlashSound = "Sounds/SE/se_44_roulette_flash";

  // Set by the scene.
  platform::SpritePtr clearDotSprite;
  std::vector<platform::Ref<ReincarnationAccessoryTradeNodeList>> nodeListArray;
  // The draw's generator; null: the run's shared (seeded) one.
  platform::RandomSource* random = nullptr;

  static void ShowDialog();

  void Start() override;
  void Update() override;
  void Hide() override;
  void OnDestroy() override;

  bool IsRouletting() const { return rouletting; }
  // Takes the pool's accessory of a slot (the slot buttons' action, wired once the pool shows).
  void Take(const ReincarnationAccessoryData& data);

 protected:
  void OnClosed() override;

 private:
  void Draw();
  void RouletteStep();
  void EndRoulette();
  void ShowPool();
  void StopLoop();

  std::string explanationTextFormat = "{0}\n{1} {2}";
  std::vector<platform::SpritePtr> pictures;
  bool rouletting = false;
  float elapsed = 0;
  int counter = 0;
  int step = 0;
};

void BuildReincarnationAccessoryTradeDialog(platform::Scene scene);

}  // namespace qv
