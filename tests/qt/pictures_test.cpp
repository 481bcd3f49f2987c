// The drawn artwork: every picture and every clip frame the game shows exists beside the
// program as an SVG file the renderer accepts, has the size its control expects, draws
// something at device pixel ratio 1 and 2, and the background tile repeats without a seam.
//
// Set TYLVAREN_PICTURE_DUMP to a folder to also write every rendering there as PNG files
// (<id>@1x.png, <id>@2x.png, <clip>_<n>@1x.png, ...) for a look by eye.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "qt_support.h"
#include "ui/qt/pictures.h"

namespace {

struct StillArt {
  const char* id;
  QSize size;
};

struct ClipArt {
  const char* id;
  QSize size;
  int minFrames;
};

const StillArt kStills[] = {
    {"PIC_Fon", QSize(100, 100)},     {"title", QSize(303, 95)},
    {"computer", QSize(120, 69)},     {"computer_bbs", QSize(122, 85)},
    {"computer_hub", QSize(140, 89)}, {"plaster_head", QSize(65, 81)},
    {"pastime", QSize(81, 107)},      {"portrait", QSize(81, 107)},
    {"icon", QSize(256, 256)},
};

const ClipArt kClips[] = {
    {"find_computer", QSize(48, 45), 8},
    {"find_file", QSize(48, 50), 24},
};

const qreal kRatios[] = {1.0, 2.0};

// The folder the build copies the artwork to: "<builddir>/pictures", one level above the
// test program. Empty when it is not there.
QString picturesFolder() {
  const QString exe = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {exe + "/../pictures", exe + "/pictures"}) {
    if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
  }
  return {};
}

QString dumpFolder() {
  const QString dir = qEnvironmentVariable("TYLVAREN_PICTURE_DUMP");
  if (!dir.isEmpty()) QDir().mkpath(dir);
  return dir;
}

void dump(const QPixmap& pm, const QString& name, qreal dpr) {
  static const QString dir = dumpFolder();
  if (dir.isEmpty()) return;
  pm.toImage().save(QStringLiteral("%1/%2@%3x.png").arg(dir, name).arg(dpr));
}

// The image as it shows over the window's button-face grey, as 8-bit luminance per pixel.
std::vector<double> luminance(const QPixmap& pm) {
  QImage shown(pm.size(), QImage::Format_RGB32);
  shown.fill(QColor(0xC0, 0xC0, 0xC0));
  {
    QPainter p(&shown);
    QImage src = pm.toImage();
    src.setDevicePixelRatio(1.0);
    p.drawImage(0, 0, src);
  }
  std::vector<double> out;
  out.reserve(static_cast<size_t>(shown.width()) * static_cast<size_t>(shown.height()));
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb c = shown.pixel(x, y);
      out.push_back(0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c));
    }
  }
  return out;
}

double standardDeviation(const std::vector<double>& v) {
  double mean = 0;
  for (double x : v)
    mean += x;
  mean /= static_cast<double>(v.size());
  double var = 0;
  for (double x : v)
    var += (x - mean) * (x - mean);
  return std::sqrt(var / static_cast<double>(v.size()));
}

// The file is an SVG the renderer accepts, drawn for exactly this size.
void expectValidFile(const QString& path, QSize size) {
  ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
  QSvgRenderer renderer(path);
  ASSERT_TRUE(renderer.isValid()) << path.toStdString();
  EXPECT_EQ(renderer.defaultSize(), size) << path.toStdString();
  EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size))) << path.toStdString();
}

// A rendering at the asked ratio has the device size it should and is not a flat field.
void expectDrawn(const QPixmap& pm, QSize size, qreal dpr, const std::string& what,
                 double minDeviation) {
  ASSERT_FALSE(pm.isNull()) << what;
  EXPECT_EQ(pm.size(), QSize(std::lround(size.width() * dpr), std::lround(size.height() * dpr)))
      << what;
  EXPECT_EQ(pm.devicePixelRatio(), dpr) << what;
  EXPECT_GT(standardDeviation(luminance(pm)), minDeviation) << what << " looks blank";
}

class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qttest::qtApp();
    folder_ = picturesFolder();
    if (folder_.isEmpty()) GTEST_SKIP() << "no pictures folder beside the test program";
  }

  QString file(const QString& base) const { return folder_ + "/" + base + ".svg"; }

  QString folder_;
};

TEST_F(PicturesTest, EveryPictureIsAValidFileOfItsSize) {
  for (const StillArt& art : kStills) {
    SCOPED_TRACE(art.id);
    expectValidFile(file(QString::fromLatin1(art.id)), art.size);
  }
}

