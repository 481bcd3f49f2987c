#include "ui/qt/pictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include "ui/qt/look.h"
#include "ui/qt/pool.h"

namespace ui::qt {

namespace {

QString findFile(const QString& base) {
  static const QStringList folders = dataFolders(QStringLiteral("pictures"));
  for (const QString& folder : folders) {
    for (const char* ext : {".svg", ".png"}) {
      QString path = folder + "/" + base + QLatin1String(ext);
      if (QFileInfo::exists(path)) return path;
    }
  }
  return {};
}

QString fileBase(const QString& id, int frame) {
  return frame > 0 ? id + "_" + QString::number(frame) : id;
}

bool isSvg(const QString& path) {
  return path.endsWith(QLatin1String(".svg"));
}

QString keyOf(const QString& id, int frame, QSize size, qreal dpr) {
  return QStringLiteral("%1#%2@%3x%4@%5")
      .arg(id)
      .arg(frame)
      .arg(size.width())
      .arg(size.height())
      .arg(dpr);
}

// What an unknown id shows: a crossed grey box.
void placeholder(QPainter& p, QSize size) {
  QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  p.fillRect(r, QColor(0xD0, 0xD0, 0xD0));
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

}  // namespace

Pictures::~Pictures() {
  // Pictures still being drawn are waited for: their threads use what this registry found.
  for (auto& [key, job] : pending_)
    job.wait();
}

Pictures::Source Pictures::source(const QString& id, int frame) {
  return Source{frame > 0 ? fileBase(id, frame) : id, file(fileBase(id, frame))};
}

QImage Pictures::draw(const Source& s, QSize size, qreal dpr) {
  // One parse of an SVG serves both its natural size and its drawing.
  std::optional<QSvgRenderer> svg;
  QImage png;
  QSize natural;
  if (!s.path.isEmpty()) {
    if (isSvg(s.path)) {
      svg.emplace(s.path);
      natural = svg->defaultSize();
    } else {
      png.load(s.path);
      natural = png.size();
    }
  }
  if (size.isEmpty()) size = natural.isEmpty() ? QSize(100, 100) : natural;

  QImage image(std::max(1, static_cast<int>(std::lround(size.width() * dpr))),
               std::max(1, static_cast<int>(std::lround(size.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF target(0, 0, size.width(), size.height());
  if (svg) {
    svg->render(&p, target);
  } else if (!png.isNull()) {
    p.drawImage(target, png);
  } else {
    // A missing file means a broken installation: say so once per picture, and still draw.
    static std::mutex lock;  // pictures are drawn on worker threads too
    static QSet<QString> reported;
    std::lock_guard guard(lock);
    if (!reported.contains(s.id)) {
      reported.insert(s.id);
      std::fprintf(stderr, "tylvaren: picture missing: %s (looked in %s)\n", qPrintable(s.id),
                   qPrintable(dataFolders(QStringLiteral("pictures")).join(QLatin1Char(' '))));
    }
    placeholder(p, size);
  }
  return image;
}

namespace {

// A drawn picture on disk: this header, then the rows of its pixels as they lie in memory.
struct CachedHeader {
  char magic[8] = {'T', 'Y', 'L', 'P', 'I', 'C', '0', '1'};
  qint32 width = 0;
  qint32 height = 0;
  qint32 bytesPerLine = 0;
  qint32 format = 0;
  double dpr = 0;
};

// The file that holds a picture drawn from source at this size and ratio: named by everything
// the pixels depend on (the source's own bytes among them, so an edited picture never meets an
// old file, and the source is read, which costs far less than drawing it). Empty when the source
// cannot be read.
QString cachedFile(const QString& folder, const QString& source, QSize size, qreal dpr) {
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  if (bytes.size() != file.size()) return {};
  // A plain hash of the source (FNV-1a over eight bytes at a time, the same on every machine):
  // a digest of the artwork would cost a millisecond of start-up.
  std::uint64_t sum = 14695981039346656037ULL;
  qsizetype at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.constData() + at, 8);
    sum = (sum ^ word) * 1099511628211ULL;
  }
  for (; at < bytes.size(); ++at)
    sum = (sum ^ static_cast<unsigned char>(bytes[at])) * 1099511628211ULL;
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QStringLiteral("%1|%2|%3|%4|%5x%6@%7")
                   .arg(sum)
                   .arg(bytes.size())
                   .arg(QLatin1String(qVersion()))
                   .arg(QFileInfo(source).absoluteFilePath())
                   .arg(size.width())
                   .arg(size.height())
                   .arg(dpr)
                   .toUtf8());
  return folder + "/" + QString::fromLatin1(hash.result().toHex()) + ".pixels";
}

QImage readCached(const QString& file, qreal dpr) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  CachedHeader h;
  const CachedHeader expected;
  if (in.read(reinterpret_cast<char*>(&h), sizeof h) != sizeof h ||
      std::memcmp(h.magic, expected.magic, sizeof h.magic) != 0 || h.width <= 0 || h.height <= 0 ||
      h.width > 1 << 14 || h.height > 1 << 14 || h.format != QImage::Format_ARGB32_Premultiplied ||
      h.dpr != dpr) {
    return {};
  }
  QImage image(h.width, h.height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() || image.bytesPerLine() != h.bytesPerLine ||
      in.size() != static_cast<qint64>(sizeof h) + image.sizeInBytes() ||
      in.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes()) {
    return {};
  }
  image.setDevicePixelRatio(dpr);
  return image;
}

// Written whole or not at all; a cache that cannot be written only costs the drawing.
void writeCached(const QString& file, const QImage& image) {
  QDir().mkpath(QFileInfo(file).path());
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return;
  CachedHeader h;
  h.width = image.width();
  h.height = image.height();
  h.bytesPerLine = static_cast<qint32>(image.bytesPerLine());
  h.format = image.format();
  h.dpr = image.devicePixelRatio();
  out.write(reinterpret_cast<const char*>(&h), sizeof h);
  out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  out.commit();
}

}  // namespace

QImage Pictures::drawCached(const QString& folder, const Source& s, QSize size, qreal dpr) {
  // Only files are kept: the placeholder must be drawn, and reported, every run.
  if (folder.isEmpty() || s.path.isEmpty()) return draw(s, size, dpr);
  const QString file = cachedFile(folder, s.path, size, dpr);
  if (file.isEmpty()) return draw(s, size, dpr);
  if (QImage kept = readCached(file, dpr); !kept.isNull()) return kept;
  QImage image = draw(s, size, dpr);
  if (image.format() == QImage::Format_ARGB32_Premultiplied) writeCached(file, image);
  return image;
}

QString Pictures::defaultDiskCache() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (base.isEmpty()) return {};
  const QString mine = QStringLiteral("pictures-" TYLVAREN_VERSION);
  // A new version draws its pictures again; the old versions' pictures go.
  if (!QFileInfo::exists(base + "/" + mine)) {
    for (const QString& old :
         QDir(base).entryList({QStringLiteral("pictures-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
      QDir(base + "/" + old).removeRecursively();
    }
  }
  return base + "/" + mine;
}

QPixmap Pictures::take(const QString& key, const std::function<QImage()>& make) {
  if (QPixmap cached = cache_.value(key); !cached.isNull()) return cached;
  QImage image;
  if (auto job = pending_.find(key); job != pending_.end()) {
    image = job->second.get();
    pending_.erase(job);
  } else {
    image = make();
  }
  QPixmap pm = QPixmap::fromImage(std::move(image));
  cache_.insert(key, pm);
  return pm;
}

QPixmap Pictures::picture(std::string_view id, QSize size, qreal dpr) {
  if (size.isEmpty()) return {};
  const QString qid = qstr(id);
  return take(keyOf(qid, 0, size, dpr),
              [&] { return drawCached(diskCache_, source(qid, 0), size, dpr); });
}

QPixmap Pictures::tile(std::string_view id, qreal dpr) {
  const QString qid = qstr(id);
  return take(keyOf(qid, 0, QSize(), dpr),
              [&] { return drawCached(diskCache_, source(qid, 0), QSize(), dpr); });
}

QPixmap Pictures::frame(std::string_view clip, int n, QSize size, qreal dpr) {
  if (size.isEmpty()) return {};
  n = std::clamp(n, 1, std::max(1, frameCount(clip)));
  const QString qid = qstr(clip);
  return take(keyOf(qid, n, size, dpr),
              [&] { return drawCached(diskCache_, source(qid, n), size, dpr); });
}

void Pictures::prefetch(std::string_view id, QSize size, qreal dpr) {
  const QString qid = qstr(id);
  const QString key = keyOf(qid, 0, size, dpr);
  if (cache_.contains(key) || pending_.count(key)) return;
  pending_.emplace(key, onPool([folder = diskCache_, s = source(qid, 0), size, dpr] {
                          return drawCached(folder, s, size, dpr);
                        }).share());
}

QString Pictures::file(const QString& base) {
  if (!files_.contains(base)) files_.insert(base, findFile(base));
  return files_.value(base);
}

namespace {

// An SVG's size as its root element declares it: read without parsing the drawing, which is
// parsed once, when it is drawn. Empty when the root gives no plain pixel size.
QSize declaredSvgSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) return {};
  auto pixels = [&](const char* name) {
    QStringView v = xml.attributes().value(QLatin1String(name));
    if (v.endsWith(QLatin1String("px"))) v.chop(2);
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d > 0 ? static_cast<int>(std::lround(d)) : 0;
  };
  const QSize size(pixels("width"), pixels("height"));
  return size.isEmpty() ? QSize() : size;
}

}  // namespace

QSize Pictures::fileSize(const QString& path) {
  if (sizes_.contains(path)) return sizes_.value(path);
  QSize size;
  if (isSvg(path)) {
    size = declaredSvgSize(path);
    if (size.isEmpty()) size = QSvgRenderer(path).defaultSize();
  } else {
    size = QImageReader(path).size();
  }
  sizes_.insert(path, size);
  return size;
}

QSize Pictures::naturalSize(std::string_view id) {
  if (const QString path = file(qstr(id)); !path.isEmpty()) return fileSize(path);
  return {};
}

int Pictures::frameCount(std::string_view clip) {
  const QString qid = qstr(clip);
  if (frameCounts_.contains(qid)) return frameCounts_.value(qid);
  int n = 0;
  while (!file(fileBase(qid, n + 1)).isEmpty())
    ++n;
  frameCounts_.insert(qid, n);
  return n;
}

QSize Pictures::clipSize(std::string_view clip) {
  if (const QString path = file(fileBase(qstr(clip), 1)); !path.isEmpty()) return fileSize(path);
  return {};
}

bool Pictures::known(std::string_view id) {
  return !file(qstr(id)).isEmpty();
}

}  // namespace ui::qt
