#pragma once
// The costume gacha dialog: the two draw buttons (500 gems or one costume ticket), the chance of every costume, a
// rotating recommendation of matching pairs, the dated banner of new costumes and the bonus gauge. One draw per
// opening: the draw closes the dialog and the result dialog follows it in the queue.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/StatisticsCategory.h"
#include "core/types/TutorialType.h"
#include "growth/costumegacha/CostumeGachaDraw.h"
#include "growth/costumegacha/CostumeGachaPool.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class TimeValidateCoroutine;
enum class TimeValidationResult : int;

class CostumeGachaDialogManager : public DialogManagerParent {
 public:
  static constexpr int DetailsTextFormatId = 37001;
  static constexpr int PercentTextFormatId = 37002;
  static constexpr int RecomendTextFormatId = 37003;

  // What the dialog asks of the main scene it opens over, filled when the main scene is built (for this launch's
  // engine). Empty: a plain save of the record, no statistics, the wallet itself and the run's random source.
  struct Links {
    std::function<void()> saveData;  // GameManager.SaveData(false)
    std::function<void(StatisticsCategory)> addStatistics;
    std::function<bool(int count)> subGameMoney;  // GameMoneyManager.SubCount(count, CostumeGacha)
    // Where the guided tutorial points in a step (landscape, portrait): the draw buttons, while the dialog lives.
    std::function<void(TutorialType step, std::array<platform::RectTransform*, 2> guids)> setGuid;
  };
  static Links& links();

  static void ShowDialog();

  // Set by the scene, landscape at 0 and portrait at 1.
  template <class T>
  using Pair = std::array<platform::Ref<T>, 2>;
  float updateTime = 10;
  Pair<platform::Text> gameMoneyTextArray, gameMoneyCostTextArray, costumeTicketTextArray, costumeTicketCostTextArray;
  Pair<platform::Button> gachaButtonWithGameMoneyArray, gachaButtonWithCostumeTicketArray;
  Pair<platform::Image> recomendHeadgearIconArray, recomendIconArray;
  // The two pictures' animators: "Change" every updateTime seconds (the headgear's calls OnUpdateRecomend), "Hide"
  // when the dialog closes.
  Pair<platform::Animator> recomendHeadgearIconAnimatorArray, recomendIconAnimatorArray;
  Pair<platform::Text> recomendHeadgearTextArray, recomendTextArray;
  Pair<platform::Image> recomendHeadgearRarityArray, recomendRarityArray;
  Pair<platform::GameObject> newIconHeadgearArray, newIconArray, recomendObjectArray;
  Pair<platform::GameObject> newCostumeObjectArray;
  Pair<platform::Text> newCostumeTextArray;
  Pair<platform::Image> newRarityArray;
  Pair<platform::Image> newHeadgearImageArray, newCostumeImageArray;
  Pair<platform::Button> detailsButtonArray;
  Pair<platform::Text> detailsButtonTextArray;
  Pair<platform::GameObject> detailsWindowArray, scrollRectArray;
  Pair<platform::Text> nameTextArray, percentTextArray;
  Pair<platform::RectTransform> gachaGuidArray;
  Pair<platform::Text> gachaBonusCountTextArray;
  Pair<platform::Image> gachaBonusGaugeImageArray;
  Pair<platform::GameObject> gachaBonusEffectArray;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The recommendation's pictures fade out with the window.
  void Hide() override;

  void GachaGameMoney();
  void GachaCostumeTicket();
  void OnUpdateRecomend();
  void InitializeNewRecommend(const CostumeGachaPool::Rows& pool2);
  void OnDetails();

  const std::vector<CostumeGachaPool::Pair>& RecomendPairs() const { return recomendTupleList; }
  int RecomendIndex() const { return recomendIndex; }
  bool IsShowPercent() const { return isShowPercent; }

 protected:
  void OnClosed() override;

 private:
  bool Gacha(CostumeGachaPayment payment);
  CostumeGachaDraw MakeDraw() const;
  void OnTimeValidated(TimeValidationResult result, const CostumeGachaPool::Rows& pool2);
  // Sets `trigger` on both recommendation animators of each layout whose headgear animator is active.
  void SetRecommendTrigger(std::string_view trigger);

  float updateRecomendTimer = 0;
  std::vector<CostumeGachaPool::Pair> recomendTupleList;
  int recomendIndex = 0;
  std::function<void()> closedAction = [] {};
  bool isShowPercent = false;
  bool hasDrawn = false;
  std::shared_ptr<TimeValidateCoroutine> timeValidateCoroutine;
};

void BuildCostumeGachaDialog(platform::Scene scene);

}  // namespace qv
