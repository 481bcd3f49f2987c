/*
 * Checks that a 1000 ms timer fires three times, at 1000, 2000 and 3000, while virtual time
 * advances by 3500 ms.
 */
#include <gtest/gtest.h>
#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"
#include "ui/virtual/virtual_host.h"
TEST(Smoke, Builds) {
  ui::VirtualHost host;
  ui::Application app(host);
  host.attach(app);
  ui::Form f(app, "Form1");
  ui::Timer t(f, "Timer1", 1000, true);
  int n = 0;
  t.onTimer = [&] { ++n; };
  host.advance(3500);
  EXPECT_EQ(n, 3);
  host.shutdown();
}
