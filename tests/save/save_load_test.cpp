// Saving and loading from the menus, on the virtual host.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "save/save_window.h"
#include "save_support.h"
#include "support/scenario.h"

namespace {

using save_testing::readBytes;
using save_testing::ScratchFolder;
using testing_support::Scenario;

// The host logs dialogs as one string, so the tests compare this text exactly, for the save and
// the open dialog alike: "save:tylvaren:" + filter + ":" + folder, or "open:" + filter + ":" +
// folder.
const std::string kFilter = "Файл игры Байтолов|*.sav";

// The cast is unchecked, so the form called "Form16" has to be a SaveLoadWindow. The tests come
// here to swap the file system that the window saves and loads through.
game::SaveLoadWindow& form16(Scenario& s) {
  return static_cast<game::SaveLoadWindow&>(s.form("Form16"));
}

using Lines = std::pair<std::string, std::string>;

// Both message labels as one pair, so that a test can compare the two halves of a message in a
// single check.
Lines message(Scenario& s) {
  return {s.main().Lab_Mes1.text(), s.main().Lab_Mes2.text()};
}

// The fields the file holds, as its lines.
std::vector<std::string> fileFields(Scenario& s) {
  return save::formatLines(s.state(), s.main().menuMarks());
}

// A game a few hours in, with something bought and the settings moved.
void playABit(Scenario& s) {
  s.enterName("Вася");
  // The clock starts at 0, so this leaves Total_Hours at 30: day 2 of the game, 6:00.
  s.hours(30);
  // Written straight into the state, without a purchase. Later tests look for these two values:
  // "240$" after a redraw, and the computer that survives a load with edited money.
  s.state().Money = 240;
  s.state().Computer = "486DX-66";
  s.host.menu(s.main().N15);  // second tune
  s.host.menu(s.main().N17);  // automatic budget
}

// One file system object watches a save from the main menu and then a load from the popup menu, so
// a clock left running during either would be noticed. The file's bytes, the dialog's parameters
// and the message are checked on the way.
TEST(SaveLoad, SaveWritesTheFileWithTheClockStoppedAndSaysSo) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  // Watches the clock while the file is written.
  struct Watch : save_testing::FailingFileSystem {
    // Failing call number 0 never comes, because the counter is already 1 at the first call. The
    // base class therefore passes everything on to the real file system, and this struct merely
    // looks on.
    explicit Watch(game::MainWindow& m) : FailingFileSystem(0, false), main(m) {}
    game::MainWindow& main;
    bool clockRan = false;
    ssize_t write(int fd, const void* d, std::size_t n) override {
      // The flag sticks: one write made while the timer is enabled keeps it true, whatever the
      // later writes see.
      clockRan = clockRan || main.Timer1.enabled();
      return FailingFileSystem::write(fd, d, n);
    }
    // Reads are watched too, since the same object stays installed for the load further down.
    ssize_t read(int fd, void* d, std::size_t n) override {
      clockRan = clockRan || main.Timer1.enabled();
      return FailingFileSystem::read(fd, d, n);
    }
  } watch(s.main());
  form16(s).setFileSystem(watch);

  // The answer has to be queued before the menu click, because the dialog opens and closes inside
  // that click. The name has no extension, and the file is looked for as "partie.sav".
  s.host.answerSaveFile(dir.file("partie"));
  // Encoded before the save, because the success message then changes Mes_Shown and Mes_Time,
  // which are both in the file. Encoding afterwards would describe a different state from the one
  // written.
  const std::string expected = save::encodeFile(s.state(), s.main().menuMarks()).bytes;
  ASSERT_TRUE(s.host.menu(s.main().N2));
  EXPECT_FALSE(watch.clockRan);
  EXPECT_TRUE(s.main().Timer1.enabled());
  // "tylvaren" is the name the dialog suggests. Nothing follows the last colon, as no file has
  // been chosen yet and there is no folder to start in.
  EXPECT_EQ(s.host.fileDialogs(), std::vector<std::string>{"save:tylvaren:" + kFilter + ":"});
  EXPECT_EQ(readBytes(dir.file("partie.sav")), expected);
  EXPECT_EQ(message(s), (Lines{"Вам повезло - игра ", "вроде записалась :)"}));
  EXPECT_TRUE(s.state().Mes_Shown);
  // Mes_Time holds the hour of the post, from which the message's ten hours are counted.
  EXPECT_EQ(s.state().Mes_Time, s.state().Total_Hours);

