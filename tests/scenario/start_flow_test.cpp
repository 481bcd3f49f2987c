// From the start screen to the first game hour.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// The start window is small (327 by 221) and the name box holds the focus, so a player can type at
// once. Sound is compared as a whole list, so an extra effect or tune at start would fail here as
// well.
TEST(StartFlow, FreshStartScreen) {
  Scenario s;
  auto& w = s.main();
  EXPECT_EQ(w.caption(), "Байтолов Ver1.51");
  EXPECT_EQ(w.outerWidth(), 327);
  EXPECT_EQ(w.outerHeight(), 221);
  EXPECT_TRUE(w.Panel1.showing());
  EXPECT_EQ(w.focused(), &w.Edit1);
  EXPECT_EQ(w.Lab_Money.text(), "60$");
  EXPECT_EQ(w.Lab_Status.text(), "Чайник");
  EXPECT_EQ(s.audio.events(), (std::vector<std::string>{"effect:intro.wav"}));
  EXPECT_EQ(s.app.title(), "Байтолов");
  // The intro tune comes at the third tick of the intro timer.
  s.host.advance(2999);
  // Three ticks end at 3000 ms, so 2999 ms must still be silent and one more millisecond starts
  // the tune.
  EXPECT_EQ(s.audio.count("play:Intro"), 0);
  s.host.advance(1);
  EXPECT_EQ(s.audio.count("play:Intro"), 1);
  // Ten further seconds leave the count at 1: the tune starts once and is not repeated by later
  // ticks.
  s.host.advance(10000);
  EXPECT_EQ(s.audio.count("play:Intro"), 1);
}

TEST(StartFlow, NameEntryOpensTheGuideAndTheClockStartsWhenItCloses) {
  Scenario s;
  auto& w = s.main();
  s.host.type("Вася");
  ASSERT_TRUE(s.host.key(ui::Key::Enter));
  // An assertion, because the Escape key further down is meant for this dialog.
  ASSERT_EQ(s.topDialog(), &s.form("Form18"));
  EXPECT_EQ(w.caption(), "Байтолов Вася");
  EXPECT_EQ(w.outerWidth(), 447);
  EXPECT_EQ(w.outerHeight(), 387);
  EXPECT_FALSE(w.Panel1.visible());
  EXPECT_EQ(s.audio.events().back(), "play:Music1");
  for (ui::MenuItem* item : {&w.N11, &w.N15, &w.N2, &w.N3, &w.N20, &w.N21, &w.N24}) {
    EXPECT_TRUE(item->enabled()) << item->name();
  }
  // The guide holds the clock back.
  s.host.advance(5000);
  // At one game hour a second, 5000 ms would have made this 5 if the clock ran under the guide.
  EXPECT_EQ(s.state().Hour, 0);
  EXPECT_EQ(w.borderStyle(), ui::BorderStyle::Single);

  ASSERT_TRUE(s.host.key(ui::Key::Escape));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(w.borderStyle(), ui::BorderStyle::Sizeable);
  // The first hour is measured from the closing of the guide: the 5000 ms spent under it count for
  // nothing, so 999 ms still show "00:00" and the 1000th turns the hour.
  s.host.advance(999);
  EXPECT_EQ(w.Panel7.caption(), "00:00");
  s.host.advance(1);
  EXPECT_EQ(w.Panel7.caption(), "1:00");
  EXPECT_EQ(s.state().Total_Hours, 1);
  // The name entry cancels a pending intro tune: it would play over tune 1.
  EXPECT_EQ(s.audio.count("play:Intro"), 0);
}

// An empty name becomes "Анонимный", and that name puts the caption in another word order, even
// when typed by hand. Two blanks are not empty and are not trimmed: the blank after "Байтолов"
// plus the two typed make three.
TEST(StartFlow, CaptionsForTheNamesAPlayerMayType) {
  const std::string longName(1000, 'x');
  const struct {
    std::string typed;
    std::string name;
    std::string caption;
  } cases[] = {
      {"", "Анонимный", "Анонимный байтолов"},
      {"Анонимный", "Анонимный", "Анонимный байтолов"},
      {"Петя", "Петя", "Байтолов Петя"},
      {"  ", "  ", "Байтолов   "},
      {"Ёжик №1 «Вася»", "Ёжик №1 «Вася»", "Байтолов Ёжик №1 «Вася»"},
      {longName, longName, "Байтолов " + longName},
  };
  for (const auto& c : cases) {
    Scenario s;
    s.enterName(c.typed);
    EXPECT_EQ(s.state().Your_Name, c.name);
    EXPECT_EQ(s.main().caption(), c.caption);
    // Two hours of play show that the clock runs under each of these names, the 1000-letter one
    // included.
    s.hours(2);
    EXPECT_EQ(s.main().Panel7.caption(), "2:00");
  }
}

