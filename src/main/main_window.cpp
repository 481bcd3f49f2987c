// The main window's layout and creation.
#include "main/main_window.h"

#include "core/format.h"
#include "core/ladders.h"

namespace game {

namespace {

ui::Font makeFont(int pixels, bool bold, ui::Color color = ui::colors::Black,
                  ui::Face face = ui::Face::Sans, bool italic = false) {
  return ui::Font{face, pixels, bold, italic, color};
}

// Read-outs of the main window: purple and bold.
const ui::Font kReadout = makeFont(13, true, ui::colors::Purple);
const ui::Font kCaption = makeFont(13, true);
const ui::Font kRowCaption = makeFont(11, true);
const ui::Font kGroupTitle = makeFont(11, true, ui::colors::Navy);

}  // namespace

MainWindow::MainWindow(ui::Application& app, core::GameState& state, core::Random& random,
                       audio::Audio& audio)
    : ui::Form(app, "Form1"),
      Panel3(*this, "Panel3"),
      Panel4(*this, "Panel4"),
      Label5(Panel4, "Label5"),
      Label7(Panel4, "Label7"),
      Label6(Panel4, "Label6"),
      Lab_Your_Name(Panel4, "Lab_Your_Name"),
      Lab_Money(Panel4, "Lab_Money"),
      Lab_Bonus(Panel4, "Lab_Bonus"),
      Lab_Status(Panel4, "Lab_Status"),
      Lab_Emoc(Panel4, "Lab_Emoc"),
      Panel6(*this, "Panel6"),
      Label8(Panel6, "Label8"),
      Panel7(Panel6, "Panel7"),
      Panel15(*this, "Panel15"),
      Panel16(Panel15, "Panel16"),
      GroupBox3(*this, "GroupBox3"),
      Lab_Work(GroupBox3, "Lab_Work"),
      GroupBox1(*this, "GroupBox1"),
      Label9(GroupBox1, "Label9"),
      Label10(GroupBox1, "Label10"),
      Label11(GroupBox1, "Label11"),
      Label12(GroupBox1, "Label12"),
      Label13(GroupBox1, "Label13"),
      Label14(GroupBox1, "Label14"),
      Lab_Computer(GroupBox1, "Lab_Computer"),
      Lab_Memory(GroupBox1, "Lab_Memory"),
      Lab_HDD(GroupBox1, "Lab_HDD"),
      Lab_Modem(GroupBox1, "Lab_Modem"),
      Lab_CD_ROM(GroupBox1, "Lab_CD_ROM"),
      Lab_SB(GroupBox1, "Lab_SB"),
      GroupBox2(*this, "GroupBox2"),
      Label15(GroupBox2, "Label15"),
      Label16(GroupBox2, "Label16"),
      Label17(GroupBox2, "Label17"),
      Label18(GroupBox2, "Label18"),
      Label19(GroupBox2, "Label19"),
      Lab_Systema(GroupBox2, "Lab_Systema"),
      Lab_Anti_Virus(GroupBox2, "Lab_Anti_Virus"),
      Lab_Language(GroupBox2, "Lab_Language"),
      Panel21(GroupBox2, "Panel21"),
      Lab_BBS(Panel21, "Lab_BBS"),
      Lab_Soft(GroupBox2, "Lab_Soft"),
      Panel5(*this, "Panel5"),
      Panel9(Panel5, "Panel9"),
      Panel10(Panel5, "Panel10"),
      Panel11(Panel5, "Panel11"),
      Panel12(Panel5, "Panel12"),
      Panel13(Panel5, "Panel13"),
      Panel14(Panel5, "Panel14"),
      Panel8(*this, "Panel8"),
      Lab_Mes1(Panel8, "Lab_Mes1"),
      Lab_Mes2(Panel8, "Lab_Mes2"),
      Panel17(*this, "Panel17"),
      Panel18(Panel17, "Panel18"),
      Label1(Panel18, "Label1"),
      Button2(Panel18, "Button2"),
      Button3(Panel18, "Button3"),
      Panel19(*this, "Panel19"),
      Panel20(Panel19, "Panel20"),
      Label2(Panel20, "Label2"),
      Label3(Panel20, "Label3"),
      Label20(Panel20, "Label20"),
      Label21(Panel20, "Label21"),
      Label22(Panel20, "Label22"),
      Button5(Panel20, "Button5"),
      Button6(Panel20, "Button6"),
      Panel1(*this, "Panel1"),
      Panel2(Panel1, "Panel2"),
      Image1(Panel2, "Image1"),
      Label4(Panel1, "Label4"),
      Edit1(Panel1, "Edit1"),
      Button1(Panel1, "Button1"),
      Timer1(*this, "Timer1", 1000, false),
      Timer2(*this, "Timer2", 1000, false),
      MainMenu1("MainMenu1"),
      N1("N1", "&Файл"),
      N11("N11", "Новая игра"),
      N2("N2", "&Сохранить игру"),
      N3("N3", "&Загрузить игру"),
      N12("N12", "-"),
      N4("N4", "&Выход"),
      N5("N5", "&Настройки"),
      N6("N6", "Музыка"),
      N14("N14", "Звуки"),
      N15("N15", "Музон №1"),
      N18("N18", "-"),
      Livemode1("Livemode1", "Live mode"),
      N17("N17", "Автобюджет"),
      N7("N7", "&Помощь"),
      N10("N10", "Вкратце"),
      N9("N9", "&Описание"),
      N13("N13", "-"),
      N16("N16", "Разное"),
      N8("N8", "О &программе"),
      PopupMenu1("PopupMenu1"),
      N19("N19", "Новая игра"),
      N20("N20", "Сохранить игру"),
      N21("N21", "Загрузить игру"),
      N22("N22", "Описание игры"),
      N23("N23", "-"),
      N24("N24", "Выход"),
      state_(state),
      random_(random),
      audio_(audio) {
  setCaption("Байтолов Ver1.51");
  setFont(makeFont(11, false));
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
  setKeyPreview(true);
  setBackgroundTile("PIC_Fon");
  buildMenus();
  setOuterSize(447, 387);
  buildPlayScreen();
  buildStartScreen();

  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  onKeyPress = [this](char32_t ch) { FormKeyPress(ch); };
  onKeyDown = [this](ui::Key k) { FormKeyDown(k); };
  FormCreate();
}

void MainWindow::buildStartScreen() {
  const ui::Font serif = makeFont(16, true, ui::colors::Black, ui::Face::Serif);
  Panel1.setFont(serif);
  Panel1.setBounds({0, 0, 321, 177});
  Panel2.setBounds({8, 6, 305, 97});
  Panel2.setBevelOuter(ui::Bevel::Lowered);
  Image1.setBounds({1, 1, 303, 95});
  Image1.setPicture("title");
  Image1.onDblClick = [this] { showHelp(hooks.showShortNote, "click.wav"); };
  ui::place(Label4, 10, 117, "Введите свое имя:", serif);
  Edit1.setFont(makeFont(16, true, ui::colors::Navy, ui::Face::Serif));
  Edit1.setColor(ui::colors::BtnFace);
  Edit1.setBounds({10, 140, 200, 26});
  Button1.setFont(serif);
  Button1.setCaption("Ввести");
  Button1.setBounds({222, 140, 89, 26});
  Button1.onClick = [this] { Button1Click(); };
}

void MainWindow::buildPlayScreen() {
  Panel3.setBounds({0, 0, clientWidth(), 2});
  Panel3.setAlign(ui::Align::Top);  // the thin line follows the window's width

  Panel4.setBounds({6, 14, 203, 83});
  Panel4.setBevelOuter(ui::Bevel::Lowered);
  ui::place(Label5, 8, 8, "Денег -", kCaption);
  ui::place(Label7, 8, 25, "Очки -", kCaption);
  ui::place(Label6, 8, 42, "Ваш статус -", kCaption);
  ui::place(Lab_Your_Name, 8, 59, "Настроение", kCaption);
  ui::place(Lab_Money, 104, 8, "100$", kReadout);
  ui::place(Lab_Bonus, 104, 25, "0", kReadout);
  ui::place(Lab_Status, 104, 42, "Чайник", kReadout);
  ui::place(Lab_Emoc, 104, 60, "Нормальное", kReadout);

  Panel6.setBounds({220, 14, 166, 35});
  ui::place(Label8, 8, 8, "1.1.1998", makeFont(14, true, ui::colors::Navy));
  Label8.onMouseDown = [this](ui::MouseButton, int, int) {
    // A random shade of red, from black to nearly full red.
    Label8.setFontColor(static_cast<ui::Color>(random_.below(255)));
  };
  Panel7.setBounds({87, 6, 73, 23});
  Panel7.setBevelOuter(ui::Bevel::Lowered);
  Panel7.setFont(makeFont(13, true));
  Panel7.setCaption("00:00");

  Panel15.setBounds({393, 14, 35, 35});
  Panel15.setHint("Пожарный выход");
  Panel16.setBounds({8, 16, 20, 4});
  Panel16.setBevelOuter(ui::Bevel::Lowered);
  Panel16.setHint("Пожарный выход");
  Panel15.onClick = [this] { exitToggle(); };
  Panel16.onClick = [this] { exitToggle(); };

  GroupBox3.setBounds({220, 56, 212, 41});
  GroupBox3.setFont(kGroupTitle);
  GroupBox3.setCaption("Ваша работа");
  ui::place(Lab_Work, 8, 17, "Безработный  /0$ в день", kReadout);

  GroupBox1.setBounds({6, 104, 203, 119});
  GroupBox1.setFont(kGroupTitle);
  GroupBox1.setCaption("Ваш компьютер");
  const std::pair<ui::Label*, const char*> computerRows[] = {
      {&Label9, "Компьютер -"}, {&Label10, "Память -"}, {&Label11, "Винчестер -"},
      {&Label12, "Модем -"},    {&Label13, "СD-ROM -"}, {&Label14, "Sound Blaster -"}};
  ui::Label* computerReadouts[] = {&Lab_Computer, &Lab_Memory, &Lab_HDD,
                                   &Lab_Modem,    &Lab_CD_ROM, &Lab_SB};
  for (int i = 0; i < 6; ++i) {
    ui::place(*computerRows[i].first, 8, 16 + 16 * i, computerRows[i].second, kRowCaption);
    ui::place(*computerReadouts[i], 128, 16 + 16 * i, core::kNone, kReadout);
  }

  GroupBox2.setBounds({6, 230, 203, 103});
  GroupBox2.setFont(kGroupTitle);
  GroupBox2.setCaption("Установленный soft");
  const std::pair<ui::Label*, const char*> softRows[] = {{&Label15, "Система -"},
                                                         {&Label16, "Антивирус -"},
                                                         {&Label17, "Программи-ие -"},
                                                         {&Label18, "BBS'ка -"},
                                                         {&Label19, "Другой soft -"}};
  for (int i = 0; i < 5; ++i) {
    ui::place(*softRows[i].first, 8, 16 + 16 * i, softRows[i].second, kRowCaption);
  }
  ui::place(Lab_Systema, 128, 16, core::kNone, kReadout);
  ui::place(Lab_Anti_Virus, 128, 32, core::kNone, kReadout);
  ui::place(Lab_Language, 128, 48, core::kNone, kReadout);
  Panel21.setBounds({125, 64, 76, 16});
  Panel21.setBevels(ui::Bevel::None, ui::Bevel::None);
  Panel21.setColor(ui::colors::None);
  ui::place(Lab_BBS, 3, 0, core::kNone, kReadout);
  ui::place(Lab_Soft, 128, 80, core::kNone, kReadout);

  Panel5.setBounds({220, 111, 214, 173});
  Panel5.setBevels(ui::Bevel::Lowered, ui::Bevel::Lowered);
  const std::pair<ui::Panel*, const char*> activities[] = {
      {&Panel9, "Компьютерные дела"}, {&Panel10, "Установка  программ"},
      {&Panel11, "Хакерство"},        {&Panel12, "Работа с BBS'ками"},
      {&Panel13, "Поиск работы"},     {&Panel14, "Развлечения"}};
  const int activityTops[] = {2, 30, 58, 86, 114, 143};
  for (int i = 0; i < 6; ++i) {
    ui::Panel& p = *activities[i].first;
    p.setBounds({2, activityTops[i], 210, 28});
    p.setBevels(ui::Bevel::None, ui::Bevel::None);
    p.setFont(makeFont(14, true));
    p.setCaption(activities[i].second);
    p.onMouseMove = [this, &p](int, int) { highlight(p); };
    p.onClick = [this, &p] { activityClick(p); };
  }
  highlight(Panel9);

  Panel8.setBounds({220, 293, 213, 41});
  Panel8.setBevelOuter(ui::Bevel::Lowered);
  const ui::Font message = makeFont(13, true, ui::colors::Maroon);
  ui::place(Lab_Mes1, 6, 4, "Итак, вы начинаете игру", message);
  ui::place(Lab_Mes2, 6, 20, "простым чайником ", message);
  for (ui::Control* c : {static_cast<ui::Control*>(&Panel8), static_cast<ui::Control*>(&Lab_Mes1),
                         static_cast<ui::Control*>(&Lab_Mes2)}) {
    c->onClick = [this] { postMessage("Это панель сообщений", ""); };
  }

  Panel17.setBounds({88, 120, 281, 85});
  Panel17.setVisible(false);
  Panel18.setBounds({6, 6, 269, 73});
  Panel18.setBevelOuter(ui::Bevel::Lowered);
  ui::place(Label1, 18, 10, "Вы действительно хотите выйти ?",
            makeFont(13, true, ui::colors::Navy));
  Button2.setCaption("Да");
  Button2.setBounds({40, 38, 75, 25});
  Button2.onClick = [this] {
    clickSound();
    close();
  };
  Button3.setCaption("Нет");
  Button3.setBounds({154, 38, 75, 25});
  Button3.onClick = [this] { exitConfirmNo(); };

  Panel19.setBounds({80, 104, 314, 149});
  Panel19.setVisible(false);
  Panel20.setBounds({6, 6, 302, 137});
  Panel20.setBevelOuter(ui::Bevel::Lowered);
  const ui::Font ending = makeFont(13, true, ui::colors::Maroon);
  ui::Label* endingLines[] = {&Label2, &Label3, &Label20, &Label21, &Label22};
  for (int i = 0; i < 5; ++i)
    ui::place(*endingLines[i], 14, 8 + 17 * i, "", ending);
  Button5.setCaption("Рестарт");
  Button5.setBounds({50, 100, 85, 27});
  Button5.onClick = [this] { newGame(); };
  Button6.setCaption("Выход");
  Button6.setBounds({166, 100, 85, 27});
  Button6.onClick = [this] { close(); };
}

void MainWindow::FormCreate() {
  // The tile "PIC_Fon" is the host's: the form names it as its background.
  random_.reseed();
  core::initNewGame(state_);
  for (ui::MenuItem* item : {&N2, &N3, &N15, &N20, &N21, &N24})
    item->setEnabled(false);
  N6.setChecked(true);
  N14.setChecked(true);
  audio_.playEffect("intro.wav");
  state_.Intro_Count = 0;
  Timer2.setInterval(1000);
  Timer2.start();
  setBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
  Panel17.setVisible(false);
  Panel17.setPosition(88, 120);
  Panel1.setBounds({0, 0, 321, 177});
  setOuterSize(327, 221);
  Lab_Money.setText(core::moneyText(state_.Money));
  Lab_Status.setText("Чайник");
  Edit1.form()->setFocus(Edit1);
  centre();
}

}  // namespace game
