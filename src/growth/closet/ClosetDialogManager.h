#pragma once
// The closet dialog, where hangers are bought and owned pieces hung. Until it is built its scene is the
// placeholder, opened through the dialog queue with the closet's number handed over.

#include <string>

namespace qv {

class ClosetDialogManager {
 public:
  static inline const std::string ClosetNumberTag = "ClosetNumber";
  static void ShowDialog(int closetNumber);
};

}  // namespace qv
