#pragma once
// Attaches shaders again by name to listed renderers and images, once, when created; then removes
// itself (the object stays). A shader this engine does not have is logged and skipped.

#include <string>
#include <vector>

#include "platform/render/Render.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"

namespace qv {

class ShaderResetter : public platform::Component {
 public:
  struct ResetTarget {
    std::string shaderName;
    std::vector<platform::Ref<platform::Renderer>> renderers;
    std::vector<platform::Ref<platform::Image>> images;
  };

  // Set by the screen.
  std::vector<ResetTarget> resetTargets;

  void Awake() override;
  void Reset();
  bool Reseted() const { return reseted; }

 private:
  bool reseted = false;
};

}  // namespace qv
