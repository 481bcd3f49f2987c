// Paints a form's controls in the Windows 95 look: button-face grey, 3-D bevels, the 2-pixel
// push button, etched group boxes, embossed disabled text. Edit and Memo fields are real Qt
// widgets; only their sunken frame is painted here.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace ui::qt {

class Fonts;
class Pictures;

struct PaintContext {
  Fonts& fonts;
  Pictures& pictures;
  qreal dpr = 1.0;
  // A button drawn held down (the mouse is pressed on it), or none.
  const Control* pressed = nullptr;
  // The frame an animation shows now (from 1).
  std::function<int(const Animation&)> frameOf;
};

// Paints the form's background and every showing control that meets the dirty rectangle.
// canvas is the whole drawing area, which a sizeable window may make larger than the form.
void paintForm(QPainter& p, const Form& form, const QRect& dirty, const QRect& canvas,
               PaintContext& ctx);

// Draws a 1-pixel 3-D frame on the edge of r and shrinks r by one pixel.
void frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight);
// The 2-pixel sunken edge of text fields and list boxes.
void sunkenEdge(QPainter& p, QRect& r);

// Text of a control as drawn: "&x" underlines x, "&&" is "&".
constexpr int kMnemonicFlags = Qt::TextShowMnemonic | Qt::TextExpandTabs;

}  // namespace ui::qt
