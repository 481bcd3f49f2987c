// The game by keys alone on the virtual host: the focus chain, Space and Enter, the menus, the
// arcade's paddle, and the keys the windows already gave a meaning, which stay as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "computer/software_window.h"
#include "leisure/leisure_window.h"
#include "save/save_support.h"
#include "support/scenario.h"
#include "work/offer_search.h"

namespace {

using testing_support::Scenario;
using testing_support::SearchEnd;
using testing_support::waitForSearch;

// Tabs until the control has the focus; fails when the chain of its window never reaches it.
::testing::AssertionResult tabTo(Scenario& s, const ui::Control& target) {
  const ui::Form& form = *target.form();
  for (int i = 0; i < 60; ++i) {
    if (form.focused() == &target) return ::testing::AssertionSuccess();
    if (!s.host.key(ui::Key::Tab)) break;
  }
  return ::testing::AssertionFailure()
         << target.name() << " is out of the chain of " << form.name();
}

// The player tabs to a control and presses Space.
::testing::AssertionResult press(Scenario& s, const ui::Control& target) {
  auto reached = tabTo(s, target);
  if (!reached) return reached;
  s.host.key(ui::Key::Space);
  return ::testing::AssertionSuccess();
}

std::vector<std::string> chainNames(Scenario& s, ui::Form& form, int presses, ui::Key key) {
  std::vector<std::string> names;
  for (int i = 0; i < presses; ++i) {
    s.host.key(key);
    names.push_back(form.focused() ? form.focused()->name() : "-");
  }
  return names;
}

TEST(Keyboard, TabWalksTheVisibleEnabledControlsInDesignOrderAndWraps) {
  Scenario s;
  auto& main = s.main();
  // The start screen: the name field has the focus; Tab goes on to the button and round.
  EXPECT_EQ(main.focused(), &main.Edit1);
  EXPECT_EQ(chainNames(s, main, 3, ui::Key::Tab),
            (std::vector<std::string>{"Button1", "Edit1", "Button1"}));
  EXPECT_EQ(chainNames(s, main, 2, ui::Key::BackTab),
            (std::vector<std::string>{"Edit1", "Button1"}));
  EXPECT_EQ(main.Edit1.text(), "") << "Tab types nothing into the field";

  s.enterName("Вася");
  // In play the hidden panels' buttons are out of the chain; the panels that act as buttons are
  // in it, the exit button first as the design draws it.
  EXPECT_EQ(main.focused(), nullptr);
  EXPECT_EQ(chainNames(s, main, 9, ui::Key::Tab),
            (std::vector<std::string>{"Panel15", "Panel9", "Panel10", "Panel11", "Panel12",
                                      "Panel13", "Panel14", "Panel8", "Panel15"}));
  EXPECT_EQ(main.Panel9.color(), ui::colors::BtnFace);
  EXPECT_EQ(main.Panel15.name(), main.focused()->name());
  s.host.key(ui::Key::BackTab);
  EXPECT_EQ(main.focused(), &main.Panel8);
  s.host.key(ui::Key::BackTab);
  EXPECT_EQ(main.focused(), &main.Panel14);
  EXPECT_EQ(main.Panel14.color(), ui::colors::Navy) << "the focused activity is lit";

  // A dialog opens with the focus on its first control; a disabled one is passed over.
  ASSERT_TRUE(press(s, main.Panel14));
  auto& leisure = static_cast<game::LeisureWindow&>(s.form("Form5"));
  ASSERT_EQ(s.topDialog(), &leisure);
  EXPECT_EQ(leisure.focused(), &leisure.Button1);
  s.host.run([&] { leisure.Button2.setEnabled(false); });
  EXPECT_EQ(chainNames(s, leisure, 3, ui::Key::Tab),
            (std::vector<std::string>{"Button3", "Button4", "Button1"}));
}

// What each window did with its keys before the focus chain, it does still.
TEST(Keyboard, TheKeysTheWindowsGaveAMeaningAreUnchanged) {
  struct Case {
    const char* what;
    std::function<void(Scenario&)> play;
    std::function<void(Scenario&)> check;
  };
  const Case cases[] = {
      {"a P typed on the start screen goes into the name, and Enter enters it",
       [](Scenario& s) {
         s.host.type("Pp");
         s.host.key(ui::Key::Enter);
       },
       [](Scenario& s) {
         EXPECT_EQ(s.state().Your_Name, "Pp");
         EXPECT_EQ(s.topDialog(), &s.form("Form18"));
         EXPECT_FALSE(s.main().Panel17.visible());
       }},
      {"Escape closes the start guide and the clock starts",
       [](Scenario& s) {
         s.host.key(ui::Key::Enter);
         s.host.key(ui::Key::Escape);
       },
       [](Scenario& s) {
         EXPECT_EQ(s.topDialog(), nullptr);
         EXPECT_TRUE(s.main().Timer1.enabled());
       }},
      {"Space on the start guide's button closes it too",
       [](Scenario& s) {
         s.host.key(ui::Key::Enter);
         s.host.key(ui::Key::Space);
       },
       [](Scenario& s) { EXPECT_EQ(s.topDialog(), nullptr); }},
      {"P opens the exit question and P again closes it",
       [](Scenario& s) {
         s.enterName("Вася");
         s.host.type("P");
         EXPECT_TRUE(s.main().Panel17.visible());
         EXPECT_FALSE(s.main().Timer1.enabled());
         s.host.type("p");
       },
       [](Scenario& s) {
         EXPECT_FALSE(s.main().Panel17.visible());
         EXPECT_TRUE(s.main().Timer1.enabled());
       }},
      {"in the exit question the activities leave the chain, and Space on Нет answers",
       [](Scenario& s) {
         s.enterName("Вася");
         s.host.type("p");
         EXPECT_EQ(chainNames(s, s.main(), 4, ui::Key::Tab),
                   (std::vector<std::string>{"Panel15", "Panel8", "Button2", "Button3"}));
         s.host.key(ui::Key::Space);
       },
       [](Scenario& s) {
         EXPECT_FALSE(s.main().Panel17.visible());
         EXPECT_FALSE(s.app.terminated());
       }},
      {"the hidden word still gives its 50$, with an activity focused too",
       [](Scenario& s) {
         s.enterName("Вася");
         ASSERT_TRUE(tabTo(s, s.main().Panel10));
         s.host.type("baks");
       },
       [](Scenario& s) {
         EXPECT_EQ(s.state().Money, 110);
         EXPECT_EQ(s.main().Lab_Money.text(), "110$");
         EXPECT_EQ(s.topDialog(), nullptr) << "the letters press nothing";
       }},
      {"Enter in play does nothing, also on a focused activity",
       [](Scenario& s) {
         s.enterName("Вася");
         ASSERT_TRUE(tabTo(s, s.main().Panel9));
         s.host.key(ui::Key::Enter);
       },
       [](Scenario& s) {
         EXPECT_EQ(s.topDialog(), nullptr);
         EXPECT_EQ(s.state().Search_Target, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    c.play(s);
    c.check(s);
  }
}

TEST(Keyboard, F10AltLetterAndTheMenuKeyOpenTheMenus) {
  Scenario s;
  s.enterName("Вася");
  s.host.key(ui::Key::F10);
  EXPECT_TRUE(s.host.altKey(U'н'));
  EXPECT_TRUE(s.host.altKey(U'G')) << "the key of П on a Latin layout";
  EXPECT_FALSE(s.host.altKey(U'Q'));
  s.host.key(ui::Key::Menu);
  EXPECT_EQ(s.host.menusOpened(),
            (std::vector<std::string>{"bar:N1", "bar:N5", "bar:N7", "popup:Form1"}));
  // Under a dialog the main window's menus are out of reach.
  ASSERT_TRUE(press(s, s.main().Panel14));
  s.host.key(ui::Key::F10);
  s.host.key(ui::Key::Menu);
  EXPECT_FALSE(s.host.altKey(U'ф'));
  EXPECT_EQ(s.host.menusOpened().size(), 4u);
}

TEST(Keyboard, LeftAndRightSteerTheArcadePaddleAsTheMouseWould) {
  Scenario s;
  s.enterName("Вася");
  ASSERT_TRUE(press(s, s.main().Panel14));
  auto& w = static_cast<game::LeisureWindow&>(s.form("Form5"));
  ASSERT_TRUE(press(s, w.Button3));
  ASSERT_TRUE(w.playing());
  s.host.advance(1000);  // the first tick
  const int left = w.Panel2.left();
  s.host.key(ui::Key::Left);
  s.host.key(ui::Key::Left);
  EXPECT_EQ(w.Panel2.left(), left) << "the paddle moves on the tick, not on the key";
  s.host.advance(50);
  EXPECT_EQ(w.Panel2.left(), left - 2 * leisure::arcade::kKeyStep);
  // The mouse keeps working beside the keys: its travel adds to theirs.
  s.host.setCursorPos({10, 0});
  s.host.key(ui::Key::Right);
  s.host.advance(50);
  EXPECT_EQ(w.Panel2.left(), left - leisure::arcade::kKeyStep + 10);
}

// From the name entry to a saved game without the mouse: the computer bought, a system
// installed, a job taken, a pastime and a save.
TEST(Keyboard, AGameByKeysAlone) {
  save_testing::ScratchFolder dir;
  Scenario s;
  auto& main = s.main();
  s.host.type("Клава");
  s.host.key(ui::Key::Enter);
  ASSERT_EQ(s.topDialog(), &s.form("Form18"));
  ASSERT_TRUE(press(s, s.control("Form18", "Button1")));
  ASSERT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.state().Your_Name, "Клава");

  // Searches through an activity until the offer's window opens.
  auto search = [&](ui::Control& activity) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      if (!press(s, activity)) return false;
      if (waitForSearch(s) == SearchEnd::Found) return true;
      if (!press(s, s.control("Form15", "Button1"))) return false;
    }
    return false;
  };

  // The shop: a computer, memory and a disk.
  ASSERT_TRUE(search(main.Panel9));
  ui::Form& shop = s.form("Form3");
  ASSERT_EQ(s.topDialog(), &shop);
  for (const char* item : {"Button2", "Button3", "Button4"})
    ASSERT_TRUE(press(s, *shop.find(item)));
  EXPECT_EQ(s.state().Computer, "386DX-40");
  EXPECT_EQ(s.state().Memory, "4Mb");
  EXPECT_EQ(s.state().HDD, "210Mb");
  ASSERT_TRUE(press(s, *shop.find("Button1")));
  ASSERT_EQ(s.topDialog(), nullptr);

  // A system.
  ASSERT_TRUE(press(s, main.Panel10));
  auto& software = static_cast<game::SoftwareWindow&>(s.form("Form4"));
  ASSERT_EQ(s.topDialog(), &software);
  ASSERT_TRUE(press(s, software.Button1));
  EXPECT_EQ(s.state().Systema, "Windows 3.11");
  s.host.advance(3000);  // the gauge runs to its end
  ASSERT_TRUE(press(s, software.Button9));
  ASSERT_EQ(s.topDialog(), nullptr);

  // A job, on a day of the month's first half.
  ASSERT_TRUE(search(main.Panel13));
  ui::Form& jobs = s.form("Form6");
  ASSERT_EQ(s.topDialog(), &jobs);
  ASSERT_TRUE(press(s, *jobs.find("Button2")));
  EXPECT_EQ(s.state().Work, "Дворник");
  ASSERT_TRUE(press(s, *jobs.find("Button1")));

  // A pastime.
  const int money = s.state().Money;
  ASSERT_TRUE(press(s, main.Panel14));
  ui::Form& leisure = s.form("Form5");
  ASSERT_TRUE(press(s, *leisure.find("Button1")));
  EXPECT_EQ(s.state().Money, money - 5);
  ASSERT_TRUE(press(s, *leisure.find("Button4")));
  ASSERT_EQ(s.topDialog(), nullptr);

  // The save: F10 opens the file menu, whose items the host's menu takes by arrows and Enter.
  s.host.key(ui::Key::F10);
  ASSERT_EQ(s.host.menusOpened(), std::vector<std::string>{"bar:N1"});
  s.host.answerSaveFile(dir.file("klava"));
  ASSERT_TRUE(s.host.menu(main.N2));
  EXPECT_EQ(main.Lab_Mes1.text(), "Вам повезло - игра ");
  EXPECT_FALSE(save_testing::readBytes(dir.file("klava.sav")).empty());
}

}  // namespace
