// The damage numbers (text by language, place, lifetime, pools), the pooled hit effects and low power, and the
// touch ripple.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "../bullet/BulletFixture.h"
#include "battle/MainBattle.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/effects/DamageNumberText.h"
#include "battle/effects/HitEffectManager.h"
#include "battle/effects/TouchEffectManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {
namespace {

using platform::GameObject;
using platform::Vector3;

// Shared ground for the effect tests: it adds a chosen language, a hit effect manager joined to
// the battle, and access to a number's text. Tests call Language before they make the numbers, so
// the texts are built in that language.
class EffectManagersTest : public testing::BulletTest {
 protected:
  // The run language is static and outlives the test, so it is cleared here before the base takes
  // the scene apart.
  void TearDown() override {
    LanguageManager::SetRunLanguage(std::nullopt);
    BulletTest::TearDown();
  }
  void Language(LanguageDataType language) {
    // Set before the manager is added, so the manager already finds the chosen language when it
    // starts.
    LanguageManager::SetRunLanguage(language);
    GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  }
  HitEffectManager* Hits(bool lowPower) {
    auto* manager = GameObject::Create("HitEffectManager")->AddComponent<HitEffectManager>();
    manager->effectParentTransform = &manager->transform();
    manager->SetLowPower(lowPower);
    // Bullets and damage zones reach the effects through the battle, so a manager not registered
    // here would never be asked by a hit.
    battle->hitEffects = manager;
    return manager;
  }
  // Finds the text below the number's root, since the pool and the list hold only the root's
  // transform.
  static DamageNumberText* TextOf(const platform::RectTransform& number) {
    return number.gameObject().GetComponentInChildren<DamageNumberText>();
  }
};

TEST_F(EffectManagersTest, DamageTextsUseMyriadLettersWithChineseCharactersAndSuffixesOtherwise) {
  // The chinese field is the text with a letter as its unit, drawn is the same text with the
  // character put in the letter's place, and other is the form with thousands suffixes.
  struct Case {
    InfiniteFloat damage;
    const char* chinese;
    const char* drawn;
    const char* other;
  } cases[] = {
      {InfiniteFloat(12, 0), "12", "12", "12"},
      {InfiniteFloat(12.345f, 3), "1.2A", "1.2万", "12.3K"},
      {InfiniteFloat(123.4f, 6), "1.2B", "1.2億", "123.4M"},
      {InfiniteFloat(5, 45), "50.0K", "50.0載", "5.0e45"},
  };
  for (const Case& c : cases) {
    // The letters count steps of 10⁴: 12.345 × 10³ is 1.2 × 10⁴, so A. 5 × 10⁴⁵ is 50 × 10⁴⁴,
    // eleven steps, so K.
    EXPECT_EQ(DamageEffectManager::DamageText(c.damage, true), c.chinese);
    EXPECT_EQ(DamageNumberText::DrawnText(DamageEffectManager::DamageText(c.damage, true)), c.drawn);
    // The other form counts steps of 10³ and falls back to an exponent for very large values, as
    // 5.0e45 shows.
    EXPECT_EQ(DamageEffectManager::DamageText(c.damage, false), c.other);
  }
  // An empty unit for values below 10⁴, then A to L, so the index of a unit is its number of steps
  // of 10⁴.
  EXPECT_EQ(DamageEffectManager::unit.size(), 13u);
  EXPECT_EQ(DamageEffectManager::unit.front(), "");
  EXPECT_EQ(DamageEffectManager::unit.back(), "L");
}

// Runs the same life of a number once per language given at the end of the tests for numbers.
class DamageNumberTest : public EffectManagersTest, public ::testing::WithParamInterface<LanguageDataType> {};

TEST_P(DamageNumberTest, ANumberShowsInTheLanguageOverItsWorldPointAndGoesBackAfterItsAnimation) {
  const LanguageDataType language = GetParam();
  Language(language);
  platform::RectTransform* backUI = Canvas();
  DamageEffectManager* numbers = Numbers();
  EXPECT_FLOAT_EQ(numbers->duration, 0.7f);
  EXPECT_FLOAT_EQ(numbers->durationCritical, 0.9f);

  numbers->AddEffect(InfiniteFloat(12.345f, 3), {1, 2, 0}, false);
  ASSERT_EQ(numbers->EffectList().size(), 1u);
  platform::RectTransform* number = numbers->EffectList()[0].first.Get();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->transform().parent(), &backUI->transform());
  EXPECT_NEAR(number->transform().position().x, 1, 1e-3f);
  EXPECT_NEAR(number->transform().position().y, 2, 1e-3f);
  // Depth is reset below the canvas, and so is the scale, so a number keeps its size whatever the
  // world point it was asked for.
  EXPECT_EQ(number->transform().localPosition().z, 0);
  EXPECT_EQ(number->transform().localScale(), Vector3::One());
  // Japanese and traditional Chinese share the myriad form; English is the only language here that
  // takes the suffixes.
  const bool chinese = language != LanguageDataType::English;
  // letters() keeps the plain unit letter, while text() holds what is drawn. They differ only in
  // the myriad form.
  EXPECT_EQ(TextOf(*number)->letters(), chinese ? "1.2A" : "12.3K");
  EXPECT_EQ(TextOf(*number)->text(), chinese ? "1.2万" : "12.3K");

