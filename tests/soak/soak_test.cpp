// The random player's own parts: the rules of the game record, what a person can hit, and a
// short seeded soak of whole games.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/game_state.h"
#include "hacking/hub_window.h"
#include "support/invariants.h"
#include "support/random_player.h"
#include "support/scenario.h"
#include "support/soak.h"

namespace {

using core::GameState;
using testing_support::invariantViolations;
using testing_support::progressViolations;

// An empty list gives an empty string, so comparing the result with "" demands no violations and,
// on failure, prints those found, one to a line.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines)
    all += l + "\n";
  return all;
}

TEST(GameRecordRules, HoldForAFreshGameAndAfterItsFirstDays) {
  GameState fresh;
  core::initNewGame(fresh);
  EXPECT_EQ(joined(invariantViolations(fresh)), "");

  testing_support::Scenario s;
  s.enterName("Вася");
  // Asks the clock for 744 hours, 31 days' worth, with no action by the player in between.
  s.hours(24 * 31);
  EXPECT_EQ(joined(invariantViolations(s.state())), "");
}

struct Broken {
  // Serves as the printed value and, with blanks turned into underscores, as the test's name, so
  // it must be unique and hold just letters, digits and blanks.
  const char* what;
  // Applied to a fresh, valid record, so what the report names comes from this change.
  std::function<void(GameState&)> change;
  const char* named;  // a word of the report
};

// GoogleTest finds this through the namespace of Broken; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Broken& b, std::ostream* os) {
  *os << b.what;
}

class EachBrokenRecord : public ::testing::TestWithParam<Broken> {};

// Searches the report instead of comparing it whole, since one change may break several rules at
// once.
TEST_P(EachBrokenRecord, IsReportedByName) {
  GameState s;
  core::initNewGame(s);
  GetParam().change(s);
  const std::string report = joined(invariantViolations(s));
  EXPECT_NE(report.find(GetParam().named), std::string::npos) << report;
}

