// A game in play with the hacker attack window at hand: opens it over a prepared state and
// plays it as a player would, on virtual time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "hacking/attack_window.h"
#include "hacking/programs.h"
#include "support/scenario.h"

namespace testing_support {

class AttackScenario {
 public:
  explicit AttackScenario(std::uint64_t seed = 1998) : s(seed) {
    s.enterName("Вася");
    // Without a computer no virus attack comes, and with odds of 1 no virus takes the
    // antivirus: nothing of the clock interrupts an attack.
    s.host.run([&] { s.state().Virus_Odds = 1; });
  }

  game::AttackWindow& window() { return static_cast<game::AttackWindow&>(s.form("Form11")); }
  core::GameState& state() { return s.state(); }
  // Changes the state between moves; the money read-out follows, as it does in play.
  void set(const std::function<void(core::GameState&)>& change) {
    s.host.run([&] {
      change(s.state());
      s.main().show(game::Readout::Money);
    });
  }
  // Gives the first `count` programs of the catalogue.
  void givePrograms(int count) {
    set([count](core::GameState& g) {
      for (const hacking::HackProgram& p : hacking::kPrograms)
        g.*p.owned = p.number <= count;
    });
  }

  // The attack window opened modally, as "Рискнем" opens it.
  void open() {
    s.host.run([&] { window().showModal(); });
    ASSERT_EQ(s.topDialog(), &window());
  }
  // Runs the dial-up to the password prompt: the script timer runs from then on.
  void connect() {
    // The timer's first tick of the program run comes after a second, then every 100 ms.
    s.host.advance(window().Timer2.interval() == 1000 ? 5500 : 4600);
    ASSERT_TRUE(window().Timer1.enabled());
  }
  void openAndConnect() {
    open();
    connect();
  }
  // One tick of the script (the first of the program run after a second, then 500 ms).
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i)
      s.host.advance(window().Timer1.interval());
  }
  // Browses to program `number` and runs it.
  void run(int number) {
    auto& w = window();
    while (state().Program_Index < number)
      ASSERT_TRUE(s.host.click(w.Button4));
    while (state().Program_Index > number)
      ASSERT_TRUE(s.host.click(w.Button3));
    ASSERT_TRUE(s.host.click(w.Button2));
  }
  // Plays a line of moves, each followed by one tick: a digit runs that program, "$k" presses
  // key k, "D" starts the download and waits for it to end.
  void play(std::string_view moves) {
    auto& w = window();
    for (std::size_t i = 0; i < moves.size(); ++i) {
      const char c = moves[i];
      if (c == ' ') continue;
      if (c >= '1' && c <= '7') {
        run(c - '0');
      } else if (c == '$') {
        ui::Button* keys[] = {&w.Key1, &w.Key2, &w.Key3};
        ASSERT_TRUE(s.host.click(*keys[moves[++i] - '1']));
      } else if (c == 'D') {
        ASSERT_TRUE(s.host.click(w.Key3));
        for (int t = 0; t < 60 && state().Attack_Stage != 0; ++t)
          tick();
        continue;
      }
      tick();
    }
  }
  void leave() { ASSERT_TRUE(s.host.click(window().Button1)); }

  Scenario s;
};

}  // namespace testing_support
