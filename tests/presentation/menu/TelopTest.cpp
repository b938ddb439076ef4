// The telop band and the next-story label: bonus announcements with and without their draining gauge, short
// messages over them, overlapping messages, rotation, and the label's stage range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "platform/scene/PlayerLoop.h"
#include "presentation/localization/LocalizationFixture.h"
#include "presentation/menu/MainScreenClips.h"
#include "presentation/menu/NextStory.h"
#include "presentation/menu/TelopManager.h"
#include "rules/PowerUpRegistry.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Step length behind Seconds; checks around the three-second limit stay a frame clear of it, for
// example 29 frames before it and 31 after it.
constexpr double kFrame = 0.1;

// Builds two bands and one TelopManager that drives both. A band counts as gone only when its
// object is inactive, and that happens after its Hide state has played, so tests wait a further
// second after a text's time is over before they expect "".
class TelopTest : public qv::testing::LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // Reset here and again in TearDown, so a test neither inherits rule state nor leaves any
    // behind.
    GameLogic::AllReset();
    WriteSheet(Const::LangEnglishDataSheet,
               R"([{"id":900,"word":"Point rush"},{"id":901,"word":"Points x2"},)"
               R"({"id":902,"word":"Lucky pouch"},{"id":903,"word":"Earn {0} points now"}])");
    // Row 17001 joins a bonus name and its explanation, which is why Regular(901, 901) reads
    // "Points x2: Points x2".
    WriteSheet(Const::UILangEnglishDataSheet,
               R"([{"id":17001,"word":"{0}: {1}"},{"id":126004,"word":"Next story at stage {0}"}])");
    // Comes after both sheets are written, so the words are in place when the manager is created.
    CreateManager();

    for (int i = 0; i < 2; ++i) {
      auto* band = GameObject::Create("Telop" + std::to_string(i));
      auto* animator = band->AddComponent<Animator>(MainScreenClips::TelopBandController());
      MainScreenClips::DeactivateWhenHidden(*animator);
      auto* text = GameObject::Create("InfoText", &band->transform())->AddComponent<Text>();
      auto* gauge = GameObject::Create("Gauge", &band->transform());
      auto* fill = GameObject::Create("Fill", &gauge->transform())->AddComponent<Image>();
      band->SetActive(false);
      animators.push_back(animator);
      texts.push_back(text);
      gauges.push_back(gauge);
      fills.push_back(fill);
    }
    auto* object = GameObject::Create("TelopManager");
    // Kept inactive while the arrays are filled, so the manager first becomes active with its
    // bands, texts, gauges and stage count already set.
    object->SetActive(false);
    telop = object->AddComponent<TelopManager>();
    for (int i = 0; i < 2; ++i) {
      // One index stands for the same band in all four arrays, so they must be filled in step.
      telop->telopAnimatorArray.push_back(animators[i]);
      telop->infoTextArray.push_back(texts[i]);
      telop->gaugeObjectArray.push_back(gauges[i]);
      telop->gaugeArray.push_back(fills[i]);
    }
    telop->stageCount = [] { return 2; };
    object->SetActive(true);
  }
  void TearDown() override {
    GameLogic::AllReset();
    LocalizationFixture::TearDown();
  }

  // Adding 0.5 rounds to the nearest frame: 2.9 / 0.1 can land just below 29, and the cast alone
  // would then drop a frame.
  static void Seconds(double seconds) { PlayerLoop::StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  static RegularlyBonusData Regular(int nameId, int explanationId) {
    RegularlyBonusData row;
    row.nameId = nameId;
    row.explanationId = explanationId;
    return row;
  }
  // What the value means depends on the category: PointUp with 30 runs for 30 seconds, while
  // ImmediatelyEarnPoints with 2 is a magnification.
  static BonusData Bonus(BonusPresentCategory category, float value) {
    BonusData row;
    row.category = static_cast<int>(category);
    row.value = value;
    return row;
  }
  // Both bands show the same text; "" when no band is on screen.
  std::string Shown() const {
    // Compared on each call, so a test that reads band 0 through here also covers band 1. The text
    // is still returned while the Hide clip plays, because only the active flag decides.
    EXPECT_EQ(animators[0]->gameObject().activeSelf(), animators[1]->gameObject().activeSelf());
    EXPECT_EQ(texts[0]->text(), texts[1]->text());
    return animators[0]->gameObject().activeSelf() ? texts[0]->text() : "";
  }
  bool GaugeShown() const { return gauges[0]->activeSelf() && gauges[1]->activeSelf(); }

  // The same index picks the same band in each vector; the fixture never deletes these objects.
  std::vector<Animator*> animators;
  std::vector<Text*> texts;
  std::vector<GameObject*> gauges;
  std::vector<Image*> fills;
  TelopManager* telop = nullptr;
};