// A name the save file cannot hold would make every save of the game fail: it is refused at the
// entry with the reason, and the start screen waits for another.
TEST(StartFlow, ANameTheSaveFileCannotHoldIsRefusedAtTheEntry) {
  const struct {
    std::string typed;
    const char* reason;
  } cases[] = {
      {"Тест😀中文", "«😀»"},
      {"שלום", "«ש»"},
      {std::string(1025, 'x'), "длиннее 1024"},
      {[] {
         // Builds 1025 two-byte letters, 2050 bytes in UTF-8, beside the one-byte row of 1025 'x'.
         // Both lie past the limit of 1024 named in the reason.
         std::string s;
         for (int i = 0; i < 1025; ++i)
           s += "Я";
         return s;
       }(),
       "длиннее 1024"},
      {"Вася\rПупкин", "управляющий знак"},
      {"Вася\nПупкин", "управляющий знак"},
      {"Вася\tПупкин", "управляющий знак"},
  };
  for (const auto& c : cases) {
    Scenario s;
    // The text is set directly, so the line breaks and the tab reach the check as part of the name
    // and not as key presses.
    s.main().Edit1.setText(c.typed);
    ASSERT_TRUE(s.host.click(s.main().Button1));
    // The box is indexed next, so its absence must stop the test. The message shows at most 20
    // bytes of the name to keep the 1025-letter rows short.
    ASSERT_EQ(s.host.messageBoxes().size(), 1u) << c.typed.substr(0, 20);
    EXPECT_NE(s.host.messageBoxes()[0].text.find(c.reason), std::string::npos)
        << s.host.messageBoxes()[0].text;
    EXPECT_TRUE(s.main().Panel1.visible()) << "still the start screen";
    // A refused name must leave no part of the game begun: N2, which an accepted name enables,
    // stays off.
    EXPECT_FALSE(s.main().Timer1.enabled());
    EXPECT_FALSE(s.main().N2.enabled());
    // The same window then takes a good name, so a refusal does not lock the entry.
    s.main().Edit1.setText("Петя");
    ASSERT_TRUE(s.host.click(s.main().Button1));
    EXPECT_EQ(s.state().Your_Name, "Петя");
  }
}

TEST(StartFlow, TheGuideAnswersClicksOnItsTitleAndPicture) {
  Scenario s;
  // Enter on the untouched name box is enough to open the guide.
  s.host.key(ui::Key::Enter);
  auto& guide = s.form("Form18");
  EXPECT_EQ(guide.caption(), "Руководство к действию");
  EXPECT_EQ(s.control<ui::Label>("Form18", "Label8").text(),
            "Вобщем играйте и, конечно, выигрывайте ! ");
  ASSERT_TRUE(s.host.click(s.control("Form18", "Label1")));
  EXPECT_EQ(guide.caption(), "Как стать юным байтоловом!");
  ASSERT_TRUE(s.host.click(s.control("Form18", "Image1")));
  ASSERT_EQ(s.host.messageBoxes().size(), 1u);
  EXPECT_EQ(s.host.messageBoxes()[0].title, "Байтолов");
  EXPECT_NE(s.host.messageBoxes()[0].text.find("1.5"), std::string::npos);
  EXPECT_EQ(s.topDialog(), &guide) << "the picture does not close the guide";
  ASSERT_TRUE(s.host.click(s.control("Form18", "Button1")));
  EXPECT_EQ(s.topDialog(), nullptr);
}

// The name holds both "P" and "p". Each must land in the focused box, with Panel17 staying hidden.
TEST(StartFlow, TypingPIntoTheNameDoesNotOpenTheExitQuestion) {
  Scenario s;
  s.host.type("Pupkin");
  EXPECT_EQ(s.main().Edit1.text(), "Pupkin");
  EXPECT_FALSE(s.main().Panel17.visible());
}

TEST(StartFlow, NewGameAsksAndStartsAFreshInstance) {
  Scenario s;
  s.enterName("Вася");
  s.hours(3);
  // The answer is set before the menu click because the question is asked and answered while that
  // click is handled.
  s.host.answerMessageBox(ui::MessageResult::Cancel);
  ASSERT_TRUE(s.host.menu(s.main().N19));
  ASSERT_EQ(s.host.messageBoxes().size(), 1u);
  EXPECT_EQ(s.host.messageBoxes()[0].text, "Вы действительно хотите начать новую игру ?");
  EXPECT_EQ(s.host.messageBoxes()[0].buttons, ui::MessageButtons::OkCancel);
  EXPECT_EQ(s.host.launches(), 0);
  EXPECT_FALSE(s.app.terminated());
  // Three hours before the question and one after it make 4: cancelling neither resets nor stops
  // the clock.
  s.hours(1);
  EXPECT_EQ(s.state().Hour, 4) << "the game goes on as it was";

  ASSERT_TRUE(s.host.menu(s.main().N11));
  EXPECT_EQ(s.host.launches(), 1);
  EXPECT_TRUE(s.app.terminated());
}

// With the program's file gone no new game can start: the player is told, and this one goes on.
TEST(StartFlow, ANewGameThatCannotStartKeepsTheRunningOne) {
  Scenario s;
  s.enterName("Вася");
  s.hours(3);
  s.host.setLaunchSucceeds(false);
  ASSERT_TRUE(s.host.menu(s.main().N11));
  // The count is of attempts, so a launch that fails still makes it 1. The running game may end
  // only once the new one has started, hence no termination here.
  EXPECT_EQ(s.host.launches(), 1);
  EXPECT_FALSE(s.app.terminated());
  // The failure is told in the second box, so both must exist before index 1 is read.
  ASSERT_EQ(s.host.messageBoxes().size(), 2u);
  EXPECT_NE(s.host.messageBoxes()[1].text.find("Новая игра не началась"), std::string::npos);
  EXPECT_NE(s.host.messageBoxes()[1].text.find("Текущая игра продолжается"), std::string::npos);
  s.hours(1);
  EXPECT_EQ(s.state().Hour, 4);
}

}  // namespace
