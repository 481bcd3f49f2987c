// The real game in real windows: the name entry and the start guide driven by Qt key events,
// as a player at the keyboard drives them.
#include <QLineEdit>
#include <QTimer>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "main/main_window.h"
#include "qt_support.h"
#include "ui/model/form.h"

namespace {

class GameTest : public qttest::QtTest {
 protected:
  GameTest() {
    app.setTitle("Байтолов");
    app.start();
  }

  audio::SilentAudio audio;
  core::Random random{1998};
  game::Game game{app, audio, random};
};

TEST_F(GameTest, ANameTypedAndEnterLeadThroughTheGuideIntoPlay) {
  ui::Form& main = *app.findForm("Form1");
  ui::Form& guide = *app.findForm("Form18");
  auto* edit = qobject_cast<QLineEdit*>(host.textWidget(*main.find("Edit1")));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(host.window(main).focusWidget(), edit);
  EXPECT_EQ(host.canvas(main).size(), QSize(main.clientWidth(), main.clientHeight()));

  qttest::key(*edit, Qt::Key_unknown, QStringLiteral("В"));
  qttest::key(*edit, Qt::Key_unknown, QStringLiteral("а"));
  qttest::key(*edit, Qt::Key_unknown, QStringLiteral("с"));
  qttest::key(*edit, Qt::Key_unknown, QStringLiteral("я"));
  EXPECT_EQ(edit->text(), QStringLiteral("Вася"));

  bool guideWasOpen = false;
  QWidget* guideWindow = &host.window(guide);
  qttest::whenUp([guideWindow](QWidget* w) { return w == guideWindow; },
                 [&](QWidget*) {
                   guideWasOpen = host.window(guide).isVisible() && guide.modal();
                   qttest::key(host.window(guide), Qt::Key_Escape, QStringLiteral("\x1b"));
                 });
  qttest::key(*edit, Qt::Key_Return, QStringLiteral("\r"));  // returns once the guide closed

  EXPECT_TRUE(guideWasOpen);
  EXPECT_FALSE(host.window(guide).isVisible());
  EXPECT_EQ(game.state().Your_Name, "Вася");
  EXPECT_EQ(host.window(main).windowTitle(), QStringLiteral("Байтолов Вася"));
  // In play the window is larger and sizeable; its client area is still the form's.
  EXPECT_EQ(main.borderStyle(), ui::BorderStyle::Sizeable);
  EXPECT_EQ(host.canvas(main).size(), QSize(main.clientWidth(), main.clientHeight()));
  EXPECT_NE(host.window(main).minimumSize(), host.window(main).maximumSize());
  // The clock runs: one game hour a second.
  const int hours = game.state().Total_Hours;
  EXPECT_TRUE(qttest::pumpUntil([&] { return game.state().Total_Hours > hours; }));
  EXPECT_EQ(game.state().Total_Hours, hours + 1);

  // The player enlarges the window: the form's client area follows, and the thin line at the
  // top spans it.
  QWidget& window = host.window(main);
  window.resize(window.width() + 200, window.height() + 100);
  EXPECT_EQ(host.canvas(main).size(), QSize(main.clientWidth(), main.clientHeight()));
  EXPECT_EQ(main.clientWidth(), 441 + 200);
  EXPECT_EQ(game.mainWindow().Panel3.bounds(), (ui::Rect{0, 0, main.clientWidth(), 2}));
}

}  // namespace
