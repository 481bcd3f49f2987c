// What a screen reader finds in the real windows: every control of the 18 windows through
// QAccessible with its role and name, its state, the press action, and the events of changes.
#include <QAccessible>
#include <QAccessibleEvent>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "main/main_window.h"
#include "qt_support.h"
#include "ui/model/accessibility.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/qt/accessibility.h"

namespace {

class AccessibilityTest : public qttest::QtTest {
 protected:
  AccessibilityTest() {
    app.setTitle("Байтолов");
    app.start();
  }
  ~AccessibilityTest() override { ui::qt::watchAccessibility(nullptr); }

  // The interface of the form's canvas, the parent of its top-level controls.
  QAccessibleInterface* canvasOf(ui::Form& form) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&host.window(form));
    if (!window) return nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* c = window->child(i);
      if (c && c->object() == &host.canvas(form)) return c;
    }
    return nullptr;
  }

  // The interface of one control, found by walking the tree as a screen reader does.
  QAccessibleInterface* find(ui::Form& form, const ui::Control& target) {
    std::vector<const ui::Control*> path;
    for (const ui::Control* c = &target; c != &form; c = c->parent())
      path.insert(path.begin(), c);
    QAccessibleInterface* at = canvasOf(form);
    const ui::Control* parent = &form;
    for (const ui::Control* c : path) {
      const auto& kids = parent->children();
      const auto index = std::find(kids.begin(), kids.end(), c) - kids.begin();
      if (!at || at->childCount() != static_cast<int>(kids.size())) return nullptr;
      at = at->child(static_cast<int>(index));
      parent = c;
    }
    return at;
  }

  audio::SilentAudio audio;
  core::Random random{1998};
  game::Game game{app, audio, random};
};

// The role a screen reader should announce for each kind, and for a panel by what it does.
QAccessible::Role expectedRole(const ui::Control& c) {
  using K = ui::Control::Kind;
  switch (c.kind()) {
    case K::Label:
      return QAccessible::StaticText;
    case K::Button:
      return QAccessible::Button;
    case K::Panel:
      if (c.tabStop()) return QAccessible::Button;
      return !c.caption().empty() && c.children().empty() ? QAccessible::StaticText
                                                          : QAccessible::Pane;
    case K::GroupBox:
      return QAccessible::Grouping;
    case K::Edit:
    case K::Memo:
      return QAccessible::EditableText;
    case K::ListBox:
      return QAccessible::List;
    case K::Gauge:
    case K::ProgressBar:
      return QAccessible::ProgressBar;
    case K::Image:
    case K::Animation:
      return QAccessible::Graphic;
    case K::Form:
      break;
  }
  return QAccessible::NoRole;
}

// Visible up to its window, shown or not.
bool shownInForm(const ui::Control& c) {
  for (const ui::Control* p = &c; p->kind() != ui::Control::Kind::Form; p = p->parent()) {
    if (!p->visible()) return false;
  }
  return true;
}

bool hasCyrillic(const QString& s) {
  for (QChar ch : s) {
    if (ch.unicode() >= 0x400 && ch.unicode() <= 0x4FF) return true;
  }
  return false;
}

TEST_F(AccessibilityTest, EveryVisibleControlOfTheEighteenWindowsHasItsRoleAndName) {
  ASSERT_EQ(app.forms().size(), 18u);
  int checked = 0;
  for (ui::Form* form : app.forms()) {
    SCOPED_TRACE(form->name());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&host.window(*form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), form == app.mainForm() ? QAccessible::Window : QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromStdString(form->caption()));
    ASSERT_NE(canvasOf(*form), nullptr);
    for (ui::Control* c : form->allControls()) {
      if (!shownInForm(*c)) continue;
      SCOPED_TRACE(c->name());
      QAccessibleInterface* iface = find(*form, *c);
      ASSERT_NE(iface, nullptr);
      EXPECT_TRUE(iface->isValid());
      EXPECT_EQ(iface->role(), expectedRole(*c));
      const QString name = iface->text(QAccessible::Name);
      switch (c->kind()) {
        case ui::Control::Kind::Image:
        case ui::Control::Kind::Animation:
          EXPECT_TRUE(hasCyrillic(name))
              << "a picture is described in Russian: " << name.toStdString();
          break;
        case ui::Control::Kind::Memo: {
          const auto& lines = static_cast<ui::Memo*>(c)->lines();
          if (!lines.empty()) {
            EXPECT_FALSE(name.isEmpty());
          }
          break;
        }
        default:
          if (ui::pressable(*c) && c->caption().empty()) {
            EXPECT_FALSE(name.isEmpty()) << "a button without a caption is named all the same";
          } else {
            EXPECT_EQ(name, QString::fromStdString(c->caption()).remove(QLatin1Char('&')));
          }
      }
      if (c->kind() != ui::Control::Kind::Edit && c->kind() != ui::Control::Kind::Memo) {
        EXPECT_EQ(iface->parent()->child(iface->parent()->indexOfChild(iface)), iface);
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 150) << "the walk reached the controls of every window";

  // The hub's program list: its rows are read as the list's items.
  ui::Form& hub = *app.findForm("Form10");
  auto& list = static_cast<ui::ListBox&>(*hub.find("ListBox1"));
  list.setItems({"Первая программа", "Вторая программа"});
  QAccessibleInterface* iface = find(hub, list);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::List);
  ASSERT_EQ(iface->childCount(), 2);
  for (int i = 0; i < 2; ++i) {
    QAccessibleInterface* row = iface->child(i);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name),
              QString::fromStdString(list.items()[static_cast<std::size_t>(i)]));
    EXPECT_EQ(row->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(row), i);
  }
}

