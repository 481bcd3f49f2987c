// The entertainment window on the virtual host: the pastimes, the mood line, and whole arcade
// games played with a scripted cursor.
#include "leisure/leisure_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "leisure/arcade_aim.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
namespace arcade = leisure::arcade;

game::LeisureWindow& leisureWindow(Scenario& s) {
  return static_cast<game::LeisureWindow&>(s.form("Form5"));
}

// A game in play with this much money, the entertainment window open over the main one.
game::LeisureWindow& openWith(Scenario& s, int money) {
  s.enterName("Вася");
  s.host.run([&] { s.state().Money = money; });
  EXPECT_TRUE(s.host.click(s.main().Panel14));
  EXPECT_EQ(s.topDialog(), &s.form("Form5"));
  return leisureWindow(s);
}

arcade::Field fieldOf(const game::LeisureWindow& w) {
  return {w.Label4.left(), w.Label4.top(), w.Panel2.left(), w.Panel2.width(), w.Panel3.top()};
}

// Plays the game now running to its end, placing the cursor before every tick; the number of
// ticks it took.
int play(Scenario& s, game::LeisureWindow& w,
         const std::function<int(const core::GameState&, const arcade::Field&)>& cursorX) {
  int ticks = 0;
  // The program's first game waits a second for its first tick, later games 50 ms.
  std::int64_t wait = w.Timer2.interval();
  while (w.playing() && ticks < 2000) {
    s.host.setCursorPos({cursorX(s.state(), fieldOf(w)), 400});
    const int before = s.state().Arcade_Tick;
    s.host.advance(wait - 1);
    EXPECT_EQ(s.state().Arcade_Tick, before) << "tick " << ticks << " came early";
    s.host.advance(1);
    wait = arcade::kTickMs;
    ++ticks;
  }
  return ticks;
}

// After a game: the field gone, the mood line and the way out back, the result in the lines.
void expectResult(const game::LeisureWindow& w, std::string_view line1, int left1,
                  std::string_view line2, int left2) {
  EXPECT_EQ(w.Label1.text(), line1);
  EXPECT_EQ(w.Label2.text(), line2);
  EXPECT_EQ(w.Label1.left(), left1);
  EXPECT_EQ(w.Label2.left(), left2);
  EXPECT_EQ(w.caption(), "Развлечения");
  EXPECT_FALSE(w.Panel1.visible());
  EXPECT_TRUE(w.Label3.visible());
  EXPECT_TRUE(w.Button4.enabled());
}

TEST(Leisure, OpensWithTheFieldOutOfSightAndTheMoodLineFollowsTheClock) {
  Scenario s;
  s.enterName("Вася");
  s.hours(3);
  s.audio.clear();
  ASSERT_TRUE(s.host.click(s.main().Panel14));
  auto& w = leisureWindow(s);
  ASSERT_EQ(s.topDialog(), &w);
  EXPECT_EQ(s.state().Idle_Hours, 0);
  EXPECT_EQ(s.audio.events(), (std::vector<std::string>{"play:Click"}));
  EXPECT_EQ(w.caption(), "Развлечения");
  EXPECT_EQ(w.outerWidth(), 314);
  EXPECT_EQ(w.clientHeight(), 151);
  EXPECT_EQ(w.borderIcons(), ui::kNoBorderIcons);
  EXPECT_FALSE(w.Panel1.visible());
  EXPECT_GE(w.Panel1.left(), w.clientWidth()) << "parked beside the visible part";
  EXPECT_EQ(w.Image1.picture(), "pastime");
  EXPECT_EQ(w.Label3.text(), "Ваше настроение - Нормальное");

  // The first refresh a second after the first opening, then every 100 ms.
  s.host.run([&] { s.state().Emoc = "Хорошее"; });
  s.host.advance(999);
  EXPECT_EQ(w.Label3.text(), "Ваше настроение - Нормальное");
  s.host.advance(1);
  EXPECT_EQ(w.Label3.text(), "Ваше настроение - Хорошее");
  s.host.run([&] { s.state().Emoc = "Плохое"; });
  s.host.advance(100);
  EXPECT_EQ(w.Label3.text(), "Ваше настроение - Плохое");

  s.host.closeCommand(w);
  EXPECT_EQ(s.topDialog(), &w) << "no way out but the button";
  ASSERT_TRUE(s.host.click(w.Button4));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_FALSE(w.Timer1.enabled());
}

