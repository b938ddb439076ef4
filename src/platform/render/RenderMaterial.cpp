/*
 * Keeps materials as maps from property id to value and hands out the built-in shaders. Names
 * become ids through one process-wide table shared by all materials, so an id taken from one
 * material works on another. Reading an unset property gives a default and adds no entry to the
 * material.
 */
#include "platform/render/RenderMaterial.h"

#include <vector>

namespace qv::platform {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  static const std::vector<std::shared_ptr<const Shader>> shaders = {
      std::make_shared<Shader>("Sprites/Default", false),
      std::make_shared<Shader>("UI/Default", false),
      std::make_shared<Shader>("Custom/TexLerp", true),
  };
  for (const auto& s : shaders)
    if (s->name() == name) return s;
  return nullptr;
}

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

int Material::PropertyToID(std::string_view name) {
  static std::map<std::string, int, std::less<>> ids;
  if (auto it = ids.find(name); it != ids.end()) return it->second;
  // Ids count up from 1 in order of first use and are not reused, so they can differ between runs
  // and should not be stored.
  int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(std::string(name), id);
  return id;
}

bool Material::HasProperty(std::string_view name) const {
  int id = PropertyToID(name);
  return floats_.count(id) || colors_.count(id) || textures_.count(id);
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(PropertyToID(name));
  return it == colors_.end() ? Color::White() : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(PropertyToID(name));
  return it == textures_.end() ? nullptr : it->second;
}

}  // namespace qv::platform
