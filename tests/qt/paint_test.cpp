// What a rendered form looks like: its size, and controls painted where their bounds say in
// the era's colours.
#include <QApplication>
#include <QIcon>
#include <QMenuBar>

#include "qt_support.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/qt/pictures.h"

namespace {

using qttest::canvasImage;
using qttest::rgb;

const QRgb kFace = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kGrey = qRgb(0x80, 0x80, 0x80);
const QRgb kBlack = qRgb(0, 0, 0);

// How many pixels of the rectangle are far from the given colour.
int pixelsUnlike(const QImage& img, QRect r, QRgb colour) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      QRgb p = img.pixel(x, y);
      if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
              std::abs(qBlue(p) - qBlue(colour)) >
          60) {
        ++n;
      }
    }
  }
  return n;
}

class PaintTest : public qttest::QtTest {};

TEST_F(PaintTest, WindowClientAreaIsTheFormsClientSize) {
  ui::Form form(app, "Form1");
  form.setCaption("Окно");
  form.setBorderStyle(ui::BorderStyle::Single);
  form.setClientSize(200, 120);
  app.start();

  auto& window = host.window(form);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Окно"));
  EXPECT_EQ(host.canvas(form).size(), QSize(200, 120));
  // The era's frame is the window's own: 3-pixel borders and a 19-pixel caption.
  EXPECT_EQ(window.size(), QSize(200 + 2 * 3, 120 + 2 * 3 + 19));
  EXPECT_EQ(host.canvas(form).pos(), QPoint(3, 3 + 19));
  // A single border is not resizable.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());

  form.setClientSize(250, 90);
  EXPECT_EQ(host.canvas(form).size(), QSize(250, 90));
  form.setCaption("Другое");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Другое"));
}

// The frame the window draws itself: raised edges, a navy caption with the title, and only
// the caption buttons the form asks for.
TEST_F(PaintTest, TheWindowWearsTheErasFrameWithItsOwnCaptionButtons) {
  ui::Form form(app, "Form1");
  form.setCaption("Окно");
  form.setUpDialog(200, 120);
  app.start();
  QImage img = host.grab(form, true).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(img.size(), QSize(206, 145));
  EXPECT_EQ(img.pixel(0, 0), kFace);
  EXPECT_EQ(img.pixel(205, 144), kBlack);
  EXPECT_EQ(img.pixel(1, 1), kWhite);
  EXPECT_EQ(img.pixel(120, 4), rgb(0, 0, 0x80)) << "the caption bar";
  EXPECT_GT(pixelsUnlike(img, QRect(6, 4, 40, 16), rgb(0, 0, 0x80)), 10) << "the title";
  // A dialog border keeps only the close box, at the right of the caption.
  ASSERT_EQ(host.window(form).captionButtons().size(), 1u);
  const QRect close = host.window(form).captionButtons().front().rect;
  EXPECT_EQ(close, QRect(186, 5, 16, 14));
  EXPECT_GT(pixelsUnlike(img, close.adjusted(2, 2, -2, -2), kFace), 8) << "its cross";
  EXPECT_EQ(img.pixel(160, 10), rgb(0, 0, 0x80)) << "no other button";

  form.setBorderIcons(ui::kNoBorderIcons);
  EXPECT_TRUE(host.window(form).captionButtons().empty());
  img = host.grab(form, true).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pixelsUnlike(img, close, rgb(0, 0, 0x80)), 0);

  // A caption too long for the bar ends in "..."; the window system gets it whole up to 80.
  std::string name(200, 'x');
  form.setCaption("Байтолов " + name);
  EXPECT_EQ(host.window(form).windowTitle().size(), 80);
  EXPECT_TRUE(host.window(form).windowTitle().endsWith(QStringLiteral("...")));
  form.setCaption("Байтолов Вася");
  EXPECT_EQ(host.window(form).windowTitle(), QStringLiteral("Байтолов Вася"));
}

TEST_F(PaintTest, MenuBarSitsAboveAClientAreaOfTheFormsSize) {
  ui::Form form(app, "Form1");
  ui::MenuItem root("MainMenu1"), file("N1", "&Файл"), quit("N2", "&Выход");
  root.add(file);
  file.add(quit);
  form.setMainMenu(&root);
  form.setBorderStyle(ui::BorderStyle::Sizeable);
  form.setClientSize(300, 200);
  app.start();

  auto& window = host.window(form);
  QMenuBar* bar = host.menuBar(form);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(host.canvas(form).size(), QSize(300, 200));
  EXPECT_EQ(bar->geometry(), QRect(3, 3 + 19, 300, bar->height()));
  EXPECT_EQ(host.canvas(form).y(), bar->geometry().bottom() + 1);
  EXPECT_EQ(window.height(), 3 + 19 + bar->height() + 200 + 3);
  // Sizeable: the player may resize it, and the form's client area follows.
  EXPECT_NE(window.minimumSize(), window.maximumSize());
  window.resize(340 + 6, 3 + 19 + bar->height() + 230 + 3);
  EXPECT_EQ(host.canvas(form).size(), QSize(340, 230));
  EXPECT_EQ(form.clientWidth(), 340);
  EXPECT_EQ(form.clientHeight(), 230);
  QImage img = canvasImage(host, form);
  EXPECT_EQ(img.pixel(330, 220), kFace);
}