TEST_F(TelopTest, ATimedBonusDrainsItsGaugeOverItsTimeThenHides) {
  telop->ShowRegularlyBonusInfo(Regular(901, 901), Bonus(BonusPresentCategory::PointUp, 30));
  EXPECT_EQ(Shown(), "Points x2: Points x2");
  EXPECT_TRUE(GaugeShown());
  EXPECT_TRUE(telop->IsEnableBonus());
  Seconds(15);
  EXPECT_NEAR(fills[0]->fillAmount(), 0.5f, 0.05f);
  EXPECT_NEAR(fills[1]->fillAmount(), 0.5f, 0.05f);
  // At 29.5 of 30 seconds about a sixtieth of the gauge is left, so it must still be above zero.
  Seconds(14.5);
  EXPECT_GT(fills[0]->fillAmount(), 0);
  EXPECT_EQ(Shown(), "Points x2: Points x2");
  // 15 + 14.5 + 0.6 makes 30.1 seconds, one frame past the end: the bonus is over but the band is
  // still playing Hide.
  Seconds(0.6);
  EXPECT_FALSE(telop->IsEnableBonus());
  EXPECT_FALSE(GaugeShown());
  EXPECT_TRUE(animators[0]->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  Seconds(1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TelopTest, BonusesOutsideTheTimedOnesHoldTheBandForThreeSeconds) {
  for (auto category : {BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification,
                        BonusPresentCategory::GameMoney, BonusPresentCategory::RouletteCostumeSet}) {
    SCOPED_TRACE(static_cast<int>(category));
    // The value 5 must not stretch the time: the band is still up at 2.9 seconds and its bonus is
    // over at 3.1.
    telop->ShowRegularlyBonusInfo(Regular(902, 902), Bonus(category, 5));
    EXPECT_FALSE(GaugeShown());
    Seconds(2.9);
    EXPECT_EQ(Shown(), "Lucky pouch: Lucky pouch");
    Seconds(0.2);
    EXPECT_FALSE(telop->IsEnableBonus());
    // Lets the band go fully inactive, so the next category starts from an empty screen.
    Seconds(1);
    EXPECT_EQ(Shown(), "");
  }
}

TEST_F(TelopTest, AnInstantPointsBonusNamesItsPoints) {
  // Stage 2 with a magnification of 2 pays 500 points.
  telop->ShowRegularlyBonusInfo(Regular(900, 903), Bonus(BonusPresentCategory::ImmediatelyEarnPoints, 2));
  // The 500 fills the {0} of word 903, and the finished sentence then becomes the {1} of row
  // 17001.
  EXPECT_EQ(Shown(), "Point rush: Earn 500 points now");
  EXPECT_FALSE(GaugeShown());
}

TEST_F(TelopTest, AMessageDuringATimedBonusReturnsToTheBonusText) {
  telop->ShowRegularlyBonusInfo(Regular(901, 901), Bonus(BonusPresentCategory::Critical, 30));
  Seconds(5);
  int called = 0;
  telop->ShowTelop("Kon has joined the party!", [&] { ++called; });
  EXPECT_EQ(Shown(), "Kon has joined the party!");
  EXPECT_TRUE(GaugeShown());
  // Read after the message has started, so the later comparison shows the gauge draining
  // underneath the message and not just before it.
  float before = fills[0]->fillAmount();
  Seconds(2.9);
  EXPECT_LT(fills[0]->fillAmount(), before);  // the gauge keeps running
  EXPECT_EQ(called, 0);
  // 3.1 seconds into the message: its callback has run exactly once, and the bonus, with about 22
  // of its 30 seconds left, gets its text back without the band hiding.
  Seconds(0.2);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Shown(), "Points x2: Points x2");
  EXPECT_TRUE(animators[0]->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(TelopTest, AMessageWithNoBonusHidesTheBandAfterThreeSeconds) {
  // Switched on by hand, so the message itself has to turn the gauge off when no bonus is running.
  gauges[0]->SetActive(true);
  telop->ShowTelop("Hello", {});
  EXPECT_FALSE(gauges[0]->activeSelf());
  EXPECT_EQ(Shown(), "Hello");
  Seconds(3.1);
  EXPECT_FALSE(telop->IsEnableTelop());
  Seconds(1);
  EXPECT_EQ(Shown(), "");
  // Shown again later, the band comes back.
  telop->ShowTelop("Again", {});
  Seconds(1);
  EXPECT_EQ(Shown(), "Again");
}

TEST_F(TelopTest, ABonusEndingDuringAMessageKeepsTheBandUntilTheMessageEnds) {
  // Bomb is not a timed bonus, so it lasts from 0 to 3 seconds whatever its value; the message
  // started at 2 lasts until 5. The checks fall at 3.5, 4.5 and 6.1 seconds.
  telop->ShowRegularlyBonusInfo(Regular(902, 902), Bonus(BonusPresentCategory::Bomb, 1));
  Seconds(2);
  telop->ShowTelop("Message", {});
  Seconds(1.5);  // the bonus has ended
  EXPECT_FALSE(telop->IsEnableBonus());
  Seconds(1);
  EXPECT_EQ(Shown(), "Message");
  EXPECT_TRUE(animators[0]->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Seconds(0.6);
  Seconds(1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TelopTest, OverlappingMessagesEachGetTheirTime) {
  telop->ShowTelop("First", {});
  Seconds(2);
  telop->ShowTelop("Second", {});
  // "First" runs from 0 to 3 seconds and "Second" from 2 to 5. At 3.5 the end of the first must
  // neither hide the band nor change its text.
  Seconds(1.5);  // the first has ended: the second stays
  EXPECT_EQ(Shown(), "Second");
  EXPECT_TRUE(animators[0]->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Seconds(1.6);
  Seconds(1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TelopTest, AMessageEndRestoresTheBonusInForceThen) {
  telop->ShowTelop("Message", {});
  Seconds(1);
  // Starts while the message is up. The text restored at 3.1 seconds is therefore that of the
  // bonus running when the message ends, not the state when it began.
  telop->ShowRegularlyBonusInfo(Regular(901, 901), Bonus(BonusPresentCategory::PlayerPower, 30));
  Seconds(2.1);
  EXPECT_EQ(Shown(), "Points x2: Points x2");
  // A second timed bonus takes the band over and keeps it until it ends.
  telop->ShowRegularlyBonusInfo(Regular(900, 900), Bonus(BonusPresentCategory::CompanionAttackSpeed, 30));
  // The first bonus would have ended at 31 seconds and the second, started at 3.1, ends at 33.1.
  // This stops at 31.1, so the replaced bonus's end must not take the band away.
  Seconds(28);
  EXPECT_EQ(Shown(), "Point rush: Point rush");
  EXPECT_GT(fills[0]->fillAmount(), 0);
  Seconds(2.1);
  EXPECT_FALSE(telop->IsEnableBonus());
  Seconds(1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TelopTest, RotationSettlesAShowingBandAndClearsAnIdleOne) {
  // Only one band is switched on, with nothing to show, so the rotation has to clear a leftover
  // band.
  animators[1]->gameObject().SetActive(true);
  telop->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  EXPECT_FALSE(animators[1]->gameObject().activeSelf());
  telop->ShowTelop("Message", {});
  // Steps of 0.01 seconds keep elapsed time tiny, so reaching Idle comes from the rotation and not
  // from an opening clip running out.
  PlayerLoop::StepFrame(0.01);
  telop->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
  PlayerLoop::StepFrame(0.01);
  EXPECT_TRUE(animators[0]->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(Shown(), "Message");
}

TEST_F(TelopTest, TheNextStoryLabelShowsStagesOneToAThousand) {
  std::vector<Text*> labels;
  auto* object = GameObject::Create("NextStory");
  object->SetActive(false);
  auto* next = object->AddComponent<NextStory>();
  for (int i = 0; i < 2; ++i) {
    labels.push_back(GameObject::Create("Label", &object->transform())->AddComponent<Text>());
    next->textArray.push_back(labels.back());
  }
  object->SetActive(true);
  EXPECT_FALSE(labels[0]->gameObject().activeSelf());
  EXPECT_FALSE(labels[1]->gameObject().activeSelf());
  // Both limits are tried from each side: 0 and 1, 1000 and 1001. The hidden cases come first,
  // while the labels are still off from activation.
  for (int stage : {0, -3, 1001, 1000, 1}) {
    next->UpdateUI(stage);
    bool shown = stage >= 1 && stage <= 1000;
    for (Text* label : labels) {
      EXPECT_EQ(label->gameObject().activeSelf(), shown) << stage;
      if (shown) {
        EXPECT_EQ(label->text(), "Next story at stage " + std::to_string(stage));
      }
    }
  }
}

}  // namespace
