/*
 * Checks the program catalogue and the hacker's standing on plain GameState objects, with no
 * window involved. A program number from 1 to 7 leads to a kPrograms entry, and through it to the
 * flag in the state that says whether the player owns the program. Giving a program sets that
 * flag; the count, the prefix test and the list are then read back from the state. The standing is
 * tested as a function of coolness first, then as the text written into Hack_Status.
 */
#include "hacking/programs.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using hacking::kPrograms;

TEST(HackPrograms, CatalogueNumbersFlagsAndGains) {
  struct Row {
    bool core::GameState::*flag;
    int gain;
  };
  const Row rows[] = {
      {&core::GameState::Has_Cracker, 1},        {&core::GameState::Has_Access, 1},
      {&core::GameState::Has_Mask, 0},           {&core::GameState::Has_Cool_Mask, 2},
      {&core::GameState::Has_Bomb, 3},           {&core::GameState::Has_Net_Virus, 5},
      {&core::GameState::Has_Net_Antivirus, 10},
  };
  for (int i = 0; i < 7; ++i) {
    const auto& p = hacking::program(i + 1);
    // Compares addresses: the lookup must return the catalogue entry itself, with number 1 at
    // index 0.
    EXPECT_EQ(&p, &kPrograms[static_cast<std::size_t>(i)]);
    EXPECT_EQ(p.number, i + 1);
    EXPECT_EQ(p.owned, rows[i].flag) << p.number;
    EXPECT_EQ(p.coolGain, rows[i].gain) << p.number;
  }
  EXPECT_EQ(kPrograms[1].listName, "Программа для получения доступа к системе");
  EXPECT_EQ(kPrograms[0].buttonName, "Крякалка паролей");
}

TEST(HackPrograms, OwnedInCatalogueOrderAndThePrefix) {
  core::GameState state;
  EXPECT_EQ(hacking::ownedCount(state), 0);
  EXPECT_TRUE(hacking::ownedArePrefix(state));
  EXPECT_TRUE(hacking::owned(state).empty());

  hacking::give(state, hacking::kCracker);
  hacking::give(state, hacking::kAccess);
  EXPECT_TRUE(state.Has_Access);
  EXPECT_EQ(hacking::ownedCount(state), 2);
  EXPECT_TRUE(hacking::ownedArePrefix(state));

  // A gap (as a hand-edited save might hold) is not a prefix; the list still skips it.
  hacking::give(state, hacking::kBomb);
  // Programs 1, 2 and 5 are owned while 3 and 4 are missing, so the owned ones no longer form an
  // unbroken run from the start.
  EXPECT_FALSE(hacking::ownedArePrefix(state));
  const auto list = hacking::owned(state);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2]->listName, "Файл-бомба");

  // Three of these are already owned; giving them again must do no harm.
  for (int n = 1; n <= 7; ++n)
    hacking::give(state, n);
  EXPECT_TRUE(hacking::ownsAll(state));
  EXPECT_TRUE(hacking::ownedArePrefix(state));
}

TEST(HackStanding, TableAtItsEdges) {
  // Each threshold is tested on both sides, such as 49 and 50, and the int limits show that the
  // lowest and highest bands are open-ended.
  const std::pair<int, std::string_view> cases[] = {
      {INT_MIN, "Средний"}, {-5, "Средний"},    {0, "Средний"}, {49, "Средний"},
      {50, "Высокий"},      {69, "Высокий"},    {70, "Крутой"}, {100, "Крутой"},
      {101, "Офигенный"},   {130, "Офигенный"}, {131, "Профи"}, {180, "Профи"},
      {181, "Гуру"},        {INT_MAX, "Гуру"},
  };
  for (const auto& [cool, name] : cases)
    EXPECT_EQ(hacking::standing(cool), name) << cool;
}

TEST(HackStanding, DeriveReplacesTheStartValue) {
  core::GameState state;
  EXPECT_EQ(state.Hack_Status, "Не опасный");
  hacking::deriveStanding(state);
  EXPECT_EQ(state.Hack_Status, "Средний");
  state.Hack_Cool = 131;
  hacking::deriveStanding(state);
  EXPECT_EQ(state.Hack_Status, "Профи");
}

}  // namespace
