// The program's command line, read before any window or display exists.
#include <QTest>
#include <string>
#include <vector>

#include "ui/command_line.h"

namespace vormalon::test {

namespace {

CommandLine Read(const QStringList& arguments) {
  std::vector<std::string> texts{"vormalon"};
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  return ReadCommandLine(argv);
}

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
                const QString& text = {}) {
    QTest::newRow(name) << arguments << request << text;
  };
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

}  // namespace vormalon::test

QTEST_APPLESS_MAIN(vormalon::test::CommandLineTest)

#include "command_line_test.moc"
