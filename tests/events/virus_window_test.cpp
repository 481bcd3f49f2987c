// The virus attack on the virtual host: raised by the clock, ignored or killed, closed by its
// own count, by a click, or by force.
#include <gtest/gtest.h>

#include "events/virus_support.h"
#include "work/bbs_support.h"

namespace {

using testing_support::attackNextHour;
using testing_support::bbsWindow;
using testing_support::giveComputer;
using testing_support::Scenario;
using testing_support::seedIgnoreDraw;

ui::Button& button(Scenario& s, const char* name) {
  return s.control<ui::Button>("Form9", name);
}
ui::Label& label(Scenario& s, const char* name) {
  return s.control<ui::Label>("Form9", name);
}

// A named player with a computer; `prepare` runs before the attack comes.
template <class Prepare>
void underAttack(Scenario& s, Prepare prepare) {
  s.enterName("Вася");
  giveComputer(s);
  // `prepare` has to come before `attackNextHour`, which reads `Anti_Virus` and `Virus_Odds` to
  // search for a seed that raises the attack.
  s.host.run(prepare);
  attackNextHour(s);
}

TEST(VirusWindow, TheClockRaisesItAndStandsStillWhileItIsOpen) {
  Scenario s;
  underAttack(s, [] {});
  ui::Form& dialog = s.form("Form9");
  EXPECT_TRUE(s.state().Virus_Attack);
  EXPECT_FALSE(s.state().Virus_Click_Close);
  EXPECT_EQ(label(s, "Label1").text(), "Злобный вирус");
  EXPECT_EQ(label(s, "Label2").text(), "атаковал ваш компьютер !");
  EXPECT_EQ(label(s, "Label3").text(), "Что делать то будем ?");
  EXPECT_EQ(label(s, "Label3").left(), 58);
  // Big maroon alarm lines over a smaller navy question.
  const ui::Font alarm{ui::Face::Sans, 19, true, false, ui::colors::Maroon};
  EXPECT_EQ(label(s, "Label1").font(), alarm);
  EXPECT_EQ(label(s, "Label2").font(), alarm);
  EXPECT_EQ(label(s, "Label3").font(),
            (ui::Font{ui::Face::Sans, 13, true, false, ui::colors::Navy}));
  EXPECT_TRUE(button(s, "Button1").enabled());
  EXPECT_TRUE(button(s, "Button2").enabled());
  EXPECT_EQ(dialog.clientWidth(), 292);
  EXPECT_EQ(dialog.clientHeight(), 136);
  EXPECT_FALSE(dialog.borderIcons().systemMenu);
  const int hours = s.state().Total_Hours;
  s.hours(5);
  EXPECT_EQ(s.state().Total_Hours, hours);
  EXPECT_EQ(s.topDialog(), &dialog) << "nothing happens without a choice";
  // One 700 ms tick flips the caption between the warning and an empty string. The hours above may
  // have left it in either state, so the test checks the change and then accepts both.
  const std::string caption = dialog.caption();
  s.host.advance(700);
  EXPECT_NE(dialog.caption(), caption);
  EXPECT_TRUE(dialog.caption() == "Внимание !" || dialog.caption().empty());
}

TEST(VirusWindow, IgnoredItEatsHalfTheSoftwareAndClosesAtTheFifthTick) {
  Scenario s;
  underAttack(s, [&] {
    s.state().Soft = 9;
    s.state().Emoc = "Хорошее";
  });
  // Seeding has to wait until the attack is up, because `attackNextHour` seeds the generator for
  // its own draws and would overwrite this seed.
  seedIgnoreDraw(s, false);
  ASSERT_TRUE(s.host.click(button(s, "Button1")));
  // Half of 9 is 4.5, which rounds to the even 4, so 5Mb are left.
  EXPECT_EQ(label(s, "Label3").text(), "Вирус пожрал 4Mb софта");
  EXPECT_EQ(s.main().Lab_Soft.text(), "5Mb");
  EXPECT_EQ(s.state().Emoc, "Нормальное");
  EXPECT_FALSE(button(s, "Button1").enabled());
  EXPECT_FALSE(button(s, "Button2").enabled());
  const int hours = s.state().Total_Hours;
  // Four ticks of 700 ms are one short, so the dialog is still open; the fifth closes it.
  s.host.advance(4 * 700);
  ASSERT_EQ(s.topDialog(), &s.form("Form9"));
  s.host.advance(700);
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_FALSE(s.state().Virus_Attack);
  EXPECT_FALSE(s.state().Virus_Closing);
  EXPECT_EQ(s.state().Virus_Count, 0);
  // A beep belongs to closing by force, so the dialog's own closing must make none.
  EXPECT_EQ(s.host.beeps(), 0);
  // The form is used again for the next attack, so the buttons disabled by the choice must be
  // back.
  EXPECT_TRUE(button(s, "Button1").enabled());
  s.hours(1);
  EXPECT_EQ(s.state().Total_Hours, hours + 1) << "the clock runs again";
}

TEST(VirusWindow, AnyAntivirusKillsItAndTheDialogClosesAtTheSecondTick) {
  const std::pair<const char*, const char*> cases[] = {
      {"Хакерский", "Ты где такой антивирус достал ?"},
      {"3.1.1998", "Староват антивирус, ну да ладно"}};
  for (const auto& [antivirus, text] : cases) {
    Scenario s;
    underAttack(s, [&] {
      s.state().Anti_Virus = antivirus;
      s.state().Soft = 6;
    });
    ASSERT_TRUE(s.host.click(button(s, "Button2")));
    EXPECT_EQ(label(s, "Label3").text(), text);
    EXPECT_EQ(label(s, "Label3").left(), 17);
    EXPECT_EQ(label(s, "Label2").text(), "обнаружен и уничтожен !");
    EXPECT_FALSE(button(s, "Button1").enabled());
    // The kill starts the count at 3: the first tick brings 4 and the dialog stays, the second
    // brings 5 and closes it.
    s.host.advance(700);
    ASSERT_EQ(s.topDialog(), &s.form("Form9")) << antivirus;
    s.host.advance(700);
    EXPECT_EQ(s.topDialog(), nullptr) << antivirus;
    EXPECT_EQ(s.state().Soft, 6);
    EXPECT_FALSE(s.state().Virus_Attack);
    // Closing puts back the texts and the position that the kill changed, ready for the next
    // attack.
    EXPECT_EQ(label(s, "Label2").text(), "атаковал ваш компьютер !");
    EXPECT_EQ(label(s, "Label3").left(), 58);
  }
}

TEST(VirusWindow, WithoutAnAntivirusKillingOnlyChangesTheText) {
  Scenario s;
  underAttack(s, [] {});
  // A failed kill is not a choice: the buttons stay enabled, the click can be repeated and no
  // count starts.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(s.host.click(button(s, "Button2")));
    EXPECT_EQ(label(s, "Label3").text(), "Дык нет у вас антивируса!");
    EXPECT_EQ(label(s, "Label3").left(), 48);
    EXPECT_TRUE(button(s, "Button1").enabled());
  }
  // 5000 ms hold seven ticks, more than the five that would close the dialog had a count been
  // running.
  s.host.advance(5000);
  EXPECT_EQ(s.topDialog(), &s.form("Form9"));
  EXPECT_EQ(s.state().Virus_Count, 0);
  ASSERT_TRUE(s.host.click(button(s, "Button1")));  // then the player has to let it be
  s.host.advance(3500);
  EXPECT_EQ(s.topDialog(), nullptr);
}

