// Modal forms run nested event loops in which timers keep firing, as the game's clock does
// under its dialogs.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "qt_support.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"
#include "ui/qt/dialog_frame.h"

namespace {

class ModalTest : public qttest::QtTest {
 protected:
  ModalTest() {
    main.setClientSize(200, 150);
    dialog.setClientSize(150, 100);
    inner.setClientSize(100, 60);
    // Should anything hang, the test still ends.
    QTimer::singleShot(10000, &host.canvas(main), [this] { host.quit(); });
  }

  ui::Form main{app, "Form1"};
  ui::Form dialog{app, "Form2"};
  ui::Form inner{app, "Form3"};
};

TEST_F(ModalTest, TimersFireInsideNestedModalLoops) {
  ui::Timer opener(main, "Timer1", 20, false);
  ui::Timer ticker(main, "Timer2", 5, false);
  ui::Timer closeDialog(dialog, "Timer1", 20, false);
  ui::Timer closeInner(inner, "Timer1", 20, false);
  int openerFires = 0, ticks = 0, ticksUnderDialog = 0, ticksUnderInner = 0;
  bool returned = false, innerReturned = false;
  bool dialogWasModal = false;

  opener.onTimer = [&] {
    ++openerFires;
    dialog.showModal();  // suspended here until the dialog closes
    returned = true;
    main.close();  // the main form closing ends the program
  };
  ticker.onTimer = [&] {
    ++ticks;
    if (dialog.modal()) ++ticksUnderDialog;
    if (inner.modal()) ++ticksUnderInner;
  };
  dialog.onShow = [&] { closeDialog.start(); };
  closeDialog.onTimer = [&] {
    if (ticksUnderDialog <= 10) return;  // by ticks, not by time: a busy machine only waits
    dialogWasModal = host.window(dialog).isVisible() &&
                     host.window(dialog).windowModality() == Qt::ApplicationModal;
    closeDialog.stop();
    inner.showModal();  // a dialog over the dialog
    innerReturned = true;
    dialog.close();
  };
  inner.onShow = [&] { closeInner.start(); };
  closeInner.onTimer = [&] {
    if (ticksUnderInner <= 3) return;
    closeInner.stop();
    inner.close();
  };

  app.start();
  opener.start();
  ticker.start();
  EXPECT_EQ(host.exec(), 0);

  EXPECT_TRUE(returned);
  EXPECT_TRUE(innerReturned);
  EXPECT_TRUE(dialogWasModal);
  // The opener stayed enabled but was not fired again while its handler was suspended.
  EXPECT_EQ(openerFires, 1);
  EXPECT_GT(ticksUnderDialog, 10);
  EXPECT_GT(ticksUnderInner, 3);
  EXPECT_TRUE(app.modalStack().empty());
  EXPECT_FALSE(host.window(dialog).isVisible());
  EXPECT_FALSE(host.window(inner).isVisible());
  EXPECT_TRUE(app.terminated());
}

TEST_F(ModalTest, QuittingEndsEveryLoop) {
  ui::Timer opener(main, "Timer1", 10, false);
  ui::Timer ender(inner, "Timer1", 30, false);
  std::vector<std::string> returns;
  opener.onTimer = [&] {
    opener.stop();
    dialog.showModal();
    returns.push_back("dialog");
  };
  dialog.onShow = [&] {
    QTimer::singleShot(10, &host.canvas(main), [&] {
      inner.showModal();
      returns.push_back("inner");
    });
  };
  inner.onShow = [&] { ender.start(); };
  ender.onTimer = [&] { app.terminate(); };

  app.start();
  opener.start();
  host.exec();
  EXPECT_EQ(returns, (std::vector<std::string>{"inner", "dialog"}));
  EXPECT_TRUE(host.quitting());
  EXPECT_FALSE(host.window(main).isVisible());
}

// The window system's close request (Alt+F4, a close box a window manager drew) ends the
// modal showing of a dialog with a close box; one without refuses it, as on the virtual host,
// and is left through its own button.
TEST_F(ModalTest, TheCloseRequestEndsOnlyADialogWithACloseBox) {
  ui::Button leave(dialog, "Button1");
  leave.setBounds({10, 10, 75, 25});
  leave.onClick = [&] { dialog.close(); };
  int closes = 0;
  dialog.onClose = [&] { ++closes; };
  bool stayed = false;
  dialog.onShow = [&] {
    QTimer::singleShot(0, &host.canvas(main), [&] {
      host.window(dialog).close();
      if (dialog.hasCloseBox()) return;
      stayed = host.window(dialog).isVisible() && dialog.modal() && closes == 0;
      qttest::click(host.canvas(dialog), QPoint(20, 20));
    });
  };
  ui::Timer opener(main, "Timer1", 10, false);
  std::vector<int> returns;
  opener.onTimer = [&] {
    opener.stop();
    dialog.setBorderIcons(ui::kNoBorderIcons);
    dialog.showModal();
    returns.push_back(closes);
    dialog.setBorderIcons({});
    dialog.showModal();
    returns.push_back(closes);
    app.terminate();
  };
  app.start();
  opener.start();
  host.exec();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(returns, (std::vector<int>{1, 2}));
}

TEST_F(ModalTest, StoppedTimersStayQuietAndRestartedOnesFireAgain) {
  ui::Timer t(main, "Timer1", 10, true);
  int fires = 0;
  t.onTimer = [&] { ++fires; };
  app.start();
  EXPECT_TRUE(qttest::pumpUntil([&] { return fires >= 5; }));
  t.stop();
  const int stopped = fires;
  qttest::pump(60);
  EXPECT_EQ(fires, stopped);
  t.setInterval(5);
  qttest::pump(60);
  EXPECT_EQ(fires, stopped);  // a new period does not start a stopped timer
  t.start();
  EXPECT_TRUE(qttest::pumpUntil([&] { return fires > stopped + 3; }));
}

// Presses the button of the open message box whose text is given, or closes the box.
void answerMessageBox(const QString& button) {
  QTimer::singleShot(30, [button] {
    auto* box = qttest::systemDialog<QMessageBox>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Байтолов"));
    EXPECT_EQ(box->text(), QStringLiteral("Начать?"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    if (button.isEmpty()) {
      box->reject();
      return;
    }
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == button) b->click();
    }
  });
}

TEST_F(ModalTest, MessageBoxesAnswerOkOrCancel) {
  app.setTitle("Байтолов");
  app.start();
  answerMessageBox(QStringLiteral("OK"));
  EXPECT_EQ(app.messageBox("Начать?", ui::MessageButtons::OkCancel), ui::MessageResult::Ok);
  answerMessageBox(QStringLiteral("Отмена"));
  EXPECT_EQ(app.messageBox("Начать?", ui::MessageButtons::OkCancel), ui::MessageResult::Cancel);
  answerMessageBox(QString());  // closed: counts as Cancel
  EXPECT_EQ(app.messageBox("Начать?", ui::MessageButtons::OkCancel), ui::MessageResult::Cancel);
  answerMessageBox(QStringLiteral("OK"));
  EXPECT_EQ(app.messageBox("Начать?"), ui::MessageResult::Ok);
}

// In the game's frame the box takes the keys as before: the focus on OK, Enter answers OK and
// Escape Cancel; the frame's close box counts as Cancel.
TEST_F(ModalTest, TheKeysAndTheCloseBoxAnswerAMessageBox) {
  app.setTitle("Байтолов");
  app.start();
  const auto isFrame = [](QWidget* w) { return dynamic_cast<ui::qt::DialogFrame*>(w) != nullptr; };
  auto press = [isFrame](int key, const QString& text) {
    qttest::whenUp(isFrame, [key, text](QWidget* frame) {
      ASSERT_NE(frame, nullptr);
      // The focus arrives with the window's activation, which a busy machine delivers late.
      ASSERT_TRUE(qttest::pumpUntil([] { return QApplication::focusWidget() != nullptr; }));
      QWidget* focus = QApplication::focusWidget();
      auto* button = qobject_cast<QPushButton*>(focus);
      EXPECT_EQ(button ? button->text() : QString(), QStringLiteral("OK"));
      qttest::key(*focus, key, text);
    });
  };
  press(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(app.messageBox("Начать?", ui::MessageButtons::OkCancel), ui::MessageResult::Ok);
  press(Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(app.messageBox("Начать?", ui::MessageButtons::OkCancel), ui::MessageResult::Cancel);
  qttest::whenUp(isFrame, [](QWidget* w) {
    auto* frame = dynamic_cast<ui::qt::DialogFrame*>(w);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->captionButtons().size(), 1u);
    qttest::click(*frame, frame->captionButtons().front().rect.center());
  });
  EXPECT_EQ(app.messageBox("Начать?", ui::MessageButtons::OkCancel), ui::MessageResult::Cancel);
}

TEST_F(ModalTest, FileDialogsOfferTheFilterAndGiveTheChosenName) {
  app.start();
  const QString folder = QDir::tempPath();
  const auto isFileDialog = [](QWidget* w) {
    return qttest::systemDialog<QFileDialog>(w) != nullptr;
  };
  qttest::whenUp(isFileDialog, [folder](QWidget* w) {
    auto* box = qttest::systemDialog<QFileDialog>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->nameFilters(), QStringList{QStringLiteral("Игры (*.sav)")});
    box->setDirectory(folder);
    static_cast<QDialog*>(box)->accept();
  });
  // A default name without its extension gets the filter's.
  auto name = host.saveFileName("partie", {"Игры", "*.sav"}, "");
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(QString::fromStdString(*name), QDir(folder).filePath(QStringLiteral("partie.sav")));

  qttest::whenUp(isFileDialog, [](QWidget* w) {
    auto* box = qttest::systemDialog<QFileDialog>(w);
    ASSERT_NE(box, nullptr);
    box->reject();
  });
  EXPECT_FALSE(host.openFileName({"Игры", "*.sav"}, "").has_value());
}

// A name that is not there: the open dialog says so in a box of the game's frame over it, and
// stays open for another name.
TEST_F(ModalTest, TheOpenDialogWarnsOfAMissingFileInTheGamesFrame) {
  app.start();
  const QString folder = QDir::tempPath();
  const auto isFileDialog = [](QWidget* w) {
    return qttest::systemDialog<QFileDialog>(w) != nullptr;
  };
  QString warning;
  bool stillOpen = false;
  qttest::whenUp(isFileDialog, [&, folder](QWidget* w) {
    auto* files = qttest::systemDialog<QFileDialog>(w);
    ASSERT_NE(files, nullptr);
    files->setDirectory(folder);
    files->selectFile(QStringLiteral("нет_такой_игры.sav"));
    qttest::whenUp(
        [w](QWidget* over) { return over != w && qttest::systemDialog<QMessageBox>(over); },
        [&](QWidget* over) {
          auto* box = qttest::systemDialog<QMessageBox>(over);
          ASSERT_NE(box, nullptr);
          warning = box->text();
          EXPECT_NE(dynamic_cast<ui::qt::DialogFrame*>(over), nullptr);
          box->reject();
        });
    static_cast<QDialog*>(files)->accept();  // the warning's own loop runs inside
    stillOpen = files->isVisible();
    files->reject();
  });
  EXPECT_FALSE(host.openFileName({"Игры", "*.sav"}, "").has_value());
  EXPECT_TRUE(warning.contains(QStringLiteral("нет_такой_игры.sav"))) << warning.toStdString();
  EXPECT_TRUE(stillOpen);
}

}  // namespace
