#include "ui/qt/dialog_frame.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ui::qt {

DialogFrame::DialogFrame(QWidget* parent, Fonts& fonts, Pictures& pictures, bool sizeable)
    : FramedWindow(parent, fonts, pictures), over_(parent), sizeable_(sizeable) {
  setWindowModality(Qt::ApplicationModal);
}

QDialog* DialogFrame::dialogIn(QWidget* window) {
  if (auto* frame = dynamic_cast<DialogFrame*>(window)) return frame->dialog_;
  return qobject_cast<QDialog*>(window);
}

FrameStyle DialogFrame::frameStyle() const {
  FrameStyle style;
  style.caption = dialog_ ? dialog_->windowTitle() : QString();
  style.sizeable = sizeable_;
  return style;  // a dialog's border with the close box alone
}

int DialogFrame::exec(QDialog& dialog) {
  dialog_ = &dialog;
  dialog.setParent(this, Qt::Widget);
  dialog.installEventFilter(this);
  setWindowTitle(dialog.windowTitle());
  if (sizeable_) {
    setMinimumSize(frameOuterSize(dialog.minimumSizeHint()));
    resize(frameOuterSize(dialog.sizeHint()));
  }
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, [&loop] { loop.exit(); });
  dialog.move(inside().topLeft());  // placed: it does not centre itself over the frame
  dialog.show();
  fitToDialog();
  show();  // the dialog lays itself out first, so the frame takes its size before it maps
  shown_ = true;
  raise();
  activateWindow();
  // The first control in the dialog's tab order, unless the dialog has chosen its own.
  if (!dialog.focusWidget()) dialog.nextInFocusChain()->setFocus(Qt::TabFocusReason);
  if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
  dialog.removeEventFilter(this);
  hide();
  dialog_ = nullptr;
  shown_ = false;
  return dialog.result();
}

void DialogFrame::fitToDialog() {
  if (!dialog_) return;
  if (!sizeable_) setFixedSize(frameOuterSize(dialog_->size()));
  dialog_->setGeometry(inside());
  if (!shown_) place();
}

// Over the middle of the window it answers, kept on the screen; in the middle of the screen
// when it stands over none.

void DialogFrame::place() {
  if (!over_) {
    centre();
    return;
  }
  QScreen* screen = over_->screen() ? over_->screen() : QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(QPoint(), size());
  const QPoint middle = over_->frameGeometry().center();
  QPoint at = middle - QPoint(width() / 2, height() / 2);
  at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - width())));
  at.setY(std::clamp(at.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - height())));
  placeAt(at);
}

bool DialogFrame::eventFilter(QObject* watched, QEvent* e) {
  if (watched == dialog_) {
    if (e->type() == QEvent::WindowTitleChange) {
      setWindowTitle(dialog_->windowTitle());
      updateFrame();
    } else if (e->type() == QEvent::Resize && !sizeable_) {
      fitToDialog();  // a message box sizes itself to its text
    } else if (e->type() == QEvent::Move && dialog_->pos() != inside().topLeft()) {
      dialog_->move(inside().topLeft());
    }
  }
  return false;
}

void DialogFrame::resizeEvent(QResizeEvent* e) {
  FramedWindow::resizeEvent(e);
  if (dialog_ && dialog_->geometry() != inside()) dialog_->setGeometry(inside());
}

void DialogFrame::closeEvent(QCloseEvent* e) {
  // The close box and the window system's close request answer as the dialog's Escape does.
  e->ignore();
  if (dialog_) dialog_->reject();
}

}  // namespace ui::qt
