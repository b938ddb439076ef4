/*
 * Builds the small message dialogs and connects their buttons to their managers. ShowDialog hands
 * a scene to DialogScene, in some cases with a step that first puts the request's data in
 * LocalCacheManager. The scene's build function then makes the windows, adds the manager and wires
 * the buttons, and the manager's OnClosed finishes through FinishClosing. Callbacks and errors
 * travel from the request to the dialog only through the cache, so their tags must be written
 * before the scene needs them. The save-failed and load-failed notices share one scene, and the
 * presence of StartOverTag picks between them.
 */
#include "presentation/dialogs/SmallDialogs.h"

#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/title/SupportMail.h"

namespace qv {

using namespace qv::platform;

namespace {

// Keeps a list's content as tall as its one text wrapped to the list's width, so the list scrolls through all of it.
class ContentFitsText final : public Component {
 public:
  Ref<Text> text;
  void LateUpdate() override {
    // The text is assigned after the component has been added, so an empty reference is passed
    // over.
    if (!text) return;
    auto* content = GetComponent<RectTransform>();
    const float height = text->preferredHeight();
    // The text is stretched over the content, so the content's width decides the wrapping and the
    // measured height flows back into the content. This is checked every frame because a new width
    // changes the number of lines; an unchanged height is not set again.
    if (content->sizeDelta().y != height) content->SetSizeDelta({content->sizeDelta().x, height});
  }
};

// Texts of the kit (shared by every dialog).
constexpr int kCloseId = 71001;
constexpr int kOkId = 71004;
// Texts of these dialogs.
constexpr int kEndCardTitleId = 26101, kEndCardBodyId = 26102;
constexpr int kFailedTitleId = 26111, kFailedBodyId = 26112;
constexpr int kCreditTitleId = 26121, kCreditBodyId = 26122;
constexpr int kExitTitleId = 26131, kExitBodyId = 26132, kExitQuitId = 26133, kExitStayId = 26134;
// kContactId labels the mail button of both the save-failed and the load-failed notice.
constexpr int kSaveFailedTitleId = 26141, kSaveFailedBodyId = 26142, kContactId = 26015;
constexpr int kLoadFailedTitleId = 26151, kLoadFailedBodyId = 26152, kStartOverId = 26153, kLaterId = 26154;

// Puts a manager of type T on a new object and attaches it to the view. The button actions capture
// the returned plain pointer, so the manager has to live as long as its buttons can be pressed.
template <class T>
T* AddManager(const DialogKit::DialogView& view, const char* name) {
  auto* dialog = GameObject::Create(name)->AddComponent<T>();
  DialogKit::Attach(view, *dialog);
  return dialog;
}

// Adds the action to the button of that name in every window of the view, so it works in whichever
// window is showing. A window without such a button is passed over, so a misspelt name gives no
// error here.
template <class F>
void OnButton(const DialogKit::DialogView& view, const std::string& name, F action) {
  for (const auto& window : view.windows)
    if (Button* button = window.Find(name)) button->onClick().AddListener(action);
}

// Closes by the same route as the back key: the action that the dialog registered is popped from
// the stack. Without a back button manager nothing happens.
void PopBackAction() {
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->PopAction();
}

}  // namespace

// ---- end card ----

void EndCardDialogManager::ShowDialog() { DialogScene::Show(GameScenes::EndCardDialog); }

void EndCardDialogManager::OnClosed() { FinishClosing(GameScenes::EndCardDialog); }

void BuildEndCardDialog(Scene) {
  using namespace DialogKit;
  // The button name given here must match the one passed to OnButton below, or the manager's
  // handler is not attached.
  DialogView view = Build({.name = "EndCardDialog",
                           .title = UiWord(kEndCardTitleId),
                           .body = UiWord(kEndCardBodyId),
                           .buttons = {{"CloseButton", UiWord(kOkId), ButtonRole::Close}},
                           .landscapeSize = {760, 460},
                           .portraitSize = {580, 620}});
  auto* dialog = AddManager<EndCardDialogManager>(view, "EndCardDialogManager");
  OnButton(view, "CloseButton", [dialog] { dialog->OnCloseButton(); });
}

// ---- failure ----

std::function<void()>& FailedDialogManager::ShowInterstitialHook() {
  // One hook serves the whole program. It is returned by reference so that it can be assigned
  // through this function, and it stays empty until then.
  static std::function<void()> hook;
  return hook;
}

void FailedDialogManager::ShowDialog(std::function<void()> callback) {
  // Each request keeps its own callback: it is stored only when its turn comes.
  DialogScene::Show(GameScenes::FailedDialog, [callback = std::move(callback)] {
    // An empty callback is stored as one that does nothing, which also replaces the callback an
    // earlier failure left under this tag.
    LocalCacheManager::Save(CallbackTag, callback ? callback : std::function<void()>([] {}));
  });
}

// The back action is registered here and not in Start, so it is already on the stack when Start
// runs the advertisement hook.
void FailedDialogManager::Awake() {
  RegisterBackAction();
  // With no voices listed or no sound manager the dialog opens silently.
  if (!voiceList.empty() && SoundManager::ExistsInstance())
    SoundManager::Instance()->PlayVoice(ListExtensions::RandomChoose(voiceList), 0, 1.0f, 1.0f);
}

void FailedDialogManager::Start() {
  // The first call fetches the hook and the second pair of brackets runs it. Running an empty
  // std::function would throw, hence the test.
  if (ShowInterstitialHook())
    ShowInterstitialHook()();
  else
    Log::Info("Interstitial advertisements are not wired yet");
}

void FailedDialogManager::OnCloseButton() { PopBackAction(); }

void FailedDialogManager::OnClosed() {
  // The step captures nothing of the dialog, so it does not depend on the manager still existing
  // when it runs. The callback comes from the cache, with an empty function as the default.
  FinishClosing(GameScenes::FailedDialog, [] {
    auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
    if (callback) callback();
  });
}

void BuildFailedDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "FailedDialog",
                           .title = UiWord(kFailedTitleId),
                           .body = UiWord(kFailedBodyId),
                           .buttons = {{"CloseButton", UiWord(kOkId), ButtonRole::Close}},
                           .landscapeSize = {720, 420},
                           .portraitSize = {560, 560}});
  auto* dialog = AddManager<FailedDialogManager>(view, "FailedDialogManager");
  dialog->voiceList = {std::string(SoundPaths::Voice140), std::string(SoundPaths::Voice141),
                       std::string(SoundPaths::Voice142)};
  OnButton(view, "CloseButton", [dialog] { dialog->OnCloseButton(); });
}

