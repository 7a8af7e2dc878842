// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, read before any window or display exists.
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace vormalon::test {

namespace {

// An argv as main() gets it: the program, the arguments, a null pointer.
class Argv {
 public:
  explicit Argv(const QStringList& arguments) : texts_{"vormalon"} {
    for (const QString& argument : arguments) texts_.push_back(argument.toStdString());
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  int Count() const { return static_cast<int>(texts_.size()); }
  char** Pointers() { return pointers_.data(); }
  std::span<char* const> Span() const { return {pointers_.data(), texts_.size()}; }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

CommandLine Read(const QStringList& arguments) { return ReadCommandLine(Argv(arguments).Span()); }

QString Hint(const QString& what, const QString& argument) {
  return QStringLiteral("vormalon: %1 '%2'; probeer 'vormalon --help'").arg(what, argument);
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void read_data();
  void read();
  void help();
  void version();
  void qtTakesTheOptionsLetThrough_data();
  void qtTakesTheOptionsLetThrough();
};

void CommandLineTest::read_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("request");
  QTest::addColumn<QString>("mistake");

  const int window = int(CommandLine::Request::kWindow);
  const int help = int(CommandLine::Request::kHelp);
  const int version = int(CommandLine::Request::kVersion);
  const int mistake = int(CommandLine::Request::kMistake);
  auto row = [](const char* name, const QStringList& arguments, int request,
                const QString& text = {}) { QTest::newRow(name) << arguments << request << text; };
  const QString unknown = QStringLiteral("onbekende optie");
  const QString unexpected = QStringLiteral("onverwacht argument");
  const QString missing = QStringLiteral("waarde ontbreekt bij optie");

  row("nothing", {}, window);
  row("-h", {"-h"}, help);
  row("--help", {"--help"}, help);
  row("-v", {"-v"}, version);
  row("--version", {"--version"}, version);
  row("the first answer decides", {"--version", "--help"}, version);
  row("help before a mistake", {"--help", "--bogus"}, help);
  row("a mistake before help", {"--bogus", "--help"}, mistake, Hint(unknown, "--bogus"));

  // Qt's own options, with their values, are left to Qt.
  row("-platform offscreen", {"-platform", "offscreen"}, window);
  row("two dashes as Qt allows", {"--platform", "offscreen"}, window);
  row("Qt option, then version", {"-platform", "offscreen", "--version"}, version);
  row("a value that looks like an option is Qt's", {"-platform", "--help"}, window);
  row("X11 options", {"-display", ":1", "-geometry", "100x80+0+0", "-name", "n"}, window);
  row("style in the next argument", {"-style", "fusion"}, window);
  row("style after =", {"-style=fusion", "--stylesheet=a.qss"}, window);
  row("flags", {"-reverse", "-nograb", "--widgetcount"}, window);
  row("a flag takes no value", {"-reverse", "x"}, mistake, Hint(unexpected, "x"));
  row("Qt reads no = after -platform", {"-platform=offscreen"}, mistake,
      Hint(unknown, "-platform=offscreen"));
  row("a Qt value missing at the end", {"-platform"}, mistake, Hint(missing, "-platform"));
  row("-display without its value", {"-reverse", "-display"}, mistake, Hint(missing, "-display"));

  // Anything else is a mistake: the program takes no arguments.
  row("unknown long option", {"--bogus"}, mistake, Hint(unknown, "--bogus"));
  row("short options are not combined", {"-hv"}, mistake, Hint(unknown, "-hv"));
  row("no abbreviations", {"--vers"}, mistake, Hint(unknown, "--vers"));
  row("help takes no value", {"--help=x"}, mistake, Hint(unknown, "--help=x"));
  row("one dash before help", {"-help"}, mistake, Hint(unknown, "-help"));
  row("capital letter", {"-V"}, mistake, Hint(unknown, "-V"));
  row("a file name", {"bad.txt"}, mistake, Hint(unexpected, "bad.txt"));
  row("a lone dash", {"-"}, mistake, Hint(unexpected, "-"));
  row("an empty argument", {""}, mistake, Hint(unexpected, ""));
  row("-- alone ends the options", {"--"}, window);
  row("nothing may follow --", {"--", "--help"}, mistake, Hint(unexpected, "--help"));
}

void CommandLineTest::read() {
  QFETCH(QStringList, arguments);
  QFETCH(int, request);
  QFETCH(QString, mistake);
  const CommandLine command_line = Read(arguments);
  QCOMPARE(int(command_line.request), request);
  QCOMPARE(QString::fromStdString(command_line.mistake), mistake);
}

void CommandLineTest::help() {
  const QStringList lines = QString::fromStdString(HelpText()).split(u'\n');
  QCOMPARE(lines.first(), QStringLiteral("Gebruik: vormalon [OPTIE]"));
  QVERIFY(!lines.at(1).isEmpty());  // what the program does, in one line
  QVERIFY(lines.contains(QStringLiteral("  -h, --help     deze hulp tonen en stoppen")));
  QVERIFY(lines.contains(QStringLiteral("  -v, --version  het versienummer tonen en stoppen")));
  QCOMPARE(lines.last(), QString());  // the text ends with its line
  for (const char c : HelpText()) QVERIFY2(static_cast<unsigned char>(c) < 0x80, "plain ASCII");
}

void CommandLineTest::version() {
  QCOMPARE(QString::fromStdString(VersionText()),
           QStringLiteral("vormalon " VORMALON_TEST_VERSION "\n"));
}

void CommandLineTest::qtTakesTheOptionsLetThrough_data() {
  QTest::addColumn<QStringList>("arguments");
  // Only what the platform of this run reads; the run under Xvfb adds X11's.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  QTest::newRow("-platform") << QStringList{"-platform", QString::fromLatin1(platform)};
  QTest::newRow("--platformtheme") << QStringList{"--platformtheme", "none"};
  QTest::newRow("window geometry, title, icon")
      << QStringList{"-qwindowgeometry", "200x100", "-qwindowtitle", "t", "-qwindowicon", "i"};
  QTest::newRow("-session") << QStringList{"-session", "s"};
  QTest::newRow("styles") << QStringList{"-style",      "fusion",   "-style=fusion",
                                         "-stylesheet", "none.qss", "--stylesheet=none.qss"};
  QTest::newRow("flags") << QStringList{"-reverse", "-qdevel", "-qdebug"};
  if (platform == "xcb") {
    QTest::newRow("X11") << QStringList{"-display",  qEnvironmentVariable("DISPLAY"),
                                        "-geometry", "200x100",
                                        "-title",    "t",
                                        "-icon",     "i",
                                        "-name",     "n",
                                        "-nograb",   "--dograb"};
  }
}

void CommandLineTest::qtTakesTheOptionsLetThrough() {
  // What this program lets through, Qt must take out of argv: an option
  // left over would be one that Qt does not know, and so no option at all.
  QFETCH(QStringList, arguments);
  Argv argv(arguments);
  QCOMPARE(int(ReadCommandLine(argv.Span()).request), int(CommandLine::Request::kWindow));
  int argc = argv.Count();
  {
    const QApplication application(argc, argv.Pointers());
  }
  QStringList left;
  for (int i = 1; i < argc; ++i) left << QString::fromLocal8Bit(argv.Pointers()[i]);
  QCOMPARE(left, QStringList());
}

}  // namespace vormalon::test

QTEST_APPLESS_MAIN(vormalon::test::CommandLineTest)

#include "command_line_test.moc"
