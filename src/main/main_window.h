// Form1, the main window: the start screen with the name entry, then the play screen with the
// read-outs, the activity menu, the message box, the exit button and the game clock.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "audio/audio.h"
#include "core/game_state.h"
#include "core/menu_marks.h"
#include "core/random.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/timer.h"

namespace game {

class PromotionDialog;

// The read-outs of the main window that other windows change.
enum class Readout {
  Money,
  Points,
  Status,
  Mood,
  Work,
  Computer,
  Memory,
  HDD,
  Modem,
  CD_ROM,
  SB,
  System,
  AntiVirus,
  Language,
  BBS,
  Soft
};

class MainWindow : public ui::Form {
 public:
  // What the clock and the activity menu reach beyond this window. The game wires these to
  // the other windows; until a window exists its hook does nothing.
  struct Hooks {
    std::function<void()> showStartGuide;
    std::function<void()> showVirusAttack;  // clock step: random virus attack
    std::function<void()> settleMonth;      // clock step: month start
    std::function<bool()> scanPanelShown;   // the antivirus scan panel is on screen
    std::function<bool()> softwareWindowShown;
    std::function<void()> openOfferSearch;  // "Компьютерные дела", "Поиск работы"
    std::function<void()> openSoftware;
    std::function<void()> openHacking;
    std::function<void()> openBBS;
    std::function<void()> openLeisure;
    std::function<void()> showShortNote;    // "Вкратце", double click on the title picture
    std::function<void()> showDescription;  // "&Описание", "Описание игры"
    std::function<void()> showInfoBox;      // "Разное"
    std::function<void()> showAbout;        // "О &программе"
    std::function<void()> saveGame;  // "&Сохранить игру", "Сохранить игру"
    std::function<void()> loadGame;  // "&Загрузить игру", "Загрузить игру"
    // Why a typed name cannot go into the save file; empty when it can.
    std::function<std::string(const std::string&)> nameProblem;
  };

  MainWindow(ui::Application& app, core::GameState& state, core::Random& random,
             audio::Audio& audio);

  void setPromotionDialog(PromotionDialog& dialog) { promotion_ = &dialog; }
  Hooks hooks;

  // Operations other windows call.
  // Shows one read-out as the state has it now ...
  void show(Readout r);
  // ... or in the short form a screen's own rules give (a system's, a job's read-out).
  void show(Readout r, std::string_view text);
  // Stops the game clock while a dialog that stops it is up; `resumeClock` starts it again.
  void pauseClock();
  void postMessage(std::string_view line1, std::string_view line2);
  void clickSound();
  void Main_Message();
  void TestBM();
  void TestEmoc();
  void exitToggle();
  void newGame();
  // Starts the game clock again after a dialog, unless the game is lost: a lost game stays
  // lost under its game-over panel (only a save or a load restarts the clock there).
  void resumeClock();
  // Caption after a promotion: rank, a space and the name.
  void showStatusCaption();
  // A promotion outside the clock: the promotion dialog, then the caption with the new rank.
  void showPromotion();
  // The hacker's own antivirus: "Хакерский" in its read-out, which stands further left.
  void showHackerAntivirus();
  // Saving and loading (main_window_save.cpp): the menu settings a saved game carries, the
  // file a save went to, the captions and the read-out
  // position a load restores, and the way back from the game-over panel to a loaded game.
  core::MenuMarks menuMarks() const;
  void setMenuMarks(const core::MenuMarks& marks);
  void showNameCaption();
  // The file a save just went to, as the hint of the message box; empty clears it.
  void showSavedFile(const std::string& path);
  void placeReadout(Readout r, int left);
  void leaveEnding();
  bool inPlay() const { return !Panel1.visible(); }
  bool gameOver() const { return Panel19.visible(); }

