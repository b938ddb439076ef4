// The scene "CostumeGachaDialog": the dialog kit's window with the recommended pair under the title, the new-
// costume banner, the details window or the chance list beside its switch, the bonus gauge, and the two draw
// buttons along the bottom, each under the count owned and the price.

#include <string>

#include "growth/costumegacha/CostumeGachaClips.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr int kTitleId = 37004, kDetailsId = 37005, kGemButtonId = 37006, kTicketButtonId = 37007, kBonusId = 37008,
              kBonusFullId = 37009, kNewId = 37010, kOwnId = 37013, kGemPriceId = 37014, kTicketPriceId = 37015;
constexpr int kTextSize = 22, kSmallSize = 20, kButtonTextSize = 24;
constexpr platform::Color kPanelColor{0.93f, 0.90f, 0.84f};
constexpr platform::Color kBannerColor{1.00f, 0.86f, 0.45f};

// The heights of the rows in each layout, from the top edge of the window (the kit's header is 84 high).
struct Rows {
  float recommend, recommendHeight, banner, bannerHeight, details, detailsHeight, bonus, buttons;
};
// Each row starts a little below the end of the one before: in landscape 92 + 120 = 212, then the
// banner at 218; 218 + 56 = 274, then the details at 282. A draw button's block is 134 high, so it
// ends at 480 + 134 = 614 of 620. Change a height and the tops below it have to move too.
constexpr Rows kRows[2] = {
    {92, 120, 218, 56, 282, 150, 440, 480},  // landscape 760 × 620
    {96, 170, 276, 70, 356, 250, 616, 670},  // portrait 600 × 860
};

// Anchored and pivoted at the middle of the parent's top edge. x counts from the centre line, so
// -width / 4 is the middle of the left half; top counts downwards, so 92 becomes y = -92.
RectTransform* FromTop(Transform& parent, const std::string& name, float x, float top, float width, float height) {
  return UiKit::PlacedNode(name, parent, {0.5f, 1}, {0.5f, 1}, {x, -top}, {width, height}, {0.5f, 1});
}

// x is the middle of the text's box even when the text is aligned left or right, so the visible
// edge lies half a width away.
Text* TextAt(Transform& parent, const std::string& name, float x, float top, float width, float height, int size,
             TextAnchor anchor = TextAnchor::MiddleCenter) {
  return UiKit::TextOn(*FromTop(parent, name, x, top, width, height), size, DialogKit::kBodyColor, anchor);
}

// A picture kept in its shape, square unless a height is given.
Image* Picture(Transform& parent, const std::string& name, float x, float top, float width, float height = -1) {
  // The default of -1 stands for "as high as wide"; any height from 0 up is taken as given.
  auto* image = FromTop(parent, name, x, top, width, height < 0 ? width : height)->gameObject().AddComponent<Image>();
  image->SetPreserveAspect(true);
  // Keeps the pictures from catching presses.
  image->SetRaycastTarget(false);
  return image;
}

// A rarity's stars, three times as wide as high.
Image* RarityPicture(Transform& parent, const std::string& name, float x, float top, float width) {
  return Picture(parent, name, x, top, width, width / 3);
}

// Returns the object instead of the text, because the dialog only switches the mark on and off.
GameObject* NewMark(Transform& parent, float x, float top) {
  auto* text = TextAt(parent, "NewIcon", x, top, 70, 26, kSmallSize);
  text->SetColor(UiKit::kAlertInk);
  text->SetText(DialogKit::UiWord(kNewId));
  return &text->gameObject();
}

