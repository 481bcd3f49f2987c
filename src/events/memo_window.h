// Form12 and Form13: a read-only text with a close button, the short note and the manual.
#pragma once

#include <string>
#include <vector>

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class MemoWindow : public ui::Form {
 public:
  struct Layout {
    const char* name;
    const char* caption;
    int clientWidth;
    int memoWidth;
    int buttonLeft;
  };
  MemoWindow(ui::Application& app, const Layout& layout, std::vector<std::string> lines);

  ui::Memo Memo1;
  ui::Button Button1;
};

// The texts, line by line, centred by leading blanks as the memo shows them.
std::vector<std::string> shortNoteLines();
std::vector<std::string> gameDescriptionLines();

inline constexpr MemoWindow::Layout kShortNote{"Form12", "Коротко о программе", 271, 259, 104};
inline constexpr MemoWindow::Layout kGameDescription{"Form13", "Описание игры", 304, 291, 119};

}  // namespace game
