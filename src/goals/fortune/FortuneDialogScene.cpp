// The scene "FortuneDialog": the dialog kit's window with the bonus counting up under the title, the drawn
// magnification large in the middle, the five fortunes in a row (the drawn one lit) and the close button, which
// appears with the reveal.

#include <string>

#include "core/types/Const.h"
#include "goals/fortune/FortuneDialogManager.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr int kCloseId = 71001;
// The rows are measured from here: the bonus covers 104 to 164, the magnification 174 to 264 and
// the fortunes 284 to 354.
constexpr float kHeaderBottom = 84;
constexpr int kBonusSize = 40, kMagnificationSize = 64, kSlotTextSize = 26;
constexpr float kSlotHeight = 70, kSlotGap = 10;
constexpr Color kSlotColor{0.93f, 0.90f, 0.84f};
constexpr Color kLitColor{1.00f, 0.80f, 0.25f};
constexpr Color kBonusColor{0.85f, 0.35f, 0.20f};

// Anchor and pivot are both the top centre, so `top` is the distance from the parent's top edge
// down to the rect's own; it is negated because y points up.
RectTransform& FromTop(RectTransform& rect, float top, float width, float height) {
  return rect.Place({0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}, {0.5f, 1});
}

}  // namespace

// One manager serves all windows: each pass of the loop appends that window's texts, node list and
// close button to the manager's arrays, so one index means the same layout in each of them.
void BuildFortuneDialog(Scene) {
  using namespace DialogKit;
  const DialogDesign design{.name = "FortuneDialog",
                            .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::FortuneDialog)),
                            .body = " ",
                            .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}}};
  DialogView view = Build(design);
  auto* dialog = GameObject::Create("FortuneDialogManager")->AddComponent<FortuneDialogManager>();
  for (std::size_t l = 0; l < view.windows.size(); ++l) {
    const DialogWindow& w = view.windows[l];
    const float width = (l == kLandscape ? design.landscapeSize.x : design.portraitSize.x) - 56;
    Transform& inside = w.window->transform();
    // The kit's body text is switched off, since the bonus and magnification texts added below
    // take its place.
    w.body->gameObject().SetActive(false);
    auto* bonus =
        UiKit::TextOn<TextWithCountUpInfiniteFloatLocalize>(*UiKit::Node("BonusText", inside), kBonusSize, kBonusColor);
    FromTop(*bonus->rectTransform(), kHeaderBottom + 20, width, 60);
    dialog->textArray.emplace_back(bonus);
    Text* magnification = AddText(inside, "MagnificationText", " ", kMagnificationSize, kBodyColor);
    FromTop(*magnification->rectTransform(), kHeaderBottom + 90, width, 90);
    dialog->magnificationTextArray.emplace_back(magnification);

    FortuneNodeList list;
    const auto& table = Const::FortuneMagnificationDataArray;
    // Five slots have four gaps between them: a width of 500 gives (500 - 40) / 5 = 92 for each
    // slot.
    const float slotWidth =
        (width - kSlotGap * static_cast<float>(table.size() - 1)) / static_cast<float>(table.size());
    for (std::size_t j = 0; j < table.size(); ++j) {
      Image* slot = UiKit::Box("Fortune" + std::to_string(j + 1), inside, kSlotColor, true);
      // The centre of slot j, measured from the middle of the window. With width 500 and slots of
      // 92 the centres are -204, -102, 0, 102 and 204.
      const float x = -width / 2 + slotWidth / 2 + static_cast<float>(j) * (slotWidth + kSlotGap);
      slot->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {x, -(kHeaderBottom + 200)}, {slotWidth, kSlotHeight},
                                   {0.5f, 1});
      // Covers the whole slot and is the object that Start switches on for the drawn fortune and
      // off for the others; the slot's own colour is the unlit look.
      Image* lit = UiKit::Box("Lavel", slot->transform(), kLitColor, true);
      lit->rectTransform()->Stretch();
      Text* caption =
          AddText(slot->transform(), "Text", FortuneDialogManager::MagnificationText(table[j].magnification),
                  kSlotTextSize, kBodyColor);
      caption->rectTransform()->Stretch();
      // Pushed in table order, because Start matches the node at index j with the id j + 1.
      list.nodeList.push_back({Ref<GameObject>(&lit->gameObject())});
    }
    dialog->nodeListArray.push_back(std::move(list));
    Button* close = w.Find("CloseButton");
    // The listener holds a plain pointer, so the manager must exist for as long as the button can
    // be pressed.
    close->onClick().AddListener([dialog] { dialog->OnCloseButton(); });
    dialog->closeButtonArray.emplace_back(close);
  }
  Attach(view, *dialog);
}

}  // namespace qv
