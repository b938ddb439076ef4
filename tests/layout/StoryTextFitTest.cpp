// The story as it is told, in portrait and turned, in each of the three languages: every caption of the opening's
// and the ending's pictures, and every speech line of the stage and quest scripts in the speech window, shows whole
// in its box. The speech lines are set one after the other in one open window.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "core/masterdata/CutInRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "layout/LayoutCheck.h"
#include "layout/ScreenShotGame.h"
#include "platform/render/RenderText.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/widgets/TextWithCaptionSpeed.h"

using namespace qv;
using namespace qv::testing;

namespace {

using Shape = ShapeAndLanguage;

class StoryTextFit : public ScreenShotGame, public ::testing::WithParamInterface<Shape> {
 protected:
  StoryTextFit() : ScreenShotGame(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

  // The "fit" faults of the scene's texts as drawn now, each once.
  void KeepFitFaults(GameScenes scene, const std::string& what) {
    for (const LayoutFault& fault : CheckLayout(*display, {{ToString(scene)}}))
      if (fault.check == "fit") faults.insert(what + " " + fault.path + ": " + fault.detail);
  }

  // The captions of a picture scene, each measured whole in its box as the scene lays it out for the screen: the
  // pictures fade in one after the other, so each is laid out by the text renderer rather than caught on screen.
  void KeepCaptionFaults(GameScenes scene) {
    TransitionManager::Instance()->LoadScene(scene);
    ASSERT_TRUE(Wait([scene] { return Loaded(scene); }));
    Step(2);
    platform::Canvas::ForceUpdateCanvases();
    const float scale = platform::Canvas::ActiveRootCanvases().front()->scaleFactor();
    int captions = 0;
    for (auto* text : platform::FindObjectsOfType<platform::Text>()) {
      const std::string& name = text->gameObject().name();
      if (name != "Caption" && name != "ThanksText") continue;
      ++captions;
      platform::TextStyle style;
      style.font = text->font();
      style.pixelSize = static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale));
      style.lineSpacing = text->lineSpacing();
      const platform::Rect box = text->rectTransform()->rect();
      const auto shown = platform::LayoutText(text->text(), style, box.width * scale, box.height * scale);
      style.verticalOverflow = platform::VerticalWrapMode::Overflow;
      const auto whole = platform::LayoutText(text->text(), style, box.width * scale, 0);
      if (shown.lines.size() < whole.lines.size())
        faults.insert(std::string(ToString(scene)) + " " + name + ": shows " + std::to_string(shown.lines.size()) +
                      " of " + std::to_string(whole.lines.size()) + " lines in " +
                      std::to_string(static_cast<int>(box.width)) + " x " +
                      std::to_string(static_cast<int>(box.height)) + ": \"" + text->text() + "\"");
    }
    EXPECT_GT(captions, 0) << ToString(scene);
  }

  std::string Report() const {
    std::ostringstream out;
    out << shape.name << " " << LanguageTag(language) << ":\n";
    for (const std::string& fault : faults) out << "  " << fault << "\n";
    return out.str();
  }

  std::set<std::string> faults;
};

TEST_P(StoryTextFit, EveryCaptionAndSpeechLineShowsWhole) {
  EnterMain();
  // The speech window, opened by the first land's arrival, then every line of the scripts in it.
  const std::vector categories{CutInCategory::BeginStage};
  ASSERT_TRUE(CutInManager::CheckCutIn(2, categories));
  CutInManager::ShowScene(
      2, [] {}, categories);
  ASSERT_TRUE(Wait([] { return Loaded(GameScenes::CutIn); }));
  const auto shown = static_cast<std::size_t>(DialogKit::LayoutIndexForScreen());
  TextWithCaptionSpeed* serif = nullptr;
  ASSERT_TRUE(Wait([&serif, shown] {
    auto found = platform::FindObjectsOfType<CutInManager>();
    serif = found.empty() ? nullptr : found.front()->serifTextArray[shown].Get();
    return serif && serif->IsChangingCaption();
  }));
  serif->ImmidiateEnd();
  SpreadsheetDataManager& sheets = CutInManager::Sheets();
  const auto characters = sheets.GetBaseDataList<CharacterData>("CharacterData");
  std::set<int> lines;
  for (const auto& row : sheets.GetBaseDataList<CutInData>("CutInData")) lines.insert(row->textId);
  for (const auto& row : sheets.GetBaseDataList<QuestCutInData>("QuestCutInData")) lines.insert(row->textId);
  EXPECT_GT(lines.size(), 100u);
  for (int id : lines) {
    serif->SetText(CutInManager::ReplaceText(LanguageManager::Instance()->getWord(id), characters));
    KeepFitFaults(GameScenes::CutIn, "line " + std::to_string(id));
  }
  DialogManager::ResetAll();

  KeepCaptionFaults(GameScenes::Story);
  KeepCaptionFaults(GameScenes::Ending);
  EXPECT_TRUE(faults.empty()) << Report();
}

INSTANTIATE_TEST_SUITE_P(Story, StoryTextFit, EveryShapeAndLanguage(), ShapeAndLanguageName);

}  // namespace
