// Controls within their window: alignment to the parent's edge, the order in which siblings
// overlap, and where the keyboard focus goes when its control can no longer be used.
#include <gtest/gtest.h>

#include "support/scenario.h"
#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/virtual/virtual_host.h"
#include "work/offer_search.h"

namespace {

using testing_support::Scenario;

// Members are built from the top down: the application needs the host and the form needs the
// application. The destructor body runs before any member is destroyed, so the host is shut down
// while the form and the application still exist.
struct Controls : ::testing::Test {
  ui::VirtualHost host;
  ui::Application app{host};
  ui::Form form{app, "Form"};

  Controls() { host.attach(app); }
  ~Controls() override { host.shutdown(); }
};

TEST_F(Controls, ATopAlignedControlSpansItsParentsWidthAndStacks) {
  form.setClientSize(441, 300);
  ui::Panel line(form, "Line"), other(form, "Other"), below(form, "Below");
  line.setBounds({0, 0, 441, 2});
  line.setAlign(ui::Align::Top);
  other.setBounds({10, 10, 50, 50});
  below.setBounds({7, 9, 100, 5});
  below.setAlign(ui::Align::Top);
  EXPECT_EQ(below.bounds(), (ui::Rect{0, 2, 441, 5})) << "under the first one";

  form.setClientSize(800, 500);
  EXPECT_EQ(line.bounds(), (ui::Rect{0, 0, 800, 2}));
  EXPECT_EQ(below.bounds(), (ui::Rect{0, 2, 800, 5}));
  EXPECT_EQ(other.bounds(), (ui::Rect{10, 10, 50, 50})) << "the others keep their place";
  line.setBounds({30, 40, 20, 3});  // only the height is its own
  EXPECT_EQ(line.bounds(), (ui::Rect{0, 0, 800, 3}));
  EXPECT_EQ(below.top(), 3);
  // A hidden control gives up its strip, so the one below moves up from 3 to 0.
  line.hide();
  EXPECT_EQ(below.top(), 0);
}

TEST_F(Controls, AControlBroughtToFrontCoversItsSiblingsForTheMouse) {
  form.setClientSize(300, 200);
  ui::Panel first(form, "First"), second(form, "Second");
  ui::Button inFirst(first, "InFirst");
  first.setBounds({10, 10, 100, 100});
  second.setBounds({50, 50, 100, 100});
  // A child's bounds count from its parent's corner: inside First at (10, 10), this button covers
  // 60 to 100 of the form both ways. The point (70, 70) therefore lies in the button and in
  // Second, and the stacking order alone decides which is hit.
  inFirst.setBounds({50, 50, 40, 40});
  EXPECT_EQ(form.controlAt({70, 70}), &second) << "the later sibling lies on top";
  first.bringToFront();
  EXPECT_EQ(form.controlAt({70, 70}), &inFirst);
  // The list of children doubles as the stacking order, with the topmost control last.
  EXPECT_EQ(form.children().back(), &first);
  EXPECT_EQ(form.controlAt({5, 5}), &form);
  first.hide();
  EXPECT_EQ(form.controlAt({70, 70}), &second);
}

TEST_F(Controls, TheFocusLeavesAControlThatIsDisabledOrHidden) {
  ui::Panel panel(form, "Panel");
  ui::Button a(form, "A"), b(form, "B"), inPanel(panel, "InPanel");
  host.run([&] { app.start(); });
  ASSERT_TRUE(host.click(a));
  EXPECT_EQ(form.focused(), &a);
  host.run([&] { b.setEnabled(false); });
  EXPECT_EQ(form.focused(), &a) << "another control changes nothing";
  host.run([&] { a.setEnabled(false); });
  EXPECT_EQ(form.focused(), nullptr);
  ASSERT_TRUE(host.click(inPanel));
  host.run([&] { panel.hide(); });
  EXPECT_EQ(form.focused(), nullptr) << "hidden with its parent";
  // The panel has to be visible again before the next click on its button can be accepted.
  host.run([&] {
    panel.show();
    form.hide();
    form.show();
  });
  ASSERT_TRUE(host.click(inPanel));
  host.run([&] { form.hide(); });
  EXPECT_EQ(form.focused(), &inPanel) << "a hidden window keeps its focused control";
}

// Found in play: the Sound Blaster button kept its dotted rectangle after the purchase.
TEST(ControlsInPlay, TheSoundBlasterButtonGivesUpTheFocusWithItsLastPurchase) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] {
    s.state().Money = 500;
    s.state().Computer = "Pentium";
  });
  ASSERT_TRUE(testing_support::searchUntilFound(s, s.main().Panel9));
  auto& sb = s.control<ui::Button>("Form3", "Button7");
  ASSERT_TRUE(s.host.click(sb));
  EXPECT_EQ(s.state().SB, "Есть");
  EXPECT_FALSE(sb.enabled());
  EXPECT_EQ(s.form("Form3").focused(), nullptr);
}

// Found in play: P under the game-over panel opened an exit question that stayed behind it.
TEST(ControlsInPlay, TheExitQuestionShowsAboveTheGameOverPanel) {
  Scenario s;
  s.enterName("Вася");
  // One game hour has to pass after the money is set, because the panel is expected only once the
  // clock has moved.
  s.host.run([&] { s.state().Money = -101; });
  s.hours(1);
  auto& w = s.main();
  ASSERT_TRUE(w.gameOver());
  ASSERT_TRUE(s.host.type("p"));
  ASSERT_TRUE(w.Panel17.visible());
  // The rectangle is taken in the form's coordinates, the ones controlAt expects. Two opposite
  // corners, 3 pixels inside, and the centre are probed, so a panel that is only partly covered
  // fails as well.
  const ui::Rect r = w.Panel17.formRect();
  for (ui::Point p : {ui::Point{r.left + 3, r.top + 3}, ui::Point{r.right() - 3, r.bottom() - 3},
                      ui::Point{r.left + r.width / 2, r.top + r.height / 2}}) {
    const ui::Control* top = w.controlAt(p);
    bool inQuestion = false;
    // The topmost control may be a label or button inside the question, so the walk goes up
    // through its parents until it meets the panel or runs out.
    for (const ui::Control* c = top; c; c = c->parent())
      inQuestion = inQuestion || c == &w.Panel17;
    EXPECT_TRUE(inQuestion) << p.x << "," << p.y << " shows " << top->name();
  }
  EXPECT_TRUE(s.host.click(w.Button3));  // "Нет"
}

TEST(ControlsInPlay, TheThinLineAtTheTopSpansTheEnlargedMainWindow) {
  Scenario s;
  s.enterName("Вася");
  auto& w = s.main();
  EXPECT_EQ(w.Panel3.bounds(), (ui::Rect{0, 0, w.clientWidth(), 2}));
  s.host.run([&] { w.setClientSize(900, 600); });
  EXPECT_EQ(w.Panel3.bounds(), (ui::Rect{0, 0, 900, 2}));
}

}  // namespace
