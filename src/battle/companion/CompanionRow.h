#pragma once
// A released companion's upgrade row as the companion manager drives it: the row keeps the level and buys levels
// with points; the manager hands in the status, the cost and the callback that applies a level. The real row with
// its two nodes comes through CompanionManager::createRow; CompanionLevelRow is the plain keeper used without it.

#include <functional>
#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "platform/render/Sprite.h"

namespace qv {

// Everything a companion's row is built from.
struct CompanionRowSetup {
  int id = 0;
  int level = 1;                      // the start level
  int levelLimit = 0;                 // 0 or less: none
  std::string explanationTextFormat;  // {0}: the current status
  std::string upgradeTextFormat;      // {0}: the status gained, {1}: the up-count
  platform::SpritePtr icon;
  // The status at a level, the price of upCount levels from a level.
  std::function<InfiniteFloat(int level)> status;
  std::function<InfiniteFloat(int level, int upCount)> cost;
  // After every level change: (isInitialize, fromLevel, toLevel, status at toLevel).
  std::function<void(bool isInitialize, int fromLevel, int toLevel, InfiniteFloat status)> onUpgrade;
};

class CompanionRow {
 public:
  virtual ~CompanionRow() = default;

  // Runs the callback from level 0 to the start level (once, after the manager has subscribed).
  virtual void Initialize() = 0;
  virtual int ID() const = 0;
  virtual int Level() const = 0;
  virtual InfiniteFloat GetStatus() const = 0;
  // Runs the callback from the current level to itself.
  virtual void ImmediateUpdate() = 0;
  virtual void ChangeName(const std::string& name) = 0;
  // The next evolution's level (0 or less hides it), with the condition mark when it waits for accessories.
  virtual void SetEvolutionLevel(int evolutionLevel, bool addCondition) = 0;
  virtual void SetInteractable(bool interactable) = 0;
  virtual void SetUpCount(int upCount) = 0;
  virtual void UpdateUI() = 0;
  virtual void CheckUpgrade(const InfiniteFloat& ownPoint) = 0;
  virtual void SetOnTapDetail(std::function<void()> action) = 0;
};

// The row without nodes: it keeps the level, the up-count and what the manager told it, and buys through Buy.
class CompanionLevelRow final : public CompanionRow {
 public:
  explicit CompanionLevelRow(CompanionRowSetup setup) : setup_(std::move(setup)), level_(setup_.level) {}

  void Initialize() override;
  int ID() const override { return setup_.id; }
  int Level() const override { return level_; }
  InfiniteFloat GetStatus() const override;
  void ImmediateUpdate() override;
  void ChangeName(const std::string& name) override { name_ = name; }
  void SetEvolutionLevel(int evolutionLevel, bool addCondition) override {
    evolutionLevel_ = evolutionLevel;
    evolutionCondition_ = addCondition;
  }
  void SetInteractable(bool interactable) override { interactable_ = interactable; }
  void SetUpCount(int upCount) override;
  void UpdateUI() override {}
  void CheckUpgrade(const InfiniteFloat& ownPoint) override;
  void SetOnTapDetail(std::function<void()> action) override { onTapDetail_ = std::move(action); }

  // A purchase of the up-count's levels, paid with `ownPoint` (nothing when it does not cover the price); the
  // price paid, or none.
  bool Buy(const InfiniteFloat& ownPoint, InfiniteFloat* paid = nullptr);
  void TapDetail() const {
    if (onTapDetail_) onTapDetail_();
  }

  const std::string& Name() const { return name_; }
  int EvolutionLevel() const { return evolutionLevel_; }
  bool EvolutionCondition() const { return evolutionCondition_; }
  bool Interactable() const { return interactable_; }
  bool IsUpgradable() const { return upgradable_; }
  int UpCount() const { return upCount_; }

 private:
  CompanionRowSetup setup_;
  int level_;
  int upCount_ = 1;
  std::string name_;
  int evolutionLevel_ = 0;
  bool evolutionCondition_ = false;
  bool interactable_ = true;
  bool upgradable_ = false;
  std::function<void()> onTapDetail_;
};

}  // namespace qv
