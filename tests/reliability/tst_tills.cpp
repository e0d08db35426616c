// Tills cloned from one machine image have the same host name and the same program folder. Each
// one set up for the shop's server (connect) is a till of its own all the same: the bill screen
// of one never empties another's bill, and each bill holds only the lines its own till saved.
// Each clone runs in a mount namespace of its own, where its own folder stands at the one path
// both use.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "data/database.h"
#include "tests/admin/toolrun.h"
#include "tests/reliability/screens.h"
#include "tests/support/testserver.h"

namespace {

// The shopper of tests/reliability/shopper.cpp making bill lines at the path place, where the
// folder real stands for it alone.
QString billsOfAClone(const QString& real, const QString& place, int first, int count) {
  QProcess clone;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  clone.setProcessEnvironment(environment);
  const QByteArray from = QFile::encodeName(real), to = QFile::encodeName(place);
  clone.setChildProcessModifier([from, to] {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(from.constData(), to.constData(), nullptr, MS_BIND, nullptr) != 0)
      ::_exit(98);
  });
  clone.start(QStringLiteral(TARVELLO_SHOPPER),
              {place, QString::number(first), QString::number(count), QStringLiteral("bill")});
  clone.waitForFinished(120000);
  return QString::fromUtf8(clone.readAllStandardOutput()) + QStringLiteral("exit ") +
         QString::number(clone.exitCode());
}

qint64 billLines(const QString& folder) {
  data::Connection till;
  till.open(QStringLiteral("data source=") + folder + QStringLiteral("/database.mdb"));
  data::RowReader rows(till, QStringLiteral("select count(*) from Bill"));
  std::vector<data::Value> row;
  return rows.next(row) ? qint64(row[0].number()) : -1;
}

}  // namespace

class TillsTest : public QObject {
  Q_OBJECT

 private slots:
  void clonedTillsKeepTheirOwnBills() {
    if (testsupport::sharedServerFolder().isEmpty())
      QSKIP("each till keeps its own bill on a server; a shop on its file has one till");
    if (::geteuid() != 0) QSKIP("needs root, to give each clone a mount namespace of its own");
    testsupport::ProgramFolder first;  // the first clone, set up for the shop's server
    reliability::addShopItems(first);
    QTemporaryDir second, place;
    const testsupport::ToolRun connected =
        testsupport::runTool({"connect", first.serverUri(), "--folder", second.path()});
    QVERIFY2(connected.exitCode == 0, qPrintable(connected.err));

    // The first makes a bill of three lines; then the second opens its bill screen and makes
    // one of two.
    QString said = billsOfAClone(first.path(), place.path(), 1, 3);
    QVERIFY2(said.count("saved B") == 3 && said.endsWith("exit 0"), qPrintable(said));
    said = billsOfAClone(second.path(), place.path(), 100, 2);
    QVERIFY2(said.count("saved B") == 2 && said.endsWith("exit 0"), qPrintable(said));

    QCOMPARE(billLines(first.path()), qint64(3));
    QCOMPARE(billLines(second.path()), qint64(2));
    QCOMPARE(testsupport::serverCommand(first.serverUri(),
                                        "select count(distinct till) || ' ' || count(*) from "
                                        "bill_lines"),
             QStringLiteral("2 5"));
  }
};

QTEST_MAIN(TillsTest)
#include "tst_tills.moc"
