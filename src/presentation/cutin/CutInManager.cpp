/*
 * Plays story scenes in a scene loaded additively over the running game. The static functions
 * choose a scene and leave its category, stage or quest, and callback in LocalCacheManager; Start
 * reads the first three, so they must be saved before the load. Rows then run as a chain:
 * BeginAction places figures and starts a line, SetClickAction waits for a tap or a timer,
 * DoClickAction runs the stored action, and NextAction takes the next row or ends the scene.
 * Delays count real time, because a scene may run with the time scale at 0.
 */
#include "presentation/cutin/CutInManager.h"

#include <algorithm>
#include <utility>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/input/Input.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/cutin/CutInHooks.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"

namespace qv {

using platform::Animator;
using platform::GameObject;
using platform::Ref;
using platform::Transform;

namespace {

constexpr const char* kCharacterSheet = "CharacterData";
constexpr const char* kCutInSheet = "CutInData";
constexpr const char* kQuestCutInSheet = "QuestCutInData";

// Holds a borrowed pointer, null by default. While it is null, Sheets() falls back to the shared
// instance; a source set here must outlive its use, since nothing takes ownership.
SpreadsheetDataManager*& SheetSource() {
  static SpreadsheetDataManager* source = nullptr;
  return source;
}

std::vector<std::shared_ptr<const CutInData>> CutInRows() {
  return CutInManager::Sheets().GetBaseDataList<CutInData>(kCutInSheet);
}
std::vector<std::shared_ptr<const QuestCutInData>> QuestRows() {
  return CutInManager::Sheets().GetBaseDataList<QuestCutInData>(kQuestCutInSheet);
}

// A list that does not exist yet counts as nothing seen; NextAction creates it when the first
// scene is recorded.
bool Seen(const std::string& identity) {
  const auto& list = GameDataManager::GameData().showedCutInList;
  return list && std::find(list->begin(), list->end(), identity) != list->end();
}

// Triggers `trigger` on every active cut-in-hidable UI animator of the main screen.
void TriggerHidableUI(const std::string& trigger) {
  const auto& hooks = CutInHooks::Get();
  if (!hooks.hidableUIAnimators) return;
  for (Animator* animator : hooks.hidableUIAnimators())
    if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger(trigger);
}

bool MainScenePresent() { return platform::SceneManager::GetSceneByName("Main").isLoaded(); }

void SetAnimatorBool(const std::function<Animator*()>& source, const char* name, bool value) {
  if (!source) return;
  if (Animator* animator = source()) animator->SetBool(name, value);
}

// The load is additive, so the scene underneath stays loaded while the story plays over it.
void LoadCutInScene() {
  if (!TransitionManager::ExistsInstance()) return;
  TransitionManager::Instance()->LoadSceneAdditive(GameScenes::CutIn, SceneType::Default);
}

// Fires `trigger` on the figure's own animator and on its first direct child that has one.
void FireFigureTrigger(Transform& figure, const std::string& trigger) {
  if (auto* own = figure.gameObject().GetComponent<Animator>()) own->SetTrigger(trigger);
  for (Transform* child : figure.children()) {
    if (auto* animator = child->gameObject().GetComponent<Animator>()) {
      animator->SetTrigger(trigger);
      break;
    }
  }
}

// Every active animator is switched off and on again, which replays its entry.
void RestartAnimators(const std::vector<Ref<Animator>>& animators) {
  for (const auto& ref : animators) {
    Animator* animator = ref.Get();
    if (!animator || !animator->gameObject().activeInHierarchy()) continue;
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
  }
}

}  // namespace

// ---- static operations ----

SpreadsheetDataManager& CutInManager::Sheets() {
  return SheetSource() ? *SheetSource() : SpreadsheetDataManager::Instance();
}
void CutInManager::SetSheetSource(SpreadsheetDataManager* sheets) { SheetSource() = sheets; }

// All rows of one category and stage share this key, so a scene is seen or unseen as a whole:
// category 2, stage 15 gives "2_15_-1". Seen() compares the exact string with the entries in
// GameData, so another format would no longer match entries already recorded.
std::string CutInManager::SceneIdentity(const CutInData& firstRow) {
  return platform::Format("{0}_{1}_{2}", firstRow.category, firstRow.stage, -1);
}

bool CutInManager::CheckCutIn(int stage, std::span<const CutInCategory> categoryArray) {
  for (const auto& row : CutInRows())
    if (row->Check(stage, categoryArray) && !Seen(SceneIdentity(*row))) return true;
  return false;
}

// Takes the first unseen row that matches, in sheet order. When there is none, it falls back to
// the row whose id is stored in watchingCutInFirstId, which lets a scene that was begun but not
// finished be played again.
void CutInManager::ShowScene(int stage, Action callback, std::span<const CutInCategory> categoryArray) {
  auto rows = CutInRows();
  std::shared_ptr<const CutInData> picked;
  for (const auto& row : rows) {
    if (row->Check(stage, categoryArray) && !Seen(SceneIdentity(*row))) {
      picked = row;
      break;
    }
  }
  GameData& data = GameDataManager::GameData();
  if (!picked) {
    for (const auto& row : rows)
      if (row->id == data.watchingCutInFirstId) picked = row;
  }
  if (!picked) {
    // Nothing to play: the caller goes on as if the scene had ended.
    platform::Log::Warning(platform::Format("No story scene for stage {0}", stage));
    if (callback) callback();
    return;
  }
  // Remembered before the scene opens and set back to 0 in NextAction once the scene has ended
  // outside the album.
  data.watchingCutInFirstId = picked->id;
  const auto rowCategory = static_cast<CutInCategory>(picked->category);
  const int rowStage = picked->stage;
  // The lambda captures plain copies of category and stage, so it does not depend on the rows or
  // locals of this call when the dialog manager runs it. HideDialog at the end of NextAction is
  // the counterpart of this call.
  DialogManager::ShowDialog(
      [rowCategory, rowStage, callback] {
        TriggerHidableUI("Hide");
        // Freezes game time; the end of NextAction sets the scale back to 1. Anything timed inside
        // the scene therefore has to use real-time waits.
        platform::Time::SetTimeScale(0);
        if (CutInHooks::Get().beginCutIn) CutInHooks::Get().beginCutIn();
        LocalCacheManager::Save(CategoryTag, rowCategory);
        LocalCacheManager::Save(StageTag, rowStage);
        LocalCacheManager::Save(CallbackTag, callback);
        LoadCutInScene();
      },
      DialogCategory::CutIn);
}

// Saves no stage and no quest, so Start plays all the rows of the category. Unlike the stage
// variant, it leaves the time scale alone.
void CutInManager::ShowScene(CutInCategory category, Action callback) {
  DialogManager::ShowDialog(
      [category, callback] {
        TriggerHidableUI("ImmediateHide");
        LocalCacheManager::Save(CategoryTag, category);
        LocalCacheManager::Save(CallbackTag, callback);
        LoadCutInScene();
      },
      DialogCategory::CutIn);
}

bool CutInManager::CheckCutInQuest(int quest, CutInCategory category) {
  for (const auto& row : QuestRows())
    if (row->questId == quest && row->category == static_cast<int>(category)) return true;
  return false;
}

// Saves a quest instead of a stage. Start then fills scenarioDataList but not stageRows, and for
// that reason NextAction records nothing as seen for quest scenes.
void CutInManager::ShowSceneQuest(int quest, Action callback, CutInCategory category) {
  DialogManager::ShowDialog(
      [quest, category, callback] {
        platform::Time::SetTimeScale(0);
        LocalCacheManager::Save(CategoryTag, category);
        LocalCacheManager::Save(QuestTag, quest);
        LocalCacheManager::Save(CallbackTag, callback);
        LoadCutInScene();
      },
      DialogCategory::CutIn);
}

// Album replays bypass DialogManager and leave the time scale alone. The album branch of
// NextAction matches this: it neither hides a dialog nor restores time, and just runs the
// callback.
void CutInManager::ShowSceneAlbum(CutInCategory category, int stage, Action callback) {
  LocalCacheManager::Save(CategoryTag, category);
  LocalCacheManager::Save(StageTag, stage);
  LocalCacheManager::Save(CallbackTag, std::move(callback));
  LoadCutInScene();
}

void CutInManager::ShowSceneAlbumQuest(CutInCategory category, int quest, Action callback) {
  LocalCacheManager::Save(CategoryTag, category);
  LocalCacheManager::Save(QuestTag, quest);
  LocalCacheManager::Save(CallbackTag, std::move(callback));
  LoadCutInScene();
}

int CutInManager::GetNextStoryCutIn() {
  for (const auto& row : CutInRows())
    if (row->isStory && !Seen(SceneIdentity(*row))) return row->stage;
  return 0;
}

// Finds the lowest unseen story stage at or above fromStage, whatever the sheet order; 0 means
// none found. With unseen stages 30, 10 and 20 and fromStage 15, next becomes 30, 10 is rejected
// as too low, and 20 replaces 30.
int CutInManager::GetNextStoryCutIn(int fromStage) {
  int next = 0;
  for (const auto& row : CutInRows())
    if (row->isStory && row->stage >= fromStage && (next == 0 || row->stage < next) && !Seen(SceneIdentity(*row)))
      next = row->stage;
  return next;
}

// Replaces markers such as [CN:3] by the word for the nameId of character 3, so "Hi [CN:3]!"
// becomes "Hi Mibo!" if that word is Mibo. Markers whose id is not in the list stay in the text;
// without a LanguageManager, known markers become empty.
std::string CutInManager::ReplaceText(const std::string& text,
                                      const std::vector<std::shared_ptr<const CharacterData>>& characters) {
  if (text.find("[CN:") == std::string::npos) return text;
  std::string out = text;
  for (const auto& character : characters) {
    const std::string marker = platform::Format("[CN:{0}]", character->id);
    std::string name;
    if (LanguageManager::ExistsInstance()) name = LanguageManager::Instance()->getWord(character->nameId);
    // The search resumes behind the inserted name, so a name that itself contained the marker
    // could not make the loop run forever.
    for (std::size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + name.size()))
      out.replace(at, marker.size(), name);
    if (out.find("[CN:") == std::string::npos) break;
  }
  return out;
}