  numbers->AddEffect(InfiniteFloat(3, 0), {0, 0, 0}, true);
  platform::RectTransform* critical = numbers->EffectList()[1].first.Get();
  // Both kinds are listed together, so the object's name is what shows that the critical template
  // was used.
  EXPECT_NE(critical->gameObject().name().find("Critical"), std::string::npos);
  // 45 frames fall between the two lifetimes of 0.7 s and 0.9 s.
  Frames(45);  // 0.75 s: the normal number is gone, the critical one lives on
  ASSERT_EQ(numbers->EffectList().size(), 1u);
  EXPECT_EQ(numbers->EffectList()[0].first.Get(), critical);
  EXPECT_FALSE(number->gameObject().activeSelf());
  // 57 frames in all, 0.95 s, which is past the critical lifetime too.
  Frames(12);
  EXPECT_TRUE(numbers->EffectList().empty());

  numbers->AddEffect(InfiniteFloat(1, 0), {0, 0, 0}, false);
  EXPECT_EQ(numbers->EffectList()[0].first.Get(), number);  // the pool hands the same number out again
}

// The numbers fly under what the layer already shows (the enemy's name and life gauge, the buttons), also a
// number the pool hands out again.
TEST_F(EffectManagersTest, NumbersAreDrawnUnderTheLayersOtherParts) {
  platform::RectTransform* backUI = Canvas();
  // Made before any number, so a number simply appended to the layer would come after it and be
  // drawn over it.
  auto* hud = GameObject::Create("EnemyHud", &backUI->transform())->AddComponent<platform::RectTransform>();
  DamageEffectManager* numbers = Numbers();
  auto index = [&](const platform::Transform& t) {
    const auto& children = backUI->transform().children();
    return std::find(children.begin(), children.end(), &t) - children.begin();
  };
  // The second round takes its numbers from the pool, so the order has to be set each time one is
  // shown and not only when it is made.
  for (int round = 0; round < 2; ++round) {
    numbers->AddEffect(InfiniteFloat(5, 0), {0, 0, 0}, false);
    numbers->AddEffect(InfiniteFloat(7, 0), {0, 0, 0}, true);
    for (const auto& [number, at] : numbers->EffectList()) {
      ASSERT_TRUE(number);
      // Earlier siblings are drawn first, so a smaller index means lying underneath.
      EXPECT_LT(index(number->transform()), index(hud->transform())) << "round " << round;
    }
    Frames(60);  // both gone back to the pool
  }
}

TEST_F(EffectManagersTest, NumbersShownAfterTheManagerWasSwitchedOffAndOnLiveTheirWholeLifeAndGoBack) {
  Canvas();
  DamageEffectManager* numbers = Numbers();
  numbers->AddEffect(InfiniteFloat(1, 0), {0, 0, 0}, false);
  numbers->AddEffect(InfiniteFloat(2, 0), {0, 0, 0}, true);
  // Switching the object off ends its running waits, so the first two numbers have nothing left to
  // send them back.
  numbers->gameObject().SetActive(false);  // the waits of the numbers shown end with it
  numbers->gameObject().SetActive(true);
  for (bool critical : {false, true, false}) numbers->AddEffect(InfiniteFloat(3, 0), {0, 0, 0}, critical);
  // The two stranded numbers stay listed ahead of the three new ones, so the end of a new number
  // has to remove its own entry and not simply the first in the list.
  ASSERT_EQ(numbers->EffectList().size(), 5u);
  std::vector<platform::RectTransform*> later;
  for (std::size_t i = 2; i < 5; ++i) later.push_back(numbers->EffectList()[i].first.Get());
  // Shorter than the 0.7 s of a normal number, so any number gone by now was ended by a wait that
  // was not its own.
  Frames(30);  // 0.5 s
  for (auto* number : later) EXPECT_TRUE(number->gameObject().activeSelf()) << "none ends early";
  // 57 frames are past both lifetimes, so all three new numbers must be back.
  Frames(27);  // 0.95 s in all
  for (auto* number : later) EXPECT_FALSE(number->gameObject().activeSelf()) << "each went back to its pool";
  // The stranded numbers may still be listed; only the three later ones must have left.
  for (const auto& [number, position] : numbers->EffectList())
    EXPECT_EQ(std::find(later.begin(), later.end(), number.Get()), later.end());
}

