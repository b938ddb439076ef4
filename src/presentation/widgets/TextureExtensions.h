#pragma once
// Telling a missing or undecodable texture: the image loader of a stored screenshot leaves an 8 × 8
// placeholder picture when it cannot decode the data.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace qv {

struct TextureExtensions {
  // True when the texture is missing or is the placeholder picture (its PNG bytes, or its pixels).
  static bool isBogus(const std::shared_ptr<platform::Texture>& texture);
  // Same length and the same byte at every position (two empty arrays are equivalent).
  static bool Equivalent(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);
  // The placeholder picture's 122 PNG bytes.
  static const std::vector<std::uint8_t>& PlaceholderPng();
};

}  // namespace qv
