// A window's design table: rows land on the named controls; a wrong row fails at once.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/fonts.h"
#include "ui/model/form.h"
#include "ui/virtual/virtual_host.h"

namespace {

struct DesignTest : ::testing::Test {
  ui::VirtualHost host;
  ui::Application app{host};
  ui::Form form{app, "Form9"};
  ui::Panel panel{form, "Panel1"};
  ui::Label label{panel, "Label1"};
  ui::Label fixed{form, "Label2"};
  ui::Image image{panel, "Image1"};
  ui::Button button{form, "Button1"};
  ui::Gauge gauge{form, "Gauge1"};

  DesignTest() { host.attach(app); }
  ~DesignTest() override { host.shutdown(); }
};

TEST_F(DesignTest, RowsSetPlaceSizeTextFontColourAndPicture) {
  constexpr ui::Design rows[] = {
      // control   left top  w    h   text          font                                 colour
      {"Form9", 0, 0, 292, 136, "Внимание !"},
      {"Panel1", 8, 8, 122, 71, "", {}, ui::colors::Black},
      {"Label1", 4, 5, 0, 0, "Привет", ui::fonts::kBold10.in(ui::colors::Red)},
      {"Label2", 10, 90, 50, 13, "Очень длинный текст"},
      {"Image1", 1, 1, 120, 69, "", {}, {}, "computer"},
      {"Button1", 160, 126, 75, 25, "Вернуться"},
  };
  form.design(rows);

  EXPECT_EQ(form.caption(), "Внимание !");
  EXPECT_EQ(form.clientWidth(), 292);
  EXPECT_EQ(form.clientHeight(), 136);
  EXPECT_EQ(panel.bounds(), (ui::Rect{8, 8, 122, 71}));
  EXPECT_EQ(panel.color(), ui::colors::Black);
  EXPECT_EQ(label.text(), "Привет");
  EXPECT_EQ(label.font(), ui::fonts::kBold10.in(ui::colors::Red));
  EXPECT_EQ(label.left(), 4);
  EXPECT_GT(label.width(), 0);  // auto-sized to its text
  EXPECT_FALSE(fixed.autoSize());
  EXPECT_EQ(fixed.bounds(), (ui::Rect{10, 90, 50, 13}));
  EXPECT_EQ(image.picture(), "computer");
  EXPECT_EQ(button.caption(), "Вернуться");
}

TEST_F(DesignTest, AWrongRowFailsLoudly) {
  constexpr ui::Design unknown[] = {{"Button7", 0, 0, 10, 10, "?"}};
  EXPECT_THROW(form.design(unknown), std::invalid_argument);
  constexpr ui::Design pictureOnButton[] = {{"Button1", 0, 0, 10, 10, "", {}, {}, "computer"}};
  EXPECT_THROW(form.design(pictureOnButton), std::invalid_argument);
  constexpr ui::Design bevelsOnButton[] = {
      ui::Design{"Button1", 0, 0, 10, 10}.bevels(ui::Bevel::Lowered)};
  EXPECT_THROW(form.design(bevelsOnButton), std::invalid_argument);
  constexpr ui::Design fillOnPanel[] = {
      ui::Design{"Panel1", 0, 0, 10, 10}.filled(ui::colors::Navy)};
  EXPECT_THROW(form.design(fillOnPanel), std::invalid_argument);
}

// A row carries the rest of the look too, and the form can go back to it: only the controls
// asked for, and only what the row says (a control's state beyond its look stays).
TEST_F(DesignTest, BevelsHintVisibilityAndTheWayBackToTheDesign) {
  constexpr ui::Design rows[] = {
      ui::Design{"Panel1", 8, 8, 122, 71}.bevels(ui::Bevel::Lowered, ui::Bevel::Raised).hint("Тут"),
      ui::Design{"Label1", 4, 5, 0, 0, "Привет"}.hidden(),
      {"Button1", 160, 126, 75, 25, "Вернуться"},
      ui::Design{"Gauge1", 16, 125, 241, 17}.filled(ui::colors::Navy),
  };
  form.design(rows);
  EXPECT_EQ(gauge.foreColor(), ui::colors::Navy);
  EXPECT_EQ(panel.bevelOuter(), ui::Bevel::Lowered);
  EXPECT_EQ(panel.bevelInner(), ui::Bevel::Raised);
  EXPECT_EQ(panel.hint(), "Тут");
  EXPECT_FALSE(label.visible());
  EXPECT_TRUE(button.visible());  // no word on visibility: it stays

  panel.setBevels(ui::Bevel::None, ui::Bevel::None);
  panel.setHeight(20);
  label.show();
  label.setText("Пока");
  label.setLeft(40);
  button.setTop(10);
  button.setEnabled(false);
  form.backToDesign({&panel, &label});
  EXPECT_EQ(panel.bounds(), (ui::Rect{8, 8, 122, 71}));
  EXPECT_EQ(panel.bevelOuter(), ui::Bevel::Lowered);
  EXPECT_FALSE(label.visible());
  EXPECT_EQ(label.text(), "Привет");
  EXPECT_EQ(label.left(), 4);
  EXPECT_EQ(button.top(), 10);  // not asked for
  form.backToDesign({&button});
  EXPECT_EQ(button.top(), 126);
  EXPECT_FALSE(button.enabled());  // enabled is state, not look

  // A later table lays controls out but is not the design the form goes back to.
  constexpr ui::Design layout[] = {{"Button1", 0, 0, 20, 20, "Назад"}};
  form.design(layout);
  form.backToDesign({&button});
  EXPECT_EQ(button.caption(), "Вернуться");
  EXPECT_THROW(form.backToDesign({&image}), std::invalid_argument);  // no row for it
}

}  // namespace
