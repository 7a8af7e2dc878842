// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vormalon::fuzz {

// The input as a C string literal, so that a finding can be pasted straight
// into a unit test.
inline std::string Quoted(std::string_view bytes) {
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      quoted += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      quoted += escape;
      // A hex escape swallows every hex digit after it: end the literal.
      quoted += "\"\"";
    }
  }
  return quoted + "\"";
}

// A property that does not hold: say which and for what, then abort, so that
// libFuzzer keeps the input as a crash artifact.
[[noreturn]] inline void Fail(std::string_view property, const std::string& detail) {
  std::fprintf(stderr, "\n*** %.*s\n    %s\n", static_cast<int>(property.size()), property.data(),
               detail.c_str());
  std::abort();
}

}  // namespace vormalon::fuzz
