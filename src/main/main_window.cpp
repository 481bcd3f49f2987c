// The main window's layout and creation.
#include "main/main_window.h"

#include "core/ladders.h"
#include "ui/model/fonts.h"

namespace game {

namespace {

using namespace ui::fonts;
namespace colors = ui::colors;

constexpr ui::Font kCaption = kBold10;                     // "Денег -", "Очки -" ...
constexpr ui::Font kReadout = kBold10.in(colors::Purple);  // what the player has
constexpr ui::Font kRowCaption = kBold8;                   // rows of the two group boxes
constexpr ui::Font kGroupTitle = kBold8.in(colors::Navy);  // the group boxes' titles
constexpr ui::Font kMessage = kBold10.in(colors::Maroon);  // message box, game-over lines
constexpr std::string_view kNone = core::kNone;
constexpr ui::Bevel kLowered = ui::Bevel::Lowered;
constexpr ui::Bevel kFlat = ui::Bevel::None;
constexpr std::string_view kFireExit = "Пожарный выход";

constexpr ui::Design kForm1[] = {
    // The play screen's size; the start screen shrinks the window until the name entry.
    {"Form1", 0, 0, 441, 343, "Байтолов Ver1.51", kDialog},
    {"Panel3", 0, 0, 441, 2},  // the rule under the menu bar
    // Money, points, rank and mood.
    ui::Design{"Panel4", 6, 14, 203, 83}.bevels(kLowered),
    {"Label5", 8, 8, 0, 0, "Денег -", kCaption},
    {"Label7", 8, 25, 0, 0, "Очки -", kCaption},
    {"Label6", 8, 42, 0, 0, "Ваш статус -", kCaption},
    {"Lab_Your_Name", 8, 59, 0, 0, "Настроение", kCaption},
    {"Lab_Money", 104, 8, 0, 0, "100$", kReadout},
    {"Lab_Bonus", 104, 25, 0, 0, "0", kReadout},
    {"Lab_Status", 104, 42, 0, 0, "Чайник", kReadout},
    {"Lab_Emoc", 104, 60, 0, 0, "Нормальное", kReadout},
    // Date and hour.
    {"Panel6", 220, 14, 166, 35},
    {"Label8", 8, 8, 0, 0, "1.1.1998", kBold11.in(colors::Navy)},
    ui::Design{"Panel7", 87, 6, 73, 23, "00:00", kBold10}.bevels(kLowered),
    // The exit button, raised until pressed.
    ui::Design{"Panel15", 393, 14, 35, 35}.bevels(ui::Bevel::Raised).hint(kFireExit),
    ui::Design{"Panel16", 8, 16, 20, 4}.bevels(kLowered).hint(kFireExit),
    {"GroupBox3", 220, 56, 212, 41, "Ваша работа", kGroupTitle},
    {"Lab_Work", 8, 17, 0, 0, "Безработный  /0$ в день", kReadout},
    {"GroupBox1", 6, 104, 203, 119, "Ваш компьютер", kGroupTitle},
    {"Label9", 8, 16, 0, 0, "Компьютер -", kRowCaption},
    {"Label10", 8, 32, 0, 0, "Память -", kRowCaption},
    {"Label11", 8, 48, 0, 0, "Винчестер -", kRowCaption},
    {"Label12", 8, 64, 0, 0, "Модем -", kRowCaption},
    {"Label13", 8, 80, 0, 0, "СD-ROM -", kRowCaption},
    {"Label14", 8, 96, 0, 0, "Sound Blaster -", kRowCaption},
    {"Lab_Computer", 128, 16, 0, 0, kNone, kReadout},
    {"Lab_Memory", 128, 32, 0, 0, kNone, kReadout},
    {"Lab_HDD", 128, 48, 0, 0, kNone, kReadout},
    {"Lab_Modem", 128, 64, 0, 0, kNone, kReadout},
    {"Lab_CD_ROM", 128, 80, 0, 0, kNone, kReadout},
    {"Lab_SB", 128, 96, 0, 0, kNone, kReadout},
    {"GroupBox2", 6, 230, 203, 103, "Установленный soft", kGroupTitle},
    {"Label15", 8, 16, 0, 0, "Система -", kRowCaption},
    {"Label16", 8, 32, 0, 0, "Антивирус -", kRowCaption},
    {"Label17", 8, 48, 0, 0, "Программи-ие -", kRowCaption},
    {"Label18", 8, 64, 0, 0, "BBS'ка -", kRowCaption},
    {"Label19", 8, 80, 0, 0, "Другой soft -", kRowCaption},
    {"Lab_Systema", 128, 16, 0, 0, kNone, kReadout},
    {"Lab_Anti_Virus", 128, 32, 0, 0, kNone, kReadout},
    {"Lab_Language", 128, 48, 0, 0, kNone, kReadout},
    ui::Design{"Panel21", 125, 64, 76, 16, "", {}, colors::None}.bevels(
        kFlat, kFlat),  // a frameless holder of the BBS
    {"Lab_BBS", 3, 0, 0, 0, kNone, kReadout},
    {"Lab_Soft", 128, 80, 0, 0, kNone, kReadout},
    // The activity menu.
    ui::Design{"Panel5", 220, 111, 214, 173}.bevels(kLowered, kLowered),
    ui::Design{"Panel9", 2, 2, 210, 28, "Компьютерные дела", kBold11}.bevels(kFlat, kFlat),
    ui::Design{"Panel10", 2, 30, 210, 28, "Установка  программ", kBold11}.bevels(kFlat, kFlat),
    ui::Design{"Panel11", 2, 58, 210, 28, "Хакерство", kBold11}.bevels(kFlat, kFlat),
    ui::Design{"Panel12", 2, 86, 210, 28, "Работа с BBS'ками", kBold11}.bevels(kFlat, kFlat),
    ui::Design{"Panel13", 2, 114, 210, 28, "Поиск работы", kBold11}.bevels(kFlat, kFlat),
    ui::Design{"Panel14", 2, 143, 210, 28, "Развлечения", kBold11}.bevels(kFlat, kFlat),
    // The message box.
    ui::Design{"Panel8", 220, 293, 213, 41}.bevels(kLowered),
    {"Lab_Mes1", 6, 4, 0, 0, "Итак, вы начинаете игру", kMessage},
    {"Lab_Mes2", 6, 20, 0, 0, "простым чайником ", kMessage},
    // Exit confirmation.
    ui::Design{"Panel17", 88, 120, 281, 85}.hidden(),
    ui::Design{"Panel18", 6, 6, 269, 73}.bevels(kLowered),
    {"Label1", 18, 10, 0, 0, "Вы действительно хотите выйти ?", kBold10.in(colors::Navy)},
    {"Button2", 40, 38, 75, 25, "Да"},
    {"Button3", 154, 38, 75, 25, "Нет"},
    // Game-over panel: five lines written by the ending.
    ui::Design{"Panel19", 80, 104, 314, 149}.hidden(),
    ui::Design{"Panel20", 6, 6, 302, 137}.bevels(kLowered),
    {"Label2", 14, 8, 0, 0, "", kMessage},
    {"Label3", 14, 25, 0, 0, "", kMessage},
    {"Label20", 14, 42, 0, 0, "", kMessage},
    {"Label21", 14, 59, 0, 0, "", kMessage},
    {"Label22", 14, 76, 0, 0, "", kMessage},
    {"Button5", 50, 100, 85, 27, "Рестарт"},
    {"Button6", 166, 100, 85, 27, "Выход"},
    // Start screen: the title picture and the name entry.
    {"Panel1", 0, 0, 321, 177, "", kSerifBold12},
    ui::Design{"Panel2", 8, 6, 305, 97}.bevels(kLowered),
    {"Image1", 1, 1, 303, 95, "", {}, {}, "title"},
    {"Label4", 10, 117, 0, 0, "Введите свое имя:", kSerifBold12},
    {"Edit1", 10, 140, 200, 26, "", kSerifBold12.in(colors::Navy), colors::BtnFace},
    {"Button1", 222, 140, 89, 26, "Ввести", kSerifBold12},
};

}  // namespace

MainWindow::MainWindow(ui::Application& app, core::GameState& state, core::Random& random,
                       audio::Audio& audio)
    : ui::Form(app, "Form1"), state_(state), random_(random), audio_(audio) {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
  setKeyPreview(true);
  setBackgroundTile("PIC_Fon");
  buildMenus();
  design(kForm1);
  setUpControls();
  wireControls();
  FormCreate();
}

// What the design table does not hold: the highlighted activity and the rule's alignment.
void MainWindow::setUpControls() {
  highlight(Panel9);
  Panel3.setAlign(ui::Align::Top);  // the thin line follows the window's width
  // Panels that answer a click as buttons do: the keyboard reaches them through the chain.
  for (ui::Panel* p : activityPanels()) {
    p->setTabStop(true);
    p->onEnter = [this, p] { highlight(*p); };  // the keyboard lights it as the mouse does
  }
  Panel8.setTabStop(true);
  Panel15.setTabStop(true);
}

void MainWindow::wireControls() {
  Image1.onDblClick = [this] { showHelp(hooks.showShortNote, "click.wav"); };
  Button1.onClick = [this] { Button1Click(); };
  Label8.onMouseDown = [this](ui::MouseButton, int, int) {
    // A random shade of red, from black to nearly full red.
    Label8.setFontColor(static_cast<ui::Color>(random_.below(255)));
  };
  Panel15.onClick = [this] { exitToggle(); };
  Panel16.onClick = [this] { exitToggle(); };
  for (ui::Panel* p : activityPanels()) {
    p->onMouseMove = [this, p](int, int) { highlight(*p); };
    p->onClick = [this, p] { activityClick(*p); };
  }
  for (ui::Control* c : {static_cast<ui::Control*>(&Panel8), static_cast<ui::Control*>(&Lab_Mes1),
                         static_cast<ui::Control*>(&Lab_Mes2)}) {
    c->onClick = [this] { postMessage("Это панель сообщений", ""); };
  }
  Button2.onClick = [this] {
    clickSound();
    close();
  };
  Button3.onClick = [this] { exitConfirmNo(); };
  Button5.onClick = [this] { newGame(); };
  Button6.onClick = [this] { close(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  onKeyPress = [this](char32_t ch) { FormKeyPress(ch); };
  onKeyDown = [this](ui::Key k) { FormKeyDown(k); };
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
  show(Readout::Money);
  Lab_Status.setText("Чайник");
  Edit1.form()->setFocus(Edit1);
  // The start screen covers the play screen's controls: the keys go round its own two.
  setTabOrder({&Edit1, &Button1});
  centre();
}

}  // namespace game
