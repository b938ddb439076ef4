/*
 * Runs the data-transfer dialog and builds its landscape and portrait windows. One manager drives
 * both windows: the orientation picks whose fields are read, while results are shown in both.
 * Start opens either the upload or the download side from a flag that ShowDialog leaves in
 * LocalCacheManager. A request raises the input blockers, goes to NCMBRequestManager and comes
 * back in a callback that first checks that the dialog still exists; its end lowers the blockers,
 * closes the dialog or leaves the scene. leaving_ is set once a scene change has begun, and the
 * button handlers then do nothing.
 */
#include "services/transfer/InheritanceDialogManager.h"

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "services/backend/Gs2RequestManager.h"
#include "services/transfer/GiftData.h"
#include "services/transfer/NCMBRequestManager.h"
#include "services/transfer/TransferText.h"

namespace qv {

using namespace platform;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr std::array<Vector2, 2> kSize{Vector2(860, 580), Vector2(600, 860)};
constexpr Color kFieldColor{1, 1, 1};
constexpr Color kFieldEdgeColor{0.78f, 0.74f, 0.84f};
constexpr Color kFailedColor{0.85f, 0.20f, 0.25f};
constexpr Color kBlockerColor{0, 0, 0, 0.25f};
constexpr int kTextSize = 24, kFieldTextSize = 30, kButtonTextSize = 24;
constexpr Vector2 kFieldSize{300, 60}, kButtonSize{220, 64};

// The object id saved after this device's own upload. Upload uses it to choose between a new
// record and an overwrite, and OnDataDownload to refuse the device's own data.
std::string OwnObjectId() {
  return VorelStorageManager::LoadOrDefault<std::string>(VorelStorageFilename::Settings_Data,
                                                         Const::NCMBDataObjectIdTag, "");
}

// Returns null after a warning when the service does not exist. A caller that has raised the
// blockers and keeps the dialog open must lower them then, or the windows stay covered.
NCMBRequestManager* Cloud() {
  if (NCMBRequestManager::ExistsInstance()) return NCMBRequestManager::Instance();
  Log::Warning("no cloud store service: the data transfer cannot run");
  return nullptr;
}

// A tick is a ten-millionth of a second, so a difference of 36,000,000,000 gives 3600 seconds. A
// time that was never set answers 1e18, far beyond the limit, which leaves uploads open.
double SecondsSince(std::int64_t packed) {
  if (packed == PackedDateTime::kNever) return 1e18;
  return static_cast<double>(PackedDateTime::UtcTicks(PackedDateTime::Now()) - PackedDateTime::UtcTicks(packed)) / 1e7;
}

}  // namespace

// One set of links shared by all dialogs, returned by reference so that the functions can be
// installed in place. A link may be empty, so each use tests it first.
InheritanceLinks& InheritanceDialogManager::links() {
  static InheritanceLinks links;
  return links;
}

// The manager is created by BuildInheritanceDialog and not here, so the flag and the callback
// travel through LocalCacheManager: Start reads the first and OnClosed the second.
void InheritanceDialogManager::ShowDialog(bool fromTitle, std::function<void()> callback) {
  DialogScene::Show(GameScenes::InheritanceDialog, [fromTitle, callback = std::move(callback)] {
    LocalCacheManager::Save(FromTitleTag, fromTitle);
    LocalCacheManager::Save(CallbackTag, callback ? callback : std::function<void()>([] {}));
  });
}

// With a limit of 10 days (864000 seconds), 777600 seconds since the last download leave 86400 for
// the text; at exactly 864000 the comparison fails and the answer is empty. Start takes an empty
// answer as no lock.
std::string InheritanceDialogManager::LimitText(double secondsSinceInheritance) {
  if (!(static_cast<double>(Const::InheritanceLimitTime) > secondsSinceInheritance)) return "";
  const float remaining =
      static_cast<float>(static_cast<double>(Const::InheritanceLimitTime) - secondsSinceInheritance);
  const std::string timer = LanguageManager::ExistsInstance()
                                ? LanguageManager::Instance()->ToLocalizedTimerString(remaining, true)
                                : std::to_string(static_cast<long long>(remaining));
  return Format(DialogKit::UiWord(InheritanceLimitFormatId), timer);
}

