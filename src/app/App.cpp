#include "app/App.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <tuple>
#include <utility>

#include "app/StartUp.h"
#include "app/autoplay/AutoPlayer.h"
#include "core/device/NativeUtils.h"
#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Settings.h"
#include "core/types/StatisticsCategory.h"
#include "platform/audio/Audio.h"
#include "platform/io/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/math/Random.h"
#include "platform/render/Display.h"
#include "platform/render/DisplayLoop.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/CloudStore.h"
#include "platform/services/GameBackend.h"
#include "presentation/scenes/FadeManager.h"
#include "rules/InstallGameRules.h"
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::app {

namespace {

using namespace qv::platform;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The autoplay's choices without --seed.
constexpr std::uint64_t kDefaultAutoplaySeed = 20261230;

// Whether the screen fade still covers what the player is about to see (nothing is up before the fade is).
bool ScreenCovered() { return !FadeManager::ExistsInstance() || FadeManager::Instance()->fadeAlpha() > 0; }

// The size of the window or headless frame: --window's, its sides swapped when --orientation asks for the
// other shape (so --orientation landscape alone gives 1136x640).
std::pair<int, int> OutputSize(const Options& o) {
  int w = o.windowWidth, h = o.windowHeight;
  if ((o.orientation == "landscape" && h > w) || (o.orientation == "portrait" && w > h)) std::swap(w, h);
  return {w, h};
}

Display::Config DisplayConfig(const Options& o, bool headless) {
  Display::Config config;
  std::tie(config.width, config.height) = OutputSize(o);
  config.headless = headless;
  return config;
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "a signal";
  }
}

// A run stopped by a signal exits as shells expect of one killed by it.
int ExitCode(const DisplayLoop::Result& result) { return result.signal ? 128 + result.signal : 0; }

struct Summary {
  long long frames = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  int stage = 1;
  int clearedStage = 0;
  long long bossesBeaten = 0;
  long long kills = 0;
  std::string points = "0";
  int companions = 0;
  std::string achievements;  // the ids of the achievement rewards taken, in the order taken
  int dailyBonuses = 0;
  long long gems = 0;  // the gems owned at the end
  int saves = 0;
  std::string saveFile;
};

long long StatisticOf(const GameData& data, StatisticsCategory category) {
  const auto* value = data.statisticsDictionary.Find(static_cast<int>(category));
  return value ? static_cast<long long>(value->ToFloat()) : 0;
}

// What the run reached, read from the save record as the game holds it at the end.
void ReadProgress(Summary& s) {
  if (!GameDataManager::IsLoaded()) return;
  const GameData& data = GameDataManager::GameData();
  s.stage = data.stageCount;
  s.clearedStage = data.clearedStageCount;
  s.kills = StatisticOf(data, StatisticsCategory::DestroyEnemy);
  s.bossesBeaten = StatisticOf(data, StatisticsCategory::DestroyBoss);
  s.points = data.point.ToStringInt(1, 3);  // as the point counter shows it
  // The companions by their ids (1 to 5); a record with none holds a placeholder entry, which is none of them.
  s.dailyBonuses = data.dailyBonusCount;
  s.gems = GameMoneyWalletManager::OwnGameMoney();
  s.companions = static_cast<int>(std::ranges::count_if(data.companionLevelDictionary, [](const auto& entry) {
    const auto& [id, level] = entry;
    return id > 0;
  }));
  for (int id : data.receivedAchievementIdList)
    if (id > 0) s.achievements += (s.achievements.empty() ? "" : ",") + std::to_string(id);
}

void PrintSummary(std::ostream& out, const Summary& s, int signal) {
  out << fmt::format("Quorvane {} headless run\n", Application::Version());
  if (signal) out << fmt::format("  interrupted by {}: ended early, saved as at a normal end\n", SignalName(signal));
  out << fmt::format("  game time: {:.1f} s over {} frames\n", s.gameSeconds, s.frames);
  const double ratio = s.wallSeconds > 0 ? s.gameSeconds / s.wallSeconds : 0;
  out << fmt::format("  wall time: {:.1f} s ({:.1f}x real time)\n", s.wallSeconds, ratio);
  out << fmt::format("  stage: {} (cleared up to {})\n  bosses beaten: {}\n  kills: {}\n  points: {}\n", s.stage,
                     s.clearedStage, s.bossesBeaten, s.kills, s.points);
  out << fmt::format("  companions joined: {}\n  achievements taken: {}\n  daily bonuses received: {}\n", s.companions,
                     s.achievements.empty() ? "none" : s.achievements, s.dailyBonuses);
  out << fmt::format("  gems owned: {}\n", s.gems);
  out << fmt::format("  saves written: {}\n  save file: {}\n", s.saves, s.saveFile);
}

// How far into its wait a headless run takes a network-time answer, in milliseconds of game time.
constexpr int kHeadlessTimeAnswerTicks = 500;

std::chrono::seconds DeviceClockOffset() { return std::chrono::seconds(Settings::DeviceClockOffsetSecondsSetting()); }

struct CalendarReset {
  ~CalendarReset() { PackedDateTime::SetClock({}); }
};

void InstallAutoPlayer(const Options& options) {
  auto* player = autoplay::AutoPlayer::Install(options.seed.value_or(kDefaultAutoplaySeed));
  player->SetTransferErrands({options.transferUpload, options.giftCode, options.transferCode, options.transferPass});
}

int RunHeadless(const Options& options, std::ostream& out) {
  auto display = Display::Open(DisplayConfig(options, true));
  const int savesBefore = GameDataManager::SavesWritten();
  const auto wallStart = std::chrono::steady_clock::now();
  // The calendar follows the virtual clock: timed rewards and skill times come at the same game moment however
  // fast the machine runs the game, so a seeded run repeats.
  const auto calendarStart = std::chrono::system_clock::now() + DeviceClockOffset();
  PackedDateTime::SetClock([calendarStart] {
    const std::chrono::duration<double> since(Time::realtimeSinceStartupAsDouble());
    return std::chrono::floor<PackedDateTime::Ticks>(calendarStart + since);
  });
  CalendarReset calendarReset;
  Launch();
  // Network-time answers come at a fixed game moment, so the same frames see them in every replay.
  if (TimeValidator::ExistsInstance()) TimeValidator::Instance()->SetFixedAnswerDelay(kHeadlessTimeAnswerTicks);
  if (options.autoplay) InstallAutoPlayer(options);
  DisplayLoop::Options loop;
  loop.headless = true;
  loop.seconds = options.seconds;
  loop.headlessStep = kFrameSeconds;
  loop.screenshot = options.screenshot;
  loop.screenCovered = ScreenCovered;
  auto result = DisplayLoop::Run(*display, loop);
  Summary summary;
  summary.frames = result.frames;
  summary.gameSeconds = result.gameSeconds;
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  summary.saves = GameDataManager::SavesWritten() - savesBefore;
  summary.saveFile = VorelStorageManager::ToPath(VorelStorageFilename::Main_Data);
  ReadProgress(summary);
  PrintSummary(out, summary, result.signal);
  return ExitCode(result);
}

int RunWindow(const Options& options) {
  auto display = Display::Open(DisplayConfig(options, false));
  // The window plays through the sound card; without one the game goes on silently.
  std::string audioFailure;
  if (!Audio::OpenMixer(&audioFailure))
    Log::Warning("No sound device could be opened; the game runs without sound ({})", audioFailure);
  struct MixerClose {
    ~MixerClose() { Audio::CloseMixer(); }
  } mixerClose;
  // A device whose clock runs ahead or behind (the config file's setting).
  CalendarReset calendarReset;
  if (const auto offset = DeviceClockOffset(); offset != std::chrono::seconds::zero()) {
    PackedDateTime::SetClock(
        [offset] { return std::chrono::floor<PackedDateTime::Ticks>(std::chrono::system_clock::now() + offset); });
  }
  Launch();
  if (options.autoplay) InstallAutoPlayer(options);
  DisplayLoop::Options loop;
  loop.screenshot = options.screenshot;
  loop.screenCovered = ScreenCovered;
  // Esc is the device's back key: it closes the newest dialog, or asks whether to quit.
  loop.backQuits = false;
  return ExitCode(DisplayLoop::Run(*display, loop));
}

}  // namespace

