// Mouse input on a rendered form reaches the model's controls, and only where a person could
// use them.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "qt_support.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"

namespace {

using qttest::click;
using qttest::press;
using qttest::release;

class MouseTest : public qttest::QtTest {
 protected:
  MouseTest() {
    form.setClientSize(240, 160);
    button.setBounds({10, 10, 75, 25});
    button.setCaption("Жми");
    button.onClick = [this] { ++buttonClicks; };
    panel.setBounds({100, 10, 120, 80});
    panel.onClick = [this] { ++panelClicks; };
    label.setPosition(10, 10);
    label.setText("Метка");
    label.onClick = [this] { ++labelClicks; };
    label.onDblClick = [this] { ++labelDoubleClicks; };
    app.start();
  }

  QWidget& canvas() { return host.canvas(form); }

  ui::Form form{app, "Form1"};
  ui::Button button{form, "Button1"};
  ui::Panel panel{form, "Panel1"};
  ui::Label label{panel, "Label1"};
  int buttonClicks = 0, panelClicks = 0, labelClicks = 0, labelDoubleClicks = 0;
};

TEST_F(MouseTest, PressAndReleaseOnAButtonClickIt) {
  click(canvas(), {40, 20});
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(form.focused(), &button);
}

TEST_F(MouseTest, DisabledOrHiddenButtonsRefuseTheClick) {
  button.setEnabled(false);
  click(canvas(), {40, 20});
  EXPECT_EQ(buttonClicks, 0);
  button.setEnabled(true);
  button.hide();
  click(canvas(), {40, 20});
  EXPECT_EQ(buttonClicks, 0);
  button.show();
  panel.setEnabled(false);  // a disabled parent refuses its children too
  click(canvas(), {115, 25});
  EXPECT_EQ(labelClicks, 0);
}

TEST_F(MouseTest, ReleasingElsewhereIsNoClick) {
  press(canvas(), {40, 20});
  release(canvas(), {40, 100});
  EXPECT_EQ(buttonClicks, 0);
}

TEST_F(MouseTest, TheDeepestControlUnderTheMouseGetsIt) {
  click(canvas(), {115, 25});  // the label inside the panel
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(panelClicks, 0);
  click(canvas(), {200, 80});  // the panel itself
  EXPECT_EQ(panelClicks, 1);
  // Later siblings lie on top.
  ui::Panel cover(form, "Panel2");
  cover.setBounds({100, 10, 50, 50});
  int coverClicks = 0;
  cover.onClick = [&] { ++coverClicks; };
  click(canvas(), {115, 25});
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(labelClicks, 1);
}

TEST_F(MouseTest, DoubleClickGivesOneClickAndOneDoubleClick) {
  press(canvas(), {115, 25});
  release(canvas(), {115, 25});
  qttest::mouse(canvas(), QEvent::MouseButtonDblClick, {115, 25});
  release(canvas(), {115, 25});
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(labelDoubleClicks, 1);
}

TEST_F(MouseTest, MovesAndPressesComeInTheControlsOwnCoordinates) {
  std::vector<std::pair<int, int>> moves;
  std::vector<ui::MouseButton> downs;
  panel.onMouseMove = [&](int x, int y) { moves.emplace_back(x, y); };
  panel.onMouseDown = [&](ui::MouseButton b, int x, int y) {
    downs.push_back(b);
    moves.emplace_back(x, y);
  };
  qttest::move(canvas(), {150, 60});
  qttest::mouse(canvas(), QEvent::MouseButtonPress, {160, 70}, Qt::RightButton);
  qttest::mouse(canvas(), QEvent::MouseButtonRelease, {160, 70}, Qt::RightButton);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0], std::make_pair(50, 50));
  EXPECT_EQ(moves[1], std::make_pair(60, 60));
  EXPECT_EQ(downs, std::vector<ui::MouseButton>{ui::MouseButton::Right});
  EXPECT_EQ(panelClicks, 0);  // a right click is no click
}

