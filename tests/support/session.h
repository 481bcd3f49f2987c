// A player's session on the virtual host, told in a player's verbs: search the shop, buy, work
// a few days, read the board, break in. Between moves the player answers whatever the clock
// put up (a promotion, the month's budget, a virus) as a person would. Every move checks that
// it was taken.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ladders.h"
#include "hacking/attack_window.h"
#include "hacking/hub_window.h"
#include "support/invariants.h"
#include "support/scenario.h"
#include "work/bbs_window.h"

namespace testing_support {

class Session {
 public:
  explicit Session(std::uint64_t seed = 1998, ui::Journal* journal = nullptr) : s(seed, journal) {
    // Screens that re-seed from the clock get a new number each time, as from a real clock.
    s.random.setSeedSource(
        [this, seed, n = std::uint64_t{0}]() mutable { return s.app.seed(seed * 1000 + ++n); });
  }

  core::GameState& state() { return s.state(); }
  game::MainWindow& main() { return s.main(); }
  ui::Form* top() { return s.topDialog(); }
  template <typename T = ui::Control>
  T& control(std::string_view form, std::string_view name) {
    return s.control<T>(form, name);
  }

  // A click that a person could make now, after answering the clock's dialogs.
  bool click(std::string_view form, std::string_view name) {
    answerTheClock();
    return s.host.click(control(form, name));
  }
  bool click(ui::Control& c) {
    answerTheClock();
    return s.host.click(c);
  }

  // Answers the dialogs the clock puts up over everything: the promotion, the budget, a virus.
  void answerTheClock() {
    for (int guard = 0; guard < 20; ++guard) {
      ui::Form* t = s.topDialog();
      if (!t) return;
      const std::string& name = t->name();
      if (name == "Form17") {
        ++promotions;
        s.host.click(control("Form17", "Button1"));  // "Продолжить"
      } else if (name == "Form8") {
        s.host.click(control("Form8", "Button1"));  // "Заплатить"
      } else if (name == "Form9") {
        ++viruses;
        // "Убить гада" with an antivirus, "Хрен с ним" without; it closes by itself.
        s.host.click(control("Form9", core::owned(state().Anti_Virus) ? "Button2" : "Button1"));
        s.host.advanceSeconds(4);
      } else {
        return;
      }
    }
  }

  // Game hours go by; the player looks in at the activity menu now and then so as not to doze
  // off into a depression.
  void live(int hours) {
    for (int done = 0; done < hours; done += 100) {
      answerTheClock();
      s.hours(std::min(100, hours - done));
      answerTheClock();
      EXPECT_TRUE(s.host.click(main().Panel12));  // a look at the BBS window, and back
      answerTheClock();
      EXPECT_TRUE(s.host.click(control("Form7", "Button3")));
    }
  }

  // Days until the calendar's given day of a month.
  void liveUntilDay(int day) {
    for (int guard = 0; guard < 24 * 31 && state().Day != day; ++guard)
      live(1);
  }

