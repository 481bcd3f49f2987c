// What a real window manager makes of the game's windows (Openbox on the test display, through
// tests/run_under_x.sh --wm): it draws no frame of its own, so each window shows exactly the
// caption buttons of the era's frame that its form asks for; its close request reaches the
// game, which refuses it for a window without a close box. Skipped elsewhere.
//
// With TYLVAREN_WM_SHOTS set to a folder, each window is also saved there as the screen shows
// it, for a person to look at.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "qt_support.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/qt/dialog_frame.h"

#ifdef TYLVAREN_TEST_XCB
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace {

// The style a widget is drawn in; the game wraps Qt's "Windows" style in a proxy of its own.
QString styleName(const QWidget& w) {
  const auto* proxy = qobject_cast<const QProxyStyle*>(w.style());
  return proxy && proxy->baseStyle() ? proxy->baseStyle()->name() : w.style()->name();
}

using ui::qt::CaptionButton;

#ifdef TYLVAREN_TEST_XCB

xcb_connection_t* connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t root() {
  return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char* name) {
  xcb_connection_t* c = connection();
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values; empty when the window has none.
std::vector<std::uint32_t> property(xcb_window_t window, const char* name) {
  xcb_connection_t* c = connection();
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr),
      &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// A property of 8-bit values (a string, or strings each ended by a zero byte).
std::string byteProperty(xcb_window_t window, xcb_atom_t property) {
  xcb_connection_t* c = connection();
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr),
      &std::free);
  if (!reply || reply->format != 8) return {};
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return {data, data + xcb_get_property_value_length(reply.get())};
}

bool windowManagerRuns() {
  return connection() && !property(root(), "_NET_SUPPORTING_WM_CHECK").empty();
}

// The window manager's close command, as its own close button or Alt+F4 gives it.
void askToClose(QWidget& w) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = static_cast<xcb_window_t>(w.winId());
  e.type = atom("_NET_CLOSE_WINDOW");
  e.data.data32[0] = XCB_CURRENT_TIME;
  e.data.data32[1] = 2;  // from a pager or task bar: honoured as the user's own
  xcb_send_event(connection(), 0, root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&e));
  xcb_flush(connection());
}

// The manager has taken the window on once it has told it the size of its frame.
std::vector<std::uint32_t> frameExtents(QWidget& w) {
  return property(static_cast<xcb_window_t>(w.winId()), "_NET_FRAME_EXTENTS");
}

#endif  // TYLVAREN_TEST_XCB

// Counts the close requests that reach a window.
class CloseRequests : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) ++count;
    return false;
  }
};

// The whole game on the screen, with its start screen up.
struct RunningGame {
  // The title comes before the game makes its windows.
  static ui::Application& titled(ui::Application& app) {
    app.setTitle("Байтолов");
    return app;
  }
  explicit RunningGame(ui::Application& app) : game{titled(app), audio, random} {}
  audio::SilentAudio audio;
  core::Random random{1998};
  game::Game game;
};

class WindowManager : public qttest::QtTest {
 protected:
  void SetUp() override {
#ifdef TYLVAREN_TEST_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !windowManagerRuns()) {
      GTEST_SKIP() << "no window manager on an X display (tests/run_under_x.sh --wm runs one)";
    }
#else
    GTEST_SKIP() << "built without the X11 client library";
#endif
  }

  // Shows the form modally as the game does and runs check inside its showing; then closes
  // it, unless check has. Whatever check did or failed to do (a close request the manager
  // never passed on, a window it never took on), the modal showing ends there, and the test
  // with it.
  void whileShown(ui::Form& form, const std::function<void()>& check, bool closeAfter = true) {
    QObject context;
    QTimer::singleShot(0, &context, [&] {
      check();
      if (closeAfter) form.close();
      host.endModal(form);
    });
    form.showModal();
  }

  // The window is on the screen, taken on by the manager.
  void waitUntilManaged(QWidget& w) {
#ifdef TYLVAREN_TEST_XCB
    ASSERT_TRUE(qttest::pumpUntil([&] {
      return w.windowHandle() && w.windowHandle()->isExposed() && !frameExtents(w).empty();
    })) << "the window manager did not take the window on";
#endif
  }

  std::vector<std::pair<CaptionButton, bool>> buttons(ui::qt::FramedWindow& w) {
    std::vector<std::pair<CaptionButton, bool>> out;
    for (const auto& b : w.captionButtons())
      out.emplace_back(b.button, b.enabled);
    return out;
  }

  void shoot(QWidget& w, const QString& name) {
    const QString dir = qEnvironmentVariable("TYLVAREN_WM_SHOTS");
    if (dir.isEmpty() || !QDir().mkpath(dir)) return;
    qttest::pumpUntil([] { return false; }, 400);  // let the first frame reach the screen
    const QRect g = w.frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, g.x(), g.y(), g.width(), g.height())
        .save(QDir(dir).filePath(name + QStringLiteral(".png")));
  }
};

