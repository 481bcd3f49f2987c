// The dialogs of the system that the game asks for: message boxes and the file dialogs, each
// in the era's frame, in Qt's "Windows" style and the game's fonts.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "ui/qt/dialog_frame.h"
#include "ui/qt/qt_host.h"

namespace ui::qt {

namespace {

QString filterString(const FileFilter& filter) {
  return qstr(filter.description) + QStringLiteral(" (") + qstr(filter.pattern) +
         QStringLiteral(")");
}

// "*.sav" gives "sav": a name typed without its extension gets it.
QString suffixOf(const FileFilter& filter) {
  const QString pattern = qstr(filter.pattern);
  const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return {};
  QString suffix = pattern.mid(dot + 1);
  return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
}

QString documentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Where a file dialog opens: the folder asked for, else the player's documents (or home).
QString dialogFolder(std::string_view startFolder) {
  if (!startFolder.empty()) return qstr(startFolder);
  const QString documents = documentsFolder();
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// A first run may find no documents folder yet: the save dialog offers it all the same, made
// as the desktop's own tool would make it, and takes it away again unless the game was saved
// there.
class DocumentsForSaving {
 public:
  explicit DocumentsForSaving(std::string_view startFolder) {
    const QString documents = documentsFolder();
    if (!startFolder.empty() || documents.isEmpty() || QDir(documents).exists()) return;
    if (QDir().mkpath(documents)) made_ = documents;
  }
  // The chosen file: the folder stays when the game goes there.
  void chosen(const QString& file) {
    if (!made_.isEmpty() && QFileInfo(file).absolutePath() == QDir(made_).absolutePath()) {
      made_.clear();
    }
  }
  ~DocumentsForSaving() {
    if (!made_.isEmpty()) QDir().rmdir(made_);  // only while it is still empty
  }
  DocumentsForSaving(const DocumentsForSaving&) = delete;
  DocumentsForSaving& operator=(const DocumentsForSaving&) = delete;

 private:
  QString made_;
};

// A message box in the game's frame over `over`; true for OK.
bool framedBox(QWidget* over, Fonts& fonts, Pictures& pictures, const QString& title,
               const QString& text, MessageButtons buttons) {
  DialogFrame frame(over, fonts, pictures, false);
  QMessageBox box;
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  QPushButton* cancel = nullptr;
  if (buttons == MessageButtons::OkCancel) {
    cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  }
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel ? cancel : ok);
  frame.exec(box);
  return buttons == MessageButtons::Ok || box.clickedButton() == ok;
}

// Qt's own file dialog (a desktop's native one could not wear the game's frame). The warning
// it gives of a name that is not there comes in the game's frame too.
class FileDialog : public QFileDialog {
 public:
  FileDialog(Fonts& fonts, Pictures& pictures, std::string_view startFolder,
             const FileFilter& filter)
      : fonts_(fonts), pictures_(pictures) {
    setOption(QFileDialog::DontUseNativeDialog);
    setDirectory(dialogFolder(startFolder));
    setNameFilter(filterString(filter));
  }

  void accept() override {
    if (acceptMode() == AcceptOpen) {
      for (const QString& file : selectedFiles()) {
        const QFileInfo info(file);
        if (info.exists()) continue;
        const QString warning = QCoreApplication::translate(
            "QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.");
        framedBox(window(), fonts_, pictures_, windowTitle(), warning.arg(info.fileName()),
                  MessageButtons::Ok);
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  Fonts& fonts_;
  Pictures& pictures_;
};

}  // namespace

MessageResult QtHost::messageBox(std::string_view title, std::string_view text,
                                 MessageButtons buttons) {
  if (quitting_) return MessageResult::Cancel;
  settleFonts();
  // Closing the box counts as Cancel.
  return framedBox(dialogParent(), fonts_, pictures_, qstr(title), qstr(text), buttons)
             ? MessageResult::Ok
             : MessageResult::Cancel;
}

std::optional<std::string> QtHost::saveFileName(std::string_view defaultName,
                                                const FileFilter& filter,
                                                std::string_view startFolder) {
  if (quitting_) return std::nullopt;
  settleFonts();
  DocumentsForSaving documents(startFolder);
  DialogFrame frame(dialogParent(), fonts_, pictures_, true);
  FileDialog dialog(fonts_, pictures_, startFolder, filter);
  dialog.selectFile(qstr(defaultName));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffixOf(filter));
  // The game replaces a file of the chosen name without asking, as it always has.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (frame.exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  QString chosen = dialog.selectedFiles().front();
  // The dialog reads quoted text as a list of names and would save under the first of them; a
  // quote typed into the name is part of the name.
  if (const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    const QString typed = field->text();
    if (typed.contains(u'"')) {
      chosen = QDir::isAbsolutePath(typed) ? typed : dialog.directory().filePath(typed);
    }
  }
  documents.chosen(chosen);
  return chosen.toStdString();
}

std::optional<std::string> QtHost::openFileName(const FileFilter& filter,
                                                std::string_view startFolder) {
  if (quitting_) return std::nullopt;
  settleFonts();
  DialogFrame frame(dialogParent(), fonts_, pictures_, true);
  FileDialog dialog(fonts_, pictures_, startFolder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (frame.exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace ui::qt
