/*
 * Builds a text window from the caller's design table, which must not be empty: its first row
 * names the form.
 */
#include "help/memo_window.h"

namespace game {

MemoWindow::MemoWindow(ui::Application& app, std::span<const ui::Design> design,
                       std::vector<std::string> lines)
    : ui::Form(app, std::string(design.front().name)) {
  this->design(design);
  setUpDialog();
  Memo1.setLines(std::move(lines));
  Button1.setCancel(true);
  Button1.onClick = [this] { close(); };
  centre();
}

}  // namespace game