// ---- the scene component ----

bool CutInManager::IsAlbum() const {
  const auto& hooks = CutInHooks::Get();
  return hooks.isAlbumOpen && hooks.isAlbumOpen();
}

std::string CutInManager::Word(int id) const {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(id) : std::string();
}

// Row ids go through getCharacterId before they are compared with the sheet's ids. A negative or
// unknown id gives null, which callers must expect.
std::shared_ptr<const CharacterData> CutInManager::Resolve(int id) const {
  if (id < 0) return nullptr;
  const int resolved = CutInBaseData::getCharacterId(id);
  for (const auto& character : characterList)
    if (character->id == resolved) return character;
  return nullptr;
}

void CutInManager::Start() {
  for (int i = 0; i < 2; ++i) {
    if (Animator* window = serifWindowAnimatorArray[i].Get()) {
      // The receiver is fetched here because EndOfLine needs it to learn when the window has
      // finished closing.
      window->gameObject().SetActive(false);
      serifWindowAnimationEventReceiverArray[i] = window->gameObject().GetComponent<AnimationEventReceiver>();
    }
  }
  auto& sheets = Sheets();
  characterList = sheets.GetBaseDataList<CharacterData>(kCharacterSheet);
  category = LocalCacheManager::Load<CutInCategory>(CategoryTag, CutInCategory::BeginStage);
  const int categoryValue = static_cast<int>(category);
  if (LocalCacheManager::Exists(StageTag)) {
    const int stage = LocalCacheManager::Load<int>(StageTag);
    // The tag is removed once read. If it stayed, a later scene started by category alone would
    // find it and be narrowed to this old stage.
    LocalCacheManager::Remove(StageTag);
    for (const auto& row : CutInRows())
      if (row->category == categoryValue && row->stage == stage) stageRows.push_back(row);
  } else if (LocalCacheManager::Exists(QuestTag)) {
    const int quest = LocalCacheManager::Load<int>(QuestTag);
    LocalCacheManager::Remove(QuestTag);
    for (const auto& row : QuestRows())
      if (row->category == categoryValue && row->questId == quest) scenarioDataList.push_back(row);
  } else {
    for (const auto& row : CutInRows())
      if (row->category == categoryValue) stageRows.push_back(row);
  }
  // Stage rows are also kept in their own list, because NextAction builds the seen key from the
  // first of them.
  for (const auto& row : stageRows) scenarioDataList.push_back(row);

  // Looks up the template path of each character before the first row plays, so UpdateSide can
  // find it by id. An id that appears in several rows is resolved once.
  for (const auto& row : scenarioDataList) {
    for (int id : {row->getCharcterIdLeft(), row->getCharacterIdRight()}) {
      if (id <= 0 || characterTemplates.count(id)) continue;
      if (auto character = Resolve(id))
        characterTemplates[id] = platform::Format(TemplatePathFormat, character->templateName);
    }
  }

  if (!IsAlbum()) {
    const auto& hooks = CutInHooks::Get();
    const bool boss = category == CutInCategory::BeginBoss || category == CutInCategory::BeginBossExtra;
    // Boss openings shift the camera to +CameraOffsetX, the other categories to -CameraOffsetX.
    // Album replays leave the camera where it is.
    if (hooks.moveCameraX) hooks.moveCameraX(boss ? CameraOffsetX : -CameraOffsetX, CameraMoveSeconds);
    if (IsTutorial()) SetAnimatorBool(hooks.heroSpriteAnimator, "Talk", true);
  }
}

