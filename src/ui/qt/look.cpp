#include "ui/qt/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <array>
#include <mutex>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace ui::qt {

QColor toQColor(Color c) {
  if (colors::isSystem(c)) {
    // GetSysColor indices 0..24 of the Win95 standard scheme.
    static constexpr std::array<QRgb, 25> kSystem = {
        0xC0C0C0, 0x008080, 0x000080, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
        0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x000080, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
        0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xC0C0C0, 0x000000, 0xFFFFE1};
    std::uint32_t index = c & 0xFFFFFF;
    return index < kSystem.size() ? QColor(kSystem[index]) : win95::Face;
  }
  return QColor(colors::red(c), colors::green(c), colors::blue(c));
}

QPalette win95Palette() {
  QPalette p;
  auto all = [&](QPalette::ColorRole role, const QColor& c) { p.setColor(QPalette::All, role, c); };
  all(QPalette::Window, win95::Face);
  all(QPalette::Button, win95::Face);
  all(QPalette::Base, Qt::white);
  all(QPalette::AlternateBase, win95::Face);
  all(QPalette::WindowText, Qt::black);
  all(QPalette::ButtonText, Qt::black);
  all(QPalette::Text, Qt::black);
  all(QPalette::Light, win95::Highlight);
  all(QPalette::Midlight, win95::Light);
  all(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
  all(QPalette::Dark, win95::Shadow);
  all(QPalette::Shadow, win95::DarkShadow);
  all(QPalette::Highlight, win95::Navy);
  all(QPalette::HighlightedText, Qt::white);
  all(QPalette::ToolTipBase, win95::InfoBack);
  all(QPalette::ToolTipText, Qt::black);
  all(QPalette::PlaceholderText, win95::Shadow);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    p.setColor(QPalette::Disabled, role, win95::Shadow);
  }
  p.setColor(QPalette::Disabled, QPalette::Base, win95::Face);
  return p;
}

QStringList dataFolders(const QString& sub) {
  QString exe = QCoreApplication::applicationDirPath();
  QStringList out;
  for (const QString& candidate :
       {exe + "/" + sub, exe + "/../" + sub, exe + "/" TYLVAREN_DATA_FROM_BIN "/" + sub}) {
    if (QFileInfo(candidate).isDir()) out << QDir::cleanPath(candidate);
  }
  return out;
}

namespace {
struct Families {
  QString sans = QStringLiteral("Liberation Sans");
  QString serif = QStringLiteral("Liberation Serif");
  std::once_flag loaded;
};
Families& families() {
  static Families f;
  return f;
}
// The worker reading the font configuration; joined before Qt first looks at the fonts.
struct ConfigReader {
  std::thread thread;
  ~ConfigReader() {
    if (thread.joinable()) thread.join();
  }
};
ConfigReader& configReader() {
  static ConfigReader reader;
  return reader;
}
}  // namespace

void Fonts::prepare() {
  // Fontconfig builds its configuration once per process and publishes it atomically, so Qt
  // finds it ready (or, were it to ask first, builds its own: slower, never wrong).
  ConfigReader& reader = configReader();
  if (!reader.thread.joinable()) reader.thread = std::thread([] { FcInit(); });
}

void Fonts::loadBundled() {
  // Pictures are drawn on worker threads too, and some of them letter with these families.
  Families& f = families();
  std::call_once(f.loaded, [&f] {
    if (configReader().thread.joinable()) configReader().thread.join();
    // The fonts we ship are Debian's Liberation fonts; where the system has them already,
    // adding our copies would only cost start-up time.
    if (QFontDatabase::hasFamily(f.sans) && QFontDatabase::hasFamily(f.serif)) return;
    const QStringList folders = dataFolders(QStringLiteral("fonts"));
    if (folders.isEmpty()) return;  // the system's own Liberation families serve
    QDir dir(folders.front());
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
      int id = QFontDatabase::addApplicationFont(dir.filePath(file));
      if (id < 0) continue;
      for (const QString& fam : QFontDatabase::applicationFontFamilies(id)) {
        if (fam.contains(QLatin1String("Sans"))) f.sans = fam;
        if (fam.contains(QLatin1String("Serif"))) f.serif = fam;
      }
    }
  });
}

QString Fonts::family(Face face) {
  loadBundled();
  return face == Face::Serif ? families().serif : families().sans;
}

Fonts::Entry& Fonts::entry(const Font& f) {
  Key key{static_cast<int>(f.face), f.pixels, f.bold, f.italic};
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  QFont font(family(f.face));
  font.setPixelSize(std::max(1, f.pixels));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setKerning(false);  // the era's text had none; widths then add up as the layouts expect
  return cache_.emplace(key, Entry{font, std::nullopt}).first->second;
}

const QFont& Fonts::font(const Font& f) {
  return entry(f).font;
}

const QFontMetrics& Fonts::metrics(const Font& f) {
  Entry& e = entry(f);
  if (!e.metrics) e.metrics.emplace(e.font);
  return *e.metrics;
}

}  // namespace ui::qt
