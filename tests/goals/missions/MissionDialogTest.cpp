// The missions dialog: its rows in the map's order, taking a reward, the waiting row and the badge.

#include "core/device/BackButtonManager.h"
#include "goals/missions/MissionDialogManager.h"
#include "goals/missions/MissionDialogScene.h"
#include "goals/missions/MissionFixture.h"
#include "goals/missions/MissionNode.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "presentation/dialogs/DialogKit.h"

namespace qv::testing {
namespace {

using namespace platform;

class MissionDialogTest : public MissionFixture {
 protected:
  // The base set-up comes first because it prepares the screen and clears the dialog state.
  // Registering the builder is what lets Open load the scene by name.
  void SetUp() override {
    MissionFixture::SetUp();
    SceneManager::RegisterScene("MissionDialog", BuildMissionDialog);
    GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
  }
  // Loads additively, so the mission manager made beforehand stays alive. The result is null if no
  // dialog came up, hence the ASSERT_NE after each call.
  MissionDialogManager* Open() {
    SceneManager::LoadSceneAsync("MissionDialog", LoadSceneMode::Additive);
    Frames(30);
    return FindObjectOfType<MissionDialogManager>();
  }
  // The shown layout's rows: the mission id of each mission row, 0 for the waiting row.
  std::vector<int> Shown(MissionDialogManager& dialog) {
    std::vector<int> ids;
    for (const auto& row : dialog.Rows(DialogKit::LayoutIndexForScreen())) {
      // Empty entries are skipped here but not in Node, so an index into this result matches a
      // Rows index only while no entry is empty.
      if (!row) continue;
      auto* node = row->GetComponent<MissionNode>();
      ids.push_back(node ? node->MissionId() : 0);
    }
    return ids;
  }
  // Gives null for the waiting row, which has no MissionNode; an index past the end throws.
  MissionNode* Node(MissionDialogManager& dialog, std::size_t index) {
    return dialog.Rows(DialogKit::LayoutIndexForScreen()).at(index)->GetComponent<MissionNode>();
  }
};

TEST_F(MissionDialogTest, RowsFollowTheMapOrderWithTheWaitingRowWhileASlotIsFree) {
  MakeManager();
  // Mission 4 stands at its norm of 100 and mission 1 at 3 of 10. The ids are deliberately not
  // ascending, so sorted rows would fail.
  SetActive({{4, 100}, {1, 3}});
  // With the next mission an hour away, the catch-up that runs during Open's frames draws nothing
  // and the third slot stays free.
  Record().nextMissionAddTime = Later(kHour);
  MissionDialogManager* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Rows(0).size(), 3u);
  ASSERT_EQ(dialog->Rows(1).size(), 3u);
  EXPECT_TRUE(Node(*dialog, 0)->button->interactable()) << "at its norm";
  EXPECT_FALSE(Node(*dialog, 1)->button->interactable());
  EXPECT_TRUE(Node(*dialog, 1)->lockObject->activeSelf());
  EXPECT_EQ(dialog->Rows(1)[2]->GetComponent<MissionNode>(), nullptr) << "the waiting row comes last";
  EXPECT_NE(dialog->remainingTimerTextArray[1], nullptr);
  // Mission 4 pays bonus 62, whose value in the sheet is 10.
  EXPECT_EQ(Node(*dialog, 0)->bonusText->text(), "10");
}

TEST_F(MissionDialogTest, TakingARewardHidesTheRowOnceAndFromFullBringsTheWaitingRow) {
  MakeManager();
  // Missions 1 and 2 are at their norms of 10 and 5, mission 5 is at 0 of 2, and together they
  // fill the three slots.
  SetActive({{1, 10}, {2, 5}, {5, 0}});
  Record().nextMissionAddTime = Later(kHour);
  MissionDialogManager* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Shown(*dialog), (std::vector<int>{1, 2, 5})) << "full: no waiting row";
  Button* claim = Node(*dialog, 0)->button.Get();
  claim->Press();
  claim->Press();
  Frames(2);
  // The mission leaves the map at once, while its row stays in place, marked completed, until the
  // hiding ends.
  EXPECT_EQ(Ids(), (std::vector<int>{2, 5}));
  EXPECT_TRUE(Node(*dialog, 0)->isHiding);
  EXPECT_TRUE(Node(*dialog, 0)->completedObject->activeSelf());
  Frames(40);
  EXPECT_EQ(Shown(*dialog), (std::vector<int>{2, 5, 0}));
  EXPECT_EQ(std::count(events.begin(), events.end(), "present 61"), 1) << "a second tap grants nothing";

  // The first row is gone from the list by now, so index 0 is mission 2.
  Node(*dialog, 0)->button->Press();  // the second row is at its norm too
  Frames(40);
  EXPECT_EQ(Shown(*dialog), (std::vector<int>{5, 0})) << "one waiting row, not two";
}

TEST_F(MissionDialogTest, ClosingClearsTheBadge) {
  MakeManager();
  // Finished but not claimed, so the last check can show that closing leaves the reward untaken.
  SetActive({{1, 10}});
  Record().nextMissionAddTime = Later(kHour);
  MissionDialogManager* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Button* close = nullptr;
  // Skips close buttons that belong to an inactive layout.
  for (Button* b : FindObjectsOfType<Button>())
    if (b->gameObject().name() == "CloseButton" && b->gameObject().activeInHierarchy()) close = b;
  ASSERT_NE(close, nullptr);
  close->Press();
  Frames(40);
  EXPECT_EQ(badgesCleared, 1);
  EXPECT_TRUE(dialog->isClosing);  // the unload is the transition manager's (the main screen's tests see it)
  EXPECT_EQ(Ids(), (std::vector<int>{1})) << "closing takes no reward";
}

}  // namespace
}  // namespace qv::testing
