/*
 * Replays recorded entries through one cursor, next_, which events and answers share. play steps
 * past an event and has the host run dispatch, which checks that the target exists and would
 * accept it before calling the application. Questions asked meanwhile arrive at the answer
 * methods, which consume the entries that follow through take. The first mismatch is stored in
 * stop_; from then on take hands out nothing and play ends. File answers also map recorded folders
 * to the replay's own, and message texts are compared through that mapping.
 */
#include "ui/replay/replayer.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "ui/model/application.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/timer.h"
#include "ui/virtual/virtual_host.h"

namespace ui::replay {

namespace {

using Kind = Entry::Kind;

// Depth first, the root included, so the first match in menu order wins. A null root yields null,
// which lets dispatch pass a form's menu without checking it.
MenuItem* findItem(MenuItem* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (MenuItem* child : root->items()) {
    if (MenuItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

// Why a person could not use the control now.
std::string whyRefused(const Application& app, const Control& c) {
  if (app.terminated()) return "the game has ended";
  const Form* input = app.inputForm();
  if (c.form() != input) {
    return c.form()->name() + " does not take input now" +
           (input ? ", " + input->name() + " does" : std::string());
  }
  // Climbs from the control to its outermost parent, so the reason names the nearest one that is
  // hidden or disabled, which need not be the control itself.
  for (const Control* p = &c; p; p = p->parent()) {
    if (!p->visible()) return p->name() + " is hidden";
    if (!p->enabled()) return p->name() + " is disabled";
  }
  return c.name() + " refuses it";
}

// Nothing means the file could not be opened; an existing empty file gives an empty string.
// fileAnswer relies on that difference.
std::optional<std::string> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string Stop::message() const {
  return "line " + std::to_string(line) + ": " + event + ": " + found;
}

// entries_ is not changed after construction, so the pointers take returns and the references play
// holds stay valid.
Replayer::Replayer(std::vector<Entry> entries, std::string filesDir)
    : entries_(std::move(entries)), filesDir_(std::move(filesDir)) {}

void Replayer::diverge(const Entry* at, std::string found) {
  if (stop_) return;
  Stop s;
  if (at) {
    s.line = at->line;
    s.event = describe(*at);
  } else {
    s.line = entries_.empty() ? 1 : entries_.back().line + 1;
    s.event = "end of the replay";
  }
  s.found = std::move(found);
  stop_ = std::move(s);
}

std::optional<Stop> Replayer::play(Application& app, VirtualHost& host,
                                   const std::function<std::optional<std::string>()>& afterEach) {
  app_ = &app;
  // A question that diverged before play was called, such as a seed, has already set stop_, and
  // then no event runs.
  while (!stop_ && next_ < entries_.size()) {
    const Entry& e = entries_[next_];
    // An answer still at the front was not claimed by the event before it. The cursor stays on it,
    // so used() does not count it.
    if (isAnswer(e.kind)) {
      diverge(&e, "the game asked for nothing here");
      break;
    }
    // Moved before the dispatch, because a question asked by the handler looks for its answer at
    // next_.
    ++next_;
    if (app.terminated()) {
      diverge(&e, "the game has already ended");
      break;
    }
    refusal_.clear();
    try {
      // A handler can still be suspended in a dialog when run returns, so the captures must
      // outlive this pass: e refers to an element of entries_, not to a local copy.
      host.run([this, &app, &e] { dispatch(app, e); });
    } catch (const std::exception& error) {
      diverge(&e, std::string("the game threw: ") + error.what());
      break;
    }
    if (!refusal_.empty()) diverge(&e, refusal_);
    if (stop_) break;
    if (afterEach) {
      if (auto fault = afterEach()) {
        stop_ = Stop{e.line, describe(e), *fault, false};
      }
    }
  }
  return stop_;
}

// Runs on the game's side of the host. The refusal is known before the handler runs, which
// may stay suspended in a dialog after the host hands back.
void Replayer::dispatch(Application& app, const Entry& e) {
  Form* form = app.findForm(e.form);
  if (!form) {
    refusal_ = "there is no window " + e.form;
    return;
  }
  // These kinds have acceptance rules of their own and return from here; the kinds aimed at a
  // control fall through to the lookup below.
  switch (e.kind) {
    case Kind::Timer: {
      Timer* timer = nullptr;
      for (Timer* t : form->timers()) {
        if (t->name() == e.name) timer = t;
      }
      if (!timer) {
        refusal_ = form->name() + " has no timer " + e.name;
      } else if (!timer->enabled()) {
        refusal_ = e.name + " of " + form->name() + " is stopped";
      } else if (timer->firing()) {
        refusal_ = e.name + " of " + form->name() + " is still in its handler";
      } else {
        // Fired directly, whatever its interval: the entry's place in the recording decides when.
        timer->fire();
      }
      return;
    }
    case Kind::Key:
    case Kind::Char:
      // keyDown and keyPress take no form, so without this check the key would reach whichever
      // window has the input.
      if (app.inputForm() != form) {
        refusal_ = app.inputForm() ? "the keys go to " + app.inputForm()->name()
                                   : std::string("no window takes keys");
      } else if (e.kind == Kind::Key) {
        app.keyDown(e.key, e.hostEdits);
      } else {
        app.keyPress(e.ch, e.hostEdits);
      }
      return;
    case Kind::Menu: {
      // A name found in both menus means the main menu's item.
      MenuItem* item = findItem(form->mainMenu(), e.name);
      if (!item) item = findItem(form->popupMenu(), e.name);
      if (!item) {
        refusal_ = form->name() + " has no menu item " + e.name;
      } else if (!app.acceptsMenu(*item)) {
        refusal_ = !app.modalStack().empty()
                       ? "the menu is blocked by " + app.modalStack().back()->name()
                       : "the menu item " + e.name + " cannot be chosen now";
      } else {
        app.menuCommand(*item);
      }
      return;
    }
    case Kind::Close:
      if (!app.acceptsClose(*form)) {
        refusal_ = form->name() + " does not close now";
      } else {
        app.closeCommand(*form);
      }
      return;
    case Kind::Resize:
      if (form->borderStyle() != BorderStyle::Sizeable) {
        refusal_ = form->name() + " cannot be resized now";
      } else {
        app.windowResized(*form, e.x, e.y);
      }
      return;
    default:
      break;
  }
  Control* c = e.name == form->name() ? form : form->find(e.name);
  if (!c) {
    refusal_ = form->name() + " has no control " + e.name;
    return;
  }
  if (!app.acceptsInput(*c)) {
    refusal_ = whyRefused(app, *c);
    return;
  }
  switch (e.kind) {
    case Kind::Click:
      app.click(*c);
      break;
    case Kind::DblClick:
      app.dblClick(*c);
      break;
    case Kind::Move:
      app.mouseMove(*c, e.x, e.y);
      break;
    case Kind::Down:
      app.mouseDown(*c, e.button, e.x, e.y);
      break;
    case Kind::Focus:
      app.focus(*c);
      break;
    case Kind::Text:
      if (c->kind() != Control::Kind::Edit) {
        refusal_ = e.name + " is no text field";
      } else {
        app.editTextChanged(*c, e.text);
      }
      break;
    default:
      refusal_ = "not an event";
  }
}

// A host's dialog runs a loop of its own, in which the game's timers go on: what the recording
// saw between the question and its answer happened under the dialog.
void Replayer::eventsUnderDialog() {
  // With the entries Click, Timer, Timer, Message, the click's message box fires both timers here
  // and leaves Message for take. Before play sets app_ this does nothing.
  while (app_ && !stop_ && next_ < entries_.size() && !isAnswer(entries_[next_].kind)) {
    const Entry& e = entries_[next_++];
    refusal_.clear();
    dispatch(*app_, e);
    if (!refusal_.empty()) diverge(&e, refusal_);
  }
}

// On a mismatch the cursor stays put and null is returned; the callers then fall back to a given
// value or to no file.
const Entry* Replayer::take(Kind kind, const std::string& asked) {
  if (stop_) return nullptr;
  const Entry* next = next_ < entries_.size() ? &entries_[next_] : nullptr;
  if (next && next->kind == kind) {
    ++next_;
    return next;
  }
  diverge(next, "the game asked for " + asked + " here");
  return nullptr;
}

MessageResult Replayer::messageAnswer(std::string_view text, MessageResult given) {
  eventsUnderDialog();
  const Entry* e = take(Kind::Message, "the answer to a message box");
  if (!e) return given;
  // The recorded text is rewritten to the replay's folders first, since the live text names those.
  // Even on a mismatch the recorded answer is returned, so the handler can continue.
  if (inReplayFolders(e->text) != text) {
    diverge(e, "the game's message box says \"" + std::string(text) + "\"");
  }
  return e->answer;
}

std::string Replayer::mapped(const std::string& recorded, bool noFolder) {
  const std::size_t slash = recorded.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : recorded.substr(0, slash);
  const std::string base = slash == std::string::npos ? recorded : recorded.substr(slash + 1);
  // Kept out of folders_, so the same folder can still get a real directory if a later entry finds
  // it present.
  if (noFolder) {
    renames_.emplace_back(folder, filesDir_ + "/no such folder");
    return renames_.back().second + "/" + base;
  }
  auto it = folders_.find(folder);
  if (it == folders_.end()) {
    std::string dir = filesDir_;
    // The first folder uses filesDir_ itself, the second gets "/2", the third "/3", so equal file
    // names from different folders do not collide.
    if (!folders_.empty()) {
      dir += "/" + std::to_string(folders_.size() + 1);
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
    }
    it = folders_.emplace(folder, dir).first;
    renames_.emplace_back(folder, dir);
  }
  return it->second + "/" + base;
}

// A text of the recorded game that names its files (a message about a save that failed) names
// the replay's own.
std::string Replayer::inReplayFolders(std::string text) const {
  for (const auto& [recorded, mine] : renames_) {
    // An empty folder would turn the search text into "/" and rewrite every slash.
    if (recorded.empty()) continue;
    const std::string from = recorded + "/";
    const std::string to = mine + "/";
    // The search resumes behind the inserted text; a replacement containing the recorded folder
    // would otherwise be matched again without end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

std::optional<std::string> Replayer::fileAnswer(FileQuestion question,
                                                std::optional<std::string> given) {
  const bool save = question == FileQuestion::Save;
  eventsUnderDialog();
  const Entry* e =
      take(save ? Kind::Save : Kind::Open, save ? "a file name to save to" : "a file to load");
  if (!e) return std::nullopt;
  (void)given;
  if (e->cancelled) return std::nullopt;
  std::string path = mapped(e->text, e->noFolder);
  if (save || !e->content) return path;
  // The file the recorded game loaded: one this replay saved must be the same, byte for byte;
  // any other comes from the recording.
  if (auto mine = readAll(path)) {
    if (*mine != *e->content) {
      diverge(e, "the replay's own " + path + " differs from the file the recorded game loaded");
    }
    return path;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << *e->content;
  // Closed before the test, so a failure while flushing also shows in the stream's state.
  out.close();
  if (!out) diverge(e, "cannot write " + path);
  return path;
}

// No dialog is involved, so no events are played first: the answer must be the very next entry.
Point Replayer::cursorAnswer(Point given) {
  const Entry* e = take(Kind::Cursor, "the cursor's position");
  return e ? Point{e->x, e->y} : given;
}

// Needs only the entries, so it also works before play, while the application is being made.
std::uint64_t Replayer::seedAnswer(std::uint64_t given) {
  const Entry* e = take(Kind::Seed, "a seed from the clock");
  return e ? e->seed : given;
}

}  // namespace ui::replay