// ---- credits ----

const std::vector<CreditDialogManager::Credit>& CreditDialogManager::Credits() {
  // Built on the first call and then shared. The fields point to string literals, so they stay
  // valid for the whole run.
  static const std::vector<Credit> credits = {
      {"SDL2, SDL2_image, SDL2_mixer, SDL2_ttf", "zlib License"},
      {"Box2D", "MIT License"},
      {"OpenSSL (libcrypto)", "Apache License 2.0"},
      {"zlib", "zlib License"},
      {"pugixml", "MIT License"},
      {"JSON for Modern C++ (nlohmann/json)", "MIT License"},
      {"{fmt}", "MIT License"},
      {"spdlog", "MIT License"},
      {"CLI11", "BSD 3-Clause License"},
      {"SQLite", "Public Domain"},
      {"Noto Sans CJK", "SIL Open Font License 1.1"},
      {"DejaVu Fonts", "Bitstream Vera Fonts License (free)"},
  };
  return credits;
}

void CreditDialogManager::ShowDialog() { DialogScene::Show(GameScenes::CreditDialog); }

void CreditDialogManager::OnCloseButton() { PopBackAction(); }

void CreditDialogManager::OnClosed() { FinishClosing(GameScenes::CreditDialog); }

void BuildCreditDialog(Scene) {
  using namespace DialogKit;
  // withList asks the kit for the list area that the loop below fills.
  DialogView view = Build({.name = "CreditDialog",
                           .title = UiWord(kCreditTitleId),
                           .body = UiWord(kCreditBodyId),
                           .withList = true,
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .withCloseCross = false,
                           .landscapeSize = {820, 560},
                           .portraitSize = {580, 900}});
  // One string serves every window. Each entry is the name, its licence in a muted colour on the
  // next line and then a blank line: "Box2D", "MIT License", blank.
  std::string list;
  for (const auto& credit : CreditDialogManager::Credits())
    list += std::string(credit.name) + "\n<color=#7a6a88>" + credit.licence + "</color>\n\n";
  for (const auto& window : view.windows) {
    if (!window.listContent) continue;
    Text* text = AddText(window.listContent->transform(), "CreditList", list, 24, kBodyColor);
    text->SetAlignment(TextAnchor::UpperCenter);
    // Overflow keeps lines beyond the text's box visible; the box has the right height only after
    // ContentFitsText has run.
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    text->rectTransform()->Stretch();
    // The component sits on the content object itself because it resizes the RectTransform of its
    // own object.
    window.listContent->gameObject().AddComponent<ContentFitsText>()->text = text;
  }
  auto* dialog = AddManager<CreditDialogManager>(view, "CreditDialogManager");
  OnButton(view, "CloseButton", [dialog] { dialog->OnCloseButton(); });
}