// One member of the recommended pair on the left or the right half: picture, rarity, "new" mark and text, under
// the animator that changes them.
struct Member {
  // Pointers to the parts just built, for handing over to the dialog; the scene's objects own
  // them.
  Animator* animator;
  Image* icon;
  Text* text;
  Image* rarity;
  GameObject* newMark;
};
Member RecommendMember(Transform& parent, const std::string& name, float x, float width, float height,
                       bool callsUpdate) {
  auto* node = FromTop(parent, name, x, 0, width, height);
  Transform& half = node->transform();
  // In landscape a half is 356 by 120. The picture is then 100 wide and centred at -178 + 50 + 8 =
  // -120, so it covers -170 to -70. The text is 232 wide around 54, from -62 to 170, which leaves
  // 8 between them and 8 at both edges.
  const float picture = height - 20;
  const float left = -width / 2 + picture / 2 + 8;
  Member m{};
  // The animator sits on the node that holds the whole half, not on the icon alone.
  m.animator = CostumeGachaClips::AddAnimator(node->gameObject(), CostumeGachaClips::RecommendController(callsUpdate));
  m.icon = Picture(half, "RecomendIcon", left, 0, picture);
  // Starts 14 above the picture's lower edge, so the stars overlap it.
  m.rarity = RarityPicture(half, "Rarity", left, picture - 14, picture * 0.7f);
  m.newMark = NewMark(half, -width / 2 + 40, 0);
  m.text = TextAt(half, "RecomendText", picture / 2 + 4, 0, width - picture - 24, height, kSmallSize,
                  TextAnchor::MiddleLeft);
  return m;
}

// A draw button with the count owned and the price above it.
Button* DrawButton(Transform& parent, const std::string& name, int captionId, int priceId, float x, float top,
                   Text*& own, Text*& price) {
  // From top downwards: the count owned in the first 30, the price in the next 30, and the button
  // from 64 to 134, all around the same x.
  const float width = 250;
  TextAt(parent, "OwnLabel", x - 60, top, 120, 30, kSmallSize, TextAnchor::MiddleRight)
      ->SetText(DialogKit::UiWord(kOwnId));
  // own and price are outputs, overwritten by every call.
  own = TextAt(parent, "OwnCount", x + 66, top, 120, 30, kSmallSize, TextAnchor::MiddleLeft);
  price = TextAt(parent, "Price", x - 45, top + 30, 90, 30, kTextSize, TextAnchor::MiddleRight);
  TextAt(parent, "PriceUnit", x + 56, top + 30, 100, 30, kSmallSize, TextAnchor::MiddleLeft)
      ->SetText(DialogKit::UiWord(priceId));
  auto* button =
      DialogKit::CaptionButton(parent, name, DialogKit::UiWord(captionId), DialogKit::ButtonRole::Yes, kButtonTextSize);
  button->gameObject().GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {x, -(top + 64)}, {width, 70},
                                                            {0.5f, 1});
  return button;
}

}  // namespace

