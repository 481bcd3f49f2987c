/*
 * Describes a form as plain text, one string for each thing it holds, and compares two such
 * descriptions. dumpWindow writes a line for the form itself, then its controls, its timers and
 * its menus, in that order. The helpers above it turn kinds, colours, fonts, bevels and borders
 * into the words those lines are built from. Nothing is kept between calls and the form is only
 * read. differingLines works on finished lines alone, so a change in the wording of a helper shows
 * up as a difference against lines written earlier.
 */
#include "support/window_dump.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "ui/model/controls.h"
#include "ui/model/menu.h"
#include "ui/model/timer.h"

namespace testing_support {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added. Until it is given a case, such a kind prints as "?".
const char* kindName(ui::Control::Kind k) {
  using K = ui::Control::Kind;
  switch (k) {
    case K::Form:
      return "Form";
    case K::Label:
      return "Label";
    case K::Button:
      return "Button";
    case K::Panel:
      return "Panel";
    case K::GroupBox:
      return "GroupBox";
    case K::Edit:
      return "Edit";
    case K::Memo:
      return "Memo";
    case K::ListBox:
      return "ListBox";
    case K::Image:
      return "Image";
    case K::Gauge:
      return "Gauge";
    case K::ProgressBar:
      return "ProgressBar";
    case K::Animation:
      return "Animation";
  }
  return "?";
}

// The table is searched from the top and the first equal value gives the name. A colour outside it
// is written as its raw value in eight hex digits: 0x00123456 becomes "#00123456".
std::string colorName(ui::Color c) {
  struct Named {
    ui::Color color;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {ui::colors::Black, "Black"},
      {ui::colors::Maroon, "Maroon"},
      {ui::colors::Green, "Green"},
      {ui::colors::Olive, "Olive"},
      {ui::colors::Navy, "Navy"},
      {ui::colors::Purple, "Purple"},
      {ui::colors::Teal, "Teal"},
      {ui::colors::Gray, "Gray"},
      {ui::colors::Silver, "Silver"},
      {ui::colors::Red, "Red"},
      {ui::colors::Blue, "Blue"},
      {ui::colors::White, "White"},
      {ui::colors::BtnFace, "BtnFace"},
      {ui::colors::Window, "Window"},
      {ui::colors::WindowText, "WindowText"},
      {ui::colors::BtnShadow, "BtnShadow"},
      {ui::colors::BtnHighlight, "BtnHighlight"},
      {ui::colors::GrayText, "GrayText"},
      {ui::colors::None, "None"},
  };
  for (const Named& n : kNames) {
    if (n.color == c) return n.name;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "#%08X", static_cast<unsigned>(c));
  return hex;
}

// A bold black font of 13 pixels in a face other than Serif gives "Sans 13 bold Black". Style
// words appear only when set.
std::string fontText(const ui::Font& f) {
  std::string out = f.face == ui::Face::Serif ? "Serif " : "Sans ";
  out += std::to_string(f.pixels);
  if (f.bold) out += " bold";
  if (f.italic) out += " italic";
  return out + " " + colorName(f.color);
}

const char* bevelName(ui::Bevel b) {
  switch (b) {
    case ui::Bevel::None:
      return "none";
    case ui::Bevel::Raised:
      return "raised";
    case ui::Bevel::Lowered:
      return "lowered";
  }
  return "?";
}

// What only some kinds of control have.
std::string extras(const ui::Control& c) {
  // Each piece begins with its own space, so the caller can append the result directly, and a
  // control with nothing special adds nothing. The casts below are unchecked: they rely on kind()
  // telling the real class of the control.
  std::ostringstream out;
  using K = ui::Control::Kind;
  switch (c.kind()) {
    case K::Label:
      if (!static_cast<const ui::Label&>(c).autoSize()) out << " fixed";
      break;
    case K::Button: {
      const auto& b = static_cast<const ui::Button&>(c);
      if (b.isDefault()) out << " default";
      if (b.isCancel()) out << " cancel";
      break;
    }
    case K::Panel: {
      const auto& p = static_cast<const ui::Panel&>(c);
      // Outer bevel first, then inner, as in "bevel raised/none".
      out << " bevel " << bevelName(p.bevelOuter()) << "/" << bevelName(p.bevelInner());
      break;
    }
    case K::Memo:
      out << " lines " << static_cast<const ui::Memo&>(c).lines().size();
      break;
    case K::ListBox:
      out << " items " << static_cast<const ui::ListBox&>(c).items().size();
      break;
    case K::Image:
      out << " picture \"" << static_cast<const ui::Image&>(c).picture() << "\"";
      break;
    case K::Gauge: {
      const auto& g = static_cast<const ui::Gauge&>(c);
      out << " progress " << g.progress() << " bar " << colorName(g.foreColor());
      break;
    }
    case K::ProgressBar: {
      const auto& p = static_cast<const ui::ProgressBar&>(c);
      out << " position " << p.position() << "/" << p.maximum();
      break;
    }
    case K::Animation: {
      const auto& a = static_cast<const ui::Animation&>(c);
      out << " clip \"" << a.clip() << "\" frames " << a.startFrame() << "-" << a.stopFrame()
          << (a.active() ? " playing" : "");
      break;
    }
    // These kinds add nothing of their own but still reach the hint below.
    case K::Form:
    case K::GroupBox:
    case K::Edit:
      break;
  }
  if (!c.hint().empty()) out << " hint \"" << c.hint() << "\"";
  return out.str();
}

// A control without a parent is shown in "-". The usual state is left unsaid: only a hidden or
// disabled control gets a word for it.
std::string controlLine(const ui::Form& form, const ui::Control& c) {
  std::ostringstream out;
  const ui::Rect& r = c.bounds();
  out << form.name() << "." << c.name() << " " << kindName(c.kind()) << " in "
      << (c.parent() ? c.parent()->name() : "-") << " at " << r.left << "," << r.top << " size "
      << r.width << "x" << r.height << " \"" << c.caption() << "\" font " << fontText(c.font())
      << " colour " << colorName(c.color()) << (c.visible() ? "" : " hidden")
      << (c.enabled() ? "" : " disabled") << extras(c);
  return out.str();
}

const char* borderName(ui::BorderStyle s) {
  switch (s) {
    case ui::BorderStyle::Single:
      return "single";
    case ui::BorderStyle::Sizeable:
      return "sizeable";
    case ui::BorderStyle::Dialog:
      return "dialog";
  }
  return "?";
}

// Writes the items below the given one, not the item itself, each parent before its children. The
// path grows by one name a level: under a menu M, item A with child B gives "M/A" and then
// "M/A/B". The recursion stops at an item without children.
void menuLines(const ui::Form& form, const ui::MenuItem& item, const std::string& path,
               std::vector<std::string>& out) {
  for (const ui::MenuItem* child : item.items()) {
    const std::string here = path + "/" + child->name();
    out.push_back(form.name() + " menu " + here + " \"" + child->caption() + "\"" +
                  (child->enabled() ? "" : " disabled") + (child->checked() ? " checked" : "") +
                  (child->visible() ? "" : " hidden"));
    menuLines(form, *child, here, out);
  }
}

}  // namespace

