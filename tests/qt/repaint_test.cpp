// A change repaints only what changed, and an idle window asks for nothing.
#include <QPaintEvent>
#include <QRegion>

#include "qt_support.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/qt/form_window.h"

namespace {

// Collects the regions the canvas is asked to paint.
class PaintSpy : public QObject {
 public:
  // Adds up over the spy's whole life and is never reset, so a test installs a fresh spy once the
  // painting it doesn't want counted is over.
  QRegion painted;
  int paints = 0;

 protected:
  // Watches without interfering: returning false passes each event on, so the canvas still paints
  // as usual.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(e)->region();
      ++paints;
    }
    return false;
  }
};

class RepaintTest : public qttest::QtTest {};

TEST_F(RepaintTest, ALabelChangeRepaintsItsOldAndNewPlaceOnly) {
  ui::Form form(app, "Form1");
  form.setClientSize(300, 200);
  ui::Label a(form, "Label1");
  a.setPosition(10, 10);
  a.setText("1.1.1998");
  ui::Label b(form, "Label2");
  b.setPosition(10, 100);
  b.setText("Пока нет");
  app.start();
  // Lets the first showing of the form paint before the spy is installed; otherwise those paints
  // would break the zero count below.
  qttest::pump(50);

  PaintSpy spy;
  host.canvas(form).installEventFilter(&spy);
  qttest::pump(50);
  EXPECT_EQ(spy.paints, 0);  // nothing changed, nothing painted

  // Copied before the edits, because setLeft moves the label from 10 to 40 and the old place could
  // not be read back afterwards.
  const QRect before(a.left(), a.top(), a.width(), a.height());
  a.setText("12.10.1998");
  a.setLeft(40);
  const QRect after(a.left(), a.top(), a.width(), a.height());
  qttest::pump(50);
  EXPECT_GE(spy.paints, 1);
  EXPECT_TRUE((QRegion(before) + QRegion(after)).contains(spy.painted.boundingRect()) ||
              (QRegion(before.united(after))).contains(spy.painted.boundingRect()));
  // The second label starts at y 100, far below the first at y 10, so touching it means the
  // repaint spread beyond the change.
  EXPECT_FALSE(spy.painted.intersects(QRect(b.left(), b.top(), b.width(), b.height())));
  host.canvas(form).removeEventFilter(&spy);
}

TEST_F(RepaintTest, AnimationsPlayOnlyWhileActiveAndShown) {
  ui::Form form(app, "Form1");
  form.setClientSize(100, 80);
  ui::Animation anim(form, "Animate1");
  anim.setBounds({5, 5, 48, 50});
  anim.setClip("find_file");
  anim.setStopFrame(23);
  app.start();
  ui::qt::FormWindow& window = host.window(form);
  EXPECT_EQ(window.animationFrame(anim), 1);
  anim.setActive(true);
  // Frame 1 is showing at the start, so passing 2 takes real advances; polling tolerates a slow
  // machine.
  qttest::pumpUntil([&] { return window.animationFrame(anim) > 2; });
  const int frame = window.animationFrame(anim);
  EXPECT_GT(frame, 2);
  EXPECT_LE(frame, 23);
  anim.setActive(false);
  anim.setStartFrame(5);
  EXPECT_EQ(window.animationFrame(anim), 5);  // stopped, it shows its start frame
  // Drains any repaint caused by stopping and changing the start frame, so the spy sees only what
  // comes later.
  qttest::pump(50);

  PaintSpy spy;
  host.canvas(form).installEventFilter(&spy);
  qttest::pump(300);
  EXPECT_EQ(spy.paints, 0);
  host.canvas(form).removeEventFilter(&spy);
}

TEST_F(RepaintTest, TextIsMeasuredInTheBundledFonts) {
  EXPECT_EQ(ui::qt::Fonts::family(ui::Face::Sans), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(ui::qt::Fonts::family(ui::Face::Serif), QStringLiteral("Liberation Serif"));
  const ui::Font sans;
  EXPECT_GT(host.textWidth(sans, "WWWW"), host.textWidth(sans, "iiii"));
  // The ampersand marks a menu-style shortcut letter and must add no width.
  EXPECT_EQ(host.textWidth(sans, "&Файл"), host.textWidth(sans, "Файл"));
  EXPECT_GE(host.textHeight(sans), 12);
  EXPECT_LE(host.textHeight(sans), 14);
  ui::Font big = sans;
  big.pixels = 22;
  EXPECT_GT(host.textHeight(big), host.textHeight(sans));
  // QFontInfo reports the font actually matched, not the one requested, so a silent substitution
  // fails here.
  QFontInfo info(host.fonts().font(sans));
  EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(info.pixelSize(), 11);
}

}  // namespace