using Buttons = std::vector<std::pair<CaptionButton, bool>>;
const Buttons kNone{};
const Buttons kClose{{CaptionButton::Close, true}};
// The main window: system menu and minimise, the maximise box greyed.
const Buttons kMain{{CaptionButton::Close, true},
                    {CaptionButton::Maximize, false},
                    {CaptionButton::Minimize, true}};

// From each window's description: the about box, the two memo windows and the start guide keep
// the close box of a dialog; every other dialog has no caption buttons at all.
const std::map<std::string, Buttons> kCaptionButtons = {
    {"Form2", kClose},  {"Form3", kNone},   {"Form4", kNone},  {"Form5", kNone},  {"Form6", kNone},
    {"Form7", kNone},   {"Form8", kNone},   {"Form9", kNone},  {"Form10", kNone}, {"Form11", kNone},
    {"Form12", kClose}, {"Form13", kClose}, {"Form14", kNone}, {"Form15", kNone}, {"Form16", kNone},
    {"Form17", kNone},  {"Form18", kClose},
};

TEST_F(WindowManager, EveryWindowShowsExactlyItsCaptionButtonsInAFrameOfItsOwn) {
  RunningGame running(app);
  app.start();
  ui::Form& main = *app.mainForm();
  ui::qt::FormWindow& mainWindow = host.window(main);
  waitUntilManaged(mainWindow);
  EXPECT_EQ(buttons(mainWindow), kMain);
  shoot(mainWindow, QStringLiteral("Form1_start"));

  for (ui::Form* f : app.forms()) {
    if (f == &main) continue;
    SCOPED_TRACE(f->name());
    const auto row = kCaptionButtons.find(f->name());
    ASSERT_NE(row, kCaptionButtons.end()) << "a window the table does not know";
    whileShown(*f, [&] {
      ui::qt::FormWindow& w = host.window(*f);
      waitUntilManaged(w);
#ifdef TYLVAREN_TEST_XCB
      EXPECT_EQ(frameExtents(w), (std::vector<std::uint32_t>{0, 0, 0, 0}))
          << "the manager draws no frame of its own";
#endif
      EXPECT_EQ(buttons(w), row->second);
      EXPECT_EQ(w.windowTitle(), ui::qt::qstr(f->caption()));
      shoot(w, QString::fromStdString(f->name()));
    });
    // A manager that took one window not on takes no other: one failure says it.
    if (HasFatalFailure()) return;
  }
}

#ifdef TYLVAREN_TEST_XCB
TEST_F(WindowManager, TheManagersCloseRequestIsRefusedWithoutACloseBox) {
  ui::Form main(app, "Main"), dialog(app, "Dialog"), about(app, "About");
  main.setClientSize(300, 200);
  dialog.setBorderIcons(ui::kNoBorderIcons);
  dialog.setUpDialog(200, 100);
  about.setUpDialog(200, 100);
  app.start();
  waitUntilManaged(host.window(main));

  bool aboutClosed = false;
  int closes = 0;
  about.onClose = [&] { ++closes; };
  whileShown(dialog, [&] {
    ui::qt::FormWindow& w = host.window(dialog);
    waitUntilManaged(w);
    CloseRequests requests;
    w.installEventFilter(&requests);
    askToClose(w);
    EXPECT_TRUE(qttest::pumpUntil([&] { return requests.count > 0; }))
        << "the request reaches the game";
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dialog.modal());
    w.removeEventFilter(&requests);

    // A dialog with a close box over it closes on the same request (and only once).
    const bool closeAfter = false;
    whileShown(
        about,
        [&] {
          ui::qt::FormWindow& a = host.window(about);
          waitUntilManaged(a);
          askToClose(a);
          aboutClosed = qttest::pumpUntil([&] { return closes > 0; });
        },
        closeAfter);
  });
  EXPECT_TRUE(aboutClosed);
  EXPECT_EQ(closes, 1);
}
#endif

