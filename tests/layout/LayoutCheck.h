#pragma once
// The layout checks of one screen as drawn: every visible text of the screen's canvases is measured by the text
// renderer against its rect and against the pixels drawn behind it, the texts are compared with each other, and
// every control a player can press is raycast at its centre. Each fault names the element by its path.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Display.h"

namespace qv::testing {

struct LayoutFault {
  std::string check;  // "fit", "clip", "overlap", "covered", "under", "contrast"
  std::string path;   // the element, from its root canvas down
  std::string detail;
};

struct LayoutCheckOptions {
  // Which root canvases belong to the screen (by the name of the scene their object lives in); empty: every
  // active root canvas.
  std::vector<std::string> scenes;
};

// Runs every check on what the display shows now. Draws the frame twice more (once without the texts, to read
// what lies behind them, once to put them back); the game's clock does not move.
std::vector<LayoutFault> CheckLayout(platform::Display& display, const LayoutCheckOptions& options = {});

// The WCAG contrast ratio of two opaque colours (1 to 21).
double ContrastRatio(platform::Color a, platform::Color b);

// One line per fault, for a test's message.
std::string Describe(const std::vector<LayoutFault>& faults);

}  // namespace qv::testing
