/*
 * Checks what a new game resets and what it leaves alone. One helper fills a record with the
 * traces of long play, the other holds the expected start values. Resetting the played record must
 * lead to the same values that a newly built one has, and a last test lists fields that must
 * survive the reset. A new field of the game belongs in both helpers, or a forgotten reset would
 * go unnoticed.
 */
#include "core/game_state.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// A record that has seen a lot of play: every field differs from its start value.
GameState wellPlayed() {
  // Starts from the defaults and overwrites them. A field left at its start value here would pass
  // the reset test even if initNewGame did not touch it.
  GameState s;
  s.Music_On = false;
  s.Tune_Flag = false;
  s.Intro_Count = 3;
  s.Sound_On = false;
  s.Idle_Hours = 77;
  s.Live_Mode = false;
  s.Auto_Budget = true;
  s.Month_Money = 900;
  s.Expenses = 50;
  s.Search_Target = 2;
  s.Virus_Attack = true;
  s.Virus_Odds = 530;
  s.Mes_Shown = true;
  s.Mes_Time = 400;
  s.Day = 17;
  s.Month = 9;
  s.Year = 2001;
  s.Hour = 13;
  s.Total_Hours = 30000;
  s.Your_Name = "Вася";
  s.Emoc = "Скверное";
  s.Money = -70;
  s.Status = "Хакер";
  s.Bonus = 180;
  s.Work = "Крутой хакер";
  s.Work_Pay = 100;
  s.Hack_Cool = 210;
  s.Hack_Status = "Гуру";
  s.Computer = "Pentium";
  s.Memory = "64Mb";
  s.HDD = "2,5Gb";
  s.Modem = "28800bit";
  s.CD_ROM = "16xSpeed";
  s.SB = "Есть";
  s.Systema = "OS/2 5.0 Warp";
  s.Anti_Virus = "Хакерский";
  s.Language = "Delphi 3.0";
  s.BBS = "My_BBS";
  s.BBS_Down = 40;
  s.BBS_Up = 90;
  s.BBS_Status = "Высокий";
  s.Soft = 321;
  s.Cheat_Time = 12;
  // The chained assignment sets all four steps, and the new game has to clear each of them.
  s.Cheat_Step1 = s.Cheat_Step2 = s.Cheat_Step3 = s.Cheat_Step4 = true;

  s.Budget_Rest = 650;
  s.Shop_Spare = 0;
  s.Cursor_Pos = {640, 480};
  s.Ball_DX = -2;
  s.Paddle_Width = 12;
  s.Search_Ticks = 5;
  s.Search_Count = 5;
  s.Dial_Count = 30;
  s.Transfer_Mode = 2;
  s.Transfer_Delay = 45;
  s.BBS_Msg_Count = 9;
  s.BBS_Mid_Due = false;
  s.BBS_High_Due = false;

  s.Board_Paid = s.Hack_Pro = true;
  s.Offer_Kind = 6;
  s.Hub_Spare1 = 1;
  s.Has_Cracker = s.Has_Access = s.Has_Mask = s.Has_Cool_Mask = true;
  s.Has_Bomb = s.Has_Net_Virus = s.Has_Net_Antivirus = true;
  s.Pro_Offer = 3;
  s.Hub_Spare2 = 1;
  s.Task1_State = s.Task2_State = s.Task3_State = s.Task4_State = 2;
  s.Pro1_State = s.Pro2_State = s.Pro3_State = s.Pro4_State = s.Pro5_State = 2;
  s.Sysadmin_Given = true;
  s.Pro1_Done = s.Pro2_Done = s.Pro3_Done = s.Pro4_Done = s.Pro5_Done = 1;
  s.Attack_Stage = 3;
  s.Virus_Closing = true;
  s.Info_Phase = 3;
  s.Info_Width = 250.0;
  s.Info_Count = 40;
  return s;
}

