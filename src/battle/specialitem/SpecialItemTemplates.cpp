/*
 * Builds the rows of the item list in code and hands them out as node templates. Each public
 * function names a path and a builder; Template registers the builder if the path is still free,
 * loads the object and returns its node component. BuildRow lays out the parts all three kinds
 * share and fills in the node's references, which the items later use to set texts, icons and
 * locks.
 */
#include "battle/specialitem/SpecialItemTemplates.h"

#include <functional>

#include "battle/specialitem/SpecialItemNode.h"
#include "platform/io/Resources.h"
#include "platform/ui/Ui.h"
#include "presentation/widgets/UiKit.h"

namespace qv::SpecialItemTemplates {

namespace {

using namespace qv::platform;

using namespace UiKit;
using UiKit::Node;  // not the template loader of the same name

constexpr Color kLock = WithAlpha(kNight, 0.72f);
// The text column and the button are both placed from these sizes, so changing one moves the
// neighbouring parts too.
constexpr float kGap = 6, kIconSize = 70, kButtonWidth = 172;
constexpr int kNameSize = 22, kExplanationSize = 16, kButtonTextSize = 15, kCostSize = 18;

// The common row; `withButtonText` splits the button into the state line over the cost.
void BuildRow(GameObject& root, SpecialItemNode& node, Text** buttonText) {
  auto* rect = root.AddComponent<RectTransform>();
  // The row is 86 - 6 = 80 high; the 6 left over separates it from the next one.
  rect->Place({0, 1}, {1, 1}, {0, 0}, {0, RowHeight - kGap}, {0.5f, 1});
  root.AddComponent<Image>()->SetColor(kInk);
  auto* fill = Node("Fill", root.transform());
  fill->Stretch();
  // The paper fill is inset by 3 on each side, so the ink behind it shows as a border. The button
  // below is framed in the same way.
  fill->SetOffsetMin({3, 3});
  fill->SetOffsetMax({-3, -3});
  fill->gameObject().AddComponent<Image>()->SetColor(kPaper);

  auto* icon = Node("Icon", fill->transform());
  icon->Place({0, 0.5f}, {0, 0.5f}, {kGap + kIconSize / 2, 0}, {kIconSize, kIconSize});
  node.icon = icon->gameObject().AddComponent<Image>();
  node.icon->SetPreserveAspect(true);
  // The icon is only a picture, so it is kept from catching taps.
  node.icon->SetRaycastTarget(false);

  // Left is 6 * 2 + 70 = 82 and right is 172 + 6 * 2 = 184, which keeps the texts clear of the
  // icon and the button.
  const float left = kGap * 2 + kIconSize, right = kButtonWidth + kGap * 2;
  auto* name = Node("NameText", fill->transform());
  name->Place({0, 0.55f}, {1, 1}, {0, 0}, {0, 0});
  name->SetOffsetMin({left, 0});
  name->SetOffsetMax({-right, -2});
  node.nameText = TextOn(*name, kNameSize, kInk, TextAnchor::MiddleLeft);
  auto* explanation = Node("ExplanationText", fill->transform());
  explanation->Place({0, 0}, {1, 0.55f}, {0, 0}, {0, 0});
  explanation->SetOffsetMin({left, 2});
  explanation->SetOffsetMax({-right, 0});
  node.explanationText = TextOn(*explanation, kExplanationSize, kInk, TextAnchor::UpperLeft);

  auto* buttonRect = Node("Button", fill->transform());
  buttonRect->Place({1, 0}, {1, 1}, {-kGap - kButtonWidth / 2, 0}, {kButtonWidth, 0});
  // The offsets run from -178 to -6 off the right edge: a width of 172, with a gap of 6 at the
  // side, top and bottom.
  buttonRect->SetOffsetMin({-kGap - kButtonWidth, kGap});
  buttonRect->SetOffsetMax({-kGap, -kGap});
  buttonRect->gameObject().AddComponent<Image>()->SetColor(kInk);
  auto* face = Node("Face", buttonRect->transform());
  face->Stretch();
  face->SetOffsetMin({3, 3});
  face->SetOffsetMax({-3, -3});
  auto* faceImage = face->gameObject().AddComponent<Image>();
  faceImage->SetColor(kMint);
  node.button = ButtonOn(*buttonRect, *faceImage);

  auto* cost = Node("CostText", face->transform());
  // With a state line the cost takes the lower 45 percent of the face and the state the part from
  // 42 percent up; without one the cost fills the face.
  if (buttonText) {
    cost->Place({0, 0}, {1, 0.45f}, {0, 0}, {0, 0});
    auto* state = Node("ButtonText", face->transform());
    state->Place({0, 0.42f}, {1, 1}, {0, 0}, {0, 0});
    *buttonText = TextOn(*state, kButtonTextSize, kInk, TextAnchor::MiddleCenter);
  } else {
    cost->Stretch();
  }
  node.costText = TextOn(*cost, kCostSize, kInk, TextAnchor::MiddleCenter);

  // Attached to the root after the fill, so that it lies over the whole row, button included.
  auto* lock = Node("LastBossLock", root.transform());
  lock->Stretch();
  lock->gameObject().AddComponent<Image>()->SetColor(kLock);
  auto* mark = Node("Mark", lock->transform());
  mark->Stretch();
  TextOn(*mark, kNameSize + 8, Color::White(), TextAnchor::MiddleCenter)->SetText("×");
  // Hidden from the start; the item's LastBossLock and LastBossUnLock switch it through the
  // reference stored below.
  lock->gameObject().SetActive(false);
  node.lastBossLockObject = &lock->gameObject();
}

template <class T>
T* Template(const std::string& path, const std::function<void(GameObject&)>& build) {
  // Registering only when the path is unknown lets the public functions be called repeatedly.
  if (!Resources::HasTemplate(path)) Resources::RegisterTemplate(path, build);
  GameObject* object = Resources::LoadTemplate(path);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

SpecialItemNode* Node() {
  return Template<SpecialItemNode>(
      "SpecialItems/Node", [](GameObject& root) { BuildRow(root, *root.AddComponent<SpecialItemNode>(), nullptr); });
}

SpecialItemAutoTapNode* AutoTapNode() {
  return Template<SpecialItemAutoTapNode>("SpecialItems/AutoTapNode", [](GameObject& root) {
    auto* node = root.AddComponent<SpecialItemAutoTapNode>();
    // BuildRow sees only the base node, which has no button text, so the text comes back through
    // this local pointer.
    Text* buttonText = nullptr;
    BuildRow(root, *node, &buttonText);
    node->buttonText = buttonText;
  });
}

SpecialItemDoublePointNode* DoublePointNode() {
  return Template<SpecialItemDoublePointNode>("SpecialItems/DoublePointNode", [](GameObject& root) {
    auto* node = root.AddComponent<SpecialItemDoublePointNode>();
    Text* buttonText = nullptr;
    BuildRow(root, *node, &buttonText);
    node->buttonText = buttonText;
  });
}

}  // namespace qv::SpecialItemTemplates
