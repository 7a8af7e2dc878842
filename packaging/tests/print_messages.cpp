// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints every text that a press of "Bereken" can put in a box, sorted, one
// a line: the core's messages as it shows them, and each arithmetic fault as
// the window's error box shows it, followed by "." (ShowException in
// ui/application.cpp). The core keeps its texts to itself, and one that is
// put together from parts (a field's name and the not-a-number tail) exists
// whole only when a press shows it; so they are found by pressing, every
// field taking in turn each of a few texts that between them reach every
// check of a press: empty, not a number, zero, negative, ordinary, above 100
// and beyond the arithmetic's range.
#include <array>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include "calc/tests/recording_view.h"

int main() {
  constexpr std::array<const char*, 7> kTexts{"", "x", "0", "-50", "50", "150", "1e400"};
  constexpr std::string_view kMessage = "message: ";
  constexpr std::string_view kFault = "fault: ";
  std::set<std::string> shown;
  std::array<std::size_t, 5> pick{};
  for (bool more = true; more;) {
    std::array<std::string, 9> fields;
    for (std::size_t i = 0; i < pick.size(); ++i) fields[i] = kTexts[pick[i]];
    vormalon::testing::RecordingView view(fields);
    for (const std::string& event : view.Press()) {
      std::string text;
      if (event.starts_with(kMessage)) text = event.substr(kMessage.size());
      if (event.starts_with(kFault)) text = event.substr(kFault.size()) + '.';
      if (!text.empty()) shown.insert(text);
    }
    // The next combination, the last field counting fastest.
    more = false;
    for (std::size_t i = pick.size(); i-- > 0;) {
      if (++pick[i] < kTexts.size()) {
        more = true;
        break;
      }
      pick[i] = 0;
    }
  }
  for (const std::string& text : shown) std::cout << text << '\n';
}
