// The keyboard's way through the real windows: Tab and Shift+Tab, Space on the focused
// button, F10 and Alt with a letter on the menu bar, the menu key and Shift+F10 for the pop-up.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <utility>

#include "qt_support.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"

namespace {

void keyWith(QWidget& w, int qtKey, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, qtKey, mods, text);
  QCoreApplication::sendEvent(&w, &down);
  QKeyEvent up(QEvent::KeyRelease, qtKey, mods, text);
  QCoreApplication::sendEvent(&w, &up);
}

class FocusKeysTest : public qttest::QtTest {
 protected:
  FocusKeysTest() {
    root.add(file).add(options);
    file.add(open);
    options.add(music);
    popup.add(popupOpen);
    form.setMainMenu(&root);
    form.setPopupMenu(&popup);
    form.setClientSize(300, 200);
    first.setBounds({10, 10, 80, 25});
    second.setBounds({10, 40, 80, 25});
    first.onClick = [this] { ++firstClicks; };
    second.onClick = [this] { ++secondClicks; };
    app.start();
    host.window(form).showForm();
  }
  ~FocusKeysTest() override {
    if (QMenuBar* bar = host.menuBar(form)) bar->setActiveAction(nullptr);
  }

  QWidget& window() { return host.window(form); }
  QMenuBar& bar() { return *host.menuBar(form); }
  // The menu of the bar that is open now, if any.
  QAction* openMenu() {
    QAction* a = bar().activeAction();
    return a && a->menu() && a->menu()->isVisible() ? a : nullptr;
  }

  ui::Form form{app, "Form1"};
  ui::Button first{form, "Button1"};
  ui::Button second{form, "Button2"};
  ui::MenuItem root{"MainMenu1"};
  ui::MenuItem file{"N1", "&Файл"}, open{"N2", "&Открыть"};
  ui::MenuItem options{"N5", "&Настройки"}, music{"N6", "Музыка"};
  ui::MenuItem popup{"PopupMenu1"}, popupOpen{"N20", "Открыть"};
  int firstClicks = 0;
  int secondClicks = 0;
};

TEST_F(FocusKeysTest, TabMovesTheFocusAndSpacePressesTheFocusedButton) {
  qttest::key(window(), Qt::Key_Tab, QStringLiteral("\t"));
  EXPECT_EQ(form.focused(), &first);
  qttest::key(window(), Qt::Key_Tab, QStringLiteral("\t"));
  EXPECT_EQ(form.focused(), &second);
  qttest::key(window(), Qt::Key_Tab, QStringLiteral("\t"));
  EXPECT_EQ(form.focused(), &first) << "round to the first";
  keyWith(window(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.focused(), &second);
  qttest::key(window(), Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(firstClicks, 0);
}

TEST_F(FocusKeysTest, F10AndAltWithALetterOpenTheMenuBar) {
  // The bar's menu opens at once (the offscreen platform closes it again when events run).
  qttest::key(window(), Qt::Key_F10);
  EXPECT_EQ(openMenu(), host.menuAction(file));
  bar().setActiveAction(nullptr);
  qttest::pump(20);
  // "&Настройки" by the key that carries Н on the Russian layout, with a Latin one on.
  keyWith(window(), Qt::Key_Y, Qt::AltModifier, QStringLiteral("y"));
  EXPECT_EQ(openMenu(), host.menuAction(options));
}

TEST_F(FocusKeysTest, TheMenuKeyAndShiftF10OpenThePopupMenu) {
  int opened = 0;
  for (auto [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
                           std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    // The pop-up runs its own loop until it is closed: close it once it is up.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        ++opened;
        menu->close();
      }
    });
    poll.start(10);
    QTimer::singleShot(5000, [] {
      if (QWidget* w = QApplication::activePopupWidget()) w->close();
    });
    keyWith(window(), key, mods);
  }
  EXPECT_EQ(opened, 2);
}

}  // namespace
