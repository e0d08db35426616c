// The network between a till and the shop's server cut at each moment of a save (a loopback
// proxy that closes every connection when the program sends a given statement): the user sees
// a clear message, nothing of the save is stored, the screen answers, and the same save goes
// through once the network is back, without the program being started again. The till here may
// not sell while its server is away. Runs on a server only: a file has no network to lose.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "data/upkeep/serversetup.h"
#include "tests/reliability/cutproxy.h"
#include "tests/reliability/screens.h"
#include "tests/support/messagelog.h"
#include "tests/support/testserver.h"

using reliability::SavingScreen;

class NetworkCutTest : public reliability::SavingScreenTest {
  Q_OBJECT

  std::unique_ptr<reliability::CutProxy> proxy_;

 private slots:
  void initTestCase() {
    if (testsupport::sharedServerFolder().isEmpty())
      QSKIP("needs the test server of the suite's server run");
  }
  void init() {
    SavingScreenTest::init();
    proxy_ = std::make_unique<reliability::CutProxy>(testsupport::sharedServerFolder());
    // The till reaches the server over the network, through the proxy.
    QString uri = folder_->serverUri();
    uri.replace(
        QRegularExpression(QStringLiteral("^postgresql:///([^?]*)\\?.*$")),
        QStringLiteral("postgresql://tarvello@127.0.0.1:%1/\\1?sslmode=disable&gssencmode=disable")
            .arg(proxy_->port()));
    data::upkeep::writeServerSettings(folder_->path(), uri, true);
    // A till that sells only while its server answers: the save cut is refused, not kept (the
    // tests of a till selling alone cut its network while it sends what it kept).
    QFile settings(QDir(folder_->path()).filePath(QStringLiteral("tarvello.ini")));
    QVERIFY(settings.open(QIODevice::Append));
    settings.write("offline days = 0\n");
  }
  void cleanup() {
    SavingScreenTest::cleanup();
    proxy_.reset();
  }

  void cutDuringASave_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("cutAt");
    QTest::newRow("sale, at its beginning") << "Saleentry" << QByteArray("begin");
    QTest::newRow("sale, at the stock's change") << "Saleentry" << QByteArray("update");
    QTest::newRow("sale, at its commit") << "Saleentry" << QByteArray("commit");
    QTest::newRow("bill line, at the bill's row")
        << "Billentry" << QByteArray("insert into \"bill\"");
    QTest::newRow("purchase, at its commit") << "Purchaseentry" << QByteArray("commit");
    QTest::newRow("expense, at its row") << "DailyExpense" << QByteArray("insert");
  }
  void cutDuringASave() {
    QFETCH(QString, screen);
    QFETCH(QByteArray, cutAt);
    const SavingScreen& saving = reliability::savingScreen(screen);
    screen_ = reliability::openScreen(saving);
    saving.fill(screen_, QStringLiteral("Meena Stores"));
    const auto typed = reliability::boxTexts(screen_);
    const QStringList before = reliability::fileContents(folder_->databasePath());

    proxy_->cutAt(cutAt);
    QVERIFY(!reliability::clickSave(screen_, saving));
    QVERIFY(proxy_->didCut());
    QVERIFY(!boxes_->texts.isEmpty());
    QVERIFY2(boxes_->texts.last().contains(QStringLiteral("connection to the database")),
             qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(reliability::boxTexts(screen_), typed);

    // Still down: the next save says so too.
    boxes_->texts.clear();
    QVERIFY(!reliability::clickSave(screen_, saving));
    QVERIFY2(!boxes_->texts.isEmpty() && boxes_->texts.last().contains(QStringLiteral("server")),
             qPrintable(boxes_->texts.join(" | ")));

    // The network back (the test reads the shop through it too): nothing of either save was
    // stored, and the same save now goes through.
    proxy_->restore();
    QCOMPARE(reliability::fileContents(folder_->databasePath()), before);
    boxes_->texts.clear();
    QVERIFY2(reliability::clickSave(screen_, saving), qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(reliability::rowsTagged(*folder_, saving, QStringLiteral("Meena Stores")), 1);
    QCOMPARE(reliability::stockDisagreement(*folder_), QString());
  }
};

QTEST_MAIN(NetworkCutTest)
#include "tst_networkcut.moc"