TEST_F(PaintTest, ControlsArePaintedWhereTheirBoundsSay) {
  ui::Form form(app, "Form1");
  form.setClientSize(220, 140);
  ui::Panel panel(form, "Panel1");
  panel.setBounds({10, 10, 60, 30});
  panel.setColor(ui::colors::Red);
  ui::Panel sunk(form, "Panel2");
  sunk.setBounds({80, 10, 40, 30});
  sunk.setBevels(ui::Bevel::Lowered, ui::Bevel::Lowered);
  ui::Button button(form, "Button1");
  button.setBounds({100, 60, 75, 25});
  button.setCaption("OK");
  ui::Label label(form, "Label1");
  label.setFont({ui::Face::Sans, 16, true, false, ui::colors::Blue});
  label.setPosition(10, 100);
  label.setText("Привет");
  app.start();
  QImage img = canvasImage(host, form);

  // The form's own button-face background.
  EXPECT_EQ(img.pixel(5, 5), kFace);
  // A raised panel: white top-left, grey bottom-right, its colour inside.
  EXPECT_EQ(img.pixel(10, 10), kWhite);
  EXPECT_EQ(img.pixel(69, 39), kGrey);
  EXPECT_EQ(img.pixel(69, 10), kGrey);  // the top-right corner belongs to the shadow
  EXPECT_EQ(img.pixel(30, 25), rgb(255, 0, 0));
  // Both bevels lowered: grey top-left twice, white bottom-right twice.
  EXPECT_EQ(img.pixel(80, 10), kGrey);
  EXPECT_EQ(img.pixel(81, 11), kGrey);
  EXPECT_EQ(img.pixel(119, 39), kWhite);
  EXPECT_EQ(img.pixel(118, 38), kWhite);
  EXPECT_EQ(img.pixel(100, 25), kFace);
  // The push button: white outer top-left, black outer and grey inner bottom-right.
  EXPECT_EQ(img.pixel(100, 60), kWhite);
  EXPECT_EQ(img.pixel(174, 84), kBlack);
  EXPECT_EQ(img.pixel(173, 83), kGrey);
  EXPECT_EQ(img.pixel(102, 62), kFace);
  // Caption text is drawn in the middle of the button, nowhere near its edges.
  EXPECT_GT(pixelsUnlike(img, QRect(125, 65, 25, 15), kFace), 5);
  // The label's text is blue, inside its auto-sized bounds and not beyond them.
  EXPECT_EQ(label.width(), host.textWidth(label.font(), "Привет"));
  EXPECT_EQ(label.height(), host.textHeight(label.font()));
  const QRect inside(label.left(), label.top(), label.width(), label.height());
  EXPECT_GT(pixelsUnlike(img, inside, kFace), 20);
  bool blue = false;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      QRgb p = img.pixel(x, y);
      if (qBlue(p) > 150 && qRed(p) < 80 && qGreen(p) < 80) blue = true;
    }
  }
  EXPECT_TRUE(blue);
  EXPECT_EQ(pixelsUnlike(img, QRect(inside.right() + 2, inside.top(), 10, inside.height()), kFace),
            0);
}

TEST_F(PaintTest, FocusedButtonWearsABlackRimAndAFocusRectangle) {
  ui::Form form(app, "Form1");
  form.setClientSize(200, 100);
  ui::Button a(form, "Button1");
  a.setBounds({10, 10, 75, 25});
  ui::Button b(form, "Button2");
  b.setBounds({100, 10, 75, 25});
  form.setFocus(a);
  app.start();
  QImage img = canvasImage(host, form);
  EXPECT_EQ(img.pixel(10, 10), kBlack);
  EXPECT_EQ(img.pixel(11, 11), kWhite);
  EXPECT_EQ(img.pixel(14, 14), kBlack);  // the dotted focus rectangle, 4 pixels in
  EXPECT_EQ(img.pixel(15, 14), kFace);
  EXPECT_EQ(img.pixel(100, 10), kWhite);  // the other button has neither

  app.focus(b);
  img = canvasImage(host, form);
  EXPECT_EQ(img.pixel(10, 10), kWhite);
  EXPECT_EQ(img.pixel(100, 10), kBlack);
}

TEST_F(PaintTest, DisabledTextIsEmbossed) {
  ui::Form form(app, "Form1");
  form.setClientSize(120, 60);
  ui::Label label(form, "Label1");
  label.setFont({ui::Face::Sans, 20, true, false, ui::colors::Black});
  label.setPosition(5, 5);
  label.setText("ШШ");
  label.setEnabled(false);
  app.start();
  QImage img = canvasImage(host, form);
  const QRect r(label.left(), label.top(), label.width() + 1, label.height() + 1);
  int grey = 0, white = 0, black = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      QRgb p = img.pixel(x, y);
      grey += p == kGrey;
      white += p == kWhite;
      black += qRed(p) < 40;
    }
  }
  EXPECT_GT(grey, 10);
  EXPECT_GT(white, 10);
  EXPECT_EQ(black, 0);
}

