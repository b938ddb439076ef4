// The scenes "RegularlyBonusConfirmDialog" and "ComebackBonusConfirmDialog": the dialog kit's window with the
// offer in its body, "no" and "watch video" along the bottom; the regular bonus shows its reward's icon above the
// explanation, the comeback bonus the time away under the points.

#include <array>
#include <string>

#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"
#include "platform/render/Sprite.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"

namespace qv {

using namespace qv::platform;

namespace {

// Both dialogs share kNoId; the yes ids differ because each offer words its button its own way.
constexpr int kRegularlyYesId = 25002, kComebackYesId = 2004, kComebackHintId = 2003, kNoId = 71003;
constexpr int kLineSize = 26;
// Distance from the window's top edge; the contents below are placed by adding to it.
constexpr float kHeaderBottom = 84;
// The icons of the rewards by the dialog's index: any other, gems, bombs.
const std::array<const char*, 3> kIconSprites{"UI/CurrencyIcons/Point", "UI/CurrencyIcons/Gem", "UI/ItemIcons/Bomb"};
constexpr float kIconSize = 110;

// The body is a one-space placeholder: the managers' Start writes the real text through the arrays
// the builders fill. The button names are the ones HookUp searches for, so change them together.
DialogKit::DialogDesign Design(GameScenes scene, int yesId) {
  using namespace DialogKit;
  return DialogDesign{
      .name = ToString(scene),
      .title = UiWord(PlaceholderScreen::TitleTextId(scene)),
      .body = " ",
      .buttons = {{"NoButton", UiWord(kNoId), ButtonRole::No}, {"YesButton", UiWord(yesId), ButtonRole::Yes}}};
}

// Anchors and pivot are all at the top centre, so `top` counts downwards and the rect stays
// centred. The regular bonus's icon has top 84 + 16 = 100 and height 110, so it ends at 210; its
// text starts at 84 + 24 + 110 = 218.
RectTransform& FromTop(RectTransform& rect, float top, float width, float height) {
  return rect.Place({0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height}, {0.5f, 1});
}

// Leaves 28 units free on either side of a centred text. Every index other than kLandscape takes
// the portrait size.
float WidthOf(const DialogKit::DialogDesign& design, std::size_t layout) {
  return (layout == DialogKit::kLandscape ? design.landscapeSize.x : design.portraitSize.x) - 56;
}

template <class Dialog>
void HookUp(const DialogKit::DialogWindow& w, Dialog* dialog) {
  w.Find("YesButton")->onClick().AddListener([dialog] { dialog->OnYes(); });
  w.Find("NoButton")->onClick().AddListener([dialog] { dialog->OnNo(); });
}

}  // namespace

void BuildRegularlyBonusConfirmDialog(Scene) {
  using namespace DialogKit;
  const DialogDesign design = Design(GameScenes::RegularlyBonusConfirmDialog, kRegularlyYesId);
  DialogView view = Build(design);
  auto* dialog =
      GameObject::Create("RegularlyBonusConfirmDialogManager")->AddComponent<RegularlyBonusConfirmDialogManager>();
  for (std::size_t l = 0; l < view.windows.size(); ++l) {
    const DialogWindow& w = view.windows[l];
    auto& icons = l == kLandscape ? dialog->iconArrayLandscape : dialog->iconArrayPortrait;
    // The order must match the results of IconIndex. All three icons lie on the same spot, and the
    // manager's Start leaves one of them active.
    for (const char* sprite : kIconSprites) {
      Image* icon = UiKit::Box("Icon", w.window->transform(), Color::White());
      icon->SetSprite(Sprite::FindOrPlaceholder(sprite));
      icon->SetPreserveAspect(true);
      FromTop(*icon->rectTransform(), kHeaderBottom + 16, kIconSize, kIconSize);
      icons.emplace_back(icon);
    }
    w.body->SetFontSize(kLineSize);
    FromTop(*w.body->rectTransform(), kHeaderBottom + 24 + kIconSize, WidthOf(design, l), 150);
    // Each pass appends one entry, so the array's indexes follow the order of view.windows.
    dialog->explanationTextArray.emplace_back(w.body);
    HookUp(w, dialog);
  }
  Attach(view, *dialog);
}

void BuildComebackBonusConfirmDialog(Scene) {
  using namespace DialogKit;
  const DialogDesign design = Design(GameScenes::ComebackBonusConfirmDialog, kComebackYesId);
  DialogView view = Build(design);
  auto* dialog =
      GameObject::Create("ComebackBonusConfirmDialogManager")->AddComponent<ComebackBonusConfirmDialogManager>();
  for (std::size_t l = 0; l < view.windows.size(); ++l) {
    const DialogWindow& w = view.windows[l];
    const float width = WidthOf(design, l);
    w.body->SetFontSize(kLineSize + 4);
    // Measured from the top, the points take 124 to 214, the time 224 to 272 and the hint 284 to
    // 332; a taller line needs the ones below it moved.
    FromTop(*w.body->rectTransform(), kHeaderBottom + 40, width, 90);
    dialog->bonusTextArray.emplace_back(w.body);
    Text* time = AddText(w.window->transform(), "TimeDiffText", " ", kLineSize, kBodyColor);
    FromTop(*time->rectTransform(), kHeaderBottom + 140, width, 48);
    dialog->timeDiffTextArray.emplace_back(time);
    Text* hint = AddText(w.window->transform(), "HintText", UiWord(kComebackHintId), kLineSize - 2, kBodyColor);
    FromTop(*hint->rectTransform(), kHeaderBottom + 200, width, 48);
    // Kept so that Start can disable the button when no video is loaded.
    dialog->yesButtonArray.emplace_back(w.Find("YesButton"));
    HookUp(w, dialog);
  }
  Attach(view, *dialog);
}

}  // namespace qv