// The message boxes and the file dialogs wear the game's frame with its close box alone, and
// inside look as the game does: Qt's "Windows" style and the game's font. The close box answers
// as Escape does.
TEST_F(WindowManager, MessageBoxesAndFileDialogsWearTheGamesFrame) {
  app.setTitle("Байтолов");
  ui::Form main(app, "Main");
  main.setClientSize(440, 340);
  main.setCaption("Байтолов Вася");
  app.start();
  waitUntilManaged(host.window(main));
  const QString gameFont = ui::qt::Fonts::family(ui::Face::Sans);

  auto answer = [&](const QString& shot, const char* kind) {
    qttest::whenUp([](QWidget* w) { return ui::qt::DialogFrame::dialogIn(w) != nullptr; },
                   [=, this](QWidget* w) {
                     auto* frame = dynamic_cast<ui::qt::DialogFrame*>(w);
                     if (!frame) {
                       if (w) w->close();
                       ADD_FAILURE() << "no dialog in the game's frame";
                       return;
                     }
                     QDialog* dialog = ui::qt::DialogFrame::dialogIn(frame);
                     EXPECT_TRUE(dialog->inherits(kind)) << kind;
                     waitUntilManaged(*frame);
#ifdef TYLVAREN_TEST_XCB
                     EXPECT_EQ(frameExtents(*frame), (std::vector<std::uint32_t>{0, 0, 0, 0}))
                         << "the manager draws no frame of its own";
#endif
                     EXPECT_EQ(buttons(*frame), kClose);
                     EXPECT_EQ(frame->windowTitle(), dialog->windowTitle());
                     EXPECT_FALSE(dialog->windowTitle().isEmpty());
                     EXPECT_EQ(dialog->geometry(), frame->inside());
                     EXPECT_EQ(styleName(*dialog), QStringLiteral("windows"));
                     EXPECT_EQ(dialog->font().family(), gameFont);
                     EXPECT_TRUE(qttest::pumpUntil([frame] { return frame->isActiveWindow(); }));
                     EXPECT_NE(QApplication::focusWidget(), nullptr);
                     EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
                     shoot(*frame, shot);
                     const QPoint close = frame->captionButtons().front().rect.center();
                     qttest::click(*frame, close);
                   });
  };
  answer(QStringLiteral("message_box"), "QMessageBox");
  EXPECT_EQ(
      app.messageBox("Вы действительно хотите начать новую игру ?", ui::MessageButtons::OkCancel),
      ui::MessageResult::Cancel);
  const ui::FileFilter filter{"Файл игры Байтолов", "*.sav"};
  QTemporaryDir folder;
  QFile saved(QDir(folder.path()).filePath(QStringLiteral("Вася.sav")));  // one to be seen
  EXPECT_TRUE(saved.open(QIODevice::WriteOnly));
  saved.write(QByteArray(3000, '0'));
  saved.close();
  answer(QStringLiteral("save_dialog"), "QFileDialog");
  EXPECT_FALSE(host.saveFileName("tylvaren", filter, folder.path().toStdString()).has_value());
  answer(QStringLiteral("open_dialog"), "QFileDialog");
  EXPECT_FALSE(host.openFileName(filter, folder.path().toStdString()).has_value());
}

#ifdef TYLVAREN_TEST_XCB
// X11 reads the class as Latin-1: it is the desktop entry's ASCII one, whatever the window.
TEST_F(WindowManager, TheWindowClassIsTheDesktopEntrysInAscii) {
  ui::Form main(app, "Main");
  main.setClientSize(300, 200);
  main.setCaption("Байтолов");
  app.start();
  ui::qt::FormWindow& w = host.window(main);
  waitUntilManaged(w);
  const std::string wmClass("tylvaren\0Tylvaren\0", 18);
  EXPECT_EQ(byteProperty(static_cast<xcb_window_t>(w.winId()), XCB_ATOM_WM_CLASS), wmClass);
  // The caption stays the game's own.
  EXPECT_EQ(byteProperty(static_cast<xcb_window_t>(w.winId()), atom("_NET_WM_NAME")), "Байтолов");
}
#endif