namespace {

// What every run sets up before the display opens: where files go, the seed, the rules, the low-power hook and
// the language. The device bridge answers from the window from then on; the persistent object and the first
// scene come with the launch (Launch, once the display is open).
// The stand-in servers' files in the shared folder, when one is given.
void PointServersAt(const std::string& serverDir) {
  if (serverDir.empty()) return;
  const std::filesystem::path folder(serverDir);
  platform::LocalCloudStore::SharedLocal().SetServerFile(folder / platform::LocalCloudStore::ServerFileName);
  platform::LocalGameBackend::SharedLocal().SetServerFile(folder / platform::LocalGameBackend::ServerFileName);
}

// A receipt check that never comes back: the purchase waits unconfirmed (a test kills the run meanwhile).
void HoldReceiptChecks() {
  platform::LocalGameBackend::SharedLocal().Script().SetStanding("VerifyReceipt", platform::ScriptedAnswer::Silence());
  Log::Info("the stand-in backend holds every receipt check unanswered");
}

void StartUp(const Options& options) {
  if (!options.dataDir.empty()) platform::Application::SetPersistentDataPath(options.dataDir);
  PointServersAt(options.serverDir);
  if (options.holdReceiptCheck) HoldReceiptChecks();
  // The launch reads its data folder afresh: what an earlier launch of this process read went with its engine,
  // and the preferences, kept for the process, are read again.
  platform::PlayerPrefs::Reload();
  if (options.seed) platform::Random::InitState(*options.seed);
  NativeUtils::FollowWindow();
  InstallGameRules();
  InstallLowPowerHook();
  InstallLanguage(options.language);
}

// Makes sure the data folder exists and takes files; otherwise returns why not, in one line.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return "is not a folder";
  fs::create_directories(folder, error);
  if (error) return "cannot be created: " + error.message();
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::string("cannot be written: ") + std::strerror(errno);
  return std::nullopt;
}

