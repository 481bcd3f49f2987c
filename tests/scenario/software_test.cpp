// The software window: installations with their gauge, and the antivirus scan.
#include <gtest/gtest.h>

#include "computer/software_window.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Works the software window on the virtual clock: installing programs, scanning for viruses, and
// what is held off while the window is up. The two helpers fetch the window as its real type and
// give the player a machine, so that a test can go straight to opening it with Panel10. An
// installation or a scan starts with a click and then moves only as the host's time advances, so
// the tests step the time by hand and check which buttons answer before, during and after.
game::SoftwareWindow& software(Scenario& s) {
  return static_cast<game::SoftwareWindow&>(s.form("Form4"));
}

// Writes the parts straight into the state instead of buying them in the shop, and so spends no
// money or hours. Call it before opening the window.
void giveMachine(Scenario& s) {
  s.host.run([&] {
    s.state().Computer = "386DX-40";
    s.state().Memory = "4Mb";
    s.state().HDD = "210Mb";
  });
}

TEST(Software, AnInstallationRunsItsGaugeWhileTheWindowIgnoresButtons) {
  Scenario s;
  s.enterName("Вася");
  giveMachine(s);
  ASSERT_TRUE(s.host.click(s.main().Panel10));
  auto& w = software(s);
  ASSERT_EQ(s.topDialog(), &w);
  EXPECT_EQ(w.outerWidth(), 327);
  EXPECT_EQ(w.outerHeight(), 262);
  ASSERT_TRUE(s.host.click(w.Button1));
  EXPECT_EQ(s.state().Systema, "Windows 3.11");
  EXPECT_EQ(s.state().Bonus, 1) << "the points come before the gauge";
  EXPECT_EQ(s.main().Lab_Systema.text(), "Win 3.11");
  EXPECT_EQ(w.Label4.text(), "Windows 3.11");
  EXPECT_FALSE(w.Button1.enabled());
  EXPECT_FALSE(w.Label3.visible());
  EXPECT_TRUE(w.Label6.visible());
  EXPECT_FALSE(s.host.tryClick(w.Button9)) << "no way out while installing";
  // With these 15 points the same button installs Pascal further down, so the refusal here is due
  // to the running gauge alone.
  s.host.run([&] { s.state().Bonus = 15; });
  s.host.click(w.Button5);
  EXPECT_EQ(s.state().Language, "Пока нет") << "ignored while busy";
  // The very first tick of the program's run comes after a second, then every 20 ms.
  s.host.advance(999);
  EXPECT_EQ(w.Gauge1.progress(), 0);
  s.host.advance(1);
  EXPECT_EQ(w.Gauge1.progress(), 1);
  // The tick at 1000 ms made it 1; 98 more at 20 ms each make 99, and the next one fills the
  // gauge.
  s.host.advance(20 * 98);
  EXPECT_EQ(w.Gauge1.progress(), 99);
  s.host.advance(20);
  EXPECT_EQ(w.Gauge1.progress(), 100);
  EXPECT_TRUE(w.Label3.visible());
  EXPECT_EQ(w.Label3.text(), "  Вы установили на свой комп Windows 3.11");
  EXPECT_TRUE(w.Button9.enabled());
  ASSERT_TRUE(s.host.click(w.Button5));
  EXPECT_EQ(s.main().Lab_Language.text(), "Pascal");
  // The second installation has no opening second to wait for: 100 ticks of 20 ms carry its gauge
  // to the end, and only then does Button9 let the player out.
  s.host.advance(20 * 100);
  ASSERT_TRUE(s.host.click(w.Button9));
  EXPECT_EQ(s.topDialog(), nullptr);
  // The message of the last installation does not stay for the next visit.
  EXPECT_EQ(w.Label3.text(), "Что вы хотите поставить на свой компьютер ?");
}

// Even a refused scan sets the idle hours back to 0, after five hours before the window and three
// more with it open.
TEST(Software, NoAntivirusNoScan) {
  Scenario s;
  s.enterName("Вася");
  s.hours(5);
  s.host.click(s.main().Panel10);
  s.hours(3);
  auto& w = software(s);
  ASSERT_TRUE(s.host.click(w.Button11));
  EXPECT_EQ(w.Label3.text(), "              Дык нет у вас антивируса !");
  EXPECT_FALSE(w.Panel1.visible());
  EXPECT_EQ(s.state().Idle_Hours, 0);
}

