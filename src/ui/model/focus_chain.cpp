// The keyboard's way through a window: the focus chain, Space on the focused control, and the
// keys that open the menus. Every host hands its keys to the Application, so this holds for
// the real windows and the virtual ones alike.
#include <algorithm>

#include "ui/model/application.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"

namespace ui {

namespace {

// The era's Russian layout (ЙЦУКЕН) over the Latin keys, A to Z.
constexpr char32_t kRussianOnLatin[26] = {U'Ф', U'И', U'С', U'В', U'У', U'А', U'П', U'Р', U'Ш',
                                          U'О', U'Л', U'Д', U'Ь', U'Т', U'Щ', U'З', U'Й', U'К',
                                          U'Ы', U'Е', U'Г', U'М', U'Ц', U'Ч', U'Н', U'Я'};

char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  if (c >= U'а' && c <= U'я') return c - U'а' + U'А';
  if (c == U'ё') return U'Ё';
  return c;
}

// The letter after the first single "&" of a caption, upper case; 0 when none is marked.
char32_t accessLetter(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // Decode the one UTF-8 character that follows.
    const auto b = static_cast<unsigned char>(caption[i + 1]);
    char32_t c = b;
    std::size_t extra = 0;
    if (b >= 0xF0) {
      c = b & 0x07;
      extra = 3;
    } else if (b >= 0xE0) {
      c = b & 0x0F;
      extra = 2;
    } else if (b >= 0xC0) {
      c = b & 0x1F;
      extra = 1;
    }
    if (i + 2 + extra > caption.size()) return 0;
    for (std::size_t k = 0; k < extra; ++k)
      c = (c << 6) | (static_cast<unsigned char>(caption[i + 2 + k]) & 0x3F);
    return upper(c);
  }
  return 0;
}

}  // namespace

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  if (!tabOrder_.empty()) {
    order = tabOrder_;
  } else {
    for (const Design& row : design_) {
      Control* c = find(row.name);
      if (c && c->tabStop() && std::find(order.begin(), order.end(), c) == order.end()) {
        order.push_back(c);
      }
    }
    for (Control* c : allControls()) {
      if (c->tabStop() && std::find(order.begin(), order.end(), c) == order.end()) {
        order.push_back(c);
      }
    }
  }
  return order;
}

Control* Application::nextInChain(const Form& form, bool forward) const {
  const std::vector<Control*> order = form.tabOrder();
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  if (n == 0) return nullptr;
  const auto at = std::find(order.begin(), order.end(), form.focused());
  // From nowhere, Tab starts at the first control and Shift+Tab at the last.
  std::ptrdiff_t i = at == order.end() ? (forward ? -1 : n) : at - order.begin();
  for (std::ptrdiff_t step = 0; step < n; ++step) {
    i = ((forward ? i + 1 : i - 1) % n + n) % n;
    if (acceptsInput(*order[static_cast<std::size_t>(i)])) {
      return order[static_cast<std::size_t>(i)];
    }
  }
  return nullptr;
}

void Application::focusFirst(Form& form) {
  if (terminated_ || inputForm() != &form) return;
  if (Control* f = form.focused(); f && acceptsInput(*f)) return;
  const std::vector<Control*> order = form.tabOrder();
  const auto first =
      std::find_if(order.begin(), order.end(), [&](Control* c) { return acceptsInput(*c); });
  if (first != order.end()) form.setFocus(**first);
}

bool Application::navigationKey(Form& form, Key key) {
  switch (key) {
    case Key::Tab:
    case Key::BackTab:
      if (Control* next = nextInChain(form, key == Key::Tab)) form.setFocus(*next);
      return true;
    case Key::Space: {
      // A text field takes the blank as a character; a button or a panel that acts as one is
      // pressed.
      Control* f = form.focused();
      const bool pressable =
          f && (f->kind() == Control::Kind::Button || (f->tabStop() && !f->focusable()));
      if (pressable && acceptsInput(*f)) click(*f);
      return true;
    }
    case Key::F10:
      if (MenuItem* bar = form.mainMenu(); bar && modal_.empty()) {
        for (MenuItem* item : bar->items()) {
          if (acceptsMenu(*item)) {
            host_.openMenuBar(form, *item);
            break;
          }
        }
      }
      return true;
    case Key::Menu:
      if (form.popupMenu() && modal_.empty()) host_.openPopupMenu(form);
      return true;
    default:
      return false;
  }
}

bool Application::menuAccessKey(char32_t letter) {
  Form* form = inputForm();
  if (!form || !form->mainMenu() || !modal_.empty()) return false;
  const char32_t want = upper(letter);
  const char32_t onKey = want >= U'A' && want <= U'Z' ? kRussianOnLatin[want - U'A'] : 0;
  for (MenuItem* item : form->mainMenu()->items()) {
    const char32_t mark = accessLetter(item->caption());
    if (mark && (mark == want || mark == onKey) && acceptsMenu(*item)) {
      host_.openMenuBar(*form, *item);
      return true;
    }
  }
  return false;
}

}  // namespace ui
