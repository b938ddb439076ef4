/*
 * Overrides the launch's set-up step so that the sheet sources and the language manager are in
 * place before the launch scene loads. A derived test supplies its sheets through one virtual
 * method, and the sources then point at a reader this fixture owns, so teardown has to unhook them
 * before that reader goes. The static helpers look the player up afresh on each call and give an
 * empty answer when there is none.
 */
#pragma once
// The game launched on a headless screen, with a language manager and, when a test gives them, script sheets of
// its own (written to a temporary folder and read by both the player and the language manager).

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "presentation/LaunchedGame.h"
#include "presentation/cutin/CutInHooks.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"

namespace qv::testing {

class CutInFixture : public LaunchedGame {
 protected:
  // Sheets of the test's own: JSON of CharacterData, CutInData and the English content words.
  struct Script {
    // Only rows decides whether sheets are written: with rows empty, characters and words are
    // ignored.
    std::string characters, rows, words;
  };
  virtual Script OwnScript() { return {}; }

  void BeforeLaunch() override {
    CutInHooks::Get() = {};
    const Script script = OwnScript();
    if (!script.rows.empty()) {
      // The process id and the counter keep folders apart, between test processes and between
      // tests of one process: process 4321 gets qv-cutin-4321-0, then qv-cutin-4321-1. A folder
      // left under the same name is emptied first.
      static std::atomic<int> counter{0};
      folder = std::filesystem::temp_directory_path() /
               ("qv-cutin-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder / "Data");
      WriteSheet("CharacterData", script.characters);
      WriteSheet("CutInData", script.rows);
      WriteSheet("QuestCutInData", "[]");
      // Each language gets the same words, so a line reads alike whichever of the three is in use.
      for (const auto& sheet :
           {Const::LangJapanDataSheet, Const::LangEnglishDataSheet, Const::LangChineseTraditionaldDataSheet})
        WriteSheet(sheet, script.words);
      for (const auto& sheet :
           {Const::UILangJapanDataSheet, Const::UILangEnglishDataSheet, Const::UILangChineseTraditionaldDataSheet})
        WriteSheet(sheet, R"([{"id":28101,"word":"Skip"}])");
      sheets = std::make_unique<SpreadsheetDataManager>(folder / "Data", bundles);
      CutInManager::SetSheetSource(sheets.get());
      LanguageManager::SetSheetSource(sheets.get());
      LanguageManager::SetSystemLanguageSource([] { return SystemLanguage::Other; });
    }
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<LanguageManager>();
    platform::DontDestroyOnLoad(persistent);
  }
  // The order matters: the game is torn down while its sheets still exist, then the static sources
  // let go of the raw pointer, and only then are the reader and its folder removed.
  void TearDown() override {
    CutInHooks::Get() = {};
    LaunchedGame::TearDown();
    CutInManager::SetSheetSource(nullptr);
    LanguageManager::SetSheetSource(nullptr);
    LanguageManager::SetSystemLanguageSource({});
    sheets.reset();
    // The path stays empty when the test gave no rows, and then there is nothing to delete.
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  void WriteSheet(const std::string& name, const std::string& json) {
    platform::WriteFileAtomically(folder / "Data" / (name + ".txt"), TextCipher::Encipher(json));
  }

  static bool CutInLoaded() { return platform::SceneManager::GetSceneByName("CutIn").isLoaded(); }
  static CutInManager* Player() {
    auto found = platform::FindObjectsOfType<CutInManager>();
    return found.empty() ? nullptr : found.front();
  }
  // The speech text of the layout on screen (portrait: the test screen is 640 x 1136).
  static std::string ShownLine(int layout = 1) {
    // An empty result means either no player or no text yet, so a test can poll this while the
    // scene opens. Layout 0 is landscape; the index is not checked.
    CutInManager* player = Player();
    return player ? player->serifTextArray[static_cast<std::size_t>(layout)]->text() : std::string();
  }
  static bool WindowActive(int layout = 1) {
    CutInManager* player = Player();
    return player && player->serifWindowAnimatorArray[static_cast<std::size_t>(layout)]->gameObject().activeSelf();
  }

  std::filesystem::path folder;
  // Declared before sheets, which is built with it, so it is destroyed after it.
  platform::AssetBundles bundles{""};
  std::unique_ptr<SpreadsheetDataManager> sheets;
};

}  // namespace qv::testing
