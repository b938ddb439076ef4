// Every sound the game can ask for exists as a clip the build made: the named paths, every sound path written in
// the code, and the voices the master-data rows name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/io/Format.h"
#include "platform/io/Resources.h"
#include "platform/scene/Application.h"
#include "presentation/sound/SoundPaths.h"

namespace fs = std::filesystem;
using namespace qv;

namespace {

// A file that can't be opened gives an empty string instead of an error. Both callers cope with
// that: the regex finds nothing in it, and the JSON parse yields a value that is not an array.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> PathsInTheCode(const fs::path& src) {
  std::set<std::string> out;
  // The closing quote must follow the name directly, so a pattern such as "Sounds/VOICE/{0}" is
  // passed over: braces are outside the character class. Group 1 is the path without its quotes.
  const std::regex literal(R"re("(Sounds/(?:BGM|SE|Voice|VOICE)/[A-Za-z0-9_]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::string text = ReadFile(entry.path());
    // The matches point into text, so it has to be a named string that outlives the loop.
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
  }
  return out;
}

// Rows whose "seName" names a voice cue (played as "Sounds/VOICE/{0}").
std::set<std::string> VoicesInTheSheets(const fs::path& data) {
  std::set<std::string> out;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().extension() != ".json") continue;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which fails the
    // array check below, so the file is skipped.
    auto rows = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    if (!rows.is_array()) continue;
    // The checks run in this order because row is const, and indexing a const object by a key it
    // lacks is undefined.
    for (const auto& row : rows)
      if (row.is_object() && row.contains("seName") && row["seName"].is_string() &&
          !row["seName"].get<std::string>().empty())
        out.insert(platform::Format(std::string(SoundPaths::VoiceFormat), row["seName"].get<std::string>()));
  }
  return out;
}

TEST(SoundPaths, EverySoundTheGameNamesIsAMadeClip) {
  platform::Audio::UseRecordingDevice();
  platform::Audio::ClearClipCache();
  platform::Resources::SetRoot(platform::Application::ResourceRoot() / "assets");
  const fs::path root = platform::Application::ResourceRoot();

  // Being a set, it merges a path found in several sources, so each one is loaded and reported
  // once.
  std::set<std::string> paths(SoundPaths::All.begin(), SoundPaths::All.end());
  auto inCode = PathsInTheCode(root / "src");
  auto inSheets = VoicesInTheSheets(root / "data");
  // Without this check, sheets that yield no names would let the test pass without trying a single
  // voice.
  EXPECT_FALSE(inSheets.empty()) << "the story rows name voice cues";
  paths.insert(inCode.begin(), inCode.end());
  paths.insert(inSheets.begin(), inSheets.end());

  for (const auto& path : paths) {
    // A missing clip is an EXPECT failure, not an ASSERT, so one run lists every missing path. The
    // null check then guards the length test.
    auto clip = platform::Audio::LoadClip(path);
    EXPECT_NE(clip, nullptr) << path << " has no clip: add a line for it to tools/synth_sounds.list";
    if (clip) {
      EXPECT_GT(clip->length(), 0.04f) << path;
    }
  }
  platform::Audio::ClearClipCache();
}

TEST(SoundPaths, ClicksAreShortAndMusicLoopsAreLong) {
  // Device, cache and root are static state, so this test sets them itself and does not depend on
  // the other one having run.
  platform::Audio::UseRecordingDevice();
  platform::Audio::ClearClipCache();
  platform::Resources::SetRoot(platform::Application::ResourceRoot() / "assets");
  for (auto path : {SoundPaths::ButtonTouch, SoundPaths::ButtonTouchCancel, SoundPaths::HitEffect})
    EXPECT_LT(platform::Audio::LoadClip(path)->length(), 0.5f) << path;
  for (auto path : {SoundPaths::MainBGM, SoundPaths::BossBGM, SoundPaths::StoryBGM})
    EXPECT_GT(platform::Audio::LoadClip(path)->length(), 15.0f) << path << ": a music loop a player can live with";
  platform::Audio::ClearClipCache();
}

}  // namespace
