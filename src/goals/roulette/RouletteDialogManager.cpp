#include "goals/roulette/RouletteDialogManager.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/sound/SoundManager.h"
#include "services/ads/AdManager.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr GameScenes kScene = GameScenes::RouletteDialog;
constexpr float kPi = 3.14159265358979f;

SoundManager* Sounds() { return SoundManager::ExistsInstance() ? SoundManager::Instance() : nullptr; }

float Degrees(float radians) { return radians * 180.0f / kPi; }

template <class T>
void TriggerActive(const std::vector<Ref<T>>& animators, std::string_view trigger) {
  for (const auto& animator : animators)
    if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger(trigger);
}

template <class T>
bool AnyActive(const std::vector<Ref<T>>& components) {
  for (const auto& component : components)
    if (component && component->gameObject().activeInHierarchy()) return true;
  return false;
}

// The group's sectors in sheet order.
std::vector<RouletteData> GroupRows(int groupId) {
  std::vector<RouletteData> rows;
  try {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<RouletteData>(Const::RouletteDataSheet))
      if (row->groupId == groupId) rows.push_back(*row);
  } catch (const std::exception& e) {
    Log::Error("The roulette sheet could not be read: {}", e.what());
  }
  return rows;
}

BonusData FindBonus(int bonusDataId) {
  try {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<BonusData>(Const::BonusDataSheet))
      if (row->id == bonusDataId) return *row;
  } catch (const std::exception& e) {
    Log::Error("The bonus sheet could not be read: {}", e.what());
  }
  Log::Error("The roulette names the bonus {}, which the bonus sheet does not hold; it grants nothing", bonusDataId);
  BonusData none;
  none.id = bonusDataId;
  return none;
}

RouletteWheel::CostumeRows CostumeRows() {
  try {
    return GameDataManager::Sheets().GetBaseDataList<CostumeData>(Const::CostumeDataSheet);
  } catch (const std::exception& e) {
    Log::Error("The costume sheet could not be read; the roulette offers no costume: {}", e.what());
    return {};
  }
}

}  // namespace

RouletteDialogManager::Links& RouletteDialogManager::links() {
  static Links links;
  return links;
}

int RouletteDialogManager::StageCount() {
  if (links().stageCount) return links().stageCount();
  return GameDataManager::IsLoaded() ? std::max(1, GameDataManager::GameData().stageCount) : 1;
}

void RouletteDialogManager::ShowDialog(int groupId, Callback callback) {
  DialogScene::ShowFastest(kScene, [groupId, callback = std::move(callback)] {
    LocalCacheManager::Save(GroupIdTag, groupId);
    LocalCacheManager::Save(CallbackTag, callback);
  });
}

std::uint32_t RouletteDialogManager::SeedNow() const {
  const GameData& data = GameDataManager::GameData();
  return RouletteWheel::Seed(data.dailyBonusCount, data.beginPlayTime);
}

void RouletteDialogManager::Start() {
  const int groupId = LocalCacheManager::Load<int>(GroupIdTag, 0);
  callback = LocalCacheManager::Load<Callback>(CallbackTag, Callback{});
  LocalCacheManager::Remove(CallbackTag);
  rouletteDataList = GroupRows(groupId);
  ShowLayout();
  for (const auto& effect : adEffectObjectArray)
    if (effect) effect->SetActive(false);
  BuildWheel();
  if (sectors.empty()) {
    Log::Error("The roulette group {} has no sector to draw; the roulette closes without a prize", groupId);
    Abandon();
  }
}