// The operator's commands on the cloud server: each gift made is printed as "gift CODE OBJECTID".
int RunOperator(const Options& options, std::ostream& out, std::ostream& err) {
  platform::LocalCloudStore cloud;
  const std::filesystem::path folder = options.serverDir.empty() ? platform::Application::PersistentDataPath()
                                                                 : std::filesystem::path(options.serverDir);
  cloud.SetServerFile(folder / platform::LocalCloudStore::ServerFileName);
  auto split = [&err](const std::string& command,
                      const char* option) -> std::optional<std::pair<std::string, std::string>> {
    const std::size_t equals = command.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == command.size()) {
      err << fmt::format("quorvane: {} takes NAME=VALUE, not {}\n", option, command);
      return std::nullopt;
    }
    return std::pair(command.substr(0, equals), command.substr(equals + 1));
  };
  for (const std::string& command : options.operatorGifts) {
    auto parts = split(command, "--operator-gift");
    if (!parts) return 2;
    out << "gift " << parts->first << " " << cloud.ServerCreateGift(parts->first, parts->second) << "\n";
  }
  for (const std::string& command : options.operatorFlags) {
    auto parts = split(command, "--operator-flag");
    if (!parts) return 2;
    if (parts->second != "-1" && parts->second != "-2") {
      err << "quorvane: --operator-flag sets -1 or -2\n";
      return 2;
    }
    if (!cloud.ServerRecord(platform::LocalCloudStore::TransferClassName, parts->first)) {
      err << "quorvane: no transfer record " << parts->first << "\n";
      return 1;
    }
    cloud.ServerSetField(platform::LocalCloudStore::TransferClassName, parts->first,
                         platform::LocalCloudStore::FlagField, std::int64_t{parts->second == "-1" ? -1 : -2});
    out << "flag " << parts->first << " " << parts->second << "\n";
  }
  return 0;
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
  // A bad --data-dir is the caller's mistake (exit 2, as for any bad option); an unusable default folder is not.
  if (!options.dataDir.empty()) {
    if (auto problem = PrepareDataFolder(options.dataDir)) {
      err << fmt::format("quorvane: --data-dir {} {}\n", options.dataDir, *problem);
      return 2;
    }
  } else if (auto problem = PrepareDataFolder(platform::Application::PersistentDataPath())) {
    err << fmt::format("quorvane: the data folder {} {}\n", platform::Application::PersistentDataPath().string(),
                       *problem);
    return 1;
  }
  if (!options.operatorGifts.empty() || !options.operatorFlags.empty()) {
    try {
      return RunOperator(options, out, err);
    } catch (const std::exception& e) {
      err << "quorvane: " << e.what() << "\n";
      return 1;
    }
  }
  try {
    platform::Engine engine;  // the launch's own: gone, with every object and facility, when the run ends
    StartUp(options);
    return options.headless ? RunHeadless(options, out) : RunWindow(options);
  } catch (const std::exception& e) {
    err << "quorvane: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace qv::app
