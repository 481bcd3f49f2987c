// The era's window frame, drawn by the game itself: a 3-pixel raised border, a caption bar in
// navy (grey while the window is not active) with the icon and the title, and exactly the
// caption buttons the form's border style and icons ask for. The window manager draws no frame
// of its own, so every desktop shows each window as the game designs it.
#pragma once

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "ui/model/form.h"

namespace ui::qt {

class Fonts;
class Pictures;

enum class CaptionButton { None, Close, Maximize, Minimize };

struct CaptionButtonPlace {
  CaptionButton button;
  QRect rect;  // in window coordinates
  bool enabled;
};

// The caption bar of a window of this outer width.
QRect captionBar(int outerWidth);
// The area inside the frame: the menu bar (if any) and the client area.
QRect frameInside(QSize outer);
// The outer size of a window whose inside (menu bar and client area) has this size.
QSize frameOuterSize(QSize inside);

// What a frame shows: the title and which caption buttons and icon it has, for a game window or
// for a dialog of the system (a message box, a file dialog).
struct FrameStyle {
  QString caption;
  BorderIcons icons{.systemMenu = true, .minimize = false, .maximize = false};
  bool dialog = true;     // a dialog's border: neither icon nor minimise and maximise
  bool sizeable = false;  // sized by its border
};

FrameStyle frameStyle(const Form& form);

// The buttons of the caption, from right to left: the close box with the system menu; the
// minimise and maximise pair beside it on a border other than a dialog's when either is asked
// for, the one not asked for (and maximise on a border that cannot be sized) greyed.
std::vector<CaptionButtonPlace> captionButtons(const FrameStyle& style, int outerWidth);

// Shows the window's icon in the caption: with the system menu, on a border other than a
// dialog's.
bool captionIcon(const FrameStyle& style);

struct FrameLook {
  bool active = true;
  CaptionButton pressed = CaptionButton::None;
};

// Paints the frame and caption of the form's window of the given outer size.
void paintFrame(QPainter& p, const FrameStyle& style, QSize outer, const FrameLook& look,
                Fonts& fonts, Pictures& pictures, qreal dpr);

}  // namespace ui::qt
