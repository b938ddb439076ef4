// The scene "AlbumDialog": the dialog kit's window with the two tabs over the list of scenes, and the list's entry
// (the title, and the boss mark at the right).

#include <array>
#include <string>

#include "goals/album/AlbumDialogManager.h"
#include "goals/album/AlbumNode.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

constexpr int kCloseId = 71001;
constexpr int kMainTabId = 48003;
constexpr int kQuestTabId = 48004;
constexpr int kBossMarkId = 48005;
constexpr float kRowHeight = 72;
constexpr float kRowGap = 8;
constexpr Vector2 kTabSize{220, 60};
constexpr Vector2 kBossMarkSize{96, 40};

// Builds one entry at the end of the content. The place comes from the number of children already
// there, so the content may hold nothing but entries.
AlbumNode* BuildNode(RectTransform& content, int layout) {
  (void)layout;
  const int index = content.transform().childCount();
  Image* row = UiKit::Box("AlbumNode", content.transform(), UiKit::kPaper, true);
  // Rows step by 72 + 8 = 80 units: the third (index 2) starts at -8 - 2 * 80 = -168. The width of
  // -16 against stretched anchors leaves 8 units on each side.
  row->rectTransform()->Place({0, 1}, {1, 1}, {0, -kRowGap - index * (kRowHeight + kRowGap)},
                              {-2 * kRowGap, kRowHeight}, {0.5f, 1});
  auto* node = row->gameObject().AddComponent<AlbumNode>();
  node->button = UiKit::ButtonOn(*row->rectTransform(), *row);
  Text* title = DialogKit::AddText(row->transform(), "TitleText", "", 26, DialogKit::kBodyColor);
  title->SetAlignment(TextAnchor::MiddleLeft);
  // The title is 136 units narrower than the row and shifted 52 to the left. With a centred pivot
  // that leaves 16 units on the left and 120 on the right, clear of the boss mark, which takes up
  // 14 to 110 from the right edge.
  title->rectTransform()->Place({0, 0}, {1, 1}, {-kBossMarkSize.x / 2 - 4, 0}, {-kBossMarkSize.x - 40, 0});
  node->titleText = title;
  Image* mark = UiKit::Box("BossIcon", row->transform(), UiKit::kCoral);
  mark->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-14, 0}, kBossMarkSize, {1, 0.5f});
  Text* markText = DialogKit::AddText(mark->transform(), "Text", UiKit::UiWord(kBossMarkId), 20, Color(1, 1, 1));
  markText->rectTransform()->Stretch();
  node->bossIcon = &mark->gameObject();
  // Hidden until AlbumNode::Initialize decides whether the scene shows its boss.
  mark->gameObject().SetActive(false);
  const float height = kRowGap + (index + 1) * (kRowHeight + kRowGap);
  // Three rows need 8 + 3 * 80 = 248 units; content that is already taller keeps its height.
  content.SetSizeDelta({content.sizeDelta().x, std::max(height, content.sizeDelta().y)});
  return node;
}

}  // namespace

void BuildAlbumDialog(Scene) {
  using namespace DialogKit;
  // The body text is blank because only its rectangle is used, as the place for the tabs.
  DialogView view = Build({.name = "AlbumDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::AlbumDialog)),
                           .body = " ",
                           .withList = true,
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {860, 600},
                           .portraitSize = {600, 960}});
  auto* dialog = GameObject::Create("AlbumDialogManager")->AddComponent<AlbumDialogManager>();
  // Must be set before the dialog's Start: AddEntry makes no nodes without it, and the first list
  // would stay empty.
  dialog->albumNodeTemplate = BuildNode;
  // One manager serves both windows, so contents, scroll views and tabs are stored or wired per
  // layout, and a tap in either window changes the same state.
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    const DialogWindow& w = view.windows[l];
    dialog->contentArray[l] = w.listContent;
    for (Transform* child : w.window->transform().children())
      if (child->gameObject().name() == "List")
        dialog->scrollRectArray[l] = child->gameObject().GetComponent<ScrollRect>();
    // The tabs take the body's place.
    w.body->gameObject().SetActive(false);
    auto* tabs = UiKit::Node("Tabs", w.window->transform());
    RectTransform* body = w.body->rectTransform();
    tabs->Place(body->anchorMin(), body->anchorMax(), body->anchoredPosition(), body->sizeDelta(), body->pivot());
    // The centres lie at -118 and 118; with a width of 220 the two tabs stand 16 units apart.
    for (const auto& [name, textId, x] : std::array<std::tuple<const char*, int, float>, 2>{
             {{"MainTab", kMainTabId, -kTabSize.x / 2 - 8}, {"QuestTab", kQuestTabId, kTabSize.x / 2 + 8}}}) {
      Button* tab = CaptionButton(tabs->transform(), name, UiWord(textId), ButtonRole::Other, 26);
      tab->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, kTabSize);
      const bool quest = std::string(name) == "QuestTab";
      // The tab's kind is settled here as a plain bool, so the listener does not depend on the
      // loop's variables.
      tab->onClick().AddListener([dialog, quest] { quest ? dialog->OnShowQuest() : dialog->OnShowMain(); });
    }
    // The group of tabs is registered, not the single buttons: Start shows or hides them together.
    dialog->tabObjectArray.emplace_back(&tabs->gameObject());
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
