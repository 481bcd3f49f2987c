// Form12 and Form13: a read-only text with a close button, the short note and the manual.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class MemoWindow : public ui::Form {
 public:
  // The window is named by the first row of its design.
  MemoWindow(ui::Application& app, std::span<const ui::Design> design,
             std::vector<std::string> lines);

  UI_CONTROL(Memo, Memo1, *this);
  UI_CONTROL(Button, Button1, *this);
};

// The texts, line by line, centred by leading blanks as the memo shows them.
std::vector<std::string> shortNoteLines();
std::vector<std::string> gameDescriptionLines();

inline constexpr ui::Design kForm12[] = {
    {"Form12", 0, 0, 271, 303, "Коротко о программе"},
    {"Memo1", 6, 8, 259, 257},
    {"Button1", 104, 273, 75, 25, "Закрыть"},
};
inline constexpr ui::Design kForm13[] = {
    {"Form13", 0, 0, 304, 303, "Описание игры"},
    {"Memo1", 6, 8, 291, 257},
    {"Button1", 119, 273, 75, 25, "Закрыть"},
};

}  // namespace game
