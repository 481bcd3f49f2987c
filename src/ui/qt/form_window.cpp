#include "ui/qt/form_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/menu.h"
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

// Enabled up to the form: what a person could type into.
bool enabledChain(const Control& c) {
  for (const Control* p = &c; p; p = p->parent()) {
    if (!p->enabled()) return false;
  }
  return true;
}

// Visible up to its form; whether the window itself shows is the window's business.
bool shownInForm(const Control& c) {
  for (const Control* p = &c; p && p->kind() != Control::Kind::Form; p = p->parent()) {
    if (!p->visible()) return false;
  }
  return true;
}

MouseButton toButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

Key toKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::Tab;
    case Qt::Key_Backspace:
      return Key::Backspace;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    default:
      return Key::Other;
  }
}

QString joinLines(const std::vector<std::string>& lines) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& l : lines)
    out << qstr(l);
  return out.join(QLatin1Char('\n'));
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
      canvas_(new Canvas(*this)) {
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

// --- Frame --------------------------------------------------------------------------------

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange) updateFrame();  // navy when active, grey if not
}

void FormWindow::paintEvent(QPaintEvent*) {
  // The menu bar paints only its items: the face grey under it comes from here.
  QPainter p(this);
  const FrameLook look{isActiveWindow() || pictureLook_,
                       framePressedLook_ ? framePressed_ : CaptionButton::None};
  paintFrame(p, form_, size(), look, host_.fonts(), host_.pictures(), devicePixelRatioF());
}

QImage FormWindow::picture(bool withFrame) {
  pictureLook_ = true;
  QImage image = grab(withFrame ? rect() : inside()).toImage();
  pictureLook_ = false;
  return image;
}

CaptionButton FormWindow::captionButtonAt(QPoint p, bool enabledOnly) const {
  for (const CaptionButtonPlace& b : captionButtons()) {
    if (b.rect.contains(p) && (b.enabled || !enabledOnly)) return b.button;
  }
  return CaptionButton::None;
}

Qt::Edges FormWindow::sizingEdgesAt(QPoint p) const {
  if (form_.borderStyle() != BorderStyle::Sizeable || isMaximized()) return {};
  // The corners take a caption's height along each edge, as the era's sizing border did.
  const int edge = kFrameBorder, corner = kFrameCaption;
  Qt::Edges edges;
  const bool left = p.x() < edge, right = p.x() >= width() - edge;
  const bool top = p.y() < edge, bottom = p.y() >= height() - edge;
  if (left || (p.x() < corner && (top || bottom))) edges |= Qt::LeftEdge;
  if (right || (p.x() >= width() - corner && (top || bottom))) edges |= Qt::RightEdge;
  if (top || (p.y() < corner && (left || right))) edges |= Qt::TopEdge;
  if (bottom || (p.y() >= height() - corner && (left || right))) edges |= Qt::BottomEdge;
  return edges;
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  if (const CaptionButton b = captionButtonAt(p, true); b != CaptionButton::None) {
    framePressed_ = b;
    framePressedLook_ = true;
    updateFrame();
    return;
  }
  QWindow* handle = windowHandle();
  if (!handle) return;
  if (const Qt::Edges edges = sizingEdgesAt(p)) {
    handle->startSystemResize(edges);
  } else if (captionBar(width()).contains(p)) {
    handle->startSystemMove();
  }
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (framePressed_ != CaptionButton::None) {
    // A held caption button looks pressed only while the mouse is on it.
    const bool on = captionButtonAt(p, true) == framePressed_;
    if (on != framePressedLook_) {
      framePressedLook_ = on;
      updateFrame();
    }
    return;
  }
  const Qt::Edges edges = sizingEdgesAt(p);
  if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) {
    setCursor(Qt::SizeFDiagCursor);
  } else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge)) {
    setCursor(Qt::SizeBDiagCursor);
  } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
    setCursor(Qt::SizeHorCursor);
  } else if (edges) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || framePressed_ == CaptionButton::None) return;
  const CaptionButton b = framePressed_;
  const bool on = captionButtonAt(e->position().toPoint(), true) == b;
  framePressed_ = CaptionButton::None;
  framePressedLook_ = false;
  updateFrame();
  if (on) pressCaptionButton(b);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->button() != Qt::LeftButton || !captionBar(width()).contains(p)) return;
  if (captionButtonAt(p, false) != CaptionButton::None) {
    mousePressEvent(e);  // a second press on a caption button
    return;
  }
  for (const CaptionButtonPlace& b : captionButtons()) {
    if (b.button == CaptionButton::Maximize && b.enabled) pressCaptionButton(b.button);
  }
}