TEST_F(PaintTest, GroupBoxGaugeAndProgressBar) {
  ui::Form form(app, "Form1");
  form.setClientSize(300, 160);
  ui::GroupBox group(form, "GroupBox1");
  group.setBounds({10, 10, 120, 60});
  group.setCaption("Рамка");
  ui::Gauge gauge(form, "Gauge1");
  gauge.setBounds({150, 10, 100, 20});
  gauge.setProgress(50);
  ui::ProgressBar bar(form, "ProgressBar1");
  bar.setBounds({150, 50, 100, 16});
  bar.setPosition(100);
  app.start();
  QImage img = canvasImage(host, form);

  // The etched frame: grey line with a white line inside it, on the left edge.
  const int mid = 40;
  EXPECT_EQ(img.pixel(10, mid), kGrey);
  EXPECT_EQ(img.pixel(11, mid), kWhite);
  // The caption breaks the top edge at x 8 onwards; before it the edge is there.
  const int top = 10 + host.textHeight(group.font()) / 2 - 1;
  EXPECT_EQ(img.pixel(12, top), kGrey);
  EXPECT_GT(pixelsUnlike(img, QRect(18, 10, 30, host.textHeight(group.font())), kFace), 10);

  // Gauge: filled in navy on the left half, white on the right, a black frame.
  EXPECT_EQ(img.pixel(150, 10), kBlack);
  EXPECT_EQ(img.pixel(155, 14), rgb(0, 0, 0x80));
  EXPECT_EQ(img.pixel(244, 14), kWhite);
  // The percentage is written across the middle.
  EXPECT_GT(pixelsUnlike(img, QRect(185, 12, 30, 16), kWhite), 10);

  // Progress bar full: navy blocks with button-face gaps between them.
  int navy = 0, gaps = 0;
  for (int x = 153; x < 246; ++x) {
    QRgb p = img.pixel(x, 58);
    navy += p == rgb(0, 0, 0x80);
    gaps += p == kFace;
  }
  EXPECT_GT(navy, 60);
  EXPECT_GT(gaps, 8);
}

TEST_F(PaintTest, BackgroundTileRepeatsFromTheTopLeft) {
  ui::Form form(app, "Form1");
  form.setClientSize(250, 230);
  form.setBackgroundTile("PIC_Fon");
  app.start();
  QImage img = canvasImage(host, form);
  int differing = 0;
  for (int y = 0; y < 100; y += 7) {
    for (int x = 0; x < 100; x += 3) {
      QRgb p = img.pixel(x, y);
      differing += p != img.pixel(x + 100, y) || p != img.pixel(x, y + 100) ||
                   p != img.pixel(x + 100, y + 100);
      // A light grey grain.
      EXPECT_EQ(qRed(p), qGreen(p));
      EXPECT_EQ(qGreen(p), qBlue(p));
      EXPECT_GT(qRed(p), 150);
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(PaintTest, ImagesComeFromThePictureRegistry) {
  ui::qt::Pictures& pictures = host.pictures();
  EXPECT_EQ(pictures.naturalSize("title"), QSize(303, 95));
  EXPECT_EQ(pictures.naturalSize("PIC_Fon"), QSize(100, 100));
  EXPECT_TRUE(pictures.known("plaster_head"));
  EXPECT_FALSE(pictures.known("no_such_picture"));
  EXPECT_GE(pictures.frameCount("find_computer"), 8);
  EXPECT_GE(pictures.frameCount("find_file"), 24);
  // The same id paints the same pixels every time: no clock, no chance.
  QImage a = ui::qt::Pictures().picture("PIC_Fon", QSize(100, 100)).toImage();
  QImage b = ui::qt::Pictures().picture("PIC_Fon", QSize(100, 100)).toImage();
  EXPECT_EQ(a, b);
  // The window icon is drawn on demand at the size asked for.
  EXPECT_FALSE(QApplication::windowIcon().pixmap(QSize(32, 32)).isNull());
  // Frames of a clip differ from each other.
  EXPECT_NE(pictures.frame("find_file", 1, QSize(48, 50)).toImage(),
            pictures.frame("find_file", 7, QSize(48, 50)).toImage());

  ui::Form form(app, "Form1");
  form.setClientSize(320, 110);
  ui::Image image(form, "Image1");
  image.setBounds({5, 5, 303, 95});
  image.setPicture("title");
  app.start();
  QImage img = canvasImage(host, form);
  QImage title =
      pictures.picture("title", QSize(303, 95)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(img.copy(5, 5, 303, 95), title);
}

}  // namespace