TEST_F(PicturesTest, EveryPictureDrawsThroughTheRegistryAtBothRatios) {
  ui::qt::Pictures pictures;
  for (const StillArt& art : kStills) {
    SCOPED_TRACE(art.id);
    EXPECT_TRUE(pictures.known(art.id));
    EXPECT_EQ(pictures.naturalSize(art.id), art.size);
    // The grain is subtle by design; everything else has real contrast.
    const double minDeviation = std::string(art.id) == "PIC_Fon" ? 1.5 : 12.0;
    for (qreal dpr : kRatios) {
      QPixmap pm = pictures.picture(art.id, art.size, dpr);
      expectDrawn(pm, art.size, dpr, art.id, minDeviation);
      dump(pm, QString::fromLatin1(art.id), dpr);
    }
  }
}

TEST_F(PicturesTest, TheIconDrawsAtTheSizesTheProgramUses) {
  ui::qt::Pictures pictures;
  for (int side : {48, 256}) {
    QPixmap pm = pictures.picture("icon", QSize(side, side), 1.0);
    expectDrawn(pm, QSize(side, side), 1.0, "icon " + std::to_string(side), 12.0);
    dump(pm, QStringLiteral("icon_%1").arg(side), 1.0);
    // It leaves its corners clear, so it sits on any title bar.
    const QImage img = pm.toImage();
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(side - 1, 0)), 0);
  }
}

TEST_F(PicturesTest, EveryClipFrameIsAValidFileThatDraws) {
  ui::qt::Pictures pictures;
  for (const ClipArt& clip : kClips) {
    SCOPED_TRACE(clip.id);
    const int frames = pictures.frameCount(clip.id);
    EXPECT_GE(frames, clip.minFrames);
    EXPECT_EQ(pictures.clipSize(clip.id), clip.size);
    for (int n = 1; n <= frames; ++n) {
      const QString base = QStringLiteral("%1_%2").arg(QString::fromLatin1(clip.id)).arg(n);
      SCOPED_TRACE(base.toStdString());
      expectValidFile(file(base), clip.size);
      for (qreal dpr : kRatios) {
        QPixmap pm = pictures.frame(clip.id, n, clip.size, dpr);
        expectDrawn(pm, clip.size, dpr, base.toStdString(), 12.0);
        dump(pm, base, dpr);
      }
    }
  }
}

TEST_F(PicturesTest, ClipsMoveFromFrameToFrameAndLoopWithoutAJump) {
  ui::qt::Pictures pictures;
  for (const ClipArt& clip : kClips) {
    SCOPED_TRACE(clip.id);
    const int frames = pictures.frameCount(clip.id);
    ASSERT_GE(frames, 2);
    std::vector<std::vector<double>> lum;
    for (int n = 1; n <= frames; ++n)
      lum.push_back(luminance(pictures.frame(clip.id, n, clip.size)));
    auto change = [&](int a, int b) {
      double sum = 0;
      for (size_t i = 0; i < lum[a].size(); ++i)
        sum += std::abs(lum[a][i] - lum[b][i]);
      return sum / static_cast<double>(lum[a].size());
    };
    double largest = 0;
    for (int n = 0; n + 1 < frames; ++n) {
      const double step = change(n, n + 1);
      EXPECT_GT(step, 0.2) << "frames " << n + 1 << " and " << n + 2 << " are alike";
      largest = std::max(largest, step);
    }
    // From the last frame back to the first is a step like any other.
    EXPECT_GT(change(frames - 1, 0), 0.2);
    EXPECT_LE(change(frames - 1, 0), largest * 1.5);
  }
}

