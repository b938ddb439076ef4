#pragma once
// A one-line text field: a tap focuses it, and while focused the text typed (the keyboard in the window,
// Input::InjectText headless) goes in and Backspace takes the last character out; Return, or another field
// taking the focus, ends the editing. The text is drawn by its text component, with a caret while focused, and
// the placeholder shows while it is empty.
//
// A read-only field keeps its text (SetText from code still works); a character limit (code points, 0 for none)
// cuts what comes in; the integer content type takes digits only. onValueChanged runs with the new text every
// time the text changes, by typing or by SetText.

#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiText.h"

namespace qv::platform {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 2 };
  static constexpr std::string_view Caret = "|";

  const std::string& text() const { return text_; }
  // Sets the text as typing would leave it (filtered and cut); onValueChanged when it changed.
  void SetText(std::string_view text);
  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }

  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Text* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Text* text);

  bool isFocused() const { return focused_; }
  // Focuses the field when it is interactable and not read-only (another field loses the focus).
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnDisable() override;
  void Update() override;

 private:
  // The text as the field takes it: the allowed characters, up to the limit.
  std::string Filter(std::string_view text) const;
  void Change(std::string text);
  void Refresh();

  std::string text_;
  UiEvent<const std::string&> onValueChanged_;
  bool readOnly_ = false;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Ref<Text> textComponent_, placeholder_;
  bool focused_ = false;
};

}  // namespace qv::platform
