// The toolkit layer on the virtual host: modal nesting, activation, timers, refused input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/timer.h"
#include "ui/virtual/virtual_host.h"

namespace {

// Stops the game thread before the windows of a test go out of scope.
struct StopFirst {
  // A reference, since the host belongs to the fixture and outlives this guard. Locals are
  // destroyed in reverse order, so the guard must be declared after the windows and controls to
  // run before their destructors.
  ui::VirtualHost& host;
  ~StopFirst() { host.shutdown(); }
};

struct Toolkit : ::testing::Test {
  ui::VirtualHost host;
  ui::Application app{host};
  std::vector<std::string> log;

  Toolkit() { host.attach(app); }
  // Where a test has a StopFirst, this is the second shutdown of the same host, so repeating the
  // call must do no harm.
  ~Toolkit() override { host.shutdown(); }
};

TEST_F(Toolkit, DialogIsActivatedWhenShownAndAgainWhenADialogOverItCloses) {
  ui::Form main(app, "Main"), dialog(app, "Dialog"), inner(app, "Inner");
  ui::Button open(dialog, "Open"), closeInner(inner, "Close"), ask(dialog, "Ask");
  dialog.onActivate = [&] { log.push_back("activate"); };
  // showModal returns only when the inner dialog has closed, so this handler stays suspended while
  // the test goes on to click the button in that dialog.
  open.onClick = [&] { inner.showModal(); };
  closeInner.onClick = [&] { inner.close(); };
  ask.onClick = [&] { app.messageBox("?"); };
  StopFirst stop{host};
  host.run([&] { app.start(); });

  host.run([&] { dialog.showModal(); });
  EXPECT_EQ(log, (std::vector<std::string>{"activate"}));
  ASSERT_TRUE(host.click(open));
  EXPECT_EQ(app.modalStack().back(), &inner);
  ASSERT_TRUE(host.click(closeInner));
  EXPECT_EQ(app.modalStack().back(), &dialog);
  EXPECT_EQ(log.size(), 2u);
  ASSERT_TRUE(host.click(ask));  // a message box counts as a dialog over it
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(host.messageBoxes().size(), 1u);
}

// The opener fires at 1000 and its handler waits in the dialog until the closer fires at 5000. The
// log holds a single "open" at 4000, although more of the opener's periods have passed: a timer is
// not entered again while its own handler is suspended.
TEST_F(Toolkit, TimersFireInsideNestedModalLoopsAndTheSuspendedHandlerResumes) {
  ui::Form main(app, "Main"), dialog(app, "Dialog");
  ui::Timer opener(main, "Opener", 1000, true), ticker(main, "Ticker", 300, true),
      closer(main, "Closer", 5000, true);
  int ticks = 0;
  opener.onTimer = [&] {
    log.push_back("open");
    dialog.showModal();
    log.push_back("resumed");
    // Runs only after the dialog has closed; without it the opener would go on firing and open the
    // dialog again.
    opener.stop();
  };
  ticker.onTimer = [&] { ++ticks; };
  closer.onTimer = [&] { dialog.close(); };
  StopFirst stop{host};
  host.run([&] { app.start(); });

  host.advance(4000);
  EXPECT_EQ(log, (std::vector<std::string>{"open"}));
  EXPECT_TRUE(dialog.modal());
  EXPECT_EQ(ticks, 13);  // 300 ms steps up to 4 s, the dialog notwithstanding
  // Takes the clock to 5500, past the closer's 5000, so the dialog closes and the suspended
  // handler runs to its end.
  host.advance(1500);
  EXPECT_EQ(log, (std::vector<std::string>{"open", "resumed"}));
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"Dialog"}));
}

TEST_F(Toolkit, SettingTheSamePeriodKeepsTheTimerGoingAndANewOneRestartsIt) {
  ui::Form main(app, "Main");
  ui::Timer t(main, "T", 1000, true);
  std::vector<long long> at;
  t.onTimer = [&] { at.push_back(host.now()); };
  StopFirst stop{host};
  host.advance(900);
  // At 900 the timer is due in 100 ms. Had the same period restarted it, the next tick would come
  // at 1900 and the list would still be empty at 1100.
  host.run([&] { t.setInterval(1000); });
  host.advance(200);
  EXPECT_EQ(at, (std::vector<long long>{1000}));
  host.advance(500);  // now 1600
  // A new period counts from the moment it is set: 1600 + 20 gives 1620, then 1640, and the clock
  // stops at 1645 before the next one.
  host.run([&] { t.setInterval(20); });
  host.advance(45);
  EXPECT_EQ(at, (std::vector<long long>{1000, 1620, 1640}));
  host.run([&] { t.stop(); });
  host.advance(1000);
  EXPECT_EQ(at.size(), 3u);
}

