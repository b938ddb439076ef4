#pragma once
// Inside the audio folder only: what a loaded clip holds (its SDL_mixer chunk, in the mixer's format) and the
// resampled copies made of it for other pitches.

#include <SDL_mixer.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/Audio.h"

namespace qv::platform {

struct AudioClip::Data {
  Mix_Chunk* chunk = nullptr;
  // The chunk holds interleaved float samples (the mixer is opened in floating point).
  bool floatSamples = false;
  int channels = 0;
  // A resampled copy owns its samples here; its chunk points into them.
  std::vector<float> own;
  // The copies at other pitches by quantised pitch, the most recently used last.
  std::vector<std::pair<float, std::shared_ptr<const AudioClip>>> pitched;

  const float* samples() const { return floatSamples && chunk ? reinterpret_cast<const float*>(chunk->abuf) : nullptr; }
  std::size_t frames() const {
    return floatSamples && chunk && channels > 0 ? chunk->alen / (sizeof(float) * static_cast<std::size_t>(channels))
                                                 : 0;
  }
  ~Data() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

}  // namespace qv::platform
