// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux: the streams are where the user started the program, a terminal or
// whatever a desktop made of them.
#include <cstdio>

#include "app/answer_output.h"

namespace vormalon {

void WriteAnswer(AnswerStream stream, std::string_view text) {
  // A failed write has nowhere left to be told; the status says the rest.
  static_cast<void>(
      std::fwrite(text.data(), 1, text.size(), stream == AnswerStream::kOutput ? stdout : stderr));
}

}  // namespace vormalon
