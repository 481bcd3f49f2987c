#include "ui/qt/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/win95_painter.h"

namespace ui::qt {

namespace {

// The era's search animations run at about ten frames a second.
constexpr int kAnimationFrameMs = 100;

bool isTextField(const Control& c) {
  return c.kind() == Control::Kind::Edit || c.kind() == Control::Kind::Memo;
}

void collectAnimations(const Control& c, std::vector<Animation*>& out) {
  for (Control* child : c.children()) {
    if (child->kind() == Control::Kind::Animation) out.push_back(static_cast<Animation*>(child));
    collectAnimations(*child, out);
  }
}

}  // namespace

// --- Canvas -------------------------------------------------------------------------------

Canvas::Canvas(FormWindow& window) : QWidget(&window), window_(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

bool Canvas::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) return window_.toolTip(static_cast<QHelpEvent*>(e));
  return QWidget::event(e);
}

void Canvas::paintEvent(QPaintEvent* e) {
  window_.paintCanvas(e);
}
void Canvas::mousePressEvent(QMouseEvent* e) {
  window_.mousePress(e);
}
void Canvas::mouseReleaseEvent(QMouseEvent* e) {
  window_.mouseRelease(e);
}
void Canvas::mouseDoubleClickEvent(QMouseEvent* e) {
  window_.mouseDoubleClick(e);
}
void Canvas::mouseMoveEvent(QMouseEvent* e) {
  window_.mouseMove(e);
}
void Canvas::contextMenuEvent(QContextMenuEvent* e) {
  window_.contextMenu(e);
}

// --- FormWindow ---------------------------------------------------------------------------

// The window manager draws no frame: the window wears the era's frame, drawn by the game, with
// exactly the caption buttons the form asks for. As a dialog it stays over the main window.
FormWindow::FormWindow(QtHost& host, Form& form, QWidget* parent)
    : QWidget(parent, (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint),
      host_(host),
      form_(form),
      canvas_(new Canvas(*this)),
      accessible_(std::make_unique<AccessibleControls>(*this)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);               // the sizing cursor on the border
  canvas_->setCursor(Qt::ArrowCursor);  // not the border's, which it would otherwise inherit
  installEventFilter(this);
  animationTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&animationTimer_, &QTimer::timeout, this, [this] { stepAnimations(); });

  for (Control* c : form_.allControls()) {
    if (isTextField(*c)) ensureNative(*c);
    lastRects_[c] = toQRect(c->formRect());
  }
  collectAnimations(form_, animations_);
  lastFocused_ = form_.focused();
  syncForm();
  syncNatives();
}

FormWindow::~FormWindow() {
  removeEventFilter(this);
  for (auto& [control, native] : natives_)
    native.widget->removeEventFilter(this);
}

bool FormWindow::shownInForm(const Control& c) {
  for (const Control* p = &c; p && p->kind() != Control::Kind::Form; p = p->parent()) {
    if (!p->visible()) return false;
  }
  return true;
}

bool FormWindow::alive() const {
  return !host_.quitting() && host_.alive(form_);
}

QWidget* FormWindow::textWidget(const Control& c) const {
  auto it = natives_.find(&c);
  return it == natives_.end() ? nullptr : it->second.widget;
}

QAction* FormWindow::action(const MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second.data();
}

// --- Geometry and frame -------------------------------------------------------------------

int FormWindow::menuBarHeight() const {
  if (!menuBar_) return 0;
  int h = menuBar_->heightForWidth(std::max(1, form_.clientWidth()));
  if (h <= 0) h = menuBar_->sizeHint().height();
  // At least the era's menu bar, so the window's outer size is the one the game gives.
  return std::max(h, kFrameMenuBar);
}

void FormWindow::layoutChildren() {
  const QRect in = inside();
  const int mb = menuBarHeight();
  if (menuBar_) menuBar_->setGeometry(in.x(), in.y(), in.width(), mb);
  canvas_->setGeometry(in.x(), in.y() + mb, in.width(), std::max(0, in.height() - mb));
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutChildren();
  // A window the player has sized gives the form its new client area, so controls aligned to
  // its edges follow.
  const QSize client = canvas_->size();
  if (form_.borderStyle() != BorderStyle::Sizeable || client == modelSize_ || !alive()) return;
  modelSize_ = client;
  host_.app().windowResized(form_, client.width(), client.height());
}

void FormWindow::syncGeometry() {
  const QSize client(form_.clientWidth(), form_.clientHeight());
  const QSize outer = frameOuterSize(QSize(client.width(), client.height() + menuBarHeight()));
  if (form_.borderStyle() == BorderStyle::Sizeable) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The player may have resized the window; only a new size from the game overrides that.
    if (client != modelSize_ || inside().height() < menuBarHeight()) resize(outer);
  } else if (minimumSize() != outer || maximumSize() != outer) {
    setFixedSize(outer);
  }
  modelSize_ = client;
  layoutChildren();
}

void FormWindow::updateFrame() {
  update(QRegion(rect()).subtracted(QRegion(inside())));
}

void FormWindow::centre() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect avail = screen->availableGeometry();
  const QSize outer = size();  // the frame is the window's own
  move(avail.x() + (avail.width() - outer.width()) / 2,
       avail.y() + (avail.height() - outer.height()) / 2);
}

