#pragma once
// The frame loop around the display: the window runs frames on the system clock, paced to the target frame
// rate; the headless run steps a virtual clock by a fixed step. Both deliver the application's life:
// minimising or losing focus pauses every component (OnApplicationPause(true)), coming back resumes it;
// closing the window, SIGINT/SIGTERM or the end of a headless run pause and then destroy every loaded
// scene in load order (the persistent one last), so whatever saves on pause or destroy has saved.

#include <functional>
#include <string>

#include "platform/render/Display.h"

namespace qv::platform {

namespace DisplayLoop {
struct Options {
  bool headless = false;
  double seconds = 0;              // headless: game seconds to run; window: 0 runs until closed
  double headlessStep = 1.0 / 60;  // seconds per headless frame
  // Written from the last headless frame, or the first window frame (then quit); while `screenCovered` answers
  // true (a fade still covers the screen) the frames go on, and the first one it has cleared from is written
  // (after at most kScreenshotWaitSeconds, the covered one).
  std::string screenshot;
  std::function<bool()> screenCovered;
  bool backQuits = false;  // window: Esc closes when nothing else handles it
};
// How long a screenshot waits for the screen to clear: game seconds headless, real seconds in the window.
inline constexpr double kScreenshotWaitSeconds = 10;
struct Result {
  long long frames = 0;
  double gameSeconds = 0;
  bool stoppedByUser = false;  // window closed, signal or quit request
  int signal = 0;              // SIGINT or SIGTERM when one stopped the run
};

// Installs the input and render stages of the frame loop.
void InstallStages();
// Runs frames until the options' end; then shuts the scenes down (ShutDown). Throws FileError or
// std::runtime_error when the screenshot cannot be written (after shutting down).
Result Run(Display& display, const Options& options);
// Pauses (once) and destroys every loaded scene in order.
void ShutDown();
// Whether the application is paused (minimised or without focus).
bool Paused();
// Handles one batch of life events: pause and focus changes reach every component.
void DeliverLifeEvents(const std::vector<LifeEvent>& events);
}  // namespace DisplayLoop

}  // namespace qv::platform
