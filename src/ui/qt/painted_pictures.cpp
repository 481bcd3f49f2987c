/*
 * Draws a fixed set of still pictures and short animations with QPainter calls. findStill and
 * findClip look an id up in two constant tables whose rows pair a size with a painter function,
 * and placeholder draws a crossed box of a given size. The painters use fixed coordinates that
 * start at 0,0 and suit the row's size, so scaling and smoothing are left to the QPainter passed
 * in. They keep nothing between calls: scattered shapes come from constant seeds, and a clip's
 * frame depends on its number alone. Shapes go on back to front, so the order of calls is part of
 * the picture.
 */
#include "ui/qt/painted_pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "ui/qt/look.h"

namespace ui::qt::painted {

namespace {

// One full turn in radians, for the waves of the grain and the circling of the magnifier.
constexpr double kTau = 2 * std::numbers::pi;

// A fixed hash, so that every run paints the same grain and clouds.
std::uint32_t mix(std::uint32_t x) {
  // Multiplying carries bits only upwards, so each shift brings high bits down again. The callers
  // read the low bits, which would be poorly mixed without the last shift. The unsigned product
  // simply wraps.
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

// Small deterministic sequence for scattering shapes.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  double next() {  // 0..1
    // mix(0) is 0, so without the added constant a state of 0 would repeat for ever.
    state_ = mix(state_ + 0x9E3779B9u);
    // The low 24 bits over 2^24: 0 can come out, 1 cannot, the largest value being 0xFFFFFF /
    // 0x1000000.
    return (state_ & 0xFFFFFF) / static_cast<double>(0x1000000);
  }
  // Takes one step of the sequence. Adding, dropping or reordering a call therefore changes every
  // shape scattered after it.
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

// Asks only the static Fonts::family, which loads the fonts under a call_once. A Fonts object's
// cache_ has no lock, and pictures are drawn on worker threads too.
QFont serif(int pixels, bool bold, bool italic) {
  QFont f(Fonts::family(Face::Serif));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// --- PIC_Fon: light-grey grain. Per-pixel noise has no neighbours to disagree with, and the
// soft waves have whole periods across the tile, so the edges meet without a seam.
void paintGrain(QPainter& p) {
  QImage img(100, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < 100; ++x) {
      // Hashes the pixel's position, so a pixel's noise does not depend on the order of the loops.
      // The largest sum, at 99,99, is about 11 million and fits an int.
      std::uint32_t h = mix(static_cast<std::uint32_t>(x * 7919 + y * 104729 + 17));
      // The low byte becomes -11 to +11 grey levels.
      double grain = ((h & 0xFF) / 255.0 - 0.5) * 22.0;
      // Six other bits of the same hash are all zero for about one pixel in 64.
      double fleck = ((h >> 8) & 0x3F) == 0 ? -14.0 : 0.0;  // an occasional darker speck
      double wave =
          3.0 * std::sin(kTau * (2 * x + y) / 100.0) + 2.0 * std::cos(kTau * (3 * y - x) / 100.0);
      // The waves add at most 5 either way, so the sum runs from about 206 - 11 - 14 - 5 = 176 to
      // 206 + 11 + 5 = 222. The clamp matters only if these strengths are raised.
      int v = std::clamp(static_cast<int>(std::lround(206 + grain + fleck + wave)), 0, 255);
      line[x] = qRgb(v, v, v);
    }
  }
  p.drawImage(QRectF(0, 0, 100, 100), img);
}

// --- title: "Байтолов" over a cloudy sky.
void paintTitle(QPainter& p) {
  const QRectF r(0, 0, 303, 95);
  QLinearGradient sky(0, 0, 0, 95);
  sky.setColorAt(0, QColor(0x9C, 0xAC, 0xC4));
  sky.setColorAt(0.6, QColor(0xC4, 0xCE, 0xDC));
  sky.setColorAt(1, QColor(0xDA, 0xE0, 0xE8));
  p.fillRect(r, sky);

  p.setPen(Qt::NoPen);
  Scatter s(1998);
  // Cloud centres may lie outside the picture, so that some puffs are cut by its edges.
  for (int i = 0; i < 26; ++i) {
    QPointF c(s.in(-20, 323), s.in(-5, 100));
    double rx = s.in(18, 46);
    double ry = rx * s.in(0.35, 0.6);
    QRadialGradient g(c, rx);
    int alpha = static_cast<int>(s.in(110, 200));
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(0.6, QColor(240, 244, 250, alpha / 2));
    g.setColorAt(1, QColor(230, 236, 244, 0));
    p.save();
    // Squashes the puff about its own centre: with rx 40 and ry 20 the height is halved and c
    // stays put. The circle is drawn under this scale so that its radial gradient flattens with it
    // and still fades to nothing exactly at the rim.
    p.translate(c);
    p.scale(1, ry / rx);
    p.translate(-c);
    p.setBrush(g);
    p.drawEllipse(c, rx, rx);
    p.restore();
  }

  QFont big = serif(58, true, true);
  p.setFont(big);
  const QString title = QStringLiteral("Байтолов");
  QRectF textRect(0, 2, 303, 70);
  p.setPen(QColor(255, 255, 255, 150));  // a faint glow lifts the letters off the clouds
  p.drawText(textRect.translated(1.5, 1.5), Qt::AlignCenter, title);
  p.setPen(Qt::black);
  p.drawText(textRect, Qt::AlignCenter, title);

  p.setFont(serif(12, false, true));
  p.setPen(QColor(0x10, 0x28, 0xC8));
  p.drawText(QRectF(0, 70, 303, 20), Qt::AlignCenter, QStringLiteral("Tylvaren team, 1998"));
}

// --- plaster_head: a classical plaster head in profile on a grey ground.
void paintPlasterHead(QPainter& p) {
  QLinearGradient ground(0, 0, 65, 81);
  ground.setColorAt(0, QColor(0x8C, 0x8C, 0x8C));
  ground.setColorAt(1, QColor(0x5E, 0x5E, 0x5E));
  p.fillRect(QRectF(0, 0, 65, 81), ground);

  // Beyond its radius of 40 the gradient keeps its last colour, so the pedestal and the lower neck
  // are in the darkest plaster tone.
  QRadialGradient plaster(QPointF(26, 26), 40);
  plaster.setColorAt(0, QColor(0xF2, 0xF2, 0xF0));
  plaster.setColorAt(0.7, QColor(0xC8, 0xC8, 0xC6));
  plaster.setColorAt(1, QColor(0x9A, 0x9A, 0x98));
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.6));
  p.setBrush(plaster);

