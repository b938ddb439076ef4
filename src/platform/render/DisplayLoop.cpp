/*
 * Runs the game on a Display until its time is up, a stop is asked for or the screenshot is taken,
 * then shuts the scenes down. Each turn polls the display, delivers life events, checks for a stop
 * and only then runs a frame. Headless runs advance a virtual clock by a fixed step without
 * waiting; window runs are paced by the steady clock. Both share the pause flags, which Run and
 * ShutDown reset.
 */
#include "platform/render/DisplayLoop.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/io/SaveWriter.h"
#include "platform/render/Render.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

namespace qv::platform {

namespace {
bool g_minimized = false;
bool g_unfocused = false;
bool g_pauseSent = false;

void WarnStillCovered() {
  Log::Warning("The screen was still covered after {} s; the screenshot shows it so",
               DisplayLoop::kScreenshotWaitSeconds);
}

// The game is paused while the window is minimised or unfocused, and hears only of changes. Losing
// focus and then being minimised sends one pause; the resume waits until both have ended.
void UpdatePause() {
  bool paused = g_minimized || g_unfocused;
  if (paused == g_pauseSent) return;
  g_pauseSent = paused;
  PlayerLoop::SendApplicationPause(paused);
}
}  // namespace

namespace DisplayLoop {

void InstallStages() {
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Input, [] { Input::Update(); });
  RenderSystem::Install();
}

bool Paused() { return g_pauseSent; }

void DeliverLifeEvents(const std::vector<LifeEvent>& events) {
  for (LifeEvent e : events) {
    switch (e) {
      case LifeEvent::FocusLost:
        g_unfocused = true;
        PlayerLoop::SendApplicationFocus(false);
        break;
      case LifeEvent::FocusGained:
        g_unfocused = false;
        PlayerLoop::SendApplicationFocus(true);
        break;
      case LifeEvent::Minimized:
        g_minimized = true;
        break;
      case LifeEvent::Restored:
        g_minimized = false;
        break;
    }
    // Runs after the focus message, so the game hears of the focus change before the pause or
    // resume it causes.
    UpdatePause();
  }
}

void ShutDown() {
  // Pause is sent while all objects still exist, and skipped if the game is already paused, so it
  // is not told twice.
  if (!g_pauseSent) {
    g_pauseSent = true;
    PlayerLoop::SendApplicationPause(true);
  }
  // The list is completed before anything is destroyed, and the persistent scene comes last, so
  // its objects outlive those of the other scenes.
  std::vector<Scene> scenes;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
  scenes.push_back(SceneManager::PersistentScene());
  for (const Scene& scene : scenes) {
    if (!scene.IsValid()) continue;
    for (GameObject* root : scene.GetRootGameObjects()) DestroyImmediate(root);
  }
  // The last saves are on the disk, and told, before the run ends.
  SaveWriter::Finish();
  g_minimized = g_unfocused = g_pauseSent = false;
}

Result Run(Display& display, const Options& options) {
  InstallStages();
  Result result;
  g_minimized = g_unfocused = g_pauseSent = false;
  std::exception_ptr failure;  // a screenshot that could not be written, raised after shutting down
  auto covered = [&] { return options.screenCovered && options.screenCovered(); };
  if (options.headless) {
    PlayerLoop::UseVirtualClock();
    // Rounds to the nearest count: 1 s at a step of 0.3 gives 3 frames, and a quotient that falls
    // just below a whole number does not lose one.
    long long frames = static_cast<long long>(options.seconds / options.headlessStep + 0.5);
    // Nobody sees a headless frame: draw only the last one, and only when it is written out.
    struct StageRestore {
      // Switches drawing on again however this block is left, by an exception too.
      ~StageRestore() { RenderSystem::SetStageEnabled(true); }
    } restore;
    auto step = [&] {  // false when the run was stopped
      auto events = display.Poll();
      DeliverLifeEvents(events.life);
      if (events.quit || Application::QuitRequested()) {
        result.stoppedByUser = true;
        result.signal = Display::StopSignal();
        return false;
      }
      PlayerLoop::StepFrame(options.headlessStep);
      ++result.frames;
      result.gameSeconds += options.headlessStep;
      return true;
    };
    for (long long i = 0; i < frames; ++i) {
      RenderSystem::SetStageEnabled(!options.screenshot.empty() && i == frames - 1);
      if (!step()) break;
    }
    if (!options.screenshot.empty()) {
      // The last planned frame is the one drawn, so a run cut short has no finished picture yet.
      bool drawn = result.frames > 0 && result.frames == frames;
      if (!result.stoppedByUser && covered()) {
        RenderSystem::SetStageEnabled(true);
        const double until = result.gameSeconds + kScreenshotWaitSeconds;
        // Steps on in game time, drawing each frame, until the screen is uncovered or the wait
        // runs out. A stop sets drawn to false, and a fresh frame is then rendered below.
        while (covered() && result.gameSeconds < until && (drawn = step())) {
        }
        if (covered()) WarnStillCovered();
      }
      if (!drawn) RenderSystem::RenderFrame();  // stopped early
      try {
        display.SaveScreenshot(options.screenshot);
      } catch (const std::exception&) {
        failure = std::current_exception();
      }
    }
  } else {
    PlayerLoop::SetClock(nullptr);
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    for (;;) {
      auto events = display.Poll();
      DeliverLifeEvents(events.life);
      if (events.quit || Application::QuitRequested() || (events.back && options.backQuits)) {
        result.stoppedByUser = true;
        result.signal = Display::StopSignal();
        break;
      }
      bool shoot = !options.screenshot.empty();
      // Presenting is held back while a screenshot is due, because the pixels must be read before
      // the frame is presented.
      RenderSystem::SetPresentEnabled(!shoot);
      PlayerLoop::RunFrame();
      RenderSystem::SetPresentEnabled(true);
      ++result.frames;
      result.gameSeconds = Time::time();
      if (shoot) {
        if (covered() && Time::realtimeSinceStartup() < kScreenshotWaitSeconds) {
          RenderSystem::RenderFrame();  // not the one yet: the player sees it all the same
        } else {
          if (covered()) WarnStillCovered();
          try {
            display.SaveScreenshot(options.screenshot);
          } catch (const std::exception&) {
            failure = std::current_exception();
          }
          break;
        }
      }
      // A limit of zero or less lets the window run until it is stopped.
      if (options.seconds > 0 && Time::realtimeSinceStartup() >= options.seconds) break;
      // Pace to the target frame rate (60 when the game has not set one); sleep while minimised.
      int fps = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : 60;
      if (g_minimized) fps = 10;
      // The deadline moves by a fixed interval, about 16.7 ms at 60 fps and 100 ms while
      // minimised, so a slightly late frame is made up by a shorter wait. Past 250 ms it is reset,
      // which avoids a burst of frames.
      next += std::chrono::nanoseconds(1'000'000'000LL / fps);
      auto now = clock::now();
      if (next > now)
        std::this_thread::sleep_until(next);
      else if (now - next > std::chrono::milliseconds(250))
        next = now;  // a stall: start pacing again from here
    }
  }
  // Comes before the rethrow, so a failed screenshot does not cost the game its saves.
  ShutDown();
  if (failure) std::rethrow_exception(failure);
  return result;
}

}  // namespace DisplayLoop

}  // namespace qv::platform
