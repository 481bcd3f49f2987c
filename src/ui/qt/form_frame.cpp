// The window's own frame at work (window_frame.cpp draws it): caption buttons that press and
// release, moving by the caption, sizing by the border.
#include "ui/qt/form_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "ui/qt/qt_host.h"

namespace ui::qt {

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

}  // namespace ui::qt
