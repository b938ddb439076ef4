/*
 * Checks the lookup of text assets and templates by path, and the saving of typed preferences to a
 * file. Resources, PlayerPrefs and Application are used through static calls, so the tests point
 * them at a scratch folder first and then clear or reload what they hold. Failures are observed
 * through a LogCapture opened just before the calls that should warn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/io/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"

using namespace qv::platform;
namespace fs = std::filesystem;

namespace {

// Gives a test an empty folder of its own. Whatever a folder of the same name still held is
// removed first, so leftover files can't change a result.
fs::path TempFolder(const std::string& name) {
  fs::path p = fs::temp_directory_path() /
               ("qv_" + name + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(&name)));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

TEST(Resources, TextByPathIgnoringCaseAndMissingLoggedOnce) {
  auto root = TempFolder("assets");
  fs::create_directories(root / "Data" / "Sheets");
  std::ofstream(root / "Data" / "Sheets" / "Stage.json") << "[1,2]";
  Resources::SetRoot(root);
  Resources::ClearCache();
  // Lower case and no extension still find Data/Sheets/Stage.json; the name that comes back keeps
  // the file's own case.
  auto text = Resources::LoadText("data/sheets/stage");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "[1,2]");
  EXPECT_EQ(text->name, "Stage");
  LogCapture log;
  EXPECT_FALSE(Resources::LoadText("Data/none"));
  EXPECT_FALSE(Resources::LoadText("Data/none"));
  EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Resources: no text asset at 'Data/none'"), 1u);
  EXPECT_FALSE(Resources::SpriteExists("Sprites/x"));
  // The root is static, so it is moved off the scratch folder before that folder is deleted.
  Resources::SetRoot(Application::ResourceRoot() / "assets");
  fs::remove_all(root);
}

struct Eye : Component {
  Ref<GameObject> pupil;
  void Awake() override { awoken = true; }
  bool awoken = false;
};

TEST(Resources, TemplatesBuildFreshCopiesWithTheirOwnReferences) {
  Engine engine;
  Resources::RegisterTemplate("Enemies/Slime", [](GameObject& root) {
    auto* pupil = GameObject::Create("Pupil", &root.transform());
    // The reference points inside the template, which makes it the part a copy could get wrong.
    root.AddComponent<Eye>()->pupil = pupil;
  });
  GameObject* templ = Resources::LoadTemplate("Enemies/Slime");
  ASSERT_NE(templ, nullptr);
  EXPECT_FALSE(templ->GetComponent<Eye>()->awoken);  // a template never wakes
  EXPECT_EQ(FindObjectOfType<Eye>(), nullptr);
  auto* parent = GameObject::Create("Enemies");
  GameObject* copy = Resources::Instantiate("Enemies/Slime", &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Slime(Clone)");
  auto* eye = copy->GetComponent<Eye>();
  EXPECT_TRUE(eye->awoken);
  // The copy's reference must lead to the copy's own child, not to the pupil of the template.
  EXPECT_EQ(eye->pupil.Get(), &copy->transform().GetChild(0)->gameObject());
  EXPECT_EQ(FindObjectOfType<Eye>(), eye);
  LogCapture log;
  EXPECT_EQ(Resources::Instantiate("Enemies/None"), nullptr);
  EXPECT_EQ(Resources::Instantiate("Enemies/None"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Resources: no template at 'Enemies/None'"), 1u);
}

TEST(PlayerPrefs, KeepsTypedValuesInOneFileAcrossReloads) {
  auto folder = TempFolder("prefs");
  Application::SetPersistentDataPath(folder);
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // Tab, newline and backslash would break a file of tab-separated lines unless they are escaped
  // on the way out and restored on the way in.
  PlayerPrefs::SetString("a", "line\tone\nline two\\");
  PlayerPrefs::SetInt("b", -42);
  PlayerPrefs::SetFloat("c", 0.1f);
  PlayerPrefs::SetString("gone", "x");
  PlayerPrefs::DeleteKey("gone");
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString("a"), "line\tone\nline two\\");
  EXPECT_EQ(PlayerPrefs::GetInt("b"), -42);
  EXPECT_EQ(PlayerPrefs::GetFloat("c"), 0.1f);
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);  // another type gives the default
  EXPECT_EQ(PlayerPrefs::GetString("none", "d"), "d");
  // Unsaved changes are not on disk.
  PlayerPrefs::SetInt("b", 1);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("b"), -42);
  // A damaged line is skipped; the rest survives.
  std::ofstream(folder / "playerprefs.txt", std::ios::app) << "garbage line\ni\tn\tnotanumber\n";
  PlayerPrefs::Reload();
  // Opened after Reload and still in time for both warnings: the file is read by the first get,
  // not by Reload itself.
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("b"), -42);
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
  // Saving must leave no other file beside the preferences.
  for (auto& e : fs::directory_iterator(folder)) EXPECT_EQ(e.path().filename(), "playerprefs.txt");
  fs::remove_all(folder);
  PlayerPrefs::Reload();
}

}  // namespace