  // Play screen (members are declared parents first, in painting order).
  ui::Panel Panel3{*this, "Panel3"};
  ui::Panel Panel4{*this, "Panel4"};
  ui::Label Label5{Panel4, "Label5"};
  ui::Label Label7{Panel4, "Label7"};
  ui::Label Label6{Panel4, "Label6"};
  ui::Label Lab_Your_Name{Panel4, "Lab_Your_Name"};
  ui::Label Lab_Money{Panel4, "Lab_Money"};
  ui::Label Lab_Bonus{Panel4, "Lab_Bonus"};
  ui::Label Lab_Status{Panel4, "Lab_Status"};
  ui::Label Lab_Emoc{Panel4, "Lab_Emoc"};
  ui::Panel Panel6{*this, "Panel6"};
  ui::Label Label8{Panel6, "Label8"};
  ui::Panel Panel7{Panel6, "Panel7"};
  ui::Panel Panel15{*this, "Panel15"};
  ui::Panel Panel16{Panel15, "Panel16"};
  ui::GroupBox GroupBox3{*this, "GroupBox3"};
  ui::Label Lab_Work{GroupBox3, "Lab_Work"};
  ui::GroupBox GroupBox1{*this, "GroupBox1"};
  ui::Label Label9{GroupBox1, "Label9"};
  ui::Label Label10{GroupBox1, "Label10"};
  ui::Label Label11{GroupBox1, "Label11"};
  ui::Label Label12{GroupBox1, "Label12"};
  ui::Label Label13{GroupBox1, "Label13"};
  ui::Label Label14{GroupBox1, "Label14"};
  ui::Label Lab_Computer{GroupBox1, "Lab_Computer"};
  ui::Label Lab_Memory{GroupBox1, "Lab_Memory"};
  ui::Label Lab_HDD{GroupBox1, "Lab_HDD"};
  ui::Label Lab_Modem{GroupBox1, "Lab_Modem"};
  ui::Label Lab_CD_ROM{GroupBox1, "Lab_CD_ROM"};
  ui::Label Lab_SB{GroupBox1, "Lab_SB"};
  ui::GroupBox GroupBox2{*this, "GroupBox2"};
  ui::Label Label15{GroupBox2, "Label15"};
  ui::Label Label16{GroupBox2, "Label16"};
  ui::Label Label17{GroupBox2, "Label17"};
  ui::Label Label18{GroupBox2, "Label18"};
  ui::Label Label19{GroupBox2, "Label19"};
  ui::Label Lab_Systema{GroupBox2, "Lab_Systema"};
  ui::Label Lab_Anti_Virus{GroupBox2, "Lab_Anti_Virus"};
  ui::Label Lab_Language{GroupBox2, "Lab_Language"};
  ui::Panel Panel21{GroupBox2, "Panel21"};
  ui::Label Lab_BBS{Panel21, "Lab_BBS"};
  ui::Label Lab_Soft{GroupBox2, "Lab_Soft"};
  ui::Panel Panel5{*this, "Panel5"};
  ui::Panel Panel9{Panel5, "Panel9"};
  ui::Panel Panel10{Panel5, "Panel10"};
  ui::Panel Panel11{Panel5, "Panel11"};
  ui::Panel Panel12{Panel5, "Panel12"};
  ui::Panel Panel13{Panel5, "Panel13"};
  ui::Panel Panel14{Panel5, "Panel14"};
  ui::Panel Panel8{*this, "Panel8"};
  ui::Label Lab_Mes1{Panel8, "Lab_Mes1"};
  ui::Label Lab_Mes2{Panel8, "Lab_Mes2"};
  // Exit confirmation.
  ui::Panel Panel17{*this, "Panel17"};
  ui::Panel Panel18{Panel17, "Panel18"};
  ui::Label Label1{Panel18, "Label1"};
  ui::Button Button2{Panel18, "Button2"};
  ui::Button Button3{Panel18, "Button3"};
  // Game-over panel.
  ui::Panel Panel19{*this, "Panel19"};
  ui::Panel Panel20{Panel19, "Panel20"};
  ui::Label Label2{Panel20, "Label2"};
  ui::Label Label3{Panel20, "Label3"};
  ui::Label Label20{Panel20, "Label20"};
  ui::Label Label21{Panel20, "Label21"};
  ui::Label Label22{Panel20, "Label22"};
  ui::Button Button5{Panel20, "Button5"};
  ui::Button Button6{Panel20, "Button6"};

  // Start screen, declared last so that it lies over the play screen until the name entry.
  ui::Panel Panel1{*this, "Panel1"};
  ui::Panel Panel2{Panel1, "Panel2"};
  ui::Image Image1{Panel2, "Image1"};
  ui::Label Label4{Panel1, "Label4"};
  ui::Edit Edit1{Panel1, "Edit1"};
  ui::Button Button1{Panel1, "Button1"};

  // The game clock and the start-screen intro timer.
  ui::Timer Timer1{*this, "Timer1", 1000, false};
  ui::Timer Timer2{*this, "Timer2", 1000, false};

  // Main menu.
  ui::MenuItem MainMenu1{"MainMenu1"};
  ui::MenuItem N1{"N1", "&Файл"};
  ui::MenuItem N11{"N11", "Новая игра"};
  ui::MenuItem N2{"N2", "&Сохранить игру"};
  ui::MenuItem N3{"N3", "&Загрузить игру"};
  ui::MenuItem N12{"N12", "-"};
  ui::MenuItem N4{"N4", "&Выход"};
  ui::MenuItem N5{"N5", "&Настройки"};
  ui::MenuItem N6{"N6", "Музыка"};
  ui::MenuItem N14{"N14", "Звуки"};
  ui::MenuItem N15{"N15", "Музон №1"};
  ui::MenuItem N18{"N18", "-"};
  ui::MenuItem Livemode1{"Livemode1", "Live mode"};
  ui::MenuItem N17{"N17", "Автобюджет"};
  ui::MenuItem N7{"N7", "&Помощь"};
  ui::MenuItem N10{"N10", "Вкратце"};
  ui::MenuItem N9{"N9", "&Описание"};
  ui::MenuItem N13{"N13", "-"};
  ui::MenuItem N16{"N16", "Разное"};
  ui::MenuItem N8{"N8", "О &программе"};
  // Popup menu.
  ui::MenuItem PopupMenu1{"PopupMenu1"};
  ui::MenuItem N19{"N19", "Новая игра"};
  ui::MenuItem N20{"N20", "Сохранить игру"};
  ui::MenuItem N21{"N21", "Загрузить игру"};
  ui::MenuItem N22{"N22", "Описание игры"};
  ui::MenuItem N23{"N23", "-"};
  ui::MenuItem N24{"N24", "Выход"};

 private:
  void setUpControls();
  void wireControls();
  void buildMenus();
  void wireMenuCommands();
  void showHelp(const std::function<void()>& show, const char* effect);
  void FormCreate();
  void Button1Click();
  void Timer1Timer();
  void Timer2Timer();
  void activityClick(ui::Panel& panel);
  void highlight(ui::Panel& panel);
  void exitConfirmNo();
  void showEnding(const std::array<std::string, 5>& lines);
  void FormKeyPress(char32_t ch);
  void FormKeyDown(ui::Key key);
  void hiddenWordKey(char32_t upper);
  std::array<ui::Panel*, 6> activityPanels();
  ui::Label& readoutLabel(Readout r);

  core::GameState& state_;
  core::Random& random_;
  audio::Audio& audio_;
  PromotionDialog* promotion_ = nullptr;
};

}  // namespace game