// Builds both layouts for one dialog object: window l fills slot l of each array, which is what
// lets the manager treat them alike in its loops. Player-dependent texts, counts and button states
// are left to the manager's Start, so every widget it fills has to be stored here.
void BuildCostumeGachaDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "CostumeGachaDialog",
                           .title = UiWord(kTitleId),
                           .withCloseCross = true,
                           .landscapeSize = {760, 620},
                           .portraitSize = {600, 860}});
  // Created before the windows, because the handlers below refer to it.
  auto* dialog = GameObject::Create("CostumeGachaDialogManager")->AddComponent<CostumeGachaDialogManager>();
  for (std::size_t l = 0; l < 2; ++l) {
    const DialogWindow& w = view.windows[l];
    const Rows& r = kRows[l];
    // Leaves 24 free on each side: 712 of 760 in landscape, 552 of 600 in portrait.
    const float width = w.window->sizeDelta().x - 48;
    Transform& window = w.window->transform();
    // The kit's own body is not used; switched off, it does not show among the rows placed here.
    if (w.body) w.body->gameObject().SetActive(false);
    if (Button* cross = w.Find("CloseButton")) cross->onClick().AddListener([dialog] { dialog->OnClose(); });

    auto* recommend = FromTop(window, "Recomend", 0, r.recommend, width, r.recommendHeight);
    recommend->gameObject().AddComponent<Image>()->SetColor(kPanelColor);
    // The two members split the panel at its centre: in landscape they are 356 wide, centred at
    // -178 and 178.
    const Member head =
        RecommendMember(recommend->transform(), "RecomendHeadgear", -width / 4, width / 2, r.recommendHeight, true);
    const Member partner =
        RecommendMember(recommend->transform(), "RecomendPartner", width / 4, width / 2, r.recommendHeight, false);
    dialog->recomendHeadgearIconAnimatorArray[l] = head.animator;
    dialog->recomendIconAnimatorArray[l] = partner.animator;
    // The name must match the one the clip raises, so both use the same constant. Without this
    // handler the pictures would fade out and return unchanged.
    head.animator->AddEventHandler(dialog, std::string(CostumeGachaClips::UpdateRecomendEvent),
                                   [self = Ref<CostumeGachaDialogManager>(dialog)](const AnimationEvent&) {
                                     if (self) self->OnUpdateRecomend();
                                   });
    dialog->recomendObjectArray[l] = &recommend->gameObject();
    dialog->recomendHeadgearIconArray[l] = head.icon;
    dialog->recomendHeadgearTextArray[l] = head.text;
    dialog->recomendHeadgearRarityArray[l] = head.rarity;
    dialog->newIconHeadgearArray[l] = head.newMark;
    dialog->recomendIconArray[l] = partner.icon;
    dialog->recomendTextArray[l] = partner.text;
    dialog->recomendRarityArray[l] = partner.rarity;
    dialog->newIconArray[l] = partner.newMark;

    auto* banner = FromTop(window, "NewCostume", 0, r.banner, width, r.bannerHeight);
    banner->gameObject().AddComponent<Image>()->SetColor(kBannerColor);
    // In landscape the icons are 56 - 8 = 48 in size. The first is centred at -356 + 24 + 8 = -324
    // and the second at -356 + 72 + 16 = -268, which leaves 8 between them.
    const float icon = r.bannerHeight - 8;
    dialog->newHeadgearImageArray[l] =
        Picture(banner->transform(), "NewHeadgearImage", -width / 2 + icon / 2 + 8, 4, icon);
    dialog->newCostumeImageArray[l] =
        Picture(banner->transform(), "NewCostumeImage", -width / 2 + icon * 1.5f + 16, 4, icon);
    dialog->newCostumeTextArray[l] =
        TextAt(banner->transform(), "NewCostumeText", icon, 0, width - 2 * icon - 110, r.bannerHeight, kTextSize);
    // Stars 90 wide are 30 high, so starting 15 above the banner's middle centres them: 28 - 15 =
    // 13 in landscape.
    dialog->newRarityArray[l] =
        RarityPicture(banner->transform(), "NewRarity", width / 2 - 55, r.bannerHeight / 2 - 15, 90);
    // The banner is built visible; the manager hides it until the clock check has answered.
    dialog->newCostumeObjectArray[l] = &banner->gameObject();

    // The 160 kept free on the right hold the switch. In landscape the list covers -356 to 196 and
    // the 140 wide button 216 to 356.
    const float listWidth = width - 160;
    auto* details = FromTop(window, "DetailsWindow", -80, r.details, listWidth, r.detailsHeight);
    details->gameObject().AddComponent<Image>()->SetColor(kPanelColor);
    UiKit::Label("DetailsText", details->transform(), kSmallSize, kBodyColor)->SetText(UiWord(kDetailsId));
    dialog->detailsWindowArray[l] = &details->gameObject();
    // Takes exactly the place of the details window, so the two must never be active together; the
    // manager's Start and OnDetails see to that.
    auto* chances = FromTop(window, "ScrollView", -80, r.details, listWidth, r.detailsHeight);
    chances->gameObject().AddComponent<Image>()->SetColor(kPanelColor);
    // Names and chances are two columns with the same top, height and text size, which keeps their
    // lines level. In landscape they cover -256 to 0 and 0 to 256.
    dialog->nameTextArray[l] = TextAt(chances->transform(), "NameText", -listWidth / 4 + 10, 6, listWidth / 2 - 20,
                                      r.detailsHeight - 12, kSmallSize, TextAnchor::UpperLeft);
    dialog->percentTextArray[l] = TextAt(chances->transform(), "PercentText", listWidth / 4 - 10, 6, listWidth / 2 - 20,
                                         r.detailsHeight - 12, kSmallSize, TextAnchor::UpperRight);
    dialog->scrollRectArray[l] = &chances->gameObject();
    // The caption stays empty here because its wording depends on which window is showing; the
    // manager sets it.
    auto* switchButton = CaptionButton(window, "DetailsButton", "", ButtonRole::Other, kSmallSize);
    switchButton->gameObject().GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {width / 2 - 70, -r.details},
                                                                    {140, 60}, {0.5f, 1});
    dialog->detailsButtonArray[l] = switchButton;
    // The caption is found by its child name "Text". If there is none, the slot stays empty and
    // the manager's SetText passes over it.
    if (Transform* caption = switchButton->gameObject().transform().Find("Text"))
      dialog->detailsButtonTextArray[l] = caption->gameObject().GetComponent<Text>();

    TextAt(window, "BonusLabel", -width / 2 + 90, r.bonus, 180, 30, kSmallSize)->SetText(UiWord(kBonusId));
    // Fits between label and count: in landscape the label ends at -176, the gauge covers -156 to
    // 236, and the count begins at 246.
    auto* track = FromTop(window, "BonusGauge", 40, r.bonus + 5, width - 320, 20);
    track->gameObject().AddComponent<Image>()->SetColor(kNoColor);
    auto* fill = UiKit::Node("Fill", track->transform());
    fill->Stretch();
    auto* gauge = fill->gameObject().AddComponent<Image>();
    gauge->SetColor(UiKit::kOrange);
    // The fill covers the whole track; it is the Filled type that makes SetFillAmount show only a
    // share of it, measured horizontally.
    gauge->SetType(Image::Type::Filled);
    gauge->SetFillMethod(Image::FillMethod::Horizontal);
    dialog->gachaBonusGaugeImageArray[l] = gauge;
    dialog->gachaBonusCountTextArray[l] = TextAt(window, "BonusCount", width / 2 - 60, r.bonus, 100, 30, kTextSize);
    auto* full = TextAt(window, "BonusEffect", 40, r.bonus + 26, width - 320, 26, kSmallSize);
    full->SetColor(kCloseColor);
    full->SetText(UiWord(kBonusFullId));
    // Shown only when the counter has reached the goal; the manager's Start decides that.
    dialog->gachaBonusEffectArray[l] = &full->gameObject();

    // Both buttons share these two pointers, so the texts of the first must be stored before the
    // second call overwrites them.
    Text *own = nullptr, *price = nullptr;
    dialog->gachaButtonWithGameMoneyArray[l] =
        DrawButton(window, "GachaGameMoneyButton", kGemButtonId, kGemPriceId, -width / 4, r.buttons, own, price);
    dialog->gameMoneyTextArray[l] = own;
    dialog->gameMoneyCostTextArray[l] = price;
    dialog->gachaButtonWithCostumeTicketArray[l] = DrawButton(window, "GachaCostumeTicketButton", kTicketButtonId,
                                                              kTicketPriceId, width / 4, r.buttons, own, price);
    dialog->costumeTicketTextArray[l] = own;
    dialog->costumeTicketCostTextArray[l] = price;
    // The tutorial points at the ticket button alone, the one whose press moves the tutorial on.
    dialog->gachaGuidArray[l] =
        dialog->gachaButtonWithCostumeTicketArray[l]->gameObject().GetComponent<RectTransform>();
  }
  // Comes last, once both layouts are complete and stored in the dialog.
  Attach(view, *dialog);
}

}  // namespace qv