void RouletteDialogManager::BuildWheel() {
  auto random = RouletteWheel::Generator(SeedNow());
  const RouletteWheel::Wheel wheel = RouletteWheel::DrawWheel(
      rouletteDataList, CostumeRows(), GameDataManager::GameData().costumeLevelDictionary, random);
  sectors = wheel.sectors;
  costumes = wheel.costumes;
  isChoosableCostume = wheel.isChoosableCostume;
  if (sectors.empty()) return;
  targetIndex = wheel.target;
  targetAngle = wheel.targetAngle;
  resultBonusData = FindBonus(rouletteDataList[targetIndex].bonusDataId);
  switch (resultBonusData.GetBonusPresentCategory()) {
    case BonusPresentCategory::RouletteMiss:
      endRouletteAction = [] {
        if (SoundManager* sounds = Sounds()) sounds->PlayVoice(MissVoice);
      };
      break;
    case BonusPresentCategory::RouletteCostumeSet:
      endRouletteAction = [] {
        if (SoundManager* sounds = Sounds()) sounds->PlayVoice(CostumeSetVoice);
      };
      break;
    default:
      endRouletteAction = {};
      break;
  }
  std::vector<std::function<void(RouletteItem&)>> faces;
  for (const RouletteData& row : rouletteDataList) {
    const BonusData bonus = FindBonus(row.bonusDataId);
    faces.push_back([bonus, pair = costumes](RouletteItem& item) { item.Initialize(bonus, pair); });
  }
  PlaceSectors(faces);
  PlaceHighlight();
  for (const auto& result : resultArray)
    if (result) result->Initialize(resultBonusData, costumes);
}

void RouletteDialogManager::BuildCostumeWheel() {
  auto random = RouletteWheel::Generator(SeedNow());
  const RouletteWheel::CostumeWheel wheel =
      RouletteWheel::DrawCostumeWheel(CostumeRows(), GameDataManager::GameData().costumeLevelDictionary, random);
  // Nothing left to win: the first wheel stays, as after a video without reward.
  if (wheel.pieces.empty()) {
    Log::Info("No roulette costume can be won any more; the first wheel stays");
    return;
  }
  ClearWheels();
  for (const auto& effect : adEffectObjectArray)
    if (effect) effect->SetActive(true);
  costumeWheelPieces = wheel.pieces;
  sectors = wheel.sectors;
  targetIndex = wheel.prize;
  targetAngle = wheel.targetAngle;
  const auto& prize = wheel.pieces[wheel.prize];
  costumes = RouletteCostumes(true, prize, true, prize);
  resultBonusData = BonusData{};
  resultBonusData.category = static_cast<int>(prize->isHeadgear ? BonusPresentCategory::RouletteCostumeHeadgear
                                                                : BonusPresentCategory::RouletteCostume);
  endRouletteAction = {};
  std::vector<std::function<void(RouletteItem&)>> faces;
  for (const auto& piece : wheel.pieces) faces.push_back([piece](RouletteItem& item) { item.Initialize(*piece); });
  PlaceSectors(faces);
  PlaceHighlight();
  for (const auto& result : resultArray)
    if (result) result->Initialize(*prize);
}

void RouletteDialogManager::ClearWheels() {
  for (const auto& wheel : rouletteItemParentArray) {
    if (!wheel) continue;
    // Destruction waits for the frame's end: the list is copied, and the dying items leave the parent now.
    const std::vector<Transform*> children = wheel->transform().children();
    for (Transform* child : children) {
      child->gameObject().SetActive(false);
      Destroy(&child->gameObject());
    }
  }
}

void RouletteDialogManager::PlaceSectors(const std::vector<std::function<void(RouletteItem&)>>& faces) {
  for (const auto& wheel : rouletteItemParentArray) {
    if (!wheel) continue;
    // The borders with their slices first, so every item lies over them.
    for (std::size_t i = 0; i < sectors.size() && partitionTemplate; ++i)
      if (RectTransform* border = partitionTemplate(wheel->transform(), i, sectors[i].half / kPi))
        border->transform().SetLocalEulerAngles(Vector3(0, 0, -Degrees(sectors[i].start)));
    for (std::size_t i = 0; i < sectors.size() && i < faces.size() && rouletteItemTemplate; ++i) {
      RouletteItem* item = rouletteItemTemplate(wheel->transform());
      if (!item) continue;
      const float centre = sectors[i].Centre();
      item->transform().SetLocalPosition(Vector3(std::sin(centre) * itemDistance, std::cos(centre) * itemDistance, 0));
      faces[i](*item);
    }
  }
}

