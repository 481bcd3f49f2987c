#include "ui/qt/qt_host.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <iostream>
#include <memory>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/timer.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/form_window.h"

namespace ui::qt {

namespace {

// The window icon, drawn only when the window system asks for it and at the size it asks. It
// keeps a registry of its own: the application holds the icon longer than any one host.
class IconEngine : public QIconEngine {
 public:
  IconEngine() : pictures_(std::make_shared<Pictures>()) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->drawPixmap(
        rect, pictures_->picture("icon", rect.size(), painter->device()->devicePixelRatioF()));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    return pictures_->picture("icon", size);
  }
  QIconEngine* clone() const override { return new IconEngine(*this); }

 private:
  std::shared_ptr<Pictures> pictures_;
};

constexpr int kPixmapCacheKb = 1024;

// A standard icon of the style, made only when it is first drawn. The menu bar asks for its
// overflow button's icon when it is made, and the style's file for it has Qt read the list of
// its picture-format plugins (a dozen libraries opened) before the first frame; the button
// shows only when the menus do not fit.
class LateStandardIcon : public QIconEngine {
 public:
  LateStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QIconEngine* clone() const override { return new LateStandardIcon(*this); }

 private:
  const QIcon& icon() {
    if (icon_.isNull()) icon_ = style_->standardIcon(which_);
    return icon_;
  }
  const QStyle* style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
};

// The Windows style, with the menu bar's overflow icon made late.
class GameStyle : public QProxyStyle {
 public:
  explicit GameStyle(QStyle* windows) : QProxyStyle(windows) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new LateStandardIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

void prepareQt() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // The window class, in ASCII as X11 reads it (a Latin-1 property): "tylvaren" / "Tylvaren",
  // the class the desktop entry names, however the program was started. The player sees the
  // game's own name, "Байтолов", in its captions and in the desktop entry; the application
  // takes that name back once its first window is made (QtHost::window).
  if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", "tylvaren");
  QCoreApplication::setApplicationName(QStringLiteral("Tylvaren"));
  Fonts::prepare();  // last: it starts a thread
}

namespace {
// The device pixel ratio pictures are drawn for before a window is on a screen.
qreal screenDpr() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}
}  // namespace

QtHost::QtHost(const QString& pictureCache) {
  pictures_.setDiskCache(pictureCache);
  // The era's look for what Qt draws itself: menus, scroll bars, message boxes, file dialogs.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(new GameStyle(style));
  }
  QApplication::setPalette(win95Palette());
  // Qt keeps every icon it scales and every style element it draws in one process-wide cache of
  // 10 MB. Each file dialog makes its icons anew, so their pixmaps come in under new keys and
  // are never asked for again: the cache grows by them until the 10 MB are full. What Qt draws
  // for us is small and cheap to draw again.
  QPixmapCache::setCacheLimit(kPixmapCacheKb);
  // The game decides when it ends, not the last window.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  installAccessibility();  // the painted controls as a screen reader sees them

  translator_ = new QTranslator(&context_);
  if (translator_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator_);
  }

  QApplication::setWindowIcon(QIcon(new IconEngine));
  // The caption's icon, drawn on a worker thread while the game makes its windows.
  pictures_.prefetch("icon", QSize(16, 16), screenDpr());
}

// The font for what Qt draws itself, set before the first widget; the fonts are not looked at
// earlier, so that reading the font configuration overlaps the making of the game.
void QtHost::settleFonts() {
  if (fontsSettled_) return;
  fontsSettled_ = true;
  QFont dialogFont(Fonts::family(Face::Sans));
  dialogFont.setPixelSize(11);
  QApplication::setFont(dialogFont);
}

QtHost::~QtHost() {
  shuttingDown_ = true;
  for (auto& [timer, qtimer] : timers_)
    qtimer->stop();
  if (translator_) QCoreApplication::removeTranslator(translator_);
  // Dialog windows stand over the main window as its children: they go first.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    delete it->second;
  windows_.clear();
}

int QtHost::exec() {
  if (quitting_) return 0;
  return QApplication::exec();
}

bool QtHost::alive(const Form& form) const {
  if (!app_ || shuttingDown_) return false;
  const auto& forms = app_->forms();
  return std::find(forms.begin(), forms.end(), &form) != forms.end();
}

FormWindow* QtHost::existingWindow(const Form& form) const {
  for (const auto& [f, w] : windows_) {
    if (f == &form) return w;
  }
  return nullptr;
}