TEST(VirusWindow, AClickClosesItAtTheNextTickOnlyAfterAChoice) {
  Scenario s;
  underAttack(s, [] {});
  ui::Form& dialog = s.form("Form9");
  for (ui::Control* c : {static_cast<ui::Control*>(&dialog), dialog.find("Panel1"),
                         dialog.find("Label1"), dialog.find("Label2"), dialog.find("Label3")})
    ASSERT_TRUE(s.host.click(*c)) << c->name();
  s.host.advance(3500);
  ASSERT_EQ(s.topDialog(), &dialog) << "before a choice a click does nothing";
  ASSERT_TRUE(s.host.click(button(s, "Button1")));
  ASSERT_TRUE(s.host.click(label(s, "Label2")));
  // The click raises the count to 5, so a single tick is enough in place of five.
  EXPECT_EQ(s.state().Virus_Count, 5);
  s.host.advance(700);
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.host.beeps(), 0);
}

TEST(VirusWindow, ClosingItByForceCostsAllTheSoftwareButEndsTheAttack) {
  enum class Before { Nothing, Kill, Ignore };
  for (const Before before : {Before::Nothing, Before::Kill, Before::Ignore}) {
    SCOPED_TRACE(static_cast<int>(before));
    Scenario s;
    // The dated antivirus is there for the `Kill` round, which would fail without one;
    // `attackNextHour` picks a seed that does not lose it.
    underAttack(s, [&] {
      s.state().Soft = 12;
      s.state().Emoc = "Нормальное";
      s.state().Anti_Virus = "4.1.1998";
    });
    seedIgnoreDraw(s, false);
    if (before != Before::Nothing) {
      ASSERT_TRUE(s.host.click(button(s, before == Before::Kill ? "Button2" : "Button1")));
    }
    // Read after the choice, since the punishment takes what is left: 12 after nothing or a kill,
    // but 6 after `Ignore`, which has already eaten half.
    const int eaten = s.state().Soft;
    // The close command works although the dialog has no system menu, so this way around the
    // choice has its own handling.
    ASSERT_TRUE(s.host.closeCommand(s.form("Form9")));
    EXPECT_EQ(s.topDialog(), nullptr);
    EXPECT_EQ(s.host.beeps(), 1);
    EXPECT_EQ(s.state().Soft, 0);
    EXPECT_EQ(s.main().Lab_Soft.text(), "Пока нет");
    EXPECT_EQ(s.main().Lab_Mes1.text(), "Так! Схитрить пытался ? :)");
    EXPECT_EQ(s.main().Lab_Mes2.text(), "Вирус пожрал " + std::to_string(eaten) + "Mb софта");
    EXPECT_EQ(s.main().Lab_Mes1.font().color, ui::colors::Navy);
    // Ignoring leaves "Нормальное" as it is, so in all three rounds the punishment is the one step
    // down to "Плохое".
    EXPECT_EQ(s.state().Emoc, "Плохое");
    EXPECT_FALSE(s.state().Virus_Attack);
    const int hours = s.state().Total_Hours;
    s.hours(4);
    EXPECT_EQ(s.state().Total_Hours, hours + 4);
    EXPECT_EQ(s.host.beeps(), 1) << "punished once";
    // Another virus may come, and finds the dialog as it should be.
    attackNextHour(s);
    EXPECT_EQ(label(s, "Label2").text(), "атаковал ваш компьютер !");
    EXPECT_EQ(label(s, "Label3").text(), "Что делать то будем ?");
    EXPECT_EQ(label(s, "Label3").left(), 58);
    EXPECT_TRUE(button(s, "Button1").enabled());
    EXPECT_TRUE(button(s, "Button2").enabled());
  }
}

