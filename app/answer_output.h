// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace vormalon {

// The standard stream that an answer to the command line belongs on: help
// and version on standard output, a refused argument on standard error.
enum class AnswerStream { kOutput, kError };

// Writes `text`, whole lines, on that stream, or where a user of the
// platform sees it instead: on Linux the stream as it is; on Windows, which
// runs the program without a console, also the console it was started from
// or a box (answer_output_windows.cpp).
void WriteAnswer(AnswerStream stream, std::string_view text);

}  // namespace vormalon