void CutInManager::Update() {
  if (firstFrame_) {
    firstFrame_ = false;
    // The orientation checker reports on its first frame, before this; when it has not (no checker in the
    // scene), the screen's shape stands in, since figures are placed under the pivot of the recorded layout.
    if (currentDeviceOrientation < 0)
      currentDeviceOrientation = platform::Screen::Width() >= platform::Screen::Height() ? 0 : 1;
    if (scenarioDataList.empty()) {
      // With no rows NextAction goes straight to its ending, so the caller's callback still runs
      // and the game is not left waiting.
      NextAction();
      return;
    }
    if (IsTutorial() && !IsAlbum())
      SceneTimerExtensions::CallWaitForRealTimeSeconds(this, TutorialStartSeconds, [this] { BeginAction(0); });
    else
      BeginAction(0);
    return;
  }
  if (updateAction) updateAction();
}

// Figures are updated before the text is examined, so a row without text can still bring in or
// animate a figure; it then moves on by tap or timer. The left character speaks if it resolves,
// otherwise the right one.
void CutInManager::BeginAction(int index) {
  const CutInBaseData& row = *scenarioDataList[static_cast<std::size_t>(index)];
  const bool entered = UpdateCharacters(row);
  if (Word(row.textId).empty()) {
    SetClickAction([](Action next) { next(); });
    return;
  }
  auto speaker = Resolve(row.characterIdLeft);
  if (!speaker) speaker = Resolve(row.characterIdRight);
  if (!speaker) {
    // A line nobody speaks is a data fault: it is passed over like a silent row.
    platform::Log::Warning(platform::Format("Story row {0} has a text but no speaking character", row.id));
    SetClickAction([](Action next) { next(); });
    return;
  }
  PlayLine(row, *speaker, entered);
}

