#include "computer/software_window.h"

#include "computer/software_rules.h"
#include "main/main_window.h"

namespace game {

using computer::install;
using computer::InstallResult;
using computer::installRow;
using computer::InstallRow;
using computer::Outcome;

namespace {
constexpr const char* kAskWhat = "Что вы хотите поставить на свой компьютер ?";
constexpr const char* kScanning = "Идет поиск вирусов";
}  // namespace

SoftwareWindow::SoftwareWindow(ui::Application& app, core::GameState& state, core::Random& random,
                               MainWindow& main)
    : ui::Form(app, "Form4"),
      GroupBox1(*this, "GroupBox1"),
      Button1(GroupBox1, "Button1"),
      Button2(GroupBox1, "Button2"),
      Button3(GroupBox1, "Button3"),
      Button4(GroupBox1, "Button4"),
      GroupBox2(*this, "GroupBox2"),
      Button5(GroupBox2, "Button5"),
      Button6(GroupBox2, "Button6"),
      Button7(GroupBox2, "Button7"),
      Button8(GroupBox2, "Button8"),
      Label3(*this, "Label3"),
      Label6(*this, "Label6"),
      Label1(*this, "Label1"),
      Label4(*this, "Label4"),
      Label2(*this, "Label2"),
      Label5(*this, "Label5"),
      Gauge1(*this, "Gauge1"),
      Button11(*this, "Button11"),
      Button9(*this, "Button9"),
      Panel1(*this, "Panel1"),
      Panel2(Panel1, "Panel2"),
      Animate1(Panel2, "Animate1"),
      Label7(Panel2, "Label7"),
      ProgressBar1(Panel2, "ProgressBar1"),
      Label8(Panel2, "Label8"),
      Label9(Panel2, "Label9"),
      Button10(Panel2, "Button10"),
      Timer1(*this, "Timer1", 1000, false),
      Timer2(*this, "Timer2", 1000, false),
      state_(state),
      random_(random),
      main_(main) {
  setCaption("Установка программ");
  setBorderIcons(ui::kNoBorderIcons);
  setUpDialog(318, 235);
  const ui::Font bold{ui::Face::Sans, 11, true, false, ui::colors::Black};
  const ui::Font maroon{ui::Face::Sans, 11, true, false, ui::colors::Maroon};
  const ui::Font navy{ui::Face::Sans, 11, true, false, ui::colors::Navy};

  GroupBox1.setBounds({8, 8, 153, 145});
  GroupBox1.setCaption("Операционки");
  GroupBox2.setBounds({160, 8, 153, 145});
  GroupBox2.setCaption("Программирование");
  const char* captions[] = {"Windows 3.11", "Windows 95", "Windows NT 4.0", "OS/2 5.0 Warp",
                            "Pascal",       "Assembler",  "Visual Basic",   "Delphi 3.0"};
  auto buttons = installButtons();
  for (int i = 0; i < 8; ++i) {
    ui::Button& b = *buttons[static_cast<std::size_t>(i)];
    b.setBounds({8, 16 + 32 * (i % 4), 137, 25});
    b.setCaption(captions[i]);
    b.onClick = [this, i] { installClick(i + 1); };
  }

  Label3.setAutoSize(false);
  Label3.setFont(maroon);
  Label3.setBounds({24, 160, 282, 14});
  Label3.setText(kAskWhat);
  Label6.setFont(maroon);
  Label6.setText("Инсталлируем программу...");
  Label6.setPosition(80, 160);
  Label6.setVisible(false);
  const struct {
    ui::Label* label;
    int left, top;
    const char* text;
  } lines[] = {{&Label1, 45, 176, "Операционка:"},
               {&Label4, 140, 176, "Отсутствует"},
               {&Label2, 8, 189, "Программирование:"},
               {&Label5, 140, 189, "Отсутствует"}};
  for (const auto& l : lines)
    ui::place(*l.label, l.left, l.top, l.text, bold);
  Gauge1.setBounds({8, 210, 217, 17});
  Gauge1.setColor(ui::colors::BtnFace);
  Gauge1.setForeColor(ui::colors::Navy);
  Gauge1.setFont(navy);
  Button11.setBounds({232, 176, 81, 24});
  Button11.setFont(navy);
  Button11.setCaption("Антивирус");
  Button11.onClick = [this] { Button11Click(); };
  Button9.setBounds({232, 205, 81, 24});
  Button9.setCaption("Вернуться");
  Button9.onClick = [this] { Button9Click(); };

  Panel1.setBounds({56, 56, 209, 110});
  Panel1.setBevels(ui::Bevel::Raised, ui::Bevel::Raised);
  Panel1.setVisible(false);
  Panel2.setBounds({8, 8, 193, 93});
  Panel2.setBevelOuter(ui::Bevel::Lowered);
  Animate1.setBounds({5, 5, 48, 50});
  Animate1.setClip("find_file");
  Animate1.setStopFrame(23);
  Label7.setFont(navy);
  Label7.setText(kScanning);
  Label7.setPosition(64, 10);
  ProgressBar1.setBounds({64, 26, 121, 17});
  Label8.setText("Вирусов найдено - 0");
  Label8.setPosition(64, 27);
  Label8.setVisible(false);
  Label9.setText("Излечено - 0");
  Label9.setPosition(64, 40);
  Label9.setVisible(false);
  Button10.setBounds({64, 60, 75, 25});
  Button10.setCaption("Выйти");
  Button10.onClick = [this] { Button10Click(); };

  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  // Each opening starts idle; a dialog over the window changes nothing, so an installation
  // runs on to its end.
  onShow = [this] { FormShow(); };
  centre();
}

std::array<ui::Button*, 8> SoftwareWindow::installButtons() {
  return {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7, &Button8};
}

void SoftwareWindow::FormShow() {
  Gauge1.setProgress(0);
  Timer1.stop();
  Label3.setVisible(true);
  Label6.setVisible(false);
  setOuterSize(327, 262);
  centre();
}

void SoftwareWindow::installClick(int button) {
  if (busy()) return;
  const InstallResult result = install(state_, button);
  if (result.outcome == Outcome::Unchanged) return;
  if (result.outcome == Outcome::Refused) {
    Label3.setText(result.text);
    return;
  }
  const InstallRow& row = installRow(button);
  ProcBar();
  Label3.setText(result.text);
  (row.system ? Label4 : Label5).setText(row.value);
  (row.system ? main_.Lab_Systema : main_.Lab_Language).setText(row.readout);
  installButton(button).setEnabled(false);
}

void SoftwareWindow::ProcBar() {
  Gauge1.setProgress(0);
  Timer1.start();
  Button9.setEnabled(false);
  Button11.setEnabled(false);
  Label3.setVisible(false);
  Label6.setVisible(true);
}

void SoftwareWindow::Timer1Timer() {
  Timer1.setInterval(20);
  Gauge1.setProgress(Gauge1.progress() + 1);
  if (Gauge1.progress() >= 100) {
    Timer1.stop();
    Button9.setEnabled(true);
    Button11.setEnabled(true);
    Label6.setVisible(false);
    Label3.setVisible(true);
  }
}

void SoftwareWindow::Button9Click() {
  Label3.setText(kAskWhat);
  close();
}

}  // namespace game
