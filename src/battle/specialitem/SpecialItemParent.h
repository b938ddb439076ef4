#pragma once
// The base of every special item: its two nodes in the item list (made from the node templates), their texts, the
// buy buttons (interactable only while the gems cover the cost and the item may be bought now; a tap on a disabled
// one plays the cancel sound) and the lock marks.

#include <functional>
#include <string>
#include <vector>

#include "battle/specialitem/SpecialItemNode.h"
#include "platform/io/Format.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "presentation/widgets/UiKit.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

// A component that makes nodes in the two item-list contents.
class IUseInstantiateNode {
 public:
  virtual ~IUseInstantiateNode() = default;
  virtual void InstantiateNode(platform::RectTransform* contentLandscape, platform::RectTransform* contentPortrait) = 0;
};

// What the manager asks of every item, whatever its node type.
class SpecialItemBase : public platform::Component, public IUseInstantiateNode {
 public:
  static constexpr int CostTextFormatId = 18001;

  // Set in the scene.
  platform::SpritePtr iconSprite;
  int nameTextId = 0;
  int explanationTextId = 0;

  // Reads the cost once and gives every node its texts, icon and a click that runs `useAction(cost)`.
  virtual void Initialize(std::function<int()> getCostFunc, std::function<void(int cost)> useAction) = 0;
  // Whether the item may be bought now; when it may, the buttons follow the local gem count.
  void SetInteractabe(bool interactable) {
    isInteractable = interactable;
    if (interactable)
      CheckInteractable(GameMoneyWalletManager::OwnGameMoney());
    else
      SetButtonsInteractable(false);
  }
  void CheckInteractable(int ownCount) { SetButtonsInteractable(ownCount >= Cost() && isInteractable); }
  virtual void LastBossLock() = 0;
  virtual void LastBossUnLock() = 0;

  int Cost() const { return getCostFunc ? getCostFunc() : 0; }
  bool IsInteractable() const { return isInteractable; }

 protected:
  virtual void SetButtonsInteractable(bool interactable) = 0;

  std::function<int()> getCostFunc;
  bool isInteractable = true;
};

template <class T>
class SpecialItemParent : public SpecialItemBase {
 public:
  // Set in the scene.
  platform::Ref<T> nodeTemplateLandscape;
  platform::Ref<T> nodeTemplatePortrait;

  void InstantiateNode(platform::RectTransform* contentLandscape, platform::RectTransform* contentPortrait) override {
    Make(nodeTemplateLandscape, contentLandscape);
    Make(nodeTemplatePortrait, contentPortrait);
  }

  void Initialize(std::function<int()> costFunc, std::function<void(int cost)> useAction) override {
    getCostFunc = std::move(costFunc);
    const int cost = Cost();
    const std::string costText = platform::Format(WordUI(CostTextFormatId), cost);
    for (T* node : Nodes()) {
      if (node->NameText()) node->NameText()->SetText(WordUI(nameTextId));
      if (node->ExplanationText()) node->ExplanationText()->SetText(WordUI(explanationTextId));
      if (node->CostText()) node->CostText()->SetText(costText);
      if (node->Icon() && iconSprite) node->Icon()->SetSprite(iconSprite);
      if (!node->Button()) continue;
      node->Button()->onClick().AddListener([useAction, cost] { useAction(cost); });
      UiKit::AnswerRefusedTaps(*node->Button());
    }
  }

  void LastBossLock() override { ShowLocks(true); }
  void LastBossUnLock() override { ShowLocks(false); }

  // The live nodes (landscape first).
  std::vector<T*> Nodes() const {
    std::vector<T*> nodes;
    ForEachNode([&nodes](T* node) { nodes.push_back(node); });
    return nodes;
  }
  // The live nodes one by one, without gathering them first (for the texts written every second).
  template <class F>
  void ForEachNode(F&& action) const {
    for (const auto& node : nodeList)
      if (T* live = node.Get()) action(live);
  }

 protected:
  void SetButtonsInteractable(bool interactable) override {
    for (T* node : Nodes())
      if (node->Button()) node->Button()->SetInteractable(interactable);
  }
  static std::string WordUI(int id) { return UiKit::UiWord(id); }

  std::vector<platform::Ref<T>> nodeList;

 private:
  void Make(const platform::Ref<T>& nodeTemplate, platform::RectTransform* content) {
    if (!nodeTemplate || !content) return;
    if (T* node = platform::Instantiate(nodeTemplate.Get(), &content->transform())) nodeList.push_back(node);
  }
  void ShowLocks(bool shown) {
    for (T* node : Nodes())
      if (node->LastBossLockObject()) node->LastBossLockObject()->SetActive(shown);
  }
};

}  // namespace qv