// Everything a new game starts with.
void expectNewGame(const GameState& s) {
  EXPECT_TRUE(s.Music_On);
  EXPECT_TRUE(s.Tune_Flag);
  EXPECT_EQ(s.Intro_Count, 0);
  EXPECT_TRUE(s.Sound_On);
  EXPECT_EQ(s.Idle_Hours, 0);
  EXPECT_TRUE(s.Live_Mode);
  EXPECT_FALSE(s.Auto_Budget);
  EXPECT_EQ(s.Month_Money, 0);
  EXPECT_EQ(s.Expenses, 0);
  EXPECT_EQ(s.Search_Target, 0);
  EXPECT_FALSE(s.Virus_Attack);
  EXPECT_EQ(s.Virus_Odds, 120);
  EXPECT_FALSE(s.Mes_Shown);
  EXPECT_EQ(s.Mes_Time, 0);
  EXPECT_EQ(s.Day, 1);
  EXPECT_EQ(s.Month, 1);
  EXPECT_EQ(s.Year, 1998);
  EXPECT_EQ(s.Hour, 0);
  EXPECT_EQ(s.Total_Hours, 0);
  EXPECT_EQ(s.Your_Name, "");
  EXPECT_EQ(s.Emoc, "Нормальное");
  EXPECT_EQ(s.Money, 60);
  EXPECT_EQ(s.Status, "Чайник");
  EXPECT_EQ(s.Bonus, 0);
  EXPECT_EQ(s.Work, "Безработный");
  EXPECT_EQ(s.Work_Pay, 0);
  EXPECT_EQ(s.Hack_Cool, 0);
  EXPECT_EQ(s.Hack_Status, "Не опасный");
  // Ten slots share the text for nothing owned. The loop goes over pointers, so the strings are
  // not copied.
  for (const std::string* item : {&s.Computer, &s.Memory, &s.HDD, &s.Modem, &s.CD_ROM, &s.SB,
                                  &s.Systema, &s.Anti_Virus, &s.Language, &s.BBS}) {
    EXPECT_EQ(*item, "Пока нет");
  }
  EXPECT_EQ(s.BBS_Down, 0);
  EXPECT_EQ(s.BBS_Up, 0);
  EXPECT_EQ(s.BBS_Status, "Низкий");
  EXPECT_EQ(s.Soft, 0);
  EXPECT_EQ(s.Cheat_Time, 0);
  EXPECT_FALSE(s.Cheat_Step1 || s.Cheat_Step2 || s.Cheat_Step3 || s.Cheat_Step4);

  // These three are reset, although the transfer fields set next to them in the played record are
  // not.
  EXPECT_EQ(s.BBS_Msg_Count, 0);
  EXPECT_TRUE(s.BBS_Mid_Due);
  EXPECT_TRUE(s.BBS_High_Due);

  EXPECT_FALSE(s.Board_Paid || s.Hack_Pro);
  EXPECT_EQ(s.Offer_Kind, 0);
  EXPECT_EQ(s.Hub_Spare1, 0);
  EXPECT_FALSE(s.Has_Cracker || s.Has_Access || s.Has_Mask || s.Has_Cool_Mask || s.Has_Bomb ||
               s.Has_Net_Virus || s.Has_Net_Antivirus);
  EXPECT_EQ(s.Pro_Offer, 0);
  EXPECT_EQ(s.Hub_Spare2, 0);
  for (int task : {s.Task1_State, s.Task2_State, s.Task3_State, s.Task4_State, s.Pro1_State,
                   s.Pro2_State, s.Pro3_State, s.Pro4_State, s.Pro5_State, s.Pro1_Done, s.Pro2_Done,
                   s.Pro3_Done, s.Pro4_Done, s.Pro5_Done}) {
    EXPECT_EQ(task, 0);
  }
  // Of the Info fields only the phase is expected here. The reset leaves Info_Count as it was.
  EXPECT_EQ(s.Info_Phase, 0);
}

TEST(NewGame, SetsEveryStartValue) {
  // Starting from a played record makes the reset do real work; a new one would already hold the
  // values.
  GameState state = wellPlayed();
  initNewGame(state);
  expectNewGame(state);
}

TEST(NewGame, FreshRecordAlreadyHoldsTheStartValues) {
  // No call to initNewGame: the defaults of the members alone must give the same start, so the two
  // have to be kept in step.
  const GameState state;
  expectNewGame(state);
  // Checked here and not in the shared helper, because the reset does not clear this flag.
  EXPECT_FALSE(state.Sysadmin_Given);
  EXPECT_EQ(state.Cursor_Pos.x, 0);
  EXPECT_EQ(state.Cursor_Pos.y, 0);
  EXPECT_EQ(state.Paddle_Shift, 0.0);
  EXPECT_EQ(state.Info_Width, 0.0);
}

TEST(NewGame, LeavesTheScreensOwnBlocksToTheirScreens) {
  GameState state = wellPlayed();
  initNewGame(state);
  // The once-per-run promotion guard and the blocks that their windows prepare on opening.
  EXPECT_TRUE(state.Sysadmin_Given);
  // Each value below is the one that the played record was given, so a reset that cleared any of
  // them would show. Code that relies on these fields must set them itself and cannot count on a
  // new game for it.
  EXPECT_EQ(state.Cursor_Pos.x, 640);
  EXPECT_EQ(state.Paddle_Width, 12);
  EXPECT_EQ(state.Search_Ticks, 5);
  EXPECT_EQ(state.Transfer_Delay, 45);
  EXPECT_EQ(state.Attack_Stage, 3);
  EXPECT_TRUE(state.Virus_Closing);
  EXPECT_EQ(state.Info_Count, 40);
  EXPECT_EQ(state.Budget_Rest, 650);
}

}  // namespace
}  // namespace core
