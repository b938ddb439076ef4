#pragma once
// The story player. Its static side decides whether a stage's story scene is due, marks scenes as seen and queues
// them on the dialog queue; its component lives in the additive scene CutIn and plays a scene's script rows one
// by one: figures enter and leave on the left and right, the speech window types each line out in real time, a
// voice may play, and the player taps (or the row goes on by itself) to continue.
//
// Element 0 of every two-element array serves the landscape layout, element 1 the portrait one.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/masterdata/CutInRows.h"
#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/AnimationEventReceiver.h"
#include "presentation/widgets/TextWithCaptionSpeed.h"

namespace qv {

class SpreadsheetDataManager;

class CutInManager : public platform::Component {
 public:
  using Action = std::function<void()>;
  using ClickAction = std::function<void(Action)>;

  // Hand-over cache tags.
  static constexpr const char* CategoryTag = "Category";
  static constexpr const char* StageTag = "Stage";
  static constexpr const char* QuestTag = "Quest";
  static constexpr const char* CallbackTag = "CutInCallback";
  static constexpr const char* TemplatePathFormat = "CutInCharacters/{0}";
  static constexpr float CharacterIntervalSeconds = 0.01f;  // typing speed, real time per character
  static constexpr float TutorialStartSeconds = 2.0f;
  static constexpr float CameraOffsetX = 3.18f;
  static constexpr float CameraMoveSeconds = 1.0f;

  // ---- static operations ----
  // The master data the scripts are read from; null restores the game's.
  static SpreadsheetDataManager& Sheets();
  static void SetSheetSource(SpreadsheetDataManager* sheets);
  static bool CheckCutIn(int stage, std::span<const CutInCategory> categoryArray);
  static void ShowScene(int stage, Action callback, std::span<const CutInCategory> categoryArray);
  static void ShowScene(CutInCategory category, Action callback);
  static bool CheckCutInQuest(int quest, CutInCategory category);
  static void ShowSceneQuest(int quest, Action callback, CutInCategory category);
  static void ShowSceneAlbum(CutInCategory category, int stage, Action callback);
  static void ShowSceneAlbumQuest(CutInCategory category, int quest, Action callback);
  static int GetNextStoryCutIn();
  // The nearest stage from `fromStage` on with a story still to watch, else 0: the story of a stage already
  // passed can no longer come, so it is not announced.
  static int GetNextStoryCutIn(int fromStage);
  // "{category}_{stage}_-1": how a stage scene is recorded in GameData.showedCutInList.
  static std::string SceneIdentity(const CutInData& firstRow);
  // Fills every "[CN:{id}]" with that character's name.
  static std::string ReplaceText(const std::string& text,
                                 const std::vector<std::shared_ptr<const CharacterData>>& characters);

  // ---- scene data ----
  std::array<platform::Ref<platform::Animator>, 2> serifWindowAnimatorArray;
  std::array<platform::Ref<platform::Text>, 2> nameTextArray;
  std::array<platform::Ref<TextWithCaptionSpeed>, 2> serifTextArray;
  std::vector<platform::Ref<platform::GameObject>> nextIconArray;
  std::vector<platform::Ref<platform::Animator>> characterPivotLeftAnimatorArray;
  std::array<platform::Ref<platform::Transform>, 2> characterPivotLeftArray;
  std::vector<platform::Ref<platform::Animator>> characterPivotRightAnimatorArray;
  std::array<platform::Ref<platform::Transform>, 2> characterPivotRightArray;
  float characterFadeTime = 0.25f;

  // ---- wired controls ----
  void OnSkip() { isSkip = true; }
  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);

  void Start() override;
  void Update() override;

  // ---- what it holds (read by tests) ----
  int CurrentIndex() const { return currentIndex; }
  int CurrentDeviceOrientation() const { return currentDeviceOrientation; }
  bool IsSkip() const { return isSkip; }
  bool IsWaitingTap() const { return static_cast<bool>(updateAction); }
  platform::Transform* CharacterLeft() const { return characterLeftTransform.Get(); }
  platform::Transform* CharacterRight() const { return characterRightTransform.Get(); }
  const std::vector<std::shared_ptr<const CutInBaseData>>& ScenarioDataList() const { return scenarioDataList; }

 private:
  struct Side {
    platform::Ref<platform::Transform>* shown;
    std::string* templatePath;
    std::array<platform::Ref<platform::Transform>, 2>* pivots;
    std::vector<platform::Ref<platform::Animator>>* pivotAnimators;
  };
  Side LeftSide() {
    return {&characterLeftTransform, &leftTemplate, &characterPivotLeftArray, &characterPivotLeftAnimatorArray};
  }
  Side RightSide() {
    return {&characterRightTransform, &rightTemplate, &characterPivotRightArray, &characterPivotRightAnimatorArray};
  }

  std::shared_ptr<const CharacterData> Resolve(int id) const;
  bool IsAlbum() const;
  bool IsTutorial() const { return category == CutInCategory::Tutorial; }
  bool HasNextRow() const { return currentIndex + 1 < static_cast<int>(scenarioDataList.size()); }
  std::string Word(int id) const;

  void BeginAction(int index);
  bool UpdateCharacters(const CutInBaseData& row);
  bool UpdateSide(Side side, int id, const std::string& animation);
  void PlayLine(const CutInBaseData& row, const CharacterData& speaker, bool entered);
  void EndOfLine(Action next);
  void SetClickAction(ClickAction action);
  void WaitTap();
  void DoClickAction();
  void NextAction();
  // A shown figure leaves: its pivot animators get "Hide", it is destroyed after characterFadeTime.
  void Leave(Side side);
  bool LeaveIfReplaced(Side side, int id);
  bool LeaveAll();
  void Skip();
  void TriggerActiveWindows(const std::string& trigger);
  void SetWindowsActive(bool active);
  int PivotIndex() const { return currentDeviceOrientation < 0 ? 0 : currentDeviceOrientation; }
  void EndScene();

  platform::Ref<platform::Transform> characterLeftTransform, characterRightTransform;
  std::string leftTemplate, rightTemplate;  // the template each shown figure was made from; empty for none
  int currentIndex = 0;
  CutInCategory category = CutInCategory::BeginStage;
  std::vector<std::shared_ptr<const CharacterData>> characterList;
  std::vector<std::shared_ptr<const CutInBaseData>> scenarioDataList;
  std::vector<std::shared_ptr<const CutInData>> stageRows;  // the same rows when they are CutInData
  std::map<int, std::string> characterTemplates;            // character id -> template path
  Action updateAction;
  ClickAction clickAction;
  Action changeDeviceOrientationAction;
  std::array<platform::Ref<AnimationEventReceiver>, 2> serifWindowAnimationEventReceiverArray;
  std::vector<std::pair<int, int>> closeListeners_;  // (window index, listener id)
  int currentDeviceOrientation = -1;
  bool isSkip = false;
  bool firstFrame_ = true;
  int lineSerial_ = 0;
};

// Builds the scene CutIn: both layouts with their pivots, speech windows and skip button, and the player.
void BuildCutInScene(platform::Scene scene);
// Registers the figure templates "CutInCharacters/{templateName}" of every shipped character.
void RegisterCutInCharacterTemplates();

}  // namespace qv
