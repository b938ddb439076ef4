#pragma once
// The two ways the game runs: in a window, or headless on a virtual clock.

#include <iosfwd>

#include "app/Options.h"

namespace qv::app {

// Runs the game as the options say; returns the process exit code.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace qv::app
