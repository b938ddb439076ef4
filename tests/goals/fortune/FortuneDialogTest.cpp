// The fortune: the shares of the draw, and the dialog on the real scene stack (the lit label, the count-up, the
// one callback however the screen turns while it closes).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/types/Const.h"
#include "goals/GoalDialogFixture.h"
#include "goals/fortune/FortuneDialogManager.h"
#include "platform/math/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"

using namespace qv;
using namespace qv::platform;

// The fixed seed makes the draws repeatable, so this test can't fail by chance from one run to the
// next.
TEST(FortuneDraw, TheSharesFollowTheWeightsOverManyDraws) {
  Xoshiro256 random(7);
  // The ids run from 1 to 5 and index the array directly, so slot 0 stays unused in both arrays.
  std::array<int, 6> counts{};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(FortuneDialogManager::Draw(random).id)];
  const std::array<double, 6> shares{0, 0.01, 0.35, 0.41, 0.21, 0.02};
  // The tolerance is absolute: for id 3, 100000 draws at 0.41 must give between 40500 and 41500
  // hits.
  for (std::size_t id = 1; id <= 5; ++id)
    EXPECT_NEAR(counts[id] / static_cast<double>(kDraws), shares[id], 0.005) << "id " << id;
}

TEST(FortuneDraw, MagnificationsShowWithoutNeedlessDecimals) {
  EXPECT_EQ(FortuneDialogManager::MagnificationText(1.5f), "×1.5");
  EXPECT_EQ(FortuneDialogManager::MagnificationText(2), "×2");
  EXPECT_EQ(FortuneDialogManager::MagnificationText(8), "×8");
}

namespace {

class FortuneDialogTest : public qv::testing::GoalDialogFixture {
 public:
  static bool Open() { return SceneManager::GetSceneByName("FortuneDialog").isLoaded(); }
  // The callback appends to magnifications instead of overwriting a value, so a second call would
  // show up as a second element.
  void Show(InfiniteFloat bonus) {
    FortuneDialogManager::ShowDialog(bonus, [this](float m) { magnifications.push_back(m); });
    Frames(5);
    ASSERT_TRUE(Open());
    dialog = FindObjectOfType<FortuneDialogManager>();
    ASSERT_NE(dialog, nullptr);
  }
  std::vector<float> magnifications;
  FortuneDialogManager* dialog = nullptr;
};

}  // namespace

TEST_F(FortuneDialogTest, ABonusOf1200TimesEightCountsUpTo9600InHalfASecond) {
  Show(InfiniteFloat(1200));
  // Replaces the dialog's own random draw, so the product is known: 1200 × 8 = 9600. OnResult is
  // then called directly, without waiting for the reveal.
  dialog->resultData = Const::FortuneMagnificationDataArray[4];  // ×8
  dialog->OnResult();
  // Turns the count-up time into frames at 60 a second, with two to spare; half a second makes 32
  // frames.
  Frames(static_cast<int>(FortuneDialogManager::CountUpSeconds * 60) + 2);
  int shown = 0;
  for (const auto& text : dialog->textArray) {
    // Texts of a hidden layout are passed over. The count in shown proves that exactly one text
    // was compared and that the loop didn't skip them all.
    if (!text->gameObject().activeInHierarchy()) continue;
    ++shown;
    EXPECT_EQ(text->text(), text->DisplayText(InfiniteFloat(9600)));
  }
  EXPECT_EQ(shown, 1);
  for (const auto& button : dialog->closeButtonArray) {
    if (button->gameObject().activeInHierarchy()) button->Press();
  }
  Frames(60);
  EXPECT_EQ(magnifications, std::vector<float>{8});
  EXPECT_FALSE(Open());
}

TEST_F(FortuneDialogTest, TheDrawnFortuneIsTheLitOneAndTheOneHandedBack) {
  Show(InfiniteFloat(100));
  // A copy, because the dialog is gone by the time the last check compares the magnification.
  const FortuneMagnificationData drawn = dialog->resultData;
  // Label j belongs to id j + 1, so a drawn id of 3 must light index 2 and leave the others dark,
  // in each layout's list.
  for (const FortuneNodeList& list : dialog->nodeListArray)
    for (std::size_t j = 0; j < list.NodeList().size(); ++j)
      EXPECT_EQ(list.NodeList()[j].Lavel()->activeSelf(), drawn.id == static_cast<int>(j) + 1) << j;
  for (const auto& text : dialog->magnificationTextArray)
    EXPECT_EQ(text->text(), FortuneDialogManager::MagnificationText(drawn.magnification));
  Frames(90);  // the reveal
  EXPECT_EQ(dialog->state, 1);
  dialog->OnCloseButton();
  Frames(60);
  EXPECT_EQ(magnifications, std::vector<float>{drawn.magnification});
}

TEST_F(FortuneDialogTest, TurningTheScreenWhileItClosesStillCallsBackOnce) {
  Show(InfiniteFloat(100));
  Frames(90);
  dialog->OnCloseButton();
  // Steps one frame at a time so that the turns below fall just after state 2 is reached, in the
  // middle of the close. The limit of 40 keeps a dialog that never gets there from hanging the
  // test.
  for (int i = 0; i < 40 && dialog && dialog->state != 2; ++i) Frames(1);
  ASSERT_EQ(dialog->state, 2);
  dialog->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  dialog->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
  Frames(60);
  // Checks the number of calls and not the value, since the magnification here is randomly drawn.
  EXPECT_EQ(magnifications.size(), 1u);
  EXPECT_FALSE(Open());
}
