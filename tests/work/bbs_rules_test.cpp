/*
 * Checks the rules of calling and running a BBS directly on a game state, with no window involved.
 * A call needs the full equipment and draws its outcome; dialling then advances tick by tick until
 * the line connects, after which the board can be read and files transferred. The rules share the
 * game state, which carries the counters, the transfer mode and the bonus from one call to the
 * next. Chance comes from a seeded generator, so a test either searches for a seed with the wanted
 * draws or runs many seeds and collects the results.
 */
#include "work/bbs_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/seed_search.h"

namespace work::bbs {
namespace {

using core::testing::seedWhere;

// The common starting state: everything a call needs is present. The modem is a parameter because
// it also sets how much a transfer can bring.
core::GameState equippedState(const char* modem = "2400bit") {
  core::GameState s;
  s.Computer = "386DX-40";
  s.Memory = "4Mb";
  s.HDD = "210Mb";
  s.Modem = modem;
  return s;
}

TEST(BbsRules, EveryPieceOfEquipmentIsNeeded) {
  // Pointers to members let one loop take away each of the four pieces in turn while the other
  // three stay in place.
  std::string core::GameState::*fields[] = {&core::GameState::Computer, &core::GameState::Memory,
                                            &core::GameState::HDD, &core::GameState::Modem};
  for (auto field : fields) {
    core::GameState s = equippedState();
    s.*field = "Пока нет";
    EXPECT_FALSE(equipped(s));
    EXPECT_EQ(advice(s), (std::array<std::string_view, 2>{"Для работы вам нужен комп,",
                                                          "память, винчестер и модем"}));
    core::Random random(1);
    EXPECT_EQ(toggleOwnBbs(s, "My_BBS"), OwnBbs::Unchanged);
    const Call c = call(s, random);
    EXPECT_EQ(c.message, nullptr);
    EXPECT_FALSE(c.dials);
    EXPECT_EQ(s.BBS, "Пока нет");
    EXPECT_EQ(s.Bonus, 0);
  }
  const core::GameState s = equippedState();
  EXPECT_TRUE(equipped(s));
  EXPECT_EQ(advice(s),
            (std::array<std::string_view, 2>{"Можно звонить на BBS", "или создать свою"}));
}

// Creating a BBS pays 2 points and tearing it down costs 3: 10 becomes 12, then 9. The name passed
// in matters only when creating.
TEST(BbsRules, OwnBbsComesAndGoesForOnePointNet) {
  core::GameState s = equippedState();
  s.Bonus = 10;
  EXPECT_EQ(toggleOwnBbs(s, "Васина BBS"), OwnBbs::Created);
  EXPECT_EQ(s.BBS, "Васина BBS");
  EXPECT_EQ(s.Bonus, 12);
  EXPECT_EQ(toggleOwnBbs(s, "whatever the field says"), OwnBbs::TornDown);
  EXPECT_EQ(s.BBS, "Пока нет");
  EXPECT_EQ(s.Bonus, 9);

  EXPECT_EQ(toggleOwnBbs(s, ""), OwnBbs::Created);  // an empty name is a name
  EXPECT_EQ(s.BBS, "");
  // A BBS called "Пока нет" counts as none: the next press creates it once more.
  core::GameState none = equippedState();
  EXPECT_EQ(toggleOwnBbs(none, "Пока нет"), OwnBbs::Created);
  EXPECT_EQ(toggleOwnBbs(none, "Пока нет"), OwnBbs::Created);
  // Two creations at 2 points each. Had the second press counted as tearing down, the result would
  // be 2 - 3 = -1.
  EXPECT_EQ(none.Bonus, 4);
}

TEST(BbsRules, BusyLinesLastLongestInTheEvening) {
  // Both ends of each band of hours are listed, so a boundary moved by one hour shows up. The
  // bands are 0 to 2, 3 to 7, 8 to 15, 16 to 19 and 20 to 23.
  const std::pair<int, int> cases[] = {{0, 60},  {2, 60},  {3, 10},  {7, 10},  {8, 40},
                                       {15, 40}, {16, 50}, {19, 50}, {20, 90}, {23, 90}};
  for (const auto& [hour, range] : cases)
    EXPECT_EQ(busyRange(hour), range) << hour;
}

// The target is 50 plus a draw below the hour's busy range: a range of 10 at hour 4 gives 50 to
// 59, and 90 at hour 21 gives 50 to 139.
TEST(BbsRules, ACallAtHour4FreesAt50To59AndAtHour21At50To139) {
  for (const auto& [hour, highest] : {std::pair{4, 59}, std::pair{21, 139}}) {
    std::set<int> targets;
    for (std::uint64_t seed = 1; seed < 3000; ++seed) {
      core::GameState s = equippedState();
      s.Hour = hour;
      core::Random random(seed);
      // Some seeds end the call before dialling and set no target, so they are left out.
      if (!call(s, random).dials) continue;
      EXPECT_GE(s.Dial_Target, 50);
      EXPECT_LE(s.Dial_Target, highest);
      targets.insert(s.Dial_Target);
    }
    // Counts the distinct targets: 59 - 49 = 10 and 139 - 49 = 90. A gap in the band would go
    // unnoticed by the two limits above.
    EXPECT_EQ(static_cast<int>(targets.size()), highest - 49) << "every tick of the band";
  }
}

// A call draws below 10, 20, 25 and 40 in that order and stops at the first draw that ends it. The
// seed predicates must draw in the same order with the same limits; && helps, since it skips the
// later draws just as the call does.
TEST(BbsRules, TheFourDrawsOfACall) {
  struct Case {
    const char* what;
    std::uint64_t seed;
    const CallDraw* message;
    bool dials;
  };
  const Case cases[] = {
      {"maintenance", seedWhere([](core::Random& r) { return r.below(10) == 2; }), &kCallDraws[0],
       false},
      {"no dial tone",
       seedWhere([](core::Random& r) { return r.below(10) != 2 && r.below(20) == 15; }),
       &kCallDraws[1], false},
      {"telephone cut off", seedWhere([](core::Random& r) {
         return r.below(10) != 2 && r.below(20) != 15 && r.below(25) == 7;
       }),
       &kCallDraws[2], false},
      {"a good day", seedWhere([](core::Random& r) {
         return r.below(10) != 2 && r.below(20) != 15 && r.below(25) != 7 && r.below(40) == 30;
       }),
       &kCallDraws[3], true},
      {"plain call", seedWhere([](core::Random& r) {
         return r.below(10) != 2 && r.below(20) != 15 && r.below(25) != 7 && r.below(40) != 30;
       }),
       nullptr, true},
  };
  for (const Case& c : cases) {
    core::GameState s = equippedState();
    core::Random random(c.seed);
    const Call result = call(s, random);
    // Compares addresses: the result points at the very row of kCallDraws, or is null when the
    // call has nothing to say.
    EXPECT_EQ(result.message, c.message) << c.what;
    EXPECT_EQ(result.dials, c.dials) << c.what;
    // The target starts at 0 and is set only when the call really dials.
    EXPECT_EQ(s.Dial_Target != 0, c.dials) << c.what;
  }
  EXPECT_EQ(kCallDraws[2].end, CallEnd::ClosesWindow);
  EXPECT_EQ(kCallDraws[3].end, CallEnd::GoesOn);
}

// The number starts at tick 21 and shows count - 20 characters, held between 0 and 8. Tick 24
// shows four of them, the first hyphen included, and tick 29 still shows eight.
TEST(BbsRules, TheDialCommandTypesTheNumberOneCharacterPerTick) {
  EXPECT_EQ(kPhoneNumber.size(), 8u);
  EXPECT_EQ(kPhoneNumber[2], '-');
  EXPECT_EQ(kPhoneNumber[5], '-');
  EXPECT_EQ(dialCommand(0), "ATDT");
  EXPECT_EQ(dialCommand(20), "ATDT");
  EXPECT_EQ(dialCommand(21), "ATDT " + std::string(kPhoneNumber.substr(0, 1)));
  EXPECT_EQ(dialCommand(24), "ATDT " + std::string(kPhoneNumber.substr(0, 4)));
  EXPECT_EQ(dialCommand(28), "ATDT " + std::string(kPhoneNumber));
  EXPECT_EQ(dialCommand(29), "ATDT " + std::string(kPhoneNumber));
}

// Reduces the rows to their actions, so that a whole tick can be compared with a plain list in
// order.
std::vector<Action> actions(const std::vector<const SceneRow*>& rows) {
  std::vector<Action> out;
  for (const SceneRow* r : rows)
    out.push_back(r->action);
  return out;
}

TEST(BbsRules, SceneRowsSeeWhatTheRowsBeforeThemDidInTheSameTick) {
  // At tick 40 one draw below 3 decides the line: 2 means free, the other two values mean busy.
  const std::uint64_t busySeed = seedWhere([](core::Random& r) { return r.below(3) != 2; });
  const std::uint64_t freeSeed = seedWhere([](core::Random& r) { return r.below(3) == 2; });
  struct Case {
    const char* what;
    // The count before the tick. dialTick raises it first and then looks at the rows, so 39 here
    // tests the rows for 40.
    int countBefore;
    int target;
    // The first flag says the line is busy, the second that the caller is already on line.
    Line line;
    std::uint64_t seed;
    std::vector<Action> expected;
  };
  const Case cases[] = {
      {"quiet tick", 9, 70, {}, 1, {}},
      {"ATZ", 4, 70, {}, 1, {Action::ShowAtz}},
      {"first digit", 20, 70, {}, 1, {Action::TypeDigit}},
      {"busy line blinks at once", 39, 70, {}, busySeed, {Action::LineBusy, Action::BlinkBusy}},
      {"free line connects", 39, 70, {}, freeSeed, {Action::Connect}},
      {"free line on line at 55", 54, 70, {}, 1, {Action::GoOnLine}},
      {"free line on line at an early target", 51, 52, {}, 1, {Action::GoOnLine}},
      {"busy line at 55 waits", 54, 70, {true, false}, 1, {Action::BlinkBusy}},
      {"busy line frees at its target",
       69,
       70,
       {true, false},
       1,
       {Action::BlinkBusy, Action::Connect, Action::GoOnLine}},
      {"on line nothing more", 69, 70, {false, true}, 1, {}},
  };
  // The busy line at its target shows why the order of rows matters: it blinks because it is still
  // busy, Connect then frees it, and only so can GoOnLine follow in the same tick. At 55 the same
  // line merely blinks, while a free one goes on line.
  for (const Case& c : cases) {
    core::GameState s = equippedState();
    s.Dial_Count = c.countBefore;
    s.Dial_Target = c.target;
    core::Random random(c.seed);
    EXPECT_EQ(actions(dialTick(s, random, c.line)), c.expected) << c.what;
    EXPECT_EQ(s.Dial_Count, c.countBefore + 1) << c.what;
  }
}

// Points come only at readings 3, 8, 20, 30 and 40: 1 + 3 + 4 + 6 + 4 = 18. The loop runs on to 60
// to show that nothing more is paid later.
TEST(BbsRules, ReadingsPayAtTheirCountsEighteenPointsInAll) {
  core::GameState s = equippedState();
  core::Random random(7);
  std::set<std::string_view> seen;
  int total = 0;
  for (int reading = 1; reading <= 60; ++reading) {
    // Set again before each reading, so that every single one is seen to reset the idle hours.
    s.Idle_Hours = 5;
    const Reading r = readBoard(s, random);
    EXPECT_EQ(s.Idle_Hours, 0);
    EXPECT_EQ(s.BBS_Msg_Count, reading);
    const int expected = reading == 3    ? 1
                         : reading == 8  ? 3
                         : reading == 20 ? 4
                         : reading == 30 ? 6
                         : reading == 40 ? 4
                                         : 0;
    EXPECT_EQ(r.points, expected) << reading;
    total += r.points;
    seen.insert(r.message);
  }
  EXPECT_EQ(total, 18);
  EXPECT_EQ(s.Bonus, 18);
  EXPECT_EQ(seen.size(), kBoard.size()) << "every message turns up";
}

TEST(BbsRules, StartingATransfer) {
  core::GameState s = equippedState();
  core::Random random(3);
  s.Idle_Hours = 9;
  EXPECT_EQ(startUpload(s, random, 0), Start::Refused) << "no software";
  EXPECT_EQ(s.Idle_Hours, 0);
  // Position 50 would be ignored if there were software to send; with none, the refusal wins.
  EXPECT_EQ(startUpload(s, random, 50), Start::Refused) << "the refusal comes first";
  s.Soft = 4;
  // A transfer starts from position 0 or 100. At 1 or 99 the request is ignored and the mode stays
  // 0.
  EXPECT_EQ(startUpload(s, random, 1), Start::Ignored);
  EXPECT_EQ(startDownload(s, random, 99), Start::Ignored);
  EXPECT_EQ(s.Transfer_Mode, 0);
  std::set<int> delays;
  for (int i = 0; i < 400; ++i) {
    // Alternates the two accepted positions. From the second start on a transfer is already under
    // way, and the new one simply replaces its mode and delay.
    ASSERT_EQ(startDownload(s, random, i % 2 == 0 ? 0 : 100), Start::Started);
    EXPECT_EQ(s.Transfer_Mode, 2);
    delays.insert(s.Transfer_Delay);
    ASSERT_EQ(startUpload(s, random, 0), Start::Started);
    EXPECT_EQ(s.Transfer_Mode, 1);
    delays.insert(s.Transfer_Delay);
  }
  EXPECT_EQ(*delays.begin(), 30);
  EXPECT_EQ(*delays.rbegin(), 69);
  // The delay covers 30 to 69, which is 40 values, and all of them must turn up in the 800 starts.
  EXPECT_EQ(delays.size(), 40u);
}

// Every amount one kind of transfer brings with this modem, over many seeds.
std::set<int> amounts(const char* modem, Transfer mode, int soft) {
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed < 600; ++seed) {
    core::GameState s = equippedState(modem);
    s.Anti_Virus = "Хакерский";  // always software
    s.Soft = soft;
    s.Transfer_Mode = static_cast<int>(mode);
    core::Random random(seed);
    const auto end = finishTransfer(s, random);
    EXPECT_TRUE(end.has_value());
    EXPECT_EQ(s.Transfer_Mode, 0);
    seen.insert(end->amount);
  }
  return seen;
}

std::set<int> oneTo(int n) {
  std::set<int> out;
  for (int i = 1; i <= n; ++i)
    out.insert(i);
  return out;
}

// The amount is a draw below a limit set by modem and direction, with 0 counted as 1. A download
// at 14400bit draws below 8 and so brings 1 to 7; an upload at 28800bit draws below 12 and sends 1
// to 11.
TEST(BbsRules, TheModemDecidesTheAmounts) {
  EXPECT_EQ(amounts("2400bit", Transfer::Download, 10), oneTo(3));
  EXPECT_EQ(amounts("14400bit", Transfer::Download, 10), oneTo(7));
  EXPECT_EQ(amounts("28800bit", Transfer::Download, 10), oneTo(15));
  EXPECT_EQ(amounts("2400bit", Transfer::Upload, 50), oneTo(2));
  EXPECT_EQ(amounts("14400bit", Transfer::Upload, 50), oneTo(5));
  EXPECT_EQ(amounts("28800bit", Transfer::Upload, 50), oneTo(11));
  EXPECT_EQ(amounts("28800bit", Transfer::Upload, 1), oneTo(1)) << "never more than there is";
}

TEST(BbsRules, AnUploadMovesCopiesNotTheSoftwareItself) {
  core::GameState s = equippedState("28800bit");
  // With a single megabyte to send, the amount is cut to 1 whatever the seed draws.
  s.Soft = 1;
  s.BBS_Up = 2;
  s.Transfer_Mode = 1;
  core::Random random(11);
  const auto end = finishTransfer(s, random);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->kind, TransferEnd::Kind::Upload);
  EXPECT_EQ(end->amount, 1);
  EXPECT_EQ(end->text, "Вы закачали 1 мегабайт софта на BBS");
  EXPECT_EQ(end->left, 16);
  EXPECT_EQ(s.Soft, 1);
  EXPECT_EQ(s.BBS_Up, 3);
  EXPECT_EQ(uploadedText(s), "Закачали: 3Mb");
  EXPECT_FALSE(end->standingChanged);
  EXPECT_EQ(s.BBS_Status, "Низкий");
}

