#include "leisure/leisure_window.h"

#include "main/main_screen.h"
#include "ui/model/design.h"
#include "ui/model/fonts.h"

namespace game {

namespace {

using ui::colors::Maroon;
using ui::colors::Navy;
using ui::fonts::kBold10;
using ui::fonts::kBold8;
using ui::fonts::kDialog;

constexpr int kOuterWidth = 314;  // narrower than the design: the arcade field stays out of sight

constexpr ui::Design kForm5[] = {
    // control  left top  w    h   text                              font
    {"Form5", 0, 0, 366, 151, "Развлечения"},
    {"Button1", 8, 8, 201, 25, "Сходить в гости - 5$", kBold8.in(Navy)},
    {"Button2", 8, 40, 201, 25, "Сауна с девушками - 20$", kBold8.in(Navy)},
    {"Button3", 8, 72, 201, 25, "Игра арканоид - 30$", kBold8.in(Navy)},
    {"Button4", 220, 120, 81, 25, "Вернуться", kDialog},
    {"Label3", 32, 102, 0, 0, "Ваше настроение - Нормальное", kDialog.in(Maroon)},  // the mood
    {"Label1", 32, 118, 0, 0, "Как вы хотите развлечься ?", kBold8.in(Navy)},
    {"Label2", 27, 130, 0, 0, "Выберите нужный пункт меню", kBold8.in(Navy)},
    {"Image1", 220, 8, 81, 107, "", {}, {}, "pastime"},
    // The arcade field, parked beside the visible part until the first game.
    ui::Design{"Panel1", 312, 8, 201, 105, ""}.bevels(ui::Bevel::Lowered).hidden(),
    ui::Design{"Panel3", 3, 5, 196, 2, "", {}, Maroon}.bevels(ui::Bevel::None),  // the ceiling
    {"Panel2", 51, 87, 46, 15, "", {}, Navy},                                    // the paddle
    {"Label4", 92, 40, 12, 16, "O", kBold10.in(ui::colors::Red)},                // the ball
};

}  // namespace

LeisureWindow::LeisureWindow(ui::Application& app, core::GameState& state, core::Random& random,
                             MainScreen& main)
    : ui::Form(app, "Form5"), state_(state), random_(random), main_(main) {
  setUpDialog();
  design(kForm5);
  // The field starts as the design draws it.
  field_ = {Label4.left(), Label4.top(), Panel2.left(), Panel2.width(), Panel3.top()};

  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  onKeyDown = [this](ui::Key key) { arcadeKey(key); };
  onActivate = [this] { FormActivate(); };
  onClose = [this] { FormClose(); };
  // Without a close box the window system's close request is refused: "Вернуться" is the one
  // way out, and it is disabled while a game runs.
  centre();
  FormCreate();
}

void LeisureWindow::FormCreate() {
  setBorderIcons(ui::kNoBorderIcons);
  setOuterWidth(kOuterWidth);
  Label3.setText(leisure::moodLine(state_));
}

void LeisureWindow::FormActivate() {
  Timer1.start();
}

void LeisureWindow::FormClose() {
  Timer1.stop();
}

// The first refresh comes a second after the first opening, then ten times a second, so that
// the clock's mood changes show at once.
void LeisureWindow::Timer1Timer() {
  Timer1.setInterval(100);
  Label3.setText(leisure::moodLine(state_));
}

void LeisureWindow::say(int left, std::string_view line1, std::string_view line2) {
  Label1.setLeft(left);
  Label2.setLeft(left);
  Label1.setText(line1);
  Label2.setText(line2);
}

void LeisureWindow::pastime(const leisure::Pastime& p) {
  if (playing()) return;  // covered by the field: only a key could reach the button
  const auto spent = leisure::spend(state_, random_, p);
  if (!spent) return;  // too little money: nothing at all happens
  main_.show(Readout::Money);
  say(p.left, spent->lines[0], spent->lines[1]);
}

void LeisureWindow::Button4Click() {
  say(27, "Как вы хотите развлечься ?", "Выберите нужный пункт меню");
  close();
}

}  // namespace game
