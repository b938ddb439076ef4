#pragma once
// A companion's row in the companion list: an `Upgrade` (paid with points) added to the list's object, with its
// node pair put in the place of the companion's placeholder (sibling index id) and the information mark shown.

#include "battle/companion/CompanionRow.h"
#include "growth/upgrade/Upgrade.h"
#include "growth/upgrade/UpgradeNodeCreator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

class CompanionUpgradeRow final : public CompanionRow {
 public:
  // Adds the row to `rowsObject` and its nodes through `creator`.
  CompanionUpgradeRow(CompanionRowSetup setup, platform::GameObject& rowsObject, UpgradeNodeCreator& creator);

  void Initialize() override;
  int ID() const override { return setup_.id; }
  int Level() const override { return upgrade_ ? upgrade_->Level() : 0; }
  InfiniteFloat GetStatus() const override { return upgrade_ ? upgrade_->GetStatus() : InfiniteFloat::Zero(); }
  void ImmediateUpdate() override {
    if (upgrade_) upgrade_->ImmediateUpdate();
  }
  void ChangeName(const std::string& name) override {
    if (upgrade_) upgrade_->ChangeName(name);
  }
  void SetEvolutionLevel(int evolutionLevel, bool addCondition) override {
    if (upgrade_) upgrade_->SetEvolutionLevel(evolutionLevel, addCondition);
  }
  void SetInteractable(bool interactable) override {
    if (upgrade_) upgrade_->SetInteractable(interactable);
  }
  void SetUpCount(int upCount) override {
    if (upgrade_) upgrade_->SetUpCount(upCount);
  }
  void UpdateUI() override {
    if (upgrade_) upgrade_->UpdateUI();
  }
  void CheckUpgrade(const InfiniteFloat& ownPoint) override {
    if (upgrade_) upgrade_->CheckUpgrade(ownPoint);
  }
  void SetOnTapDetail(std::function<void()> action) override {
    if (upgrade_) upgrade_->SetOnTapDetail(std::move(action));
  }

  Upgrade* Row() const { return upgrade_.Get(); }

 private:
  CompanionRowSetup setup_;
  platform::Ref<Upgrade> upgrade_;
};

}  // namespace qv
