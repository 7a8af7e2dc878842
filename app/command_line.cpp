// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <string_view>

#include "app/answer_output.h"

namespace vormalon {

namespace {

// The options that Qt's application object takes out of argv itself, as
// Qt 6 reads them: each may also be written with two dashes, and those
// marked so may carry their value after a "=" instead of in the next
// argument. A value-taking option at the very end would be dropped by Qt
// without a word, so it is a mistake here.
struct QtOption {
  std::string_view name;
  bool takes_value;
  bool value_after_equals = false;
};

constexpr QtOption kQtOptions[] = {
    // Every platform.
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},
    {"-qwindowicon", true},
    {"-session", true},
    {"-qmljsdebugger", true, true},
    {"-style", true, true},
    {"-stylesheet", true, true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-testability", false},
    {"-qdevel", false},
    {"-qdebug", false},
    // X11 only; elsewhere Qt leaves them in argv and ignores them.
    {"-display", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-name", true},
    {"-visual", true},
    {"-dograb", false},
    {"-nograb", false},
};

constexpr std::string_view kProgram = "vormalon";

std::string Mistake(std::string_view what, std::string_view argument) {
  return std::string(kProgram) + ": " + std::string(what) + " '" + std::string(argument) +
         "'; probeer '" + std::string(kProgram) + " --help'";
}

// How many arguments, from this one on, belong to a Qt option: 0 when it
// is none of Qt's.
int QtOptionLength(std::string_view argument) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  for (const QtOption& option : kQtOptions) {
    if (argument == option.name) return option.takes_value ? 2 : 1;
    if (option.value_after_equals && argument.starts_with(option.name) &&
        argument.substr(option.name.size()).starts_with('=')) {
      return 1;
    }
  }
  return 0;
}

}  // namespace

CommandLine ReadCommandLine(std::span<char* const> argv) {
  const std::size_t count = argv.size();
  for (std::size_t i = 1; i < count; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") return {CommandLine::Request::kHelp, {}};
    if (argument == "-v" || argument == "--version") return {CommandLine::Request::kVersion, {}};
    if (argument == "--") {
      // The program takes no arguments, so nothing may follow.
      if (i + 1 < count)
        return {CommandLine::Request::kMistake, Mistake("onverwacht argument", argv[i + 1])};
      break;
    }
    if (argument.size() < 2 || !argument.starts_with('-')) {
      return {CommandLine::Request::kMistake, Mistake("onverwacht argument", argument)};
    }
    const int length = QtOptionLength(argument);
    if (length == 0) return {CommandLine::Request::kMistake, Mistake("onbekende optie", argument)};
    if (i + static_cast<std::size_t>(length) > count) {
      return {CommandLine::Request::kMistake, Mistake("waarde ontbreekt bij optie", argument)};
    }
    i += static_cast<std::size_t>(length) - 1;
  }
  return {};
}

std::string HelpText() {
  // Plain ASCII: a console of any code page shows it as it is.
  return "Gebruik: vormalon [OPTIE]\n"
         "Berekent hoe een etsbad uit HCl, H2O2 en water wordt gemengd.\n"
         "\n"
         "Opties:\n"
         "  -h, --help     deze hulp tonen en stoppen\n"
         "  -v, --version  het versienummer tonen en stoppen\n"
         "\n"
         "De opties van Qt, zoals -platform, -display en -style, werken ook.\n";
}

std::string VersionText() { return std::string(kProgram) + " " VORMALON_VERSION "\n"; }

std::optional<int> AnswerCommandLine(std::span<char* const> argv) {
  const CommandLine command_line = ReadCommandLine(argv);
  switch (command_line.request) {
    case CommandLine::Request::kWindow:
      return std::nullopt;
    case CommandLine::Request::kHelp:
      WriteAnswer(AnswerStream::kOutput, HelpText());
      return 0;
    case CommandLine::Request::kVersion:
      WriteAnswer(AnswerStream::kOutput, VersionText());
      return 0;
    case CommandLine::Request::kMistake:
      WriteAnswer(AnswerStream::kError, command_line.mistake + '\n');
      return 2;
  }
  return 2;
}

}  // namespace vormalon