  // Pedestal and neck.
  p.drawRect(QRectF(16, 72, 34, 9));
  // The neck comes before the head, which then covers its upper end. Its foot at 74 reaches below
  // the pedestal's top at 72, leaving no gap.
  QPainterPath neck;
  neck.moveTo(22, 74);
  neck.cubicTo(22, 62, 23, 56, 25, 50);
  neck.lineTo(41, 50);
  neck.cubicTo(42, 58, 44, 66, 46, 74);
  neck.closeSubpath();
  p.drawPath(neck);

  // Head in profile facing left: skull, brow, nose, lips, chin.
  QPainterPath head;
  head.moveTo(40, 56);
  head.cubicTo(50, 52, 54, 40, 52, 28);
  head.cubicTo(50, 14, 40, 8, 30, 9);
  head.cubicTo(21, 10, 15, 17, 15, 25);
  head.lineTo(13, 33);  // brow down to the nose
  head.lineTo(10, 40);
  head.lineTo(15, 41);
  head.lineTo(15, 44);
  head.lineTo(13, 46);
  head.lineTo(16, 48);
  head.cubicTo(16, 52, 19, 55, 24, 55);
  head.cubicTo(30, 56, 34, 57, 40, 56);
  p.drawPath(head);

  // Curls of hair.
  p.setBrush(QColor(0xD6, 0xD6, 0xD4));
  Scatter s(65);
  for (int i = 0; i < 14; ++i) {
    // Radians with y pointing down, so negative angles are above the centre: the curls run from
    // about 19,17 over the forehead across the crown to 48,29 at the back.
    double a = s.in(-2.6, 0.3);
    QPointF c(33 + 16 * std::cos(a), 25 + 15 * std::sin(a));
    p.drawEllipse(c, 3.2, 3.0);
  }
  // Eye and ear in soft shadow.
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. From 200 over
  // 140 degrees is the lower part of the ellipse, a sagging curve; the mouths in the other
  // pictures use the same angles.
  p.drawArc(QRectF(17, 29, 6, 4), 200 * 16, 140 * 16);
  p.drawEllipse(QRectF(34, 30, 6, 9));
}

