// FramedWindow: a top-level window that wears the era's frame, drawn by the game (window_frame.h
// paints it), so that every desktop shows it as the game designs it: the caption buttons press
// and release as the era's did, the caption moves the window and a sizeable border sizes it.
// The window manager draws no frame of its own. Game windows and the dialogs of the system (a
// message box, a file dialog) alike are framed so.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "ui/qt/window_frame.h"

namespace ui::qt {

class Fonts;
class Pictures;

class FramedWindow : public QWidget {
 public:
  // A dialog, standing over its parent, when it has one.
  FramedWindow(QWidget* parent, Fonts& fonts, Pictures& pictures);

  // The area inside the frame: a menu bar, if any, and the client area.
  QRect inside() const { return frameInside(size()); }
  // The caption buttons the window shows now, right to left.
  std::vector<CaptionButtonPlace> captionButtons() const;
  // What the window shows, with or without its frame; the frame as the window in front has it.
  QImage picture(bool withFrame);
  // In the middle of the screen's free area.
  void centre();
  // Puts the window there, and keeps it there against a window manager that places a window
  // by itself when it maps it (Openbox's smart placement once put a dialog into a free corner).
  void placeAt(QPoint topLeft);
  // Moving by the caption or sizing by the border, with the left button held.
  bool dragging() const { return drag_.on; }

 protected:
  // What the frame shows now.
  virtual FrameStyle frameStyle() const = 0;
  void updateFrame();

  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  struct Drag {
    bool on = false;
    Qt::Edges edges;  // none: moving
    QPoint from;      // where the button went down, on the screen
    QRect start;      // the window then
  };

  CaptionButton captionButtonAt(QPoint p, bool enabledOnly) const;
  Qt::Edges sizingEdgesAt(QPoint p) const;
  void pressCaptionButton(CaptionButton b);
  void dragTo(QPoint global);

  Fonts& fonts_;
  Pictures& pictures_;
  CaptionButton framePressed_ = CaptionButton::None;
  bool framePressedLook_ = false;
  bool pictureLook_ = false;
  Drag drag_;
  // Being placed: until the window system has it where it was put (or a few tries, or the
  // player takes it).
  QPoint placedAt_;
  int placeTries_ = 0;
  QTimer placing_;
};

}  // namespace ui::qt
