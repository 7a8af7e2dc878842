// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace vormalon::fuzz {

// The number syntax of the input fields, written out a second time as plainly
// as it can be (one pass, no conversion), for the fuzzers to hold
// ReadNumber's status and value against:
//   blanks* [+-]? digit* ("." digit*)? ([eE] [+-]? digit+)? end
// where "blank" is the space only and at least one character must follow the
// sign.
struct SyntaxMatch {
  int status;       // 0 when the whole text is a number, else the 1-based position where it stopped
                    // fitting
  bool has_number;  // whether some leading part of the text is a number
  std::size_t number_end;  // the length of the longest such part
};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline SyntaxMatch MatchNumber(std::string_view text) {
  const std::size_t size = text.size();
  const auto position = [](std::size_t index) { return static_cast<int>(index) + 1; };
  std::size_t i = 0;
  while (i < size && text[i] == ' ') ++i;
  if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == size) return {position(size), false, 0};
  const std::size_t mantissa = i;
  while (i < size && IsDigit(text[i])) ++i;
  if (i < size && text[i] == '.') {
    ++i;
    while (i < size && IsDigit(text[i])) ++i;
  }
  // A mantissa of no characters at all ("e5") makes a number only together
  // with its exponent.
  SyntaxMatch match{0, i > mantissa, i > mantissa ? i : 0};
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < size && (text[j] == '+' || text[j] == '-')) ++j;
    if (j == size || !IsDigit(text[j])) {
      match.status = position(j);
      return match;
    }
    while (j < size && IsDigit(text[j])) ++j;
    i = j;
    match = {0, true, j};
  }
  match.status = i == size ? 0 : position(i);
  return match;
}

// A number of that syntax rewritten in the form that std::from_chars and
// strtod take: no blanks, no "+", and "0" for a mantissa without digits.
inline std::string ConvertibleForm(std::string_view number) {
  std::size_t i = number.find_first_not_of(' ');
  std::string form;
  if (number[i] == '-') form += '-';
  if (number[i] == '+' || number[i] == '-') ++i;
  const std::size_t exponent = std::min(number.find_first_of("eE", i), number.size());
  const std::string_view mantissa = number.substr(i, exponent - i);
  if (mantissa.find_first_of("0123456789") == std::string_view::npos) {
    form += '0';
  } else {
    form += mantissa;
  }
  form += number.substr(exponent);
  return form;
}

}  // namespace vormalon::fuzz