// Some rows step just past a range, such as hour 24 or month 13. Others break a tie between fields
// that are each valid alone: a job without its pay is reported under Work_Pay, and a disk in a
// fresh game as not fitting the computer.
INSTANTIATE_TEST_SUITE_P(
    GameRecordRules, EachBrokenRecord,
    ::testing::Values(
        Broken{"hour", [](GameState& s) { s.Hour = 24; }, "Hour = 24"},
        Broken{"day", [](GameState& s) { s.Day = 0; }, "Day = 0"},
        Broken{"month", [](GameState& s) { s.Month = 13; }, "Month = 13"},
        Broken{"mood", [](GameState& s) { s.Emoc = "Весёлое"; }, "Emoc"},
        Broken{"rank", [](GameState& s) { s.Status = "Король"; }, "Status"},
        Broken{"job", [](GameState& s) { s.Work = "Дворник"; }, "Work_Pay"},
        Broken{"disk", [](GameState& s) { s.HDD = "1,6Gb"; }, "fits the computer"},
        Broken{"memory on a 386",
               [](GameState& s) {
                 // The computer is set too, so the report is about 16Mb being too much for this
                 // model, not about memory without a computer.
                 s.Computer = "386DX-40";
                 s.Memory = "16Mb";
               },
               "fits the computer"},
        Broken{"system", [](GameState& s) { s.Systema = "Windows 98"; }, "Systema"},
        Broken{"antivirus date", [](GameState& s) { s.Anti_Virus = "31.1.1998"; }, "Anti_Virus"},
        Broken{"odds", [](GameState& s) { s.Virus_Odds = 121; }, "Virus_Odds"},
        Broken{"programs", [](GameState& s) { s.Has_Access = true; }, "first of the catalogue"},
        Broken{"tasks", [](GameState& s) { s.Task2_State = 1; }, "in order"},
        Broken{"two tasks",
               [](GameState& s) {
                 // A beginner's task and a professional one are both under way while Hack_Pro is
                 // still false.
                 s.Task1_State = 1;
                 s.Hack_Pro = false;
                 s.Pro1_State = 1;
               },
               "professional"},
        Broken{"bbs", [](GameState& s) { s.BBS_Up = 8; }, "BBS_Status follows"},
        Broken{"transfer", [](GameState& s) { s.Transfer_Delay = 70; }, "Transfer_Delay"}),
    [](const ::testing::TestParamInfo<Broken>& p) {
      // GoogleTest accepts no blanks in test names: "memory on a 386" becomes "memory_on_a_386".
      std::string name = p.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(GameRecordRules, TimeAndRankOnlyGoForward) {
  GameState before;
  core::initNewGame(before);
  GameState after = before;
  after.Total_Hours = 5;
  after.Status = "Юзер";
  after.Computer = "386DX-40";
  EXPECT_EQ(joined(progressViolations(before, after)), "");
  // The same pair in reverse order: the rank falls from "Юзер" and the hours from 5. Both must
  // appear in one report, so the first fault found does not hide the second.
  EXPECT_NE(joined(progressViolations(after, before)).find("Status went back"), std::string::npos);
  EXPECT_NE(joined(progressViolations(after, before)).find("Total_Hours"), std::string::npos);
}

TEST(RandomPlayer, HitsOnlyWhatIsNotCovered) {
  testing_support::Scenario s;
  // The start panel lies over the play screen until the name is entered.
  EXPECT_FALSE(testing_support::hittableAt(s.main().Panel9, {5, 5}));
  // Button1 belongs to the start screen, so it can be hit while Panel9 cannot. Entering the name
  // then frees the same point of Panel9.
  EXPECT_TRUE(testing_support::hittableAt(s.main().Button1, {5, 5}));
  s.enterName("Вася");
  EXPECT_TRUE(testing_support::hittableAt(s.main().Panel9, {5, 5}));

  // The hub's board lies over the menu buttons it does not hide.
  s.state().Status = "Юзер";
  // The rank was written straight into the record, which spares the test the play that would earn
  // it.
  ASSERT_TRUE(s.host.click(s.main().Panel11));
  // The cast is unchecked and relies on Form10 being the hub window.
  auto& hub = static_cast<game::HubWindow&>(s.form("Form10"));
  EXPECT_TRUE(testing_support::hittableAt(hub.Button3, {5, 5}));
  ASSERT_TRUE(s.host.click(hub.Button2));
  // Button3 still counts as reachable although the board covers it; the next check shows that
  // hittableAt also looks at what lies on top.
  ASSERT_TRUE(hub.Button3.reachable());
  EXPECT_FALSE(testing_support::hittableAt(hub.Button3, {5, 5}));
  EXPECT_TRUE(testing_support::hittableAt(hub.Button1, {5, 5}));
  // And the main window below the hub takes nothing.
  EXPECT_TRUE(testing_support::usableControls(s.app).size() > 0);
  // An empty list would pass this loop unnoticed, which is why the size is checked first.
  for (ui::Control* c : testing_support::usableControls(s.app))
    EXPECT_EQ(c->form(), &hub) << c->name();
}

TEST(Soak, ShortSeededRunPlaysWholeGamesWithinTheRules) {
  testing_support::SoakOptions options;
  // A fixed seed makes the run repeatable, so a failure can be met again.
  options.seed = 17;
  options.hours = 12'000;
  options.longestGame = 4'000;
  // The process id keeps test processes running side by side out of each other's saves.
  const auto folder =
      std::filesystem::temp_directory_path() / ("tylvaren_soak_test_" + std::to_string(::getpid()));
  options.saveFolder = folder.string();
  const testing_support::SoakReport r = testing_support::soak(options);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(joined(r.faults), "");
  EXPECT_GE(r.hours, options.hours);
  // With games capped at 4000 hours, 12000 hours need about three, so a minimum of 2 leaves some
  // room.
  EXPECT_GE(r.games, 2);
  // On average at least one check for each hour played.
  EXPECT_GE(r.checks, r.hours);
  EXPECT_GT(r.actions, 1000);
  EXPECT_GT(r.saves, 0);
  EXPECT_GT(r.loads, 0) << "every load of a saved game is compared with the game saved";
}

}  // namespace

// A game that fails leaves its replay behind, and the replay fails the same way at the same
// point; without the fault it plays through to where the recording ends.
TEST(Soak, AFailingGamesReplayFailsTheSameWay) {
  testing_support::SoakOptions options;
  options.seed = 17;
  options.hours = 12'000;
  options.longestGame = 4'000;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tylvaren_soak_replay_test_" + std::to_string(::getpid()));
  options.saveFolder = (folder / "saves").string();
  options.replayFile = (folder / "failing.replay").string();
  // Made before the run because the replay file goes directly into this folder.
  std::filesystem::create_directories(folder);
  // The planted fault stays on until it is set back to 0, so it covers both the soak and the first
  // replay. Resetting it before the second replay is what makes the two replays differ, and keeps
  // it out of later tests.
  testing_support::plantFault(1500);
  const testing_support::SoakReport r = testing_support::soak(options);
  const std::string replayed = testing_support::replayWithChecks(options.replayFile);
  testing_support::plantFault(0);
  const std::string unplanted = testing_support::replayWithChecks(options.replayFile);
  // Removed before the assertion below, which could leave the test early and the folder behind.
  std::filesystem::remove_all(folder);

  // Exactly one fault, and an assertion because front() on an empty list is undefined.
  ASSERT_EQ(r.faults.size(), 1u);
  const std::string fault = r.faults.front();
  EXPECT_NE(fault.find("planted fault: Total_Hours = 1500, not below 1500"), std::string::npos)
      << fault;
  EXPECT_NE(fault.find("replay: " + options.replayFile), std::string::npos) << fault;
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with "line ".
  EXPECT_EQ(replayed.rfind("line ", 0), 0u)
      << "stopped by the check, not a divergence: " << replayed;
  EXPECT_NE(replayed.find("planted fault: Total_Hours = 1500, not below 1500"), std::string::npos)
      << replayed;
  // An empty result means the replay reached its end with no complaint: the recording itself is
  // sound, and the planted fault alone stopped it before.
  EXPECT_EQ(unplanted, "");
}
