#pragma once
// Where the battle stands in the world for the screen's shape. The field (landscape, hero, enemies, companions,
// boss) is laid out for the landscape view, 6.4 units high. On a portrait screen the camera shows the same 11.36
// units across and a much taller world (CameraSizeFitter), with the top band over its upper edge and the DPS lines
// and companion slots over its lower part: there the field is lowered so the ground lies above those lines, and
// the heights the flyers keep over the hero's line are spread so they fill the play area above it. On a landscape
// screen the same heights shrink a little, so the flyers stay under the top band.
//
// The portrait screen's right edge holds the column of menu icons over the play area: there everything that faces
// the hero (the flyers and the boss) is drawn in towards him, so that it stands clear of the column; on a
// landscape screen a little, so that it stands clear of the VIP button beside the icons.
//
// Ground things (the landscape's strips, the hero, the visitor) are only lowered; the boss, whose attack has to
// reach the hero, and its bomb's blast are lowered and drawn in; flyers (the enemies' and sub-enemies' places, the
// companions' slots) are lowered, spread and drawn in.

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv {

class EnemyManager;

struct BattlefieldPlacement {
  // The hero's line the flyers' heights are measured from, in the field's own layout.
  static constexpr float HeroLineY = -0.75f;
  // On a portrait screen: how far the field goes down, so the ground reaches the DPS lines, and how much the
  // flyers' heights over the hero's line grow, up to the enemy's name and life gauge. Under the hero's line they
  // keep their designed depth: lower, they would fly over the fire button at the play area's lower right.
  static constexpr float PortraitDrop = 8.2f;
  static constexpr float PortraitSpread = 1.6f;
  // The hero's place across, and how much of its designed distance from him a thing facing him keeps in portrait:
  // the farthest sub-enemy's life gauge and the widest boss end left of the icon column.
  static constexpr float HeroX = -2.3f;
  static constexpr float PortraitReach = 0.74f;
  // On a landscape screen the top band covers the field's upper edge: the heights over the hero's line shrink so
  // the highest sub-enemy's life gauge stays under the band. The VIP button hangs under the band left of the menu
  // icons: what faces the hero is drawn in a little towards him, so the high flyers' gauges stay left of it.
  static constexpr float LandscapeSpread = 0.68f;
  static constexpr float LandscapeReach = 0.86f;

  float drop = 0;
  float spread = 1;
  float reach = 1;

  static BattlefieldPlacement For(bool portrait) {
    return portrait ? BattlefieldPlacement{PortraitDrop, PortraitSpread, PortraitReach}
                    : BattlefieldPlacement{0, LandscapeSpread, LandscapeReach};
  }
  platform::Vector3 OnGround(platform::Vector3 designed) const { return {designed.x, designed.y - drop, designed.z}; }
  platform::Vector3 Facing(platform::Vector3 designed) const {
    return {HeroX + (designed.x - HeroX) * reach, designed.y - drop, designed.z};
  }
  platform::Vector3 InAir(platform::Vector3 designed) const {
    const float over = designed.y - HeroLineY;
    return {Facing(designed).x, HeroLineY - drop + (over > 0 ? over * spread : over), designed.z};
  }
};

// Keeps the field's objects where the placement of the screen's shape puts them: each object is registered with
// its designed local position, and every change of shape places them all again (the enemies' places too, for
// the next one that comes; those on the field follow at once).
class BattlefieldPlacer final : public platform::Component {
 public:
  enum class Kind { Ground, Facing, Air };
  void Add(platform::Transform& object, Kind kind);
  void AddEnemies(EnemyManager& enemies);
  void Place(bool portrait);
  const BattlefieldPlacement& placement() const { return placement_; }

 private:
  struct Entry {
    platform::Ref<platform::Transform> object;
    platform::Vector3 designed;
    Kind kind;
  };
  std::vector<Entry> entries_;
  platform::Ref<EnemyManager> enemies_;
  std::vector<platform::Vector3> designedSlots_;
  platform::Vector3 designedBoss_;
  BattlefieldPlacement placement_;
};

}  // namespace qv
