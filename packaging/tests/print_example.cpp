// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the example press that the documents for users walk through, as
// the core works it out: the nine fields after a press of "Bereken", Edit1
// to Edit9, one a line, without the blanks that pad a result to its width.
// The inputs are chosen here; the results are the core's, so a document
// that quotes other results is caught. A press that shows a message or a
// fault is no example, and ends with status 1.
#include <array>
#include <iostream>
#include <string>

#include "calc/tests/recording_view.h"

int main() {
  vormalon::testing::RecordingView view({"30", "35", "1000", "10", "3", "", "", "", ""});
  for (const std::string& event : view.Press()) {
    if (!event.starts_with("Edit")) {
      std::cerr << "the example press shows " << event << '\n';
      return 1;
    }
  }
  for (int i = 1; i <= 9; ++i) {
    std::string text = view.field(static_cast<vormalon::Field>(i));
    text.erase(0, text.find_first_not_of(' '));
    std::cout << text << '\n';
  }
}