void RouletteDialogManager::PlaceHighlight() {
  if (targetIndex >= sectors.size()) return;
  const RouletteWheel::Sector& sector = sectors[targetIndex];
  for (const auto& image : rouletteEffectImageArray) {
    if (!image) continue;
    image->transform().SetLocalEulerAngles(Vector3(0, 0, -Degrees(sector.start)));
    image->SetFillAmount(sector.half / kPi);
    image->gameObject().SetActive(false);
  }
}

void RouletteDialogManager::OnBeginRoulette() {
  if (state != RouletteState::Begin) return;
  for (const auto& button : spinButtonArray)
    if (button) button->SetActive(false);
  const bool loaded = links().isLoadedRewardVideo ? links().isLoadedRewardVideo() : AdManager::IsLoadedRewardVideoNow();
  if (!loaded || !isChoosableCostume) {
    BeginRoulette();
    return;
  }
  state = RouletteState::AdWindowBegin;
  ShowLayout();
}

void RouletteDialogManager::OnYes() {
  if (state != RouletteState::AdWindowBegin || waitingForVideo) return;
  waitingForVideo = true;
  Ref<RouletteDialogManager> self(this);
  auto answer = [self](bool watched) {
    if (!self || !self->waitingForVideo) return;
    self->waitingForVideo = false;
    if (self->state != RouletteState::AdWindowBegin) return;
    Log::Info("The roulette's video ended {}", watched ? "with its reward" : "without a reward");
    if (watched) self->BuildCostumeWheel();
    self->HideAdWindow();
  };
  if (links().showRewardVideo)
    links().showRewardVideo(std::move(answer));
  else
    AdManager::ShowRewardVideoNow(std::move(answer));
}

void RouletteDialogManager::OnNo() {
  if (state != RouletteState::AdWindowBegin || waitingForVideo) return;
  HideAdWindow();
}

void RouletteDialogManager::HideAdWindow() {
  state = RouletteState::AdWindowEnd;
  if (!AnyActive(adWindowAnimatorArray)) {
    OnClosedAdWindow();
    return;
  }
  TriggerActive(adWindowAnimatorArray, "Hide");
}

void RouletteDialogManager::OnClosedAdWindow() {
  if (state != RouletteState::AdWindowEnd) return;
  BeginRoulette();
  ShowLayout();
}

void RouletteDialogManager::BeginRoulette() {
  state = RouletteState::Rolling;
  elapsed = 0;
  if (SoundManager* sounds = Sounds()) sounds->PlaySELoop(LoopSound);
  looping = true;
}

// The spin runs on real time: the game under the dialog may be paused.
void RouletteDialogManager::Update() {
  if (state != RouletteState::Rolling) return;
  elapsed += Time::unscaledDeltaTime();
  const float progress = rouletteTime > 0 ? std::min(1.0f, elapsed / rouletteTime) : 1.0f;
  const float rotation = RouletteWheel::ArrowRotation(targetAngle, progress);
  for (const auto& arrow : arrowArray)
    if (arrow) arrow->transform().SetLocalEulerAngles(Vector3(0, 0, rotation));
  if (progress >= 1) EndRoulette();
}

void RouletteDialogManager::EndRoulette() {
  state = RouletteState::RouletteEnd;
  StopLoop();
  for (const auto& image : rouletteEffectImageArray)
    if (image) image->gameObject().SetActive(true);
  if (SoundManager* sounds = Sounds()) sounds->PlaySE(FlashSound);
  if (endRouletteAction) endRouletteAction();
  if (!AnyActive(dialogAnimatorArray)) {
    OnShowResultWindow();
    return;
  }
  TriggerActive(dialogAnimatorArray, "Hide");
}

void RouletteDialogManager::OnShowResultWindow() {
  if (state != RouletteState::RouletteEnd) return;
  state = RouletteState::ResultBegin;
  ShowLayout();
  if (auto* back = BackButtonManager::ExistsInstance() ? BackButtonManager::Instance() : nullptr) {
    Ref<RouletteDialogManager> self(this);
    back->SetAction(
        [self](bool) {
          if (self) self->CloseResultWindow();
        },
        this);
  }
}