void FormWindow::pressCaptionButton(CaptionButton b) {
  switch (b) {
    case CaptionButton::Close:
      close();  // the same request as the window system's: the game decides
      break;
    case CaptionButton::Minimize:
      showMinimized();
      break;
    case CaptionButton::Maximize:
      if (isMaximized()) {
        showNormal();
      } else {
        showMaximized();
      }
      break;
    case CaptionButton::None:
      break;
  }
}

// --- Menus --------------------------------------------------------------------------------

void FormWindow::rebuildMenuBar() {
  actions_.clear();
  delete menuBar_;
  menuBar_ = nullptr;
  builtMenu_ = form_.mainMenu();
  if (builtMenu_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setCursor(Qt::ArrowCursor);
    addMenuItems(menuBar_, *builtMenu_);
    menuBar_->show();
  }
  layoutChildren();
}

void FormWindow::addMenuItems(QWidget* menu, MenuItem& parent) {
  for (MenuItem* item : parent.items()) {
    QAction* a;
    if (item->isSeparator()) {
      a = new QAction(menu);
      a->setSeparator(true);
    } else if (!item->items().empty()) {
      auto* sub = new QMenu(menu);
      addMenuItems(sub, *item);
      a = sub->menuAction();
    } else {
      a = new QAction(menu);
      QObject::connect(a, &QAction::triggered, this, [this, item] { chooseMenuItem(*item); });
    }
    menu->addAction(a);
    actions_[item] = a;
    syncAction(*item, a);
  }
}

void FormWindow::syncAction(const MenuItem& item, QAction* a) const {
  if (!a->isSeparator()) a->setText(qstr(item.caption()));
  a->setEnabled(item.enabled());
  a->setVisible(item.visible());
  a->setCheckable(item.checked());
  a->setChecked(item.checked());
}

void FormWindow::chooseMenuItem(MenuItem& item) {
  if (!alive()) return;
  host_.app().menuCommand(item);
  // Qt ticks a checkable item by itself; the game's own tick is the one that counts.
  if (alive()) {
    if (QAction* a = action(item)) syncAction(item, a);
  }
}

void FormWindow::menuChanged(MenuItem& item) {
  QAction* a = action(item);
  if (!a || a->isSeparator() != item.isSeparator()) {
    rebuildMenuBar();
    return;
  }
  syncAction(item, a);
}

void FormWindow::contextMenu(QContextMenuEvent* e) {
  MenuItem* root = form_.popupMenu();
  if (!alive() || !root || host_.app().inputForm() != &form_) return;
  QMenu menu(this);
  MenuItem* chosen = nullptr;
  std::function<void(QMenu&, MenuItem&)> build = [&](QMenu& m, MenuItem& parent) {
    for (MenuItem* item : parent.items()) {
      if (item->isSeparator()) {
        m.addSeparator()->setVisible(item->visible());
        continue;
      }
      QAction* a;
      if (!item->items().empty()) {
        QMenu* sub = m.addMenu(qstr(item->caption()));
        build(*sub, *item);
        a = sub->menuAction();
      } else {
        a = m.addAction(qstr(item->caption()));
        QObject::connect(a, &QAction::triggered, &menu, [&chosen, item] { chosen = item; });
      }
      syncAction(*item, a);
    }
  };
  build(menu, *root);
  menu.exec(e->globalPos());
  if (chosen && alive()) host_.app().menuCommand(*chosen);
}

// --- Text fields --------------------------------------------------------------------------

