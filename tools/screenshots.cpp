// Renders every window of the game to a PNG, headless, so anyone can look at them.
//
//   tylvaren_screenshots DIR [--scale N]
//
// Writes DIR/<form>.png for every form; the main window three times: Form1_start (a fresh
// game), Form1_play (after the name entry and the start guide) and Form1_gameover; the
// entertainment window also after a visit, mid-arcade-game and after a won game. The game is
// driven through the model as a player would drive it. --scale renders at that device pixel
// ratio. Each picture wears the era's window frame and caption, as the player sees it.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "main/main_window.h"
#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"

namespace {

using ui::qt::win95::DarkShadow;
using ui::qt::win95::Face;
using ui::qt::win95::Highlight;
using ui::qt::win95::Shadow;

void edge(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  p.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
  r.adjust(1, 1, -1, -1);
}

enum class Glyph { Close, Minimize, Maximize };

// A caption button: 16 x 14, raised, with its glyph.
void captionButton(QPainter& p, QRect r, Glyph glyph) {
  p.fillRect(r, Face);
  QRect e = r;
  edge(p, e, Highlight, DarkShadow);
  edge(p, e, Face, Shadow);
  const int x = r.left(), y = r.top();
  switch (glyph) {
    case Glyph::Close:
      for (int i = 0; i < 7; ++i) {
        p.fillRect(x + 4 + i, y + 3 + i, 2, 1, Qt::black);
        p.fillRect(x + 10 - i, y + 3 + i, 2, 1, Qt::black);
      }
      break;
    case Glyph::Minimize:
      p.fillRect(x + 4, y + 9, 6, 2, Qt::black);
      break;
    case Glyph::Maximize:
      p.fillRect(x + 3, y + 2, 9, 2, Qt::black);
      p.fillRect(x + 3, y + 2, 1, 9, Qt::black);
      p.fillRect(x + 11, y + 2, 1, 9, Qt::black);
      p.fillRect(x + 3, y + 10, 9, 1, Qt::black);
      break;
  }
}

// The window as the player sees it: frame, navy caption with icon, title and buttons.
QImage framed(ui::qt::QtHost& host, ui::Form& form) {
  const QImage content = host.grab(form);
  const qreal dpr = content.devicePixelRatio();
  const QSize inner(qRound(content.width() / dpr), qRound(content.height() / dpr));
  const int border = ui::kFrameBorder, caption = ui::kFrameCaption;
  const QSize outer(inner.width() + 2 * border, inner.height() + 2 * border + caption);
  QImage out(qRound(outer.width() * dpr), qRound(outer.height() * dpr), QImage::Format_RGB32);
  out.setDevicePixelRatio(dpr);
  out.fill(Face);
  QPainter p(&out);
  QRect r(0, 0, outer.width(), outer.height());
  edge(p, r, Face, DarkShadow);
  edge(p, r, Highlight, Shadow);

  const QRect bar(border, border, outer.width() - 2 * border, caption - 1);
  p.fillRect(bar, ui::qt::win95::Navy);
  const ui::BorderIcons icons = form.borderIcons();
  const bool dialog = form.borderStyle() == ui::BorderStyle::Dialog;
  int textLeft = bar.left() + 3;
  if (icons.systemMenu && !dialog) {
    const QPixmap icon = host.pictures().picture("icon", QSize(16, 16), dpr);
    p.drawPixmap(bar.left() + 1, bar.top() + 1, icon);
    textLeft = bar.left() + 20;
  }
  int right = bar.right() - 1;
  if (icons.systemMenu) {
    captionButton(p, QRect(right - 15, bar.top() + 2, 16, 14), Glyph::Close);
    right -= 18;
    if (!dialog && (icons.minimize || icons.maximize)) {
      captionButton(p, QRect(right - 15, bar.top() + 2, 16, 14), Glyph::Maximize);
      if (!icons.maximize || form.borderStyle() != ui::BorderStyle::Sizeable) {
        // A greyed maximise box, as the era drew one that is not allowed.
        p.fillRect(QRect(right - 12, bar.top() + 4, 9, 9), Face);
      }
      right -= 16;
      captionButton(p, QRect(right - 15, bar.top() + 2, 16, 14), Glyph::Minimize);
      right -= 16;
    }
  }
  QFont font(ui::qt::Fonts::family(ui::Face::Sans));
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(textLeft, bar.top(), right - textLeft - 2, bar.height()),
             Qt::AlignLeft | Qt::AlignVCenter, ui::qt::qstr(form.caption()));

  p.drawImage(QRect(border, border + caption, inner.width(), inner.height()), content);
  return out;
}

}  // namespace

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

  QApplication qapp(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Байтолов"));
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
    if (framed(host, *form).save(path)) {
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
