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
}

}  // namespace
