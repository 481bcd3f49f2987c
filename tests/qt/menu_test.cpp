// The menu bar mirrors the form's main menu and its commands reach the model.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt_support.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"

namespace {

// Builds a two-level menu in the model, starts the application and checks the Qt actions made from
// it. Changes are followed both ways: triggering an action must run the item's handler, and
// setting a property on the item must alter its action.
class MenuTest : public qttest::QtTest {
 protected:
  MenuTest() {
    // The root itself is not displayed; its two children become the titles on the bar.
    root.add(file).add(options);
    file.add(open).add(separator).add(quit);
    options.add(music);
    music.setChecked(true);
    form.setMainMenu(&root);
    form.setClientSize(300, 200);
    open.onClick = [this] { ++opens; };
    // The handler flips the tick itself, so the model's value decides what the action must show.
    music.onClick = [this] { music.setChecked(!music.checked()); };
    app.start();
  }

  ui::Form form{app, "Form1"};
  ui::MenuItem root{"MainMenu1"};
  ui::MenuItem file{"N1", "&Файл"}, open{"N2", "&Открыть"}, separator{"N3", "-"},
      quit{"N4", "&Выход"};
  ui::MenuItem options{"N5", "&Настройки"}, music{"N6", "Музыка"};
  int opens = 0;
};

TEST_F(MenuTest, TheBarIsBuiltFromTheModel) {
  QMenuBar* bar = host.menuBar(form);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&Файл"));
  EXPECT_EQ(bar->actions()[1]->text(), QStringLiteral("&Настройки"));
  QMenu* fileMenu = bar->actions()[0]->menu();
  ASSERT_NE(fileMenu, nullptr);
  ASSERT_EQ(fileMenu->actions().size(), 3);
  // The item captioned "-" becomes a separator but still counts among the three actions.
  EXPECT_TRUE(fileMenu->actions()[1]->isSeparator());
  EXPECT_EQ(fileMenu->actions()[2]->text(), QStringLiteral("&Выход"));
  EXPECT_TRUE(host.menuAction(music)->isChecked());
}

TEST_F(MenuTest, ChoosingAnItemRunsItsCommand) {
  QAction* a = host.menuAction(open);
  ASSERT_NE(a, nullptr);
  a->trigger();
  EXPECT_EQ(opens, 1);
  open.setEnabled(false);
  EXPECT_FALSE(a->isEnabled());
  // Triggering a disabled action must leave the count at 1.
  a->trigger();
  EXPECT_EQ(opens, 1);
}

TEST_F(MenuTest, ChangesInTheModelShowInTheBar) {
  // The pointer is fetched once, so the checks below need the existing action to be updated in
  // place.
  QAction* a = host.menuAction(open);
  open.setCaption("&Загрузить");
  EXPECT_EQ(a->text(), QStringLiteral("&Загрузить"));
  open.setVisible(false);
  EXPECT_FALSE(a->isVisible());
  // The tick is the game's: a command that unticks shows unticked, whatever Qt did itself.
  QAction* m = host.menuAction(music);
  m->trigger();
  EXPECT_FALSE(music.checked());
  EXPECT_FALSE(m->isChecked());
  m->trigger();
  EXPECT_TRUE(music.checked());
  EXPECT_TRUE(m->isChecked());
}

TEST_F(MenuTest, MenusAreRefusedUnderAModalDialog) {
  ui::Form dialog(app, "Form2");
  dialog.setClientSize(100, 50);
  bool refused = false;
  dialog.onShow = [&] {
    // Starts out false, so a true result also proves that the handler ran while the dialog was
    // modal.
    refused = !app.menuCommand(open);
    // Closing from inside the handler lets showModal return without input.
    dialog.close();
  };
  dialog.showModal();
  EXPECT_TRUE(refused);
  EXPECT_EQ(opens, 0);
}

}  // namespace