QString FormWindow::windowSystemTitle(const std::string& caption) {
  // Past this a title bar shows nothing more, and a window manager that lays the whole title
  // out on every change (a name of a thousand letters) spends itself on it.
  constexpr qsizetype kLongest = 80;
  const QString whole = qstr(caption);
  if (whole.size() <= kLongest) return whole;
  qsizetype cut = kLongest - 3;
  if (whole.at(cut - 1).isHighSurrogate()) --cut;
  return whole.left(cut) + QStringLiteral("...");
}

std::vector<CaptionButtonPlace> FormWindow::captionButtons() const {
  return ui::qt::captionButtons(form_, width());
}

void FormWindow::syncForm() {
  if (!captionSet_ || caption_ != form_.caption()) {
    caption_ = form_.caption();
    captionSet_ = true;
    setWindowTitle(windowSystemTitle(caption_));
  }
  if (form_.mainMenu() != builtMenu_) rebuildMenuBar();
  updateFrame();  // caption, icons and border may have changed
  syncGeometry();
  if (isVisible() && centreSeen_ != form_.centreRequests()) {
    centreSeen_ = form_.centreRequests();
    centre();
  }
}

void FormWindow::syncAll() {
  syncForm();
  syncNatives();
  for (Control* c : form_.allControls())
    lastRects_[c] = toQRect(c->formRect());
  canvas_->update();
}

// --- Showing ------------------------------------------------------------------------------

void FormWindow::showForm() {
  syncForm();
  syncNatives();
  if (!isVisible()) {
    setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
  }
  if (!shownOnce_ || centreSeen_ != form_.centreRequests()) {
    shownOnce_ = true;
    centreSeen_ = form_.centreRequests();
    centre();
  }
  show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
  focusChanged();
  syncAnimations();
}

void FormWindow::hideForm() {
  setPressed(nullptr, false);
  hide();
  syncAnimations();
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The game decides whether and how a window closes; it hides the window itself.
  e->ignore();
  if (alive()) host_.app().closeCommand(form_);
}

// --- Repainting ---------------------------------------------------------------------------

void FormWindow::repaintControl(const Control& c) {
  const QRect r = toQRect(c.formRect());
  if (!r.isEmpty()) canvas_->update(r);
}

// Children move with their parent, so their remembered rectangles follow it too.
void FormWindow::rememberRects(const Control& c) {
  for (const Control* child : c.children()) {
    lastRects_[child] = toQRect(child->formRect());
    rememberRects(*child);
  }
}

void FormWindow::controlChanged(Control& c) {
  if (&c == &form_) {
    syncForm();
    syncNatives();
    canvas_->update();
    return;
  }
  const QRect now = toQRect(c.formRect());
  QRect& before = lastRects_[&c];
  if (!before.isEmpty() && before != now) canvas_->update(before);
  if (!now.isEmpty()) canvas_->update(now);
  before = now;
  if (!c.children().empty()) rememberRects(c);

  if (isTextField(c)) ensureNative(c);
  syncNatives();
  accessible_->controlChanged(c);
  if (c.kind() == Control::Kind::Animation &&
      std::find(animations_.begin(), animations_.end(), &c) == animations_.end()) {
    animations_.push_back(static_cast<Animation*>(&c));
  }
  if (!animations_.empty()) syncAnimations();
}

void FormWindow::paintCanvas(QPaintEvent* e) {
  QPainter p(canvas_);
  if (!host_.alive(form_)) {
    p.fillRect(e->rect(), win95::Face);
    return;
  }
  PaintContext ctx{host_.fonts(), host_.pictures(), canvas_->devicePixelRatioF(),
                   pressedLook_ ? pressed_ : nullptr,
                   [this](const Animation& a) { return animationFrame(a); }};
  paintForm(p, form_, e->rect(), canvas_->rect(), ctx);
  p.end();
  if (!painted_ && isVisible()) {
    painted_ = true;
    host_.framePainted(form_);
  }
}

// --- Animations ---------------------------------------------------------------------------

int FormWindow::animationFrame(const Animation& a) const {
  auto it = frames_.find(&a);
  return it == frames_.end() ? a.startFrame() : it->second;
}

void FormWindow::syncAnimations() {
  const bool windowShown = isVisible() && host_.alive(form_);
  for (Animation* a : animations_) {
    const bool playing = windowShown && a->active() && shownInForm(*a);
    if (playing && !frames_.count(a)) {
      frames_[a] = a->startFrame();
    } else if (!playing && frames_.erase(a)) {
      repaintControl(*a);
    }
  }
  // The timer runs only while something plays: an idle window costs nothing.
  if (frames_.empty()) {
    animationTimer_.stop();
  } else if (!animationTimer_.isActive()) {
    animationTimer_.start(kAnimationFrameMs);
  }
}

void FormWindow::stepAnimations() {
  if (!host_.alive(form_)) return;
  for (auto& [a, frame] : frames_) {
    const int count = host_.pictures().frameCount(a->clip());
    const int first = std::max(1, a->startFrame());
    const int last = a->stopFrame() > first ? a->stopFrame() : std::max(first, count);
    frame = frame + 1 > last ? first : frame + 1;
    repaintControl(*a);
  }
}

}  // namespace ui::qt
