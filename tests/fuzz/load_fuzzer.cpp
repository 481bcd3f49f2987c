// libFuzzer harness over the save-file loader: any bytes are either refused with a reason or
// load as a game within every line's domain that saves and loads again unchanged. Built and
// run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const core::GameState current;
  const save::Decoded d = save::decodeFile(bytes, current);
  if (d.refusal != save::Refusal::None) {
    if (d.problem.empty()) __builtin_trap();
    return 0;
  }
  const std::vector<std::string> lines = save::formatLines(d.state, d.marks);
  for (std::size_t i = 1; i < save::kLineCount; ++i) {
    if (!save::lineProblem(i, lines[i]).empty()) __builtin_trap();
  }
  const save::Encoded again = save::encodeFile(d.state, d.marks);
  if (again.refusedLine != 0) __builtin_trap();
  const save::Decoded d2 = save::decodeFile(again.bytes, current);
  if (d2.refusal != save::Refusal::None) __builtin_trap();
  if (save::formatLines(d2.state, d2.marks) != save::formatLines(d.state, d.marks)) {
    __builtin_trap();
  }
  return 0;
}