// Numbers of both lifetimes shown in a random mix, some while the manager is switched off and on: the living
// numbers stay listed in the order shown, each leaving the list as it goes back to its pool.
TEST_F(EffectManagersTest, TheListOfLivingNumbersFollowsEachNumbersEnd) {
  Canvas();
  DamageEffectManager* numbers = Numbers();
  // A fixed seed repeats the same mix on every run, so a failing frame can be reached again.
  std::mt19937 random(5);
  std::vector<platform::RectTransform*> shown;  // in the order shown, the ones not yet back in their pool
  auto listed = [&] {
    std::vector<platform::RectTransform*> out;
    for (const auto& [number, position] : numbers->EffectList()) out.push_back(number.Get());
    return out;
  };
  for (int frame = 0; frame < 240; ++frame) {
    // Between zero and three numbers a frame, about a third of them critical, so short lives often
    // end before longer ones begun earlier.
    for (int n = static_cast<int>(random() % 4); n > 0; --n) {
      numbers->AddEffect(InfiniteFloat(1, 0), {0, 0, 0}, random() % 3 == 0);
      // A new number goes to the end of the list, so the last entry is the one just shown.
      shown.push_back(numbers->EffectList().back().first.Get());
    }
    // True at frames 50 and 147, so numbers are stranded twice, each time among living ones.
    if (frame % 97 == 50) {  // the waits of the numbers shown end with it: they stay listed
      numbers->gameObject().SetActive(false);
      numbers->gameObject().SetActive(true);
    }
    Frames(1);
    // Done after every frame and before the next numbers are shown. The pool reuses objects, so a
    // pointer left in the list could later stand there twice.
    std::erase_if(shown, [](const platform::RectTransform* number) { return !number->gameObject().activeSelf(); });
    // Compares the order as well as the content, so removing the wrong entry fails at the frame
    // where it happens.
    ASSERT_EQ(listed(), shown) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, DamageNumberTest,
                         ::testing::Values(LanguageDataType::Japan, LanguageDataType::English,
                                           LanguageDataType::ChinaTw));

TEST_F(EffectManagersTest, HitEffectsArePooledByNameAndGoBackWhenTheirParticlesEnd) {
  HitEffectManager* hits = Hits(false);
  hits->CreateEffect(templates.hitEffect, {1, 1, 0});
  ASSERT_EQ(hits->transform().childCount(), 1);
  // The reference stays good after the effect ends because the effect is switched off for reuse,
  // not destroyed.
  GameObject& effect = hits->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_EQ(effect.transform().position(), Vector3(1, 1, 0));
  Frames(30);  // 0.5 s: the sparks are gone
  EXPECT_FALSE(effect.activeSelf());
  hits->CreateEffect(templates.hitEffect, {2, 0, 0});
  EXPECT_EQ(hits->transform().childCount(), 1);  // the same effect again
  EXPECT_TRUE(effect.activeSelf());
  // Another template has its own pool, so the idle or busy hit effect does not serve for it and a
  // second child appears.
  hits->CreateEffect(templates.deadEffect, {0, 0, 0});
  EXPECT_EQ(hits->transform().childCount(), 2);
  // A missing template is passed over without adding a child.
  hits->CreateEffect(nullptr, {0, 0, 0});
  EXPECT_EQ(hits->transform().childCount(), 2);
}

TEST_F(EffectManagersTest, LowPowerShowsNoParticlesButStillTheNumbers) {
  HitEffectManager* hits = Hits(true);
  Canvas();
  DamageEffectManager* numbers = Numbers();
  testing::TargetEnemy* enemy = Target({0, 0, 0});
  // The zone shows its number through its enemy's context.
  enemy->battle = std::make_shared<MainBattle>();
  // The enemy gets a battle context of its own that holds only the numbers, while the hit effects
  // are reached through the fixture's battle.
  enemy->battle->damageEffects = numbers;
  DamageTrigger* zone = Zone(*enemy, {0, 0, 0}, {1, 1});
  Bullet* bullet = Launch(templates.miboBullet, {0, 0.1f, 0}, 10);
  // The hit is called directly, so the outcome does not depend on the physics step bringing bullet
  // and zone together.
  zone->Hit(*bullet->GetComponent<platform::Collider2D>(), *bullet);
  EXPECT_EQ(hits->transform().childCount(), 0);
  EXPECT_EQ(numbers->EffectList().size(), 1u);

  // With power to spare the same hit shows its effect.
  hits->SetLowPower(false);
  Bullet* second = Launch(templates.miboBullet, {0, 0.1f, 0}, 10);
  zone->Hit(*second->GetComponent<platform::Collider2D>(), *second);
  EXPECT_EQ(hits->transform().childCount(), 1);
}

class TouchEffectTest : public EffectManagersTest {
 protected:
  void SetUp() override {
    EffectManagersTest::SetUp();
    auto* object = GameObject::Create("TouchEffectManager");
    // Inactive until the template is set, so the manager does not become active without something
    // to copy.
    object->SetActive(false);
    touch = object->AddComponent<TouchEffectManager>();
    touch->effectTemplate = &templates.touchEffect->transform();
    object->SetActive(true);
  }
  // Counts every child of the manager, whatever it is, which matters once a test adds a child that
  // is not a ripple.
  int Ripples() const { return touch->transform().childCount(); }
  TouchEffectManager* touch = nullptr;
};

TEST_F(TouchEffectTest, ATapMakesARippleUnderTheFingerThatEndsItself) {
  // This point is the middle of the screen, which is why the ripple is expected at the world's
  // origin.
  platform::Input::InjectTap({320, 568});
  Frames(1);
  ASSERT_EQ(Ripples(), 1);
  const Vector3 at = touch->transform().GetChild(0)->position();
  EXPECT_NEAR(at.x, 0, 1e-3f);
  EXPECT_NEAR(at.y, 0, 1e-3f);
  EXPECT_EQ(at.z, 0);
  Frames(2);
  // Two more frames without a new tap add nothing: a ripple belongs to the start of a touch, not
  // to each frame of it.
  EXPECT_EQ(Ripples(), 1);  // the finger is held or lifted: no new ripple
  Frames(40);
  EXPECT_EQ(Ripples(), 0);  // its clip destroyed it
}

TEST_F(TouchEffectTest, NoRippleOverTheShareButtonAndAllDestroyEffectsClearsThem) {
  platform::RectTransform* backUI = Canvas();
  // The button can be found under the finger only through an event system, and the image below
  // gives it an area to be hit.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  auto* share = GameObject::Create("shareButton", &backUI->transform())->AddComponent<platform::RectTransform>();
  share->Place({0, 0}, {0, 0}, {100, 100}, {160, 160});
  share->gameObject().AddComponent<platform::Image>();
  // Inside the button's area, so the tap must leave no ripple; the next tap lies well away from
  // it.
  platform::Input::InjectTap({100, 100});
  Frames(1);
  EXPECT_EQ(Ripples(), 0);
  platform::Input::InjectTap({500, 900});
  Frames(3);
  EXPECT_EQ(Ripples(), 1);

  touch->InstantiateEffect({1, 1, 0}, &touch->transform());
  auto* other = GameObject::Create("Other", &touch->transform());
  // The ripple of the second tap, the one made by hand and the unrelated child.
  EXPECT_EQ(Ripples(), 3);
  touch->AllDestroyEffects();
  // Destroyed objects leave their parent only as the frame runs, so the count is taken after it.
  Frames(1);
  EXPECT_EQ(Ripples(), 1);
  // The clearing picks out the ripples and spares other children of the same parent.
  EXPECT_EQ(touch->transform().GetChild(0), &other->transform());
}

TEST_F(TouchEffectTest, TheDeepestOfSeveralCamerasPlacesTheRipple) {
  EXPECT_EQ(TouchEffectManager::RippleCamera(), platform::Camera::main());
  auto* second = GameObject::Create("UI Camera")->AddComponent<platform::Camera>();
  // A depth above the main camera's moves the choice to this one, although it is not the main
  // camera.
  second->SetDepth(5);
  EXPECT_EQ(TouchEffectManager::RippleCamera(), second);
  auto* third = GameObject::Create("Other Camera")->AddComponent<platform::Camera>();
  third->SetDepth(5);
  // At equal depth the camera found first is kept, so adding another at the same depth does not
  // move the ripples.
  EXPECT_EQ(TouchEffectManager::RippleCamera(), second);  // the first of equals
}

}  // namespace
}  // namespace qv
