// The era's look: the Win95 system palette and the game's two type faces, mapped to what Qt
// draws with. Everything the Qt host paints takes its colours and fonts from here.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

#include "ui/model/types.h"

namespace ui::qt {

// The standard Win95 scheme.
namespace win95 {
inline const QColor Face{0xC0, 0xC0, 0xC0};
inline const QColor Shadow{0x80, 0x80, 0x80};
inline const QColor Highlight{0xFF, 0xFF, 0xFF};
inline const QColor DarkShadow{0x00, 0x00, 0x00};
inline const QColor Light{0xC0, 0xC0, 0xC0};  // 3-D light equals the face in Win95
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor InfoBack{0xFF, 0xFF, 0xE1};
}  // namespace win95

// True for colors::None: the control lets what is under it show through.
inline bool isTransparent(Color c) {
  return c == colors::None;
}
// A model colour as Qt draws it; system colours resolve to the Win95 scheme.
QColor toQColor(Color c);

// A palette of the Win95 scheme for the widgets Qt draws itself (menus, dialogs, text fields).
QPalette win95Palette();

// Folders beside the executable where the game's files travel: "<exe>/<sub>",
// "<exe>/../<sub>" (tests and tools built one folder down) and the installation's data folder
// ("<exe>/../share/tylvaren/<sub>" by default).
QStringList dataFolders(const QString& sub);

// The bundled fonts, loaded once, and the Qt fonts and metrics made from model fonts.
class Fonts {
 public:
  // Starts reading the system's font configuration on a worker thread, for the program to call
  // first thing: it is the slowest step of start-up and needs nothing else, so the application
  // and the game's windows are made meanwhile. The first use of a font waits for it to finish.
  static void prepare();
  // Loads the bundled TrueType files (idempotent; cheap after the first call).
  static void loadBundled();
  // The family a face maps to: the bundled one, else the system family of the same name.
  static QString family(Face face);

  const QFont& font(const Font& f);
  const QFontMetrics& metrics(const Font& f);

 private:
  using Key = std::tuple<int, int, bool, bool>;
  struct Entry {
    QFont font;
    std::optional<QFontMetrics> metrics;
  };
  Entry& entry(const Font& f);
  std::map<Key, Entry> cache_;
};

inline QRect toQRect(const Rect& r) {
  return QRect(r.left, r.top, r.width, r.height);
}

// A UTF-8 model string as a QString.
inline QString qstr(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace ui::qt