TEST(BbsRules, DownloadsBringSoftwareOrOneTimeInFourAFreshAntivirus) {
  // Draws: the amount, then 1 of 4 for the antivirus, then the points below 120 Mb.
  const std::uint64_t antivirus = seedWhere([](core::Random& r) {
    // The amount is drawn even when the transfer turns out to be an antivirus, so this draw has to
    // be used up before the one that decides.
    r.below(8);
    return r.below(4) == 1;
  });
  const std::uint64_t software = seedWhere([](core::Random& r) {
    // Drawn into a variable first, then the second and third draws follow in order. The last one,
    // 2, is the number of points this download earns.
    const bool five = r.below(8) == 5;
    return five && r.below(4) != 1 && r.below(4) == 2;
  });
  {
    core::GameState s = equippedState("14400bit");
    s.Day = 5;
    s.Month = 3;
    s.Soft = 4;
    s.Bonus = 20;
    s.Transfer_Mode = 2;
    core::Random random(antivirus);
    const auto end = finishTransfer(s, random);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, TransferEnd::Kind::Antivirus);
    EXPECT_EQ(end->text, "Вы скачали свежий антивирус !");
    EXPECT_EQ(end->left, 46);
    // The antivirus is named after the game's date, day 5 of month 3, with 1998 as the year. It
    // pays 3 points and leaves the software untouched.
    EXPECT_EQ(s.Anti_Virus, "5.3.1998");
    EXPECT_EQ(s.Bonus, 23);
    EXPECT_EQ(s.Soft, 4);
    EXPECT_EQ(s.BBS_Down, 0);
  }
  for (const char* had : {"Пока нет", "1.1.1998"}) {
    core::GameState s = equippedState("14400bit");
    s.Anti_Virus = had;
    s.Transfer_Mode = 2;
    core::Random random(antivirus);
    finishTransfer(s, random);
    // No date is set in this state, so the name comes from its starting day and month, both 1.
    EXPECT_EQ(s.Anti_Virus, "1.1.1998") << had;
  }
  {
    core::GameState s = equippedState("14400bit");
    s.Anti_Virus = "Хакерский";  // the same draw keeps the hacker's antivirus
    s.Transfer_Mode = 2;
    core::Random random(antivirus);
    EXPECT_EQ(finishTransfer(s, random)->kind, TransferEnd::Kind::Software);
    EXPECT_EQ(s.Anti_Virus, "Хакерский");
  }
  {
    core::GameState s = equippedState("14400bit");
    s.Soft = 30;  // some of it came from elsewhere
    s.BBS_Down = 12;
    s.Bonus = 20;
    s.Transfer_Mode = 2;
    core::Random random(software);
    const auto end = finishTransfer(s, random);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, TransferEnd::Kind::Software);
    EXPECT_EQ(end->amount, 5);
    EXPECT_EQ(end->text, "Вы скачали 5 мегабайт полезного софта");
    EXPECT_EQ(end->left, 11);
    EXPECT_EQ(s.Soft, 35);
    // 30 + 5 = 35 is the new total of software; adding to the old counter would give 12 + 5 = 17.
    EXPECT_EQ(s.BBS_Down, 35) << "the whole collection, not the sum of downloads";
    EXPECT_EQ(downloadedText(s), "Забрали: 35Mb");
    EXPECT_EQ(s.Bonus, 22);
  }
  {
    core::GameState s = equippedState("14400bit");
    s.Soft = 115;  // 120 Mb and more earn no points
    s.Transfer_Mode = 2;
    core::Random random(software);
    finishTransfer(s, random);
    EXPECT_EQ(s.Soft, 120);
    // The limit is checked against the total after the download: 115 + 5 = 120 earns nothing,
    // although the seed's third draw would have given 2 points.
    EXPECT_EQ(s.Bonus, 0);
  }
}