bool CutInManager::UpdateCharacters(const CutInBaseData& row) {
  if (UpdateSide(LeftSide(), row.characterIdLeft, row.characterAnimationLeft)) return true;
  return UpdateSide(RightSide(), row.characterIdRight, row.characterAnimationRight);
}

// Creates a figure only when the side is empty; replacing one relies on NextAction having sent the
// old figure away first. Returns true just for a new figure, which makes PlayLine wait for the
// fade, while the row's animation is triggered on new and standing figures alike.
bool CutInManager::UpdateSide(Side side, int id, const std::string& animation) {
  bool entered = false;
  auto character = Resolve(id);
  if (character && !side.shown->Get()) {
    const std::string& path = characterTemplates[CutInBaseData::getCharacterId(id)];
    Transform* pivot = (*side.pivots)[static_cast<std::size_t>(PivotIndex())].Get();
    if (GameObject* figure = platform::Resources::Instantiate(path, pivot)) {
      *side.shown = &figure->transform();
      *side.templatePath = path;
      RestartAnimators(*side.pivotAnimators);
      entered = true;
    }
  }
  if (Transform* shown = side.shown->Get(); shown && !animation.empty()) FireFigureTrigger(*shown, animation);
  return entered;
}

// Copies what it needs out of the row and speaker, since the play lambda may run after the fade,
// when those references need not be valid.
void CutInManager::PlayLine(const CutInBaseData& row, const CharacterData& speaker, bool entered) {
  const int serial = ++lineSerial_;
  const int speakerId = speaker.id;
  const int nameId = speaker.nameId;
  const std::string seName = row.seName;
  const int textId = row.textId;
  auto play = [this, serial, speakerId, nameId, seName, textId] {
    if (IsTutorial() && !IsAlbum()) {
      if (speakerId == 1) SetAnimatorBool(CutInHooks::Get().heroSpriteAnimator, "Talking", true);
      if (speakerId == 2) SetAnimatorBool(CutInHooks::Get().miboAnimator, "Talking", true);
    }
    if (!seName.empty() && SoundManager::ExistsInstance())
      SoundManager::Instance()->PlayVoice(platform::Format("Sounds/VOICE/{0}", seName), 0, 1.0f, 1.0f);
    SetWindowsActive(true);
    const std::string name = Word(nameId);
    for (const auto& text : nameTextArray)
      if (text.Get()) text->SetText(name);
    const std::string line = ReplaceText(Word(textId), characterList);
    auto endLine = [this, serial] {
      // Lets one call per line through. If the line has serial 5, the first call raises
      // lineSerial_ to 6, so a second text reporting its end, or a late call from an older line,
      // no longer matches and is ignored.
      if (serial != lineSerial_) return;
      ++lineSerial_;  // once per line
      changeDeviceOrientationAction = {};
      SetClickAction([this](Action next) { EndOfLine(std::move(next)); });
    };
    bool typing = false;
    for (const auto& ref : serifTextArray) {
      TextWithCaptionSpeed* text = ref.Get();
      if (!text) continue;
      if (text->gameObject().activeInHierarchy()) {
        typing = true;
        text->BeginChangingCaption(line, CharacterIntervalSeconds, endLine);
      } else {
        // A text in an inactive layout is completed at once and gets no end callback, so it shows
        // the full line if the device is turned.
        text->BeginChangingCaption(line, CharacterIntervalSeconds);
        text->ImmidiateEnd();
        text->SetText(line);
      }
    }
    // Used if the device turns while the line is typing: the window that is now active jumps to
    // its open state and the running captions are completed.
    changeDeviceOrientationAction = [this] {
      TriggerActiveWindows("ImmediateOpen");
      for (const auto& ref : serifTextArray)
        if (TextWithCaptionSpeed* text = ref.Get(); text && text->IsChangingCaption()) text->ImmidiateEnd();
    };
    // With no active text there is nothing that would report the end, so the line is ended here to
    // keep the chain going.
    if (!typing) endLine();
  };
  if (entered)
    SceneTimerExtensions::CallWaitForRealTimeSeconds(this, characterFadeTime, play);
  else
    play();
}

