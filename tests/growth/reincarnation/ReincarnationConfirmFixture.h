/*
 * SetUp clears the static save, cache, dialog and wallet state, then fills the dialog's links with
 * lambdas over the fixture's own members, so a test steers the dialog through those fields and
 * reads back from them what it did. Open writes the record and the balance, asks for the dialog,
 * loads its scene and keeps the manager it finds in `dialog`. SalePanelShown reads that pointer,
 * so it needs an Open before it. TearDown takes the screen down first and only then resets the
 * static state.
 */
#pragma once
// The reincarnation confirmation opened on a headless screen over a stand-in of the main scene: a stage count
// and its new-stage event, recording save and gem hooks, and a rewarded video the test answers when it likes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Ui.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/GameScenes.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::testing {

class ReincarnationConfirmFixture : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    GameDataManager::Reset();
    LocalCacheManager::Clear();
    DialogManager::ResetAll();
    GameMoneyWalletManager::Reset();
    // Purchases are reported nowhere during a test; the reporter replaced here is kept so that
    // TearDown can put it back.
    previousReporter = GameMoneyWalletManager::SetConsumeReporter([](int, ConsumeType) {});
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    platform::DontDestroyOnLoad(persistent);
    platform::SceneManager::RegisterScene(SceneName(), BuildReincarnationConfirmDialog);

    // The links are reached without an instance and their lambdas capture `this`, so they may be
    // called only while this fixture lives. Each SetUp assigns them anew.
    auto& links = ReincarnationConfirmDialogManager::links();
    links.stageCount = [this] { return stage; };
    links.listenNewStage = [this](std::function<void(int)> listener) -> std::function<void()> {
      const int id = newStage.AddListener(std::move(listener));
      // The returned function is the way to unsubscribe: it carries the id AddListener gave, so it
      // removes that one listener and leaves the others.
      return [this, id] { newStage.RemoveListener(id); };
    };
    // The step carries the skip level at the moment of saving, so the order of raising and saving
    // can be checked: a save after a raise from 1 to 2 reads "save 2", one before it "save 1".
    links.saveData = [this] { steps.push_back("save " + std::to_string(GameDataManager::GameData().stageSkipLevel)); };
    links.subGameMoney = [this](int count) {
      steps.push_back("spend " + std::to_string(count));
      // The attempt is already in `steps` whatever the outcome. With spendAccepted false the &&
      // stops before Consume, so the dialog gets a refusal and the wallet keeps its gems.
      return spendAccepted && GameMoneyWalletManager::Consume(count, ConsumeType::StageSkipUpgrade);
    };
    links.isLoadedRewardVideo = [this] { return videoLoaded; };
    links.showRewardVideo = [this](std::function<void(bool)> answer) {
      ++videosShown;
      // The answer is stored and not called, so the video counts as still running until the test
      // calls videoAnswer itself.
      videoAnswer = std::move(answer);
    };
  }
  void TearDown() override {
    GameMoneyWalletManager::SetConsumeReporter(previousReporter);
    HeadlessScreen::TearDown();
    GameMoneyWalletManager::Reset();
    DialogManager::ResetAll();
    LocalCacheManager::Clear();
    GameDataManager::Reset();
    storage.TearDown();
  }

  static std::string SceneName() { return ToString(GameScenes::ReincarnationConfirmDialog); }

  // Opens the dialog for a record at `recordStage` with `cleared` stages, `level` and `gems`.
  ReincarnationConfirmDialogManager& Open(int recordStage, int cleared = 0, int level = 1, int gems = 0) {
    GameData& data = GameDataManager::GameData();
    data.stageCount = recordStage;
    data.clearedStageCount = cleared;
    data.stageSkipLevel = level;
    stage = recordStage;
    // The wallet is moved by the difference: owning 30 with gems = 50 charges 20, owning 80
    // consumes 30, and an equal balance does neither. Consume is called directly here and not
    // through the link, so it adds nothing to `steps`.
    const int own = GameMoneyWalletManager::OwnGameMoney();
    if (gems > own) GameMoneyWalletManager::Charge(gems - own);
    if (gems < own) GameMoneyWalletManager::Consume(own - gems, ConsumeType::StageSkipUpgrade);
    ReincarnationConfirmDialogManager::ShowDialog([this] { ++fastRuns; },
                                                  [this](bool showedAd) { closedWith.push_back(showedAd); });
    // No scene service here: the dialog queue's show action has cached the callbacks; the scene loads as it would.
    platform::SceneManager::LoadSceneAsync(SceneName(), platform::LoadSceneMode::Additive);
    // The scene loads asynchronously, so frames have to pass before the manager can be found; the
    // dereference below relies on that.
    Frames(2);
    dialog = platform::SceneManager::FindObjectOfType<ReincarnationConfirmDialogManager>();
    return *dialog;
  }
  // Presses nothing itself: it gives a close the test has already begun 30 frames to run out.
  void Close() { Frames(30); }
  bool Loaded() const { return platform::SceneManager::GetSceneByName(SceneName()).isLoaded(); }
  void Unload() {
    platform::SceneManager::UnloadSceneAsync(SceneName());
    Frames(2);
  }

  // The layout on screen (portrait).
  static platform::Text* Shown(const std::vector<platform::Ref<platform::Text>>& texts) {
    // activeInHierarchy also looks at the parents, so a text under a switched-off layout is passed
    // over. Null means that no text is visible.
    for (const auto& t : texts)
      if (t && t->gameObject().activeInHierarchy()) return t.Get();
    return nullptr;
  }
  static platform::Button* Shown(const std::vector<platform::Ref<platform::Button>>& buttons) {
    for (const auto& b : buttons)
      if (b && b->gameObject().activeInHierarchy()) return b.Get();
    return nullptr;
  }
  bool SalePanelShown() const {
    for (const auto& a : dialog->stageSkipUpgradeAnimatorArray)
      if (a && a->gameObject().activeInHierarchy()) return true;
    return false;
  }

  int stage = 1;
  platform::UiEvent<int> newStage;
  bool videoLoaded = false;
  bool spendAccepted = true;
  int videosShown = 0;
  std::function<void(bool)> videoAnswer;
  std::vector<std::string> steps;
  int fastRuns = 0;
  std::vector<bool> closedWith;
  ReincarnationConfirmDialogManager* dialog = nullptr;

 private:
  // The empty TestBody makes the type concrete and the using lines make SetUp and TearDown public,
  // so the storage fixture can be a member driven by hand while the class itself derives from
  // HeadlessScreen.
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  GameMoneyWalletManager::ConsumeReporter previousReporter;
};

}  // namespace qv::testing
