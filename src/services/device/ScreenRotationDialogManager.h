#pragma once
// The small dialog that tells the player the screen can be turned, opened a second after the tutorial ends.
// Its scene shows the placeholder screen until the dialog kit gives it its own; until the dialog queue exists
// it is put straight on top of the current screen.

namespace qv {

struct ScreenRotationDialogManager {
  static void ShowDialog();
};

}  // namespace qv
