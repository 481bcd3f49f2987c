// The form's main menu as the window's menu bar, and its pop-up menu; the game decides what a
// chosen item does and whether it is ticked.
#include "ui/qt/form_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "ui/model/application.h"
#include "ui/model/menu.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"

namespace ui::qt {

// --- Menus --------------------------------------------------------------------------------

void FormWindow::rebuildMenuBar() {
  // The map is keyed by the old menu's items, so it is emptied before the bar and the actions it
  // owns are deleted. builtMenu_ then records which menu the bar stands for; syncForm rebuilds
  // when the form's menu is no longer that one.
  actions_.clear();
  delete menuBar_;
  menuBar_ = nullptr;
  builtMenu_ = form_.mainMenu();
  if (builtMenu_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setCursor(Qt::ArrowCursor);
    addMenuItems(menuBar_, *builtMenu_);
    menuBar_->show();
  }
  // Needed without a menu too: the canvas then moves up into the height the old bar took.
  layoutChildren();
}

// Works depth first: a submenu is filled before its own action joins the parent. Actions belong to
// the menu they sit in and go with it.
void FormWindow::addMenuItems(QWidget* menu, MenuItem& parent) {
  for (MenuItem* item : parent.items()) {
    QAction* a;
    if (item->isSeparator()) {
      a = new QAction(menu);
      a->setSeparator(true);
    } else if (!item->items().empty()) {
      auto* sub = new QMenu(menu);
      addMenuItems(sub, *item);
      a = sub->menuAction();
    } else {
      a = new QAction(menu);
      QObject::connect(a, &QAction::triggered, this, [this, item] { chooseMenuItem(*item); });
    }
    menu->addAction(a);
    actions_[item] = a;
    syncAction(*item, a);
  }
}

void FormWindow::syncAction(const MenuItem& item, QAction* a) const {
  if (!a->isSeparator()) a->setText(qstr(item.caption()));
  a->setEnabled(item.enabled());
  a->setVisible(item.visible());
  // Checkable comes first, since Qt ignores setChecked on an action that is not checkable. An
  // unticked item stays uncheckable, so a click cannot tick it.
  a->setCheckable(item.checked());
  a->setChecked(item.checked());
}

void FormWindow::chooseMenuItem(MenuItem& item) {
  if (!alive()) return;
  host_.app().menuCommand(item);
  // Qt ticks a checkable item by itself; the game's own tick is the one that counts.
  if (alive()) {
    // Looked up afresh, because the command may have rebuilt the bar and deleted the earlier
    // action.
    if (QAction* a = action(item)) syncAction(item, a);
  }
}

void FormWindow::menuChanged(MenuItem& item) {
  QAction* a = action(item);
  // An item without an action, or one that became or stopped being a separator, cannot be synced
  // in place.
  if (!a || a->isSeparator() != item.isSeparator()) {
    rebuildMenuBar();
    return;
  }
  syncAction(item, a);
}

void FormWindow::contextMenu(QContextMenuEvent* e) {
  popupMenuAt(e->globalPos());
}

void FormWindow::openMenuBar(MenuItem& item) {
  if (!menuBar_) return;
  if (QAction* a = action(item)) {
    menuBar_->setActiveAction(a);
  }
}

// From the keyboard the menu stands at the focused control, or in the middle of the window.
void FormWindow::openPopupMenu() {
  const Control* at = form_.focused();
  const QPoint local =
      at && at->showing() ? toQRect(at->formRect()).center() : canvas_->rect().center();
  popupMenuAt(canvas_->mapToGlobal(local));
}

void FormWindow::popupMenuAt(QPoint globalPos) {
  MenuItem* root = form_.popupMenu();
  if (!alive() || !root || host_.app().inputForm() != &form_) return;
  QMenu menu(this);
  // The choice is only noted while the menu is open. The command runs after exec returns, and only
  // if the form is still alive by then.
  MenuItem* chosen = nullptr;
  // A std::function, so that the lambda can call itself for submenus. These actions stay out of
  // actions_, as they last only as long as this local menu.
  std::function<void(QMenu&, MenuItem&)> build = [&](QMenu& m, MenuItem& parent) {
    for (MenuItem* item : parent.items()) {
      if (item->isSeparator()) {
        m.addSeparator()->setVisible(item->visible());
        continue;
      }
      QAction* a;
      if (!item->items().empty()) {
        QMenu* sub = m.addMenu(qstr(item->caption()));
        build(*sub, *item);
        a = sub->menuAction();
      } else {
        a = m.addAction(qstr(item->caption()));
        QObject::connect(a, &QAction::triggered, &menu, [&chosen, item] { chosen = item; });
      }
      syncAction(*item, a);
    }
  };
  build(menu, *root);
  menu.exec(globalPos);
  if (chosen && alive()) host_.app().menuCommand(*chosen);
}

}  // namespace ui::qt
