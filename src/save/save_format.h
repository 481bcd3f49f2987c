// The save file's layout: one table of 101 lines that both directions walk, so a line can
// never be written in one place and read in another.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game_state.h"
#include "core/menu_marks.h"

namespace save {

inline constexpr std::string_view kHeader = "Tylvaren Ver1.3";
inline constexpr std::string_view kOldHeader = "Tylvaren Ver1.0";
inline constexpr std::size_t kLineCount = 101;
// No line the game writes is longer (in the file's bytes); a name that would be is refused.
inline constexpr std::size_t kMaxLineBytes = 1024;
inline constexpr std::size_t kMaxFileBytes = kLineCount * (kMaxLineBytes + 2);

using core::MenuMarks;

// Lines that hold no field: the header and the two check values.
enum class Special { Header, Check1, Check2 };

using Field =
    std::variant<Special, std::int32_t core::GameState::*, bool core::GameState::*,
                 std::string core::GameState::*, bool MenuMarks::*, std::string MenuMarks::*>;

// What a line may hold: exactly what some game can write there. A file with anything else on
// a line was not written by the game, and is refused whole.
struct Domain {
  enum class Kind {
    Header,    // checked before anything else
    Check,     // any 32-bit number
    Flag,      // anything: only "TRUE" reads as true, as the game has always read flags
    FreeText,  // anything the file can hold: the player's names
    Number,    // an integer from lo to hi and, with `values`, one of them
    Texts,     // one of `values`, or a text of the shape `shape` accepts
  };
  Kind kind;
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  // The values allowed, as they stand in the line; built from the game's own tables.
  const std::vector<std::string>& (*values)() = nullptr;
  bool (*shape)(std::string_view text) = nullptr;
};

struct Line {
  Field field;
  std::string_view name;  // the field's own name, for tests and the record check
  std::string_view says;  // what the line holds, in the player's words
  Domain domain;
};

extern const std::array<Line, kLineCount> kSaveLines;

// The two check values: each a different one-to-one function of Money + Bonus (taken modulo
// 2^32), so any change of the sum changes both.
std::int32_t checkValue1(std::int32_t money, std::int32_t bonus);
std::int32_t checkValue2(std::int32_t money, std::int32_t bonus);

// Why `text` (the game's own UTF-8) cannot stand on line `index` (0-based) of a file the game
// wrote, in the player's words; empty when it can. The loader refuses a file by it, and the
// record check of the tests holds every game to it.
std::string lineProblem(std::size_t index, std::string_view text);

// Why a typed name cannot go into the save file (a character the file's code page lacks, a
// control character, too long); empty when it can.
std::string textProblem(std::string_view utf8);

// "строка 57 (остаток бюджета)": a line as the player is told of it.
std::string lineTitle(int line);

// Line `index` (0-based) as the game's own text (UTF-8).
std::string formatLine(std::size_t index, const core::GameState& state, const MenuMarks& marks);

// The 101 lines as the game's own text (UTF-8), in order.
std::vector<std::string> formatLines(const core::GameState& state, const MenuMarks& marks);

// The file's bytes: Windows-1251, CR LF after every line.
struct Encoded {
  std::string bytes;    // empty when refused
  int refusedLine = 0;  // 1-based line that cannot be written; 0 when all is well
  std::string problem;  // what is wrong with it, for the player
};
Encoded encodeFile(const core::GameState& state, const MenuMarks& marks);

// Why a file is not loaded.
enum class Refusal {
  None,
  Foreign,        // first line is not the header
  OldVersion,     // first line is the old format's header
  Damaged,        // anything else: short, long, a broken line, a bad number
  WrongEncoding,  // text not in Windows-1251
};

struct Decoded {
  Refusal refusal = Refusal::None;
  int line = 0;         // the first bad line, 1-based (0: the file as a whole)
  std::string problem;  // what is wrong, for the player
  // Set when nothing is refused: the state read into a copy of the current one (fields the
  // file does not hold keep their values), the menu marks, and whether the checks held.
  core::GameState state;
  MenuMarks marks;
  bool checksMatch = false;
};

// Reads a whole file, checking everything before anything is taken over.
Decoded decodeFile(std::string_view bytes, const core::GameState& current);

// A file whose checks fail was changed by hand: its game is taken without money or points.
// Returns whether the penalty applied.
bool penalizeTampering(Decoded& file);

}  // namespace save
