// The redraw of every window after a load.
#include <gtest/gtest.h>

#include "computer/shop_window.h"
#include "computer/software_window.h"
#include "main/main_rules.h"
#include "main/main_window.h"
#include "main/promotion_dialog.h"
#include "save/save_window.h"
#include "save_support.h"
#include "support/scenario.h"
#include "work/bbs_window.h"
#include "work/jobs_window.h"

namespace {

using testing_support::Scenario;

game::ShopWindow& shop(Scenario& s) {
  return static_cast<game::ShopWindow&>(s.form("Form3"));
}
game::SoftwareWindow& software(Scenario& s) {
  return static_cast<game::SoftwareWindow&>(s.form("Form4"));
}
game::JobsWindow& jobs(Scenario& s) {
  return static_cast<game::JobsWindow&>(s.form("Form6"));
}
game::PromotionDialog& promotion(Scenario& s) {
  return static_cast<game::PromotionDialog&>(s.form("Form17"));
}

std::vector<bool> enabled(const std::vector<ui::Button*>& buttons) {
  std::vector<bool> out;
  for (ui::Button* b : buttons)
    out.push_back(b->enabled());
  return out;
}
std::vector<bool> shopButtons(Scenario& s) {
  auto& w = shop(s);
  return enabled({&w.Button2, &w.Button3, &w.Button4, &w.Button5, &w.Button6, &w.Button7});
}
std::vector<bool> installButtons(Scenario& s) {
  auto& w = software(s);
  return enabled({&w.Button1, &w.Button2, &w.Button3, &w.Button4, &w.Button5, &w.Button6,
                  &w.Button7, &w.Button8});
}
std::vector<bool> jobButtons(Scenario& s) {
  auto& w = jobs(s);
  return enabled({&w.Button2, &w.Button3, &w.Button4, &w.Button5, &w.Button6});
}

// Loads a game through the menu, from a file our own save wrote.
void load(Scenario& s, const core::GameState& game, const save::MenuMarks& marks) {
  save_testing::ScratchFolder dir;
  const std::string path = dir.file("partie.sav");
  save_testing::writeBytes(path, save::encodeFile(game, marks).bytes);
  s.host.answerOpenFile(path);
  ASSERT_TRUE(s.host.menu(s.main().N3));
  ASSERT_EQ(s.main().Lab_Mes1.text(), "Игра, сохраненная игроком");
}

// The redraw's rules for texts no game holds: the loader refuses such a file, so the state is
// set by hand and redrawn as a load would.
void loadOrRedraw(Scenario& s, const core::GameState& game, const save::MenuMarks& marks) {
  if (save::decodeFile(save::encodeFile(game, marks).bytes, {}).refusal == save::Refusal::None) {
    load(s, game, marks);
    return;
  }
  s.state() = game;
  static_cast<game::SaveLoadWindow&>(s.form("Form16")).VisualRestore();
}

TEST(Restore, ALateGameRedrawsEveryWindow) {
  Scenario s;
  s.enterName("Петя");
  s.audio.clear();
  load(s, save_testing::lateGame(), save_testing::lateMarks());
  auto& m = s.main();

  const std::pair<ui::Label*, const char*> readouts[] = {
      {&m.Lab_Money, "-15$"},          {&m.Lab_Status, "Хакер"},
      {&m.Lab_Bonus, "204"},           {&m.Lab_Emoc, "Плохое"},
      {&m.Lab_Computer, "Pentium"},    {&m.Lab_Memory, "64Mb"},
      {&m.Lab_HDD, "2,5Gb"},           {&m.Lab_Modem, "28800bit"},
      {&m.Lab_CD_ROM, "16xSpeed"},     {&m.Lab_SB, "Есть"},
      {&m.Lab_Systema, "OS/2 5.0"},    {&m.Lab_Anti_Virus, "Хакерский"},
      {&m.Lab_Language, "Delphi 3.0"}, {&m.Lab_BBS, "Ёжик BBS"},
      {&m.Lab_Soft, "1834Mb"},         {&m.Lab_Work, "Сисадмин /40$ в день"}};
  for (const auto& [label, text] : readouts)
    EXPECT_EQ(label->text(), text) << label->name();
  EXPECT_EQ(m.Lab_Anti_Virus.left(), 120);
  EXPECT_EQ(m.caption(), "Хакер Вася Пупкин №1");

  EXPECT_EQ(shopButtons(s), std::vector<bool>(6, false));
  EXPECT_EQ(installButtons(s), std::vector<bool>(8, false));
  EXPECT_EQ(software(s).Label4.text(), "OS/2 5.0 Warp");
  EXPECT_EQ(software(s).Label5.text(), "Delphi 3.0");
  EXPECT_EQ(s.host.beeps(), 1);  // OS/2 installed
  EXPECT_EQ(jobButtons(s), std::vector<bool>(5, true));
  auto& bbs = static_cast<game::BbsWindow&>(*s.app.findForm("Form7"));
  EXPECT_EQ(bbs.Edit1.text(), "Ёжик BBS");
  EXPECT_FALSE(bbs.Edit1.enabled());
  EXPECT_EQ(bbs.Button1.caption(), "Снести BBS");

  auto& p = promotion(s);
  EXPECT_EQ(p.caption(), "Вы прошли игру !");
  EXPECT_EQ(p.outerWidth(), 286);
  EXPECT_EQ(p.Panel1.width(), 267);
  EXPECT_FALSE(p.Label4.visible());
  EXPECT_EQ(p.Button1.left(), 54);
  EXPECT_EQ(p.Button2.left(), 150);
  EXPECT_TRUE(p.Button2.visible());
  EXPECT_EQ(p.Label2.text(), "Вы достигли секретного");
  EXPECT_EQ(p.Label3.text(), "статуса спец хакера и вас");
  EXPECT_EQ(p.Label5.text(), "пригласили на работу в ФБР !");
  EXPECT_TRUE(p.finalForm());
  EXPECT_EQ(s.state().Status, "Хакер");  // the restore promotes nobody

  // Sounds off: no click; music off: both tunes stop.
  EXPECT_EQ(s.audio.count("effect:click.wav"), 0);
  EXPECT_EQ(s.audio.count("stop:Music1"), 1);
  EXPECT_EQ(s.audio.count("stop:Music2"), 1);
  EXPECT_EQ(s.audio.count("play:Music1") + s.audio.count("play:Music2"), 0);
}

TEST(Restore, AnOrdinaryGameAfterTheFinalFormGetsTheNormalFormBack) {
  Scenario s;
  s.enterName("Петя");
  load(s, save_testing::lateGame(), save_testing::lateMarks());
  ASSERT_TRUE(promotion(s).finalForm());

  core::GameState hacker150 = save_testing::lateGame();
  hacker150.Bonus = 150;  // a "Хакер" short of 200 matches neither form
  load(s, hacker150, {});
  EXPECT_TRUE(promotion(s).finalForm());

  load(s, core::GameState{}, {});
  auto& p = promotion(s);
  EXPECT_EQ(p.caption(), "Повышение статуса");
  EXPECT_EQ(p.outerWidth(), 262);
  EXPECT_EQ(p.Panel1.width(), 243);
  EXPECT_TRUE(p.Label4.visible());
  EXPECT_EQ(p.Button1.left(), 86);
  EXPECT_FALSE(p.Button2.visible());
  EXPECT_EQ(p.Label2.text(), "Вас повысили в статусе");
  EXPECT_EQ(p.Label3.text(), "Теперь вы -");
  EXPECT_EQ(p.Label5.text(), "Так держать !");
  // A fresh game opens every shop button and the first job only.
  EXPECT_EQ(shopButtons(s), std::vector<bool>(6, true));
  EXPECT_EQ(installButtons(s), std::vector<bool>(8, true));
  EXPECT_EQ(software(s).Label4.text(), "Отсутствует");
  EXPECT_EQ(software(s).Label5.text(), "Отсутствует");
  EXPECT_EQ(jobButtons(s), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(s.main().Lab_Soft.text(), "Пока нет");
  EXPECT_EQ(s.main().Lab_Work.text(), "Безработный /0$ в день");
}

// One field changed from a plain game, then the redraw: what each read-out and button shows.
TEST(Restore, EachRuleOfTheRedraw) {
  using Set = void (*)(core::GameState&);
  using Check = void (*)(Scenario&);
  const struct {
    const char* what;
    Set set;
    Check check;
  } cases[] = {
      {"Windows 3.11", [](core::GameState& g) { g.Systema = "Windows 3.11"; },
       [](Scenario& s) {
         EXPECT_EQ(s.main().Lab_Systema.text(), "Win 3.11");
         EXPECT_EQ(installButtons(s),
                   (std::vector<bool>{false, true, true, true, true, true, true, true}));
         EXPECT_EQ(software(s).Label4.text(), "Windows 3.11");
       }},
      {"Windows 95", [](core::GameState& g) { g.Systema = "Windows 95"; },
       [](Scenario& s) { EXPECT_EQ(s.main().Lab_Systema.text(), "Win 95"); }},
      {"Windows NT", [](core::GameState& g) { g.Systema = "Windows NT"; },
       [](Scenario& s) {
         EXPECT_EQ(s.main().Lab_Systema.text(), "Win NT");
         EXPECT_EQ(installButtons(s),
                   (std::vector<bool>{false, false, false, true, true, true, true, true}));
         EXPECT_EQ(s.host.beeps(), 0);
       }},
      {"Pascal", [](core::GameState& g) { g.Language = "Pascal"; },
       [](Scenario& s) {
         EXPECT_EQ(s.main().Lab_Language.text(), "Pascal");
         EXPECT_EQ(installButtons(s),
                   (std::vector<bool>{true, true, true, true, false, true, true, true}));
         EXPECT_EQ(software(s).Label5.text(), "Pascal");
       }},
      {"Assembler", [](core::GameState& g) { g.Language = "Assembler"; },
       [](Scenario& s) {
         EXPECT_EQ(s.main().Lab_Language.text(), "ASM");
         EXPECT_EQ(installButtons(s),
                   (std::vector<bool>{true, true, true, true, false, false, true, true}));
       }},
      {"Visual Basic", [](core::GameState& g) { g.Language = "Visual Basic"; },
       [](Scenario& s) {
         EXPECT_EQ(s.main().Lab_Language.text(), "VB");
         EXPECT_EQ(installButtons(s),
                   (std::vector<bool>{true, true, true, true, false, false, false, true}));
       }},
      {"Soft", [](core::GameState& g) { g.Soft = 12; },
       [](Scenario& s) { EXPECT_EQ(s.main().Lab_Soft.text(), "12Mb"); }},
      {"dated antivirus", [](core::GameState& g) { g.Anti_Virus = "3.2.1998"; },
       [](Scenario& s) {
         EXPECT_EQ(s.main().Lab_Anti_Virus.text(), "3.2.1998");
         EXPECT_NE(s.main().Lab_Anti_Virus.left(), 120);
       }},
      {"top computer", [](core::GameState& g) { g.Computer = "Pentium"; },
       [](Scenario& s) {
         EXPECT_EQ(shopButtons(s), (std::vector<bool>{false, true, true, true, true, true}));
       }},
      {"top sound card", [](core::GameState& g) { g.SB = "Есть"; },
       [](Scenario& s) {
         EXPECT_EQ(shopButtons(s), (std::vector<bool>{true, true, true, true, true, false}));
       }},
      {"mid memory", [](core::GameState& g) { g.Memory = "32Mb"; },
       [](Scenario& s) { EXPECT_EQ(shopButtons(s), std::vector<bool>(6, true)); }},
      {"anonymous", [](core::GameState& g) { g.Your_Name = "Анонимный"; },
       [](Scenario& s) { EXPECT_EQ(s.main().caption(), "Чайник Анонимный"); }},
      {"unknown job", [](core::GameState& g) { g.Work = "Космонавт"; },
       [](Scenario& s) { EXPECT_EQ(s.main().Lab_Work.text(), "Безработный /0$ в день"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    s.enterName("Петя");
    load(s, core::GameState{}, {});  // the plain game first: known windows
    core::GameState g;
    g.Your_Name = "Петя";
    c.set(g);
    loadOrRedraw(s, g, {});
    c.check(s);
  }
}

TEST(Restore, TheJobReadoutAndTheJobButtonsByRank) {
  const std::pair<const char*, const char*> work[] = {
      {"Безработный", "Безработный /0$ в день"}, {"Дворник", "Дворник /10$ в день"},
      {"Слесарь", "Слесарь /20$ в день"},        {"Программист", "Программист /30$ в день"},
      {"Сисадмин", "Сисадмин /40$ в день"},      {"Крутой хакер", "Крутой хакер /70$ в день"}};
  for (const auto& [job, text] : work)
    EXPECT_EQ(game::main_rules::workReadout(job), std::optional<std::string>(text));
  EXPECT_FALSE(game::main_rules::workReadout("Космонавт"));

  const std::pair<const char*, int> ranks[] = {{"Чайник", 1},   {"Юзер", 2},  {"Программист", 3},
                                               {"Сисадмин", 4}, {"Хакер", 5}, {"Агент ФБР", 5},
                                               {"Кто-то", 0}};
  Scenario s;
  s.enterName("Петя");
  for (const auto& [rank, open] : ranks) {
    core::GameState g;
    g.Status = rank;
    loadOrRedraw(s, g, {});
    std::vector<bool> want(5, false);
    for (int i = 0; i < open; ++i)
      want[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(jobButtons(s), want) << rank;
  }
}

TEST(Restore, TheTuneFollowsTheLoadedCaption) {
  Scenario s;
  s.enterName("Петя");
  s.audio.clear();
  load(s, core::GameState{}, save::MenuMarks{true, true, false, "Музон №2"});
  EXPECT_EQ(s.audio.events(),
            (std::vector<std::string>{"effect:click.wav", "stop:Music1", "play:Music2"}));
  s.audio.clear();
  load(s, core::GameState{}, save::MenuMarks{});
  EXPECT_EQ(s.audio.events(),
            (std::vector<std::string>{"effect:click.wav", "stop:Music2", "play:Music1"}));
}

TEST(Restore, TheNameCaptionAloneAndWhatTheStatusCaptionMakesOfIt) {
  Scenario s;
  s.enterName("Петя");
  s.state().Your_Name = "Анонимный";
  s.main().showNameCaption();
  EXPECT_EQ(s.main().caption(), "Анонимный байтолов");
  s.state().Your_Name = "Петя";
  s.main().showNameCaption();
  EXPECT_EQ(s.main().caption(), "Байтолов Петя");
  s.main().showStatusCaption();
  EXPECT_EQ(s.main().caption(), "Чайник Петя");
}

}  // namespace
