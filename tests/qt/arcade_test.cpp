// The arcade in a real window: the paddle reads the real cursor, and a tick repaints only the
// places of what moved.
#include <QCursor>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "leisure/leisure_window.h"
#include "main/main_window.h"
#include "qt_support.h"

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
    qttest::pump(20);  // the repaint of the game's start is done
    host.canvas(w).installEventFilter(&spy);
    for (int tick = state.Arcade_Tick; ticksSeen < 5; ++ticksSeen) {
      markMoving();
      qttest::pumpUntil([&] { return state.Arcade_Tick != tick; });
      tick = state.Arcade_Tick;
    }
    markMoving();
    qttest::pump(20);
    host.canvas(w).removeEventFilter(&spy);
    state.Paddle_Width = 1;  // the next tick wins
    EXPECT_TRUE(qttest::pumpUntil([&] { return !w.playing(); }));
    EXPECT_EQ(w.Label1.text(), "Ееес! Вы выиграли !");
    EXPECT_TRUE(app.click(w.Button4));
  });
  app.click(game.mainWindow().Panel14);  // modal until "Вернуться"
  EXPECT_EQ(ticksSeen, 5);
  EXPECT_FALSE(spy.painted.isEmpty());
  EXPECT_TRUE((spy.painted - moved).isEmpty()) << "painted outside what moved";
}

}  // namespace
