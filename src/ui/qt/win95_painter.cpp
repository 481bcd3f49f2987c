/*
 * Draws one form by reading its control tree and never writing to it. paintForm lays down the
 * background, then paintTree walks the controls from back to front and paintControl hands each one
 * to the routine for its kind. Rectangles carry the layout: the edge helpers draw on the rim of a
 * rectangle and shrink it in place, so the order of their calls decides which edge lies outside
 * and what area is left for the content. All routines share one painter, so each sets the font and
 * pen it needs, and those that narrow the clip put it back. Fonts, pictures, the held button and
 * animation frames come from the PaintContext.
 */
#include "ui/qt/win95_painter.h"

#include <algorithm>

#include "ui/qt/look.h"
#include "ui/qt/pictures.h"

namespace ui::qt {

namespace {

// One-pixel lines as filled rectangles stay crisp at any device pixel ratio.
void hline(QPainter& p, int x, int y, int w, const QColor& c) {
  p.fillRect(x, y, w, 1, c);
}
void vline(QPainter& p, int x, int y, int h, const QColor& c) {
  p.fillRect(x, y, 1, h, c);
}

void outline(QPainter& p, const QRect& r, const QColor& c) {
  if (r.width() <= 0 || r.height() <= 0) return;
  hline(p, r.left(), r.top(), r.width(), c);
  hline(p, r.left(), r.top() + r.height() - 1, r.width(), c);
  vline(p, r.left(), r.top(), r.height(), c);
  vline(p, r.left() + r.width() - 1, r.top(), r.height(), c);
}

// A transparent colour paints nothing, so what the parent or form has already drawn shows through.
void fill(QPainter& p, const QRect& r, Color c) {
  if (!isTransparent(c) && r.isValid()) p.fillRect(r, toQColor(c));
}

QColor textColor(const Control& c) {
  return toQColor(c.font().color);
}

// The era's disabled text: grey, with a white copy one pixel down and right.
void drawText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& color,
              bool embossed) {
  // The white copy must go first so that the grey text covers it where they overlap. The caller's
  // colour is not used in this case.
  if (embossed) {
    p.setPen(win95::Highlight);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(win95::Shadow);
  } else {
    p.setPen(color);
  }
  p.drawText(r, flags, text);
}

// Every other pixel in a checkerboard, as the system's focus rectangle is drawn.
void focusRect(QPainter& p, const QRect& r, const QColor& color = Qt::black) {
  if (r.width() <= 0 || r.height() <= 0) return;
  const int x0 = r.left(), y0 = r.top();
  const int x1 = x0 + r.width() - 1, y1 = y0 + r.height() - 1;
  auto dot = [&](int x, int y) {
    // Parity is counted from the rectangle's own corner, so the pattern moves with the control. In
    // a row starting at x0, pixels x0, x0+2 and x0+4 are set.
    if (((x - x0) + (y - y0)) % 2 == 0) p.fillRect(x, y, 1, 1, color);
  };
  for (int x = x0; x <= x1; ++x) {
    dot(x, y0);
    dot(x, y1);
  }
  // The corner rows are already done, so the sides run strictly between them.
  for (int y = y0 + 1; y < y1; ++y) {
    dot(x0, y);
    dot(x1, y);
  }
}

void paintLabel(QPainter& p, const Label& l, const QRect& r, PaintContext& ctx) {
  fill(p, r, l.color());
  if (l.text().empty()) return;
  p.setFont(ctx.fonts.font(l.font()));
  drawText(p, r, Qt::AlignLeft | Qt::AlignTop | kMnemonicFlags, qstr(l.text()), textColor(l),
           !l.enabled());
}

void paintButton(QPainter& p, const Button& b, const QRect& bounds, PaintContext& ctx) {
  const Form* form = b.form();
  const Control* focused = form ? form->focused() : nullptr;
  const bool isFocused = focused == &b;
  const bool focusOnButton = focused && focused->kind() == Control::Kind::Button;
  // The focused button, or the default one while no button has the focus, wears a black rim.
  const bool rim = isFocused || (b.isDefault() && !focusOnButton);
  const bool down = ctx.pressed == &b;

  QRect r = bounds;
  p.fillRect(r, isTransparent(b.color()) ? win95::Face : toQColor(b.color()));
  // The rim takes the outermost pixel and pushes the edges inward instead of enlarging the button.
  // A held button gets the rim even without the focus, then a flat shadow line in place of the two
  // raised edges.
  if (rim || down) {
    outline(p, r, win95::DarkShadow);
    r.adjust(1, 1, -1, -1);
  }
  if (down) {
    outline(p, r, win95::Shadow);
  } else {
    frame3D(p, r, win95::Highlight, win95::DarkShadow);
    frame3D(p, r, win95::Light, win95::Shadow);
  }

  if (!b.caption().empty()) {
    p.setFont(ctx.fonts.font(b.font()));
    // Centred in the full bounds, not in the shrunken r, so the caption does not shift when the
    // rim comes or goes. Only pressing moves it, by one pixel, and the focus rectangle below moves
    // with it.
    QRect text = bounds;
    if (down) text.translate(1, 1);
    drawText(p, text, Qt::AlignCenter | kMnemonicFlags, qstr(b.caption()), textColor(b),
             !b.enabled());
  }
  if (isFocused) {
    QRect f = bounds.adjusted(4, 4, -4, -4);
    if (down) f.translate(1, 1);
    focusRect(p, f);
  }
}

// Each frame shrinks r, so a panel's inner bevel nests inside its outer one and the caption is
// centred in what remains. Any other bevel value leaves r as it was.
void bevel(QPainter& p, QRect& r, Bevel b) {
  if (b == Bevel::Raised) frame3D(p, r, win95::Highlight, win95::Shadow);
  if (b == Bevel::Lowered) frame3D(p, r, win95::Shadow, win95::Highlight);
}

void paintPanel(QPainter& p, const Panel& panel, const QRect& bounds, PaintContext& ctx) {
  QRect r = bounds;
  fill(p, r, panel.color());
  bevel(p, r, panel.bevelOuter());
  bevel(p, r, panel.bevelInner());
  if (!panel.caption().empty()) {
    p.setFont(ctx.fonts.font(panel.font()));
    p.setPen(textColor(panel));
    p.drawText(r, Qt::AlignCenter | kMnemonicFlags, qstr(panel.caption()));
  }
  // A panel that acts as a button shows the focus as a button does, in its text's colour so
  // that it shows on a lit panel too.
  if (panel.tabStop() && panel.form() && panel.form()->focused() == &panel) {
    focusRect(p, r.adjusted(1, 1, -1, -1), textColor(panel));
  }
}

void paintGroupBox(QPainter& p, const GroupBox& g, const QRect& r, PaintContext& ctx) {
  fill(p, r, g.color());
  const QFontMetrics& fm = ctx.fonts.metrics(g.font());
  const int h = fm.height();
  // The frame's top edge runs through the middle of the caption's line. With a font height of 13,
  // top is 6: the shadow line falls on row 5 and the highlight on row 6. The shadow outline is
  // drawn second, so it wins where the two cross.
  const int top = h / 2;
  outline(p, QRect(r.left() + 1, r.top() + top, r.width() - 1, r.height() - top), win95::Highlight);
  outline(p, QRect(r.left(), r.top() + top - 1, r.width() - 1, r.height() - top), win95::Shadow);
  if (g.caption().empty()) return;
  const QString text = qstr(g.caption());
  // This fill breaks the etched line behind the caption, so it has to follow both outlines.
  // Measuring with the mnemonic flags keeps a "&" marker out of the width.
  QRect cap(r.left() + 8, r.top(), fm.size(kMnemonicFlags, text).width(), h);
  p.fillRect(cap, isTransparent(g.color()) ? win95::Face : toQColor(g.color()));
  p.setFont(ctx.fonts.font(g.font()));
  p.setPen(textColor(g));
  p.drawText(cap, Qt::AlignLeft | Qt::AlignTop | kMnemonicFlags, text);
}

void paintTextField(QPainter& p, const Control& c, const QRect& bounds) {
  QRect r = bounds;
  // The two pixels taken here match the inset at which FormWindow::syncNative places the real
  // widget.
  sunkenEdge(p, r);
  p.fillRect(r, isTransparent(c.color()) ? QColor(Qt::white) : toQColor(c.color()));
}

void paintListBox(QPainter& p, const ListBox& l, const QRect& bounds, PaintContext& ctx) {
  QRect r = bounds;
  sunkenEdge(p, r);
  p.fillRect(r, isTransparent(l.color()) ? QColor(Qt::white) : toQColor(l.color()));
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.setFont(ctx.fonts.font(l.font()));
  p.setPen(textColor(l));
  const int rowHeight = ctx.fonts.metrics(l.font()).height();
  int y = r.top();
  for (const std::string& item : l.items()) {
    // Stops at the first row that would start on or below the last pixel line. With 40 pixels
    // inside and rows of 13, tops 0, 13 and 26 are drawn and 39 is not; the clip cuts a partly
    // fitting row.
    if (y >= r.bottom()) break;
    p.drawText(QRect(r.left() + 2, y, r.width() - 4, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               qstr(item));
    y += rowHeight;
  }
  p.restore();
}

void paintGauge(QPainter& p, const Gauge& g, const QRect& bounds, PaintContext& ctx) {
  outline(p, bounds, Qt::black);
  const QRect r = bounds.adjusted(1, 1, -1, -1);
  if (!r.isValid()) return;
  const QColor back = isTransparent(g.color()) ? QColor(Qt::white) : toQColor(g.color());
  const QColor fore = toQColor(g.foreColor());
  p.fillRect(r, back);
  // Progress is taken as a percentage from 0 to 100, rounded down to whole pixels: 50 in a width
  // of 99 fills 49.
  const int filled = r.width() * g.progress() / 100;
  const QRect done(r.left(), r.top(), filled, r.height());
  p.fillRect(done, fore);
  // The percentage reads in the font's colour over the empty part and in the background's
  // colour over the filled part.
  const QString text = QStringLiteral("%1%").arg(g.progress());
  p.setFont(ctx.fonts.font(g.font()));
  // The same text is drawn twice at the same place under complementary clips, so a digit astride
  // the boundary changes colour partway through.
  p.save();
  p.setClipRect(r.adjusted(filled, 0, 0, 0), Qt::IntersectClip);
  p.setPen(textColor(g));
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
  if (filled > 0) {
    p.save();
    p.setClipRect(done, Qt::IntersectClip);
    p.setPen(back);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
  }
}

void paintProgressBar(QPainter& p, const ProgressBar& bar, const QRect& bounds) {
  QRect r = bounds;
  frame3D(p, r, win95::Shadow, win95::Highlight);
  p.fillRect(r, isTransparent(bar.color()) ? win95::Face : toQColor(bar.color()));
  const QRect inner = r.adjusted(1, 1, -1, -1);
  // A maximum of zero would divide by zero below, so only the empty trough is shown.
  if (!inner.isValid() || bar.maximum() <= 0) return;
  const int filled = inner.width() * bar.position() / bar.maximum();
  // Blocks are two thirds as wide as the bar is high, with a gap of 2. An inner height of 12 gives
  // blocks of 8 every 10 pixels; with 42 pixels filled, five are drawn, the last one whole from 40
  // to 47. Only the trough's right end shortens a block.
  const int block = std::max(2, inner.height() * 2 / 3);
  for (int x = 0; x < filled; x += block + 2) {
    p.fillRect(inner.left() + x, inner.top(), std::min(block, inner.width() - x), inner.height(),
               win95::Navy);
  }
}

void paintImage(QPainter& p, const Image& img, const QRect& r, PaintContext& ctx) {
  fill(p, r, img.color());
  if (img.picture().empty()) return;
  p.drawPixmap(r.topLeft(), ctx.pictures.picture(img.picture(), r.size(), ctx.dpr));
}

void paintAnimation(QPainter& p, const Animation& a, const QRect& r, PaintContext& ctx) {
  fill(p, r, a.color());
  if (a.clip().empty()) return;
  QSize size = ctx.pictures.clipSize(a.clip());
  if (size.isEmpty()) size = r.size();
  // Without a frameOf callback the animation stands at its start frame.
  const int frame = ctx.frameOf ? ctx.frameOf(a) : a.startFrame();
  // The clip stands centred in its control, as the era's animation control shows it.
  QPoint at(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2);
  p.drawPixmap(at, ctx.pictures.frame(a.clip(), frame, size, ctx.dpr));
}

// The casts are unchecked, so kind() must agree with the control's real class. A new kind needs
// its own case here.
void paintControl(QPainter& p, const Control& c, const QRect& r, PaintContext& ctx) {
  switch (c.kind()) {
    case Control::Kind::Label:
      paintLabel(p, static_cast<const Label&>(c), r, ctx);
      break;
    case Control::Kind::Button:
      paintButton(p, static_cast<const Button&>(c), r, ctx);
      break;
    case Control::Kind::Panel:
      paintPanel(p, static_cast<const Panel&>(c), r, ctx);
      break;
    case Control::Kind::GroupBox:
      paintGroupBox(p, static_cast<const GroupBox&>(c), r, ctx);
      break;
    case Control::Kind::Edit:
    case Control::Kind::Memo:
      paintTextField(p, c, r);
      break;
    case Control::Kind::ListBox:
      paintListBox(p, static_cast<const ListBox&>(c), r, ctx);
      break;
    case Control::Kind::Image:
      paintImage(p, static_cast<const Image&>(c), r, ctx);
      break;
    case Control::Kind::Gauge:
      paintGauge(p, static_cast<const Gauge&>(c), r, ctx);
      break;
    case Control::Kind::ProgressBar:
      paintProgressBar(p, static_cast<const ProgressBar&>(c), r);
      break;
    case Control::Kind::Animation:
      paintAnimation(p, static_cast<const Animation&>(c), r, ctx);
      break;
    case Control::Kind::Form:
      break;
  }
}

// Children are clipped to their parent, and later siblings lie over earlier ones.
void paintTree(QPainter& p, const Control& parent, QPoint origin, const QRect& clip,
               const QRect& dirty, PaintContext& ctx) {
  for (const Control* child : parent.children()) {
    // Skipping a hidden control skips its whole subtree, whatever its children's own visibility.
    if (!child->visible()) continue;
    // Positions are relative to the parent: a child at left 10 in a panel at left 30 is painted at
    // 40.
    const QRect r(origin.x() + child->left(), origin.y() + child->top(), child->width(),
                  child->height());
    const QRect shown = r & clip;
    if (shown.isEmpty() || !shown.intersects(dirty)) continue;
    // Replaces the clip left by the previous sibling or its children. The children get shown as
    // their limit, so a control is cut by every ancestor, not just its parent.
    p.setClipRect(shown);
    paintControl(p, *child, r, ctx);
    if (!child->children().empty()) paintTree(p, *child, r.topLeft(), shown, dirty, ctx);
  }
}

}  // namespace

// The bottom and right lines own the two shared corners, so the top and left lines stop one pixel
// short. An empty rectangle is neither drawn on nor shrunk.
void frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  if (r.width() <= 0 || r.height() <= 0) return;
  const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
  hline(p, l, t, w - 1, topLeft);
  vline(p, l, t, h - 1, topLeft);
  hline(p, l, t + h - 1, w, bottomRight);
  vline(p, l + w - 1, t, h, bottomRight);
  r.adjust(1, 1, -1, -1);
}

void sunkenEdge(QPainter& p, QRect& r) {
  frame3D(p, r, win95::Shadow, win95::Highlight);
  frame3D(p, r, win95::DarkShadow, win95::Light);
}

void paintForm(QPainter& p, const Form& form, const QRect& dirty, const QRect& canvas,
               PaintContext& ctx) {
  p.setClipRect(dirty);
  if (!form.backgroundTile().empty()) {
    // Rows and columns of tiles from the window's top-left corner.
    p.drawTiledPixmap(canvas, ctx.pictures.tile(form.backgroundTile(), ctx.dpr));
  } else {
    p.fillRect(canvas, isTransparent(form.color()) ? win95::Face : toQColor(form.color()));
  }
  // The background covers the whole canvas, but controls stay within the form's client size even
  // when the canvas is larger.
  const QRect client(0, 0, form.clientWidth(), form.clientHeight());
  paintTree(p, form, QPoint(0, 0), client & canvas, dirty, ctx);
  // The clip of the last control painted is still set here; dropping it lets the caller draw
  // anywhere again.
  p.setClipping(false);
}

}  // namespace ui::qt