// Prepares both layouts alike, so that turning the device later needs only a new orientation. The
// download button starts disabled because the code field has to hold a full code first.
void InheritanceDialogManager::Start() {
  const bool fromTitle = LocalCacheManager::Load<bool>(FromTitleTag, false);
  orientation = DialogKit::LayoutIndexForScreen() == DialogKit::kLandscape ? 0 : 1;
  for (std::size_t i = 0; i < 2; ++i) {
    if (auto* panel = uploadPanelArray[i].Get()) panel->SetActive(!fromTitle);
    if (auto* panel = inheritancePanelArray[i].Get()) panel->SetActive(fromTitle);
    if (auto* blocker = graphicRaycasterArray[i].Get()) blocker->SetActive(false);
    if (auto* failed = failedWindowArray[i].Get()) failed->SetActive(false);
    if (auto* button = inheritanceButtonArray[i].Get()) button->SetInteractable(false);
    if (auto* field = codeInputFieldArray[i].Get())
      field->onValueChanged().AddListener([this](const std::string& text) {
        // Typing in either layout's code field switches both download buttons. Only the code's
        // length counts here; OnDataDownload checks the pass as well.
        for (auto& button : inheritanceButtonArray)
          if (button) button->SetInteractable(text.size() == static_cast<std::size_t>(NCMBRequestManager::PassLength));
      });
  }
  const std::string limit = LimitText(SecondsSince(GameDataManager::GameData().lastInheritanceTime));
  for (std::size_t i = 0; i < 2; ++i) {
    if (auto* text = limitTextArray[i].Get()) {
      text->gameObject().SetActive(!limit.empty());
      text->SetText(limit);
    }
    if (auto* button = inheritanceUploadButtonArray[i].Get(); button && !limit.empty()) button->SetInteractable(false);
  }
  RegisterBackAction();
}

void InheritanceDialogManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  DialogManagerParent::OnChangeDeviceOrientation(deviceOrientation);
  // The fields read are those of the layout on screen, which follows the screen's shape.
  orientation = DialogKit::LayoutIndexForScreen() == DialogKit::kLandscape ? 0 : 1;
}

void InheritanceDialogManager::Hide() { DialogManagerParent::Hide(); }

// Covers both layouts at once, so turning the device during a request does not bring up an
// uncovered window.
void InheritanceDialogManager::SetBlockers(bool shown) {
  for (auto& blocker : graphicRaycasterArray)
    if (blocker) blocker->SetActive(shown);
}

// A text holding "PR" anywhere, in capitals, is tried as a gift code; anything else, including the
// code of an earlier upload, starts an upload. The blockers go up before the choice, so the ways
// out of Gift and Upload have to lower them.
void InheritanceDialogManager::OnDataUpload() {
  if (isClosing || leaving_) return;
  SetBlockers(true);
  InputField* field = uploadCodeInputFieldArray[Index()].Get();
  const std::string typed = field ? field->text() : "";
  if (typed.find("PR") != std::string::npos) {
    for (auto& f : uploadCodeInputFieldArray)
      if (f) f->SetText("");
    Gift(typed);
    return;
  }
  Upload();
}

// Sends the data either as a new record or over this device's earlier one. An overwrite keeps the
// object id and with it the pass, which is computed from that id, while the code is drawn anew
// each time.
void InheritanceDialogManager::Upload() {
  NCMBRequestManager* cloud = Cloud();
  if (!cloud) return SetBlockers(false);
  // Has to come before TransferText::Build, so that the main scene's latest state is saved when
  // the text is put together.
  if (links().saveNow) links().saveNow();
  std::string id, password;
  if (Gs2RequestManager::ExistsInstance()) {
    id = Gs2RequestManager::Instance()->Gs2UserId();
    password = Gs2RequestManager::Instance()->Gs2UserPassword();
  }
  const std::string text = TransferText::Build(id, password);
  const std::string own = OwnObjectId();
  Ref<InheritanceDialogManager> self(this);
  if (own.empty()) {
    cloud->NCMBDataUpload(text, [self](NCMBRequestResult result, const std::string& objectId, const std::string& code) {
      if (!self) return;
      if (result == NCMBRequestResult::Succeeded) {
        VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::NCMBDataObjectIdTag, objectId);
        self->ShowUploaded(objectId, code);
      } else {
        Log::Info("Upload Failed...");
      }
      self->SetBlockers(false);
    });
    return;
  }
  cloud->NCMBDataOverwrite(own, text, [self, own](NCMBRequestResult result, const std::string& code) {
    if (!self) return;
    if (result == NCMBRequestResult::Succeeded) {
      self->ShowUploaded(own, code);
    } else {
      // After a failed overwrite the id is forgotten, so the next try creates a new record with an
      // id and a pass of its own.
      VorelStorageManager::Remove(VorelStorageFilename::Settings_Data, Const::NCMBDataObjectIdTag);
      Log::Info("Upload Failed...");
    }
    self->SetBlockers(false);
  });
}