// Keeps the window open when the next row also has text. Otherwise it clears the texts, closes the
// windows, and calls next when the closing event arrives.
void CutInManager::EndOfLine(Action next) {
  if (IsTutorial() && !IsAlbum()) SetAnimatorBool(CutInHooks::Get().heroSpriteAnimator, "Talking", false);
  if (HasNextRow() && !Word(scenarioDataList[static_cast<std::size_t>(currentIndex + 1)]->textId).empty()) {
    changeDeviceOrientationAction = {};
    next();
    return;
  }
  // If the device turns during closing, the window that becomes active has to be told to close as
  // well, or the awaited event might not come.
  changeDeviceOrientationAction = [this] { TriggerActiveWindows("Close"); };
  for (const auto& ref : serifTextArray)
    if (ref.Get()) {
      ref->BeginChangingCaption(std::string(), CharacterIntervalSeconds);
      ref->ImmidiateEnd();
      ref->SetText(std::string());
    }
  bool anyActive = false;
  for (const auto& ref : serifWindowAnimatorArray)
    if (ref.Get() && ref->gameObject().activeInHierarchy()) anyActive = true;
  // Shared by the copies of onClosed registered on both receivers, so that next runs once even if
  // both windows report.
  auto closed = std::make_shared<bool>(false);
  auto onClosed = [this, closed, next] {
    if (*closed) return;
    *closed = true;
    changeDeviceOrientationAction = {};
    SetWindowsActive(false);
    for (auto [index, id] : closeListeners_)
      if (auto* receiver = serifWindowAnimationEventReceiverArray[static_cast<std::size_t>(index)].Get())
        receiver->onEvent1.RemoveListener(id);
    closeListeners_.clear();
    next();
  };
  // No active window means no closing event to wait for.
  if (!anyActive) {
    onClosed();
    return;
  }
  // Listeners are added before the trigger, so the closing event cannot come before anyone
  // listens.
  for (int i = 0; i < 2; ++i)
    if (auto* receiver = serifWindowAnimationEventReceiverArray[static_cast<std::size_t>(i)].Get())
      closeListeners_.emplace_back(i, receiver->onEvent1.AddListener(onClosed));
  TriggerActiveWindows("Close");
}

