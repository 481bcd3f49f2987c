/*
 * Lays out and paints a window's frame and caption in window coordinates. captionBar places the
 * bar, captionButtons sets the buttons in it from the right edge, and paintFrame draws border,
 * bar, icon and buttons in that order, then fits the title into what is left. Painting takes its
 * button rectangles from captionButtons, so any other caller of that function gets the same places
 * as those on screen. frameInside and frameOuterSize convert between outer and inner size and must
 * change together.
 */
#include "ui/qt/window_frame.h"

#include <QFontMetrics>

#include "ui/qt/look.h"
#include "ui/qt/pictures.h"
#include "ui/qt/win95_painter.h"

namespace ui::qt {

namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;

// The caption's bold 8-point title.
const Font kTitleFont{Face::Sans, 11, true, false, colors::White};

void glyph(QPainter& p, CaptionButton button, int x, int y, const QColor& ink) {
  switch (button) {
    case CaptionButton::Close:
      // Two 2-pixel strokes cross over seven rows: at i = 0 they start at x + 4 and x + 10, at i =
      // 3 both fill the same two pixels, and at i = 6 they have changed sides.
      for (int i = 0; i < 7; ++i) {
        p.fillRect(x + 4 + i, y + 3 + i, 2, 1, ink);
        p.fillRect(x + 10 - i, y + 3 + i, 2, 1, ink);
      }
      break;
    case CaptionButton::Minimize:
      p.fillRect(x + 4, y + 9, 6, 2, ink);
      break;
    case CaptionButton::Maximize:
      p.fillRect(x + 3, y + 2, 9, 2, ink);
      p.fillRect(x + 3, y + 2, 1, 9, ink);
      p.fillRect(x + 11, y + 2, 1, 9, ink);
      p.fillRect(x + 3, y + 10, 9, 1, ink);
      break;
    case CaptionButton::None:
      break;
  }
}

void paintButton(QPainter& p, const CaptionButtonPlace& b, bool pressed) {
  p.fillRect(b.rect, win95::Face);
  QRect e = b.rect;
  if (pressed) {
    frame3D(p, e, win95::DarkShadow, win95::Highlight);
    frame3D(p, e, win95::Shadow, win95::Face);
  } else {
    frame3D(p, e, win95::Highlight, win95::DarkShadow);
    frame3D(p, e, win95::Face, win95::Shadow);
  }
  const int shift = pressed ? 1 : 0;
  const int x = b.rect.left() + shift, y = b.rect.top() + shift;
  if (b.enabled) {
    glyph(p, b.button, x, y, Qt::black);
  } else {
    // Embossed, as the era greyed what may not be used.
    glyph(p, b.button, x + 1, y + 1, win95::Highlight);
    glyph(p, b.button, x, y, win95::Shadow);
  }
}

}  // namespace

QRect captionBar(int outerWidth) {
  // One row less than kFrameCaption, so a row of the face colour stays between the bar and the
  // inside.
  return QRect(kFrameBorder, kFrameBorder, outerWidth - 2 * kFrameBorder, kFrameCaption - 1);
}

QRect frameInside(QSize outer) {
  return QRect(kFrameBorder, kFrameBorder + kFrameCaption,
               std::max(0, outer.width() - 2 * kFrameBorder),
               std::max(0, outer.height() - 2 * kFrameBorder - kFrameCaption));
}

QSize frameOuterSize(QSize inside) {
  return QSize(inside.width() + 2 * kFrameBorder,
               inside.height() + 2 * kFrameBorder + kFrameCaption);
}

FrameStyle frameStyle(const Form& form) {
  return {qstr(form.caption()), form.borderIcons(), form.borderStyle() == BorderStyle::Dialog,
          form.borderStyle() == BorderStyle::Sizeable};
}

std::vector<CaptionButtonPlace> captionButtons(const FrameStyle& style, int outerWidth) {
  std::vector<CaptionButtonPlace> out;
  const BorderIcons& icons = style.icons;
  if (!icons.systemMenu) return out;
  const QRect bar = captionBar(outerWidth);
  const int top = bar.top() + 2;
  int right = bar.right() - 1;
  auto add = [&](CaptionButton b, bool enabled, int gap) {
    // right is the last pixel column of the next button, hence the + 1. With a 3-pixel border and
    // an outer width of 200 the bar ends at 196, so the close box covers 180 to 195, maximise 162
    // to 177 after the gap of 2, and minimise 146 to 161.
    out.push_back({b, QRect(right - kButtonWidth + 1, top, kButtonWidth, kButtonHeight), enabled});
    right -= kButtonWidth + gap;
  };
  add(CaptionButton::Close, true, 2);
  if (!style.dialog && (icons.minimize || icons.maximize)) {
    add(CaptionButton::Maximize, icons.maximize && style.sizeable, 0);
    add(CaptionButton::Minimize, icons.minimize, 0);
  }
  return out;
}

bool captionIcon(const FrameStyle& style) {
  return style.icons.systemMenu && !style.dialog;
}

void paintFrame(QPainter& p, const FrameStyle& style, QSize outer, const FrameLook& look,
                Fonts& fonts, Pictures& pictures, qreal dpr) {
  QRect r(QPoint(0, 0), outer);
  p.fillRect(r, win95::Face);
  frame3D(p, r, win95::Face, win95::DarkShadow);
  frame3D(p, r, win95::Highlight, win95::Shadow);

  const QRect bar = captionBar(outer.width());
  p.fillRect(bar, look.active ? win95::Navy : win95::Shadow);
  int textLeft = bar.left() + 3;
  if (captionIcon(style)) {
    p.drawPixmap(bar.left() + 1, bar.top() + 1, pictures.picture("icon", QSize(16, 16), dpr));
    // The 16-pixel icon starts one pixel in, which leaves three blank columns before the title.
    textLeft = bar.left() + 20;
  }
  int textRight = bar.right() - 2;
  // The list runs from right to left, so the last pass leaves textRight just short of the leftmost
  // button. CaptionButton::None never stands in the list, so a look with nothing pressed matches
  // no button.
  for (const CaptionButtonPlace& b : captionButtons(style, outer.width())) {
    paintButton(p, b, b.button == look.pressed);
    textRight = b.rect.left() - 3;
  }
  // A title too long for the bar ends in "...", as the era cut it.
  const QRect text(textLeft, bar.top(), std::max(0, textRight - textLeft + 1), bar.height());
  const QFontMetrics& fm = fonts.metrics(kTitleFont);
  p.setFont(fonts.font(kTitleFont));
  p.setPen(look.active ? win95::Highlight : win95::Face);
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
             fm.elidedText(style.caption, Qt::ElideRight, text.width()));
}

}  // namespace ui::qt
