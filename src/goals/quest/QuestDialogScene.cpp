// The scene "QuestDialog": the dialog kit's window with the quest list in its list area, the mode's description in
// its place while no quest is cleared, and the detail of a chosen quest over both: the explanation, the costume
// it gives (with the "got" mark once cleared), the lock text with the time left, and the start and back buttons.

#include <string>

#include "core/masterdata/CostumeRows.h"
#include "goals/quest/QuestDescriptionDialogManager.h"
#include "goals/quest/QuestDialogManager.h"
#include "goals/quest/QuestNode.h"
#include "growth/costume/CostumeManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

constexpr int kCloseTextId = 71001;
constexpr int kStartTextId = 49004, kBackTextId = 49005, kClearedTextId = 49006, kNotClearedTextId = 49007,
              kGotTextId = 49008, kShowListTextId = 49015;
constexpr Vector2 kLandscapeSize{900, 600};
constexpr Vector2 kPortraitSize{620, 900};
constexpr float kPad = 16;
constexpr Vector2 kMarkSize{150, 44};
constexpr Vector2 kDetailButtonSize{200, 64};
constexpr float kIconSize = 150;
constexpr int kTitleSize = 28, kMarkTextSize = 22, kLockTextSize = 22, kExplanationSize = 24, kButtonTextSize = 26;
constexpr Color kRowColor = UiKit::kPaper;
constexpr Color kLockColor = UiKit::Rgb(0x8A849A, 0.85f);
constexpr Color kClearedColor = UiKit::Rgb(0xE05A47);
constexpr Color kNotClearedColor = UiKit::Rgb(0x5A8FE0);
constexpr Color kSpacerColor = UiKit::Rgb(0x7574A8, 0.5f);
constexpr Color kDetailColor = UiKit::Rgb(0xF9F4EA);

Text* Caption(Transform& parent, const std::string& name, int size, Color color, TextAnchor anchor) {
  return UiKit::Label(name, parent, size, color, anchor);
}

GameObject* MakeRow(RectTransform& content) {
  Image* back = UiKit::Box("QuestNode", content.transform(), kRowColor, true);
  GameObject& row = back->gameObject();
  Transform& inside = row.transform();
  auto* node = row.AddComponent<QuestNode>();
  node->button = UiKit::ButtonOn(*back->rectTransform(), *back);
  node->titleText = Caption(inside, "TitleText", kTitleSize, UiKit::kInk, TextAnchor::MiddleLeft);
  node->titleText->rectTransform()->Place({0, 0}, {1, 1}, {kPad, 0}, {-kMarkSize.x - 3 * kPad, 0}, {0, 0.5f});

  Image* cleared = UiKit::Box("Cleared", inside, kClearedColor, false);
  cleared->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-kPad, 0}, kMarkSize, {1, 0.5f});
  Caption(cleared->transform(), "Text", kMarkTextSize, Color::White(), TextAnchor::MiddleCenter)
      ->SetText(UiKit::UiWord(kClearedTextId));
  node->clearedObject = &cleared->gameObject();
  Image* notCleared = UiKit::Box("NotCleared", inside, kNotClearedColor, false);
  notCleared->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-kPad, 0}, kMarkSize, {1, 0.5f});
  Caption(notCleared->transform(), "Text", kMarkTextSize, Color::White(), TextAnchor::MiddleCenter)
      ->SetText(UiKit::UiWord(kNotClearedTextId));
  node->notClearedObject = &notCleared->gameObject();

  Image* lock = UiKit::Box("Lock", inside, kLockColor, true);
  lock->rectTransform()->Stretch();
  node->lockText = Caption(lock->transform(), "LockText", kLockTextSize, Color::White(), TextAnchor::MiddleRight);
  node->lockText->rectTransform()->SetOffsetMax({-kPad, 0});
  node->lockObject = &lock->gameObject();
  return &row;
}

GameObject* MakeSpacer(RectTransform& content) {
  Image* line = UiKit::Box("Spacer", content.transform(), Color(0, 0, 0, 0), false);
  Image* rule = UiKit::Box("Rule", line->transform(), kSpacerColor, false);
  rule->rectTransform()->Place({0.1f, 0.5f}, {0.9f, 0.5f}, {0, 0}, {0, 4}, {0.5f, 0.5f});
  return &line->gameObject();
}

GameObject* MakeCostumeIcon(const CostumeData& costume, RectTransform& pivot) {
  auto* rect = UiKit::Node("CostumeIcon", pivot.transform());
  rect->Stretch();
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSprite(CostumeManager::SmallIcon(costume));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return &rect->gameObject();
}

}  // namespace

void BuildQuestDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "QuestDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::QuestDialog)),
                           .withList = true,
                           .buttons = {{"CloseButton", UiWord(kCloseTextId), ButtonRole::Close}},
                           .landscapeSize = kLandscapeSize,
                           .portraitSize = kPortraitSize});
  auto* dialog = GameObject::Create("QuestDialogManager")->AddComponent<QuestDialogManager>();
  dialog->nodeTemplate = [](int, RectTransform& content) { return MakeRow(content); };
  dialog->spacerTemplate = [](int, RectTransform& content) { return MakeSpacer(content); };
  dialog->costumeIconTemplate = MakeCostumeIcon;
  for (std::size_t l = 0; l < view.windows.size(); ++l) {
    const DialogWindow& w = view.windows[l];
    RectTransform* content = w.listContent;
    // The list's well and its view go together under one object, which the detail hides.
    Transform* viewport = content->transform().parent();
    Transform* listParent = viewport ? viewport->parent() : &w.window->transform();
    Transform* well = listParent->Find("ListWell");
    auto* list = UiKit::Node("QuestList", *listParent);
    list->Stretch();
    if (well) well->SetParent(&list->transform());
    if (viewport) viewport->SetParent(&list->transform());
    dialog->contentArray[l] = content;
    dialog->scrollRectArray[l] = viewport ? viewport->gameObject().GetComponent<ScrollRect>() : nullptr;
    dialog->listObjectArray[l] = &list->gameObject();

    // The description in the list's place until a quest is cleared.
    auto* description = UiKit::Node("Description", *listParent);
    description->Stretch();
    description->SetOffsetMin({kPad * 2, kPad * 2 + kDetailButtonSize.y});
    description->SetOffsetMax({-kPad * 2, -96});
    Text* about = Caption(description->transform(), "Text", kExplanationSize, kBodyColor, TextAnchor::MiddleCenter);
    about->SetText(UiWord(QuestDescriptionDialogManager::DescriptionTextId));
    about->rectTransform()->Stretch();
    about->rectTransform()->SetOffsetMin({0, kDetailButtonSize.y + kPad});
    Button* see = CaptionButton(description->transform(), "ShowListButton", UiWord(kShowListTextId), ButtonRole::Yes,
                                kButtonTextSize);
    see->GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 0},
                                              {kDetailButtonSize.x + 80, kDetailButtonSize.y}, {0.5f, 0});
    see->onClick().AddListener([dialog] { dialog->ShowList(); });
    dialog->descriptionObjectArray[l] = &description->gameObject();

    // The detail: over the list, inside the window's frame.
    Image* detail = UiKit::Box("Detail", *listParent, kDetailColor, true);
    detail->rectTransform()->Stretch();
    detail->rectTransform()->SetOffsetMin({kPad, kPad});
    detail->rectTransform()->SetOffsetMax({-kPad, -84});
    Transform& d = detail->transform();
    auto* pivot = UiKit::Node("CostumeIconPivot", d);
    pivot->Place({0.5f, 1}, {0.5f, 1}, {0, -kPad}, {kIconSize, kIconSize}, {0.5f, 1});
    dialog->costumeIconPivotArray[l] = pivot;
    Text* got = Caption(d, "Got", kMarkTextSize + 4, kClearedColor, TextAnchor::MiddleCenter);
    got->SetText(UiWord(kGotTextId));
    got->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {kIconSize / 2 + 60, -kPad - kIconSize / 2}, {120, 40});
    dialog->gotObjectArray[l] = &got->gameObject();
    Text* explanation = Caption(d, "ExplanationText", kExplanationSize, kBodyColor, TextAnchor::UpperCenter);
    explanation->rectTransform()->Stretch();
    explanation->rectTransform()->SetOffsetMin({kPad, kDetailButtonSize.y + 3 * kPad + 32});
    explanation->rectTransform()->SetOffsetMax({-kPad, -kIconSize - 2 * kPad});
    dialog->explanationTextArray[l] = explanation;

    Button* start = CaptionButton(d, "StartButton", UiWord(kStartTextId), ButtonRole::Yes, kButtonTextSize);
    start->GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {kDetailButtonSize.x / 2 + kPad, kPad},
                                                kDetailButtonSize, {0.5f, 0});
    start->onClick().AddListener([dialog] { dialog->OnStartButton(); });
    dialog->questButtonArray[l] = start;
    Button* back = CaptionButton(d, "BackButton", UiWord(kBackTextId), ButtonRole::No, kButtonTextSize);
    back->GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {-kDetailButtonSize.x / 2 - kPad, kPad},
                                               kDetailButtonSize, {0.5f, 0});
    back->onClick().AddListener([dialog] { dialog->CloseDetail(); });
    auto* lock = UiKit::Node("Lock", d);
    lock->Place({0, 0}, {1, 0}, {0, kDetailButtonSize.y + 2 * kPad}, {-2 * kPad, 32}, {0.5f, 0});
    Text* lockText = Caption(lock->transform(), "LockText", kLockTextSize, kClearedColor, TextAnchor::MiddleCenter);
    lockText->rectTransform()->Stretch();
    dialog->lockObjectArray[l] = &lock->gameObject();
    dialog->lockTextArray[l] = lockText;
    dialog->detailObjectArray[l] = &detail->gameObject();
    detail->gameObject().SetActive(false);

    if (Button* close = w.Find("CloseButton")) close->onClick().AddListener([dialog] { dialog->OnCloseButton(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