TEST(VirusWindow, ADestroyedBbsLeavesTheBbsWindowReadyForANewOne) {
  Scenario s;
  testing_support::openBbs(s, "2400bit", testing_support::Clock::Running);
  game::BbsWindow& bbs = bbsWindow(s);
  ASSERT_TRUE(s.host.click(bbs.Button1));
  ASSERT_TRUE(s.host.click(bbs.Button3));
  ASSERT_EQ(s.state().BBS, "My_BBS");
  // The best mood is set because the loss of a BBS does not lower "Хорошее", and the step down
  // would not show.
  s.host.run([&] { s.state().Emoc = "Отличное"; });
  attackNextHour(s);
  seedIgnoreDraw(s, true);
  ASSERT_TRUE(s.host.click(button(s, "Button1")));
  EXPECT_EQ(label(s, "Label3").text(), "Вирус грохнул вашу BBS !");
  EXPECT_EQ(s.state().BBS, "Пока нет");
  EXPECT_EQ(s.main().Lab_BBS.text(), "Пока нет");
  // Creating the BBS gave 2 points and its loss took 1. The new one at the end adds 2 again and
  // makes 3.
  EXPECT_EQ(s.state().Bonus, 1);
  EXPECT_EQ(s.state().Emoc, "Хорошее");
  s.host.advance(3500);
  ASSERT_EQ(s.topDialog(), nullptr);

  ASSERT_TRUE(s.host.click(s.main().Panel12));
  EXPECT_TRUE(bbs.Edit1.enabled());
  EXPECT_EQ(bbs.Edit1.color(), ui::colors::Window);
  EXPECT_EQ(bbs.Button1.caption(), "Создать свою");
  ASSERT_TRUE(s.host.focus(bbs.Edit1));
  // The field already holds "My_BBS", so typing 2 makes the new name "My_BBS2".
  ASSERT_TRUE(s.host.type("2"));
  ASSERT_TRUE(s.host.click(bbs.Button1));
  EXPECT_EQ(s.state().BBS, "My_BBS2");
  EXPECT_EQ(s.state().Bonus, 3);
}

TEST(VirusWindow, AnAttackDuringACallStopsTheDiallingAndLeavesHangup) {
  Scenario s;
  testing_support::openBbs(s, "2400bit", testing_support::Clock::Running);
  game::BbsWindow& bbs = bbsWindow(s);
  testing_support::seedCall(s, testing_support::LineKind::Free);
  ASSERT_TRUE(s.host.click(bbs.Button2));
  attackNextHour(s);
  // No seed is set for this draw, as nothing below depends on what the virus destroys.
  ASSERT_TRUE(s.host.click(button(s, "Button1")));
  s.host.advance(3500);
  // The BBS window is on top again once the virus is gone, but its dialling timer stays off, and
  // `Button4` must still close it.
  ASSERT_EQ(s.topDialog(), &bbs);
  EXPECT_FALSE(bbs.Timer1.enabled());
  EXPECT_EQ(bbs.caption(), "Работа с BBS");
  EXPECT_TRUE(bbs.Panel2.visible());
  ASSERT_TRUE(s.host.click(bbs.Button4));
  EXPECT_EQ(s.topDialog(), nullptr);
}

}  // namespace