  // "Компьютерные дела" or "Поиск работы" until an offer opens the shop or the jobs window.
  void searchFor(ui::Control& activity, std::string_view window) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      ASSERT_TRUE(click(activity));
      for (int hour = 0; hour < 7 && top() && top()->name() == "Form15"; ++hour) {
        s.hours(1);
        answerTheClock();
        if (control("Form15", "Button1").caption() == "Выход") break;
      }
      if (top() && top()->name() == window) return;
      ASSERT_TRUE(click("Form15", "Button1"));  // nothing found: "Выход"
    }
    FAIL() << "no offer came in 40 searches";
  }

  // In the shop: each button pressed once, in the order given ("2 3 4" buys computer,
  // memory, disk), then "Вернуться".
  void buy(std::string_view buttons) {
    searchFor(main().Panel9, "Form3");
    for (char b : buttons) {
      if (b == ' ') continue;
      EXPECT_TRUE(click("Form3", std::string("Button") + b)) << "shop button " << b;
    }
    EXPECT_TRUE(click("Form3", "Button1"));
  }

  // In the software window: each install button once, waiting out its gauge.
  void install(std::string_view buttons) {
    ASSERT_TRUE(click(main().Panel10));
    for (char b : buttons) {
      if (b == ' ') continue;
      EXPECT_TRUE(click("Form4", std::string("Button") + b)) << "install button " << b;
      s.host.advanceSeconds(3);
      answerTheClock();
    }
    EXPECT_TRUE(click("Form4", "Button9"));
  }

  void takeJob(std::string_view button) {
    searchFor(main().Panel13, "Form6");
    EXPECT_TRUE(click("Form6", button));
    EXPECT_TRUE(click("Form6", "Button1"));
  }

  // Calls OrvoBBS until on line (the line may be down or busy), then reads the board.
  void readBoard(int times) {
    ASSERT_TRUE(click(main().Panel12));
    auto& bbs = static_cast<game::BbsWindow&>(s.form("Form7"));
    for (int attempt = 0; attempt < 40 && !bbs.Panel3.visible(); ++attempt) {
      if (!s.host.tryClick(bbs.Button2)) {
        answerTheClock();
        if (!top() || top()->name() != "Form7") {
          ASSERT_TRUE(click(main().Panel12));
        }
        continue;
      }
      for (int t = 0; t < 150 && !bbs.Panel3.visible() && top() == &bbs; ++t)
        s.host.advance(100);
      if (top() != &bbs) {
        answerTheClock();
        if (!top()) {
          ASSERT_TRUE(click(main().Panel12));
        }
      }
    }
    ASSERT_TRUE(bbs.Panel3.visible()) << "never got on line";
    for (int i = 0; i < times; ++i)
      EXPECT_TRUE(click(bbs.Button5));  // "Сообщения"
    EXPECT_TRUE(click(bbs.Button4));    // "Hangup"
  }

  // The hub's exchange: "Дальше..." until the offer of this kind shows, then "Купить" or
  // "Менять"; back to the menu and out.
  void trade(int kind) {
    auto& hub = hubWindow();
    ASSERT_TRUE(click(main().Panel11));
    ASSERT_TRUE(click(hub.Button3));
    for (int i = 0; i < 200 && state().Offer_Kind != kind; ++i)
      ASSERT_TRUE(click(hub.Button7));
    ASSERT_EQ(state().Offer_Kind, kind);
    EXPECT_TRUE(click(hub.Button6));
    EXPECT_TRUE(click(hub.Button1));  // "Назад"
    EXPECT_TRUE(click(hub.Button1));  // "Вернуться"
  }

  // Days of work until the money reaches `amount`.
  void earn(int amount) {
    for (int day = 0; day < 400 && state().Money < amount; ++day)
      live(24);
    EXPECT_GE(state().Money, amount);
  }

  // The break-in panel, opened again and again until it offers professional task `task`; then
  // "Рискнем" and the dial-up.
  void takeProfessional(int task) {
    auto& hub = hubWindow();
    ASSERT_TRUE(click(main().Panel11));
    ASSERT_TRUE(click(hub.Button4));
    for (int i = 0; i < 200 && state().Pro_Offer != task; ++i) {
      ASSERT_TRUE(click(hub.Button1));  // "Назад"
      ASSERT_TRUE(click(hub.Button4));
    }
    ASSERT_EQ(state().Pro_Offer, task);
    ASSERT_TRUE(click(hub.Button9));
    ASSERT_EQ(top(), &attackWindow());
    s.host.advanceSeconds(6);
  }
  // A key of the attack window (a sum of money, or the download), then a moment.
  void press(ui::Button& key, double waitSeconds = 1) {
    ASSERT_TRUE(click(key));
    s.host.advanceSeconds(waitSeconds);
  }

  // "Взлом систем" and "Рискнем"; the attack window is left on screen after the dial-up.
  void startBreakIn() {
    auto& hub = hubWindow();
    ASSERT_TRUE(click(main().Panel11));
    ASSERT_TRUE(click(hub.Button4));
    ASSERT_TRUE(click(hub.Button9));
    ASSERT_EQ(top(), &attackWindow());
    s.host.advanceSeconds(6);  // the modem dials and connects
  }
  // Browses to program `number` and runs it, then lets the script take it in.
  void runProgram(int number) {
    auto& w = attackWindow();
    while (state().Program_Index < number)
      ASSERT_TRUE(click(w.Button4));
    while (state().Program_Index > number)
      ASSERT_TRUE(click(w.Button3));
    ASSERT_TRUE(click(w.Button2));
    s.host.advanceSeconds(1);
  }
  // "Смыться", and "Вернуться" out of the hub.
  void getAway() {
    EXPECT_TRUE(click(attackWindow().Button1));
    answerTheClock();
    EXPECT_TRUE(click(hubWindow().Button1));
  }

  // "Сохранить игру" and "Загрузить игру" from the main menu, with a file of the player's.
  void saveAs(const std::string& path) {
    answerTheClock();
    s.host.answerSaveFile(path);
    EXPECT_TRUE(s.host.menu(main().N2));
  }
  void load(const std::string& path) {
    answerTheClock();
    s.host.answerOpenFile(path);
    EXPECT_TRUE(s.host.menu(main().N3));
  }

  game::HubWindow& hubWindow() { return static_cast<game::HubWindow&>(s.form("Form10")); }
  game::AttackWindow& attackWindow() { return static_cast<game::AttackWindow&>(s.form("Form11")); }

  // Every field within its domain.
  void expectRecordSound() {
    std::string broken;
    for (const std::string& b : invariantViolations(state()))
      broken += b + "\n";
    EXPECT_EQ(broken, "");
  }

  Scenario s;
  int promotions = 0;
  int viruses = 0;
};

}  // namespace testing_support
