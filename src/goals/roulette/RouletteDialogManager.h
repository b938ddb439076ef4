#pragma once
// The roulette: a wheel of a roulette group's sectors (points, gems, a miss, costume pieces, the full set) whose
// arrow spins and stops on the sector drawn, then a result window that hands the outcome back once. Before the
// spin, while a rewarded video is ready and a roulette costume can still be won, the player may watch it to turn
// the wheel into a costume wheel of up to five pieces. Every draw is seeded from the save record, so a day's
// roulette always gives the same outcome.
//
// States in order: Begin, (AdWindowBegin, AdWindowEnd,) Rolling, RouletteEnd, ResultBegin, ResultEnd,
// Transitioning. Each handler acts only in its own state and moves it on, so a rotation that finishes a step at
// once and the late end of that step's clip never spin twice, answer twice or close twice. The back key does
// nothing until the result window shows.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/time/SceneTimerExtensions.h"
#include "goals/roulette/RouletteItem.h"
#include "goals/roulette/RouletteResult.h"
#include "goals/roulette/RouletteWheel.h"
#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"

namespace qv {

enum class RouletteState : int {
  Begin = 0,
  AdWindowBegin = 1,
  AdWindowEnd = 2,
  Rolling = 3,
  RouletteEnd = 4,
  ResultBegin = 5,
  ResultEnd = 6,
  Transitioning = 7,
};

class RouletteDialogManager : public platform::Component {
 public:
  using Callback = std::function<void(const BonusData& result, const RouletteCostumes& costumes)>;
  static inline const std::string GroupIdTag = "GroupId";
  static inline const std::string CallbackTag = "RouletteCallback";
  static constexpr const char* LoopSound = "Sounds/SE/se_44_roulette_loop";
  static constexpr const char* FlashSound = "Sounds/SE/se_44_roulette_flash";
  static constexpr const char* MissVoice = "Sounds/Voice/1_113_voice";
  static constexpr const char* CostumeSetVoice = "Sounds/Voice/1_112_voice";

  // What the dialog asks of others: the rewarded video (empty: AdManager) and the current stage, for the points
  // a sector shows (empty: the save record's stage).
  struct Links {
    std::function<bool()> isLoadedRewardVideo;
    std::function<void(std::function<void(bool watched)>)> showRewardVideo;
    std::function<int()> stageCount;
  };
  static Links& links();
  static int StageCount();

  // Set by the scene: the makers of a sector's item and of its border line (with the sector's slice of the wheel,
  // `share` of the circle from the border on) under a wheel, and the windows by layout ([0] landscape,
  // [1] portrait).
  std::function<RouletteItem*(platform::Transform& wheel)> rouletteItemTemplate;
  std::function<platform::RectTransform*(platform::Transform& wheel, std::size_t index, float share)> partitionTemplate;
  float rouletteTime = 3;
  int rollCount = RouletteWheel::RollCount;
  float randomRange = RouletteWheel::RandomRange;
  float itemDistance = 170;
  std::vector<platform::Ref<RouletteResult>> resultArray;
  std::vector<platform::Ref<platform::Animator>> dialogAnimatorArray;
  std::vector<platform::Ref<platform::RectTransform>> arrowArray;
  std::vector<platform::Ref<platform::RectTransform>> rouletteItemParentArray;
  std::vector<platform::Ref<platform::Image>> rouletteEffectImageArray;
  std::vector<platform::Ref<platform::Animator>> adWindowAnimatorArray;
  std::vector<platform::Ref<platform::GameObject>> adEffectObjectArray;
  // The spin buttons, gone once the spin is asked for.
  std::vector<platform::Ref<platform::GameObject>> spinButtonArray;
  // The layout roots of each window, shown by layout and step.
  std::vector<platform::Ref<platform::GameObject>> wheelRootArray, adRootArray, resultRootArray;

  std::vector<RouletteData> rouletteDataList;
  BonusData resultBonusData;
  float targetAngle = 0;
  RouletteState state = RouletteState::Begin;
  RouletteCostumes costumes = RouletteWheel::NoCostumes();
  std::function<void()> endRouletteAction;
  bool isChoosableCostume = false;

  // Puts the roulette of a group at the front of the dialog queue; `callback` gets the outcome once.
  static void ShowDialog(int groupId, Callback callback);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Scene-wired actions.
  void OnBeginRoulette();
  void OnYes();
  void OnNo();
  void OnClosedAdWindow();
  void OnShowResultWindow();
  void OnCloseResultWindow();
  void OnClosed();
  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);

  bool IsWaitingForVideo() const { return waitingForVideo; }
  // The sectors as laid out (the first wheel's, or the costume wheel's).
  const std::vector<RouletteWheel::Sector>& Sectors() const { return sectors; }
  std::size_t TargetIndex() const { return targetIndex; }
  // The rows of the costume wheel's sectors (empty before it is built).
  const RouletteWheel::CostumeRows& CostumeWheelPieces() const { return costumeWheelPieces; }

 private:
  void BuildWheel();
  void BuildCostumeWheel();
  void ClearWheels();
  void PlaceSectors(const std::vector<std::function<void(RouletteItem&)>>& faces);
  void PlaceHighlight();
  void HideAdWindow();
  void BeginRoulette();
  void EndRoulette();
  void CloseResultWindow();
  void Abandon();
  void StopLoop();
  void ShowLayout();
  int Layout() const;
  std::uint32_t SeedNow() const;

  std::vector<RouletteWheel::Sector> sectors;
  std::size_t targetIndex = 0;
  RouletteWheel::CostumeRows costumeWheelPieces;
  Callback callback;
  float elapsed = 0;
  bool waitingForVideo = false;
  bool looping = false;
  bool answered = false;
  std::optional<SceneTimerExtensions::Handle> closingWait;
};

void BuildRouletteDialog(platform::Scene scene);

}  // namespace qv