void CutInManager::SetClickAction(ClickAction action) {
  if (isSkip) {
    Skip();
    return;
  }
  if (HasNextRow() && scenarioDataList[static_cast<std::size_t>(currentIndex + 1)]->autoNext > -0.5f) {
    const float wait = scenarioDataList[static_cast<std::size_t>(currentIndex + 1)]->autoNext;
    SceneTimerExtensions::CallWaitForRealTimeSeconds(this, wait, [this, action] {
      clickAction = action;
      DoClickAction();
    });
    return;
  }
  clickAction = std::move(action);
  // Waiting one frame keeps a press made in the current frame from counting as the tap for this
  // row.
  SceneTimerExtensions::CallWaitForOneFrame(this, [this] {
    updateAction = [this] { WaitTap(); };
    for (const auto& icon : nextIconArray)
      if (icon.Get()) icon->SetActive(true);
  });
}

void CutInManager::WaitTap() {
  if (isSkip) {
    Skip();
    return;
  }
  if (!platform::Input::GetMouseButtonDown(0)) return;
  if (auto* events = platform::EventSystem::current()) {
    platform::PointerEventData data;
    data.position = platform::Input::MousePosition();
    std::vector<platform::RaycastResult> results;
    events->RaycastAll(data, results);
    // A press on an object whose name contains "SkipButton" is not taken as a tap to advance.
    for (const auto& hit : results)
      if (hit.gameObject && hit.gameObject->name().find("SkipButton") != std::string::npos) return;
  }
  DoClickAction();
}

void CutInManager::DoClickAction() {
  for (const auto& icon : nextIconArray)
    if (icon.Get()) icon->SetActive(false);
  updateAction = {};
  // Works on a copy, because the continuation passed to it assigns clickAction. An empty action
  // simply goes on to the next row.
  ClickAction action = clickAction ? clickAction : ClickAction([](Action next) { next(); });
  action([this] {
    clickAction = [](Action next) { next(); };
    NextAction();
  });
}

void CutInManager::Skip() {
  // With the index at the row count, NextAction's increment lands past the end and takes the
  // ending branch, so a skipped scene is recorded and cleaned up like a finished one.
  currentIndex = static_cast<int>(scenarioDataList.size());
  DoClickAction();
}

void CutInManager::Leave(Side side) {
  Transform* shown = side.shown->Get();
  if (!shown) return;
  for (const auto& ref : *side.pivotAnimators)
    if (ref.Get() && ref->gameObject().activeInHierarchy()) ref->SetTrigger("Hide");
  // Path and reference are cleared at once, though the object lives on until the fade is over. A
  // device turn then does not recreate the leaving figure, and the side counts as empty for the
  // next one.
  side.templatePath->clear();
  *side.shown = nullptr;
  Ref<GameObject> figure = &shown->gameObject();
  SceneTimerExtensions::CallWaitForRealTimeSeconds(this, characterFadeTime, [figure] {
    if (GameObject* object = figure.Get()) platform::Destroy(object);
  });
}

// A negative id empties the side. Otherwise the figure is recognised by its object name, template
// name plus "(Clone)"; an id that does not resolve leaves it standing.
bool CutInManager::LeaveIfReplaced(Side side, int id) {
  Transform* shown = side.shown->Get();
  if (!shown) return false;
  bool leaves = id < 0;
  if (!leaves) {
    if (auto character = Resolve(id))
      leaves = shown->gameObject().name().find(character->templateName + "(Clone)") == std::string::npos;
  }
  if (leaves) Leave(side);
  return leaves;
}

bool CutInManager::LeaveAll() {
  // Read before the Leave calls, which clear both references.
  const bool any = characterLeftTransform.Get() || characterRightTransform.Get();
  Leave(LeftSide());
  Leave(RightSide());
  return any;
}