TEST_F(PicturesTest, TheBackgroundTileIsALightGreyGrainThatTilesWithoutSeams) {
  ui::qt::Pictures pictures;
  const QSize size(100, 100);
  for (qreal dpr : kRatios) {
    SCOPED_TRACE(dpr);
    const QImage img =
        pictures.picture("PIC_Fon", size, dpr).toImage().convertToFormat(QImage::Format_RGB32);
    const int w = img.width();
    const int h = img.height();
    auto at = [&](int x, int y) { return static_cast<double>(qGray(img.pixel(x, y))); };

    double total = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        total += at(x, y);
    const double mean = total / (w * h);
    EXPECT_GE(mean, 0xC6);
    EXPECT_LE(mean, 0xDA);

    // Mean difference between neighbouring columns (rows); index w-1 is the seam, where the
    // last column meets the first column of the next tile.
    auto columnStep = [&](int x) {
      double sum = 0;
      for (int y = 0; y < h; ++y)
        sum += std::abs(at(x, y) - at((x + 1) % w, y));
      return sum / h;
    };
    auto rowStep = [&](int y) {
      double sum = 0;
      for (int x = 0; x < w; ++x)
        sum += std::abs(at(x, y) - at(x, (y + 1) % h));
      return sum / w;
    };
    auto columnMean = [&](int x) {
      double sum = 0;
      for (int y = 0; y < h; ++y)
        sum += at(x, y);
      return sum / h;
    };
    auto rowMean = [&](int y) {
      double sum = 0;
      for (int x = 0; x < w; ++x)
        sum += at(x, y);
      return sum / w;
    };
    double widestColumnStep = 0, widestRowStep = 0;
    for (int x = 0; x + 1 < w; ++x)
      widestColumnStep = std::max(widestColumnStep, columnStep(x));
    for (int y = 0; y + 1 < h; ++y)
      widestRowStep = std::max(widestRowStep, rowStep(y));
    // Across the seam the grain changes no more than anywhere inside the tile ...
    EXPECT_LE(columnStep(w - 1), widestColumnStep);
    EXPECT_LE(rowStep(h - 1), widestRowStep);
    // ... and the edge columns and rows match each other and the tile in tone: no frame,
    // no shading that would show as a grid when the tile repeats.
    EXPECT_NEAR(columnMean(0), columnMean(w - 1), 3.0);
    EXPECT_NEAR(rowMean(0), rowMean(h - 1), 3.0);
    for (double edge : {columnMean(0), columnMean(w - 1), rowMean(0), rowMean(h - 1)}) {
      EXPECT_NEAR(edge, mean, 3.0);
    }
    // Every pixel is a neutral grey.
    for (int y = 0; y < h; y += 3) {
      for (int x = 0; x < w; x += 3) {
        const QRgb c = img.pixel(x, y);
        ASSERT_EQ(qRed(c), qGreen(c));
        ASSERT_EQ(qGreen(c), qBlue(c));
      }
    }
  }
}

TEST_F(PicturesTest, TheComputerScenesFillABlackPanel) {
  ui::qt::Pictures pictures;
  for (const char* id : {"computer", "computer_bbs", "computer_hub"}) {
    SCOPED_TRACE(id);
    const QSize size = pictures.naturalSize(id);
    const QImage img = pictures.picture(id, size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0)}) {
      EXPECT_EQ(img.pixel(corner), qRgba(0, 0, 0, 255));
    }
    // The beige of the case and the monitor takes a good share of the picture.
    int beige = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        beige += qRed(c) > 190 && qGreen(c) > 175 && qBlue(c) > 130 && qRed(c) > qBlue(c) + 12;
      }
    }
    EXPECT_GT(beige, img.width() * img.height() / 8);
  }
}

TEST_F(PicturesTest, TheTitleHasDarkLettersOnAPaleSky) {
  ui::qt::Pictures pictures;
  const QImage img =
      pictures.picture("title", QSize(303, 95)).toImage().convertToFormat(QImage::Format_RGB32);
  int dark = 0, pale = 0, blue = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      dark += qGray(c) < 40;
      pale += qGray(c) > 150 && qBlue(c) >= qRed(c);
      blue += qBlue(c) > 120 && qBlue(c) > qRed(c) + 60 && y > 65;  // the credit line
    }
  }
  const int all = img.width() * img.height();
  EXPECT_GT(dark, all / 25);
  EXPECT_GT(pale, all / 2);
  EXPECT_GT(blue, 60);
}

// Drawn pictures kept on disk come back pixel for pixel, at each ratio; a damaged file is drawn
// again and replaced, and a missing picture is never kept.
TEST_F(PicturesTest, TheDiskCacheGivesBackWhatWasDrawnAndRedrawsADamagedFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString cache = dir.path() + "/pictures";
  const QSize size(303, 95);
  for (qreal dpr : kRatios) {
    SCOPED_TRACE(dpr);
    QImage drawn;
    {
      ui::qt::Pictures first;
      first.setDiskCache(cache);
      drawn = first.picture("title", size, dpr).toImage();
    }
    const QStringList kept = QDir(cache).entryList(QDir::Files);
    ASSERT_FALSE(kept.isEmpty());
    ui::qt::Pictures second;
    second.setDiskCache(cache);
    const QPixmap again = second.picture("title", size, dpr);
    EXPECT_EQ(again.devicePixelRatio(), dpr);
    EXPECT_EQ(again.toImage(), drawn);
    // Every file cut short: each is drawn again, the same, and written whole.
    for (const QString& name : kept) {
      QFile f(cache + "/" + name);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      f.resize(f.size() / 2);
    }
    ui::qt::Pictures third;
    third.setDiskCache(cache);
    EXPECT_EQ(third.picture("title", size, dpr).toImage(), drawn);
    ui::qt::Pictures fourth;
    fourth.setDiskCache(cache);
    EXPECT_EQ(fourth.picture("title", size, dpr).toImage(), drawn);
    QDir(cache).removeRecursively();
  }
  ui::qt::Pictures missing;
  missing.setDiskCache(cache);
  EXPECT_FALSE(missing.picture("no_such_picture", QSize(10, 10), 1.0).isNull());
  EXPECT_TRUE(QDir(cache).entryList(QDir::Files).isEmpty());
}

}  // namespace