// ---- exit confirmation ----

void ApplicationExitConfirmDialogManager::ShowDialog() {
  // The empty second argument means that this dialog has no data to store before it shows.
  DialogScene::Show(GameScenes::ApplicationExitConfirmDialog, {}, DialogCategory::Other, SceneType::ManualUnloadOnly);
}

// Closing is not started here, so this button does not lead to OnClosed by itself.
void ApplicationExitConfirmDialogManager::OnExit() { Application::Quit(); }

void ApplicationExitConfirmDialogManager::OnHide() { PopBackAction(); }

void ApplicationExitConfirmDialogManager::OnClosed() { FinishClosing(GameScenes::ApplicationExitConfirmDialog); }

void BuildApplicationExitConfirmDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "ApplicationExitConfirmDialog",
                           .title = UiWord(kExitTitleId),
                           .body = UiWord(kExitBodyId),
                           .buttons = {{"StayButton", UiWord(kExitStayId), ButtonRole::No},
                                       {"QuitButton", UiWord(kExitQuitId), ButtonRole::Yes}},
                           .landscapeSize = {720, 400},
                           .portraitSize = {560, 520}});
  auto* dialog = AddManager<ApplicationExitConfirmDialogManager>(view, "ApplicationExitConfirmDialogManager");
  OnButton(view, "StayButton", [dialog] { dialog->OnHide(); });
  OnButton(view, "QuitButton", [dialog] { dialog->OnExit(); });
}

// ---- save failed ----

void SaveFailedDialogManager::ShowDialog(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup) {
  // A save that fails while the game shuts down (or before its scenes exist) has no screen to tell.
  if (!TransitionManager::ExistsInstance()) return;
  // The two pointers are captured by value, which keeps the exceptions alive while the request
  // waits for its turn.
  DialogScene::Show(GameScenes::SaveFailedDialog, [exceptionMain, exceptionBackup] {
    // A start-over action left in the cache would make BuildSaveFailedDialog show the load-failed
    // notice instead, so it is removed first.
    LocalCacheManager::Remove(LoadFailedDialogManager::StartOverTag);
    LocalCacheManager::Save(ExceptionMainTag, exceptionMain);
    LocalCacheManager::Save(ExceptionBackupTag, exceptionBackup);
  });
}

void SaveFailedDialogManager::OnOpenMailer() {
  // An error that is not in the cache is passed as null. Loading leaves both tags in place, so the
  // mail can be opened again with the same errors.
  SupportMail::SendFromSaveFailed(LocalCacheManager::Load<std::exception_ptr>(ExceptionMainTag, nullptr),
                                  LocalCacheManager::Load<std::exception_ptr>(ExceptionBackupTag, nullptr));
}

