/*
 * Puts a record back to the start of a new game, in place. Fields are assigned one by one instead
 * of replacing the whole record, because some, such as Sysadmin_Given and Budget_Rest, must keep
 * what they hold. The values repeat the member initialisers of GameState, so a change to one has
 * to be made in both.
 */
#include "core/game_state.h"

#include "core/ladders.h"

namespace core {

void initNewGame(GameState& state) {
  // Core block.
  state.Music_On = true;
  state.Tune_Flag = true;
  state.Intro_Count = 0;
  state.Sound_On = true;
  state.Idle_Hours = 0;
  state.Live_Mode = true;
  state.Auto_Budget = false;
  state.Month_Money = 0;
  state.Expenses = 0;
  state.Search_Target = 0;
  state.Virus_Attack = false;
  // antivirusLoss draws below this number and hits on a single value, so 120 means one hit in 120
  // draws; promotions raise it and make hits rarer.
  state.Virus_Odds = 120;
  // While this is false, startTip may still give its advice.
  state.Mes_Shown = false;
  state.Mes_Time = 0;
  state.Day = 1;
  state.Month = 1;
  state.Year = 1998;
  state.Hour = 0;
  state.Total_Hours = 0;
  state.Your_Name.clear();
  state.Emoc = "Нормальное";
  state.Money = 60;
  state.Status = "Чайник";
  state.Bonus = 0;
  state.Work = "Безработный";
  state.Work_Pay = 0;
  state.Hack_Cool = 0;
  state.Hack_Status = "Не опасный";
  // These ten fields all mean "not owned" when they equal kNone, which is what owned() tests; an
  // empty string would count as owned.
  for (std::string* item :
       {&state.Computer, &state.Memory, &state.HDD, &state.Modem, &state.CD_ROM, &state.SB,
        &state.Systema, &state.Anti_Virus, &state.Language, &state.BBS}) {
    *item = kNone;
  }
  state.BBS_Down = 0;
  state.BBS_Up = 0;
  state.BBS_Status = "Низкий";
  state.Soft = 0;
  state.Cheat_Time = 0;
  state.Cheat_Step1 = false;
  state.Cheat_Step2 = false;
  state.Cheat_Step3 = false;
  state.Cheat_Step4 = false;

  // BBS: the message-board count and the one-time standing rewards belong to the whole game.
  state.BBS_Msg_Count = 0;
  // Set again because a game played earlier in the same record may have used the rewards up.
  state.BBS_Mid_Due = true;
  state.BBS_High_Due = true;

  // Hacking hub.
  state.Board_Paid = false;
  state.Hack_Pro = false;
  state.Offer_Kind = 0;
  state.Hub_Spare1 = 0;
  state.Has_Cracker = false;
  state.Has_Access = false;
  state.Has_Mask = false;
  state.Has_Cool_Mask = false;
  state.Has_Bomb = false;
  state.Has_Net_Virus = false;
  state.Has_Net_Antivirus = false;
  state.Pro_Offer = 0;
  state.Hub_Spare2 = 0;
  state.Task1_State = 0;
  state.Task2_State = 0;
  state.Task3_State = 0;
  state.Task4_State = 0;
  state.Pro1_State = 0;
  state.Pro2_State = 0;
  state.Pro3_State = 0;
  state.Pro4_State = 0;
  state.Pro5_State = 0;
  state.Pro1_Done = 0;
  state.Pro2_Done = 0;
  state.Pro3_Done = 0;
  state.Pro4_Done = 0;
  state.Pro5_Done = 0;

  // Information box: the box sets its other fields each time it opens.
  state.Info_Phase = 0;
}

}  // namespace core
