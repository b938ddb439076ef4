#pragma once
// The tree a node hangs in, taken at one moment: its root and the root's subtree serial then. Every change in a
// tree moves its root's serial (a node added, taken away or moved, a part switched), and a root put under another
// node is a root no longer, so while the stamp stands the tree is as it was when it was taken. An answer worked out
// from the tree (what the canvas groups above a node say) is kept with one.

#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

class TreeStamp {
 public:
  TreeStamp() = default;
  // A copy starts empty: what holds it hangs in a tree of its own.
  TreeStamp(const TreeStamp&) {}
  TreeStamp& operator=(const TreeStamp&) {
    root_.Reset();
    return *this;
  }

  void Take(const Transform& node) {
    const Transform* root = &node;
    while (root->parent()) root = root->parent();
    if (root_.Get() != root) root_ = root;
    serial_ = root->subtreeSerial();
  }
  bool Stands() const {
    const Transform* root = root_.Get();
    return root && !root->parent() && root->subtreeSerial() == serial_;
  }

 private:
  Ref<const Transform> root_;
  std::uint64_t serial_ = 0;
};

}  // namespace qv::platform