#ifdef TYLVAREN_TEST_XCB
// Where the window is on the screen as the X server has it: a window manager moving it tells
// the program only once it is done.
QPoint screenPos(QWidget& w) {
  xcb_connection_t* c = connection();
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
      xcb_translate_coordinates_reply(
          c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(w.winId()), root(), 0, 0),
          nullptr),
      &std::free);
  return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
}

// Runs xdotool with these commands to their end, the event loop running meanwhile.
void xdotool(const QString& commands) {
  QProcess xdo;
  xdo.start(QStringLiteral("xdotool"), commands.split(QLatin1Char(' '), Qt::SkipEmptyParts));
  ASSERT_TRUE(xdo.waitForStarted()) << commands.toStdString();
  qttest::pumpUntil([&] { return xdo.state() == QProcess::NotRunning; }, 20000);
  EXPECT_EQ(xdo.exitCode(), 0) << commands.toStdString();
}

// Where a window of this size stands when centred on the screen.
QPoint centred(QWidget& w) {
  const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
  return avail.topLeft() +
         QPoint((avail.width() - w.width()) / 2, (avail.height() - w.height()) / 2);
}

// Until the window stands in the middle of the screen and stays there for half a second: the
// manager may map it there and only then apply its own placement, which the game takes back.
// A click aimed before that may land where the window no longer is.
void waitUntilSettled(QWidget& w) {
  const auto settled = [&] {
    return screenPos(w) == centred(w) &&
           !qttest::pumpUntil([&] { return screenPos(w) != centred(w); }, 500);
  };
  qttest::pumpUntil(settled, 3000);
}

// A dialog opens in the middle of the screen every time, whatever stands under it, also when
// the player had moved it: the month's budget over the hacking hub's board.
TEST_F(WindowManager, DialogsOpenCentredEveryTime) {
  RunningGame running(app);
  app.start();
  waitUntilManaged(host.window(*app.mainForm()));
  ui::Form& hub = *app.findForm("Form10");
  ui::Form& budget = *app.findForm("Form8");
  auto* board = dynamic_cast<ui::Button*>(hub.find("Button2"));
  ASSERT_NE(board, nullptr);
  running.game.state().Money = 100;
  whileShown(hub, [&] {
    ui::qt::FormWindow& h = host.window(hub);
    waitUntilManaged(h);
    EXPECT_EQ(screenPos(h), centred(h));
    board->onClick();
    for (int opening = 0; opening < 3; ++opening) {
      SCOPED_TRACE(opening);
      whileShown(budget, [&] {
        ui::qt::FormWindow& b = host.window(budget);
        waitUntilManaged(b);
        // Shown again, the window still carries the frame extents of its last showing, so the
        // manager may take it on only now: where it stays is what the player sees.
        waitUntilSettled(b);
        EXPECT_EQ(screenPos(b), centred(b));
        EXPECT_EQ(b.pos(), centred(b));
        // The player drags it away by its caption.
        const QPoint caption(40, ui::kFrameBorder + 8);
        qttest::press(b, caption);
        qttest::move(b, caption + QPoint(120, 70), Qt::LeftButton);
        qttest::release(b, caption + QPoint(120, 70));
        // On a loaded machine the manager may still be placing the new window and take the
        // drag back; then it is put elsewhere directly, since the next opening is what counts.
        if (!qttest::pumpUntil([&] { return screenPos(b) != centred(b); }, 2000)) {
          b.move(b.pos() + QPoint(120, 70));
          qttest::pumpUntil([&] { return screenPos(b) != centred(b); }, 2000);
        }
      });
    }
  });
}