void SaveFailedDialogManager::OnClosed() { FinishClosing(GameScenes::SaveFailedDialog); }

// ---- load failed (shown in the save-failed dialog's scene) ----

void LoadFailedDialogManager::ShowDialog(std::function<void()> startOver) {
  DialogScene::Show(GameScenes::SaveFailedDialog, [startOver = std::move(startOver)] {
    // The stored tag is what makes BuildSaveFailedDialog choose this notice, so something is
    // stored even for an empty startOver: an action that does nothing.
    LocalCacheManager::Save(StartOverTag, startOver ? startOver : std::function<void()>([] {}));
  });
}

// This notice is given no write errors, so both are null.
void LoadFailedDialogManager::OnOpenMailer() { SupportMail::SendFromSaveFailed(nullptr, nullptr); }

void LoadFailedDialogManager::OnClosed() {
  // The answer is copied now, because the step below runs later and should not reach into the
  // dialog.
  bool startOver = isYes;
  FinishClosing(GameScenes::SaveFailedDialog, [startOver] {
    auto action = LocalCacheManager::Load<std::function<void()>>(StartOverTag, {});
    // The tag goes whatever the answer was, so the next save-failed notice is not mistaken for
    // this one. It goes before the action runs; if it went afterwards, a tag stored by the action
    // itself would be lost. The local copy keeps the action callable.
    LocalCacheManager::Remove(StartOverTag);
    if (startOver && action) action();
  });
}

void BuildSaveFailedDialog(Scene) {
  using namespace DialogKit;
  // The choice is made once, while the scene is built. Each branch adds its own manager type,
  // because the two close differently: only the load-failed manager reads and removes the
  // start-over action.
  if (LocalCacheManager::Exists(LoadFailedDialogManager::StartOverTag)) {
    DialogView view = Build({.name = "LoadFailedDialog",
                             .title = UiWord(kLoadFailedTitleId),
                             .body = UiWord(kLoadFailedBodyId),
                             .buttons = {{"LaterButton", UiWord(kLaterId), ButtonRole::No},
                                         {"MailButton", UiWord(kContactId), ButtonRole::Other},
                                         {"StartOverButton", UiWord(kStartOverId), ButtonRole::Destructive}},
                             .landscapeSize = {860, 480},
                             .portraitSize = {600, 700}});
    auto* dialog = AddManager<LoadFailedDialogManager>(view, "LoadFailedDialogManager");
    OnButton(view, "LaterButton", [dialog] { dialog->OnLater(); });
    OnButton(view, "MailButton", [dialog] { dialog->OnOpenMailer(); });
    // This only gives the answer; the start-over action itself waits until OnClosed.
    OnButton(view, "StartOverButton", [dialog] { dialog->OnStartOver(); });
    return;
  }
  DialogView view = Build({.name = "SaveFailedDialog",
                           .title = UiWord(kSaveFailedTitleId),
                           .body = UiWord(kSaveFailedBodyId),
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close},
                                       {"MailButton", UiWord(kContactId), ButtonRole::Other}},
                           .landscapeSize = {820, 460},
                           .portraitSize = {600, 660}});
  auto* dialog = AddManager<SaveFailedDialogManager>(view, "SaveFailedDialogManager");
  OnButton(view, "CloseButton", [dialog] { dialog->OnCloseButton(); });
  OnButton(view, "MailButton", [dialog] { dialog->OnOpenMailer(); });
}

// ---- debug option ----

void DebugOptionButton::Awake() {
  // The component's own object is switched off, and the separately assigned button as well when
  // there is one.
  gameObject().SetActive(false);
  if (debugButton) debugButton->SetActive(false);
}

void BuildDebugOption(Scene) { GameObject::Create("DebugOptionManager")->AddComponent<DebugOptionManager>(); }

}  // namespace qv
