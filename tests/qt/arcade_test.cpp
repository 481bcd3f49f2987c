// The arcade in a real window: the paddle reads the real cursor, and a tick repaints only the
// places of what moved.
#include <QCursor>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QSet>
#include <QTimer>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "leisure/leisure_window.h"
#include "main/main_window.h"
#include "qt_support.h"
#include "ui/qt/look.h"

namespace {

class PaintSpy : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

QRect rectOf(const ui::Control& c) {
  const ui::Rect r = c.formRect();
  return {r.left, r.top, r.width, r.height};
}

class ArcadeQtTest : public qttest::QtTest {
 protected:
  ArcadeQtTest() {
    app.setTitle("Байтолов");
    app.start();
  }

  audio::SilentAudio audio;
  core::Random random{1998};
  game::Game game{app, audio, random};
};

TEST_F(ArcadeQtTest, TheCursorIsQtsInLogicalPixels) {
  QCursor::setPos(123, 45);
  EXPECT_EQ(host.cursorScreenPos(), (ui::Point{123, 45}));
  QCursor::setPos(7, 300);
  EXPECT_EQ(host.cursorScreenPos(), (ui::Point{7, 300}));
}

TEST_F(ArcadeQtTest, ATickRepaintsOnlyTheBallThePaddleAndTheCeiling) {
  auto& w = static_cast<game::LeisureWindow&>(*app.findForm("Form5"));
  core::GameState& state = game.state();
  state.Money = 100;
  QRegion moved;
  PaintSpy spy;
  int ticksSeen = 0;
  auto markMoving = [&] {
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&w.Label4, &w.Panel2, &w.Panel3})
      moved += rectOf(*c);
  };
  QTimer::singleShot(100, [&] {
    EXPECT_TRUE(app.click(w.Button3));
    EXPECT_TRUE(qttest::pumpUntil([&] { return state.Arcade_Tick >= 2; }));
    // Whatever the game's start left to paint is painted now, however late a loaded machine
    // would have got to it, so the spy sees the ticks' paints alone.
    host.canvas(w).repaint();
    host.canvas(w).installEventFilter(&spy);
    // Every place the moving controls take, tick by tick: a loaded machine may run two ticks
    // between two looks of the test, and the place between them is painted too.
    const std::function<void()> gameTick = w.Timer2.onTimer;
    w.Timer2.onTimer = [&, gameTick] {
      markMoving();
      gameTick();
      markMoving();
      ++ticksSeen;
    };
    EXPECT_TRUE(qttest::pumpUntil([&] { return ticksSeen >= 5; }));
    qttest::pump(20);
    w.Timer2.onTimer = gameTick;
    host.canvas(w).removeEventFilter(&spy);
    state.Paddle_Width = 1;  // the next tick wins
    EXPECT_TRUE(qttest::pumpUntil([&] { return !w.playing(); }));
    EXPECT_EQ(w.Label1.text(), "Ееес! Вы выиграли !");
    EXPECT_TRUE(app.click(w.Button4));
  });
  app.click(game.mainWindow().Panel14);  // modal until "Вернуться"
  EXPECT_GE(ticksSeen, 5);
  EXPECT_FALSE(spy.painted.isEmpty());
  const QRect outside = (spy.painted - moved).boundingRect();
  EXPECT_TRUE(outside.isEmpty()) << "painted outside what moved: " << outside.x() << ","
                                 << outside.y() << " " << outside.width() << "x"
                                 << outside.height();
}

TEST_F(ArcadeQtTest, TheFieldIsCrispAtDevicePixelRatiosOneAndTwo) {
  auto& w = static_cast<game::LeisureWindow&>(*app.findForm("Form5"));
  game.state().Money = 100;
  std::vector<std::pair<qreal, QSet<QRgb>>> seen;
  QTimer::singleShot(100, [&] {
    EXPECT_TRUE(app.click(w.Button3));
    w.Label4.setPosition(20, 20);  // the ball's soft glyph well away from the paddle
    QWidget& canvas = host.canvas(w);
    for (qreal dpr : {1.0, 2.0}) {
      QImage image(canvas.size() * dpr, QImage::Format_RGB32);
      image.setDevicePixelRatio(dpr);
      canvas.render(&image);
      // The paddle and a pixel around it: only whole colours, no blend at an edge.
      const QRect paddle = rectOf(w.Panel2).adjusted(-1, -1, 1, 1);
      QSet<QRgb> colours;
      for (int y = qRound(paddle.top() * dpr); y < qRound((paddle.bottom() + 1) * dpr); ++y) {
        for (int x = qRound(paddle.left() * dpr); x < qRound((paddle.right() + 1) * dpr); ++x)
          colours.insert(image.pixel(x, y));
      }
      seen.emplace_back(dpr, colours);
      // Its one-pixel bevel lines are exactly dpr device pixels thick, on the pixel grid.
      const QRect r = rectOf(w.Panel2);
      const int midX = qRound((r.left() + r.width() / 2) * dpr);
      const int top = qRound(r.top() * dpr), bottom = qRound((r.bottom() + 1) * dpr);
      auto rowColour = [&](int y) { return QColor(image.pixel(midX, y)); };
      EXPECT_EQ(rowColour(top - 1), ui::qt::win95::Face) << dpr;
      for (int i = 0; i < qRound(dpr); ++i) {
        EXPECT_EQ(rowColour(top + i), ui::qt::win95::Highlight) << dpr;
        EXPECT_EQ(rowColour(bottom - 1 - i), ui::qt::win95::Shadow) << dpr;
      }
      EXPECT_EQ(rowColour(top + qRound(dpr)), ui::qt::win95::Navy) << dpr;
      EXPECT_EQ(rowColour(bottom - 1 - qRound(dpr)), ui::qt::win95::Navy) << dpr;
      EXPECT_EQ(rowColour(bottom), ui::qt::win95::Face) << dpr;
    }
    game.state().Paddle_Width = 1;  // the next tick wins
    EXPECT_TRUE(qttest::pumpUntil([&] { return !w.playing(); }));
    EXPECT_TRUE(app.click(w.Button4));
  });
  app.click(game.mainWindow().Panel14);
  namespace look = ui::qt::win95;
  const QSet<QRgb> whole{look::Face.rgb(), look::Highlight.rgb(), look::Shadow.rgb(),
                         look::Navy.rgb()};
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& [dpr, colours] : seen) {
    EXPECT_TRUE(colours.contains(look::Navy.rgb())) << dpr;
    EXPECT_TRUE((colours - whole).isEmpty()) << "blended edge pixels at ratio " << dpr;
  }
}

}  // namespace