// --- computer: a beige tower with its monitor and keyboard.
void paintComputer(QPainter& p) {
  QLinearGradient wall(0, 0, 0, 69);
  wall.setColorAt(0, QColor(0x40, 0x48, 0x58));
  wall.setColorAt(1, QColor(0x20, 0x22, 0x28));
  p.fillRect(QRectF(0, 0, 120, 69), wall);
  p.fillRect(QRectF(0, 52, 120, 17), QColor(0x5A, 0x4A, 0x3A));  // the desk

  const QColor beige(0xE4, 0xDB, 0xC4), beigeDark(0xB0, 0xA6, 0x8C);
  p.setPen(QPen(beigeDark, 0.8));
  // Tower.
  p.setBrush(beige);
  p.drawRect(QRectF(84, 10, 26, 48));
  p.setBrush(beigeDark);
  p.drawRect(QRectF(88, 15, 18, 4));
  p.drawRect(QRectF(88, 22, 18, 4));
  p.drawRect(QRectF(92, 32, 10, 2));
  p.setBrush(QColor(0x30, 0xC0, 0x30));
  p.drawEllipse(QRectF(90, 48, 2.5, 2.5));
  // Monitor.
  p.setBrush(beige);
  p.drawRoundedRect(QRectF(16, 6, 56, 42), 3, 3);
  p.drawRect(QRectF(36, 48, 16, 4));
  QLinearGradient screen(20, 10, 66, 42);
  screen.setColorAt(0, QColor(0x30, 0x60, 0xA8));
  screen.setColorAt(1, QColor(0x10, 0x20, 0x50));
  p.setBrush(screen);
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
  p.drawRoundedRect(QRectF(21, 10, 46, 32), 2, 2);
  p.setPen(QPen(QColor(0xC0, 0xD8, 0xFF), 1));
  // Lines of text on the screen, 10, 17, 24 and again 10 long.
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(25, 15 + 5 * i), QPointF(25 + 10 + 7 * (i % 3), 15 + 5 * i));
  // Keyboard.
  p.setPen(QPen(beigeDark, 0.8));
  p.setBrush(beige);
  QPolygonF kb({QPointF(14, 66), QPointF(20, 56), QPointF(70, 56), QPointF(76, 66)});
  p.drawPolygon(kb);
  p.setPen(QPen(beigeDark, 0.6));
  // Each row starts 1.4 further left and ends 1.4 further right than the one above, following the
  // slanted sides: the third, at 63.7, runs from 17.2 to 72.8 and stays inside the keyboard.
  for (int row = 0; row < 3; ++row) {
    double y = 58.5 + row * 2.6;
    p.drawLine(QPointF(20 - row * 1.4, y), QPointF(70 + row * 1.4, y));
  }
}

// --- pastime: a blonde woman resting among palm leaves under a blue sky.
void paintPastime(QPainter& p) {
  QLinearGradient sky(0, 0, 0, 107);
  sky.setColorAt(0, QColor(0x20, 0x60, 0xE0));
  sky.setColorAt(1, QColor(0x90, 0xC8, 0xFF));
  p.fillRect(QRectF(0, 0, 81, 107), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xE8, 0x40));
  p.drawEllipse(QPointF(64, 16), 8, 8);  // the sun
  p.setBrush(QColor(0xE8, 0xD0, 0x90));
  p.drawRect(QRectF(0, 88, 81, 19));  // sand

  // Palm leaves from the corners.
  auto leaf = [&](QPointF base, double angle, double len, const QColor& c) {
    // The leaf is shaped along the x axis from 0,0, then moved to its base and turned clockwise by
    // the angle in degrees. The restore keeps that transform from reaching the next leaf.
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(len * 0.3, -len * 0.18, len * 0.7, -len * 0.14, len, 0);
    path.cubicTo(len * 0.7, len * 0.1, len * 0.3, len * 0.14, 0, 0);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
  };
  const QColor g1(0x20, 0x90, 0x30), g2(0x10, 0x70, 0x20);
  // A fan from the top left, at 10 to 74 degrees, so rightwards and down, with leaves shrinking
  // from 40 to 28.
  for (int i = 0; i < 5; ++i)
    leaf(QPointF(0, 4), 10 + i * 16, 40 - i * 3, i % 2 ? g1 : g2);
  // The fan from the right edge, at 170 to 226 degrees, so leftwards, from slightly down to
  // steeply up.
  for (int i = 0; i < 5; ++i)
    leaf(QPointF(81, 60), 170 + i * 14, 36 - i * 2, i % 2 ? g2 : g1);

  // The woman, reclining.
  const QColor skin(0xF8, 0xC8, 0xA0);
  p.setBrush(QColor(0xE0, 0x30, 0x50));  // bathing suit
  p.drawRoundedRect(QRectF(22, 74, 30, 10), 5, 5);
  p.setBrush(skin);
  p.drawRoundedRect(QRectF(46, 77, 28, 7), 3.5, 3.5);  // legs
  p.drawRoundedRect(QRectF(14, 70, 14, 6), 3, 3);      // arm behind the head
  // The hair goes on before the face, which covers all but its rim.
  p.setBrush(QColor(0xFF, 0xE0, 0x50));                // blonde hair
  p.drawEllipse(QPointF(17, 70), 9, 8);
  p.setBrush(skin);
  p.drawEllipse(QPointF(20, 72), 6, 6.5);
  // Outlines have been off since the sun, and the point and the arc need a pen to show.
  p.setPen(QPen(QColor(0x40, 0x20, 0x10), 0.8));
  p.drawPoint(QPointF(22, 71));
  p.drawArc(QRectF(19, 73.5, 4, 2.5), 200 * 16, 140 * 16);
}