TEST_F(Toolkit, InputIsRefusedWhereAPersonCouldNotGiveIt) {
  ui::Form main(app, "Main"), dialog(app, "Dialog");
  ui::Panel panel(main, "Panel");
  ui::Button inPanel(panel, "InPanel"), onMain(main, "OnMain"), onDialog(dialog, "OnDialog");
  ui::MenuItem root("Menu"), item("Item", "Item");
  root.add(item);
  main.setMainMenu(&root);
  int clicks = 0;
  for (ui::Button* b : {&inPanel, &onMain, &onDialog})
    b->onClick = [&] { ++clicks; };
  item.onClick = [&] { ++clicks; };
  StopFirst stop{host};
  host.run([&] { app.start(); });

  EXPECT_TRUE(host.click(inPanel));
  host.run([&] { inPanel.setEnabled(false); });
  EXPECT_FALSE(host.click(inPanel));
  host.run([&] {
    inPanel.setEnabled(true);
    panel.setVisible(false);
  });
  EXPECT_FALSE(host.click(inPanel)) << "inside a hidden parent";
  EXPECT_FALSE(host.click(onDialog)) << "window not shown";
  EXPECT_TRUE(host.menu(item));
  host.run([&] { dialog.showModal(); });
  EXPECT_FALSE(host.click(onMain)) << "covered by the modal dialog";
  EXPECT_FALSE(host.menu(item)) << "menus belong to the covered main window";
  EXPECT_TRUE(host.click(onDialog));
  // The three accepted inputs are the first click in the panel, the menu item and the button on
  // the dialog; a refused input must not run its handler either.
  EXPECT_EQ(clicks, 3);
}

TEST_F(Toolkit, KeysReachTheWindowFirstAndThenTheFocusedField) {
  ui::Form main(app, "Main");
  ui::Edit edit(main, "Edit");
  ui::Button cancel(main, "Cancel");
  cancel.setCancel(true);
  std::u32string seen;
  bool cancelled = false;
  main.setKeyPreview(true);
  main.onKeyPress = [&](char32_t c) {
    seen += c;
    // Logs the field's text as it is before the character arrives, which proves the order: empty
    // at the first letter, one letter at the second.
    log.push_back(edit.text());
  };
  cancel.onClick = [&] { cancelled = true; };
  StopFirst stop{host};
  host.run([&] {
    app.start();
    main.setFocus(edit);
  });
  host.type("Щи");
  EXPECT_EQ(edit.text(), "Щи");
  EXPECT_EQ(seen, U"Щи");
  EXPECT_EQ(log, (std::vector<std::string>{"", "Щ"}));
  host.key(ui::Key::Backspace);
  EXPECT_EQ(edit.text(), "Щ");
  // Escape presses the button marked as the cancel button, although the focus is in the edit
  // field.
  host.key(ui::Key::Escape);
  EXPECT_TRUE(cancelled);
}

TEST_F(Toolkit, ClosingTheMainWindowEndsEveryLoop) {
  ui::Form main(app, "Main"), dialog(app, "Dialog");
  ui::Button quit(dialog, "Quit");
  // Closes the main window from inside the dialog's own loop. The waiting showModal must still
  // return, so that the code after it runs and logs "after".
  quit.onClick = [&] { main.close(); };
  StopFirst stop{host};
  host.run([&] {
    app.start();
    dialog.showModal();
    log.push_back("after");
  });
  host.click(quit);
  EXPECT_TRUE(app.terminated());
  EXPECT_TRUE(host.quitRequested());
  EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

// A scripted input whose handler opens a dialog returns while the handler waits in it; when
// the dialog closes, the handler goes on with the input it was given, long after the call that
// gave it has returned. Under the sanitizers this catches a reference into that call's frame.
TEST_F(Toolkit, AnInputThatOpensADialogKeepsItsValuesUntilTheHandlerResumes) {
  ui::Form main(app, "Main"), dialog(app, "Dialog");
  ui::Button done(dialog, "Done");
  std::u32string typed;
  main.setKeyPreview(true);
  main.onKeyDown = [&](ui::Key k) {
    // The dialog opens on the key-down half of Enter, which holds back the character half until
    // the dialog closes.
    if (k == ui::Key::Enter) dialog.showModal();
  };
  main.onKeyPress = [&](char32_t c) { typed += c; };
  main.onMouseMove = [&](int x, int y) {
    log.push_back(std::to_string(x) + "," + std::to_string(y));
    dialog.showModal();
    // Logs the coordinates a second time after the wait; they must equal the pair logged before
    // the dialog opened.
    log.push_back(std::to_string(x) + "," + std::to_string(y));
  };
  done.onClick = [&] { dialog.close(); };
  StopFirst stop{host};
  host.run([&] { app.start(); });

  ASSERT_TRUE(host.key(ui::Key::Enter));
  ASSERT_TRUE(dialog.modal());
  // The main window is covered by the dialog, so none of these letters may end up in its typed
  // text; the check below expects Enter's character alone.
  host.type("abc");  // other inputs in between use the stack the first one had
  ASSERT_TRUE(host.click(done));
  EXPECT_EQ(typed, U"\r") << "Enter's own character comes once the dialog has closed";

  ASSERT_TRUE(host.mouseMove(main, 12, 34));
  host.type("xyz");
  ASSERT_TRUE(host.click(done));
  EXPECT_EQ(log, (std::vector<std::string>{"12,34", "12,34"}));

  // A game may also end with the dialog still open: the handler is unwound then.
  ASSERT_TRUE(host.key(ui::Key::Enter));
  EXPECT_TRUE(dialog.modal());
}

}  // namespace
