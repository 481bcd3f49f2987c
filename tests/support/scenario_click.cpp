// In the test program a refused scenario click fails the test where it was written.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace testing_support {

namespace {

void failRefusedClick(const ui::Control& c, std::source_location at) {
  ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
      << "click on " << (c.form() ? c.form()->name() : "?") << "." << c.name() << " \""
      << c.caption() << "\" refused: hidden, disabled or covered";
}

const bool kInstalled = (reportRefusedClick = &failRefusedClick, true);

}  // namespace

}  // namespace testing_support
