// Saving and loading in real windows: the file dialogs the game opens, their filter, default
// name and folders, and the file that comes of it. With TYLVAREN_SHOTS=DIR the dialogs are
// also kept as pictures in DIR.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "main/main_window.h"
#include "qt_support.h"

namespace {

class SaveDialogTest : public qttest::QtTest {
 protected:
  SaveDialogTest() {
    app.setTitle("Байтолов");
    app.start();
    auto* edit = qobject_cast<QLineEdit*>(host.textWidget(game.mainWindow().Edit1));
    qttest::key(*edit, Qt::Key_unknown, QStringLiteral("Я"));
    QWidget* guide = &host.window(*app.findForm("Form18"));
    qttest::whenUp(
        [guide](QWidget* w) { return w == guide; },
        [guide](QWidget*) { qttest::key(*guide, Qt::Key_Escape, QStringLiteral("\x1b")); });
    qttest::key(*edit, Qt::Key_Return, QStringLiteral("\r"));
  }

  // Answers the next file dialog: records what it offers, then picks `name` in `folder`.
  void answerDialog(const QString& shot, const QString& folder, const QString& name) {
    qttest::whenUp([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                   [=, this](QWidget* w) {
                     auto* box = qobject_cast<QFileDialog*>(w);
                     if (!box) {
                       // Never leave a dialog waiting for an answer that will not come.
                       if (QWidget* other = QApplication::activeModalWidget()) other->close();
                       ADD_FAILURE() << "no file dialog";
                       return;
                     }
                     offeredFolder = box->directory().absolutePath();
                     offeredFilters = box->nameFilters();
                     offeredName = box->selectedFiles().value(0);
                     clockRan = game.mainWindow().Timer1.enabled();
                     const QString shots = qEnvironmentVariable("TYLVAREN_SHOTS");
                     if (!shots.isEmpty()) box->grab().save(QDir(shots).filePath(shot));
                     box->setDirectory(folder);
                     // Typed into the name field, as a player would.
                     auto* field = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                     if (!field) {
                       box->reject();
                       ADD_FAILURE() << "no name field";
                       return;
                     }
                     field->setText(name);
                     static_cast<QDialog*>(box)->accept();
                   });
  }

  audio::SilentAudio audio;
  core::Random random{1998};
  game::Game game{app, audio, random};
  QString offeredFolder;
  QStringList offeredFilters;
  QString offeredName;
  bool clockRan = true;
};

TEST_F(SaveDialogTest, SaveThenLoadThroughTheRealDialogs) {
  game::MainWindow& main = game.mainWindow();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString first = QDir(documents).exists() ? documents : QDir::homePath();

  answerDialog("save_dialog.png", dir.path(), "partie");
  host.menuAction(main.N2)->trigger();
  EXPECT_EQ(offeredFolder, QDir(first).absolutePath());
  EXPECT_EQ(offeredFilters, QStringList{QStringLiteral("Файл игры Байтолов (*.sav)")});
  EXPECT_EQ(offeredName, QDir(first).filePath(QStringLiteral("tylvaren.sav")));
  EXPECT_FALSE(clockRan);
  EXPECT_TRUE(main.Timer1.enabled());
  EXPECT_TRUE(QFile::exists(dir.filePath("partie.sav")));
  EXPECT_EQ(main.Lab_Mes2.text(), "вроде записалась :)");

  game.state().Money = 1;
  answerDialog("load_dialog.png", dir.path(), "partie.sav");
  host.menuAction(main.N3)->trigger();
  EXPECT_EQ(offeredFolder, QDir(dir.path()).absolutePath());  // the last folder used
  EXPECT_EQ(game.state().Money, 60);
  EXPECT_EQ(main.Lab_Mes1.text(), "Игра, сохраненная игроком");
  EXPECT_TRUE(main.Timer1.enabled());
}

// Quotes typed into the name are part of it: the file is the one named, not the quoted word.
TEST_F(SaveDialogTest, AQuoteInTheTypedNameSavesUnderThatName) {
  game::MainWindow& main = game.mainWindow();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  answerDialog("save_dialog_quote.png", dir.path(), QStringLiteral("he said \"hi\""));
  host.menuAction(main.N2)->trigger();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("he said \"hi\".sav"))));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("hi.sav"))));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  EXPECT_EQ(
      main.Panel8.hint(),
      "Игра записана в файл:\n" + dir.filePath(QStringLiteral("he said \"hi\".sav")).toStdString());
}

}  // namespace