void FormWindow::ensureNative(Control& c) {
  if (natives_.count(&c)) return;
  QWidget* w;
  if (c.kind() == Control::Kind::Edit) {
    auto* edit = new QLineEdit(canvas_);
    edit->setFrame(false);
    edit->setTextMargins(1, 0, 1, 0);
    edit->setContextMenuPolicy(Qt::DefaultContextMenu);
    Control* model = &c;
    QObject::connect(edit, &QLineEdit::textEdited, this, [this, model, edit](const QString& t) {
      if (!alive()) return;
      const std::string text = t.toStdString();
      natives_[model].text = text;
      host_.app().editTextChanged(*model, text);
      // A game that rewrites the text at once has the last word.
      if (model->caption() != text) edit->setText(qstr(model->caption()));
    });
    w = edit;
  } else {
    auto* memo = new QPlainTextEdit(canvas_);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    w = memo;
  }
  w->installEventFilter(this);
  w->setAutoFillBackground(true);
  Native n;
  n.widget = w;
  natives_[&c] = std::move(n);
  nativeOwners_[w] = &c;
}

void FormWindow::syncNative(const Control& c, Native& n) {
  QWidget* w = n.widget;
  const QRect r = toQRect(c.formRect()).adjusted(2, 2, -2, -2);  // inside the painted sunken edge
  if (n.fresh || r != n.rect) {
    n.rect = r;
    w->setGeometry(r);
  }
  if (n.fresh || c.font() != n.font || c.color() != n.color) {
    n.font = c.font();
    n.color = c.color();
    w->setFont(host_.fonts().font(c.font()));
    QPalette pal = w->palette();
    const QColor back = isTransparent(c.color()) ? QColor(Qt::white) : toQColor(c.color());
    const QColor text = toQColor(c.font().color);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      pal.setColor(group, QPalette::Base, back);
      pal.setColor(group, QPalette::Window, back);
      pal.setColor(group, QPalette::Text, text);
    }
    pal.setColor(QPalette::Disabled, QPalette::Base, back);
    pal.setColor(QPalette::Disabled, QPalette::Window, back);
    w->setPalette(pal);
  }
  const bool enabled = enabledChain(c);
  if (n.fresh || enabled != n.enabled) {
    n.enabled = enabled;
    w->setEnabled(enabled);
  }
  if (c.kind() == Control::Kind::Edit) {
    if (n.fresh || c.caption() != n.text) {
      n.text = c.caption();
      auto* edit = static_cast<QLineEdit*>(w);
      const QString t = qstr(n.text);
      if (edit->text() != t) edit->setText(t);
    }
  } else {
    const auto& lines = static_cast<const Memo&>(c).lines();
    if (n.fresh || lines != n.lines) {
      n.lines = lines;
      static_cast<QPlainTextEdit*>(w)->setPlainText(joinLines(lines));
    }
  }
  const bool visible = shownInForm(c);
  if (n.fresh || visible != n.visible) {
    n.visible = visible;
    w->setVisible(visible);
  }
  n.fresh = false;
}

void FormWindow::syncNatives() {
  for (auto& [control, native] : natives_)
    syncNative(*control, native);
}