void CutInManager::NextAction() {
  ++currentIndex;
  if (currentIndex < static_cast<int>(scenarioDataList.size())) {
    const CutInBaseData& row = *scenarioDataList[static_cast<std::size_t>(currentIndex)];
    const bool left = LeaveIfReplaced(LeftSide(), row.characterIdLeft);
    const bool right = LeaveIfReplaced(RightSide(), row.characterIdRight);
    const int index = currentIndex;
    if (left || right)
      SceneTimerExtensions::CallWaitForRealTimeSeconds(this, characterFadeTime, [this, index] { BeginAction(index); });
    else
      BeginAction(index);
    return;
  }
  if (IsAlbum()) {
    LeaveAll();
    SceneTimerExtensions::CallWaitForRealTimeSeconds(this, characterFadeTime, [] {
      if (auto callback = LocalCacheManager::Load<Action>(CallbackTag, Action())) callback();
    });
    return;
  }
  // Reached outside the album only, so replays there change neither the seen list nor
  // watchingCutInFirstId.
  if (!stageRows.empty()) {
    GameData& data = GameDataManager::GameData();
    if (!data.showedCutInList) data.showedCutInList.emplace();
    const std::string identity = SceneIdentity(*stageRows.front());
    if (!Seen(identity)) data.showedCutInList->push_back(identity);
    data.watchingCutInFirstId = 0;
  }
  LeaveAll();
  if (IsTutorial()) SetAnimatorBool(CutInHooks::Get().heroSpriteAnimator, "Talk", false);
  if (MainScenePresent()) TriggerHidableUI("Show");
  SceneTimerExtensions::CallWaitForRealTimeSeconds(this, characterFadeTime, [this] {
    const auto& hooks = CutInHooks::Get();
    if (hooks.moveCameraToDefault) hooks.moveCameraToDefault(CameraMoveSeconds, [] {});
    // The ending is driven by this timer and not by the camera's done callback, which is empty.
    // Without a camera hook the wait is 0.
    SceneTimerExtensions::CallWaitForRealTimeSeconds(this, hooks.moveCameraToDefault ? CameraMoveSeconds : 0, [] {
      if (auto callback = LocalCacheManager::Load<Action>(CallbackTag, Action())) callback();
      DialogManager::HideDialog();
      platform::Time::SetTimeScale(1);
      if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->UnloadScene(GameScenes::CutIn);
    });
  });
}

void CutInManager::TriggerActiveWindows(const std::string& trigger) {
  for (const auto& ref : serifWindowAnimatorArray)
    if (ref.Get() && ref->gameObject().activeInHierarchy()) ref->SetTrigger(trigger);
}

void CutInManager::SetWindowsActive(bool active) {
  for (const auto& ref : serifWindowAnimatorArray)
    if (ref.Get()) ref->gameObject().SetActive(active);
}

// Maps both portrait values to 1 and both landscape values to 0, and ignores the rest. The first
// report merely records the layout; later changes rebuild the figures under the new pivots.
void CutInManager::OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation) {
  using platform::DeviceOrientation;
  int index;
  switch (deviceOrientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown:
      index = 1;
      break;
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
      index = 0;
      break;
    default:
      return;
  }
  if (currentDeviceOrientation < 0) {
    currentDeviceOrientation = index;
    return;
  }
  if (index == currentDeviceOrientation) return;
  const auto old = static_cast<std::size_t>(currentDeviceOrientation);
  currentDeviceOrientation = index;
  for (Side side : {LeftSide(), RightSide()}) {
    // An empty path means no figure is standing on this side.
    if (side.templatePath->empty()) continue;
    if (Transform* oldPivot = (*side.pivots)[old].Get(); oldPivot && oldPivot->childCount() > 0)
      platform::Destroy(&oldPivot->GetChild(0)->gameObject());
    Transform* pivot = (*side.pivots)[static_cast<std::size_t>(index)].Get();
    GameObject* figure = platform::Resources::Instantiate(*side.templatePath, pivot);
    *side.shown = figure ? &figure->transform() : nullptr;
  }
  if (changeDeviceOrientationAction) {
    // Moved out before the call, because the action may lead to code that clears or replaces the
    // member while it is still running.
    Action action = std::move(changeDeviceOrientationAction);
    changeDeviceOrientationAction = {};
    action();
  }
  // TriggerHidableUI reached just the animators active at the time, so the UI of the new layout
  // has to be hidden here too.
  if (!IsAlbum() && MainScenePresent()) {
    const auto& hooks = CutInHooks::Get();
    if (hooks.hidableUIAnimators) {
      auto animators = hooks.hidableUIAnimators();
      if (static_cast<std::size_t>(index) < animators.size() && animators[static_cast<std::size_t>(index)])
        animators[static_cast<std::size_t>(index)]->SetTrigger("ImmediateHide");
    }
  }
}

}  // namespace qv