void RouletteDialogManager::OnCloseResultWindow() {
  if (state != RouletteState::ResultBegin) return;
  if (auto* back = BackButtonManager::ExistsInstance() ? BackButtonManager::Instance() : nullptr;
      back && back->stackCount() > 0)
    back->PopAction();
  else
    CloseResultWindow();
}

void RouletteDialogManager::CloseResultWindow() {
  if (state != RouletteState::ResultBegin) return;
  state = RouletteState::ResultEnd;
  if (!answered) {
    answered = true;
    Log::Info("The roulette's result is the bonus {} (category {}) with the headgear {} ({}) and the costume {} ({})",
              resultBonusData.id, resultBonusData.category, costumes.Item2() ? costumes.Item2()->id : 0,
              costumes.Item1() ? "new" : "not new", costumes.Item4() ? costumes.Item4()->id : 0,
              costumes.Item3() ? "new" : "not new");
    if (callback) callback(resultBonusData, costumes);
  }
  bool any = false;
  for (const auto& result : resultArray)
    if (result && result->gameObject().activeInHierarchy()) {
      result->Hide();
      any = true;
    }
  if (!any) OnClosed();
}

void RouletteDialogManager::OnClosed() {
  if (state != RouletteState::ResultEnd) return;
  state = RouletteState::Transitioning;
  closingWait = SceneTimerExtensions::CallWaitForOneFrame(this, [] { DialogScene::Closed(kScene); });
}

// A group without sectors: nothing to spin; the caller hears of no prize and the queue moves on.
void RouletteDialogManager::Abandon() {
  state = RouletteState::Transitioning;
  resultBonusData = BonusData{};
  costumes = RouletteWheel::NoCostumes();
  answered = true;
  if (callback) callback(resultBonusData, costumes);
  closingWait = SceneTimerExtensions::CallWaitForOneFrame(this, [] { DialogScene::Closed(kScene); });
}

void RouletteDialogManager::OnChangeDeviceOrientation(DeviceOrientation) {
  ShowLayout();
  switch (state) {
    case RouletteState::AdWindowEnd:
      OnClosedAdWindow();
      break;
    case RouletteState::Rolling:
      TriggerActive(dialogAnimatorArray, "ImmediateWait");
      break;
    case RouletteState::RouletteEnd:
      OnShowResultWindow();
      break;
    case RouletteState::ResultBegin:
      for (const auto& result : resultArray)
        if (result) result->Wait();
      break;
    case RouletteState::ResultEnd:
      OnClosed();
      break;
    default:
      break;
  }
}

int RouletteDialogManager::Layout() const { return DialogKit::LayoutIndexForScreen(); }

// Only the layout that fits the screen shows; the windows keep their step in both.
void RouletteDialogManager::ShowLayout() {
  const std::size_t shown = static_cast<std::size_t>(Layout());
  auto show = [shown](const std::vector<Ref<GameObject>>& roots, bool up) {
    for (std::size_t l = 0; l < roots.size(); ++l)
      if (roots[l]) roots[l]->SetActive(up && l == shown);
  };
  const bool wheelUp = state < RouletteState::ResultBegin;
  const bool adUp = state == RouletteState::AdWindowBegin || state == RouletteState::AdWindowEnd;
  const bool resultUp = state == RouletteState::ResultBegin || state == RouletteState::ResultEnd;
  show(wheelRootArray, wheelUp);
  show(adRootArray, adUp);
  show(resultRootArray, resultUp);
}

void RouletteDialogManager::StopLoop() {
  if (!looping) return;
  looping = false;
  if (SoundManager* sounds = Sounds()) sounds->StopSELoop(LoopSound);
}

void RouletteDialogManager::OnDestroy() {
  StopLoop();
  if (closingWait) SceneTimerExtensions::SafeStopRoutine(*closingWait);
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->RemoveActions(this);
}

}  // namespace qv
