// Replays: a game recorded as it is played on the virtual host plays again on a fresh one to
// the same save lines; a replay that no longer fits the game stops at its line; a damaged or
// foreign file is refused whole with the line at fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/replay_game.h"
#include "main/main_window.h"
#include "save/save_format.h"
#include "support/session.h"
#include "ui/replay/recorder.h"
#include "ui/replay/replay_format.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// A folder of the test's own, gone afterwards.
struct Folder {
  fs::path path;
  explicit Folder(const std::string& name)
      : path(fs::temp_directory_path() /
             (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
};

std::vector<std::string> saveLinesOf(testing_support::Session& p) {
  std::vector<std::string> lines;
  p.s.host.run([&] { lines = save::formatLines(p.state(), p.main().menuMarks()); });
  return lines;
}

game::ReplayResult replayFile(const fs::path& file, const fs::path& files) {
  ui::replay::Parsed parsed = ui::replay::parse(readAll(file));
  EXPECT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
  return game::replayGame(std::move(parsed.entries), files.string());
}

// The shop, the software, a job, the BBS, the arcade with the mouse, the hub and an attack, a
// save and a load: the replay ends in the same 101 lines and saves the same file again.
TEST(Replay, ARecordedSessionPlaysAgainToTheSameGame) {
  Folder played("tylvaren-replay-played");
  Folder replayed("tylvaren-replay-replayed");
  const fs::path file = played.path / "session.replay";
  std::vector<std::string> expected;
  std::string savedBytes;
  {
    ui::replay::Recorder recorder(file.string());
    ASSERT_TRUE(recorder.ok()) << recorder.error();
    testing_support::Session p(27, &recorder);
    p.s.enterName("Вася Пупкин");
    p.takeJob("Button2");  // "Дворник"
    p.buy("2 3 4 5");
    // The mouse over the activity panels lights them up.
    EXPECT_TRUE(p.s.host.mouseMove(p.main().Panel9, 5, 5));
    EXPECT_TRUE(p.s.host.mouseMove(p.main().Panel14, 7, 3));
    p.install("1");
    p.readBoard(40);
    p.live(1);
    // The arcade, played with the mouse until it ends one way or the other.
    p.earn(p.state().Money + 30);  // the arcade's price on top
    ASSERT_TRUE(p.click(p.main().Panel14));
    ASSERT_TRUE(p.click("Form5", "Button3"));
    for (int tick = 0; tick < 2000 && p.s.form("Form5").caption() != "Развлечения"; ++tick) {
      p.s.host.setCursorPos({180 + (tick * 7) % 120, 300});
      p.s.host.advance(50);
    }
    p.answerTheClock();
    ASSERT_TRUE(p.click("Form5", "Button4"));
    p.earn(40);
    p.trade(1);
    p.trade(2);
    p.startBreakIn();
    p.runProgram(1);
    p.runProgram(2);
    p.getAway();
    p.saveAs((played.path / "mid").string());
    p.live(30);
    p.load((played.path / "mid.sav").string());
    p.live(5);
    p.expectRecordSound();
    expected = saveLinesOf(p);
    savedBytes = readAll(played.path / "mid.sav");
    ASSERT_TRUE(recorder.ok()) << recorder.error();
  }
  ASSERT_EQ(expected.size(), 101u);
  ASSERT_FALSE(savedBytes.empty());

  const game::ReplayResult r = replayFile(file, replayed.path);
  ASSERT_FALSE(r.stop) << r.stop->message();
  EXPECT_EQ(r.lines, expected);
  EXPECT_EQ(readAll(replayed.path / "mid.sav"), savedBytes) << "saved again byte for byte";
}

// The events of a short game on the virtual host, as lines, from a recorder.
std::string recordShortGame(const fs::path& file) {
  {
    ui::replay::Recorder recorder(file.string());
    testing_support::Session p(5, &recorder);
    p.s.enterName("Петя");
    p.live(3);
    EXPECT_TRUE(p.click(p.main().Panel12));
    EXPECT_TRUE(p.click("Form7", "Button3"));
    p.live(2);
  }
  return readAll(file);
}

std::string replaceLine(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + to + text.substr(at + from.size());
}

int lineOf(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// An event that the game no longer takes stops the replay with its line and what was there.
TEST(Replay, ADivergenceStopsAtItsLineWithWhatWasFound) {
  Folder folder("tylvaren-replay-diverge");
  const fs::path file = folder.path / "short.replay";
  const std::string text = recordShortGame(file);
  ASSERT_NE(text.find("\nclick Form7 Button3\n"), std::string::npos) << text;

  struct Case {
    std::string from, to, found;
  };
  const Case cases[] = {
      {"\nclick Form7 Button3\n", "\nclick Form7 Button99\n", "Form7 has no control Button99"},
      {"\nclick Form7 Button3\n", "\nclick Form99 Button3\n", "there is no window Form99"},
      {"\nclick Form1 Panel12\n", "\nclick Form1 Panel12\nclick Form1 Panel12\n",
       "Form1 does not take input now, Form7 does"},
      {"\nclick Form7 Button3\n", "\nclick Form7 Button3\nkey Form7 Enter\n",
       "the keys go to Form1"},
      {"\nclick Form1 Panel12\n", "\nclick Form1 Panel12\ncursor 1 1\n",
       "the game asked for nothing here"},
  };
  for (const Case& c : cases) {
    const std::string changed = replaceLine(text, c.from, c.to);
    writeAll(file, changed);
    const game::ReplayResult r = replayFile(file, folder.path);
    ASSERT_TRUE(r.stop) << c.to;
    EXPECT_TRUE(r.stop->divergence);
    EXPECT_EQ(r.stop->found, c.found) << c.to;
    // The stop names the first line that differs from the recording, or the one after it.
    const int line = lineOf(changed, c.to.substr(1)) + (c.to.find(c.from.substr(1)) == 1 ? 1 : 0);
    EXPECT_EQ(r.stop->line, line) << c.to;
  }
  // A replay cut short of its answers: the game asks, the file has nothing.
  const std::size_t seeds = text.find("seed");
  writeAll(file, text.substr(0, seeds));
  const game::ReplayResult cut = replayFile(file, folder.path);
  ASSERT_TRUE(cut.stop);
  EXPECT_EQ(cut.stop->found, "the game asked for a seed from the clock here");
}

// A file that is not a replay of this format is refused whole, with the line at fault.
TEST(Replay, ADamagedOrForeignFileIsRefusedWithItsLine) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const std::string head = "tylvaren-replay 1\n";
  const Case cases[] = {
      {"", 1, "an empty file is not a replay"},
      {"Tylvaren Ver1.3\n60\n", 1, "not a replay of Байтолов (no \"tylvaren-replay 1\" header)"},
      {"tylvaren-replay 2\nseed 1\n", 1, "a replay of format version 2; this game reads version 1"},
      {head + "seed 1\nclick Form1\n", 3, "click expects a window and a name"},
      {head + "seed 1\n# a comment\n\nfly Form1 Button1\n", 5, "unknown event \"fly\""},
      {head + "seed x12\n", 2, "seed expects a number"},
      {head + "move Form1 Panel9 3\n", 2, "move expects a window, a control and two numbers"},
      {head + "text Form1 Edit1 \"Вася\n", 2, "a quoted text is not closed"},
      {head + "text Form1 Edit1 \"a\\q\"\n", 2, "unknown escape \\q"},
      {head + "key Form1 F13\n", 2, "key unknown key \"F13\""},
      {head + "open \"/x.sav\" data:@@@@\n", 2, "open the file's content is not valid base64"},
      {head + "message maybe \"?\"\n", 2, "message unknown answer \"maybe\""},
  };
  for (const Case& c : cases) {
    const ui::replay::Parsed p = ui::replay::parse(c.text);
    ASSERT_TRUE(p.error) << c.text;
    EXPECT_EQ(p.error->line, c.line) << c.text;
    EXPECT_EQ(p.error->message, c.message) << c.text;
    EXPECT_TRUE(p.entries.empty());
  }
}

// Every kind of line reads back as it was written: names, numbers, quoted texts with every
// escape, a loaded file's bytes.
TEST(Replay, EveryLineReadsBackAsWritten) {
  using K = ui::replay::Entry::Kind;
  std::vector<ui::replay::Entry> entries(9);
  entries[0] = {.kind = K::Seed, .seed = 18446744073709551615ull};
  entries[1] = {.kind = K::Down,
                .form = "Form1",
                .name = "Label8",
                .x = -3,
                .y = 12,
                .button = ui::MouseButton::Right};
  entries[2] = {.kind = K::Char, .form = "Form1", .ch = U'ж', .hostEdits = true};
  entries[3] = {
      .kind = K::Text, .form = "Form7", .name = "Edit1", .text = "a \"b\"\\ c\n\r\t\x01 Ё"};
  entries[4] = {
      .kind = K::Message, .text = "Вы действительно ?", .answer = ui::MessageResult::Cancel};
  entries[5] = {.kind = K::Open, .text = "/tmp/a b.sav", .content = std::string("\xC0\r\n\0x", 5)};
  entries[6] = {.kind = K::Open, .text = "/tmp/none/x.sav", .noFolder = true};
  entries[7] = {.kind = K::Save, .cancelled = true};
  entries[8] = {.kind = K::Key, .form = "Form3", .key = ui::Key::Backspace};
  std::string text = ui::replay::headerLine() + "\n";
  for (const auto& e : entries)
    text += ui::replay::format(e) + "\n";
  const ui::replay::Parsed p = ui::replay::parse(text);
  ASSERT_FALSE(p.error) << p.error->message << "\n" << text;
  ASSERT_EQ(p.entries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(ui::replay::format(p.entries[i]), ui::replay::format(entries[i]));
    EXPECT_EQ(p.entries[i].line, static_cast<int>(i) + 2);
  }
  EXPECT_EQ(p.entries[3].text, entries[3].text);
  EXPECT_EQ(p.entries[5].content, entries[5].content);
  EXPECT_FALSE(p.entries[6].content);
  EXPECT_EQ(p.entries[2].ch, U'ж');

  // A recording that a crash cut short ends in the zero bytes its file had grown by.
  const ui::replay::Parsed cut = ui::replay::parse(text + std::string(4096, '\0'));
  ASSERT_FALSE(cut.error) << cut.error->message;
  EXPECT_EQ(cut.entries.size(), entries.size());
}

// A recording many times longer than the part of its file mapped at a time, with a line longer
// than that part too, reads back whole and in order.
TEST(Replay, ALongRecordingKeepsEveryLine) {
  Folder dir("tylvaren-long-replay");
  const fs::path file = dir.path / "long.replay";
  const std::string longText(1536 * 1024, 'x');
  constexpr std::uint64_t kSeeds = 150000;
  {
    ui::replay::Recorder recorder(file.string());
    for (std::uint64_t i = 0; i < kSeeds; ++i) {
      recorder.seedAnswer(1000000000000ull + i);
      if (i == kSeeds / 2) recorder.messageAnswer(longText, ui::MessageResult::Ok);
    }
    ASSERT_TRUE(recorder.ok()) << recorder.error();
    EXPECT_EQ(recorder.lines(), static_cast<long>(kSeeds) + 2);
  }
  const ui::replay::Parsed p = ui::replay::parse(readAll(file));
  ASSERT_FALSE(p.error) << p.error->line << ": " << p.error->message;
  ASSERT_EQ(p.entries.size(), kSeeds + 1);
  std::uint64_t next = 1000000000000ull;
  for (const ui::replay::Entry& e : p.entries) {
    if (e.kind == ui::replay::Entry::Kind::Message) {
      EXPECT_EQ(e.text, longText);
      continue;
    }
    ASSERT_EQ(e.seed, next) << "line " << e.line;
    ++next;
  }
  EXPECT_EQ(next, 1000000000000ull + kSeeds);
}

// Two recorded games in tests/replay, each with its golden save file, reviewed line by line
// (iconv -f cp1251 shows one): a first job and a first computer; the arcade, a new game
// declined, a save, some hours and the load of it.
TEST(Replay, RecordedFixturesReplayToTheirGoldenSaveFiles) {
  for (const char* name : {"first_job", "save_and_load"}) {
    SCOPED_TRACE(name);
    Folder files("tylvaren-replay-fixture");
    const fs::path dir = fs::path(TYLVAREN_TESTS_DIR) / "replay";
    const game::ReplayResult r = replayFile(dir / (std::string(name) + ".replay"), files.path);
    ASSERT_FALSE(r.stop) << r.stop->message();
    const std::string golden = readAll(dir / (std::string(name) + ".sav"));
    ASSERT_FALSE(golden.empty());
    if (r.saveFile != golden) {
      std::string lines;
      for (const std::string& l : r.lines)
        lines += l + "\n";
      ADD_FAILURE() << "the replay ends in another game than the golden file:\n" << lines;
    }
  }
}

// How the fixtures were made: run with --gtest_also_run_disabled_tests and
// TYLVAREN_FIXTURES=DIR, then review and copy what it wrote.
TEST(Replay, DISABLED_RecordTheFixtures) {
  const char* out = std::getenv("TYLVAREN_FIXTURES");
  ASSERT_TRUE(out);
  const fs::path saves = fs::temp_directory_path() / "tylvaren-fixture";
  fs::create_directories(saves);
  {
    ui::replay::Recorder recorder((fs::path(out) / "first_job.replay").string());
    testing_support::Session p(1998, &recorder);
    p.s.enterName("Вася");
    p.takeJob("Button2");  // "Дворник"
    p.buy("2");            // a 386
    p.live(20);
  }
  {
    ui::replay::Recorder recorder((fs::path(out) / "save_and_load.replay").string());
    testing_support::Session p(1999, &recorder);
    p.s.enterName("");
    ASSERT_TRUE(p.click(p.main().Panel14));
    ASSERT_TRUE(p.click("Form5", "Button3"));
    for (int tick = 0; tick < 2000 && p.s.form("Form5").caption() != "Развлечения"; ++tick) {
      p.s.host.setCursorPos({200 + (tick * 13) % 90, 250});
      p.s.host.advance(50);
    }
    p.answerTheClock();
    ASSERT_TRUE(p.click("Form5", "Button4"));
    p.s.host.answerMessageBox(ui::MessageResult::Cancel);
    EXPECT_TRUE(p.s.host.menu(p.main().N11));  // "Новая игра", and no
    p.saveAs((saves / "fixture").string());
    p.live(12);
    p.load((saves / "fixture.sav").string());
    p.live(2);
  }
  fs::remove_all(saves);
}

}  // namespace