// --- portrait: a small head-and-shoulders photograph.
void paintPortrait(QPainter& p) {
  QRadialGradient back(QPointF(40, 40), 70);
  back.setColorAt(0, QColor(0xB8, 0xB0, 0xA0));
  back.setColorAt(1, QColor(0x58, 0x50, 0x48));
  p.fillRect(QRectF(0, 0, 81, 107), back);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x38, 0x50));  // jacket
  QPainterPath body;
  body.moveTo(6, 107);
  body.cubicTo(8, 84, 22, 78, 40, 78);
  body.cubicTo(58, 78, 73, 84, 75, 107);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));  // collar
  p.drawPolygon(QPolygonF({QPointF(33, 79), QPointF(40, 92), QPointF(47, 79)}));
  // The light centre sits up and left of the head's own centre at 40,48, which shades the right
  // cheek. The neck, some 20 away from it, gets nearly the darkest tone.
  QRadialGradient face(QPointF(37, 44), 22);
  face.setColorAt(0, QColor(0xF4, 0xD0, 0xB0));
  face.setColorAt(1, QColor(0xC8, 0x98, 0x78));
  p.setBrush(face);
  p.drawRect(QRectF(34, 64, 12, 16));  // neck
  p.drawEllipse(QPointF(40, 48), 16, 21);
  p.setBrush(QColor(0x40, 0x2C, 0x20));  // hair
  QPainterPath hair;
  hair.moveTo(23, 46);
  hair.cubicTo(20, 24, 34, 20, 42, 22);
  hair.cubicTo(54, 22, 60, 32, 57, 46);
  hair.cubicTo(54, 36, 46, 32, 36, 34);
  hair.cubicTo(30, 36, 26, 40, 23, 46);
  p.drawPath(hair);
  p.setBrush(QColor(0x30, 0x20, 0x18));
  p.drawEllipse(QPointF(34, 48), 1.8, 1.4);
  p.drawEllipse(QPointF(46, 48), 1.8, 1.4);
  p.setPen(QPen(QColor(0x90, 0x50, 0x40), 1));
  p.drawArc(QRectF(35, 56, 10, 5), 200 * 16, 140 * 16);
}

