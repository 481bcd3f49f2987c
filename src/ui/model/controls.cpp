#include "ui/model/controls.h"

#include <algorithm>

#include "ui/model/application.h"
#include "ui/model/form.h"

namespace ui {

Label::Label(Control& parent, std::string name) : Control(Kind::Label, &parent, std::move(name)) {
  fitContent();
}

void Label::setAutoSize(bool a) {
  autoSize_ = a;
  fitContent();
}

void Label::fitContent() {
  if (!autoSize_) return;
  Application* app = application();
  if (!app) return;
  Host& host = app->host();
  // Estimates until the host measures the form for real: see Form::measureWithHost.
  const bool real = form() && form()->measuredByHost();
  int w = 0;
  if (!text().empty())
    w = real ? host.textWidth(font(), text()) : estimateTextWidth(font(), text());
  const int h = real ? host.textHeight(font()) : estimateTextHeight(font());
  if (w != width() || h != height()) setBounds({left(), top(), w, h});
}

void place(Label& label, int left, int top, std::string_view text, const Font& font) {
  label.setFont(font);
  label.setText(text);
  label.setPosition(left, top);
}

Button::Button(Control& parent, std::string name)
    : Control(Kind::Button, &parent, std::move(name)) {
  setColor(colors::BtnFace);
}

Panel::Panel(Control& parent, std::string name) : Control(Kind::Panel, &parent, std::move(name)) {
  setColor(colors::BtnFace);
}

void Panel::setBevelOuter(Bevel b) {
  setBevels(b, inner_);
}
void Panel::setBevelInner(Bevel b) {
  setBevels(outer_, b);
}

void Panel::setBevels(Bevel outer, Bevel inner) {
  if (outer == outer_ && inner == inner_) return;
  outer_ = outer;
  inner_ = inner;
  changed();
}

GroupBox::GroupBox(Control& parent, std::string name)
    : Control(Kind::GroupBox, &parent, std::move(name)) {
  setColor(colors::BtnFace);
}

Edit::Edit(Control& parent, std::string name) : Control(Kind::Edit, &parent, std::move(name)) {
  setColor(colors::Window);
}

Memo::Memo(Control& parent, std::string name) : Control(Kind::Memo, &parent, std::move(name)) {
  setColor(colors::Window);
}

void Memo::setLines(std::vector<std::string> lines) {
  if (lines == lines_) return;
  lines_ = std::move(lines);
  changed();
}

ListBox::ListBox(Control& parent, std::string name)
    : Control(Kind::ListBox, &parent, std::move(name)) {
  setColor(colors::Window);
}

void ListBox::setItems(std::vector<std::string> items) {
  if (items == items_) return;
  items_ = std::move(items);
  changed();
}

void ListBox::setItem(std::size_t row, std::string_view text) {
  if (row >= items_.size()) items_.resize(row + 1);
  if (items_[row] == text) return;
  items_[row] = text;
  changed();
}

Image::Image(Control& parent, std::string name) : Control(Kind::Image, &parent, std::move(name)) {}

void Image::setPicture(std::string_view id) {
  if (id == picture_) return;
  picture_ = id;
  changed();
}

Gauge::Gauge(Control& parent, std::string name) : Control(Kind::Gauge, &parent, std::move(name)) {
  setColor(colors::White);
}

void Gauge::setProgress(int p) {
  p = std::clamp(p, 0, 100);
  if (p == progress_) return;
  progress_ = p;
  changed();
}

void Gauge::setForeColor(Color c) {
  if (c == fore_) return;
  fore_ = c;
  changed();
}

ProgressBar::ProgressBar(Control& parent, std::string name)
    : Control(Kind::ProgressBar, &parent, std::move(name)) {
  setColor(colors::BtnFace);
}

void ProgressBar::setPosition(int p) {
  p = std::clamp(p, 0, max_);
  if (p == position_) return;
  position_ = p;
  changed();
}

void ProgressBar::setMaximum(int m) {
  if (m == max_) return;
  max_ = m;
  position_ = std::min(position_, max_);
  changed();
}

Animation::Animation(Control& parent, std::string name)
    : Control(Kind::Animation, &parent, std::move(name)) {}

void Animation::setClip(std::string_view id) {
  if (id == clip_) return;
  clip_ = id;
  changed();
}

void Animation::setActive(bool a) {
  if (a == active_) return;
  active_ = a;
  changed();
}

void Animation::setStartFrame(int f) {
  if (f == start_) return;
  start_ = f;
  changed();
}

void Animation::setStopFrame(int f) {
  if (f == stop_) return;
  stop_ = f;
  changed();
}

}  // namespace ui
