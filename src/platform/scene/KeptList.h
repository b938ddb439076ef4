#pragma once
// A list taken from a store of spare lists for one walk and given back (emptied) after it, so that a walk repeated
// every frame or on every activation allocates nothing once the spares have grown. A walk nested in another's
// callbacks takes a list of its own. Main thread only, like the scene.

#include <utility>
#include <vector>

namespace qv::platform {

template <class T>
class KeptList {
 public:
  explicit KeptList(std::vector<std::vector<T>>& spares) : spares_(spares) {
    if (!spares.empty()) {
      list_ = std::move(spares.back());
      spares.pop_back();
    }
  }
  ~KeptList() {
    list_.clear();
    spares_.push_back(std::move(list_));
  }
  KeptList(const KeptList&) = delete;
  KeptList& operator=(const KeptList&) = delete;

  std::vector<T>& operator*() { return list_; }
  std::vector<T>* operator->() { return &list_; }

 private:
  std::vector<std::vector<T>>& spares_;
  std::vector<T> list_;
};

}  // namespace qv::platform
