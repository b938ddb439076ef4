/*
 * Drives the title screen with injected taps and checks what each one sets off. The fixture puts
 * hooks in place of the asset check, the dialogs and the cache reset; these keep the callbacks
 * they are given, so a test can look at the waiting state first and then answer by calling one.
 * Time passes only through Frames and Seconds, so scene changes need enough of them before the
 * active scene is checked. Flags handed from scene to scene go through the local cache. The last
 * test sets no hooks and walks the whole way from the story to the main scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/story/ScreenFlowFixture.h"
#include "presentation/story/StoryScene.h"
#include "presentation/title/TitleManager.h"
#include "presentation/title/TitleScene.h"

using namespace qv;
using namespace qv::platform;

namespace {

class TitleFlow : public qv::testing::ScreenFlowFixture {
 protected:
  void SetUp() override {
    ScreenFlowFixture::SetUp();
    // The hooks are in place before the launch, so the title finds them from its first frame.
    auto& hooks = TitleManager::hooks();
    // The name arrives as a view and is copied into a string that outlives the call. As long as
    // the string is empty, the title hasn't asked for the asset.
    hooks.existsAsset = [this](std::string_view name) {
      askedAsset = std::string(name);
      return assetsPresent;
    };
    // Keeps the "yes" instead of opening a dialog. Nothing goes on until the test calls it.
    hooks.downloadConfirm = [this](std::function<void()> yes) { confirmYes = std::move(yes); };
    hooks.deleteCacheConfirm = [this](std::function<void()> yes) { deleteYes = std::move(yes); };
    // Both outcomes are kept, and the test picks one by calling it.
    hooks.resetCache = [this](std::function<void()> ok, std::function<void(const std::string&)> failed) {
      resetOk = std::move(ok);
      resetFailed = std::move(failed);
    };
    // The outcome is noted at once, while closing the report is left to the test: the title has to
    // behave differently in between.
    hooks.deleteCacheResult = [this](bool succeeded, std::function<void()> closed) {
      results.push_back(succeeded);
      resultClosed = std::move(closed);
    };
    Launch();
    GoTo(GameScenes::Title);
    title = Find<TitleManager>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // without checking it.
    ASSERT_NE(title, nullptr);
  }
  // A point of the title with no control under it.
  Vector2 OpenGround() const { return {float(Screen::Width()) * 0.5f, float(Screen::Height()) * 0.55f}; }

  // Belongs to the entry made in SetUp. A test that enters the title again has to look up the
  // manager anew, as the logo test does.
  TitleManager* title = nullptr;
  bool assetsPresent = true;
  std::string askedAsset;
  std::function<void()> confirmYes, deleteYes, resetOk, resultClosed;
  std::function<void(const std::string&)> resetFailed;
  std::vector<bool> results;
};

TEST_F(TitleFlow, ATapOnAControlDoesNotStartTheGame) {
  Tap(CentreOf("InheritanceButton"));
  EXPECT_FALSE(title->isTransitioning);
  EXPECT_TRUE(askedAsset.empty());
  // The hits left in the list show that the tap did arrive and found a control, which is why the
  // game didn't start.
  EXPECT_FALSE(title->raycastResults.empty());
}

TEST_F(TitleFlow, WithTheDataPresentATapStartsTheGame) {
  Tap(OpenGround());
  EXPECT_EQ(askedAsset, TitleManager::CharacterDataAssetName);
  EXPECT_TRUE(title->isTransitioning);
  EXPECT_TRUE(title->touchEffect->activeSelf());
  EXPECT_EQ(title->animator->GetCurrentAnimatorStateInfo(0).name, "BeginTransition");
  Tap(OpenGround());  // ignored while leaving
  // The time past StartSeconds leaves room for the scene change itself.
  Seconds(TitleScene::StartSeconds + 1.2f);
  EXPECT_EQ(Active(), "AssetBundleDownload");
  // The default is false, so a missing flag fails here just as a false one does.
  EXPECT_TRUE(LocalCacheManager::Load<bool>(Const::TransitionFromLandscapeSceneTag, false));
}

TEST_F(TitleFlow, WithTheDataMissingTheDownloadIsConfirmedFirst) {
  assetsPresent = false;
  Tap(OpenGround());
  EXPECT_FALSE(title->isTransitioning);
  // The tap alone only asked the question; the title leaves when the kept "yes" is called.
  ASSERT_TRUE(confirmYes);
  confirmYes();
  EXPECT_TRUE(title->isTransitioning);
  // Passes when no event system is current and also when another one is. Only the title's own
  // system still being current is a failure.
  EXPECT_FALSE(EventSystem::current() && EventSystem::current() == title->eventSystem.Get())
      << "input is off while the title leaves";
  Seconds(TitleScene::StartSeconds + 1.2f);
  EXPECT_EQ(Active(), "AssetBundleDownload");
  ASSERT_NE(EventSystem::current(), nullptr) << "the next screen takes taps again";
}

TEST_F(TitleFlow, TheCacheResetReportsSuccessAndFailureAndHoldsTapsUntilClosed) {
  // Both outcomes run on the same title, so the second round also shows that the first left it
  // usable.
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "success" : "failure");
    Tap(CentreOf("ResetAssetBundleButton"));
    ASSERT_TRUE(deleteYes);
    deleteYes();
    EXPECT_TRUE(title->isCacheResetting);
    EXPECT_FALSE(title->eventSystem->enabled());
    Tap(OpenGround());
    EXPECT_FALSE(title->isTransitioning) << "taps wait while the data is reset";
    if (succeeds)
      resetOk();
    else
      resetFailed("disk trouble");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back(), succeeds);
    // Two locks with different ends: the event system comes back as soon as the reset is over,
    // since the report has to take taps, while isCacheResetting keeps the title from starting
    // until that report is closed.
    EXPECT_TRUE(title->eventSystem->enabled());
    EXPECT_TRUE(title->isCacheResetting) << "until the report is closed";
    resultClosed();
    EXPECT_FALSE(title->isCacheResetting);
    // Without this, the check at the top of the second round would pass on the callback left from
    // the first.
    deleteYes = nullptr;
  }
  // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
  // inside the braces.
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(TitleFlow, TheFlagsOfTheHandOverCacheAreReadOnEntry) {
  std::vector<std::string> opened;
  TitleManager::hooks().showDownloadFailed = [&] { opened.push_back("download failed"); };
  TitleManager::hooks().showLoadFailed = [&] { opened.push_back("load failed"); };
  TitleManager::hooks().showInheritance = [&](bool fromTitle, std::function<void()>) {
    opened.push_back(fromTitle ? "transfer from title" : "transfer");
  };
  // SetUp has already entered the title once, so these flags are read by the second entry below.
  LocalCacheManager::Save(Const::AssetBundleDownloadFailedTag, true);
  LocalCacheManager::Save(Const::AssetBundleLoadFailedTag, true);
  LocalCacheManager::Save(Const::FromInheritanceTag, true);
  LocalCacheManager::Save(Const::FromSettingsTag, true);
  LocalCacheManager::Save(Const::FromEndingTag, true);
  GoTo(GameScenes::Title);
  // The order counts as well: the transfer screen opens before the two failure reports, although
  // its flag was saved after theirs.
  EXPECT_EQ(opened, (std::vector<std::string>{"transfer from title", "download failed", "load failed"}));
  // These flags are for one use. One left behind would act again the next time the title is
  // entered.
  for (const auto& tag : {Const::AssetBundleDownloadFailedTag, Const::AssetBundleLoadFailedTag,
                          Const::FromInheritanceTag, Const::FromSettingsTag})
    EXPECT_FALSE(LocalCacheManager::Exists(tag)) << tag;
  EXPECT_TRUE(LocalCacheManager::Exists(Const::FromEndingTag)) << "the main scene consumes it";
  EXPECT_GT(Screen::Width(), Screen::Height()) << "entered from the settings: landscape";
}

TEST_F(TitleFlow, TheMailControlSendsTheTitlesMail) {
  Application::ClearOpenedURLs();
  Tap(CentreOf("MailButton"));
  ASSERT_EQ(Application::OpenedURLs().size(), 1u);
  // Looks for the id's ending in its escaped form: the space, the suffix and the line break that
  // closes the id's line in the body.
  EXPECT_NE(Application::OpenedURLs()[0].find("%20TDN%0A"), std::string::npos) << "no save record yet";
  EXPECT_FALSE(title->isTransitioning);
}

// Each control of the title does what its label says, in every language: the mail goes to the mail client (and the
// log says so), the transfer opens its screen, the download reset asks under its own name.
TEST_F(TitleFlow, EachControlDoesWhatItsLabelSays) {
  // SetUp filled this hook; emptying it lets the real dialog open, whose scene and texts are
  // checked below.
  TitleManager::hooks().deleteCacheConfirm = {};
  PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
  auto loaded = [](GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); };
  // Keeps to one scene because the search goes over all loaded ones. The title stays loaded
  // beneath a dialog, and its own reset button would otherwise satisfy the search for that
  // button's label.
  auto textsOf = [](GameScenes scene) {
    std::vector<std::string> texts;
    for (Text* text : FindObjectsOfType<Text>())
      if (text->gameObject().scene().name() == ToString(scene)) texts.push_back(text->text());
    return texts;
  };
  auto labelOf = [](const std::string& button) {
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().name() == button) return b->gameObject().GetComponentInChildren<Text>()->text();
    return std::string();
  };
  // Waits until the dialog's scene is gone, but no longer than 60 frames, so a dialog that stays
  // open can't hang the test.
  auto closeTop = [this](GameScenes scene) {
    Input::InjectKeyDown(KeyCode::Escape);
    for (int i = 0; i < 60 && SceneManager::GetSceneByName(ToString(scene)).isLoaded(); ++i) Frames(1);
  };
  for (LanguageDataType language : {LanguageDataType::English, LanguageDataType::Japan, LanguageDataType::ChinaTw}) {
    SCOPED_TRACE(ToString(language));
    LanguageManager::SetRunLanguage(language);
    LanguageManager::Instance()->UpdateLang();
    // Enters the title anew after the language change, so the labels read below are those of the
    // new language.
    GoTo(GameScenes::Title);

    // A new capture for each language, started once the title is up, so the count below covers
    // this round alone.
    LogCapture log;
    Application::ClearOpenedURLs();
    Tap(CentreOf("MailButton"));
    EXPECT_EQ(Application::OpenedURLs().size(), 1u);
    const auto infos = log.Texts(LogLevel::Info);
    // Counted rather than merely searched for, so a mail reported twice fails too.
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                            [](const std::string& t) { return t.starts_with("The support mail (inquiry "); }),
              1);

    Tap(CentreOf("InheritanceButton"));
    Frames(20);
    ASSERT_TRUE(loaded(GameScenes::InheritanceDialog)) << "the transfer's screen";
    closeTop(GameScenes::InheritanceDialog);

    // Read from the button itself, so the test needs no wording of its own for each language.
    const std::string resetLabel = labelOf("ResetAssetBundleButton");
    Tap(CentreOf("ResetAssetBundleButton"));
    Frames(20);
    ASSERT_TRUE(loaded(GameScenes::DeleteCacheConfirmDialog));
    const auto texts = textsOf(GameScenes::DeleteCacheConfirmDialog);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const std::string& t) { return t.find(resetLabel) != std::string::npos; }))
        << "the dialog is titled after the button: " << resetLabel;
    closeTop(GameScenes::DeleteCacheConfirmDialog);
  }
  // The language and the close handler are static and would reach into later tests, so both are
  // put back.
  LanguageManager::SetRunLanguage(LanguageDataType::English);
  PlaceholderScreen::SetDialogCloseHandler({});
}

TEST_F(TitleFlow, TheLogoFollowsTheLanguage) {
  for (LanguageDataType language : {LanguageDataType::Japan, LanguageDataType::English, LanguageDataType::ChinaTw}) {
    LanguageManager::SetRunLanguage(language);
    LanguageManager::Instance()->UpdateLang();
    GoTo(GameScenes::Title);
    auto* manager = Find<TitleManager>();
    // Checked before the array is indexed by the language's enum value. The sprites have to stand
    // in the order of that enum.
    ASSERT_EQ(manager->titleSpriteMiboArray.size(), 3u);
    EXPECT_EQ(manager->titleImage->sprite(), manager->titleSpriteMiboArray[static_cast<std::size_t>(language)]);
    std::string name = ToString(language);
    Screenshot("title-portrait-" + name + ".png");
    Screen::SetResolution(1136, 640, false);
    Frames(3);
    Screenshot("title-landscape-" + name + ".png");
    // Back to portrait, so the next language's first picture is taken upright again. The few
    // frames after each change let the layout follow the new size.
    Screen::SetResolution(640, 1136, false);
    Frames(3);
  }
}

}  // namespace

namespace {

class FreshInstall : public qv::testing::ScreenFlowFixture {};

// From an empty data folder: the story runs to its end, a tap on the title asks to download, "yes" starts the
// download, and the download leads into the main scene.
TEST_F(FreshInstall, TheStoryTheTitleTheDownloadAndTheMainSceneFollowEachOther) {
  Launch();
  ASSERT_EQ(Active(), "Story");
  Seconds(StoryScene::StorySeconds + 1.5f);
  ASSERT_EQ(Active(), "Title");
  Tap({float(Screen::Width()) * 0.5f, float(Screen::Height()) * 0.55f});
  Button* yes = nullptr;
  // The button is looked up afresh in each frame, so the pointer can't refer to one that has gone.
  // The loop ends when the button can be pressed, or after 300 frames. The scene's name is part of
  // the search because a button name alone may occur in several dialogs.
  for (int i = 0; i < 300 && !(yes && yes->interactable()); ++i) {
    Frames(1);
    yes = nullptr;
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().scene().name() == "DownloadConfirmDialog" && b->gameObject().name() == "YesButton") yes = b;
  }
  ASSERT_NE(yes, nullptr) << "nothing is downloaded yet: the title asks first";
  Screenshot("title-download-confirm.png");
  yes->Press();
  // The download scene comes in between, so the loop waits for the main scene by name, with a
  // limit of 1200 frames.
  for (int i = 0; i < 1200 && Active() != "Main"; ++i) Frames(1);
  EXPECT_EQ(Active(), "Main");
}

}  // namespace
