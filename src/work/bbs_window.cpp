#include "work/bbs_window.h"

#include "core/ladders.h"
#include "main/main_window.h"
#include "ui/model/application.h"
#include "ui/model/fonts.h"

namespace game {

namespace bbs = work::bbs;
namespace fonts = ui::fonts;
namespace colors = ui::colors;

namespace {

constexpr ui::Font kNavy = fonts::kBold8.in(colors::Navy);
constexpr ui::Font kBlack = fonts::kBold8;

constexpr ui::Design kForm7[] = {
    // control  left top   w    h   text                          font
    {"Button2", 8, 8, 137, 25, "Звонить на OrvoBBS", kBlack},
    {"Button1", 8, 40, 137, 25, "Создать свою", kBlack},
    {"Edit1", 8, 73, 137, 21, "My_BBS", fonts::kDialog},  // the own BBS's name
    {"Label1", 8, 102, 0, 0, "", kNavy},                  // advice, set up on activation
    {"Label2", 12, 115, 0, 0, "", kNavy},
    {"Panel1", 156, 8, 124, 87, "", {}, colors::Black},
    {"Image1", 1, 1, 122, 85, "", {}, {}, "computer_bbs"},
    {"Button3", 196, 102, 75, 25, "Вернуться", fonts::kDialog},
    // The call panel, over everything above while a call is on.
    {"Panel2", 5, 8, 277, 161, "", kNavy},
    {"Label3", 8, 8, 0, 0, "ATZ OK", kNavy},
    {"Label4", 8, 24, 0, 0, "ATDT", kNavy},  // the dial command as typed so far
    {"Label5", 8, 40, 0, 0, "Calling...", kNavy},
    {"Label6", 8, 72, 0, 0, "", kBlack},  // line state
    {"Panel3", 8, 8, 257, 33, "Вас приветствует OrvoBBS !",
     fonts::kBold8.ofSize(15).in(colors::Purple)},
    {"Label8", 40, 48, 0, 0, "Что вы хотите сделать на BBS ?", kNavy},  // results of actions
    {"Label9", 40, 64, 0, 0, "Закачали: 0Mb", kBlack},
    {"Label10", 152, 64, 0, 0, "Забрали: 0Mb", kBlack},
    {"Label11", 72, 77, 0, 0, "Ваш статус: Низкий", kBlack},
    {"Button5", 16, 96, 81, 25, "Сообщения", kNavy},
    {"Button6", 96, 96, 81, 25, "Закачать", kNavy},
    {"Button7", 176, 96, 81, 25, "Забрать", kNavy},
    {"Gauge1", 16, 125, 241, 17, "", fonts::kBold8.in(colors::White), colors::White},
    {"Button4", 99, 128, 75, 25, "Hangup", kNavy},
};

}  // namespace

BbsWindow::BbsWindow(ui::Application& app, core::GameState& state, core::Random& random,
                     audio::Audio& audio, MainWindow& main)
    : ui::Form(app, "Form7"), state_(state), random_(random), audio_(audio), main_(main) {
  setBorderIcons(ui::kNoBorderIcons);
  setUpDialog(288, 136);
  setOuterHeight(kIdleHeight);
  design(kForm7);
  Panel2.setBevelOuter(ui::Bevel::Lowered);
  Gauge1.setForeColor(colors::BtnFace);
  showCallPanel(false);
  for (ui::Control* c : onLineControls())
    c->hide();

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
  Gauge1.setProgress(0);
  setOuterWidth(294);
  Panel2.setBounds({5, 8, 277, 161});
  Label3.hide();
  Label4.hide();
  Label5.hide();
  Label6.setText("");
  Button4.setTop(128);
  // A dropped transfer leaves "Hangup" disabled otherwise, and perhaps no way off the line.
  Button4.setEnabled(true);
  Panel3.hide();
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
  if (state_.Sound_On) audio_.playEffect("yes.wav");
  showOwnBbs(change == bbs::OwnBbs::Created);
  main_.show(Readout::BBS);
}

void BbsWindow::restoreFromState() {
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

void BbsWindow::leave() {
  close();
}

// "Hangup" and "Вернуться" alike: back to the idle look.
void BbsWindow::hangUp() {
  centre();
  Panel2.setHeight(161);
  state_.Transfer_Mode = static_cast<int>(bbs::Transfer::None);
  Button4.setTop(128);
  setCaption(bbs::kCaption);
  Gauge1.setProgress(0);
  Label3.hide();
  Label4.hide();
  Label5.hide();
  Label4.setText(bbs::dialCommand(0));
  showCallPanel(false);
  Label6.setText("");
  Label6.show();
  for (ui::Control* c : onLineControls())
    c->hide();
  say(bbs::kAskWhat.text, bbs::kAskWhat.left);
  Button6.setEnabled(true);
  Button7.setEnabled(true);
  Timer1.stop();
  setOuterHeight(kIdleHeight);
  state_.Dial_Count = 0;
}

}  // namespace game