TEST(BbsRules, StandingsRiseOnceEachAndAJumpSkipsTheMiddleOne) {
  // Forces an upload of exactly the wanted amount by searching for a seed whose first draw gives
  // it. The limit of 12 belongs to the 28800bit modem, so the state must have that one, and enough
  // software not to cut the amount.
  auto upload = [](core::GameState& s, int amount) {
    const std::uint64_t seed =
        seedWhere([amount](core::Random& r) { return std::max(1, r.below(12)) == amount; });
    core::Random random(seed);
    s.Transfer_Mode = 1;
    return finishTransfer(s, random);
  };
  {
    core::GameState s = equippedState("28800bit");
    s.Soft = 50;
    s.BBS_Up = 6;
    const auto end = upload(s, 5);
    // 6 + 5 = 11 passes the middle standing in one step, so only the 10 points of the high one are
    // paid.
    EXPECT_EQ(s.BBS_Up, 11);
    EXPECT_TRUE(end->standingChanged);
    EXPECT_EQ(s.BBS_Status, "Высокий");
    EXPECT_EQ(standingText(s), "Ваш статус: Высокий");
    EXPECT_EQ(s.Bonus, 10);
    EXPECT_FALSE(s.BBS_High_Due);
    EXPECT_TRUE(s.BBS_Mid_Due) << "never paid now";
    upload(s, 3);
    // Further uploads at the high standing, here up to 14, pay nothing again.
    EXPECT_EQ(s.Bonus, 10);
  }
  {
    core::GameState s = equippedState("28800bit");
    s.Soft = 50;
    s.BBS_Up = 5;
    upload(s, 2);
    EXPECT_EQ(s.BBS_Status, "Средний");
    EXPECT_EQ(s.Bonus, 5);
    const auto again = upload(s, 3);
    EXPECT_TRUE(again->standingChanged);
    // 7 + 3 = 10 is still one short of the high standing, so the bonus stays at 5. The next
    // megabyte makes 11 and adds 10, for 15 in all.
    EXPECT_EQ(s.BBS_Up, 10);
    EXPECT_EQ(s.Bonus, 5);
    upload(s, 1);
    EXPECT_EQ(s.BBS_Status, "Высокий");
    EXPECT_EQ(s.Bonus, 15);
  }
}

TEST(BbsRules, NothingEndsWithoutATransfer) {
  core::GameState s = equippedState();
  core::Random random(1);
  // A fresh state has transfer mode 0, for which there is no result to return.
  EXPECT_FALSE(finishTransfer(s, random).has_value());
}

}  // namespace
}  // namespace work::bbs
