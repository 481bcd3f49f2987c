// Shared helpers of the Qt host tests: one QApplication for the whole run (offscreen unless
// told otherwise), a fixture with a fresh host and application per test, and synthetic input.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/model/application.h"
#include "ui/qt/dialog_frame.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_host.h"

namespace qttest {

inline QApplication& qtApp() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home folder of the run's own: the file dialogs make and take away a documents folder
    // there, which tests running side by side would otherwise do in one and the same.
    static QTemporaryDir home;
    if (home.isValid()) {
      qputenv("HOME", home.path().toLocal8Bit());
      qunsetenv("XDG_CONFIG_HOME");
    }
    ui::qt::prepareQt();  // as the program does, before any thread
    static int argc = 1;
    static char name[] = "tylvaren_qt_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

struct AppGuard {
  AppGuard() {
    qtApp();
    // A test whose game ended left QCoreApplication::exit() behind, and with it every later
    // event loop (a dialog's, a modal window's) would return at once. One pass through the
    // application's own loop clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

class QtTest : public ::testing::Test {
 protected:
  QtTest() { host.attach(app); }

  AppGuard guard;  // first: the host needs the QApplication
  ui::qt::QtHost host;
  ui::Application app{host};
};

// Runs the event loop for ms milliseconds.
inline void pump(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (t.elapsed() < ms);
}

// Runs the event loop until done() holds or maxMs have passed; a loaded machine only waits
// longer, it does not fail.
template <typename Done>
inline bool pumpUntil(Done done, int maxMs = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < maxMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// Acts on the first modal window that `is` accepts as soon as it is up, or on nullptr after ten
// seconds without one: a loaded machine only waits longer, it does not fail.
inline void whenUp(std::function<bool(QWidget*)> is, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  QObject::connect(timer, &QTimer::timeout, [=] {
    QWidget* w = QApplication::activeModalWidget();
    const bool up = w && is(w);
    if (!up && since->elapsed() < 10000) return;
    timer->stop();
    timer->deleteLater();
    act(up ? w : nullptr);
  });
  timer->start(10);
}

// The system dialog of this kind that a window shows (in the game's frame), or null.
template <typename Dialog>
Dialog* systemDialog(QWidget* window) {
  return qobject_cast<Dialog*>(ui::qt::DialogFrame::dialogIn(window));
}

inline void mouse(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton b = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::NoButton) {
  QMouseEvent e(type, QPointF(p), QPointF(w.mapToGlobal(p)), b,
                type == QEvent::MouseButtonRelease ? held : (held | b), Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
}

inline void press(QWidget& w, QPoint p) {
  mouse(w, QEvent::MouseButtonPress, p);
}
inline void release(QWidget& w, QPoint p) {
  mouse(w, QEvent::MouseButtonRelease, p);
}
inline void click(QWidget& w, QPoint p) {
  press(w, p);
  release(w, p);
}
inline void move(QWidget& w, QPoint p, Qt::MouseButtons held = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton, held,
                Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
}

inline void key(QWidget& w, int qtKey, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&w, &down);
  QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&w, &up);
}

// A grab of the canvas at device pixel ratio 1, sampled in the form's client coordinates.
inline QImage canvasImage(ui::qt::QtHost& host, ui::Form& form) {
  host.window(form).syncAll();
  return host.canvas(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRgb rgb(int r, int g, int b) {
  return qRgb(r, g, b);
}

}  // namespace qttest