  // The next dialog, the popup menu's load this time, opens where the last file went.
  s.host.answerOpenFile(dir.file("partie.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N21));
  EXPECT_EQ(s.host.fileDialogs().back(), "open:" + kFilter + ":" + dir.path());
  EXPECT_EQ(s.main().Lab_Mes1.text(), "Игра, сохраненная игроком");
  // The flag is not reset after the save, so this check covers both operations.
  EXPECT_FALSE(watch.clockRan);
  EXPECT_TRUE(s.main().Timer1.enabled());
}

// The extension is added unless the name already ends in it, in upper, lower or mixed case.
// Another extension is kept and followed by the new one, a dot in a folder's name does not count,
// and a trailing dot stays, which gives "partie..sav".
TEST(SaveLoad, TheExtensionRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"/d/partie", "/d/partie.sav"},     {"/d/partie.txt", "/d/partie.txt.sav"},
      {"/d/partie.sav", "/d/partie.sav"}, {"/d/partie.SaV", "/d/partie.SaV"},
      {"/d.x/partie", "/d.x/partie.sav"}, {"partie.", "partie..sav"}};
  for (const auto& [chosen, written] : cases)
    EXPECT_EQ(game::withSaveExtension(chosen), written) << chosen;
}

// Saves at hour 30, changes the game and both menu settings, then loads. Everything in the file
// has to come back, apart from the idle hours, which the redraw clears.
TEST(SaveLoad, ALoadBringsBackTheSavedGameAndItsMenuSettings) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  s.host.answerSaveFile(dir.file("partie.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N20));
  // Taken after the save, so the message fields already show the save's own message at hour 30.
  // The load posts its message at the restored hour 30 as well, which is why these fields match
  // below without being patched.
  const auto saved = fileFields(s);
  const int savedHours = s.state().Total_Hours;

  // The clock moves on to hour 35, so finding Mes_Time at 30 later shows that the hour was
  // restored before the load's message was posted.
  s.hours(5);
  s.state().Money = 5;
  // A second click on each item takes the settings away from the saved ones. Without it the
  // caption and check mark below would be right even if the load ignored them.
  s.host.menu(s.main().N15);
  s.host.menu(s.main().N17);
  s.host.answerOpenFile(dir.file("partie.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N3));

  auto loaded = fileFields(s);
  // The load's own message replaces the saved message fields; the redraw zeroes idle hours.
  EXPECT_EQ(s.state().Mes_Time, savedHours);
  EXPECT_TRUE(s.state().Mes_Shown);
  EXPECT_EQ(s.state().Idle_Hours, 0);
  loaded[6] = saved[6];
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(s.main().N15.caption(), "Музон №2");
  EXPECT_TRUE(s.main().N17.checked());
  EXPECT_EQ(message(s), (Lines{"Игра, сохраненная игроком", "успешно восстановлена :)"}));
  EXPECT_TRUE(s.main().Timer1.enabled());
  // A refused load beeps once, a good one stays silent.
  EXPECT_EQ(s.host.beeps(), 0);
}

// A file that is well formed but has its money changed is still loaded, unlike the damaged ones in
// the next test. The player loses the money and the points and reads a reproach in place of the
// success message.
TEST(SaveLoad, EditedMoneyIsCaughtAndCostsMoneyAndPoints) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  // A value above 0, so that the 0 after the load shows points being taken away.
  s.state().Bonus = 17;
  s.host.answerSaveFile(dir.file("partie.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N2));
  auto lines = save_testing::splitLines(readBytes(dir.file("partie.sav")));
  lines[27] = "100000";
  save_testing::writeBytes(dir.file("partie.sav"), save_testing::joinLines(lines));

  s.host.answerOpenFile(dir.file("partie.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N3));
  EXPECT_EQ(s.state().Money, 0);
  EXPECT_EQ(s.state().Bonus, 0);
  EXPECT_EQ(s.state().Computer, "486DX-66");  // everything else stays loaded
  EXPECT_EQ(message(s), (Lines{"А вот жульничать нехорошо !", "Глянь скока у тебя денег :)"}));
  EXPECT_EQ(s.main().Lab_Money.text(), "0$");
}

// Five files, each wrong in its own way, go through the same load. The game must keep its fields
// and menu settings, show the right message, beep once and go on ticking.
TEST(SaveLoad, ARefusedFileChangesNothingAndTheClockRunsOn) {
  ScratchFolder dir;
  const std::string good =
      save::encodeFile(save_testing::lateGame(), save_testing::lateMarks()).bytes;
  // The box column tells the two kinds of refusal apart: a foreign file or an old version gets the
  // two message lines alone, while a file of this version with damage inside also opens a message
  // box with the details.
  const struct {
    const char* what;
    std::string bytes;
    std::pair<std::string, std::string> message;
    bool box;
  } cases[] = {
      {"foreign",
       "MZ\x90\x00 not a game",
       {"Файл записи испорчен !", "Сохраните заново игру"},
       false},
      {"old version",
       "Tylvaren Ver1.0\r\n60\r\n",
       {"Файл записи неверный !", "Он относится к версии 1.0"},
       false},
      {"truncated",
       good.substr(0, good.size() / 2),
       {"Файл записи испорчен !", "Сохраните заново игру"},
       true},
      {"bad number",
       save_testing::joinLines([&] {
         auto l = save_testing::splitLines(good);
         l[20] = "четырнадцать";
         return l;
       }()),
       {"Файл записи испорчен !", "Сохраните заново игру"},
       true},
      {"hour no game reaches",
       save_testing::joinLines([&] {
         auto l = save_testing::splitLines(good);
         l[23] = "1000000315";
         return l;
       }()),
       {"Файл записи испорчен !", "Сохраните заново игру"},
       true},
  };
  for (const auto& c : cases) {
    // A new game for each file, so the counts of beeps and boxes start from 0 and no earlier
    // message is left over.
    Scenario s;
    playABit(s);
    const std::string path = dir.file(std::string(c.what) + ".sav");
    save_testing::writeBytes(path, c.bytes);
    s.state().Idle_Hours = 9;
    const auto before = fileFields(s);
    const auto tune = s.main().N15.caption();
    // A text no redraw would write: seeing "240$" afterwards means that the label really was drawn
    // again.
    s.main().Lab_Money.setText("stale");
    // Drops the sounds of playABit, so that the first event checked below belongs to the load.
    s.audio.clear();
    s.host.answerOpenFile(path);
    ASSERT_TRUE(s.host.menu(s.main().N21)) << c.what;
    // The redraw runs all the same, over the game as it was.
    EXPECT_EQ(s.state().Idle_Hours, 0) << c.what;
    EXPECT_EQ(s.audio.events().front(), "effect:click.wav") << c.what;
    EXPECT_EQ(s.main().Lab_Money.text(), "240$") << c.what;
    EXPECT_EQ(s.host.beeps(), 1) << c.what;
    EXPECT_EQ(message(s), c.message) << c.what;
    EXPECT_EQ(s.host.messageBoxes().size(), c.box ? 1u : 0u) << c.what;
    if (std::string(c.what) == "hour no game reaches") {
      EXPECT_NE(s.host.messageBoxes()[0].text.find(
                    "строка 24 (час): число должно быть от 0 до 23, а стоит 1000000315."),
                std::string::npos)
          << s.host.messageBoxes()[0].text;
    }
    auto after = fileFields(s);
    // These are line numbers of the file, counted from 1, hence the line - 1 for the index. The
    // remaining lines, menu marks included, have to match exactly.
    for (int line : {7, 19, 20}) {  // idle hours (the redraw), the message's own fields
      after[static_cast<std::size_t>(line - 1)] = before[static_cast<std::size_t>(line - 1)];
    }
    EXPECT_EQ(after, before) << c.what;
    EXPECT_EQ(s.main().N15.caption(), tune);
    EXPECT_TRUE(s.main().Timer1.enabled()) << c.what;
    // An enabled timer alone does not show that hours pass, so two more are played and counted.
    const int hours = s.state().Total_Hours;
    s.hours(2);
    EXPECT_EQ(s.state().Total_Hours, hours + 2) << c.what;
  }
}

// The disk is full from the first write on. The box must name the step, the reason and the path,
// the message panel must stay as it was, and the earlier file must keep its contents.
TEST(SaveLoad, AFailedWriteSaysWhyAndKeepsThePreviousFile) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  const std::string path = dir.file("partie.sav");
  save_testing::writeBytes(path, "the previous game");
  struct FullDisk : save_testing::FailingFileSystem {
    FullDisk() : FailingFileSystem(0, false) {}
    // This override takes the place of the counting one, so each write fails while the other
    // operations reach the real file system.
    ssize_t write(int, const void*, std::size_t) override {
      // The caller learns the reason from errno, as after a real system call, and the box text
      // checked below is derived from it.
      errno = ENOSPC;
      return -1;
    }
  } full;
  form16(s).setFileSystem(full);
  s.host.answerSaveFile(path);
  const auto before = message(s);
  ASSERT_TRUE(s.host.menu(s.main().N2));
  ASSERT_EQ(s.host.messageBoxes().size(), 1u);
  EXPECT_NE(s.host.messageBoxes()[0].text.find("запись: на диске не осталось места"),
            std::string::npos)
      << s.host.messageBoxes()[0].text;
  EXPECT_NE(s.host.messageBoxes()[0].text.find(path), std::string::npos);
  EXPECT_EQ(s.host.messageBoxes()[0].title, "Байтолов");
  EXPECT_EQ(message(s), before);  // no word of success
  EXPECT_EQ(readBytes(path), "the previous game");
  // One entry means that no temporary file is left beside the old one.
  EXPECT_EQ(dir.entries().size(), 1u);
  EXPECT_TRUE(s.main().Timer1.enabled());
}

// Each operation of the write failing once, and failing from then on: the success message
// comes only with a whole new file, and otherwise the previous file stays as it was.
TEST(SaveLoad, NoWordOfSuccessUnlessTheFileReallyWasWritten) {
  for (bool fromThenOn : {false, true}) {
    // If the save makes fewer than n calls, or can do without the one that fails, it succeeds and
    // the success branch below applies. The checks therefore hold for any n, with no need to know
    // which operation the number hits.
    for (int n = 1; n <= 8; ++n) {
      SCOPED_TRACE("operation " + std::to_string(n) + (fromThenOn ? " on" : " once"));
      // Folder and game are new for each n, so neither a file nor a box from the turn before can
      // affect the result.
      ScratchFolder dir;
      Scenario s;
      playABit(s);
      const std::string path = dir.file("partie.sav");
      save_testing::writeBytes(path, "the previous game");
      save_testing::FailingFileSystem fs(n, fromThenOn, EIO);
      form16(s).setFileSystem(fs);
      s.host.answerSaveFile(path);
      // Encoded before the click, since a successful save changes the message fields.
      const std::string fresh = save::encodeFile(s.state(), s.main().menuMarks()).bytes;
      ASSERT_TRUE(s.host.menu(s.main().N2));
      const bool told = s.main().Lab_Mes2.text() == "вроде записалась :)";
      const bool boxed = !s.host.messageBoxes().empty();
      // Two bools that differ: the player gets either the success message or a box, never both and
      // never neither.
      EXPECT_NE(told, boxed);
      // Told of success: the new file whole. Otherwise the old one, or (a failure after the
      // new file took its place, which the box says) the new one whole.
      if (told) {
        EXPECT_EQ(readBytes(path), fresh);
      } else {
        // Half a file, or a mixture of old and new, matches neither string and fails here.
        EXPECT_TRUE(readBytes(path) == fresh || readBytes(path) == "the previous game");
      }
      EXPECT_TRUE(s.main().Timer1.enabled());
    }
  }
}

TEST(SaveLoad, ANameTheFileCannotHoldIsRefusedBeforeAnythingIsWritten) {
  ScratchFolder dir;
  Scenario s;
  s.enterName("Вася");
  // Put into the state directly, past the name entry. The last character is one the file's
  // encoding lacks.
  s.state().Your_Name = "Вася 😀";
  s.host.answerSaveFile(dir.file("partie"));
  ASSERT_TRUE(s.host.menu(s.main().N2));
  ASSERT_EQ(s.host.messageBoxes().size(), 1u);
  // The box names both the field and the character, so the player can tell what to change.
  EXPECT_NE(s.host.messageBoxes()[0].text.find("Имя игрока"), std::string::npos);
  EXPECT_NE(s.host.messageBoxes()[0].text.find("«😀»"), std::string::npos);
  // Neither "partie.sav" nor a temporary file is there.
  EXPECT_TRUE(dir.entries().empty());
}

// Save and load differ when cancelled: the save leaves even the idle hours alone, while the load
// still runs its redraw, with the click and the zeroed idle hours.
TEST(SaveLoad, CancelledDialogsChangeNothingButTheLoadStillRedraws) {
  Scenario s;
  playABit(s);
  s.state().Idle_Hours = 12;
  const auto before = message(s);
  ASSERT_TRUE(s.host.menu(s.main().N2));  // no answer scripted: cancelled
  EXPECT_EQ(message(s), before);
  // Still 12, so a cancelled save does no redraw.
  EXPECT_EQ(s.state().Idle_Hours, 12);
  s.audio.clear();
  ASSERT_TRUE(s.host.menu(s.main().N3));
  EXPECT_EQ(s.state().Idle_Hours, 0);
  EXPECT_EQ(s.audio.events().front(), "effect:click.wav");
  EXPECT_EQ(message(s), before);
  EXPECT_TRUE(s.main().Timer1.enabled());
  // Both dialogs did open, so the checks above are about cancelling and not about menu items that
  // did nothing.
  EXPECT_EQ(s.host.fileDialogs().size(), 2u);
}

TEST(SaveLoad, AnUnreadableFileIsReportedWithTheSystemsText) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  const auto before = fileFields(s);
  // The folder is empty, so opening this path fails with the system's "no such file".
  s.host.answerOpenFile(dir.file("gone.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N3));
  ASSERT_EQ(s.host.messageBoxes().size(), 1u);
  EXPECT_NE(s.host.messageBoxes()[0].text.find("открытие файла: такого файла нет"),
            std::string::npos)
      << s.host.messageBoxes()[0].text;
  auto after = fileFields(s);
  // The idle hours alone are put back here. The message fields are compared as they stand, unlike
  // in the test of refused files.
  after[6] = before[6];
  EXPECT_EQ(after, before);
}

// A load must undo the ending as well as the numbers: the lost flag goes, the clock starts and the
// panels take clicks again.
TEST(SaveLoad, LoadingOverALostGamePlaysTheLoadedOne) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  s.host.answerSaveFile(dir.file("partie.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N2));
  // Far below -100, the lowest balance that does not end the game, so the next hour ends it.
  s.state().Money = -500;
  s.hours(1);
  ASSERT_TRUE(s.main().gameOver());
  ASSERT_FALSE(s.main().Timer1.enabled());
  s.host.answerOpenFile(dir.file("partie.sav"));
  ASSERT_TRUE(s.host.menu(s.main().N3));
  EXPECT_FALSE(s.main().gameOver());
  EXPECT_TRUE(s.main().Timer1.enabled());
  EXPECT_TRUE(s.host.click(s.main().Panel14));
}

// In a lost game the clock stands: saving it, or a load cancelled or refused, leaves it so.
TEST(SaveLoad, SavingOrNotLoadingInALostGameLeavesItsClockStopped) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  s.state().Money = -500;
  s.hours(1);
  ASSERT_TRUE(s.main().gameOver());
  // The hour at which the game was lost. Each case below must still find it, although three more
  // hours are tried every time.
  const std::int32_t hour = s.state().Total_Hours;
  save_testing::writeBytes(dir.file("foreign.sav"), "not a game\r\n");
  // The item is held by reference, so its address can be compared with the window's own items in
  // the loop. An empty file stands for a cancelled dialog.
  const struct {
    const char* what;
    ui::MenuItem& item;
    std::optional<std::string> file;
  } cases[] = {{"save cancelled", s.main().N2, std::nullopt},
               {"saved", s.main().N20, dir.file("lost.sav")},
               {"load cancelled", s.main().N3, std::nullopt},
               {"load refused", s.main().N21, dir.file("foreign.sav")}};
  // The cases share one lost game and run in order, so a case that started the clock would show in
  // the later ones too.
  for (const auto& c : cases) {
    // Saving and loading take their answers from different calls, so the item decides which dialog
    // is scripted.
    if (&c.item == &s.main().N2 || &c.item == &s.main().N20) {
      s.host.answerSaveFile(c.file);
    } else {
      s.host.answerOpenFile(c.file);
    }
    ASSERT_TRUE(s.host.menu(c.item)) << c.what;
    EXPECT_FALSE(s.main().Timer1.enabled()) << c.what;
    s.hours(3);
    EXPECT_EQ(s.state().Total_Hours, hour) << c.what;
    EXPECT_TRUE(s.main().gameOver()) << c.what;
  }
}

// The game's message says that the save went well; its hint names the file it went to.
TEST(SaveLoad, TheMessageOfASaveNamesTheFile) {
  ScratchFolder dir;
  Scenario s;
  playABit(s);
  // The quotes must reach the hint and the file name unchanged, with no escaping. The name already
  // ends in ".sav", so nothing is added to it.
  const std::string path = dir.file("he said \"hi\".sav");
  s.host.answerSaveFile(path);
  ASSERT_TRUE(s.host.menu(s.main().N2));
  EXPECT_EQ(s.main().Lab_Mes2.text(), "вроде записалась :)");
  EXPECT_EQ(s.main().Panel8.hint(), "Игра записана в файл:\n" + path);
  EXPECT_EQ(s.main().Lab_Mes1.hint(), s.main().Panel8.hint());
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"he said \"hi\".sav"});
  // A message stays for ten hours, so after eleven both the text and the hint with the path are
  // gone.
  s.hours(11);  // the message goes, and the name with it
  EXPECT_EQ(s.main().Lab_Mes2.text(), "");
  EXPECT_EQ(s.main().Panel8.hint(), "");
}

// Any 32-bit value loads, so a game may go on from the largest: its hours wrap around, and the
// load's message still goes ten hours later.
// A hand-edited number at the top of 32 bits would overflow the counters that grow from it: the
// file is refused whole. A game at a billion hours, the most a file may hold, plays on.
TEST(SaveLoad, NumbersBeyondABillionAreRefusedAndABillionPlaysOn) {
  ScratchFolder dir;
  Scenario s;
  s.enterName("Вася");
  s.hours(3);
  const core::GameState before = s.state();
  core::GameState edge = save_testing::lateGame();
  // One field at the top of the range is enough to refuse the file. The encoder itself writes the
  // number without objecting; the limit is applied when loading.
  edge.Soft = INT32_MAX;
  const std::string path = dir.file("edge.sav");
  save_testing::writeBytes(path, save::encodeFile(edge, save_testing::lateMarks()).bytes);
  s.host.answerOpenFile(path);
  ASSERT_TRUE(s.host.menu(s.main().N3));
  EXPECT_EQ(s.main().Lab_Mes1.text(), "Файл записи испорчен !");
  // Neither the field that was too large nor the hours, which were valid in that file, may reach
  // the running game.
  EXPECT_EQ(s.state().Soft, before.Soft);
  EXPECT_EQ(s.state().Total_Hours, before.Total_Hours);

  // Starts again from a good game, because Soft would otherwise still hold the refused value.
  edge = save_testing::lateGame();
  edge.Total_Hours = 1'000'000'000;
  edge.Soft = 1'000'000'000;
  save_testing::writeBytes(path, save::encodeFile(edge, save_testing::lateMarks()).bytes);
  s.host.answerOpenFile(path);
  ASSERT_TRUE(s.host.menu(s.main().N3));
  ASSERT_EQ(s.main().Lab_Mes1.text(), "Игра, сохраненная игроком");
  // From 23:00 on day 14 this runs to 17:00 on day 23, so no month ends on the way. The total,
  // 1,000,000,210, is well within 32 bits.
  s.hours(210);
  EXPECT_EQ(s.state().Total_Hours, 1'000'000'210);
  EXPECT_TRUE(s.main().Timer1.enabled());
}

}  // namespace
