#pragma once
// Every built screen and dialog the layout test opens, in one table: a new screen joins the test by a row here,
// with the state that opens it.

#include <functional>
#include <string>
#include <vector>

#include "presentation/scenes/GameScenes.h"

namespace qv::testing {

struct LayoutScreen {
  std::string name;
  GameScenes scene;                   // the scene whose canvases are checked
  std::function<void()> open;         // from "Main" at rest (null: "Main" as it is)
  int settleFrames = 20;              // tenths of a second for the opening animation
  std::function<void()> close = {};   // back to "Main" at rest (null: the scene's dialogs hide as their controls do)
  std::vector<GameScenes> over = {};  // scenes the screen loads over itself, checked with it
};

// Opens the upgrade menu on its tab `index` in the layout in force.
void OpenMenuTab(int index);
// Closes whatever the rows left open: the menu, any dialog.
void CloseScreens();

const std::vector<LayoutScreen>& LayoutScreens();

}  // namespace qv::testing
