#include "work/bbs_window.h"

#include "core/ladders.h"
#include "main/main_screen.h"
#include "ui/model/application.h"
#include "ui/model/fonts.h"

namespace game {

namespace bbs = work::bbs;
namespace fonts = ui::fonts;
namespace colors = ui::colors;

namespace {

constexpr ui::Font kNavy = fonts::kBold8.in(colors::Navy);
constexpr ui::Font kBlack = fonts::kBold8;

constexpr ui::Bevel kLowered = ui::Bevel::Lowered;

// What a call changes goes back to these rows when it ends.
constexpr ui::Design kForm7[] = {
    // control  left top   w    h   text                          font
    {"Form7", 0, 0, 288, 136},  // the caption follows the call
    {"Button2", 8, 8, 137, 25, "Звонить на OrvoBBS", kBlack},
    {"Button1", 8, 40, 137, 25, "Создать свою", kBlack},
    {"Edit1", 8, 73, 137, 21, "My_BBS", fonts::kDialog},  // the own BBS's name
    {"Label1", 8, 102, 0, 0, "", kNavy},                  // advice, set up on activation
    {"Label2", 12, 115, 0, 0, "", kNavy},
    {"Panel1", 156, 8, 124, 87, "", {}, colors::Black},
    {"Image1", 1, 1, 122, 85, "", {}, {}, "computer_bbs"},
    {"Button3", 196, 102, 75, 25, "Вернуться", fonts::kDialog},
    // The call panel, over everything above while a call is on; the dialling scene.
    ui::Design{"Panel2", 5, 8, 277, 161, "", kNavy}.bevels(kLowered),
    ui::Design{"Label3", 8, 8, 0, 0, "ATZ OK", kNavy}.hidden(),
    ui::Design{"Label4", 8, 24, 0, 0, "ATDT", kNavy}.hidden(),  // the dial command as typed so far
    ui::Design{"Label5", 8, 40, 0, 0, "Calling...", kNavy}.hidden(),
    {"Label6", 8, 72, 0, 0, "", kBlack},  // line state
    // The board, shown only on line.
    ui::Design{"Panel3", 8, 8, 257, 33, "Вас приветствует OrvoBBS !",
               fonts::kBold8.ofSize(15).in(colors::Purple)}
        .hidden(),
    ui::Design{"Label8", 40, 48, 0, 0, "Что вы хотите сделать на BBS ?", kNavy}
        .hidden(),  // results of actions
    ui::Design{"Label9", 40, 64, 0, 0, "Закачали: 0Mb", kBlack}.hidden(),
    ui::Design{"Label10", 152, 64, 0, 0, "Забрали: 0Mb", kBlack}.hidden(),
    ui::Design{"Label11", 72, 77, 0, 0, "Ваш статус: Низкий", kBlack}.hidden(),
    ui::Design{"Button5", 16, 96, 81, 25, "Сообщения", kNavy}.hidden(),
    ui::Design{"Button6", 96, 96, 81, 25, "Закачать", kNavy}.hidden(),
    ui::Design{"Button7", 176, 96, 81, 25, "Забрать", kNavy}.hidden(),
    ui::Design{"Gauge1", 16, 125, 241, 17, "", fonts::kBold8.in(colors::White), colors::White}
        .filled(colors::BtnFace)
        .hidden(),
    {"Button4", 99, 128, 75, 25, "Hangup", kNavy},
};

}  // namespace

BbsWindow::BbsWindow(ui::Application& app, core::GameState& state, core::Random& random,
                     MainScreen& main)
    : ui::Form(app, "Form7"), state_(state), random_(random), main_(main) {
  setBorderIcons(ui::kNoBorderIcons);
  setUpDialog();
  setOuterHeight(kIdleHeight);
  design(kForm7);
  showCallPanel(false);

  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  Button3.onClick = [this] { leave(); };
  Button4.onClick = [this] { leave(); };
  Button5.onClick = [this] { Button5Click(); };
  Button6.onClick = [this] { Button6Click(); };
  Button7.onClick = [this] { Button7Click(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  onActivate = [this] { FormActivate(); };
  // With no close box, the window system's close request is refused: only the window's own
  // ways out leave it, and every one of them hangs up.
  onClose = [this] { hangUp(); };
  FormActivate();
  centre();
}

std::array<ui::Control*, 9> BbsWindow::onLineControls() {
  return {&Panel3, &Label8, &Label9, &Label10, &Label11, &Button5, &Button6, &Button7, &Gauge1};
}

// Runs at creation and whenever the window becomes active again, also when a dialog raised
// by the clock closes over it: a dialling scene stops where it was and a transfer is dropped.
void BbsWindow::FormActivate() {
  state_.Transfer_Mode = static_cast<int>(bbs::Transfer::None);
  state_.Transfer_Delay = 100;
  setCaption(bbs::kCaption);
  Timer1.stop();
  Timer2.stop();
  Gauge1.hide();
  showProgress(0);
  setOuterWidth(294);
  // The dial command keeps what it had typed.
  backToDesign({&Panel2, &Label3, &Label5, &Label6, &Button4});
  Label4.hide();
  line_.busy = false;
  // A dropped transfer leaves "Hangup" disabled otherwise, and perhaps no way off the line.
  Button4.setEnabled(true);
  Panel3.hide();
  line_.onLine = false;
  state_.Dial_Count = 0;
  const auto lines = bbs::advice(state_);
  Label1.setText(lines[0]);
  Label2.setText(lines[1]);
}

void BbsWindow::showOwnBbs(bool exists) {
  Edit1.setEnabled(!exists);
  Edit1.setColor(exists ? colors::BtnFace : colors::Window);
  Button1.setCaption(exists ? "Снести BBS" : "Создать свою");
}

void BbsWindow::Button1Click() {
  if (Panel2.visible()) return;  // covered by the call panel: only a key could reach it
  // A name the save file cannot hold would make every later save fail.
  if (!core::owned(state_.BBS) && bbs::equipped(state_) && nameProblem) {
    if (const std::string problem = nameProblem(Edit1.text()); !problem.empty()) {
      app().messageBox("Такое название не подойдёт: " + problem +
                       ".\nНазвание BBS хранится в файле записи игры; введите другое.");
      return;
    }
  }
  const bbs::OwnBbs change = bbs::toggleOwnBbs(state_, Edit1.text());
  if (change == bbs::OwnBbs::Unchanged) return;
  main_.playEffect("yes.wav");
  showOwnBbs(change == bbs::OwnBbs::Created);
  main_.show(Readout::BBS);
}

void BbsWindow::restoreAfterLoad() {
  const bool exists = core::owned(state_.BBS);
  showOwnBbs(exists);
  if (exists) Edit1.setText(state_.BBS);
  Label10.setText(bbs::downloadedText(state_));
  Label9.setText(bbs::uploadedText(state_));
  Label11.setText(bbs::standingText(state_));
}

// The name field goes while the call panel covers it: a host may draw a text field as a
// native widget above everything painted, and the panel must hide it all the same.
void BbsWindow::showCallPanel(bool shown) {
  Panel2.setVisible(shown);
  Edit1.setVisible(!shown);
}

void BbsWindow::say(std::string_view text, int left) {
  Label8.setLeft(left);
  Label8.setText(text);
}

void BbsWindow::showLineState(std::string_view text, bool busy) {
  Label6.setText(text);
  line_.busy = busy;
}

void BbsWindow::showProgress(int percent) {
  progress_ = percent;
  Gauge1.setProgress(percent);
}

void BbsWindow::leave() {
  close();
}

// "Hangup" and "Вернуться" alike: back to the idle look.
void BbsWindow::hangUp() {
  centre();
  state_.Transfer_Mode = static_cast<int>(bbs::Transfer::None);
  setCaption(bbs::kCaption);
  showProgress(0);
  backToDesign({&Panel2, &Button4, &Label3, &Label4, &Label5, &Label6});
  line_.busy = false;
  showCallPanel(false);
  Label6.show();
  for (ui::Control* c : onLineControls())
    c->hide();
  line_.onLine = false;
  say(bbs::kAskWhat.text, bbs::kAskWhat.left);
  Button6.setEnabled(true);
  Button7.setEnabled(true);
  Timer1.stop();
  setOuterHeight(kIdleHeight);
  state_.Dial_Count = 0;
}

}  // namespace game
