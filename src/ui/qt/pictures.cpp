#include "ui/qt/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>

#include "ui/qt/look.h"
#include "ui/qt/painted_pictures.h"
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

}  // namespace

Pictures::~Pictures() {
  // Pictures still being drawn are waited for: their threads use what this registry found.
  for (auto& [key, job] : pending_)
    job.wait();
}

Pictures::Source Pictures::source(const QString& id, int frame) {
  Source s;
  s.id = id;
  s.frame = frame;
  s.path = file(fileBase(id, frame));
  if (!s.path.isEmpty()) return s;
  const std::string utf8 = id.toStdString();
  if (frame > 0) {
    s.clip = painted::findClip(utf8);
    if (s.clip) s.frame = std::clamp(frame, 1, s.clip->frames);
  } else {
    s.still = painted::findStill(utf8);
  }
  return s;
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
  } else if (s.still) {
    natural = s.still->size;
  } else if (s.clip) {
    natural = s.clip->size;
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
  } else if (s.still || s.clip) {
    p.scale(size.width() / static_cast<qreal>(natural.width()),
            size.height() / static_cast<qreal>(natural.height()));
    if (s.still) s.still->paint(p);
    if (s.clip) s.clip->paint(p, s.frame);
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
    painted::placeholder(p, size);
  }
  return image;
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
  return take(keyOf(qid, 0, size, dpr), [&] { return draw(source(qid, 0), size, dpr); });
}

QPixmap Pictures::tile(std::string_view id, qreal dpr) {
  const QString qid = qstr(id);
  return take(keyOf(qid, 0, QSize(), dpr), [&] { return draw(source(qid, 0), QSize(), dpr); });
}

QPixmap Pictures::frame(std::string_view clip, int n, QSize size, qreal dpr) {
  if (size.isEmpty()) return {};
  n = std::clamp(n, 1, std::max(1, frameCount(clip)));
  const QString qid = qstr(clip);
  return take(keyOf(qid, n, size, dpr), [&] { return draw(source(qid, n), size, dpr); });
}

void Pictures::prefetch(std::string_view id, QSize size, qreal dpr) {
  const QString qid = qstr(id);
  const QString key = keyOf(qid, 0, size, dpr);
  if (cache_.contains(key) || pending_.count(key)) return;
  Source s = source(qid, 0);
  pending_.emplace(key, onPool([s, size, dpr] { return draw(s, size, dpr); }).share());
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
  if (const painted::Still* s = painted::findStill(id)) return s->size;
  return {};
}

int Pictures::frameCount(std::string_view clip) {
  const QString qid = qstr(clip);
  if (frameCounts_.contains(qid)) return frameCounts_.value(qid);
  int n = 0;
  while (!file(fileBase(qid, n + 1)).isEmpty())
    ++n;
  if (n == 0) {
    if (const painted::Clip* c = painted::findClip(clip)) n = c->frames;
  }
  frameCounts_.insert(qid, n);
  return n;
}

QSize Pictures::clipSize(std::string_view clip) {
  if (const QString path = file(fileBase(qstr(clip), 1)); !path.isEmpty()) return fileSize(path);
  if (const painted::Clip* c = painted::findClip(clip)) return c->size;
  return {};
}

bool Pictures::known(std::string_view id) {
  return !file(qstr(id)).isEmpty() || painted::findStill(id) != nullptr;
}

}  // namespace ui::qt
