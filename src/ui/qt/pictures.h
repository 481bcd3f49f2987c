// The picture registry: the one place where a picture or clip id becomes pixels.
//
// An id resolves, in this order, to "pictures/<id>.svg" or "pictures/<id>.png" in a data folder
// beside the executable (see dataFolders), or to a placeholder (reported once on stderr). A
// clip's frame n (from 1) resolves the same way through "<clip>_<n>.svg" / ".png". Pictures are
// drawn to fill the size asked for, at the device pixel ratio asked for, and cached: in memory,
// and, once a disk cache is set, as raw pixels in a folder, so that later runs do not draw
// them again (drawing the artwork is most of what the first frame would wait for).
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <future>
#include <map>
#include <string_view>

namespace ui::qt {

class Pictures {
 public:
  Pictures() = default;
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  // Keeps drawn pictures in folder as well and takes them from there; empty for none. A file
  // there is used only for the same source file (path and contents) and the same size and
  // ratio; a damaged one is drawn again.
  void setDiskCache(const QString& folder) { diskCache_ = folder; }
  // The folder the program keeps its drawn pictures in: the user's cache folder, one per
  // version of the program.
  static QString defaultDiskCache();

  // The picture drawn to fill size (logical pixels) at the device pixel ratio dpr.
  QPixmap picture(std::string_view id, QSize size, qreal dpr = 1.0);
  // The picture at the size it was made for (100 x 100 when that is unknown), for tiling.
  QPixmap tile(std::string_view id, qreal dpr = 1.0);
  // Starts drawing a picture on a worker thread, so that it is ready when first asked for;
  // an empty size means the tile. Artwork is slow to draw and the first frame waits for it.
  void prefetch(std::string_view id, QSize size, qreal dpr);
  // The size the picture was made for; empty when the id is unknown.
  QSize naturalSize(std::string_view id);
  // Frames of a clip; 0 when the clip is unknown.
  int frameCount(std::string_view clip);
  QSize clipSize(std::string_view clip);
  // Frame n of the clip, 1 <= n <= frameCount (clamped).
  QPixmap frame(std::string_view clip, int n, QSize size, qreal dpr = 1.0);
  // The picture has a file of its own, not the placeholder.
  bool known(std::string_view id);

 private:
  // Where a picture comes from, resolved on the GUI thread; drawing it may happen anywhere.
  struct Source {
    QString id;
    QString path;
  };
  Source source(const QString& id, int frame);
  static QImage draw(const Source& s, QSize size, qreal dpr);
  // draw, through the disk cache in folder (none when empty).
  static QImage drawCached(const QString& folder, const Source& s, QSize size, qreal dpr);
  QPixmap take(const QString& key, const std::function<QImage()>& make);
  // The file a name resolves to (empty for none), and the size it was made for; both looked up
  // once, since pictures are asked for on every repaint.
  QString file(const QString& base);
  QSize fileSize(const QString& path);

  QString diskCache_;
  QHash<QString, QPixmap> cache_;
  std::map<QString, std::shared_future<QImage>> pending_;
  QHash<QString, int> frameCounts_;
  QHash<QString, QString> files_;
  QHash<QString, QSize> sizes_;
};

}  // namespace ui::qt
