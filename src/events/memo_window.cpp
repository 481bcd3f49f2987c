/*
 * Lays out a text and a close button from a Layout: the widths and the button's left edge vary,
 * while the heights are the same for each window.
 */
#include "events/memo_window.h"

namespace game {

MemoWindow::MemoWindow(ui::Application& app, const Layout& layout, std::vector<std::string> lines)
    : ui::Form(app, layout.name), Memo1(*this, "Memo1"), Button1(*this, "Button1") {
  setCaption(layout.caption);
  setUpDialog(layout.clientWidth, 303);
  Memo1.setBounds({6, 8, layout.memoWidth, 257});
  Memo1.setLines(std::move(lines));
  Button1.setCaption("Закрыть");
  Button1.setBounds({layout.buttonLeft, 273, 75, 25});
  Button1.setCancel(true);
  Button1.onClick = [this] { close(); };
  centre();
}

}  // namespace game