TEST(Leisure, APastimeTakesItsMoneyAndShowsItsTextsTooLittleMoneyDoesNothing) {
  Scenario s;
  auto& w = openWith(s, 25);
  const int hour = s.state().Hour;
  ASSERT_TRUE(s.host.click(w.Button2));  // the sauna
  EXPECT_EQ(s.state().Money, 5);
  EXPECT_EQ(s.main().Lab_Money.text(), "5$");
  EXPECT_EQ(s.state().Hour, hour + 2);
  EXPECT_EQ(w.Label1.text(), "Вы хорошо отдохнули в сауне");
  EXPECT_EQ(w.Label2.text(), "Это вам подняло настроение !");
  EXPECT_EQ(w.Label1.left(), 24);
  EXPECT_EQ(w.Label2.left(), 24);

  ASSERT_TRUE(s.host.click(w.Button2));  // 5$: nothing, not even a word
  ASSERT_TRUE(s.host.click(w.Button3));
  EXPECT_EQ(s.state().Money, 5);
  EXPECT_FALSE(w.playing());
  EXPECT_EQ(w.Label1.text(), "Вы хорошо отдохнули в сауне");

  ASSERT_TRUE(s.host.click(w.Button1));  // the visit: 5$ leave 0$
  EXPECT_EQ(s.state().Money, 0);
  EXPECT_EQ(s.main().Lab_Money.text(), "0$");
  EXPECT_EQ(w.Label1.text(), "Итак, вы сходили в гости и ваше");
  EXPECT_EQ(w.Label1.left(), 8);
  EXPECT_EQ(w.Label2.left(), 8);

  ASSERT_TRUE(s.host.click(w.Button4));
  EXPECT_EQ(w.Label1.text(), "Как вы хотите развлечься ?");
  EXPECT_EQ(w.Label2.text(), "Выберите нужный пункт меню");
  EXPECT_EQ(w.Label1.left(), 27);
  EXPECT_EQ(w.Label2.left(), 27);
}

TEST(Leisure, AWonArcadeGamePlayedWithTheMouse) {
  Scenario s;
  auto& w = openWith(s, 100);
  s.audio.clear();
  ASSERT_TRUE(s.host.click(w.Button3));
  EXPECT_EQ(s.state().Money, 70);
  EXPECT_EQ(s.main().Lab_Money.text(), "70$");
  EXPECT_EQ(w.caption(), "Некоторое подобие арканоида");
  EXPECT_TRUE(w.Panel1.visible());
  EXPECT_EQ(w.Panel1.left(), 8);
  EXPECT_EQ(w.Panel1.top(), 8);
  EXPECT_FALSE(w.Label3.visible());
  EXPECT_EQ(w.Label1.text(), "Ваша цель не дать коснуться пола");
  EXPECT_EQ(w.Label2.text(), "шарику и продержаться до конца !");
  EXPECT_EQ(w.Label1.left(), 7);
  EXPECT_EQ(w.Panel3.top(), 5);
  EXPECT_FALSE(s.host.tryClick(w.Button4)) << "no way out during a game";
  // The field covers the pastimes; the focused button under it ignores Enter.
  ASSERT_TRUE(s.host.click(w.Button1));
  EXPECT_TRUE(s.host.key(ui::Key::Enter));
  EXPECT_EQ(s.state().Money, 70);
  EXPECT_EQ(w.Label1.text(), "Ваша цель не дать коснуться пола");

  const int ticks = play(s, w, leisure::testing::cursorToCatch);
  EXPECT_EQ(ticks, 713);
  EXPECT_EQ(w.Panel3.top(), 51);
  expectResult(w, "Ееес! Вы выиграли !", 50, "И ваше настроение улучшилось", 17);
  EXPECT_EQ(s.state().Emoc, "Хорошее");
  EXPECT_LE(s.state().Idle_Hours, 1);
  EXPECT_EQ(s.audio.count("effect:ok_hack.wav"), 1);
  EXPECT_GT(s.audio.count("effect:click.wav"), 30) << "a click for every bounce";
  EXPECT_EQ(s.host.beeps(), 0);

  // The result stays until the next pastime.
  s.host.advance(500);
  EXPECT_EQ(w.Label1.text(), "Ееес! Вы выиграли !");
  ASSERT_TRUE(s.host.click(w.Button1));
  EXPECT_EQ(w.Label1.text(), "Итак, вы сходили в гости и ваше");
  ASSERT_TRUE(s.host.click(w.Button4));
}

TEST(Leisure, ALostArcadeGameBeepsEvenWithSoundsOffAndChangesNothing) {
  Scenario s;
  auto& w = openWith(s, 75);
  s.host.run([&] {
    s.state().Sound_On = false;
    s.state().Emoc = "Плохое";
    s.state().Bonus = 12;
  });
  s.audio.clear();
  ASSERT_TRUE(s.host.click(w.Button3));
  const int ticks = play(s, w, leisure::testing::cursorToMiss);
  EXPECT_LT(ticks, 713);
  EXPECT_EQ(s.host.beeps(), 1);
  EXPECT_TRUE(s.audio.events().empty()) << s.audio.events().front();
  expectResult(w, "Опс, вы проиграли !", 50, "Попробуйте еще раз сыграть", 20);
  EXPECT_EQ(s.state().Emoc, "Плохое");
  EXPECT_EQ(s.state().Bonus, 12);
  EXPECT_EQ(s.state().Money, 45);

  // Another game: its first tick comes after 50 ms, and the paddle starts where it was left.
  const int paddle = w.Panel2.left();
  const int lastX = s.state().Cursor_Pos.x;
  ASSERT_TRUE(s.host.click(w.Button3));
  EXPECT_EQ(s.state().Money, 15);
  EXPECT_EQ(w.Panel2.left(), paddle);
  s.host.setCursorPos({lastX - 5, 0});
  s.host.advance(49);
  EXPECT_EQ(s.state().Arcade_Tick, 0);
  s.host.advance(1);
  EXPECT_EQ(s.state().Arcade_Tick, 1);
  EXPECT_EQ(w.Panel2.left(), std::clamp(paddle - 5, 2, 154));
  EXPECT_EQ(w.Panel2.width(), 46);
}

}  // namespace