FormWindow& QtHost::window(Form& form) {
  if (FormWindow* w = existingWindow(form)) return *w;
  settleFonts();
  QWidget* parent = nullptr;
  if (app_ && app_->mainForm() && app_->mainForm() != &form) {
    parent = existingWindow(*app_->mainForm());
  }
  form.measureWithHost();  // its labels take their real sizes before the window lays out
  auto* w = new FormWindow(*this, form, parent);
  windows_.emplace_back(&form, w);
  if (windows_.size() == 1 && app_ && !app_->title().empty()) {
    // X11 takes the window class from the application's name once, with the first window made:
    // the ASCII one of prepareQt(). Then the name is the game's again, for what reads it later
    // (a screen reader's list of applications, the title of a window without a caption).
    w->winId();
    QCoreApplication::setApplicationName(qstr(app_->title()));
  }
  return *w;
}

QWidget& QtHost::canvas(Form& form) {
  return window(form).canvas();
}

QMenuBar* QtHost::menuBar(Form& form) {
  return window(form).menuBar();
}

QWidget* QtHost::textWidget(const Control& c) const {
  const Form* f = c.form();
  FormWindow* w = f ? existingWindow(*f) : nullptr;
  return w ? w->textWidget(c) : nullptr;
}

QAction* QtHost::menuAction(const MenuItem& item) const {
  for (const auto& [f, w] : windows_) {
    if (QAction* a = w->action(item)) return a;
  }
  return nullptr;
}

QImage QtHost::grab(Form& form, bool withFrame) {
  FormWindow& w = window(form);
  w.syncAll();
  if (w.isVisible()) return w.picture(withFrame);
  // A window never shown has not laid out its text fields yet: show it where no one sees it.
  const Qt::WindowModality modality = w.windowModality();
  w.setWindowModality(Qt::NonModal);
  w.setAttribute(Qt::WA_DontShowOnScreen, true);
  w.show();
  QCoreApplication::sendPostedEvents();
  QImage image = w.picture(withFrame);
  w.hide();
  w.setAttribute(Qt::WA_DontShowOnScreen, false);
  w.setWindowModality(modality);
  return image;
}

QWidget* QtHost::dialogParent() const {
  Form* f = app_ ? app_->inputForm() : nullptr;
  FormWindow* w = f ? existingWindow(*f) : nullptr;
  return w && w->isVisible() ? w : nullptr;
}

void QtHost::framePainted(Form& form) {
  if (firstFrameSeen_ || !app_ || &form != app_->mainForm()) return;
  firstFrameSeen_ = true;
  // Queued: the frame is on the screen once this paint has been flushed.
  if (onFirstMainFrame) QTimer::singleShot(0, &context_, [this] { onFirstMainFrame(); });
}

// --- Modal loops --------------------------------------------------------------------------

void QtHost::runModal(Form& form) {
  if (quitting_) return;
  window(form);  // shown by the model already; made here if it was not
  QEventLoop loop;
  loops_.push_back({&form, &loop});
  loop.exec(QEventLoop::DialogExec);
  loops_.erase(
      std::remove_if(loops_.begin(), loops_.end(), [&](const Loop& l) { return l.loop == &loop; }),
      loops_.end());
}

void QtHost::endModal(Form& form) {
  for (const Loop& l : loops_) {
    if (l.form == &form) l.loop->exit(0);
  }
}

void QtHost::quit() {
  quitting_ = true;
  for (auto& [timer, qtimer] : timers_)
    qtimer->stop();
  for (const Loop& l : loops_)
    l.loop->exit(0);
  for (auto& [f, w] : windows_)
    w->hide();
  QCoreApplication::exit(0);
}

void QtHost::beep() {
  QApplication::beep();
}

