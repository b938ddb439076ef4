/*
 * Gives each test a private temporary folder, writes enciphered word sheets for Japanese, English
 * and traditional Chinese into it and points LanguageManager's static sources at them. A test
 * picks its language through `device` or StoreLanguage and then calls CreateManager. As those
 * sources are static, TearDown clears them again, so that no test leaves a pointer into a dead
 * fixture behind.
 */
#pragma once
// A fresh engine, an empty data folder and small word sheets of our own for the language manager; the device
// language is whatever the test says.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "presentation/localization/LanguageManager.h"

namespace qv::testing {

class LocalizationFixture : public ::testing::Test {
 protected:
  // Optional so that TearDown can end the engine at a chosen moment and a test can replace it
  // midway with emplace().
  std::optional<qv::platform::Engine> engine;
  void SetUp() override {
    // The counter tells the tests of one process apart and the process id tells parallel runs
    // apart: the second test of process 4711 works in "qv-lang-4711-1".
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("qv-lang-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Data");
    platform::Application::SetPersistentDataPath(folder / "save");
    ResetStores();
    engine.emplace();
    WriteSheet(Const::LangJapanDataSheet, R"([{"id":10001,"word":"風の草原"},{"id":10002,"word":"どんぐりの森"}])");
    WriteSheet(Const::LangEnglishDataSheet,
               R"([{"id":10001,"word":"Breezy Meadow"},{"id":10002,"word":"Acorn Forest"}])");
    WriteSheet(Const::LangChineseTraditionaldDataSheet,
               R"([{"id":10001,"word":"微風草原"},{"id":10002,"word":"橡果森林"}])");
    // Id 10001 is in the content sheets too, with another word ("Breezy Meadow" there, "Damage per
    // shot: {0}" here), so a lookup in the wrong table shows.
    WriteSheet(Const::UILangJapanDataSheet,
               R"([{"id":1,"word":"秒"},{"id":2,"word":"分"},{"id":3,"word":"時間"},{"id":4,"word":"日"},)"
               R"({"id":101,"word":"日本語"},{"id":102,"word":"英語"},{"id":103,"word":"繁体字中国語"},)"
               R"({"id":10001,"word":"1発の攻撃力：{0}"},{"id":15002,"word":"ステージ {0}"}])");
    WriteSheet(Const::UILangEnglishDataSheet,
               R"([{"id":1,"word":"s"},{"id":2,"word":"m"},{"id":3,"word":"h"},{"id":4,"word":"d"},)"
               R"({"id":101,"word":"Japanese"},{"id":102,"word":"English"},{"id":103,"word":"Traditional Chinese"},)"
               R"({"id":10001,"word":"Damage per shot: {0}"},{"id":15002,"word":"Stage {0}"}])");
    WriteSheet(Const::UILangChineseTraditionaldDataSheet,
               R"([{"id":1,"word":"秒"},{"id":2,"word":"分"},{"id":3,"word":"小時"},{"id":4,"word":"天"},)"
               R"({"id":101,"word":"日語"},{"id":102,"word":"英語"},{"id":103,"word":"繁體中文"},)"
               R"({"id":10001,"word":"每發攻擊力：{0}"},{"id":15002,"word":"第{0}關"}])");
    sheets = std::make_unique<SpreadsheetDataManager>(folder / "Data", bundles);
    LanguageManager::SetSheetSource(sheets.get());
    // The lambda reads `device` when it is called, so a test may still change it after SetUp. It
    // captures this fixture, hence the empty source set in TearDown.
    LanguageManager::SetSystemLanguageSource([this] { return device; });
    LanguageManager::SetRunLanguage(std::nullopt);
  }

  void TearDown() override {
    // The engine goes first, while the sheets its scene may use still exist; LanguageManager then
    // lets go of the pointer before sheets.reset() frees what it points to.
    engine.reset();
    LanguageManager::SetSheetSource(nullptr);
    LanguageManager::SetSystemLanguageSource({});
    LanguageManager::SetRunLanguage(std::nullopt);
    sheets.reset();
    ResetStores();
    std::filesystem::remove_all(folder);
  }

  static void ResetStores() {
    VorelStorageManager::Reset();
    DataManager::Reset();
    platform::PlayerPrefs::Reload();
  }

  void WriteSheet(const std::string& name, const std::string& json) {
    platform::WriteFileAtomically(folder / "Data" / (name + ".txt"), TextCipher::Encipher(json));
  }

  static void StoreLanguage(int value) {
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::LanguageDataTypeTag, value);
  }

  // The manager of a new scene object, set up for the language in force.
  static LanguageManager* CreateManager() {
    return platform::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  }

  std::filesystem::path folder;
  platform::AssetBundles bundles{""};
  std::unique_ptr<SpreadsheetDataManager> sheets;
  // With no stored language, Other leads to English.
  SystemLanguage device = SystemLanguage::Other;
};

}  // namespace qv::testing
