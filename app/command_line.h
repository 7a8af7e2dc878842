// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>

namespace vormalon {

// What the program's command line asks for. It is read before the
// application object exists, so that --help, --version and a mistake are
// answered without a display. Qt's own options (-platform, -display,
// -style, ...) are let through: the application object takes them out of
// argv itself.
struct CommandLine {
  enum class Request { kWindow, kHelp, kVersion, kMistake };
  Request request = Request::kWindow;
  std::string mistake;  // with kMistake: the line for stderr, without its end
};

// Reads argv as main() gets it; argv[0] is the program.
CommandLine ReadCommandLine(std::span<char* const> argv);

// What --help and --version print.
std::string HelpText();
std::string VersionText();

// Answers what the command line asks for when that is not the window
// (answer_output.h), and gives the exit status: 0 after help or version, 2
// after a mistake. Gives nothing when the window is to be shown.
std::optional<int> AnswerCommandLine(std::span<char* const> argv);

}  // namespace vormalon
