// The BBS window on the virtual host: the own BBS, calls with their refusals and the dialling
// scene, the board and the transfers on line, hanging up and the restore after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/seed_search.h"
#include "work/bbs_support.h"

namespace {

using core::testing::seedWhere;
using testing_support::bbsWindow;
using testing_support::Clock;
using testing_support::goOnLine;
using testing_support::LineKind;
using testing_support::onLine;
using testing_support::openBbs;
using testing_support::Scenario;
using testing_support::seedCall;
namespace bbs = work::bbs;

// The look and state the window must fall back to whenever no call runs. It reads the form itself,
// not the screen, so it also works after a refusal has closed the window.
void expectIdle(Scenario& s) {
  game::BbsWindow& w = bbsWindow(s);
  EXPECT_EQ(w.caption(), "Работа с BBS");
  EXPECT_EQ(w.outerWidth(), 294);
  EXPECT_EQ(w.outerHeight(), 161);
  EXPECT_FALSE(w.Panel2.visible());
  EXPECT_TRUE(w.Edit1.visible());
  EXPECT_FALSE(w.Timer1.enabled());
  EXPECT_FALSE(w.Timer2.enabled());
  EXPECT_EQ(s.state().Dial_Count, 0);
  EXPECT_EQ(s.state().Transfer_Mode, 0);
}

// openBbs is not used here because it would supply the equipment. Both action buttons stay
// clickable, so the test shows that the clicks arrive and still change nothing: no message, no
// panel, no bonus and no sound.
TEST(BbsWindow, WithoutEquipmentNothingWorksAndTheAdviceSaysWhy) {
  Scenario s;
  s.enterName("Вася");
  ASSERT_TRUE(s.host.click(s.main().Panel12));
  game::BbsWindow& w = bbsWindow(s);
  ASSERT_EQ(s.topDialog(), &w);
  expectIdle(s);
  EXPECT_FALSE(w.borderIcons().systemMenu);
  EXPECT_EQ(w.Label1.text(), "Для работы вам нужен комп,");
  EXPECT_EQ(w.Label2.text(), "память, винчестер и модем");
  EXPECT_EQ(w.Edit1.text(), "My_BBS");
  EXPECT_EQ(w.Image1.picture(), "computer_bbs");
  EXPECT_TRUE(s.host.click(w.Button2));
  EXPECT_TRUE(s.host.click(w.Button1));
  EXPECT_TRUE(s.host.messageBoxes().empty());
  EXPECT_FALSE(w.Panel2.visible());
  EXPECT_EQ(s.state().BBS, "Пока нет");
  EXPECT_EQ(s.state().Bonus, 0);
  EXPECT_EQ(s.audio.count("effect:yes.wav"), 0);
  ASSERT_TRUE(s.host.click(w.Button3));
  EXPECT_EQ(s.topDialog(), nullptr);
}

// A name the save file cannot hold is refused with the reason; nothing is created.
TEST(BbsWindow, ANameTheSaveFileCannotHoldCreatesNoBbs) {
  // Each name fails in its own way: a four-byte UTF-8 character, a control character, and a length
  // of 1025 bytes.
  for (const std::string& name :
       {std::string("BBS 😀"), std::string("Вася\tBBS"), std::string(1025, 'b')}) {
    // A new scenario for each name keeps the count of message boxes at one per refusal.
    Scenario s;
    openBbs(s);
    game::BbsWindow& w = bbsWindow(s);
    w.Edit1.setText(name);
    ASSERT_TRUE(s.host.click(w.Button1));
    // Twelve bytes hold both short names whole and cut the long one, so a failure message stays
    // readable.
    ASSERT_EQ(s.host.messageBoxes().size(), 1u) << name.substr(0, 12);
    EXPECT_NE(s.host.messageBoxes()[0].text.find("Такое название не подойдёт"), std::string::npos);
    EXPECT_EQ(s.state().BBS, "Пока нет");
    EXPECT_EQ(s.state().Bonus, 0);
    EXPECT_EQ(w.Button1.caption(), "Создать свою");
  }
}

// Follows the bonus through both actions: creating takes it from 0 to 2, tearing down takes off 3
// and leaves -1, so it may go below zero.
TEST(BbsWindow, AnOwnBbsIsCreatedUnderTheTypedNameAndTornDown) {
  Scenario s;
  openBbs(s);
  game::BbsWindow& w = bbsWindow(s);
  EXPECT_EQ(w.Label1.text(), "Можно звонить на BBS");
  EXPECT_EQ(w.Label2.text(), "или создать свою");
  ASSERT_TRUE(s.host.focus(w.Edit1));
  // Six backspaces remove the six characters of the default "My_BBS" before the new name is typed.
  ASSERT_TRUE(s.host.type("\b\b\b\b\b\bВасина BBS"));
  ASSERT_TRUE(s.host.click(w.Button1));
  EXPECT_EQ(s.state().BBS, "Васина BBS");
  EXPECT_EQ(s.main().Lab_BBS.text(), "Васина BBS");
  EXPECT_EQ(s.state().Bonus, 2);
  EXPECT_EQ(w.Button1.caption(), "Снести BBS");
  EXPECT_FALSE(w.Edit1.enabled());
  EXPECT_EQ(w.Edit1.color(), ui::colors::BtnFace);
  EXPECT_EQ(s.audio.count("effect:yes.wav"), 1);

  // With sound off, the count of yes.wav has to stay at the one played by the creation, though the
  // button works as before.
  s.host.run([&] { s.state().Sound_On = false; });
  ASSERT_TRUE(s.host.click(w.Button1));
  EXPECT_EQ(s.state().BBS, "Пока нет");
  EXPECT_EQ(s.main().Lab_BBS.text(), "Пока нет");
  EXPECT_EQ(s.state().Bonus, -1);
  EXPECT_EQ(w.Button1.caption(), "Создать свою");
  EXPECT_TRUE(w.Edit1.enabled());
  EXPECT_EQ(w.Edit1.color(), ui::colors::Window);
  // Tearing down keeps the old name in the field, so the player can create the BBS again without
  // retyping.
  EXPECT_EQ(w.Edit1.text(), "Васина BBS");
  EXPECT_EQ(s.audio.count("effect:yes.wav"), 1) << "sounds are off";
}

// Takes the four refusal draws one at a time. The first two leave the idle window open, the third
// closes it, and the fourth shows its message but lets the dialling start.
TEST(BbsWindow, RefusedCallsAreReportedByMessageBoxes) {
  struct Case {
    std::size_t draw;  // which of the four draws hits
    bool windowOpen;   // after the message
    bool dialling;
  };
  const Case cases[] = {{0, true, false}, {1, true, false}, {2, false, false}, {3, true, true}};
  for (const Case& c : cases) {
    Scenario s;
    openBbs(s);
    // The predicate replays a call's draws in the window's order. For draw 2, draws 0 and 1 must
    // miss and draw 2 must hit. A different order or range here would pick a seed that gives
    // another refusal.
    const std::uint64_t seed = seedWhere([&](core::Random& r) {
      for (std::size_t i = 0; i < c.draw; ++i) {
        if (r.below(bbs::kCallDraws[i].range) == bbs::kCallDraws[i].hit) return false;
      }
      return r.below(bbs::kCallDraws[c.draw].range) == bbs::kCallDraws[c.draw].hit;
    });
    // Seeding comes after the window is open and just before the click, so that the call's first
    // draw is the first one from the seed.
    s.host.run([&] { s.random.seed(seed); });
    game::BbsWindow& w = bbsWindow(s);
    ASSERT_TRUE(s.host.click(w.Button2));
    ASSERT_EQ(s.host.messageBoxes().size(), 1u);
    EXPECT_EQ(s.host.messageBoxes()[0].title, "Байтолов");
    EXPECT_EQ(s.host.messageBoxes()[0].text, bbs::kCallDraws[c.draw].message);
    EXPECT_EQ(s.topDialog() == &w, c.windowOpen) << c.draw;
    EXPECT_EQ(w.Panel2.visible(), c.dialling) << c.draw;
    EXPECT_EQ(w.Timer1.enabled(), c.dialling) << c.draw;
    if (c.dialling) {
      EXPECT_EQ(w.caption(), "Звоним на BBS");
      EXPECT_EQ(w.outerHeight(), 203);
    } else {
      expectIdle(s);
    }
  }
}

// What the dialling scene shows after a tick.
struct Look {
  // The fields are filled by position in look(), so a change of order here must be made there too.
  bool atz, command, calling;
  std::string dialed, line, caption;
  bool lineShown, onLine;
  // Comparing whole looks lets a test state that nothing visible changed without naming each
  // label.
  bool operator==(const Look&) const = default;
};

// Label4 supplies two fields, its visibility and its text, because the dialled command is kept in
// the label even while it is hidden.
Look look(game::BbsWindow& w) {
  return {w.Label3.visible(), w.Label4.visible(), w.Label5.visible(), w.Label4.text(),
          w.Label6.text(),    w.caption(),        w.Label6.visible(), w.Panel3.visible()};
}

// Expects a call that has just connected: the gauge must still be at 0, so use it before a
// transfer. The window is 223 high here, against 161 when idle and 203 while dialling.
void expectOnLine(Scenario& s) {
  game::BbsWindow& w = bbsWindow(s);
  EXPECT_EQ(w.caption(), "Уже на BBS");
  EXPECT_EQ(w.outerHeight(), 223);
  EXPECT_EQ(w.Panel2.height(), 181);
  EXPECT_EQ(w.Button4.top(), 148);
  EXPECT_FALSE(w.Label3.visible());
  EXPECT_FALSE(w.Label4.visible());
  EXPECT_FALSE(w.Label5.visible());
  EXPECT_EQ(w.Label6.text(), "");
  EXPECT_FALSE(w.Edit1.visible()) << "under the call panel";
  // The controls have different classes, and a braced list needs one element type, hence the casts
  // to the common base.
  for (ui::Control* c :
       {static_cast<ui::Control*>(&w.Panel3), static_cast<ui::Control*>(&w.Gauge1),
        static_cast<ui::Control*>(&w.Button5), static_cast<ui::Control*>(&w.Label11)})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_EQ(w.Panel3.caption(), "Вас приветствует OrvoBBS !");
  EXPECT_EQ(w.Panel3.font(), (ui::Font{ui::Face::Sans, 15, true, false, ui::colors::Purple}));
  EXPECT_EQ(w.Label8.text(), "Что вы хотите сделать на BBS ?");
  EXPECT_EQ(w.Gauge1.progress(), 0);
}

// Walks the scene tick by tick for a quiet and a crowded hour, on both kinds of line, and checks
// every label at every tick up to the connection.
TEST(BbsWindow, DiallingTimelinesForFreeAndBusyLines) {
  for (const int hour : {4, 21}) {
    for (const LineKind kind : {LineKind::Free, LineKind::Busy}) {
      const bool busy = kind == LineKind::Busy;
      SCOPED_TRACE(std::to_string(hour) + (busy ? ":00 busy" : ":00 free"));
      Scenario s;
      openBbs(s);
      // The hour has to be set before seedCall, which takes the range of the target draw from it.
      s.host.run([&] { s.state().Hour = hour; });
      const int target = seedCall(s, kind);
      game::BbsWindow& w = bbsWindow(s);
      ASSERT_TRUE(s.host.click(w.Button2));
      EXPECT_EQ(s.state().Dial_Target, target);
      // The target is 50 plus a draw, so 59 fits a range of 10 (50 + 9) and 139 a range of 90 (50
      // + 89).
      EXPECT_LE(target, hour == 4 ? 59 : 139);
      // A free line connects at tick 55, or at the target if that is earlier: 52 gives 52, 58
      // gives 55. A busy line always waits for its target.
      const int onLineAt = busy ? target : std::min(55, target);
      for (int tick = 1; tick <= onLineAt; ++tick) {
        // The look before the tick is needed because blinking is checked as a change from the
        // previous state.
        const Look before = look(w);
        s.host.advance(100);
        const Look now = look(w);
        EXPECT_EQ(s.state().Dial_Count, tick);
        // The three texts come up at ticks 5, 20 and 30, stay, and vanish together at the tick
        // that goes on line.
        EXPECT_EQ(now.atz, tick >= 5 && tick < onLineAt) << tick;
        EXPECT_EQ(now.command, tick >= 20 && tick < onLineAt) << tick;
        EXPECT_EQ(now.calling, tick >= 30 && tick < onLineAt) << tick;
        EXPECT_EQ(now.dialed, bbs::dialCommand(tick)) << tick;
        if (tick < 40) {
          EXPECT_EQ(now.line, "") << tick;
          EXPECT_EQ(now.caption, "Звоним на BBS") << tick;
        } else if (tick < onLineAt) {
          EXPECT_EQ(now.line, busy ? "Busy" : "Conecting") << tick;
          EXPECT_EQ(now.caption, busy ? "Занято, но можно немного подождать" : "Соединяемся...");
          // A busy line blinks from the tick of its test on; a connecting one stays put.
          const bool shown = !busy || (tick > 40 && !before.lineShown);
          // On a busy line the text is written hidden at tick 40, shown at 41, hidden at 42 and so
          // on.
          EXPECT_EQ(now.lineShown, shown) << tick;
        }
        // The click sounds once per call: at tick 40 on a free line, but only at the target on a
        // busy one.
        EXPECT_EQ(s.audio.count("effect:click.wav"), tick >= (busy ? target : 40) ? 1 : 0) << tick;
      }
      expectOnLine(s);
      // Later ticks change nothing that can be seen.
      const Look settled = look(w);
      // Another 100 ticks, enough to pass the largest target of 139 from the earliest connection
      // at 50.
      s.host.advance(10000);
      EXPECT_EQ(look(w), settled);
      EXPECT_EQ(s.audio.count("effect:click.wav"), 1);
      EXPECT_TRUE(w.Timer1.enabled()) << "the scene's timer runs until the hang-up";
    }
  }
}

TEST(BbsWindow, TheBoardPaysAtTheThirdReading) {
  Scenario s;
  game::BbsWindow& w = onLine(s);
  for (int i = 1; i <= 3; ++i) {
    // Set again before each reading, so that every click has to prove it resets the idle hours.
    s.host.run([&] { s.state().Idle_Hours = 7; });
    ASSERT_TRUE(s.host.click(w.Button5));
    EXPECT_EQ(s.state().Idle_Hours, 0);
    EXPECT_EQ(w.Label8.left(), 75);
    // Which line of the board comes up is left open; it only has to be one from kBoard.
    EXPECT_NE(std::find(bbs::kBoard.begin(), bbs::kBoard.end(), w.Label8.text()),
              bbs::kBoard.end());
  }
  EXPECT_EQ(s.state().BBS_Msg_Count, 3);
  EXPECT_EQ(s.state().Bonus, 1);
}

// Seeds the generator for a transfer: its delay draw, then the draws of its end.
template <class Ends>
int seedTransfer(Scenario& s, Ends ends) {
  // Overwritten for each seed tried, so it ends up holding the delay of the accepted seed.
  int delay = 0;
  const std::uint64_t seed = seedWhere([&](core::Random& r) {
    // Gives 30 to 69 milliseconds per percent, so a whole transfer lasts between 3000 and 6900 ms.
    delay = 30 + r.below(40);
    return ends(r);
  });
  s.host.run([&] { s.random.seed(seed); });
  return delay;
}

// Runs one call from start to hang-up, then opens the window again. The order matters: the upload
// is refused until the download has brought some software.
TEST(BbsWindow, OneDownloadAndOneUploadPerCallThenHangup) {
  Scenario s;
  game::BbsWindow& w = onLine(s, "2400bit");

  // A refused upload does not use up the call's one upload, so its button stays enabled.
  ASSERT_TRUE(s.host.click(w.Button6));
  EXPECT_EQ(w.Label8.text(), "Дык нет у вас софта - закачивать нечего");
  EXPECT_EQ(w.Label8.left(), 15);
  EXPECT_FALSE(w.Timer2.enabled());
  EXPECT_TRUE(w.Button6.enabled());

  // A download of 3 Mb: the amount, no antivirus, then 2 points.
  int delay = seedTransfer(s, [](core::Random& r) {
    const bool three = r.below(4) == 3;
    // && evaluates from left to right, which keeps the draws in the order in which the transfer
    // makes them.
    return three && r.below(4) != 1 && r.below(4) == 2;
  });
  ASSERT_TRUE(s.host.click(w.Button7));
  EXPECT_EQ(s.state().Transfer_Mode, 2);
  EXPECT_EQ(s.state().Transfer_Delay, delay);
  EXPECT_EQ(w.Label8.text(), "Скачиваем софт с BBS...");
  EXPECT_EQ(w.Label8.left(), 68);
  // During a transfer neither a hang-up nor a second download can be started.
  EXPECT_FALSE(w.Button4.enabled());
  EXPECT_FALSE(w.Button7.enabled());
  EXPECT_FALSE(s.host.tryClick(w.Button4));
  // The gauge moves one percent per delay, so 50 delays bring it to 50.
  s.host.advance(50L * delay);
  EXPECT_EQ(w.Gauge1.progress(), 50);
  // The seeded outcome of 3 Mb and 2 points still arrives below, so a reading halfway leaves the
  // transfer's result alone.
  ASSERT_TRUE(s.host.click(w.Button5)) << "the board reads during a transfer";
  ASSERT_TRUE(s.host.click(w.Button6));  // nothing with no software yet
  EXPECT_EQ(s.state().Transfer_Mode, 2);
  // At 99 percent nothing has been credited; the software, the bonus and the labels come with the
  // last step.
  s.host.advance(49L * delay);
  EXPECT_EQ(w.Gauge1.progress(), 99);
  EXPECT_EQ(s.state().Soft, 0);
  s.host.advance(delay);
  EXPECT_EQ(w.Gauge1.progress(), 100);
  EXPECT_FALSE(w.Timer2.enabled());
  EXPECT_TRUE(w.Button4.enabled());
  EXPECT_FALSE(w.Button7.enabled()) << "one download per call";
  EXPECT_EQ(s.state().Transfer_Mode, 0);
  EXPECT_EQ(s.state().Soft, 3);
  EXPECT_EQ(s.state().Bonus, 2);
  EXPECT_EQ(w.Label8.text(), "Вы скачали 3 мегабайт полезного софта");
  EXPECT_EQ(w.Label8.left(), 11);
  EXPECT_EQ(w.Label10.text(), "Забрали: 3Mb");
  EXPECT_EQ(s.main().Lab_Soft.text(), "3Mb");

  // An upload of 2 Mb.
  delay = seedTransfer(s, [](core::Random& r) { return r.below(3) == 2; });
  // A finished download does not block the upload in the same call: the limit is one in each
  // direction.
  ASSERT_TRUE(s.host.click(w.Button6));
  EXPECT_EQ(w.Label8.text(), "Закачиваем софт на BBS...");
  // Transfer_Mode is 1 for an upload, 2 for a download and 0 when none runs.
  EXPECT_EQ(s.state().Transfer_Mode, 1);
  s.host.advance(100L * delay);
  EXPECT_EQ(w.Label8.text(), "Вы закачали 2 мегабайт софта на BBS");
  EXPECT_EQ(w.Label8.left(), 16);
  EXPECT_EQ(w.Label9.text(), "Закачали: 2Mb");
  EXPECT_EQ(w.Label11.text(), "Ваш статус: Низкий");
  // Uploading copies the software: the player still has the 3 Mb after sending 2.
  EXPECT_EQ(s.state().Soft, 3);
  EXPECT_FALSE(w.Button6.enabled());

  // Hanging up closes the window, so what it resets is checked after opening it again.
  ASSERT_TRUE(s.host.click(w.Button4));
  EXPECT_EQ(s.topDialog(), nullptr);
  ASSERT_TRUE(s.host.click(s.main().Panel12));
  expectIdle(s);
  EXPECT_EQ(w.Label4.text(), "ATDT");
  EXPECT_EQ(w.Label8.text(), "Что вы хотите сделать на BBS ?");
  // The messages move Label8 (15, 68, 11 and 16 above), so the reset has to restore its position
  // as well as its text.
  EXPECT_EQ(w.Label8.left(), 40);
  EXPECT_TRUE(w.Button6.enabled());
  EXPECT_TRUE(w.Button7.enabled());
  EXPECT_EQ(w.Label9.text(), "Закачали: 2Mb") << "kept for the next call";
  EXPECT_EQ(w.Label10.text(), "Забрали: 3Mb");
  // A second call in the same window gets a fresh upload, while the totals carry over.
  goOnLine(s);
  EXPECT_TRUE(w.Button6.enabled());
}

TEST(BbsWindow, ADownloadMayBringAFreshAntivirusDatedToday) {
  Scenario s;
  game::BbsWindow& w = onLine(s, "28800bit");
  // The clock is held, so the date set here is still the date when the transfer ends.
  s.host.run([&] {
    s.state().Day = 5;
    s.state().Month = 3;
  });
  const int delay = seedTransfer(s, [](core::Random& r) {
    // The amount's draw must be consumed although its value does not matter, or the antivirus test
    // would read the wrong draw.
    r.below(16);
    return r.below(4) == 1;
  });
  ASSERT_TRUE(s.host.click(w.Button7));
  s.host.advance(100L * delay);
  EXPECT_EQ(w.Label8.text(), "Вы скачали свежий антивирус !");
  EXPECT_EQ(w.Label8.left(), 46);
  EXPECT_EQ(s.state().Anti_Virus, "5.3.1998");
  EXPECT_EQ(s.main().Lab_Anti_Virus.text(), "5.3.1998");
  EXPECT_EQ(s.state().Bonus, 3);
  // The antivirus comes in place of software, whatever amount was drawn.
  EXPECT_EQ(s.state().Soft, 0);
}

// Needs the clock running again, because the hourly promotion dialog is what interrupts the
// transfer.
TEST(BbsWindow, AClockDialogDuringATransferDropsItButHangupStaysPossible) {
  Scenario s;
  game::BbsWindow& w = onLine(s, "14400bit");
  s.host.run([&] {
    s.state().Soft = 10;
    s.main().resumeClock();
  });
  ASSERT_TRUE(s.host.click(w.Button6));  // the upload, and with it the last way off the line
  s.host.advance(200);
  ASSERT_TRUE(s.host.click(w.Button7));  // ignored: the upload runs
  EXPECT_TRUE(w.Button7.enabled());
  // Enough bonus for a promotion at the next hour, which opens Form17 over the BBS window.
  s.host.run([&] { s.state().Bonus = 30; });
  s.hours(1);
  ASSERT_EQ(s.topDialog(), &s.form("Form17"));
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button1")));
  ASSERT_EQ(s.topDialog(), &w);
  // Once the dialog closes, the transfer is gone and the gauge is hidden, but the call's one
  // upload stays spent.
  EXPECT_EQ(s.state().Transfer_Mode, 0);
  EXPECT_EQ(s.state().Transfer_Delay, 100);
  EXPECT_FALSE(w.Timer2.enabled());
  EXPECT_FALSE(w.Gauge1.visible());
  EXPECT_FALSE(w.Button6.enabled());
  EXPECT_EQ(w.Button4.top(), 128);
  // Longer than the slowest drawn transfer of 6900 ms, so BBS_Up at 0 means the upload was dropped
  // and not just delayed.
  s.host.advance(8000);
  EXPECT_EQ(s.state().BBS_Up, 0) << "the upload was dropped";
  // The transfer had disabled the hang-up button. Without it enabled again the player would be
  // stuck, as the window has no close box.
  EXPECT_TRUE(w.Button4.enabled());
  ASSERT_TRUE(s.host.click(w.Button4));
  EXPECT_EQ(s.topDialog(), nullptr);
}

TEST(BbsWindow, KeysDoNotReachTheIdleButtonsUnderTheCallPanel) {
  Scenario s;
  openBbs(s);
  seedCall(s, LineKind::Free);
  game::BbsWindow& w = bbsWindow(s);
  ASSERT_TRUE(s.host.click(w.Button2));
  s.host.advance(4200);  // connecting: the scene draws nothing more
  // A call now would hit the maintenance refusal at once.
  const std::uint64_t seed = seedWhere([](core::Random& r) { return r.below(10) == 2; });
  s.host.run([&] { s.random.seed(seed); });
  ASSERT_EQ(w.focused(), &w.Button2) << "the call button keeps the focus under the panel";
  s.host.key(ui::Key::Enter);
  EXPECT_TRUE(s.host.messageBoxes().empty());
  EXPECT_EQ(s.state().Dial_Count, 42) << "the dialling goes on";
  EXPECT_EQ(w.caption(), "Соединяемся...");
  // Together with the 4200 ms above this makes 5500 ms, or tick 55, the latest at which a free
  // line connects.
  s.host.advance(1300);
  expectOnLine(s);
  s.host.key(ui::Key::Enter);
  EXPECT_TRUE(s.host.messageBoxes().empty());
  expectOnLine(s);
}

TEST(BbsWindow, TheWindowSystemsCloseRequestIsRefused) {
  Scenario s;
  openBbs(s);
  const int target = seedCall(s, LineKind::Busy);
  game::BbsWindow& w = bbsWindow(s);
  ASSERT_TRUE(s.host.click(w.Button2));
  // Tick 45 lies after the busy line is detected at 40 and before the earliest target of 50, so
  // the call is surely still waiting.
  s.host.advance(4500);
  EXPECT_FALSE(s.host.closeCommand(w)) << "refused: the window has no close box";
  EXPECT_EQ(s.topDialog(), &w);
  EXPECT_EQ(w.caption(), "Занято, но можно немного подождать") << "the call goes on";
  // Counts the full target again on top of the 45 ticks already passed, so the line has certainly
  // freed.
  s.host.advance(100L * target);
  expectOnLine(s);
  ASSERT_TRUE(s.host.click(w.Button4));
  EXPECT_EQ(s.topDialog(), nullptr);
}

// Changes the state directly, as a load would, and checks that restoreAfterLoad brings the
// controls into line with it in both directions.
TEST(BbsWindow, RestoreFromStateShowsTheLoadedGamesOwnBbsOrNone) {
  Scenario s;
  openBbs(s);
  game::BbsWindow& w = bbsWindow(s);
  // Leaves the controls showing an own BBS, so that the first restore has something old to clear.
  ASSERT_TRUE(s.host.click(w.Button1));  // a BBS of the game before the load
  ASSERT_TRUE(s.host.click(w.Button3));

  s.host.run([&] {
    s.state().BBS = "Пока нет";
    s.state().BBS_Up = 12;
    s.state().BBS_Down = 40;
    s.state().BBS_Status = "Высокий";
    w.restoreAfterLoad();
  });
  EXPECT_TRUE(w.Edit1.enabled());
  EXPECT_EQ(w.Edit1.color(), ui::colors::Window);
  EXPECT_EQ(w.Button1.caption(), "Создать свою");
  EXPECT_EQ(w.Label9.text(), "Закачали: 12Mb");
  EXPECT_EQ(w.Label10.text(), "Забрали: 40Mb");
  EXPECT_EQ(w.Label11.text(), "Ваш статус: Высокий");

  s.host.run([&] {
    s.state().BBS = "Загруженная";
    w.restoreAfterLoad();
  });
  EXPECT_FALSE(w.Edit1.enabled());
  EXPECT_EQ(w.Edit1.color(), ui::colors::BtnFace);
  EXPECT_EQ(w.Edit1.text(), "Загруженная");
  EXPECT_EQ(w.Button1.caption(), "Снести BBS");
  // Reopening and clicking once shows that the button's action follows the loaded state and not
  // just its caption: it tears down instead of creating.
  ASSERT_TRUE(s.host.click(s.main().Panel12));
  ASSERT_TRUE(s.host.click(w.Button1));
  EXPECT_EQ(s.state().BBS, "Пока нет") << "the loaded BBS can be torn down";
}

}  // namespace
