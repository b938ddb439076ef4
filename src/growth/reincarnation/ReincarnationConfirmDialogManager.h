#pragma once
// The reincarnation confirmation: the points a reincarnation yields now and where they next grow, the choice to
// reincarnate, to reincarnate after a rewarded video (the next run starts stages further on), or to keep
// playing, and, beside the video, one level of the stage-skip upgrade for gems.
//
// The reset is not done here: the fast callback runs at the moment of the choice (for the video, once it has
// answered) and the reincarnation callback, with whether the video was watched, once the dialog has closed. Each
// runs at most once; "no" and the back key run neither.

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class ReincarnationConfirmDialogManager : public DialogManagerParent {
 public:
  static inline const std::string ReincarnationFastCallbackTag = "ReincarnationFastCallback";
  static inline const std::string ReincarnationCallbackTag = "ReincarnationCallback";
  static constexpr int ReincarnationPointTextFormatId = 28001;
  static constexpr int NextReincarnationPointTextFormatId = 28002;
  static constexpr int StageSkipTextFormatId = 28003;

  // What the dialog asks of the main scene it opens over, filled when the main scene is built (for this
  // launch's engine). Empty slots: the save record's stage, no stage listening, a plain save of the record,
  // the wallet itself and the ad networks' local stand-ins.
  struct Links {
    std::function<int()> stageCount;  // StageManager.StageCount
    // Adds a listener to the stage manager's new-stage event; gives back what removes it.
    std::function<std::function<void()>(std::function<void(int stage)>)> listenNewStage;
    std::function<void()> saveData;               // GameManager.SaveData(false)
    std::function<bool(int count)> subGameMoney;  // GameMoneyManager.SubCount(count, StageSkipUpgrade)
    std::function<bool()> isLoadedRewardVideo;    // AdManager.IsLoadedRewardVideo
    std::function<void(std::function<void(bool watched)>)> showRewardVideo;  // AdManager.ShowRewardVideo
  };
  static Links& links();

  // Set by the scene, landscape then portrait.
  std::vector<platform::Ref<platform::Text>> reincarnationPointTextArray;
  std::vector<platform::Ref<platform::Text>> nextReincarnationPointTextArray;
  std::vector<platform::Ref<platform::Button>> adReincarnationButtonArray;
  std::vector<platform::Ref<platform::Text>> stageSkipTextArray;
  std::vector<platform::Ref<platform::Animator>> stageSkipUpgradeAnimatorArray;
  std::vector<platform::Ref<platform::Text>> stageSkipUpgradeTextArray;
  std::vector<platform::Ref<platform::Text>> stageSkipLevelTextArray;
  std::vector<platform::Ref<platform::Text>> stageSkipUpgradeCostTextArray;
  std::vector<platform::Ref<platform::Button>> stageSkipUpgradeButtonArray;
  // Lays the window out for the variant on offer (with the video or without), once at the opening.
  std::function<void(bool withVideo)> arrangeForVariant;

  static void ShowDialog(std::function<void()> fastCallback, std::function<void(bool showedAd)> callback);

  // The opening: the point lines, the stage listener, the back key, the video variant and the sale.
  void Start() override;
  void UpdateUI(int stage);
  void StageSkipUpgrade();
  void OnReincarnation();
  void OnAdReincarnation();
  void OnNo();
  void Hide() override;
  void OnDestroy() override;

  bool IsReincarnation() const { return isReincarnation; }
  bool IsShowedAd() const { return isShowedAd; }
  bool IsListeningToStage() const { return static_cast<bool>(stopListening_); }

 protected:
  void OnClosed() override;

 private:
  void StopListening();
  void RunFastCallback();
  void ShowSkipCount(int skip);
  // Writes the sale's texts and hooks its button up when a level is on sale; false when none is.
  bool WriteSale();
  void CloseSalePanel();
  void Finish();

  bool isReincarnation = false;
  bool isShowedAd = false;
  bool adAsked_ = false;  // the video was asked for: the close waits for its answer
  bool adAnswered_ = false;
  bool closedEarly_ = false;  // the hide clip ended before the video answered
  bool saleUsed_ = false;     // one dialog sells at most one level
  std::function<void()> stopListening_;
};

void BuildReincarnationConfirmDialog(platform::Scene scene);

}  // namespace qv
