#include "support/soak.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "audio/common/silent_audio.h"
#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "game/replay_game.h"
#include "main/main_window.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "support/invariants.h"
#include "support/random_player.h"
#include "ui/model/application.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"
#include "ui/replay/recorder.h"
#include "ui/replay/replay_format.h"
#include "ui/virtual/virtual_host.h"

namespace testing_support {

std::uint64_t gameSeed(std::uint64_t seed, int game) {
  // splitmix64 of the pair: neighbouring games get unrelated seeds.
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(game) + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

constexpr const char* kWatch = "SoakWatch";

// The replay of a soak game leaves out the soak's own watch, which changes nothing in the game
// and which the game played again does not have.
class SoakRecorder final : public ui::replay::Recorder {
 public:
  explicit SoakRecorder(const std::string& path) : Recorder(path) {}
  void event(const ui::JournalEvent& e) override {
    if (e.kind == ui::JournalEvent::Kind::Timer && e.name == kWatch) return;
    Recorder::event(e);
  }
};

// One program run on the virtual host. Screens that re-seed from the clock get a number
// that moves with virtual time, as the system clock would; a recorder, when given, sees them.
class SoakGame {
 public:
  SoakGame(std::uint64_t seed, ui::Journal* journal) : random(seed) {
    app.setJournal(journal);
    random.seed(app.seed(seed));
    random.setSeedSource(
        [this, seed] { return app.seed(seed ^ static_cast<std::uint64_t>(host.now())); });
    host.attach(app);
    host.run([this] {
      app.setTitle("Байтолов");
      game = std::make_unique<game::Game>(app, audio, random);
      app.start();
      // A look at the whole record every game second, inside the game itself, so that the
      // clock's hours and the windows' timers are checked too, modal dialogs or not.
      watch = std::make_unique<ui::Timer>(game->mainWindow(), kWatch, 1000, true);
      watch->onTimer = [this] { look(); };
    });
  }
  ~SoakGame() {
    host.run([this] { watch.reset(); });
    host.shutdown();
    game.reset();
    app.setJournal(nullptr);
  }
  SoakGame(const SoakGame&) = delete;
  SoakGame& operator=(const SoakGame&) = delete;

  void look() {
    ++checks;
    if (!broken.empty()) return;
    broken = invariantViolations(game->state());
  }

  core::GameState& state() { return game->state(); }
  game::MainWindow& main() { return game->mainWindow(); }

  ui::VirtualHost host;
  audio::SilentAudio audio;
  ui::Application app{host};
  core::Random random;
  std::unique_ptr<game::Game> game;
  std::unique_ptr<ui::Timer> watch;
  std::vector<std::string> broken;
  std::int64_t checks = 0;
};

bool deliver(ui::VirtualHost& host, const Action& a) {
  switch (a.kind) {
    case Action::Kind::Click:
      return host.click(*a.control);
    case Action::Kind::DblClick:
      return host.dblClick(*a.control);
    case Action::Kind::MouseMove:
      host.setCursorPos({a.control->formOrigin().x + a.at.x, a.control->formOrigin().y + a.at.y});
      return host.mouseMove(*a.control, a.at.x, a.at.y);
    case Action::Kind::MouseDown:
      return host.mouseDown(*a.control, a.button, a.at.x, a.at.y);
    case Action::Kind::Key:
      return host.key(a.key);
    case Action::Kind::Type:
      return host.type(a.text);
    case Action::Kind::Menu:
      return host.menu(*a.item);
    case Action::Kind::Close:
      return host.closeCommand(*a.form);
    case Action::Kind::None:
      break;
  }
  return false;
}

// The fields of the save file that differ between the game and its file; empty when none.
// A save posts its message after writing, and a load posts its own and restores the display,
// which resets the idle count: those three fields are the game's own doing, not the file's.
std::string savedFieldsDiffer(const core::GameState& a, const core::GameState& b) {
  std::string differ;
  for (const save::Line& line : save::kSaveLines) {
    if (line.name == "Mes_Shown" || line.name == "Mes_Time" || line.name == "Idle_Hours") continue;
    const bool same = std::visit(
        [&](const auto& field) {
          using F = std::decay_t<decltype(field)>;
          if constexpr (std::is_same_v<F, std::int32_t core::GameState::*> ||
                        std::is_same_v<F, bool core::GameState::*> ||
                        std::is_same_v<F, std::string core::GameState::*>) {
            return a.*field == b.*field;
          } else {
            return true;  // the header, the checks, the menu marks
          }
        },
        line.field);
    if (!same) differ += (differ.empty() ? "" : ", ") + std::string(line.name);
  }
  return differ;
}

// How long one window may stay on top before the player looks only for its way out, and
// before it counts as a window that cannot be left.
constexpr int kLeaveAfter = 300;
constexpr int kStuckAfter = 1500;
// After a lost game the player has this many events to find "Рестарт" or "Выход".
constexpr int kAfterTheEnd = 400;

class Soak {
 public:
  explicit Soak(const SoakOptions& options) : options_(options) {}

  SoakReport run() {
    for (int index = options_.firstGame; report_.hours < options_.hours && report_.faults.empty();
         ++index) {
      playGame(index);
      ++report_.games;
      if (options_.onGameEnd) options_.onGameEnd(report_);
    }
    // Only a failing game's replay is kept.
    if (report_.faults.empty() && !options_.replayFile.empty()) {
      std::error_code ec;
      std::filesystem::remove(options_.replayFile, ec);
    }
    return report_;
  }

 private:
  void fault(int index, const std::string& what) {
    std::string text = "game " + std::to_string(index) + " (soak seed " +
                       std::to_string(options_.seed) + "): " + what + "\n  last events:";
    for (const std::string& e : recent_)
      text += "\n    " + e;
    if (!options_.replayFile.empty()) text += "\n  replay: " + options_.replayFile;
    report_.faults.push_back(text);
  }

  void note(const std::string& event) {
    recent_.push_back(event);
    if (recent_.size() > 25) recent_.pop_front();
  }

  void playGame(int index) {
    const std::uint64_t seed = gameSeed(options_.seed, index);
    RandomPlayer player(seed);
    recent_.clear();
    std::unique_ptr<SoakRecorder> recorder;
    if (!options_.replayFile.empty())
      recorder = std::make_unique<SoakRecorder>(options_.replayFile);
    if (recorder && !recorder->ok()) {
      fault(index, "cannot record the game: " + recorder->error());
      return;
    }
    SoakGame g(seed, recorder.get());
    // Each game has its own player: some hardly ever leave the keyboard, some doze off.
    static constexpr int kTemperaments[] = {20, 120, 350, 700};
    const int longestIdle = kTemperaments[player.below(4)];
    const int longestGame = 1000 + player.below(options_.longestGame);
    // Most players stay with a game until it is over; the others quit now and then.
    if (player.chance(85)) {
      player.refrain = [&main = g.main()](const Action& a) { return quitsTheGame(main, a); };
    }

    core::GameState before = g.state();
    std::map<std::string, core::GameState> saved;  // the games saved, by file
    if (!options_.saveFolder.empty()) std::filesystem::remove_all(options_.saveFolder);
    if (!options_.saveFolder.empty()) std::filesystem::create_directories(options_.saveFolder);
    std::size_t boxesSeen = 0;
    bool answerPending = false;
    ui::Form* top = nullptr;
    int topEvents = 0;
    int afterTheEnd = 0;
    bool lostCounted = false;
    bool wonCounted = false;

    auto endGame = [&] {
      report_.hours += g.state().Total_Hours;
      report_.checks += g.checks;
    };

    for (;;) {
      if (g.app.terminated()) {
        ++report_.ended;
        break;
      }
      if (g.state().Total_Hours >= longestGame) {
        ++report_.givenUp;
        break;
      }
      if (g.main().gameOver()) {
        if (!lostCounted) {
          lostCounted = true;
          ++(g.state().Money < -100 ? report_.bankrupt : report_.depressed);
        }
        if (++afterTheEnd > kAfterTheEnd) {
          ++report_.givenUp;
          break;
        }
      }
      if (!wonCounted && g.state().Status == "Агент ФБР") {
        wonCounted = true;
        ++report_.won;
      }

      ui::Form* nowTop = g.app.modalStack().empty() ? nullptr : g.app.modalStack().back();
      topEvents = nowTop == top ? topEvents + 1 : 0;
      top = nowTop;
      if (top && topEvents > kStuckAfter) {
        fault(index, "the window " + top->name() + " (\"" + top->caption() +
                         "\") could not be left in " + std::to_string(kStuckAfter) + " events");
        break;
      }

      // Every message box gets an answer of the player's choosing.
      if (!answerPending) {
        g.host.answerMessageBox(player.chance(70) ? ui::MessageResult::Ok
                                                  : ui::MessageResult::Cancel);
        answerPending = true;
      }

      const Action action = player.next(g.app, top && topEvents > kLeaveAfter);
      if (action.kind == Action::Kind::None) break;
      const bool saving = action.item == &g.main().N2 || action.item == &g.main().N20;
      const bool loading = action.item == &g.main().N3 || action.item == &g.main().N21;
      std::optional<std::string> file;
      if (saving && !options_.saveFolder.empty()) {
        // Into one of a few files of the folder, or cancelled.
        if (player.chance(85)) {
          file = options_.saveFolder + "/game" + std::to_string(player.below(3)) + ".sav";
        }
        g.host.answerSaveFile(file);
      }
      if (loading && !options_.saveFolder.empty()) {
        // One of the games saved, now and then a file that is not there, or cancelled.
        if (!saved.empty() && player.chance(80)) {
          auto it = saved.begin();
          std::advance(it, player.below(static_cast<int>(saved.size())));
          file = it->first;
        } else if (player.chance(50)) {
          file = options_.saveFolder + "/missing.sav";
        }
        g.host.answerOpenFile(file);
      }
      const std::size_t dialogsBefore = (saving || loading) ? g.host.fileDialogs().size() : 0;
      const std::size_t boxesBefore = g.host.messageBoxes().size();
      note(std::to_string(g.state().Total_Hours) + "h " + action.describe());
      bool taken = false;
      try {
        taken = deliver(g.host, action);
      } catch (const std::exception& e) {
        fault(index, std::string("the game threw: ") + e.what());
        break;
      }
      ++report_.actions;
      ++report_.eventsByWindow[top ? top->name() : "Form1"];
      if (std::getenv("SOAK_TRACE")) std::fprintf(stderr, "%s\n", recent_.back().c_str());
      if (!taken) ++report_.refused;
      if (g.host.messageBoxes().size() != boxesSeen) {
        boxesSeen = g.host.messageBoxes().size();
        answerPending = false;
      }
      if (saving || loading) {
        const bool asked = g.host.fileDialogs().size() != dialogsBefore;
        if (!asked) {
          fault(index, "the menu command " + action.item->name() + " opened no file dialog");
          break;
        }
        // A refused save or load says so in a message box and changes nothing.
        const bool refused = g.host.messageBoxes().size() != boxesBefore;
        if (saving && file && !refused) {
          ++report_.saves;
          // What the file holds is the game as it was saved.
          const save::ReadResult read = save::readFileLimited(*file, save::kMaxFileBytes);
          const save::Decoded decoded = save::decodeFile(read.bytes, g.state());
          if (decoded.refusal != save::Refusal::None || !decoded.checksMatch) {
            fault(index, "the game just saved as " + *file + " does not load: " + decoded.problem);
            break;
          }
          if (std::string differ = savedFieldsDiffer(decoded.state, g.state()); !differ.empty()) {
            fault(index, "the file just saved differs from the game in " + differ);
            break;
          }
          saved[*file] = g.state();
          // SOAK_KEEP_SAVES=DIR keeps every checked file there, as seeds for the loader's fuzzer.
          if (const char* keep = std::getenv("SOAK_KEEP_SAVES")) {
            std::error_code ec;
            std::filesystem::copy_file(
                *file,
                std::string(keep) + "/soak-" + std::to_string(options_.seed) + "-" +
                    std::to_string(index) + "-" + std::to_string(report_.saves) + ".sav",
                std::filesystem::copy_options::overwrite_existing, ec);
          }
        }
        if (loading && file && saved.count(*file)) {
          if (refused) {
            fault(index, "the game saved as " + *file + " was refused at its load");
            break;
          }
          ++report_.loads;
          // The game loaded is the game that was saved.
          if (std::string differ = savedFieldsDiffer(saved[*file], g.state()); !differ.empty()) {
            fault(index,
                  "the game loaded from " + *file + " differs from the one saved in " + differ);
            break;
          }
          before = g.state();  // a load may go back in time
        }
      }
      if (!check(index, g, before)) break;

      const bool inDialog = !g.app.modalStack().empty();
      const std::int64_t pause = player.pause(inDialog, longestIdle);
      try {
        g.host.advance(pause);
      } catch (const std::exception& e) {
        fault(index, std::string("the game threw: ") + e.what());
        break;
      }
      if (!check(index, g, before)) break;
    }
    endGame();
  }

  // The record after an event: in its domains, and not gone back in time or rank.
  bool check(int index, SoakGame& g, core::GameState& before) {
    ++g.checks;
    std::vector<std::string> broken = g.broken;
    if (broken.empty()) broken = invariantViolations(g.state());
    if (broken.empty()) broken = progressViolations(before, g.state());
    if (!broken.empty()) {
      std::string what = "the game record broke its rules:";
      for (const std::string& b : broken)
        what += "\n    " + b;
      fault(index, what);
      return false;
    }
    before = g.state();
    return true;
  }

  SoakOptions options_;
  SoakReport report_;
  std::deque<std::string> recent_;
};

}  // namespace

bool quitsTheGame(game::MainWindow& main, const Action& a) {
  // Asked whether to quit, such a player answers "Нет" and nothing else in the main window; a
  // window opened over the question (its panels stay live) is played as any other.
  if (main.Panel17.visible() && a.form == &main)
    return !(a.kind == Action::Kind::Click && a.control == &main.Button3);
  const bool asksToQuit = a.control == &main.Panel15 || a.control == &main.Panel16 ||
                          a.item == &main.N24 ||
                          (a.kind == Action::Kind::Type && a.form == &main &&
                           a.text.find_first_of("Pp") != std::string::npos);
  return asksToQuit || (a.kind == Action::Kind::Close && a.form == &main) || a.item == &main.N4 ||
         a.item == &main.N11 || a.item == &main.N19 || a.control == &main.Button2;
}

SoakReport soak(const SoakOptions& options) {
  return Soak(options).run();
}

std::string replayWithChecks(const std::string& replayFile) {
  std::ifstream in(replayFile, std::ios::binary);
  if (!in) return "cannot read " + replayFile;
  ui::replay::Parsed parsed =
      ui::replay::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  if (parsed.error) {
    return "refused: line " + std::to_string(parsed.error->line) + ": " + parsed.error->message;
  }
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tylvaren_replay_" + std::to_string(std::hash<std::string>{}(replayFile)));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const game::ReplayResult r = game::replayGame(
      std::move(parsed.entries), folder.string(), [](game::Game& g) -> std::optional<std::string> {
        const std::vector<std::string> broken = invariantViolations(g.state());
        if (broken.empty()) return std::nullopt;
        std::string what = "the game record broke its rules:";
        for (const std::string& b : broken)
          what += "\n    " + b;
        return what;
      });
  std::filesystem::remove_all(folder);
  if (!r.stop) return {};
  return (r.stop->divergence ? "diverged at " : "") + r.stop->message();
}

}  // namespace testing_support