std::vector<std::string> dumpWindow(const ui::Form& form) {
  std::vector<std::string> out;
  const ui::BorderIcons& icons = form.borderIcons();
  std::ostringstream head;
  // Icons and flags are written only when set, so a form with none of them has "icons" followed
  // directly by "font".
  head << form.name() << " \"" << form.caption() << "\" client " << form.clientWidth() << "x"
       << form.clientHeight() << " outer " << form.outerWidth() << "x" << form.outerHeight()
       << " border " << borderName(form.borderStyle()) << " icons"
       << (icons.systemMenu ? " system" : "") << (icons.minimize ? " minimize" : "")
       << (icons.maximize ? " maximize" : "") << (form.keyPreview() ? " keys" : "") << " font "
       << fontText(form.font()) << " colour " << colorName(form.color())
       << (form.backgroundTile().empty() ? "" : " tile \"" + form.backgroundTile() + "\"");
  out.push_back(head.str());
  for (const ui::Control* c : form.allControls())
    out.push_back(controlLine(form, *c));
  for (const ui::Timer* t : form.timers()) {
    out.push_back(form.name() + "." + t->name() + " Timer every " + std::to_string(t->interval()) +
                  " ms" + (t->enabled() ? " running" : ""));
  }
  // Either menu may be null, and then adds no lines. The menu's own name starts the path, which
  // tells main menu items from popup ones.
  if (form.mainMenu()) menuLines(form, *form.mainMenu(), form.mainMenu()->name(), out);
  if (form.popupMenu()) menuLines(form, *form.popupMenu(), form.popupMenu()->name(), out);
  return out;
}

// A line's position doesn't matter, only whether the other list has it. Lines found only in actual
// come first with "+ ", then those only in expected with "- ". A control whose caption changed
// therefore shows up twice, once with its new line and once with its old one.
std::vector<std::string> differingLines(const std::vector<std::string>& expected,
                                        const std::vector<std::string>& actual) {
  const std::multiset<std::string> want(expected.begin(), expected.end());
  const std::multiset<std::string> have(actual.begin(), actual.end());
  std::vector<std::string> out;
  // Walking the vectors rather than the sorted sets keeps the reported lines in the order of the
  // dump.
  for (const std::string& line : actual) {
    if (!want.contains(line)) out.push_back("+ " + line);
  }
  for (const std::string& line : expected) {
    if (!have.contains(line)) out.push_back("- " + line);
  }
  return out;
}

}  // namespace testing_support
