// Replayer: plays a recorded game again on the virtual host, in the recorded order and at full
// speed. Events are dispatched one by one through the application exactly as a host delivers
// them; the game's questions (message boxes, file dialogs, the cursor, seeds) are answered
// from the file. An event whose window or control is not there, or that a control refuses, and
// a question the recording does not answer there, stop the replay with the line.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/model/journal.h"
#include "ui/replay/replay_format.h"

namespace ui {
class Application;
class VirtualHost;
}  // namespace ui

namespace ui::replay {

// Where and why a replay stopped before its end.
struct Stop {
  int line = 0;
  std::string event;       // the line's event, as the file says it
  std::string found;       // what the replay found instead
  bool divergence = true;  // false: the check after the event failed
  std::string message() const;
};

class Replayer : public Journal {
 public:
  // Files the recorded game saved or loaded are mapped into filesDir (which must exist):
  // the first folder seen to filesDir itself, each further one to a numbered folder in it.
  Replayer(std::vector<Entry> entries, std::string filesDir);

  // Dispatches every event on the host's game; afterEach runs after each event and may stop
  // the replay with a text of its own. The Replayer must be the application's journal from
  // before the game is made, so that the game's first seed comes from the file.
  std::optional<Stop> play(Application& app, VirtualHost& host,
                           const std::function<std::optional<std::string>()>& afterEach = {});
  const std::optional<Stop>& stopped() const { return stop_; }
  // Events and answers used so far.
  std::size_t used() const { return next_; }
  std::size_t size() const { return entries_.size(); }
  // The replay's own file for a file name the recorded game chose; one in a folder that was not
  // there stays in a folder that is not there.
  std::string mapped(const std::string& recorded, bool noFolder = false);

  void event(const JournalEvent&) override {}
  MessageResult messageAnswer(std::string_view text, MessageResult given) override;
  std::optional<std::string> fileAnswer(FileQuestion question,
                                        std::optional<std::string> given) override;
  Point cursorAnswer(Point given) override;
  std::uint64_t seedAnswer(std::uint64_t given) override;

 private:
  void dispatch(Application& app, const Entry& e);
  void eventsUnderDialog();
  std::string inReplayFolders(std::string text) const;
  const Entry* take(Entry::Kind kind, const std::string& asked);
  void diverge(const Entry* at, std::string found);

  Application* app_ = nullptr;
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
  std::string filesDir_;
  std::map<std::string, std::string> folders_;
  std::vector<std::pair<std::string, std::string>> renames_;  // recorded folder, replay's
  std::string refusal_;
  std::optional<Stop> stop_;
};

}  // namespace ui::replay