void InheritanceDialogManager::ShowUploaded(const std::string& objectId, const std::string& code) {
  const std::string pass = NCMBRequestManager::ObjectIdToPass(objectId);
  for (auto& field : uploadCodeInputFieldArray)
    if (field) {
      field->SetText(code);
      // Read-only keeps the code from being edited and is also the mark by which ShownCode tells a
      // finished upload from text still being typed.
      field->SetReadOnly(true);
    }
  for (auto& text : passTextArray)
    if (text) text->SetText(pass);
}

std::string InheritanceDialogManager::ShownCode() const {
  const InputField* field = uploadCodeInputFieldArray[Index()].Get();
  return field && field->readOnly() ? field->text() : "";
}

std::string InheritanceDialogManager::ShownPass() const {
  const Text* text = passTextArray[Index()].Get();
  return text ? text->text() : "";
}

// Works in steps, each started by the answer to the one before: find the gift, check its reward,
// take it from the store, hand it out. If one of the first three does not succeed, an ordinary
// upload runs instead, with the blockers still up.
void InheritanceDialogManager::Gift(const std::string& code) {
  NCMBRequestManager* cloud = Cloud();
  if (!cloud) return SetBlockers(false);
  Ref<InheritanceDialogManager> self(this);
  cloud->NCMBGiftDownload(
      code, [self](NCMBRequestResult result, const std::string& giftData, const std::string& objectId) {
        if (!self) return;
        if (result != NCMBRequestResult::Succeeded) return self->Upload();
        // Checked before it is taken: a gift that cannot be handed out stays on the store for the operator to mend.
        const auto reward = ParseGift(giftData);
        if (!reward) {
          Log::Warning("the gift {} holds \"{}\", which no reward grants; it stays untaken", objectId, giftData);
          return self->Upload();
        }
        NCMBRequestManager* cloud = Cloud();
        if (!cloud) return self->SetBlockers(false);
        // The reward is handed out only after the store has confirmed the gift as taken, so a
        // failed answer grants nothing.
        cloud->NCMBGiftComplete(objectId, [self, reward = *reward](NCMBRequestResult taken) {
          if (!self) return;
          if (taken != NCMBRequestResult::Succeeded) return self->Upload();
          // Passed to grantGift as its done function, so the dialog stays covered and open until
          // the reward is handed out. It calls OnClose directly, without the sound of
          // OnCloseButton.
          auto close = [self] {
            if (!self) return;
            self->SetBlockers(false);
            self->OnClose();
          };
          if (links().grantGift)
            links().grantGift(reward.category, reward.value, close);
          else
            close();
        });
      });
}

void InheritanceDialogManager::OnDataDownload() {
  if (isClosing || leaving_) return;
  const InputField* codeField = codeInputFieldArray[Index()].Get();
  const InputField* passField = passInputFieldArray[Index()].Get();
  const auto six = static_cast<std::size_t>(NCMBRequestManager::PassLength);
  // The button is enabled by the code alone, so the pass is checked here too: both must be six
  // characters long before a request is sent.
  if (!codeField || !passField || codeField->text().size() != six || passField->text().size() != six) return;
  NCMBRequestManager* cloud = Cloud();
  if (!cloud) return;
  SetBlockers(true);
  for (auto& failed : failedWindowArray)
    if (failed) failed->SetActive(false);
  Ref<InheritanceDialogManager> self(this);
  cloud->NCMBDataDownload(codeField->text(), passField->text(), Const::InheritanceFilterMinites,
                          [self](NCMBRequestResult result, const std::string& text, const std::string& objectId) {
                            if (!self) return;
                            if (result != NCMBRequestResult::Succeeded)
                              return self->DownloadFailed(Format("Download Failed...{0}", ToString(result)));
                            // A record that this device uploaded itself is refused like a failed
                            // download, before anything is overwritten.
                            if (objectId == OwnObjectId()) return self->DownloadFailed("Download Failed...");
                            self->OverWriteData(text, objectId);
                          });
}

// The common end of a download that did not go through. The message goes to the log only; the
// player sees the fixed text of the failed window.
void InheritanceDialogManager::DownloadFailed(const std::string& message) {
  Log::Info("{}", message);
  SetBlockers(false);
  for (auto& failed : failedWindowArray)
    if (failed) failed->SetActive(true);
}