void FormWindow::focusChanged() {
  Control* now = form_.focused();
  if (now != lastFocused_) {
    if (lastFocused_ && host_.alive(form_)) repaintControl(*lastFocused_);
    if (now) repaintControl(*now);
    lastFocused_ = now;
  }
  if (QWidget* w = now ? textWidget(*now) : nullptr) {
    w->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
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

// --- Mouse --------------------------------------------------------------------------------

Control* FormWindow::controlAt(QPoint p) const {
  if (!QRect(0, 0, form_.clientWidth(), form_.clientHeight()).contains(p)) return &form_;
  return form_.controlAt({p.x(), p.y()});
}

void FormWindow::setPressed(Control* c, bool look) {
  if (pressed_ == c && pressedLook_ == look) return;
  if (pressed_ && pressedLook_ && host_.alive(form_)) repaintControl(*pressed_);
  pressed_ = c;
  pressedLook_ = look && c;
  if (pressed_ && pressedLook_) repaintControl(*pressed_);
}

void FormWindow::mousePress(QMouseEvent* e) {
  if (!alive()) return;
  const QPoint p = e->position().toPoint();
  Control* c = controlAt(p);
  Application& app = host_.app();
  if (e->button() == Qt::LeftButton) {
    const bool look = c->kind() == Control::Kind::Button && app.acceptsInput(*c);
    setPressed(c, look);
  }
  const Point o = c->formOrigin();
  app.mouseDown(*c, toButton(e->button()), p.x() - o.x, p.y() - o.y);
}

void FormWindow::mouseDoubleClick(QMouseEvent* e) {
  if (!alive()) return;
  const QPoint p = e->position().toPoint();
  Control* c = controlAt(p);
  Application& app = host_.app();
  if (e->button() == Qt::LeftButton) {
    app.dblClick(*c);
    if (!alive()) return;
    // A push button takes the second press of a double click as one more click; other
    // controls had their click with the first release.
    const bool button = c->kind() == Control::Kind::Button;
    setPressed(button ? c : nullptr, button && app.acceptsInput(*c));
  }
  const Point o = c->formOrigin();
  app.mouseDown(*c, toButton(e->button()), p.x() - o.x, p.y() - o.y);
}

void FormWindow::mouseRelease(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  Control* was = pressed_;
  setPressed(nullptr, false);
  if (!was || !alive()) return;
  if (controlAt(e->position().toPoint()) == was) host_.app().click(*was);
}

void FormWindow::mouseMove(QMouseEvent* e) {
  if (!alive()) return;
  const QPoint p = e->position().toPoint();
  // While the left button is held the pressed control keeps the mouse, as with capture.
  Control* c = pressed_ ? pressed_ : controlAt(p);
  if (pressed_ && pressed_->kind() == Control::Kind::Button) {
    const bool inside = controlAt(p) == pressed_;
    setPressed(pressed_, inside && host_.app().acceptsInput(*pressed_));
  }
  const Point o = c->formOrigin();
  host_.app().mouseMove(*c, p.x() - o.x, p.y() - o.y);
}

bool FormWindow::toolTip(QHelpEvent* e) {
  if (!alive()) return true;
  Control* c = controlAt(e->pos());
  if (c->hint().empty()) {
    QToolTip::hideText();
    e->ignore();
  } else {
    QToolTip::showText(e->globalPos(), qstr(c->hint()), canvas_, toQRect(c->formRect()));
  }
  return true;
}

// --- Keyboard -----------------------------------------------------------------------------

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      return keyPress(watched, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn: {
      auto it = nativeOwners_.find(static_cast<QWidget*>(watched));
      if (it != nativeOwners_.end() && alive() && form_.focused() != it->second) {
        host_.app().focus(*it->second);
      }
      return false;
    }
    default:
      return false;
  }
}

// The form sees every key before the focused field (key preview); a real text field then
// inserts the text itself, otherwise the model's own edit field does.
bool FormWindow::keyPress(QObject* target, QKeyEvent* e) {
  Control* field = nullptr;
  if (target == this) {
    QWidget* focus = focusWidget();
    if (focus && focus != this) return false;  // passed up from a field that has had it
  } else {
    auto it = nativeOwners_.find(static_cast<QWidget*>(target));
    if (it == nativeOwners_.end()) return false;
    field = it->second;
  }
  e->accept();
  if (!alive()) return true;
  const bool hostEdits =
      field && field->kind() == Control::Kind::Edit && static_cast<QWidget*>(target)->isEnabled();
  const Key key = toKey(e->key());
  QString text = e->text();
  if (text.isEmpty()) {
    if (key == Key::Enter) text = QStringLiteral("\r");
    if (key == Key::Escape) text = QStringLiteral("\x1b");
    if (key == Key::Backspace) text = QStringLiteral("\b");
  }
  QPointer<QObject> guard(target);
  Application& app = host_.app();
  app.keyDown(key, hostEdits);
  for (char32_t ch : text.toUcs4()) {
    if (!alive()) break;
    if (ch == 0x7F) continue;  // Delete types no character
    app.keyPress(ch, hostEdits);
  }
  if (!guard || !alive()) return true;
  // The field's own handling comes last: a text field inserts the text, a read-only memo
  // scrolls. The key goes no further, so the window never sees it twice.
  auto* widget = static_cast<QWidget*>(target);
  if (field && key != Key::Tab && widget->isVisible() && widget->isEnabled()) {
    static_cast<QObject*>(widget)->event(e);
  }
  e->accept();  // Qt passes an ignored key on to the parent
  return true;
}

}  // namespace ui::qt
