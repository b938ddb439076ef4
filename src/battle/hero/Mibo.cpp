/*
 * Keeps the hero's current look and swaps its sprite object. Upgrade records the higher state at
 * once but leaves the swap to a routine one frame later, which calls Replace directly or after the
 * evolution scene closes. Replace destroys the first child, so the look must stay at index 0 under
 * this object.
 */
#include "battle/hero/Mibo.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

void Mibo::Awake() { CheckInstance(); }

void Mibo::Upgrade(MiboState next, bool isShowEvolution) {
  if (static_cast<int>(next) <= static_cast<int>(state)) return;
  MiboState prev = state;
  state = next;
  SceneTimerExtensions::SafeStopRoutine(pendingReplace);
  pendingReplace = SceneTimerExtensions::CallWaitForOneFrame(this, [this, prev, next, isShowEvolution] {
    std::string path = GetTemplatePath(next);
    if (isShowEvolution && showEvolution) {
      // The scene may close after this object is gone, so the callback holds a Ref and tests it
      // instead of using this.
      Ref<Mibo> self(this);
      showEvolution(GetTemplatePath(prev), path, [self, path] {
        if (self) self->Replace(path);
      });
    } else {
      Replace(path);
    }
  });
}

std::string Mibo::GetTemplatePath(MiboState look) const {
  int index = static_cast<int>(look);
  // A look outside the array, below or above, gets the first template's name.
  if (index < 0 || index >= static_cast<int>(templateNameArray.size())) index = 0;
  return Format(TemplatePathFormat, templateNameArray[static_cast<std::size_t>(index)]);
}

// None, like the last look, gives 0.
int Mibo::GetNextEvoluctionLevel() const {
  switch (state) {
    case MiboState::Default: return 50;
    case MiboState::Laser: return 100;
    case MiboState::MachineGun: return 170;
    case MiboState::PowerUp: return 250;
    case MiboState::Critical: return 290;
    case MiboState::PointUp: return 350;
    default: return 0;
  }
}

void Mibo::Replace(const std::string& path) {
  if (transform().childCount() > 0) Destroy(&transform().GetChild(0)->gameObject());
  GameObject* look = Resources::Instantiate(path, &transform());
  if (!look) {
    Log::Error("Mibo: no sprite template {}", path);
    return;
  }
  Log::Info("Mibo wears the look {}", path);
  // The new look goes first, so it is the first child once the old one is gone.
  look->transform().SetSiblingIndex(0);
  look->transform().SetLocalPosition({0, 0, 0});
  animator = look->GetComponent<platform::Animator>();
}

}  // namespace qv
