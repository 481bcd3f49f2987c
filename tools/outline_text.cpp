// Turns a line of text into SVG path data, for pictures that show lettering: a picture that
// draws outlines needs no font to open and no text shaping, and its rim is filled, not stroked
// (stroking curved letters is by far the slowest thing a picture can ask of the renderer).
//
//   tylvaren_outline_text FONT_FILE PIXELS CENTRE_X BASELINE_Y RIM_WIDTH TEXT
//
// Prints two lines: "letters <d>" (the text centred on CENTRE_X, its baseline at BASELINE_Y)
// and "rim <d>" (a band RIM_WIDTH wide along the letters' edges, round-joined; paint it under
// the letters). The font is used as its file has it, unhinted and unkerned, at PIXELS pixels.
#include <QGuiApplication>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <cstdio>
#include <string>

namespace {

std::string number(qreal v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  if (s == "-0") s = "0";
  return s;
}

std::string pathData(const QPainterPath& path) {
  std::string d;
  auto point = [&](const QPainterPath::Element& e) {
    d += number(e.x);
    d += ' ';
    d += number(e.y);
  };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      d += 'M';
      point(e);
    } else if (e.isLineTo()) {
      d += 'L';
      point(e);
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      d += 'C';
      point(e);
      d += ' ';
      point(path.elementAt(i + 1));
      d += ' ';
      point(path.elementAt(i + 2));
      i += 2;
    }
  }
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s FONT_FILE PIXELS CENTRE_X BASELINE_Y RIM_WIDTH TEXT\n",
                 argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Read from the file itself, so that a face of the same name the system has is not taken.
  const QRawFont font(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]).toDouble(),
                      QFont::PreferNoHinting);
  if (!font.isValid()) {
    std::fprintf(stderr, "%s: cannot read the font %s\n", argv[0], argv[1]);
    return 1;
  }
  const QString text = QString::fromUtf8(argv[6]);
  const QList<quint32> glyphs = font.glyphIndexesForString(text);
  const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
  qreal width = 0;
  for (const QPointF& a : advances)
    width += a.x();
  QPointF pen(QString::fromLocal8Bit(argv[3]).toDouble() - width / 2,
              QString::fromLocal8Bit(argv[4]).toDouble());
  QPainterPath letters;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    letters.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
    pen += advances[i];
  }

  QPainterPathStroker stroker;
  stroker.setWidth(QString::fromLocal8Bit(argv[5]).toDouble());
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  const QPainterPath rim = stroker.createStroke(letters).united(letters).simplified();

  std::printf("letters %s\nrim %s\n", pathData(letters).c_str(), pathData(rim).c_str());
  return 0;
}
