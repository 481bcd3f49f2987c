#include "hacking/hub_window.h"

#include <initializer_list>
#include <string>

#include "core/format.h"
#include "hacking/hub_rules.h"
#include "hacking/programs.h"
#include "main/main_screen.h"
#include "ui/model/fonts.h"

namespace game {

namespace hub = hacking::hub;

namespace {

using ui::colors::BtnFace;
// The era drew the message line at 15 pixels; our sans runs wider than its bitmap font, and
// the longest message fills the line at 14.
constexpr ui::Font kMessage = ui::fonts::kBold11.in(ui::colors::Navy);
constexpr ui::Font kMenu = ui::fonts::kBold8;
constexpr ui::Font kTitle = ui::fonts::kBold8.in(ui::colors::Maroon);
constexpr ui::Font kValue = ui::fonts::kBold8.in(ui::colors::Navy);
constexpr ui::Font kOffer = ui::fonts::kBold8.in(ui::colors::Teal);
constexpr ui::Font kTask = ui::fonts::kBold10;
constexpr std::string_view kNoNews = "Пока новых сообщений нет";

// The menu as every return to it shows it: a sub-panel opened over it moves and hides some of
// these, and the way back puts them where they are drawn here.
constexpr ui::Design kForm10[] = {
    // control     left top   w    h   text
    {"Form10", 0, 0, 317, 184, hub::kCaption},
    ui::Design{"Image1", 8, 8, 140, 89, "", {}, {}, "computer_hub"}.visible(),  // decoration
    ui::Design{"Button1", 40, 104, 81, 25, "Вернуться"}.visible(),  // leaves, or a sub-panel
    ui::Design{"Button8", 160, 8, 145, 25, "Программы", kMenu}.visible(),
    ui::Design{"Button2", 160, 46, 145, 25, "Доска обьявлений", kMenu}.visible(),
    ui::Design{"Button3", 160, 75, 145, 25, "Обмен программами", kMenu}.visible(),
    ui::Design{"Button4", 160, 104, 145, 25, "Взлом систем", kMenu}.visible(),
    ui::Design{"Panel1", 5, 136, 305, 41, "", {}, BtnFace}.bevels(ui::Bevel::Lowered).visible(),
    {"Label1", 8, 4, 0, 0, hub::kWelcome[0], kMessage},  // the hub's message line
    {"Label2", 8, 20, 0, 0, hub::kWelcome[1], kMessage},
    // Coolness and standing, over the menu in every sub-panel.
    ui::Design{"Label3", 160, 8, 0, 0, "Ваша крутость:", kTitle}.hidden(),
    ui::Design{"Lab_Bonus", 256, 8, 0, 0, "0", kValue}.hidden(),
    ui::Design{"Label4", 160, 24, 0, 0, "Ваш статус:", kTitle}.hidden(),
    ui::Design{"Lab_Status", 233, 24, 0, 0, "Не опасный", kValue}.hidden(),
    // Bulletin board: the tips wait below the visible part until paid for.
    ui::Design{"Panel2", 5, 43, 305, 86, "", {}, BtnFace}.hidden(),
    {"Lab_Mes1", 8, hub::kTipTops[0], 0, 0, kNoNews},
    {"Lab_Mes2", 8, hub::kTipTops[1], 0, 0, kNoNews},
    {"Lab_Mes3", 8, hub::kTipTops[2], 0, 0, kNoNews},
    {"Lab_Mes4", 8, hub::kTipTops[3], 0, 0, kNoNews},
    {"Lab_Mes5", 8, hub::kTipTops[4], 0, 0, kNoNews},
    {"Lab_Mes6", 8, hub::kTipTops[5], 0, 0, kNoNews},
    ui::Design{"Button5", 96, 10, 57, 25, "Платить"}.hidden(),
    ui::Design{"Panel3", 8, 127, 270, 2, "", {}, ui::colors::White}  // under board and exchange
        .bevels(ui::Bevel::None)
        .hidden(),
    // Program exchange.
    ui::Design{"Panel4", 5, 43, 305, 86, "", {}, BtnFace}.hidden(),
    {"Label5", 8, 4, 0, 0, "", kOffer},
    {"Label6", 8, 17, 0, 0, "", kOffer},
    {"Label7", 8, 30, 0, 0, "", kOffer},
    {"Button6", 8, 56, 75, 25, "Купить"},
    {"Button7", 88, 56, 75, 25, "Дальше..."},
    // Program list: ten rows.
    ui::Design{"Panel5", 5, 43, 305, 86, "", {}, BtnFace}.hidden(),
    {"ListBox1", 0, 0, 305, 86, "", {}, ui::colors::Window},
    // Break-in offer.
    ui::Design{"Panel6", 5, 43, 305, 86, "", {}, BtnFace}.hidden(),
    {"Label8", 8, 5, 0, 0, "", kTask},
    {"Label9", 8, 21, 0, 0, "", kTask},
    {"Label10", 8, 37, 0, 0, "", kTask},
    {"Button9", 16, 56, 75, 23, "Рискнем"},
};

void setShown(std::initializer_list<ui::Control*> controls, bool shown) {
  for (ui::Control* c : controls)
    c->setVisible(shown);
}

constexpr ui::Rect kSubPanel = {5, 43, 305, 86};
constexpr int kListRows = 10;
// Once the board's first step has come, the tips slide up as fast as the timer can go.
constexpr int kScrollStepMs = 1;

}  // namespace

HubWindow::HubWindow(ui::Application& app, core::GameState& state, core::Random& random,
                     MainScreen& main)
    : ui::Form(app, "Form10"), state_(state), random_(random), main_(main) {
  setUpDialog();
  design(kForm10);
  ListBox1.setItems(std::vector<std::string>(kListRows));

  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  Button5.onClick = [this] { Button5Click(); };
  Button6.onClick = [this] { Button6Click(); };
  Button7.onClick = [this] { Button7Click(); };
  Button8.onClick = [this] { Button8Click(); };
  Button9.onClick = [this] { Button9Click(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  // Each opening from the main window starts at the menu. Coming back from the attack window,
  // or from a dialog of the clock, is no opening.
  onShow = [this] { FormCreate(); };
  centre();
  FormCreate();
}

void HubWindow::FormCreate() {
  setBorderIcons(ui::kNoBorderIcons);
  Init_Form();
}

void HubWindow::Init_Form() {
  setOuterSize(323, 209);
  backToDesign({&Image1, &Button1, &Button8, &Button2, &Button3, &Button4, &Panel1, &Label3,
                &Lab_Bonus, &Label4, &Lab_Status, &Panel2, &Panel3, &Button5});
  inSubPanel_ = false;  // the back button reads "Вернуться" again
  Button5.setEnabled(true);
  hub::resetVisit(state_);
  showReadouts();
  for (ui::Label* l : tipLabels())
    l->setTop(l->top() + 81);
  if (state_.Hack_Cool == 0) say(hub::kWelcome);
}

void HubWindow::showReadouts() {
  Lab_Status.setText(state_.Hack_Status);
  Lab_Bonus.setText(std::to_string(state_.Hack_Cool));
}

std::array<ui::Label*, 6> HubWindow::tipLabels() {
  return {&Lab_Mes1, &Lab_Mes2, &Lab_Mes3, &Lab_Mes4, &Lab_Mes5, &Lab_Mes6};
}

void HubWindow::say(std::array<std::string_view, 2> lines) {
  Label1.setText(lines[0]);
  Label2.setText(lines[1]);
}

void HubWindow::placeTips() {
  for (std::size_t i = 0; i < 6; ++i)
    tipLabels()[i]->setTop(hub::kTipTops[i]);
}

void HubWindow::openSubPanel(ui::Panel& panel, int backLeft) {
  panel.setBounds(kSubPanel);
  panel.show();
  Button1.setPosition(backLeft, 10);
  Button1.setCaption("Назад");
  inSubPanel_ = true;
  setShown({&Label3, &Lab_Bonus, &Label4, &Lab_Status}, true);
}

// What a sub-panel hides of the menu; the buttons it does not hide it covers.
void HubWindow::hideMenu() {
  setShown({&Image1, &Button5, &Button8, &Button2}, false);
}

// --- Back ---

void HubWindow::Button1Click() {
  if (!inSubPanel_) {
    close();
    return;
  }
  if (Panel2.visible()) {
    backFromBoard();
  } else if (Panel4.visible()) {
    backFromList(Panel4);
  } else if (Panel5.visible()) {
    backFromList(Panel5);
  } else if (Panel6.visible()) {
    backFromBreakIn();
  }
}

void HubWindow::backFromBoard() {
  Timer1.stop();
  Init_Form();
  placeTips();
  say({"", ""});
}

// The exchange and the program list go back the same way.
void HubWindow::backFromList(ui::Panel& panel) {
  Timer2.stop();
  panel.hide();
  Init_Form();
  say({"", ""});
  state_.Offer_Kind = 0;
}

void HubWindow::backFromBreakIn() {
  Panel6.hide();
  Init_Form();
  say({"", ""});
  state_.Hub_Spare2 = 0;
  Button9.setEnabled(true);
  setCaption(hub::kCaption);
}

// --- Bulletin board ---

void HubWindow::Button2Click() {
  state_.Idle_Hours = 0;
  openSubPanel(Panel2, 8);
  hideMenu();
  Button5.setTop(10);
  Button5.show();
  placeTips();
  say(hub::kBoardWelcome);
  Panel3.show();
  const auto tips = hub::drawTips(random_);
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& tip = hub::kTips[static_cast<std::size_t>(tips[i / 3])];
    tipLabels()[i]->setText(tip[i % 3]);
  }
  Timer1.start();
}

void HubWindow::Timer1Timer() {
  Timer1.setInterval(kScrollStepMs);
  if (!state_.Board_Paid) return;
  for (ui::Label* l : tipLabels())
    l->setTop(l->top() - hub::kScrollStep);
  if (Lab_Mes1.top() < hub::kScrollStopTop) Timer1.stop();
}

void HubWindow::Button5Click() {
  const hub::Payment payment = hub::payBoard(state_, random_);
  if (!payment.paid) {
    say(hub::kTooPoor);
    return;
  }
  main_.show(Readout::Money);
  Button5.setEnabled(false);
  say(hub::kBoardPaid);
  if (payment.cooler) showReadouts();
}

// --- Program list ---

void HubWindow::Button8Click() {
  state_.Idle_Hours = 0;
  openSubPanel(Panel5, 40);
  hideMenu();
  say(hub::kListWelcome);
  std::size_t row = 0;
  for (const hacking::HackProgram* p : hacking::owned(state_))
    ListBox1.setItem(row++, p->listName);
}

// --- Break-in ---

void HubWindow::Button4Click() {
  state_.Idle_Hours = 0;
  const auto offer = hub::offerTask(state_, random_);
  openSubPanel(Panel6, 40);
  hideMenu();
  say(hub::kBreakInWelcome);
  if (!offer) return;
  Label8.setText(offer->lines[0]);
  Label9.setText(offer->lines[1]);
  Label10.setText(offer->lines[2]);
  setCaption(offer->caption);
}

void HubWindow::Button9Click() {
  if (!hub::takeTask(state_)) {
    say(hub::kNotProgrammer);
    return;
  }
  main_.playEffect("yes.wav");
  if (openAttack) openAttack();
  Button1Click();
}

}  // namespace game
