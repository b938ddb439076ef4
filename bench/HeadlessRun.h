#pragma once
// What the game benchmarks share: a headless game on a fresh, empty data folder (a display that is never drawn
// to, the virtual clock, every store forgotten before and after), the process's CPU time and percentiles.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Display.h"
#include "platform/scene/Engine.h"

namespace qv::bench {

class HeadlessRun {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;

  // `name` tells the data folder apart from other runs' ("qv-bench-<name>-<pid>" in the temporary folder).
  explicit HeadlessRun(const std::string& name);
  // Pauses and destroys every scene (what a run's end saves, it saves), then forgets the stores and the folder.
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // One frame of the game as the headless run steps it: everything but the drawing.
  static void Frame();
  static void Frames(int count);
  static bool SceneLoaded(const std::string& name);

 private:
  static void ForgetStores();
  std::filesystem::path folder_;
  std::optional<platform::Engine> engine_;
  std::unique_ptr<platform::Display> display_;
};

// CPU seconds used by the process so far.
double CpuSeconds();
// The p-th percentile (0 to 100) of the values, the nearest one above.
double Percentile(std::vector<double> values, double p);

}  // namespace qv::bench
