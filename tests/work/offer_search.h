// Helpers for scenarios that go through the offer search: wait a search out, or search again
// and again until an offer turns up.
#pragma once

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace testing_support {

enum class SearchEnd { Found, NothingFound };

// Runs the clock hour by hour until the search on screen has ended.
inline SearchEnd waitForSearch(Scenario& s) {
  ui::Form& search = s.form("Form15");
  const auto& button = s.control<ui::Button>("Form15", "Button1");
  for (int hour = 0; hour < 6; ++hour) {
    s.hours(1);
    // A search that found something hides under the window it opened, or has closed.
    if (!search.visible()) return SearchEnd::Found;
    if (button.caption() == "Выход") return SearchEnd::NothingFound;
  }
  ADD_FAILURE() << "the search went on for more than six hours";
  return SearchEnd::NothingFound;
}

// Clicks the activity and searches until an offer is found; every empty search is left
// through "Выход" and started again, as a player would. `before` runs after each click.
template <class Before>
bool searchUntilFound(Scenario& s, ui::Control& activity, Before before) {
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (!s.host.click(activity)) return false;
    s.host.run(before);
    if (waitForSearch(s) == SearchEnd::Found) return true;
    s.host.click(s.control("Form15", "Button1"));
  }
  return false;
}

inline bool searchUntilFound(Scenario& s, ui::Control& activity) {
  return searchUntilFound(s, activity, [] {});
}

// Searches until the search comes back empty-handed, leaving it on screen.
inline bool searchUntilNothingFound(Scenario& s, ui::Control& activity) {
  ui::Form& search = s.form("Form15");
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (!s.host.click(activity)) return false;
    if (waitForSearch(s) == SearchEnd::NothingFound) return true;
    // An offer came: leave the window it opened.
    if (s.topDialog() && s.topDialog() != &search) {
      s.host.click(s.control(s.topDialog()->name(), "Button1"));
    }
  }
  return false;
}

}  // namespace testing_support