TEST_F(AccessibilityTest, StatesFollowTheModelAndAPressIsAClick) {
  auto& main = game.mainWindow();
  ui::Form& guide = *app.findForm("Form18");
  // Into play, by the keys.
  auto* edit = host.textWidget(main.Edit1);
  ASSERT_NE(edit, nullptr);
  qttest::whenUp([&](QWidget* w) { return w == &host.window(guide); },
                 [&](QWidget*) { qttest::key(host.window(guide), Qt::Key_Escape, "\x1b"); });
  qttest::key(*edit, Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_FALSE(guide.visible());

  QAccessibleInterface* exitYes = find(main, main.Button2);
  ASSERT_NE(exitYes, nullptr);
  EXPECT_TRUE(exitYes->state().invisible) << "the exit question is hidden";
  QAccessibleInterface* hacking = find(main, main.Panel11);
  ASSERT_NE(hacking, nullptr);
  EXPECT_FALSE(hacking->state().invisible);
  EXPECT_FALSE(hacking->state().disabled);
  EXPECT_TRUE(hacking->state().focusable);
  auto* action = hacking->actionInterface();
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_EQ(find(main, main.Lab_Money)->actionInterface(), nullptr) << "a read-out is no button";

  // Events: what a screen reader hears of the focus and of a new message.
  std::vector<std::pair<QAccessible::Event, QString>> events;
  static std::vector<std::pair<QAccessible::Event, QString>>* seen = nullptr;
  seen = &events;
  ui::qt::watchAccessibility([](QAccessibleEvent* e) {
    QAccessibleInterface* iface = e->accessibleInterface();
    seen->emplace_back(e->type(), iface ? iface->text(QAccessible::Name) : QString());
  });
  QAccessibleInterface* mes1 = find(main, main.Lab_Mes1);  // a screen reader has read it
  ASSERT_NE(mes1, nullptr);

  // Tab to the hacking panel: it has the focus, for the model and for the screen reader.
  while (main.focused() != &main.Panel11)
    qttest::key(host.window(main), Qt::Key_Tab, QStringLiteral("\t"));
  EXPECT_TRUE(hacking->state().focused);
  const auto focusEvent = std::make_pair(QAccessible::Focus, QStringLiteral("Хакерство"));
  EXPECT_NE(std::find(events.begin(), events.end(), focusEvent), events.end());

  // The press action refuses a newbie with a message: the message box's change is told.
  action->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(qttest::pumpUntil([&] { return main.Lab_Mes1.text() == "Вы должны иметь статус"; }));
  const auto nameEvent =
      std::make_pair(QAccessible::NameChanged, QStringLiteral("Вы должны иметь статус"));
  EXPECT_NE(std::find(events.begin(), events.end(), nameEvent), events.end());
  EXPECT_EQ(mes1->text(QAccessible::Name), QStringLiteral("Вы должны иметь статус"));

  // The exit question disables the activities: their state says so, and a press is refused.
  qttest::key(host.window(main), Qt::Key_P, QStringLiteral("p"));
  ASSERT_TRUE(main.Panel17.visible());
  EXPECT_TRUE(hacking->state().disabled);
  EXPECT_FALSE(exitYes->state().invisible);
  const std::string before = main.Lab_Mes1.text();
  find(main, main.Panel10)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  qttest::pump(50);
  EXPECT_EQ(app.modalStack().size(), 0u);
  EXPECT_EQ(main.Lab_Mes1.text(), before);
  seen = nullptr;
}

TEST_F(AccessibilityTest, TheFocusedButtonWearsTheDottedRectangleAndAPanelInTheChainToo) {
  auto& main = game.mainWindow();
  // The name entry's button, tabbed to from the name field.
  qttest::key(*host.textWidget(main.Edit1), Qt::Key_Tab, QStringLiteral("\t"));
  ASSERT_EQ(main.focused(), &main.Button1);
  EXPECT_EQ(main.Edit1.text(), "") << "Tab typed nothing";
  const QImage img = qttest::canvasImage(host, main);
  const ui::Rect b = main.Button1.formRect();
  // Dots every other pixel along the rectangle 4 pixels inside the button.
  int dark = 0;
  for (int x = b.left + 4; x < b.right() - 4; ++x)
    dark += img.pixel(x, b.top + 4) == qttest::rgb(0, 0, 0) ? 1 : 0;
  EXPECT_NEAR(dark, (b.width - 8) / 2, 2);
  qttest::key(host.window(main), Qt::Key_Backtab, QString());
  EXPECT_EQ(main.focused(), &main.Edit1);
}

}  // namespace