TEST_F(MouseTest, AHeldButtonLooksPressedOnlyWhileTheMouseIsOnIt) {
  auto corner = [&] { return qttest::canvasImage(host, form).pixel(11, 11); };
  const QRgb up = corner();
  press(canvas(), {40, 20});
  const QRgb down = corner();
  EXPECT_NE(up, down);
  EXPECT_EQ(down, qRgb(0x80, 0x80, 0x80));  // the pressed button's grey inner frame
  qttest::move(canvas(), {40, 120}, Qt::LeftButton);
  EXPECT_NE(corner(), down);
  qttest::move(canvas(), {40, 20}, Qt::LeftButton);
  EXPECT_EQ(corner(), down);
  release(canvas(), {40, 20});
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_NE(corner(), down);
}

TEST_F(MouseTest, RightClickShowsThePopupMenuAndItsChoiceReachesTheModel) {
  ui::MenuItem root("PopupMenu1"), first("N19", "Новая игра"), second("N20", "Выход");
  root.add(first).add(second);
  form.setPopupMenu(&root);
  int chosen = 0;
  second.onClick = [&] { ++chosen; };
  QTimer::singleShot(50, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Новая игра"));
    menu->actions()[1]->trigger();
    menu->close();
  });
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(200, 120),
                      canvas().mapToGlobal(QPoint(200, 120)));
  QCoreApplication::sendEvent(&canvas(), &e);
  EXPECT_EQ(chosen, 1);
}

TEST_F(MouseTest, TheCloseBoxAsksTheModel) {
  int queries = 0;
  form.onCloseQuery = [&] {
    ++queries;
    return false;  // the game says no
  };
  QWidget& window = host.window(form);
  window.close();
  EXPECT_EQ(queries, 1);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(app.terminated());
}

// The caption buttons of the frame the window draws: a press and release on one acts, as the
// era's buttons did; the close box asks the game, like the window system's close request.
TEST_F(MouseTest, TheCaptionButtonsOfTheFrameAct) {
  auto& window = host.window(form);
  const auto buttons = window.captionButtons();
  ASSERT_EQ(buttons.size(), 3u);  // a sizeable window with all three icons
  auto at = [&](ui::qt::CaptionButton b) {
    for (const auto& place : buttons) {
      if (place.button == b) return place.rect.center();
    }
    return QPoint(-1, -1);
  };
  const QPoint minimize = at(ui::qt::CaptionButton::Minimize);
  qttest::press(window, minimize);
  qttest::release(window, QPoint(minimize.x() - 40, minimize.y()));  // let go elsewhere
  EXPECT_FALSE(window.isMinimized());
  qttest::click(window, minimize);
  EXPECT_TRUE(window.isMinimized());
  window.showNormal();

  int queries = 0;
  form.onCloseQuery = [&] {
    ++queries;
    return false;
  };
  qttest::click(window, at(ui::qt::CaptionButton::Close));
  EXPECT_EQ(queries, 1);
  EXPECT_FALSE(app.terminated());
  form.onCloseQuery = nullptr;
  qttest::click(window, at(ui::qt::CaptionButton::Close));
  EXPECT_TRUE(app.terminated());
}

// The caption moves the window while the left button is held, and no further once it is up;
// a sizeable border sizes it the same way.
TEST_F(MouseTest, TheCaptionMovesTheWindowOnlyWhileTheButtonIsHeld) {
  auto& window = host.window(form);
  const QPoint start = window.pos();
  const QPoint caption(40, ui::kFrameBorder + 8);
  press(window, caption);
  qttest::move(window, caption + QPoint(30, 20), Qt::LeftButton);
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));
  release(window, caption + QPoint(30, 20));
  EXPECT_FALSE(window.dragging());
  qttest::move(window, caption + QPoint(90, 60));
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));

  // A release the window never saw: the next move without the button ends the drag.
  press(window, caption);
  qttest::move(window, caption + QPoint(10, 0));
  EXPECT_FALSE(window.dragging());
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));

  const QSize size = window.size();
  const QPoint corner(window.width() - 1, window.height() - 1);
  press(window, corner);
  qttest::move(window, corner + QPoint(25, 15), Qt::LeftButton);
  release(window, corner + QPoint(25, 15));
  EXPECT_EQ(window.size(), size + QSize(25, 15));
  EXPECT_EQ(form.clientWidth(), 240 + 25);
}

}  // namespace
