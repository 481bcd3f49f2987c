// FormWindow: the real window of one ui::Form. A menu bar built from the form's main menu sits
// above a canvas of exactly the form's client size, on which the controls are painted; Edit
// and Memo fields are real text widgets placed on the canvas.
#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/model/form.h"
#include "ui/model/types.h"
#include "ui/qt/window_frame.h"

class QAction;
class QHelpEvent;
class QMenu;
class QMenuBar;

namespace ui {
class Animation;
class MenuItem;
}  // namespace ui

namespace ui::qt {

class QtHost;
class FormWindow;
class AccessibleControls;

class Canvas : public QWidget {
 public:
  explicit Canvas(FormWindow& window);
  FormWindow& window() const { return window_; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  FormWindow& window_;
};

class FormWindow : public QWidget {
 public:
  FormWindow(QtHost& host, Form& form, QWidget* parent);
  ~FormWindow() override;

  Form& form() const { return form_; }
  QtHost& host() const { return host_; }
  Canvas& canvas() const { return *canvas_; }
  // The form is still the game's and the program goes on: input may reach it.
  bool modelAlive() const { return alive(); }
  AccessibleControls& accessible() const { return *accessible_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // The real text widget of an Edit or Memo, or null.
  QWidget* textWidget(const Control& c) const;
  QAction* action(const MenuItem& item) const;

  // Model notifications.
  void controlChanged(Control& c);
  void menuChanged(MenuItem& item);
  void focusChanged();
  void showForm();
  void hideForm();
  // Brings everything the window shows up to date with the model (used before a grab).
  void syncAll();
  // The frame an animation shows now.
  int animationFrame(const Animation& a) const;
  // What the window shows, with or without its frame; the frame as the window in front has it.
  QImage picture(bool withFrame);
  // The menu bar and client area, inside the window's frame.
  QRect inside() const { return frameInside(size()); }
  // The caption buttons the window shows now, right to left.
  std::vector<CaptionButtonPlace> captionButtons() const;
  // The title given to the window system (task bars, window lists): the caption, shortened
  // past what a title bar can show.
  static QString windowSystemTitle(const std::string& caption);

  // Input from the canvas.
  void paintCanvas(QPaintEvent* e);
  void mousePress(QMouseEvent* e);
  void mouseRelease(QMouseEvent* e);
  void mouseDoubleClick(QMouseEvent* e);
  void mouseMove(QMouseEvent* e);
  void contextMenu(QContextMenuEvent* e);
  // The menus opened from the keyboard.
  void openMenuBar(MenuItem& item);
  void openPopupMenu();
  bool toolTip(QHelpEvent* e);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  // The frame: its caption buttons, moving by the caption, sizing by the border.
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  struct Native {
    QWidget* widget = nullptr;
    QRect rect;
    bool visible = false;
    bool enabled = true;
    Font font;
    Color color = colors::None;
    std::string text;
    std::vector<std::string> lines;
    bool fresh = true;
  };

  // Visible up to its form; whether the window itself shows is the window's business.
  static bool shownInForm(const Control& c);
  bool alive() const;
  Control* controlAt(QPoint p) const;
  void syncForm();
  void syncGeometry();
  void updateFrame();
  CaptionButton captionButtonAt(QPoint p, bool enabledOnly) const;
  Qt::Edges sizingEdgesAt(QPoint p) const;
  void pressCaptionButton(CaptionButton b);
  void centre();
  int menuBarHeight() const;
  void layoutChildren();
  void rebuildMenuBar();
  void addMenuItems(QWidget* menu, MenuItem& parent);
  void syncAction(const MenuItem& item, QAction* a) const;
  void chooseMenuItem(MenuItem& item);
  void popupMenuAt(QPoint globalPos);
  void ensureNative(Control& c);
  void syncNatives();
  void syncNative(const Control& c, Native& n);
  void rememberRects(const Control& c);
  void repaintControl(const Control& c);
  void syncAnimations();
  void stepAnimations();
  void setPressed(Control* c, bool look);
  bool keyPress(QObject* target, QKeyEvent* e);

  QtHost& host_;
  Form& form_;
  QMenuBar* menuBar_ = nullptr;
  MenuItem* builtMenu_ = nullptr;
  Canvas* canvas_;
  std::unordered_map<const MenuItem*, QPointer<QAction>> actions_;
  std::unordered_map<const Control*, Native> natives_;
  std::unordered_map<const QWidget*, Control*> nativeOwners_;
  std::unordered_map<const Control*, QRect> lastRects_;
  std::vector<Animation*> animations_;
  std::unordered_map<const Animation*, int> frames_;
  QTimer animationTimer_;
  CaptionButton framePressed_ = CaptionButton::None;
  bool framePressedLook_ = false;
  bool pictureLook_ = false;
  Control* lastFocused_ = nullptr;
  Control* pressed_ = nullptr;
  bool pressedLook_ = false;
  bool shownOnce_ = false;
  bool painted_ = false;
  unsigned centreSeen_ = 0;
  QSize modelSize_;
  std::string caption_;
  bool captionSet_ = false;
  std::unique_ptr<AccessibleControls> accessible_;
};

}  // namespace ui::qt
