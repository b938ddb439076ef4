/*
 * Holds one line of text that the keyboard edits while the field has focus. Changes to the text
 * end in Change, which notifies listeners only if the text differs, and Refresh brings the labels
 * in line with text and focus.
 */
#include "platform/ui/UiInputField.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace qv::platform {

namespace {

// The length in bytes of the UTF-8 sequence led by `lead` (1 for a byte that leads none).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// The limit counts code points, not bytes, so a two-byte character uses up one place. A limit of 0
// means no limit.
std::string InputField::Filter(std::string_view text) const {
  std::string kept;
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Capped at the bytes left, so a sequence cut off at the end stays in range.
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view point = text.substr(i, length);
    i += length;
    if (point == "\n" || point == "\r") continue;  // one line
    if (contentType_ == ContentType::IntegerNumber && (point.size() != 1 || point[0] < '0' || point[0] > '9')) continue;
    if (characterLimit_ > 0 && count >= characterLimit_) break;
    kept += point;
    ++count;
  }
  return kept;
}

void InputField::SetText(std::string_view text) { Change(Filter(text)); }

void InputField::Change(std::string text) {
  if (text == text_) return Refresh();
  text_ = std::move(text);
  Refresh();
  // Comes last, so listeners find the new text already stored and shown.
  onValueChanged_.Invoke(text_);
}

void InputField::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (readOnly_) DeactivateInputField();
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  // Text already present is filtered again, so a lower limit can shorten it and notify listeners.
  Change(Filter(text_));
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  Change(Filter(text_));
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Refresh();
}

void InputField::SetPlaceholder(Text* text) {
  placeholder_ = text;
  Refresh();
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || readOnly_) return;
  // Only one field may hold focus, since each focused field reads the same keyboard input.
  for (InputField* other : FindObjectsOfType<InputField>())
    if (other != this) other->DeactivateInputField();
  focused_ = true;
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  Refresh();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  focused_ = false;
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (!IsInteractable() || readOnly_) return DeactivateInputField();
  std::string edited = text_;
  if (Input::GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
    // Steps back over UTF-8 continuation bytes to the lead byte, so a three-byte character is
    // deleted whole.
    std::size_t start = edited.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(edited[start]) & 0xC0) == 0x80) --start;
    edited.erase(start);
  }
  const std::string& typed = Input::InputString();
  // Filters old and new text together so that the limit covers both.
  if (!typed.empty()) edited = Filter(edited + typed);
  Change(std::move(edited));
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Refresh() {
  // The caret is added only to the shown string, never to text_.
  if (Text* shown = textComponent_.Get()) shown->SetText(focused_ ? text_ + std::string(Caret) : text_);
  if (Text* hint = placeholder_.Get()) hint->gameObject().SetActive(text_.empty() && !focused_);
}

}  // namespace qv::platform
