// The save file's code page: the game's texts are UTF-8, the file holds Windows-1251.
// Both directions go through the C library's iconv; nothing is ever replaced by "?".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace save {

struct EncodeResult {
  std::optional<std::string> bytes;  // set on success
  std::string badCharacter;  // on failure: the UTF-8 character the code page lacks (empty when
                             // the system has no converter for the code page)
};

// UTF-8 text to Windows-1251 bytes; refuses a character the code page cannot hold.
EncodeResult toCp1251(std::string_view utf8);

// Windows-1251 bytes to UTF-8 text; nullopt for a byte the code page leaves undefined.
std::optional<std::string> fromCp1251(std::string_view bytes);

// A text of the game that is valid UTF-8 and holds at least one non-ASCII character: a file
// in this shape was written in UTF-8, not in the save file's code page.
bool looksLikeUtf8Text(std::string_view bytes);

}  // namespace save
