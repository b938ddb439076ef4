/*
 * Builds a headless game for one benchmark, steps it frame by frame and takes it down again. The
 * constructor points the process at an emptied folder, then brings up engine, display and virtual
 * clock; the destructor undoes this. Frame, Frames and SceneLoaded are static and work on
 * process-wide state, so they belong inside the lifetime of a HeadlessRun.
 */
#include "HeadlessRun.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/DisplayLoop.h"
#include "platform/render/Render.h"
#include "platform/scene/Application.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "rules/PowerUpRegistry.h"

namespace qv::bench {

using namespace qv::platform;

HeadlessRun::HeadlessRun(const std::string& name)
    : folder_(std::filesystem::temp_directory_path() / ("qv-bench-" + name + "-" + std::to_string(::getpid()))) {
  // The name holds only the run's name and the process id, so a second run of that name in this
  // process would find the first one's path.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  Application::SetPersistentDataPath(folder_);
  engine_.emplace();
  // Comes after the data path is set, since the preferences are read again from there.
  ForgetStores();
  Display::Config config;
  config.width = 640;
  config.height = 1136;
  config.headless = true;
  display_ = Display::Open(config);
  DisplayLoop::InstallStages();
  PlayerLoop::UseVirtualClock();
  RenderSystem::SetStageEnabled(false);  // nobody sees a headless frame
}

HeadlessRun::~HeadlessRun() {
  DisplayLoop::ShutDown();
  RenderSystem::SetStageEnabled(true);
  engine_.reset();
  display_.reset();
  ForgetStores();
  std::filesystem::remove_all(folder_);
}

// What the run's engine does not hold: the preferences (read again from the run's folder) and the rules.
void HeadlessRun::ForgetStores() {
  PlayerPrefs::Reload();
  GameLogic::AllReset();
}

void HeadlessRun::Frame() { PlayerLoop::StepFrame(FrameSeconds); }

void HeadlessRun::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool HeadlessRun::SceneLoaded(const std::string& name) { return SceneManager::GetSceneByName(name).isLoaded(); }

double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Nearest rank: five values at p = 50 give ceil(2.5) = 3, so the third smallest. Rank 0 (p = 0)
// takes the smallest, and no values give 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
  return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

}  // namespace qv::bench
