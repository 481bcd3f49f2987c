// Keys reach the form before its focused field (key preview), and the real text field still
// gets its text.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "qt_support.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace {

using qttest::key;

// Drives one form holding an edit and two buttons by sending key events to the real widgets, then
// compares what the form's handlers recorded with the text in the model and in the Qt field. The
// constructor wires the handlers, gives the edit the model's focus and only then starts the
// application, so each test begins with the field ready for typing. Tests that move the focus
// first show where the same key goes instead.
class KeyboardTest : public qttest::QtTest {
 protected:
  KeyboardTest() {
    form.setClientSize(240, 120);
    form.setKeyPreview(true);
    panel.setBounds({0, 0, 240, 120});
    edit.setBounds({10, 10, 120, 21});
    edit.setColor(ui::colors::BtnFace);
    edit.setFontColor(ui::colors::Navy);
    ok.setBounds({10, 50, 75, 25});
    ok.setDefault(true);
    ok.onClick = [this] { ++oks; };
    cancel.setBounds({100, 50, 75, 25});
    cancel.setCancel(true);
    cancel.onClick = [this] { ++cancels; };
    form.onKeyPress = [this](char32_t ch) {
      typed.push_back(ch);
      // Records the edit's text as it stands when the handler runs, which is what lets a test
      // prove the order of handler and insertion.
      textBefore.push_back(edit.text());
    };
    form.onKeyDown = [this](ui::Key k) { downs.push_back(k); };
    form.setFocus(edit);
    app.start();
  }

  QLineEdit& line() { return *qobject_cast<QLineEdit*>(host.textWidget(edit)); }

  // The form comes first because the controls below take it, or its panel, as parent; destruction
  // runs the other way, children first.
  ui::Form form{app, "Form1"};
  ui::Panel panel{form, "Panel1"};
  ui::Edit edit{panel, "Edit1"};
  ui::Button ok{panel, "Button1"};
  ui::Button cancel{panel, "Button2"};
  std::u32string typed;
  std::vector<std::string> textBefore;
  std::vector<ui::Key> downs;
  int oks = 0, cancels = 0;
};

TEST_F(KeyboardTest, TheEditIsARealTextFieldWhereTheModelSaysAndGetsTheFocus) {
  ASSERT_NE(host.textWidget(edit), nullptr);
  // The panel sits at 0,0, so the edit's bounds carry over: 10 + 2 = 12 for each origin, 120 - 4 =
  // 116 wide, 21 - 4 = 17 high.
  EXPECT_EQ(line().geometry(), QRect(12, 12, 116, 17));  // inside the 2-pixel sunken edge
  EXPECT_EQ(host.window(form).focusWidget(), &line());
  EXPECT_EQ(line().palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(line().palette().color(QPalette::Text), QColor(0, 0, 0x80));
  edit.setText("Вася");
  EXPECT_EQ(line().text(), QStringLiteral("Вася"));
  panel.hide();  // hidden with its parent
  EXPECT_FALSE(line().isVisibleTo(&host.window(form)));
  panel.show();
  edit.setEnabled(false);
  EXPECT_FALSE(line().isEnabled());
}

TEST_F(KeyboardTest, TheFormSeesEachKeyBeforeTheEditInsertsIt) {
  key(line(), Qt::Key_A, QStringLiteral("a"));
  // Key code 0 leaves the text as the only carrier of the character.
  key(line(), 0, QStringLiteral("б"));
  EXPECT_EQ(typed, U"aб");
  // An empty string before "a" and "a" before "б" mean that each handler call came ahead of its
  // insertion.
  EXPECT_EQ(textBefore, (std::vector<std::string>{"", "a"}));
  EXPECT_EQ(edit.text(), "aб");
  EXPECT_EQ(line().text(), QStringLiteral("aб"));
  key(line(), Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(edit.text(), "a");
  EXPECT_EQ(downs.back(), ui::Key::Backspace);
}

TEST_F(KeyboardTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
  key(line(), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(downs, std::vector<ui::Key>{ui::Key::Enter});
  EXPECT_EQ(typed, U"\r");
  EXPECT_EQ(oks, 1);
  key(line(), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(cancels, 1);
  // Neither "\r" nor the escape character ended up in the text.
  EXPECT_EQ(edit.text(), "");
}

TEST_F(KeyboardTest, WithoutTheRealFieldFocusedTheModelEditsTheText) {
  host.window(form).setFocus();
  // Qt's focus is now on the window, yet the edit still has the model's focus and receives the
  // letter.
  key(host.window(form), Qt::Key_Z, QStringLiteral("z"));
  EXPECT_EQ(typed, U"z");
  EXPECT_EQ(edit.text(), "z");
  EXPECT_EQ(line().text(), QStringLiteral("z"));
}

TEST_F(KeyboardTest, FocusOnAButtonTakesItFromTheTextField) {
  app.focus(ok);
  EXPECT_NE(host.window(form).focusWidget(), &line());
  key(host.window(form), Qt::Key_X, QStringLiteral("x"));
  EXPECT_EQ(typed, U"x");
  EXPECT_EQ(edit.text(), "");  // the focused button takes no text
  app.focus(edit);
  EXPECT_EQ(host.window(form).focusWidget(), &line());
}

TEST_F(KeyboardTest, AMemoShowsItsLinesReadOnly) {
  // Created after the start, so the host must also make widgets for late controls.
  ui::Memo memo(panel, "Memo1");
  memo.setBounds({140, 10, 90, 60});
  memo.setLines({"первая", "вторая"});
  auto* text = qobject_cast<QPlainTextEdit*>(host.textWidget(memo));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->toPlainText(), QStringLiteral("первая\nвторая"));
  EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  memo.setLines({"третья"});
  EXPECT_EQ(text->toPlainText(), QStringLiteral("третья"));
}

}  // namespace
