#include "ui/qt/framed_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace ui::qt {

namespace {

// Where windows may place themselves. A Wayland compositor places them alone: there the
// window system moves and sizes them, asked once the drag has begun.
bool placesItself() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

FramedWindow::FramedWindow(QWidget* parent, Fonts& fonts, Pictures& pictures)
    : QWidget(parent, (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint),
      fonts_(fonts),
      pictures_(pictures) {
  setMouseTracking(true);  // the sizing cursor on the border
  placing_.setSingleShot(true);
}

std::vector<CaptionButtonPlace> FramedWindow::captionButtons() const {
  return ui::qt::captionButtons(frameStyle(), width());
}

void FramedWindow::updateFrame() {
  update(QRegion(rect()).subtracted(QRegion(inside())));
}

void FramedWindow::centre() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect avail = screen->availableGeometry();
  const QSize outer = size();  // the frame is the window's own
  placeAt(QPoint(avail.x() + (avail.width() - outer.width()) / 2,
                 avail.y() + (avail.height() - outer.height()) / 2));
}

void FramedWindow::placeAt(QPoint topLeft) {
  placedAt_ = topLeft;
  placeTries_ = 0;
  placing_.start(2000);
  move(topLeft);
}

void FramedWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!placing_.isActive() || drag_.on) return;
  // Being where it was put is not the end of it: a manager may map the window there and only
  // then apply its own placement. For the first two seconds such a move is taken back.
  if (pos() != placedAt_ && isVisible() && ++placeTries_ <= 3) move(placedAt_);
}

void FramedWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  placing_.stop();
}

void FramedWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange) updateFrame();     // navy when active, grey if not
  if (e->type() == QEvent::WindowStateChange) placing_.stop();  // maximised, minimised
}

void FramedWindow::paintEvent(QPaintEvent*) {
  // A menu bar paints only its items: the face grey under it comes from here.
  QPainter p(this);
  const FrameLook look{isActiveWindow() || pictureLook_,
                       framePressedLook_ ? framePressed_ : CaptionButton::None};
  paintFrame(p, frameStyle(), size(), look, fonts_, pictures_, devicePixelRatioF());
}

QImage FramedWindow::picture(bool withFrame) {
  pictureLook_ = true;
  QImage image = grab(withFrame ? rect() : inside()).toImage();
  pictureLook_ = false;
  return image;
}

CaptionButton FramedWindow::captionButtonAt(QPoint p, bool enabledOnly) const {
  for (const CaptionButtonPlace& b : captionButtons()) {
    if (b.rect.contains(p) && (b.enabled || !enabledOnly)) return b.button;
  }
  return CaptionButton::None;
}

Qt::Edges FramedWindow::sizingEdgesAt(QPoint p) const {
  if (!frameStyle().sizeable || isMaximized()) return {};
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

// The window follows the pointer while the button is held and stops when it is let go. Moving
// it ourselves, rather than asking the window manager to, leaves no race: a click of a few
// microseconds once reached the manager after its release, and the manager then kept moving
// the window with no button held.
void FramedWindow::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  if (const CaptionButton b = captionButtonAt(p, true); b != CaptionButton::None) {
    framePressed_ = b;
    framePressedLook_ = true;
    updateFrame();
    return;
  }
  const Qt::Edges edges = sizingEdgesAt(p);
  if (!edges && (!captionBar(width()).contains(p) || isMaximized())) return;
  placing_.stop();  // the player takes it
  drag_ = {true, edges, e->globalPosition().toPoint(), geometry()};
}

void FramedWindow::dragTo(QPoint global) {
  const QPoint d = global - drag_.from;
  if (!placesItself()) {
    if (d.manhattanLength() < QApplication::startDragDistance()) return;
    drag_.on = false;
    if (QWindow* handle = windowHandle()) {
      if (drag_.edges) {
        handle->startSystemResize(drag_.edges);
      } else {
        handle->startSystemMove();
      }
    }
    return;
  }
  if (!drag_.edges) {
    move(drag_.start.topLeft() + d);
    return;
  }
  // No smaller than the caption's buttons and a little of its title.
  const QSize least = minimumSize().expandedTo(
      QSize(2 * kFrameBorder + 6 * kFrameCaption, 2 * kFrameBorder + kFrameCaption + 1));
  QRect r = drag_.start;
  if (drag_.edges & Qt::LeftEdge)
    r.setLeft(std::min(r.left() + d.x(), r.right() + 1 - least.width()));
  if (drag_.edges & Qt::RightEdge)
    r.setRight(std::max(r.right() + d.x(), r.left() - 1 + least.width()));
  if (drag_.edges & Qt::TopEdge)
    r.setTop(std::min(r.top() + d.y(), r.bottom() + 1 - least.height()));
  if (drag_.edges & Qt::BottomEdge) {
    r.setBottom(std::max(r.bottom() + d.y(), r.top() - 1 + least.height()));
  }
  setGeometry(r);
}

void FramedWindow::mouseMoveEvent(QMouseEvent* e) {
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
  if (drag_.on) {
    if (e->buttons() & Qt::LeftButton) {
      dragTo(e->globalPosition().toPoint());
      return;
    }
    drag_.on = false;  // the button went up where its release was not seen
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

void FramedWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  drag_.on = false;
  if (framePressed_ == CaptionButton::None) return;
  const CaptionButton b = framePressed_;
  const bool on = captionButtonAt(e->position().toPoint(), true) == b;
  framePressed_ = CaptionButton::None;
  framePressedLook_ = false;
  updateFrame();
  if (on) pressCaptionButton(b);
}

void FramedWindow::mouseDoubleClickEvent(QMouseEvent* e) {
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

void FramedWindow::pressCaptionButton(CaptionButton b) {
  switch (b) {
    case CaptionButton::Close:
      close();  // the same request as the window system's: the window decides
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

}  // namespace ui::qt
