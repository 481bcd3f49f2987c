// Every window of the game, walked the same way.
#include <gtest/gtest.h>

#include <set>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Hidden itself or inside a hidden panel, whether or not the window is on screen.
bool hiddenInForm(const ui::Control& c) {
  for (const ui::Control* p = &c; p && p->kind() != ui::Control::Kind::Form; p = p->parent()) {
    if (!p->visible()) return true;
  }
  return false;
}

TEST(Windows, AllEighteenInCreationOrderWithTheirCaptions) {
  Scenario s;
  const char* captions[] = {"Байтолов Ver1.51",     "О программе   13.05.1998",
                            "Компьютерные дела",    "Установка программ",
                            "Развлечения",          "Работа",
                            "Работа с BBS",         "Ваш бюджет: итоги месяца",
                            "Внимание !",           "Хакерство",
                            "Хакерская атака",      "Коротко о программе",
                            "Описание игры",        "      ",
                            "Поиск предложений...", "Save/Load game",
                            "Повышение статуса",    "Руководство к действию"};
  ASSERT_EQ(s.app.forms().size(), 18u);
  for (std::size_t i = 0; i < 18; ++i) {
    ui::Form& f = *s.app.forms()[i];
    EXPECT_EQ(f.name(), "Form" + std::to_string(i + 1));
    EXPECT_EQ(f.caption(), captions[i]) << f.name();
  }
}

TEST(Windows, ControlNamesAreUniqueAndEveryControlLiesInsideItsParent) {
  Scenario s;
  s.enterName("Вася");
  for (ui::Form* f : s.app.forms()) {
    std::set<std::string> names;
    for (ui::Control* c : f->allControls()) {
      EXPECT_TRUE(names.insert(c->name()).second) << f->name() << "." << c->name();
      if (hiddenInForm(*c)) continue;  // hidden controls wait at places of their own
      const ui::Control& p = *c->parent();
      EXPECT_GE(c->left(), 0) << f->name() << "." << c->name();
      EXPECT_GE(c->top(), 0) << f->name() << "." << c->name();
      EXPECT_LE(c->left() + c->width(), p.width()) << f->name() << "." << c->name();
      EXPECT_LE(c->top() + c->height(), p.height()) << f->name() << "." << c->name();
    }
  }
}

// A control is declared once, as a member of its window; the design draws it in exactly one
// row, so neither can change without the other.
TEST(Windows, EveryControlHasOneRowInItsWindowsDesign) {
  Scenario s;
  for (ui::Form* f : s.app.forms()) {
    EXPECT_FALSE(f->designRows().empty()) << f->name();
    std::multiset<std::string, std::less<>> rows;
    for (const ui::Design& row : f->designRows())
      rows.emplace(row.name);
    for (ui::Control* c : f->allControls())
      EXPECT_EQ(rows.count(c->name()), 1u) << f->name() << "." << c->name();
  }
}

TEST(Windows, DialogSizesFollowTheFrameConvention) {
  Scenario s;
  EXPECT_EQ(s.form("Form17").outerWidth(), 254 + 6);
  EXPECT_EQ(s.form("Form17").outerHeight(), 143 + 25);
  EXPECT_EQ(s.form("Form5").outerWidth(), 314);
  EXPECT_EQ(s.form("Form10").outerHeight(), 209);
  // The main window has a menu bar: 387 outer leaves 343 for the play screen.
  s.enterName("");
  EXPECT_EQ(s.main().clientHeight(), 343);
  EXPECT_EQ(s.main().clientWidth(), 441);
}

}  // namespace
