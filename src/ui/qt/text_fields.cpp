// Edit and Memo controls as real text widgets on the canvas, kept in step with the model.
#include "ui/qt/form_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"

namespace ui::qt {

namespace {

// Enabled up to the form: what a person could type into.
bool enabledChain(const Control& c) {
  for (const Control* p = &c; p; p = p->parent()) {
    if (!p->enabled()) return false;
  }
  return true;
}

QString joinLines(const std::vector<std::string>& lines) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& l : lines)
    out << qstr(l);
  return out.join(QLatin1Char('\n'));
}

}  // namespace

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
    // Any change of the text: typed, or set by a screen reader through the field's own
    // interface. The game's own changes come back here equal to the model and end at once.
    QObject::connect(edit, &QLineEdit::textChanged, this, [this, model, edit](const QString& t) {
      if (!alive()) return;
      const std::string text = t.toStdString();
      if (text == model->caption()) return;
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
    accessible_->focusChanged(now);
  }
  if (QWidget* w = now ? textWidget(*now) : nullptr) {
    w->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace ui::qt