TEST(Software, AScanFindsVirusesOrNoneAndCanBeLeftMidway) {
  // Seeds chosen by the generator's own draws: one finds viruses, one finds none.
  std::uint64_t withViruses = 0, clean = 0;
  // Looks for the first seed of each kind. Seeds start at 1 so that 0 can mean "not found yet",
  // and a bucket once filled is not overwritten.
  for (std::uint64_t seed = 1; (!withViruses || !clean) && seed < 500; ++seed) {
    core::Random r(seed);  // the scan re-seeds with the scenario's seed before it draws
    // One of the four possible draws, the 1, means viruses; 0, 2 and 3 mean none. This must stay
    // in step with the first draw of the scan, or the two seeds land in the wrong branches below.
    std::uint64_t& bucket = r.below(4) == 1 ? withViruses : clean;
    if (!bucket) bucket = seed;
  }
  for (std::uint64_t seed : {withViruses, clean}) {
    Scenario s(seed);
    s.enterName("Вася");
    giveMachine(s);
    s.host.run([&] {
      s.state().Anti_Virus = "Хакерский";
      s.state().Virus_Odds = 690;
    });
    s.host.click(s.main().Panel10);
    auto& w = software(s);
    ASSERT_TRUE(s.host.click(w.Button11));
    EXPECT_TRUE(w.Panel1.visible());
    EXPECT_TRUE(w.Animate1.active());
    EXPECT_FALSE(w.Button9.enabled());
    s.host.click(w.Button1);
    EXPECT_EQ(s.state().Systema, "Пока нет") << "install buttons ignored during a scan";
    // The first tick comes after a full second, and 16 more at 30 ms bring the scan to its end at
    // 1480 ms.
    s.host.advance(1000 + 30 * 16);
    EXPECT_FALSE(w.Panel1.visible() && w.ProgressBar1.visible() && w.ProgressBar1.position() < 100);
    EXPECT_EQ(w.Label7.text(), "Поиск завершен");
    EXPECT_EQ(w.Animate1.startFrame(), 23);
    EXPECT_FALSE(w.Button9.enabled()) << "results stay until Выйти";
    if (seed == withViruses) {
      EXPECT_GT(s.state().Bonus, 0);
      EXPECT_EQ(s.state().Virus_Odds, 720);
      // The points start at 0 here and each virus gives one, so Bonus doubles as the number found,
      // and the wording of Label9 follows it.
      EXPECT_EQ(w.Label8.text(), "Вирусов найдено - " + std::to_string(s.state().Bonus));
      EXPECT_EQ(w.Label9.text(), s.state().Bonus > 1 ? "Вирусы уничтожены" : "Вирус уничтожен");
    } else {
      EXPECT_EQ(s.state().Bonus, 0);
      EXPECT_EQ(w.Label8.text(), "Вирусов не найдено");
      EXPECT_FALSE(w.Label9.visible());
    }
    ASSERT_TRUE(s.host.click(w.Button10));
    EXPECT_FALSE(w.Panel1.visible());
    EXPECT_TRUE(w.Button9.enabled());
    // A second scan, left midway, gives nothing.
    const int bonus = s.state().Bonus;
    s.host.click(w.Button11);
    s.host.advance(30 * 5);
    s.host.click(w.Button10);
    // Far longer than the whole first scan took, so a scan still running behind the closed panel
    // would have finished and could have paid.
    s.host.advance(3000);
    EXPECT_EQ(s.state().Bonus, bonus);
  }
}

// The window stays open through all 300 hours and nothing is installed meanwhile, so an antivirus
// lost at any hour would still be missing at the single check at the end.
TEST(Software, NoRandomVirusAttackAndNoAntivirusLossWhileTheWindowIsUp) {
  Scenario s;
  s.enterName("Вася");
  giveMachine(s);
  s.host.run([&] {
    s.state().Anti_Virus = "1.1.1998";
    s.state().Virus_Odds = 5;
    s.state().Live_Mode = false;
  });
  s.host.click(s.main().Panel10);
  s.hours(300);
  EXPECT_EQ(s.state().Anti_Virus, "1.1.1998");
}

}  // namespace
