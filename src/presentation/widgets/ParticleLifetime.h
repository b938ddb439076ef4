#pragma once
// How long an effect's particles live: the greatest start lifetime over the particle systems on an
// object and every object below it (starting from 0). The effect helpers read the lifetime settings'
// modes each in their own way; durations, delays and curve multipliers are not read.

#include "platform/render/Particles.h"
#include "platform/scene/Transform.h"

namespace qv {

struct ParticleLifetime {
  enum class Rule {
    // The end event of an effect: constant; curve: its greatest key; two curves: the greater greatest
    // key; two constants: the greater constant.
    Receiver,
    // Deactivating an effect: as Receiver, but two constants give the second (maximum) one.
    Disabler,
    // Destroying an effect: constants as Receiver, curves count 0.
    Destroyer
  };

  static float Of(const platform::MinMaxCurve& startLifetime, Rule rule);
  static float Longest(const platform::Transform& root, Rule rule);
};

}  // namespace qv
