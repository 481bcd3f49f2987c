#include "save/save_window.h"

#include <algorithm>
#include <cctype>

#include "main/main_screen.h"
#include "ui/model/application.h"

namespace game {

namespace {

constexpr const char* kDefaultName = "tylvaren";
const ui::FileFilter kFilter{"Файл игры Байтолов", "*.sav"};

// A window of no controls: only its caption and size.
constexpr ui::Design kForm16[] = {{"Form16", 0, 0, 200, 100, "Save/Load game"}};

// What a line that cannot be written is called in the message.
std::string lineOwner(int line) {
  const std::string_view name = save::kSaveLines[static_cast<std::size_t>(line - 1)].name;
  if (name == "Your_Name") return "Имя игрока";
  if (name == "BBS") return "Название BBS";
  return "Строка " + std::to_string(line);
}

}  // namespace

std::string withSaveExtension(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  std::string ext;
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    ext = name.substr(dot);
  }
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".sav" ? name : name + ".sav";
}

SaveLoadWindow::SaveLoadWindow(ui::Application& app, core::GameState& state, MainScreen& main)
    : ui::Form(app, "Form16"), state_(state), main_(main) {
  design(kForm16);
  setBorderIcons(ui::kNoBorderIcons);
  setUpDialog();
  centre();
}

// The clock goes on only where it ran: a lost game stays stopped, unless a load brought
// another game in.
void SaveLoadWindow::saveCommand() {
  main_.pauseClock();
  VSave();
  main_.resumeClock();
}

void SaveLoadWindow::loadCommand() {
  main_.pauseClock();
  VLoad();
  VisualRestore();
  main_.resumeClock();
}

void SaveLoadWindow::VSave() {
  ui::Host& host = app().host();
  const auto chosen = host.saveFileName(kDefaultName, kFilter, lastFolder_);
  if (!chosen) return;
  const std::string path = withSaveExtension(*chosen);
  lastFolder_ = save::folderOf(path);

  // Everything is checked before the first byte goes out.
  const save::Encoded file = save::encodeFile(state_, main_.menuMarks());
  if (file.refusedLine != 0) {
    app().messageBox("Игра не записана.\n" + lineOwner(file.refusedLine) + ": " + file.problem +
                     ".");
    return;
  }
  if (auto error = save::writeFileSafely(path, file.bytes, *fs_)) {
    const std::string what = error->replaced
                                 ? "Игра записана в файл, но система не подтвердила запись:\n"
                                 : "Игра не записана, прежний файл не тронут:\n";
    app().messageBox(what + path + "\n\n" + error->step + ": " + error->reason);
    return;
  }
  main_.postMessage("Вам повезло - игра ", "вроде записалась :)");
  main_.showSavedFile(path);
}

void SaveLoadWindow::VLoad() {
  ui::Host& host = app().host();
  const auto chosen = host.openFileName(kFilter, lastFolder_);
  if (!chosen) return;
  const std::string& path = *chosen;
  lastFolder_ = save::folderOf(path);

  const save::ReadResult read = save::readFileLimited(path, save::kMaxFileBytes, *fs_);
  if (read.error) {
    app().messageBox("Не удалось прочитать файл\n" + path + "\n\n" + read.error->step + ": " +
                     read.error->reason);
    return;
  }
  save::Decoded file = save::decodeFile(read.bytes, state_);
  if (file.refusal != save::Refusal::None) {
    refuse(file, path);
    return;
  }

  // The whole file is good: only now does the game change.
  const bool tampered = save::penalizeTampering(file);
  state_ = std::move(file.state);
  main_.setMenuMarks(file.marks);
  main_.leaveEnding();
  // Posting sets Mes_Shown and Mes_Time from the loaded hours, so the message lasts ten
  // hours of the loaded game.
  main_.postMessage("Игра, сохраненная игроком", "успешно восстановлена :)");
  if (tampered) {
    main_.postMessage("А вот жульничать нехорошо !", "Глянь скока у тебя денег :)");
  }
}

void SaveLoadWindow::refuse(const save::Decoded& why, const std::string& path) {
  app().host().beep();
  if (why.refusal == save::Refusal::OldVersion) {
    main_.postMessage("Файл записи неверный !", "Он относится к версии 1.0");
    return;
  }
  main_.postMessage("Файл записи испорчен !", "Сохраните заново игру");
  // A file of ours that went bad says where; a foreign one needs no more words.
  if (why.refusal != save::Refusal::Foreign) {
    app().messageBox("Файл записи испорчен, игра не загружена:\n" + path + "\n\n" + why.problem +
                     ".");
  }
}

void SaveLoadWindow::VisualRestore() {
  if (restoreDisplay) restoreDisplay();
}

}  // namespace game