// --- icon: a small beige computer with a blue screen.
void paintIcon(QPainter& p) {
  // Coordinates end in .5 so that, unscaled, a pen one wide covers whole pixels. No ground is
  // filled, so whatever was there before shows around the computer.
  const QColor beige(0xE4, 0xDB, 0xC4), beigeDark(0x90, 0x88, 0x70);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(beige);
  p.drawRect(QRectF(3.5, 2.5, 25, 20));
  p.setBrush(QColor(0x00, 0x00, 0xA8));
  p.drawRect(QRectF(6.5, 5.5, 19, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.setFont(serif(12, true, true));
  p.setPen(Qt::white);
  p.drawText(QRectF(6.5, 5, 19, 14), Qt::AlignCenter, QStringLiteral("Б"));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(beigeDark);
  p.drawRect(QRectF(12.5, 22.5, 7, 2));
  p.setBrush(beige);
  p.drawRect(QRectF(1.5, 25.5, 29, 5));
}

// --- clips: a magnifier sweeping over what it searches.
void magnifier(QPainter& p, QPointF centre, double radius) {
  // Keeps the caller's pen and brush as they were.
  p.save();
  p.setPen(QPen(QColor(0x60, 0x40, 0x20), radius * 0.45, Qt::SolidLine, Qt::RoundCap));
  // About 46 degrees, down and to the right. With a radius of 7 the handle runs from 7.35 to 14.7
  // from the centre.
  QPointF dir(std::cos(0.8), std::sin(0.8));
  p.drawLine(centre + dir * radius * 1.05, centre + dir * radius * 2.1);
  // The glass is translucent, so the things under it stay visible.
  QRadialGradient glass(centre - QPointF(radius * 0.3, radius * 0.3), radius);
  glass.setColorAt(0, QColor(255, 255, 255, 200));
  glass.setColorAt(1, QColor(0xA0, 0xD0, 0xF0, 120));
  p.setBrush(glass);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void paintFindComputer(QPainter& p, int frame) {
  const QColor beige(0xE4, 0xDB, 0xC4);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(beige);
  p.drawRect(QRectF(6.5, 16.5, 26, 19));
  p.setBrush(QColor(0x00, 0x80, 0x80));
  p.drawRect(QRectF(9.5, 19.5, 20, 13));
  p.setBrush(beige);
  p.drawRect(QRectF(3.5, 38.5, 32, 5));
  // Eight frames make one turn, with frame 1 at angle 0: frame 3 is a quarter turn on and puts the
  // glass at 24,28. The 8 has to agree with the one in this clip's row of kClips, or the loop
  // jumps.
  double a = kTau * (frame - 1) / 8.0;
  magnifier(p, QPointF(24 + 10 * std::cos(a), 20 + 8 * std::sin(a)), 7);
}

void paintFindFile(QPainter& p, int frame) {
  // A folder with a page standing out of it.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0xF0, 0xD0, 0x50));
  p.drawRect(QRectF(4.5, 24.5, 30, 21));
  p.drawRect(QRectF(4.5, 20.5, 12, 4));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(10.5, 12.5, 18, 22));
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(13, 17.5 + 4 * i), QPointF(26, 17.5 + 4 * i));
  // As in the computer clip but in steps of 15 degrees: frame 7 puts the glass at 26,28. The 24
  // goes with this clip's row of kClips.
  double a = kTau * (frame - 1) / 24.0;
  magnifier(p, QPointF(26 + 11 * std::cos(a), 19 + 9 * std::sin(a)), 7);
}

// A row's size repeats what its painter has in literal coordinates, so the two must be changed
// together.
constexpr std::array kStills = {
    Still{"PIC_Fon", QSize(100, 100), paintGrain},
    Still{"title", QSize(303, 95), paintTitle},
    Still{"plaster_head", QSize(65, 81), paintPlasterHead},
    Still{"computer", QSize(120, 69), paintComputer},
    Still{"pastime", QSize(81, 107), paintPastime},
    Still{"portrait", QSize(81, 107), paintPortrait},
    Still{"icon", QSize(32, 32), paintIcon},
};

constexpr std::array kClips = {
    Clip{"find_computer", QSize(48, 45), 8, paintFindComputer},
    Clip{"find_file", QSize(48, 50), 24, paintFindFile},
};

}  // namespace

// The match is exact and case-sensitive, and an unknown id gives null. The result points into a
// constant table, so it stays valid and is not to be deleted.
const Still* findStill(std::string_view id) {
  for (const Still& s : kStills) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

// Searches the clips only: the id of a still gives null here. The pointer has the same lifetime as
// findStill's.
const Clip* findClip(std::string_view id) {
  for (const Clip& c : kClips) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

void placeholder(QPainter& p, QSize size) {
  // Inset by half a unit so that the outline's full width falls inside the size: for 100 by 50 it
  // runs from 0.5 to 99.5 and from 0.5 to 49.5.
  QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  p.fillRect(r, QColor(0xD0, 0xD0, 0xD0));
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

}  // namespace ui::qt::painted
