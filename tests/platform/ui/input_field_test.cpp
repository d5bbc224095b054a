/*
 * Drives a text field through focus, typing, backspace and loss of focus, and checks the UTF-8
 * helpers on whole and broken sequences. The fixture builds a box with a label and a placeholder,
 * and its callbacks append to changes and ends, which the tests compare as whole lists. A field
 * takes text only once a tap has focused it, so the tests tap the box before they type.
 */
#include "platform/ui/input_field.hpp"

#include "platform/ui/text.hpp"
#include "platform/ui/utf8.hpp"
#include "ui_fixture.hpp"

namespace platform::testing {
namespace {

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    Object& box = element("nameEntry", {0, 0}, {400, 80});
    field = &box.add_component<InputField>();
    Object& label = engine.scene().create("Text", &box);
    label.add_component<RectTransform>();
    shown = &label.add_component<Text>();
    // Keeps the label out of pointer hit tests, so it can't take a tap meant for the box.
    shown->raycast_target = false;
    Object& hint = engine.scene().create("Placeholder", &box);
    hint.add_component<RectTransform>();
    placeholder = &hint.add_component<Text>();
    field->text_component = shown;
    field->placeholder = placeholder;
    field->on_value_changed = [this](const std::string& t) { changes.push_back(t); };
    field->on_end_edit = [this](const std::string& t) { ends.push_back(t); };
    record_presses(element("elsewhere", {0, 400}, {100, 100}));
    frame();
  }

  InputField* field;
  Text* shown;
  Text* placeholder;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ClickFocusesAndEnterEndsTheEdit) {
  field->insert_text("ignored");  // not focused yet
  tap(1, {540, 960});
  ASSERT_TRUE(field->focused());
  EXPECT_EQ(events.focused_field(), field);
  field->insert_text("Tom");
  EXPECT_FALSE(placeholder->enabled());
  field->submit();
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(events.focused_field(), nullptr);
  // One entry only: the text inserted before focus was dropped without a report, and submit
  // reports through ends.
  EXPECT_EQ(changes, (std::vector<std::string>{"Tom"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Tom"}));
  EXPECT_EQ(shown->text, "Tom");
}

TEST_F(InputFieldTest, LimitCountsCodePoints) {
  field->character_limit = 4;
  tap(0, {540, 960});
  field->insert_text("名無し");
  // Three of the four places are taken, so the first code point fits and the rest is cut off.
  field->insert_text("さんです");  // room for one more code point only
  EXPECT_EQ(field->text(), "名無しさ");
  field->backspace();
  EXPECT_EQ(field->text(), "名無し");
  // Text still being composed appears in the label but isn't part of text() yet.
  field->set_composition("か");
  EXPECT_EQ(shown->text, "名無しか");
  EXPECT_EQ(field->text(), "名無し");
  field->set_text("abcdefg");
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditAndBackspaceOnEmptyIsHarmless) {
  tap(0, {540, 960});
  field->backspace();
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(placeholder->enabled());
  field->insert_text("A");
  // The box at (0, 400) from the centre (540, 960) lies at (540, 1360).
  tap(0, {540, 1360});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ends, (std::vector<std::string>{"A"}));
  EXPECT_EQ(log, (Log{"elsewhere down 0", "elsewhere up 0", "elsewhere click 0"}));
}

TEST(Utf8, MalformedBytesCountOnceAndAreNeverReadPast) {
  struct Case {
    std::string text;
    size_t length;
    std::string without_last;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"ab", 2, "a"},
      {"é名", 2, "é"},
      {"😀x", 2, "😀"},
      {"a\xE5\x90", 3, "a\xE5"},  // a cut-off sequence: each byte stands alone
      {"\xFF", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8_length(c.text), c.length) << c.text;
    EXPECT_EQ(utf8_drop_last(c.text), c.without_last) << c.text;
  }
  // The stray byte decodes to U+FFFD, the replacement character, instead of being dropped.
  EXPECT_EQ(utf8_decode("a名\xFF"), (std::u32string{U'a', U'名', 0xFFFD}));
}

}  // namespace
}  // namespace platform::testing
