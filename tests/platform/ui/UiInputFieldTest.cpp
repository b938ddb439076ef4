/*
 * Drives input fields the way a user would, by injecting taps, text and keys and then running
 * frames so that the event system can pass them on. Focus decides where typed text goes, so most
 * tests tap a field before typing. Each field made by the helper reports to one shared list of
 * changes, which lets a test check how often a change was told as well as the final text.
 */
#include <gtest/gtest.h>

#include "platform/HeadlessScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiText.h"

namespace qv::platform {
namespace {

class UiInputFieldTest : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // A 300 x 60 field at (x, y) from the centre, with its text and placeholder, counting its changes.
  InputField* Field(float x, float y) {
    auto* go = GameObject::Create("Field", &canvas->transform());
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {300, 60});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    auto child = [go](const char* name) {
      auto* object = GameObject::Create(name, &go->transform());
      object->AddComponent<RectTransform>()->Stretch();
      return object->AddComponent<Text>();
    };
    Text* text = child("Text");
    Text* hint = child("Placeholder");
    hint->SetText("000000");
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    // All fields of a test write to the same list without naming themselves, so a test with two
    // fields clears it before checking it.
    field->onValueChanged().AddListener([this](const std::string& value) { changes.push_back(value); });
    return field;
  }
  // Takes the same centre-based coordinates as Field and adds half of the 640 x 1136 screen: (0,
  // 200) is injected at (320, 768). Runs two frames, so the focus has settled when it returns.
  void Tap(float x, float y) {
    Input::InjectTap({320 + x, 568 + y});
    Frames(2);
  }
  void Type(std::string_view text) {
    Input::InjectText(text);
    Frames(1);
  }
  void Key(KeyCode key) {
    Input::InjectKeyDown(key);
    Frames(1);
  }
  Canvas* canvas = nullptr;
  std::vector<std::string> changes;
};

}  // namespace

TEST_F(UiInputFieldTest, ATappedFieldTakesTypedTextAndBackspace) {
  InputField* field = Field(0, 0);
  Type("12");
  EXPECT_EQ(field->text(), "") << "a field takes text only while focused";
  EXPECT_TRUE(field->placeholder()->gameObject().activeSelf());
  Tap(0, 0);
  ASSERT_TRUE(field->isFocused());
  EXPECT_FALSE(field->placeholder()->gameObject().activeSelf());
  Type("12");
  Type("3");
  EXPECT_EQ(field->text(), "123");
  // The caret is part of what the text component shows while the field is focused, and never part
  // of the field's own text. It goes when Return ends the focus.
  EXPECT_EQ(field->textComponent()->text(), "123|");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "12");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->textComponent()->text(), "12");
  // Three entries and no more: the text typed without focus, the tap and the Return key tell no
  // change.
  EXPECT_EQ(changes, (std::vector<std::string>{"12", "123", "12"}));
}

TEST_F(UiInputFieldTest, TheLimitAndTheContentTypeFilterWhatComesIn) {
  InputField* field = Field(0, 0);
  field->SetCharacterLimit(6);
  field->SetContentType(InputField::ContentType::IntegerNumber);
  // The cases share one field and add up, so text is the whole content after each: "123", then 4
  // and 5 join it, then only the 6 of "6789" fits under the limit of six.
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {
      {"12a3", "123"},             // letters are dropped
      {"-4 5\n", "12345"},         // signs, spaces and line breaks too
      {"6789", "123456"},          // the limit cuts
      {"\xEF\xBC\x91", "123456"},  // a full-width digit is no digit
  };
  Tap(0, 0);
  for (const auto& c : cases) {
    Type(c.typed);
    EXPECT_EQ(field->text(), c.text) << c.typed;
  }
  // A limit counts characters, not bytes; SetText goes through the same filter.
  InputField* words = Field(0, 200);
  words->SetCharacterLimit(3);
  // Four characters of three bytes each. A limit of 3 keeps nine of the twelve bytes; counting
  // bytes would have kept just one character.
  words->SetText("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88");
  EXPECT_EQ(words->text(), "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86");
  // Lowering the limit cuts the text already in the field at once, with no new input needed.
  words->SetCharacterLimit(2);
  EXPECT_EQ(words->text(), "\xE3\x81\x82\xE3\x81\x84");
}

TEST_F(UiInputFieldTest, AReadOnlyOrDisabledFieldTakesNoTyping) {
  InputField* shown = Field(0, 0);
  InputField* other = Field(0, 200);
  shown->SetText("424242");
  shown->SetReadOnly(true);
  Tap(0, 0);
  EXPECT_FALSE(shown->isFocused());
  Type("9");
  EXPECT_EQ(shown->text(), "424242");

  // Focus moves from field to field; a field made not interactable lets go of it.
  Tap(0, 200);
  ASSERT_TRUE(other->isFocused());
  // Lifted while the other field holds the focus, so the next tap has to take the focus over from
  // it.
  shown->SetReadOnly(false);
  Tap(0, 0);
  EXPECT_TRUE(shown->isFocused());
  EXPECT_FALSE(other->isFocused());
  // No tap follows: the focus must be gone, and the typed "1" refused, within the single frame
  // that Type runs.
  shown->SetInteractable(false);
  Type("1");
  EXPECT_FALSE(shown->isFocused());
  EXPECT_EQ(shown->text(), "424242");
  // Code still sets the text, and every change is told once.
  changes.clear();
  // Sets the text the field already has, so nothing is told; only the next call adds an entry.
  shown->SetText("424242");
  shown->SetText("1");
  EXPECT_EQ(changes, (std::vector<std::string>{"1"}));
}

}  // namespace qv::platform
