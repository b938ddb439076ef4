#pragma once
// One entry of the album's list: the scene's title and its button, and the boss mark of the scenes that show
// their boss. A scene not yet reached reads "？？？？" and cannot be chosen.

#include <functional>
#include <string>

#include "core/masterdata/CutInRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace qv {

class AlbumNode : public platform::Component {
 public:
  static constexpr const char* HiddenTitle = "？？？？";

  platform::Ref<platform::Text> titleText;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> bossIcon;

  // The opening and the ending: a title and its action, always open.
  void Initialize(const std::string& title, std::function<void()> action);
  // A scene of the sheet.
  void Initialize(const CutInTitleData& titleData, bool isCleared, std::function<void()> action);
};

}  // namespace qv
