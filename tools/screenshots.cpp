// Renders every window of the game to a PNG, headless, so anyone can look at them.
//
//   tylvaren_screenshots DIR [--scale N]
//
// Writes DIR/<form>.png for every form; the main window three times: Form1_start (a fresh
// game), Form1_play (after the name entry and the start guide) and Form1_gameover; some dialogs
// also in further states (Form4_scan, Form7_online, Form8_month, and the hacking hub with each
// sub-panel open: Form10_board, _exchange, _programs, _breakin; the entertainment window
// after a visit, mid-arcade-game and after a won game: Form5_pastime, _arcade, _won). The game is
// driven through the model as a player would drive it. --scale renders at that device pixel
// ratio. Each picture wears the era's window frame and caption, as the player sees it.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "hacking/attack_window.h"
#include "hacking/hub_window.h"
#include "main/main_window.h"
#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/qt/qt_host.h"
#include "work/bbs_window.h"

int main(int argc, char** argv) {
  QString dir = QStringLiteral("screenshots");
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--scale" && i + 1 < argc) {
      qputenv("QT_SCALE_FACTOR", argv[++i]);
    } else if (arg == "--help" || arg == "-h") {
      std::printf("usage: %s DIR [--scale N]\n", argv[0]);
      return 0;
    } else {
      dir = QString::fromLocal8Bit(argv[i]);
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  ui::qt::prepareQt();  // as the program does
  QApplication qapp(argc, argv);
  ui::qt::QtHost host;
  ui::Application app(host);
  host.attach(app);
  app.setTitle("Байтолов");
  audio::SilentAudio audio;
  core::Random random(1998);  // the same pictures on every run
  game::Game game(app, audio, random);

  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(dir));
    return 1;
  }
  int written = 0, failures = 0;
  auto save = [&](const char* formName, const QString& file) {
    ui::Form* form = app.findForm(formName);
    if (!form) {
      std::fprintf(stderr, "screenshots: no window %s\n", formName);
      ++failures;
      return;
    }
    const QString path = QDir(dir).filePath(file + QStringLiteral(".png"));
    if (host.grab(*form, true).save(path)) {  // with the frame the window draws itself
      ++written;
    } else {
      std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
      ++failures;
    }
  };
  auto find = [&](const char* formName, const char* control) -> ui::Control* {
    ui::Form* form = app.findForm(formName);
    ui::Control* c = form ? form->find(control) : nullptr;
    if (!c) {
      std::fprintf(stderr, "screenshots: no control %s.%s\n", formName, control);
      ++failures;
    }
    return c;
  };

  QObject context;
  // Each step is a timer of its own: the start guide is modal and runs a loop of its own, so
  // the steps after the name entry run inside it.
  QTimer::singleShot(200, &context, [&] {
    save("Form1", QStringLiteral("Form1_start"));
    for (ui::Form* form : app.forms()) {
      const std::string& name = form->name();
      if (name != "Form1" && name != "Form18") save(name.c_str(), QString::fromStdString(name));
    }
    // The name entry: type into the focused field and press Enter.
    for (char32_t ch : std::u32string(U"Вася"))
      app.keyPress(ch);
    QTimer::singleShot(300, &context, [&] {
      save("Form18", QStringLiteral("Form18"));
      if (ui::Control* okey = find("Form18", "Button1")) app.click(*okey);
    });
    app.keyDown(ui::Key::Enter);  // returns when the start guide has closed
    QTimer::singleShot(300, &context, [&] {
      save("Form1", QStringLiteral("Form1_play"));
      // The antivirus scan panel of the software window, part way through a scan.
      if (ui::Form* software = app.findForm("Form4")) {
        ui::Control* panel = find("Form4", "Panel1");
        auto* bar = static_cast<ui::ProgressBar*>(find("Form4", "ProgressBar1"));
        if (panel && bar) {
          panel->show();
          bar->setPosition(42);
          save("Form4", QStringLiteral("Form4_scan"));
          bar->setPosition(0);
          panel->hide();
        }
        (void)software;
      }
      // The hacking hub with each of its sub-panels, a few programs into a career.
      if (auto* hub = static_cast<game::HubWindow*>(app.findForm("Form10"))) {
        core::GameState& st = game.state();
        st.Hack_Cool = 12;
        st.Money = 100;
        st.Has_Cracker = st.Has_Access = st.Has_Mask = true;
        st.Task1_State = 2;
        hub->Init_Form();  // as an opening from the main window does
        auto click = [](ui::Control& c) { c.onClick(); };
        click(hub->Button2);
        click(hub->Button5);
        while (hub->Timer1.enabled())
          hub->Timer1.onTimer();
        save("Form10", QStringLiteral("Form10_board"));
        click(hub->Button1);
        click(hub->Button3);
        save("Form10", QStringLiteral("Form10_exchange"));
        click(hub->Button1);
        click(hub->Button8);
        save("Form10", QStringLiteral("Form10_programs"));
        click(hub->Button1);
        click(hub->Button4);
        save("Form10", QStringLiteral("Form10_breakin"));
        click(hub->Button1);
      }
      // The BBS window on line, part way through a download (it stays so: nothing opens it
      // later in this run).
      if (auto* bbs = static_cast<game::BbsWindow*>(app.findForm("Form7"))) {
        bbs->goOnLine();
        bbs->Label8.setLeft(68);
        bbs->Label8.setText("Скачиваем софт с BBS...");
        bbs->Gauge1.setProgress(42);
        save("Form7", QStringLiteral("Form7_online"));
      }
      // The attack window part way through two attacks: the bank's countdown and money
      // question, then a download. Its timers are driven by hand and stopped afterwards.
      if (auto* attack = static_cast<game::AttackWindow*>(app.findForm("Form11"))) {
        core::GameState& st = game.state();
        auto click = [](ui::Control& c) { c.onClick(); };
        auto connect = [&] {
          attack->Init_Form11();  // as an opening does
          for (int step = 0; step < 46; ++step)
            attack->Timer2.onTimer();
        };
        auto tick = [&](int n) {
          for (int i = 0; i < n; ++i)
            attack->Timer1.onTimer();
        };
        st.Has_Cool_Mask = true;
        st.Task2_State = 1;
        connect();
        click(attack->Button2);  // the password cracker
        tick(9);
        save("Form11", QStringLiteral("Form11_countdown"));
        click(attack->Button4);
        click(attack->Button4);
        click(attack->Button2);  // the masking program
        tick(1);
        save("Form11", QStringLiteral("Form11_money"));
        st.Task2_State = 2;
        st.Has_Bomb = st.Has_Net_Virus = st.Has_Net_Antivirus = true;
        st.Pro1_State = 1;
        connect();
        click(attack->Button2);
        tick(1);
        click(attack->Button4);
        click(attack->Button2);  // access to the archive
        tick(1);
        click(attack->Key3);
        tick(12);
        save("Form11", QStringLiteral("Form11_download"));
        attack->Timer1.stop();
        attack->Timer2.stop();
        st.Pro1_State = 0;
      }
      // The entertainment window after a visit, and in the middle of an arcade game; the game
      // is then let win at its next tick so that the window can be left.
      QTimer::singleShot(100, &context, [&] {
        auto* visit = find("Form5", "Button1");
        auto* arcade = find("Form5", "Button3");
        if (visit && app.click(*visit)) save("Form5", QStringLiteral("Form5_pastime"));
        if (!arcade || !app.click(*arcade)) {
          std::fprintf(stderr, "screenshots: the arcade did not start\n");
          ++failures;
        }
        QTimer::singleShot(2000, &context, [&] {
          save("Form5", QStringLiteral("Form5_arcade"));
          game.state().Paddle_Width = 0;
          QTimer::singleShot(200, &context, [&] {
            save("Form5", QStringLiteral("Form5_won"));
            if (ui::Control* back = find("Form5", "Button4")) app.click(*back);
          });
        });
      });
      game.state().Money = 200;
      app.click(game.mainWindow().Panel14);  // modal until "Вернуться"
      // The last hour of a month: the next tick shows the month's budget.
      game.state().Work = "Дворник";
      game.state().Money = 290;
      game.state().Day = 30;
      game.state().Hour = 23;
      QTimer::singleShot(1300, &context, [&] {
        save("Form8", QStringLiteral("Form8_month"));
        if (ui::Control* pay = find("Form8", "Button1")) app.click(*pay);
      });
      QTimer::singleShot(1600, &context, [&] {
        game.state().Money = -200;  // bankrupt: the next clock tick ends the game
        QTimer::singleShot(1300, &context, [&] {
          save("Form1", QStringLiteral("Form1_gameover"));
          // The information box once its animation has run (about 2.5 s), opened from the menu.
          QTimer::singleShot(2800, &context, [&] {
            save("Form14", QStringLiteral("Form14"));
            app.terminate();
          });
          app.menuCommand(game.mainWindow().N16);
        });
      });
    });
  });
  QTimer::singleShot(30000, &context, [&] {
    std::fprintf(stderr, "screenshots: timed out\n");
    ++failures;
    app.terminate();
  });

  app.start();
  host.exec();
  std::printf("%d pictures in %s\n", written, qPrintable(QDir(dir).absolutePath()));
  return failures == 0 && written >= 18 ? 0 : 1;
}
