// Every enemy, sub-enemy and boss the shipped sheets name is a template with its sprite, hit zones and clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "EnemyFixture.h"
#include "battle/boss/Boss.h"
#include "battle/enemy/DamageTrigger.h"
#include "platform/io/Resources.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Render.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using EnemyTemplates::Kind;

// Loads the template names from the JSON sheets in the data folder and builds each named object,
// so a row whose template lacks a sprite, hit zone or animator state fails under its own resource
// path. A second test checks how template names map to sub-enemy types. A sheet that can't be
// opened or a row without templateName throws, which fails the test instead of shortening the
// list.
std::vector<std::string> TemplateNames(const char* sheet) {
  std::ifstream in(fs::path(QV_TEST_SOURCE_DIR) / ".." / "data" / (std::string(sheet) + ".json"));
  const auto rows = nlohmann::json::parse(in);
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.at("templateName").get<std::string>());
  return names;
}

// Looks only at the first layer. A null animator counts as lacking the state, but one that exists
// must already have its controller.
bool HasState(platform::Animator* animator, const char* state) {
  return animator && animator->runtimeAnimatorController()->layers().front().StateIndex(state) >= 0;
}

class EnemyTemplatesTest : public testing::EnemyTest {};

TEST_F(EnemyTemplatesTest, EveryShippedRowHasATemplateWithSpriteZonesAndClips) {
  const std::pair<Kind, const char*> sheets[] = {
      {Kind::Enemy, "EnemyData"}, {Kind::SubEnemy, "SubEnemyData"}, {Kind::Boss, "BossData"}};
  int checked = 0;
  for (const auto& [kind, sheet] : sheets) {
    for (const std::string& name : TemplateNames(sheet)) {
      SCOPED_TRACE(EnemyTemplates::PathOf(kind, name));
      EXPECT_TRUE(platform::Resources::SpriteExists(EnemyTemplates::PathOf(kind, name)));
      platform::GameObject* object = EnemyTemplates::Instantiate(kind, name);
      // ASSERT ends the whole test because the lines below dereference the result; a failed EXPECT
      // lets the remaining rows be checked too.
      ASSERT_NE(object, nullptr);
      auto* enemy = object->GetComponent<EnemyParent>();
      ASSERT_NE(enemy, nullptr);
      auto zones = object->GetComponentsInChildren<DamageTrigger>();
      ASSERT_EQ(zones.size(), 2u);
      // The order matters: the zone found first must be the one that multiplies damage.
      EXPECT_GT(zones[0]->magnification, 1.0f);  // the weak spot
      EXPECT_FLOAT_EQ(zones[1]->magnification, 1.0f);
      for (auto* zone : zones) EXPECT_TRUE(zone->GetComponent<platform::Collider2D>()->isTrigger());
      // Hit reactions play on the first child's animator, while Appear and the boss's moves play
      // on the root's.
      auto* body = object->transform().children().front()->gameObject().GetComponent<platform::Animator>();
      for (const char* state : {"Idle", "Hit", "HitBottom", "HitCritical", "Dead"}) {
        EXPECT_TRUE(HasState(body, state));
      }
      auto* root = object->GetComponent<platform::Animator>();
      EXPECT_TRUE(HasState(root, "Appear"));
      if (kind == Kind::Boss) {
        for (const char* state : {"Attack", "Dead", "Retreat"}) {
          EXPECT_TRUE(HasState(root, state));
        }
        EXPECT_NE(dynamic_cast<Boss*>(enemy), nullptr);
      }
      if (kind == Kind::SubEnemy) {
        EXPECT_NE(dynamic_cast<SubEnemy*>(enemy), nullptr);
      }
      platform::Destroy(object);
      ++checked;
    }
  }
  // Without this, empty sheets would pass, since the loops would check nothing.
  EXPECT_GT(checked, 100);
  Frames(1);
}

TEST_F(EnemyTemplatesTest, SpecialSubEnemiesKnowTheirKind) {
  EXPECT_EQ(EnemyTemplates::SubEnemyTypeOf("BombBug"), SubEnemyType::Bomb);
  EXPECT_EQ(EnemyTemplates::SubEnemyTypeOf("DragonFairy"), SubEnemyType::CompanionPower5);
  EXPECT_EQ(EnemyTemplates::SubEnemyTypeOf("Coinbug"), SubEnemyType::Normal);
}

}  // namespace
}  // namespace qv
