// The command lines of the program and of the set-up tool, as a shop keeper types them on a
// terminal: the usage, and what is wrong, answered without a window (tst_version and
// tst_adminversion ask for the version). The programs
// run where no window system can be reached, so one that opened a window would fail.

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

struct Run {
  int exitCode;  // -1 when the program did not end by itself
  QString out;
  QString err;
};

// Starts the program in the test's own environment except for three window system variables, waits
// for it to end, and hands back its exit code and both streams as text.
Run run(const QString& program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Naming xcb and emptying both display variables leaves Qt no display to connect to, even when
  // the tests run on a desktop.
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("DISPLAY", "");
  environment.insert("WAYLAND_DISPLAY", "");
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // Closing standard input gives a program that reads it an end of file instead of an endless
  // wait.
  process.closeWriteChannel();
  // After 30 seconds the program is killed; the second wait lets the kill take effect, and the
  // exit status then counts as a crash, so the code becomes -1.
  if (!process.waitForFinished(30000)) process.kill();
  process.waitForFinished();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutAWindow_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // what standard output begins with
    QTest::addColumn<QString>("err");  // what standard error holds
    const QString program = TARVELLO;
    const QString tool = TARVELLO_ADMIN;
    QTest::newRow("program --help") << program << QStringList{"--help"} << 0 << "Usage: tarvello"
                                    << "";
    QTest::newRow("program -h") << program << QStringList{"-h"} << 0 << "Usage: tarvello"
                                << "";
    // Neither "-style" nor its value "fusion" may be answered as an unknown option or a stray
    // argument when it comes before --help.
    QTest::newRow("program, Qt's own option")
        << program << QStringList{"-style", "fusion", "--help"} << 0 << "Usage: tarvello"
        << "";
    QTest::newRow("program --bogus") << program << QStringList{"--bogus"} << 2 << ""
                                     << "tarvello: unknown option --bogus.\n";
    // The message names the option without its value: "-x=1" is reported as "-x".
    QTest::newRow("program -x=1") << program << QStringList{"-x=1"} << 2 << ""
                                  << "tarvello: unknown option -x.\n";
    QTest::newRow("program --version=2") << program << QStringList{"--version=2"} << 2 << ""
                                         << "--version takes no value";
    QTest::newRow("program, an argument") << program << QStringList{"database.mdb"} << 2 << ""
                                          << "takes no arguments";

    QTest::newRow("tool -h") << tool << QStringList{"-h"} << 0 << "Usage: tarvello-admin"
                             << "";
    QTest::newRow("tool --bogus") << tool << QStringList{"--bogus", "users"} << 2 << ""
                                  << "tarvello-admin: unknown option --bogus.\n";
    QTest::newRow("command -h") << tool << QStringList{"users", "-h"} << 0
                                << "Usage: tarvello-admin users"
                                << "";
    QTest::newRow("command --bogus") << tool << QStringList{"users", "--all"} << 2 << ""
                                     << "tarvello-admin: users: unknown option --all.\n";
    // The command knows this option but nothing follows it, so the answer differs from the one for
    // an unknown option.
    QTest::newRow("command, a value missing")
        << tool << QStringList{"users", "--folder"} << 2 << ""
        << "tarvello-admin: users: --folder needs a folder.\n";
    QTest::newRow("an option of another command")
        << tool << QStringList{"check", "--force"} << 2 << ""
        << "unknown option --force";
  }
  void answersWithoutAWindow() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run result = run(program, arguments);
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.err));
    // An empty expectation matches whatever the stream holds, so the two checks on the exit code
    // below add the strict part: success leaves standard error empty, and failure leaves standard
    // output empty.
    QVERIFY2(out.isEmpty() || result.out.startsWith(out), qPrintable(result.out));
    QVERIFY2(result.err.contains(err), qPrintable(result.err));
    if (exitCode == 0) QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    if (exitCode != 0) QVERIFY(result.out.isEmpty());
  }
};

// The guiless main makes a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
