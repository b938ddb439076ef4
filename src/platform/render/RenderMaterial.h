#pragma once
// Materials: a shader name and named properties (floats, colours, textures), as the renderers and images
// draw with. The shaders are the few this engine draws: "Sprites/Default" and "UI/Default" (plain), and
// "Custom/TexLerp", which draws "_MainTex" blended towards "_SubTex" by "_TexLerp" (0 the main texture,
// 1 the sub texture); a renderer with that shader draws its own sprite as the main texture.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/Sprite.h"

namespace qv::platform {

class Shader {
 public:
  // The shader of that name, or null when this engine has none.
  static std::shared_ptr<const Shader> Find(std::string_view name);
  const std::string& name() const { return name_; }
  bool blendsTextures() const { return blends_; }

  Shader(std::string name, bool blends) : name_(std::move(name)), blends_(blends) {}

 private:
  std::string name_;
  bool blends_ = false;
};

class Material {
 public:
  explicit Material(std::shared_ptr<const Shader> shader = Shader::Find("Sprites/Default"));

  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

  // Property ids are stable numbers for names.
  static int PropertyToID(std::string_view name);

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  void SetFloat(int id, float value) { floats_[id] = value; }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color) { colors_[PropertyToID(name)] = color; }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    textures_[PropertyToID(name)] = std::move(texture);
  }

 private:
  std::shared_ptr<const Shader> shader_;
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace qv::platform
