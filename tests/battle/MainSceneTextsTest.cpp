// The main screen's texts in every language, on a save at stage 130 that has passed three story stages and
// released two companions: the next-story label names the stage of the next story (or hides when none is left),
// and every upgrade row reads the same in the landscape and the portrait layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/MainSceneScreen.h"
#include "battle/stage/StageManager.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "growth/upgrade/UpgradeNode.h"
#include "growth/upgrade/UpgradeParent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/NextStory.h"
#include "rules/PowerUpRegistry.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct LanguageCase {
  LanguageDataType language;
  const char* nextStoryLabel;  // at stage 130
};

class MainSceneTextsTest : public qv::testing::MainSceneScreen, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void ResetServices() override { GameLogic::AllReset(); }
  void Enter(std::vector<std::string> seen) {
    LanguageManager::SetRunLanguage(GetParam().language);
    LanguageManager::Instance()->UpdateLang();
    GameData& data = GameDataManager::GameData();
    data.stageCount = 130;  // past the stages that release companions 1 and 2
    data.clearedStageCount = 129;
    data.lastDailyBonusTime = PackedDateTime::Now();  // no daily bonus in the way
    data.showedCutInList = std::move(seen);
    LoadMain(3);
    Frames(180);  // the driver's opening: the stage begins after its delay
  }
  static std::vector<Text*> Labels() {
    std::vector<Text*> labels;
    for (const auto& text : NextStory::Instance()->textArray) labels.push_back(text.Get());
    return labels;
  }
};

TEST_P(MainSceneTextsTest, TheNextStoryLabelNamesTheNextStorysStageInBothLayouts) {
  Enter({"1_0_-1", "2_51_-1"});  // the stories of stages 2 and 101 were passed unwatched: they come no more
  ASSERT_TRUE(NextStory::ExistsInstance());
  ASSERT_EQ(Labels().size(), 2u);
  for (Text* label : Labels()) {
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(label->text(), GetParam().nextStoryLabel);
  }
}

TEST_P(MainSceneTextsTest, TheNextStoryLabelFollowsTheStageWhenItChanges) {
  Enter({});
  ASSERT_TRUE(StageManager::ExistsInstance());
  // The story of stage 151 is seen: the label moves on with the next stage, not only at the scene's next start.
  for (const auto& row : GameDataManager::Sheets().GetBaseDataList<CutInData>("CutInData"))
    if (row->isStory && row->stage == 151)
      GameDataManager::GameData().showedCutInList->push_back(CutInManager::SceneIdentity(*row));
  StageManager::Instance()->NextStage();
  for (Text* label : Labels()) EXPECT_NE(label->text(), GetParam().nextStoryLabel);
  for (Text* label : Labels()) EXPECT_NE(label->text().find("201"), std::string::npos) << label->text();
}

TEST_P(MainSceneTextsTest, TheNextStoryLabelHidesWhenEveryStoryIsWatched) {
  std::vector<std::string> seen;
  for (const auto& row : GameDataManager::Sheets().GetBaseDataList<CutInData>("CutInData"))
    if (row->isStory) seen.push_back(CutInManager::SceneIdentity(*row));
  Enter(seen);
  for (Text* label : Labels()) EXPECT_FALSE(label->gameObject().activeSelf()) << label->text();
}

TEST_P(MainSceneTextsTest, EveryUpgradeRowReadsTheSameInBothLayouts) {
  Enter({});
  const auto rows = FindObjectsOfType<UpgradeParent>();
  ASSERT_GE(rows.size(), 9u);  // the hero, six skills, two companions
  for (UpgradeParent* row : rows) {
    row->UpdateUI();
    const auto& nodes = row->UpgradeNodeArray();
    ASSERT_TRUE(nodes[0] && nodes[1]) << row->gameObject().name();
    auto texts = [](const UpgradeNode& node) {
      std::vector<std::string> out;
      for (const Text* text : {node.nameText.Get(), node.levelText.Get(), node.explanationText.Get(),
                               node.costText.Get(), node.upgradeText.Get()})
        out.push_back(text ? text->text() : std::string("(none)"));
      return out;
    };
    EXPECT_EQ(texts(*nodes[0]), texts(*nodes[1])) << row->gameObject().name();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainSceneTextsTest,
                         ::testing::Values(LanguageCase{LanguageDataType::English, "Next story at stage 151"},
                                           LanguageCase{LanguageDataType::Japan, "次のストーリーはステージ151"},
                                           LanguageCase{LanguageDataType::ChinaTw, "下一段故事：第151關"}));

// A story begins with the stage it is written for, when the stage before it is cleared; the very first stage
// begins with the tutorial, so no story can be written for it.
TEST(ShippedStories, EveryStageStoryBeginsOnAStageThatIsEnteredFromTheOneBefore) {
  for (const auto& row : GameDataManager::Sheets().GetBaseDataList<CutInData>("CutInData")) {
    const auto category = static_cast<CutInCategory>(row->category);
    if (category == CutInCategory::BeginStage || category == CutInCategory::BeginStageExtra) {
      EXPECT_GE(row->stage, 2) << "the story line " << row->id << " can never be played";
    }
  }
}

}  // namespace