// A click of a millisecond or less on the caption, as desktop tools give it, moves nothing. The
// window once followed the pointer afterwards with no button held: the release had come
// before the window manager took up the move it was asked for. A real drag moves it.
TEST_F(WindowManager, AQuickClickOnTheCaptionLeavesTheWindowWhereItIs) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    GTEST_SKIP() << "no xdotool";
  }
  ui::Form main(app, "Main"), dialog(app, "Dialog");
  main.setClientSize(300, 200);
  dialog.setUpDialog(240, 120);
  dialog.setCaption("Диалог");
  app.start();
  waitUntilManaged(host.window(main));
  whileShown(dialog, [&] {
    ui::qt::FormWindow& w = host.window(dialog);
    waitUntilManaged(w);
    const QPoint before = screenPos(w);
    const QPoint caption = before + QPoint(50, ui::kFrameBorder + 8);
    auto to = [](QPoint p) { return QStringLiteral("mousemove %1 %2 ").arg(p.x()).arg(p.y()); };
    // The race is one of timing: a few quick clicks, each followed by a move of the pointer.
    for (const char* hold : {"0", "0.001", "0.003", "0.01"}) {
      SCOPED_TRACE(hold);
      xdotool(to(caption) + QStringLiteral("mousedown 1 sleep %1 mouseup 1").arg(hold));
      qttest::pump(300);
      xdotool(to(caption + QPoint(60, 40)) + QStringLiteral("sleep 0.1 ") +
              to(caption + QPoint(70, 40)));
      qttest::pump(400);
      EXPECT_EQ(screenPos(w), before);
      EXPECT_FALSE(w.dragging());
    }

    xdotool(to(caption) + QStringLiteral("mousedown 1"));
    EXPECT_TRUE(qttest::pumpUntil([&] { return w.dragging(); }));
    xdotool(to(caption + QPoint(40, 30)));
    qttest::pumpUntil([&] { return screenPos(w) == before + QPoint(40, 30); }, 3000);
    xdotool(QStringLiteral("mouseup 1"));
    qttest::pumpUntil([&] { return !w.dragging(); }, 3000);
    xdotool(to(caption + QPoint(120, 100)));
    qttest::pump(300);
    EXPECT_EQ(screenPos(w), before + QPoint(40, 30));
    EXPECT_EQ(w.pos(), before + QPoint(40, 30));
  });
}

#endif

#ifdef TYLVAREN_TEST_XCB
// The menu bar of the start screen opens at a click, also once the window manager has been
// restarted under the running game.
TEST_F(WindowManager, TheMenuBarOpensAfterTheManagerRestarts) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    GTEST_SKIP() << "no xdotool";
  }
  RunningGame running(app);
  app.start();
  ui::qt::FormWindow& w = host.window(*app.mainForm());
  waitUntilManaged(w);
  QMenuBar* bar = w.menuBar();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> menus = bar->actions();
  ASSERT_FALSE(menus.isEmpty());
  waitUntilSettled(w);
  auto opensAtAClick = [&] {
    const QPoint p = bar->mapToGlobal(bar->actionGeometry(menus.front()).center());
    xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(p.x()).arg(p.y()));
    const bool opened = qttest::pumpUntil([] { return QApplication::activePopupWidget(); });
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    qttest::pump(100);
    return opened;
  };
  EXPECT_TRUE(opensAtAClick());
  const auto check = property(root(), "_NET_SUPPORTING_WM_CHECK");
  QProcess::execute(QStringLiteral("openbox"), {QStringLiteral("--restart")});
  // The manager starts again and takes the windows on anew: on a loaded machine that takes a
  // while, and a click before it is done may fall in between, for a player too.
  qttest::pumpUntil([&] { return property(root(), "_NET_SUPPORTING_WM_CHECK") != check; }, 5000);
  EXPECT_TRUE(qttest::pumpUntil([] { return windowManagerRuns(); }, 10000));
  waitUntilManaged(w);
  // A click that falls while the new manager still sets itself up may be lost, as it would be
  // for a player, who clicks again: the menu must open at one of a few clicks.
  bool opened = false;
  for (int click = 0; click < 5 && !opened; ++click) {
    qttest::pump(1000);
    opened = opensAtAClick();
  }
  EXPECT_TRUE(opened);
}
#endif

// A name of a thousand letters: the game keeps it whole, the window system gets a title a
// title bar can show, and the manager takes the window on at once.
TEST_F(WindowManager, AVeryLongCaptionReachesTheManagerShortened) {
  ui::Form main(app, "Main");
  main.setClientSize(300, 200);
  std::string name;
  for (int i = 0; i < 1000; ++i)
    name += "я";
  main.setCaption("Байтолов " + name);
  app.start();
  ui::qt::FormWindow& w = host.window(main);
  waitUntilManaged(w);
  EXPECT_EQ(main.caption().size(), std::string("Байтолов ").size() + name.size());
  EXPECT_LE(w.windowTitle().size(), 80);
  EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Байтолов яяя")));
  EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("...")));
}

}  // namespace
