// The altar beside the hero: its grade steps build a model once per step, the critical skill opens the model shown
// (also one built while the skill lasts), and the calls before the first grade change nothing. Its sprite twin
// picks its picture by the same steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "growth/scenery/GradeUpParts.h"
#include "growth/scenery/ShintoAltarArt.h"
#include "growth/scenery/ShintoAltarManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace qv {
namespace {

using namespace qv::platform;

constexpr const char* kFirst = "AltarTest/First";
constexpr const char* kSecond = "AltarTest/Second";
constexpr const char* kBare = "AltarTest/Bare";  // a model without an animator

std::shared_ptr<const AnimatorController> OpenClose() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("AltarTest");
    c->AddTrigger("Open").AddTrigger("Close");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Closed");
    layer.AddState("Open");
    layer.AddAnyStateTransition("Open").If("Open");
    layer.AddAnyStateTransition("Closed").If("Close");
    return c;
  }();
  return controller;
}

void RegisterModels() {
  for (const char* path : {kFirst, kSecond})
    if (!Resources::HasTemplate(path))
      Resources::RegisterTemplate(path, [](GameObject& root) {
        // The animator sits one level down, as in the game's model.
        GameObject::Create("Model", &root.transform())->AddComponent<Animator>(OpenClose());
      });
  if (!Resources::HasTemplate(kBare))
    Resources::RegisterTemplate(kBare, [](GameObject& root) { GameObject::Create("Model", &root.transform()); });
}

class ShintoAltarTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    RegisterModels();
    altar = GameObject::Create("ShintoAltar")->AddComponent<ShintoAltarManager>();
    altar->gradeUpDataArray = {{3, kFirst}, {5, kSecond}, {8, kBare}};
  }
  // The model shown: the one child not on its way out.
  GameObject* Model() const {
    GameObject* shown = nullptr;
    for (Transform* child : altar->transform().children())
      if (!child->gameObject().IsDestroying()) shown = &child->gameObject();
    return shown;
  }
  bool IsOpen() {
    Frames(1);
    return altar->Animator() && altar->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Open");
  }
  ShintoAltarManager* altar = nullptr;
};

TEST_F(ShintoAltarTest, EachStepBuildsItsModelOnceAndLevelsOutsideTheStepsChangeNothing) {
  struct Case {
    int level;
    int prevLevel;      // the step shown after the call
    const char* model;  // its template's name; null: no model
    bool sameModel;     // the model of the call before is kept
  };
  const Case cases[] = {
      {0, 0, nullptr, true},                                         // level 0 does nothing
      {2, 0, nullptr, true},                                         // below the first step
      {3, 3, "First(Clone)", false},  {4, 3, "First(Clone)", true},  // the same step twice: built once
      {0, 3, "First(Clone)", true},   {5, 5, "Second(Clone)", false},
      {7, 5, "Second(Clone)", true},  {3, 3, "First(Clone)", false},  // down again
      {100, 8, "Bare(Clone)", false},
  };
  GameObject* before = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    altar->UpdateSkillLevel(c.level);
    GameObject* model = Model();
    EXPECT_EQ(altar->PrevLevel(), c.prevLevel);
    EXPECT_EQ(model ? model->name() : std::string("none"), c.model ? c.model : "none");
    EXPECT_EQ(model == before, c.sameModel);
    // The animator is the shown model's (none for the bare one), never the one on its way out.
    Animator* expected = model ? model->GetComponentInChildren<Animator>() : nullptr;
    EXPECT_EQ(altar->Animator(), expected);
    Frames(1);
    before = model;
  }
}

TEST_F(ShintoAltarTest, TheSkillOpensTheModelShownAndAModelBuiltDuringTheSkill) {
  altar->UpdateSkillLevel(3);
  EXPECT_FALSE(IsOpen());
  altar->BeginSkill();
  EXPECT_TRUE(IsOpen());
  altar->UpdateSkillLevel(6);  // a new grade while the skill lasts opens at once
  EXPECT_TRUE(altar->IsUsingSkill());
  EXPECT_TRUE(IsOpen());
  altar->EndSkill();
  EXPECT_FALSE(IsOpen());
  altar->UpdateSkillLevel(3);  // and after it the new model stays shut
  EXPECT_FALSE(IsOpen());
}

TEST_F(ShintoAltarTest, TheSkillBeforeTheFirstGradeOnlyRemembersItself) {
  altar->EndSkill();
  EXPECT_EQ(altar->Animator(), nullptr);
  EXPECT_FALSE(altar->IsUsingSkill());
  EXPECT_EQ(Model(), nullptr);
  altar->UpdateSkillLevel(3);
  EXPECT_FALSE(IsOpen());  // the early close left nothing pending

  altar->UpdateSkillLevel(8);  // a model without an animator: the skill skips it
  altar->BeginSkill();
  altar->EndSkill();
  EXPECT_EQ(altar->Animator(), nullptr);
}

TEST_F(ShintoAltarTest, TheGamesModelShowsItsDoorsOpenWhileTheSkillLastsAndShutAfter) {
  ShintoAltarArt::RegisterTemplates();
  altar->gradeUpDataArray = ShintoAltarArt::GradeSteps();
  altar->UpdateSkillLevel(1);
  ASSERT_NE(altar->Animator(), nullptr);
  auto sprite = [this] {
    const auto& value = altar->Animator()->values().sprite;
    return value ? *value : std::string("none");
  };
  Frames(2);
  EXPECT_EQ(sprite(), ShintoAltarArt::ClosedSprite);
  altar->BeginSkill();
  Frames(static_cast<int>(ShintoAltarArt::OpenSeconds * 60) + 5);
  EXPECT_TRUE(altar->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
  EXPECT_EQ(sprite(), ShintoAltarArt::OpenSprite);
  altar->EndSkill();
  Frames(static_cast<int>(ShintoAltarArt::CloseSeconds * 60) + 5);
  EXPECT_TRUE(altar->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
  EXPECT_EQ(sprite(), ShintoAltarArt::ClosedSprite);
}

TEST_F(ShintoAltarTest, TheSpriteTwinShowsTheSpriteOfItsStep) {
  auto* parts = GameObject::Create("GradeUpParts")->AddComponent<GradeUpParts>();
  parts->spriteRenderer = parts->gameObject().AddComponent<SpriteRenderer>();
  const SpritePtr low = Sprite::FindOrPlaceholder(ShintoAltarArt::ClosedSprite);
  const SpritePtr high = Sprite::FindOrPlaceholder(ShintoAltarArt::OpenSprite);
  parts->gradeUpDataArray = {{2, low}, {6, high}};
  struct Case {
    int level;
    int prevLevel;
    SpritePtr shown;
  };
  const Case cases[] = {{0, 0, nullptr}, {1, 0, nullptr}, {2, 2, low}, {9, 6, high}, {0, 6, high}, {3, 2, low}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    parts->UpdateSkillLevel(c.level);
    EXPECT_EQ(parts->PrevLevel(), c.prevLevel);
    EXPECT_EQ(parts->spriteRenderer->sprite(), c.shown);
  }
}

}  // namespace
}  // namespace qv