// The order matters: the text is read first, so malformed text changes nothing; then saving is
// stopped, and only then is the data applied. The account's id and password reach
// Gs2RequestManager through the function handed to Apply.
void InheritanceDialogManager::OverWriteData(const std::string& text, const std::string& objectId) {
  auto content = TransferText::Read(text);
  if (!content) return DownloadFailed("Illegal Data");
  // From here on the main scene (when it runs) must not write its rows over the record that comes in.
  if (links().setNoSave) links().setNoSave();
  const bool stored =
      TransferText::Apply(*content, PackedDateTime::Now(), [](const std::string& id, const std::string& password) {
        if (Gs2RequestManager::ExistsInstance()) Gs2RequestManager::Instance()->OverWriteAccount(id, password);
      });
  if (!stored) return DownloadFailed("Illegal Data");
  // Marked taken only now that the data is applied and saved; a mark that fails is sent at the next start.
  if (NCMBRequestManager* cloud = Cloud())
    cloud->NCMBDataComplete(objectId, [](NCMBRequestResult result) {
      // Captures nothing of the dialog, because the scene is being left while the request runs; a
      // failure here does not undo the download.
      if (result != NCMBRequestResult::Succeeded) Log::Info("DownloadFlag Failed...{}", ToString(result));
    });
  // Set before the fade, so that a button pressed while it runs is ignored. The blockers stay up
  // as well.
  leaving_ = true;
  FadeOutThen([] {
    DialogManager::ResetAll();
    LocalCacheManager::Remove(Const::FirstPlayTag);
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::AssetBundleDownload);
  });
}

// Leads from the upload side to the title scene. The two tags are saved before LoadScene so that
// they are in the cache when that scene starts.
void InheritanceDialogManager::OnTransitionToTitleInheritance() {
  if (isClosing || leaving_) return;
  leaving_ = true;
  FadeOutThen([] {
    LocalCacheManager::Save(Const::FromSettingsTag, true);
    LocalCacheManager::Save(Const::FromInheritanceTag, true);
    DialogManager::ResetAll();
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Title);
  });
}

// Without a FadeManager the function runs at once, so the scene change still happens, only without
// the fade.
void InheritanceDialogManager::FadeOutThen(std::function<void()> then) {
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(kFadeSeconds, std::move(then));
  else
    then();
}

void InheritanceDialogManager::OnCloseButton() {
  if (isClosing || leaving_) return;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::ButtonTouchCancel));
  OnClose();
}

void InheritanceDialogManager::OnClosed() {
  auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
  FinishClosing(GameScenes::InheritanceDialog, std::move(callback));
}

// ---- The scene ----

namespace {

using namespace DialogKit;

Text* Label(Transform& parent, const char* name, const std::string& text, Vector2 at, Vector2 size,
            int textSize = kTextSize, Color color = kBodyColor) {
  Text* label = AddText(parent, name, text, textSize, color);
  label->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  return label;
}

InputField* AddField(Transform& parent, const char* name, Vector2 at, int limit, bool digits, const std::string& hint) {
  Image* edge = UiKit::Box(name, parent, kFieldEdgeColor, true);
  edge->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, kFieldSize);
  Image* inside = UiKit::Box("Inside", edge->transform(), kFieldColor);
  // Stretched anchors with a size of -6 make the fill 6 units smaller than the edge box, 294 by 54
  // for a 300 by 60 field, so a rim of 3 units shows on each side.
  inside->rectTransform()->Place({0, 0}, {1, 1}, {0, 0}, {-6, -6});
  auto* field = edge->gameObject().AddComponent<InputField>();
  field->SetTargetGraphic(edge);
  field->SetCharacterLimit(limit);
  if (digits) field->SetContentType(InputField::ContentType::IntegerNumber);
  Text* shown = AddText(edge->transform(), "Text", "", kFieldTextSize, kBodyColor);
  shown->rectTransform()->Stretch();
  Text* placeholder = AddText(edge->transform(), "Placeholder", hint, kTextSize - 4, UiKit::kHintInk);
  placeholder->rectTransform()->Stretch();
  field->SetTextComponent(shown);
  field->SetPlaceholder(placeholder);
  return field;
}

Button* PanelButton(Transform& parent, const char* name, int textId, ButtonRole role, Vector2 at) {
  Button* button = CaptionButton(parent, name, UiWord(textId), role, kButtonTextSize);
  button->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, kButtonSize);
  return button;
}

GameObject* Panel(Transform& window, const char* name) {
  auto* panel = GameObject::Create(name, &window);
  panel->AddComponent<RectTransform>()->Stretch();
  return panel;
}

}  // namespace

