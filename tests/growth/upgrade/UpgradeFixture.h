#pragma once
// A headless engine with the point managers, and rows whose nodes are plain objects with every part a test looks
// at: a price of 10 points a level and a status equal to the level, unless the test says otherwise.

#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "growth/upgrade/Upgrade.h"
#include "growth/upgrade/UpgradeNode.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv::testing {

// One upgrade callback as the owner heard it.
struct UpgradeCall {
  bool isInitialize;
  int fromLevel, toLevel;
  float status;
  bool operator==(const UpgradeCall&) const = default;
};

class UpgradeFixture : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    points = platform::GameObject::Create("PointManager")->AddComponent<PointManager>();
    reincarnationPoints =
        platform::GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    storage.TearDown();
  }

  static platform::Text* AddText(platform::Transform& parent, const std::string& name) {
    auto* object = platform::GameObject::Create(name, &parent);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<platform::Text>();
  }

  static UpgradeNode* MakeNode(const std::string& name) {
    using namespace platform;
    auto* root = GameObject::Create(name);
    root->AddComponent<RectTransform>();
    auto* node = root->AddComponent<UpgradeNode>();
    Transform& t = root->transform();
    node->nameText = AddText(t, "Name");
    node->levelText = AddText(t, "Level");
    node->explanationText = AddText(t, "Explanation");
    node->costText = AddText(t, "Cost");
    node->upgradeText = AddText(t, "UpgradeText");
    node->evolutionLevelText = AddText(t, "Evolution");
    auto* buy = GameObject::Create("UpgradeButton", &t);
    buy->AddComponent<RectTransform>();
    node->buttonImage = buy->AddComponent<Image>();
    node->upgradeButton = buy->AddComponent<Button>();
    auto* detail = GameObject::Create("Button", &t);
    detail->AddComponent<RectTransform>();
    node->button = detail->AddComponent<Button>();
    auto* lock = GameObject::Create("Lock", &t);
    lock->AddComponent<RectTransform>();
    node->lockObject = lock;
    node->lockText = AddText(lock->transform(), "LockText");
    node->tutorialGuid = buy->GetComponent<RectTransform>();
    return node;
  }

  // A row of type T with its two nodes, set up and initialised at `level`.
  template <class T = Upgrade>
  T* MakeRow(int level, int levelLimit = -1) {
    auto* row = platform::GameObject::Create("Row")->AddComponent<T>();
    nodes = {MakeNode("Landscape"), MakeNode("Portrait")};
    row->SetUpgradeNode(nodes);
    row->statusType = StatusType::Int;
    row->upgradeTextFormat = "{0} x{1}";
    row->levelTextFormat = "Lv{0}";
    row->Initialize(
        7, "HeroRow", level, [](int l) { return InfiniteFloat(static_cast<float>(l), 0); },
        [this](int l, int n) {
          costAsked.emplace_back(l, n);
          return InfiniteFloat(10.0f * static_cast<float>(n), 0);
        },
        [this](bool init, int from, int to, InfiniteFloat status) {
          calls.push_back({init, from, to, status.ToFloat()});
        });
    if (levelLimit != -1) row->SetLevelLimit(levelLimit);
    return row;
  }

  // The row checks itself on every change of the points, as the owners wire it.
  void WatchPoints(UpgradeParent* row) {
    platform::Ref<UpgradeParent> ref(row);
    points->OnUpdatePoint().AddListener([ref](InfiniteFloat own) {
      if (ref) ref->CheckUpgrade(own);
    });
  }

  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;

  PointManager* points = nullptr;
  ReincarnationPointManager* reincarnationPoints = nullptr;
  std::array<UpgradeNode*, 2> nodes{};
  std::vector<UpgradeCall> calls;
  std::vector<std::pair<int, int>> costAsked;
};

}  // namespace qv::testing