// Qt gives device-independent pixels, the logical pixels the windows are laid out in: at a
// device pixel ratio of 2 a pixel of cursor travel is still a pixel of the arcade field.
Point QtHost::cursorScreenPos() {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

bool QtHost::launchNewInstance() {
  // By the program's own absolute path and without a shell, whatever the working folder.
  QProcess process;
  process.setProgram(QCoreApplication::applicationFilePath());
  process.setArguments({});
  if (process.startDetached()) return true;
  std::cerr << "tylvaren: cannot start a new game: " << process.errorString().toStdString() << '\n';
  return false;
}

// --- Model notifications ------------------------------------------------------------------

void QtHost::timerChanged(Timer& timer) {
  if (shuttingDown_) return;
  auto it = timers_.find(&timer);
  if (!timer.enabled() || timer.interval() <= 0) {
    if (it != timers_.end()) it->second->stop();
    return;
  }
  if (quitting_) return;
  QTimer* q;
  if (it == timers_.end()) {
    q = new QTimer(&context_);
    q->setTimerType(Qt::PreciseTimer);
    Timer* t = &timer;
    QObject::connect(q, &QTimer::timeout, &context_, [t] { t->fire(); });
    timers_.emplace(&timer, q);
  } else {
    q = it->second;
  }
  q->start(timer.interval());
}

void QtHost::controlChanged(Control& control) {
  if (shuttingDown_) return;
  const Form* f = control.form();
  if (!f) return;
  if (FormWindow* w = existingWindow(*f)) {
    w->controlChanged(control);
  } else if (app_ && f == app_->mainForm()) {
    prefetch(control);
  }
}

// While the game builds its windows, the main window's pictures are drawn on worker threads,
// so that its first frame does not wait for them.
void QtHost::prefetch(const Control& c) {
  const qreal dpr = screenDpr();
  if (c.kind() == Control::Kind::Image) {
    const auto& image = static_cast<const Image&>(c);
    if (!image.picture().empty() && image.width() > 0 && image.height() > 0) {
      pictures_.prefetch(image.picture(), QSize(image.width(), image.height()), dpr);
    }
  } else if (c.kind() == Control::Kind::Form) {
    const auto& form = static_cast<const Form&>(c);
    if (!form.backgroundTile().empty()) pictures_.prefetch(form.backgroundTile(), QSize(), dpr);
  }
}

void QtHost::formVisibilityChanged(Form& form) {
  if (shuttingDown_) return;
  if (form.visible()) {
    if (!quitting_) window(form).showForm();
  } else if (FormWindow* w = existingWindow(form)) {
    w->hideForm();
    if (app_ && &form != app_->mainForm()) release(form);
  }
}

// A hidden dialog's window goes, with its native window and the backing store that holds its
// pixels (about a megabyte for a large one); its next showing makes a new one from the form.
// Kept, every window the player had ever opened would hold its pixels to the end of the game.
// Later, not now: the window may be hidden from inside one of its own handlers.
void QtHost::release(const Form& form) {
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->first != &form) continue;
    it->second->deleteLater();
    windows_.erase(it);
    return;
  }
}

void QtHost::menuChanged(MenuItem& item) {
  if (shuttingDown_) return;
  const MenuItem* root = &item.root();
  for (auto& [f, w] : windows_) {
    if (alive(*f) && f->mainMenu() == root) w->menuChanged(item);
  }
}

void QtHost::focusChanged(Form& form) {
  if (shuttingDown_) return;
  if (FormWindow* w = existingWindow(form)) w->focusChanged();
}

void QtHost::openMenuBar(Form& form, MenuItem& item) {
  if (FormWindow* w = existingWindow(form); w && !shuttingDown_) w->openMenuBar(item);
}

void QtHost::openPopupMenu(Form& form) {
  if (FormWindow* w = existingWindow(form); w && !shuttingDown_) w->openPopupMenu();
}

int QtHost::textWidth(const Font& font, std::string_view text) {
  // The same few texts come again and again ("Пока нет" in every read-out): measure each once.
  std::string key;
  key.reserve(text.size() + 8);
  key += static_cast<char>(font.face == Face::Serif ? 'S' : 's');
  key += static_cast<char>(font.bold ? 'B' : 'b');
  key += static_cast<char>(font.italic ? 'I' : 'i');
  key += std::to_string(font.pixels);
  key += ':';
  key += text;
  if (auto it = textWidths_.find(key); it != textWidths_.end()) return it->second;
  // A plain advance is much cheaper than a laid-out size; an '&' marks an access letter and
  // takes no room ("&&" is one '&').
  QString s = qstr(text);
  if (s.contains(u'&')) {
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(u'&');
    s.replace(u'\x01', u'&');
  }
  const int width = fonts_.metrics(font).horizontalAdvance(s);
  textWidths_.emplace(std::move(key), width);
  return width;
}

int QtHost::textHeight(const Font& font) {
  return fonts_.metrics(font).height();
}

}  // namespace ui::qt
