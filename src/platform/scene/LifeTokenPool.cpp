#include "platform/scene/LifeTokenPool.h"

#include <algorithm>
#include <utility>

namespace qv::platform {

void LifeTokenPool::Renew(Object& object) {
  if (!object.IsAlive()) return;
  std::shared_ptr<detail::LifeBlock>& token = object.life_;
  token->alive = false;
  // The pool's share is the only one left when no Ref holds the token any more.
  const auto free = std::find_if(retired_.begin(), retired_.end(), [](const auto& t) { return t.use_count() == 1; });
  if (free != retired_.end()) {
    std::swap(*free, token);
    // The retired one goes last, so a token held by a lingering Ref drifts to the front and is let go first.
    std::rotate(free, free + 1, retired_.end());
  } else {
    if (retired_.size() >= MaxRetired) retired_.erase(retired_.begin());
    retired_.push_back(std::exchange(token, std::make_shared<detail::LifeBlock>()));
  }
  token->alive = true;
}

}  // namespace qv::platform