// Builds both windows for a single manager. Each gets an upload and a download panel in the same
// place, and Start leaves one of them active. The array slot is the layout number, which has to
// agree with kSize and Index().
void BuildInheritanceDialog(Scene) {
  using M = InheritanceDialogManager;
  DialogView view = Build({.name = "InheritanceDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::InheritanceDialog)),
                           .buttons = {{"CloseButton", UiWord(M::CloseButtonId), ButtonRole::Close}},
                           .landscapeSize = kSize[kLandscape],
                           .portraitSize = kSize[kPortrait]});
  auto* dialog = GameObject::Create("InheritanceDialogManager")->AddComponent<M>();
  for (int layout : {kLandscape, kPortrait}) {
    const auto i = static_cast<std::size_t>(layout);
    const bool portrait = layout == kPortrait;
    const DialogWindow& w = view.windows[i];
    Transform& window = w.window->transform();
    const float width = kSize[i].x;
    // Rows from the top of the window's middle: the explanation, the code row, the pass row, the lock, the buttons.
    const float top = portrait ? 250 : 160;
    // In landscape the rows sit at 160, 84, 8 and -68 with the buttons at -144; in portrait at
    // 250, 154, 58 and -38 with the buttons at -134.
    const float gap = portrait ? 96 : 76;
    const float labelX = portrait ? -160 : -200, fieldX = portrait ? 80 : 60;

    GameObject* upload = Panel(window, "UploadPanel");
    Transform& up = upload->transform();
    Label(up, "Explanation", UiWord(M::UploadExplanationId), {0, top}, {width - 80, 90});
    Label(up, "CodeLabel", UiWord(M::CodeLabelId), {labelX, top - gap}, {160, 60});
    dialog->uploadCodeInputFieldArray[i] =
        AddField(up, "UploadCodeInputField", {fieldX, top - gap}, M::UploadFieldLimit, false, UiWord(M::CodeHintId));
    Label(up, "PassLabel", UiWord(M::PassLabelId), {labelX, top - 2 * gap}, {160, 60});
    dialog->passTextArray[i] = Label(up, "PassText", "", {fieldX, top - 2 * gap}, kFieldSize, kFieldTextSize);
    dialog->limitTextArray[i] =
        Label(up, "LimitText", "", {0, top - 3 * gap}, {width - 80, 50}, kTextSize - 2, kFailedColor);
    const float buttonsY = top - 4 * gap;
    dialog->inheritanceUploadButtonArray[i] =
        PanelButton(up, "InheritanceUploadButton", M::UploadButtonId, ButtonRole::Yes, {-125, buttonsY});
    Button* toTitle = PanelButton(up, "TitleButton", M::TitleButtonId, ButtonRole::No, {125, buttonsY});
    dialog->uploadPanelArray[i] = upload;

    GameObject* download = Panel(window, "InheritancePanel");
    Transform& down = download->transform();
    Label(down, "Explanation", UiWord(M::DownloadExplanationId), {0, top}, {width - 80, 90});
    Label(down, "CodeLabel", UiWord(M::CodeLabelId), {labelX, top - gap}, {160, 60});
    dialog->codeInputFieldArray[i] =
        AddField(down, "CodeInputField", {fieldX, top - gap}, NCMBRequestManager::PassLength, true, "000000");
    Label(down, "PassLabel", UiWord(M::PassLabelId), {labelX, top - 2 * gap}, {160, 60});
    dialog->passInputFieldArray[i] =
        AddField(down, "PassInputField", {fieldX, top - 2 * gap}, NCMBRequestManager::PassLength, true, "000000");
    Text* failed = Label(down, "FailedWindow", UiWord(M::FailedTextId), {0, top - 3 * gap}, {width - 80, 60},
                         kTextSize - 2, kFailedColor);
    dialog->failedWindowArray[i] = &failed->gameObject();
    dialog->inheritanceButtonArray[i] =
        PanelButton(down, "InheritanceButton", M::DownloadButtonId, ButtonRole::Yes, {0, buttonsY});
    dialog->inheritancePanelArray[i] = download;

    // The input blocker over the whole window while a request runs.
    Image* blocker = UiKit::Box("GraphicRaycaster", window, kBlockerColor, true);
    // Created after both panels so that it lies over their buttons. Start switches it off until a
    // request needs it.
    blocker->rectTransform()->Stretch();
    dialog->graphicRaycasterArray[i] = &blocker->gameObject();

    dialog->inheritanceUploadButtonArray[i]->onClick().AddListener([dialog] { dialog->OnDataUpload(); });
    toTitle->onClick().AddListener([dialog] { dialog->OnTransitionToTitleInheritance(); });
    dialog->inheritanceButtonArray[i]->onClick().AddListener([dialog] { dialog->OnDataDownload(); });
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnCloseButton(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
