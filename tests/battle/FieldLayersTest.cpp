// The battle's layers keep apart only what the game never reads: the contacts it plays by (a shot on an enemy's
// or a boss's hit zones, a companion's bullet on an enemy, an enemy or a boss's attack on the hero) still arrive,
// from the real templates, and shots meet neither one another nor the hero, nor enemies one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/FieldLayers.h"
#include "battle/MainScene.h"
#include "battle/companion/CompanionBullet.h"
#include "battle/companion/CompanionTemplates.h"
#include "battle/enemy/EnemyTemplates.h"
#include "bullet/BulletFixture.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace qv {
namespace {

using EnemyTemplates::Kind;
using platform::Collider2D;
using platform::GameObject;
using platform::Vector3;

// Writes down every collider whose trigger contact begins with the collider of its object.
class Touches final : public platform::Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { seen.push_back(&other); }
  bool Saw(const Collider2D& other) const { return std::find(seen.begin(), seen.end(), &other) != seen.end(); }

  std::vector<const Collider2D*> seen;
};

// One side of a contact: the object built from its template and the part of it holding the collider.
struct Side {
  GameObject* root = nullptr;
  GameObject* part = nullptr;
};

class FieldLayersTest : public testing::BulletTest {
 protected:
  Side Shot(Bullet* bulletTemplate) {
    GameObject* shot = platform::Instantiate(&bulletTemplate->gameObject());
    shot->SetActive(true);
    shot->GetComponent<platform::Rigidbody2D>()->SetGravityScale(0);
    return {shot, shot};
  }
  Side CompanionShot() {
    GameObject* shot = platform::Instantiate(&CompanionTemplates::BulletTemplate("Fox", false)->gameObject());
    shot->SetActive(true);
    return {shot, shot};
  }
  static Side Zone(Kind kind, const std::string& name, const char* part) {
    GameObject* enemy = EnemyTemplates::Instantiate(kind, name);
    enemy->SetActive(true);
    GameObject& zone = enemy->transform().Find(part)->gameObject();
    zone.SetActive(true);  // a boss's attack zone is off until its attack
    return {enemy, &zone};
  }
  static Side Hero() {
    GameObject* hero = MainSceneBuilder::BuildHeroBody().root;
    return {hero, hero};
  }

  // Moves the side's object so that the part holding its collider stands at the point.
  static void PlaceAt(const Side& side, Vector3 point) {
    const Vector3 offset = side.part->transform().position() - side.root->transform().position();
    side.root->transform().SetPosition(point - offset);
  }
};

TEST_F(FieldLayersTest, TheContactsTheGamePlaysByArriveAndTheOthersAreNeverMade) {
  const std::string enemy = "Puffball", boss = "MeadowGuardian";
  struct Case {
    const char* what;
    Side a, b;
    bool meet;
  } cases[] = {
      {"a thrown shot on an enemy's weak spot", Shot(templates.miboBullet), Zone(Kind::Enemy, enemy, "WeakSpot"), true},
      {"a machine-gun shot on an enemy's body", Shot(templates.machineGunBullet), Zone(Kind::Enemy, enemy, "BodyZone"),
       true},
      {"the laser on a boss's weak spot", Shot(templates.laserBullet), Zone(Kind::Boss, boss, "WeakSpot"), true},
      {"a thrown shot on a boss's body", Shot(templates.miboBullet), Zone(Kind::Boss, boss, "BodyZone"), true},
      {"a companion's bullet on an enemy's body", CompanionShot(), Zone(Kind::Enemy, enemy, "BodyZone"), true},
      {"an enemy's body on the hero", Zone(Kind::Enemy, enemy, "BodyZone"), Hero(), true},
      {"a boss's attack on the hero", Zone(Kind::Boss, boss, "AttackZone"), Hero(), true},
      {"a shot on another shot", Shot(templates.miboBullet), Shot(templates.machineGunBullet), false},
      {"a shot on the hero", Shot(templates.miboBullet), Hero(), false},
      {"a companion's bullet on the hero", CompanionShot(), Hero(), false},
      {"an enemy on a boss", Zone(Kind::Enemy, enemy, "BodyZone"), Zone(Kind::Boss, boss, "BodyZone"), false},
  };
  // Each pair apart from the others, both sides on one point.
  float x = 0;
  for (Case& c : cases) {
    for (Side* side : {&c.a, &c.b}) {
      PlaceAt(*side, {x, 0, 0});
      side->part->AddComponent<Touches>();
    }
    x += 50;
  }
  platform::Physics2D::Simulate(1.0f / 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Collider2D& a = *c.a.part->GetComponent<Collider2D>();
    const Collider2D& b = *c.b.part->GetComponent<Collider2D>();
    EXPECT_EQ(c.a.part->GetComponent<Touches>()->Saw(b), c.meet);
    EXPECT_EQ(c.b.part->GetComponent<Touches>()->Saw(a), c.meet);
  }
}

}  // namespace
}  // namespace qv
