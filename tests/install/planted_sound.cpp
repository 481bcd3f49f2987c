// A stand-in sound module, planted where the program must not look for its own: were it loaded,
// its constructor would say so on standard error.
#include <cstdio>

namespace {
__attribute__((constructor)) void announce() {
  std::fputs("planted sound module loaded\n", stderr);
}
}  // namespace
