// DialogFrame: a dialog of the system (a message box, a file dialog) inside the era's frame, as
// every game window wears it, with the one caption button such a dialog has: the close box.
// The dialog itself is a child of the frame and keeps its own workings.
#pragma once

#include <QDialog>

#include "ui/qt/framed_window.h"

namespace ui::qt {

class DialogFrame : public FramedWindow {
 public:
  // Over the parent, when there is one. A sizeable frame sizes the dialog with it; another
  // takes the size the dialog gives itself.
  DialogFrame(QWidget* parent, Fonts& fonts, Pictures& pictures, bool sizeable);

  // Shows the dialog, a child of this frame, modally and returns its result when it is done.
  int exec(QDialog& dialog);

  // The system dialog a window shows: the one in a frame, or the window itself; else null.
  static QDialog* dialogIn(QWidget* window);

 protected:
  FrameStyle frameStyle() const override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void fitToDialog();
  void place();

  QWidget* over_;
  QDialog* dialog_ = nullptr;
  bool sizeable_;
  bool shown_ = false;
};

}  // namespace ui::qt
