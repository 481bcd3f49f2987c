// A bare Qt window with a menu bar and as many widgets as the game's start screen has
// controls; it quits after its first frame and prints "first-frame-ms <n>" like the game
// does with TYLVAREN_QUIT_AFTER_FIRST_FRAME. The difference is what our own layer costs.
//
//   bench_bare_qt --hold SECONDS   stays up that long instead, then prints its resident memory
//                                  ("rss-mb <n> uss-mb <n>"), the floor for the game's own
//                                  resident memory
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "process_stats.h"
#include "ui/qt/process_clock.h"

namespace {

// The controls of the main window Form1 (start screen and play screen, all created at start).
constexpr int kControls = 72;

class Window : public QWidget {
 public:
  bool hold = false;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    if (painted_ || hold) return;
    painted_ = true;
    // Queued: the frame is on the screen once this paint has been flushed.
    QTimer::singleShot(0, this, [] {
      std::fprintf(stderr, "first-frame-ms %.0f\n", ui::qt::msSinceProcessStart());
      std::fflush(stderr);
      std::_Exit(0);  // as the game does with "fast": the wall time ends at the first frame
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  ui::qt::msSinceProcessStart();
  const int hold = argc > 2 && std::strcmp(argv[1], "--hold") == 0 ? std::atoi(argv[2]) : 0;
  QApplication app(argc, argv);
  Window window;
  window.hold = hold > 0;
  if (window.hold) {
    QTimer::singleShot(hold * 1000, &window, [] {
      const auto m = bench::memory();
      std::printf("rss-mb %.1f uss-mb %.1f\n", m.rss_mb, m.uss_mb);
      std::fflush(stdout);
      std::_Exit(0);
    });
  }
  window.setWindowTitle(QStringLiteral("Байтолов Ver1.51"));
  auto* bar = new QMenuBar(&window);
  for (const char* title : {"&Файл", "&Настройки", "&Помощь"}) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    for (int i = 0; i < 5; ++i)
      menu->addAction(QStringLiteral("Пункт %1").arg(i + 1));
  }
  const int top = bar->sizeHint().height();
  bar->setGeometry(0, 0, 321, top);
  for (int i = 0; i < kControls; ++i) {
    const int x = 6 + (i % 4) * 105, y = top + 6 + (i / 4) * 20;
    QWidget* w;
    if (i == 3) {
      w = new QLineEdit(&window);
    } else if (i % 12 == 5) {
      w = new QPushButton(QStringLiteral("Ввести"), &window);
    } else if (i % 12 == 7) {
      w = new QGroupBox(QStringLiteral("Ваш компьютер"), &window);
    } else {
      auto* label = new QLabel(QStringLiteral("Пока нет"), &window);
      label->setFrameShape(i % 3 ? QFrame::NoFrame : QFrame::Panel);
      w = label;
    }
    w->setGeometry(x, y, 100, 18);
  }
  window.setFixedSize(321, top + 177);
  window.show();
  return QApplication::exec();
}
