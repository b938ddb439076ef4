#pragma once
// The fortune: a bonus multiplied by a magnification drawn by weight from the fixed table. The drawn slot's
// label lights, the bonus counts up to the multiplied value once the fortune is revealed, and when the dialog has
// closed the caller gets the magnification, once, to apply it.
//
// States: 0 showing, 1 result shown (the reveal), 2 closing (the end of the hide clip). The dialog registers no
// back-key action; its close button appears with the reveal.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/masterdata/FortuneMagnificationData.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"

namespace qv {

struct FortuneNode {
  platform::Ref<platform::GameObject> lavel;  // lit when its fortune is drawn
  platform::GameObject* Lavel() const { return lavel.Get(); }
};

struct FortuneNodeList {
  std::vector<FortuneNode> nodeList;  // the five fortunes in id order
  const std::vector<FortuneNode>& NodeList() const { return nodeList; }
};

class FortuneDialogManager : public DialogManagerParent {
 public:
  using Callback = std::function<void(float magnification)>;
  static inline const std::string BonusTag = "Bonus";
  static inline const std::string CallbackTag = "FortuneCallback";
  static constexpr float CountUpSeconds = 0.5f;
  // From the opening to the reveal.
  static constexpr float RevealSeconds = 1.0f;

  std::vector<platform::Ref<platform::Text>> magnificationTextArray;
  std::vector<platform::Ref<TextWithCountUpInfiniteFloatLocalize>> textArray;
  std::vector<FortuneNodeList> nodeListArray;  // [0] landscape, [1] portrait
  std::vector<platform::Ref<platform::Button>> closeButtonArray;
  InfiniteFloat bonus;
  FortuneMagnificationData resultData;
  int state = 0;

  static void ShowDialog(const InfiniteFloat& bonus, Callback callback);
  // One slot drawn by weight from the fixed table.
  static FortuneMagnificationData Draw(platform::RandomSource& random);
  // "×1.5", "×2", ...
  static std::string MagnificationText(float magnification);

  void Start() override;
  void Update() override;
  void OnResult();
  void OnCloseButton();
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;

 protected:
  void OnClosed() override;

 private:
  std::optional<SceneTimerExtensions::Handle> closingWait;
  bool called_ = false;
  float revealIn_ = RevealSeconds;
};

void BuildFortuneDialog(platform::Scene scene);

}  // namespace qv
