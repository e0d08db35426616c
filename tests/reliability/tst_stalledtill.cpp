// A till whose network stalls in the middle of a sale (a switch that hangs: the connection stays
// open, but nothing passes either way) while three other tills sell, buy and bill the same item:
// the server cuts the stalled till off, so the rows it held go and the others carry on without a
// refusal; the stalled till itself says the server is gone instead of hanging, nothing of its
// sale is stored, and its next save after the network is back goes through, without the program
// being started again. Runs on a server (single, or a replicated pair) only.

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "tests/reliability/cutproxy.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/till.h"
#include "tests/support/testserver.h"

using reliability::Till;

namespace {

constexpr int kOthers = 3;
constexpr int kSavesWhileStalled = 5;  // each other till's, once the stall began
const QString kBoxesOfASave = QStringLiteral("box item qty updated");

QString viaProxy(const QString& uri, int port) {
  QString through = uri;
  through.replace(
      QRegularExpression(QStringLiteral("^postgresql:///([^?]*)\\?.*$")),
      QStringLiteral("postgresql://tarvello@127.0.0.1:%1/\\1?sslmode=disable&gssencmode=disable")
          .arg(port));
  return through;
}

// What a till told that no save of it may tell: a save not reported saved, or an error's box.
QStringList troubleOf(const Till& till, qsizetype from) {
  QStringList trouble = till.linesFrom(from, QStringLiteral("failed "));
  for (const QString& box : till.linesFrom(from, QStringLiteral("box ")))
    if (box != kBoxesOfASave) trouble << box;
  return trouble;
}

}  // namespace

class StalledTillTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (testsupport::shopServerFolder().isEmpty())
      QSKIP("needs a server: the suite's server or pair run");
  }

  void stallWhileOthersSave() {
    testsupport::ProgramFolder folder;
    reliability::addShopItems(folder);
    reliability::CutProxy proxy(testsupport::shopServerFolder());

    // The other tills sell, bill and buy the shop's first item, which the stalled till sells.
    std::vector<std::unique_ptr<Till>> others;
    std::vector<Till*> tills;
    for (int t = 0; t < kOthers; ++t) {
      others.push_back(std::make_unique<Till>(folder.serverUri()));
      others.back()->start(QStringLiteral(TARVELLO_SHOPPER), (t + 1) * 100000,
                           QStringLiteral("sale,bill,purchase"), QStringLiteral("1"));
      tills.push_back(others.back().get());
    }
    QVERIFY(reliability::readUntil(
        tills,
        [&] {
          for (Till* till : tills)
            if (till->linesFrom(0, QStringLiteral("saved ")).isEmpty()) return false;
          return true;
        },
        120000));

    // The stalled till's first sale holds the item's row when its sale row is on its way.
    Till stalled(viaProxy(folder.serverUri(), proxy.port()));
    proxy.stallAt("insert into");
    stalled.start(QStringLiteral(TARVELLO_SHOPPER), 1, QStringLiteral("sale"), QStringLiteral("1"));
    tills.push_back(&stalled);
    QVERIFY(reliability::readUntil(
        tills, [&] { return proxy.stalled(); }, 120000));
    QElapsedTimer sinceStall;
    sinceStall.start();
    std::vector<qsizetype> atStall;
    for (Till* till : tills) atStall.push_back(till->lines().size());

    qint64 stalledGaveUpMs = -1;
    const bool wentOn = reliability::readUntil(
        tills,
        [&] {
          if (stalledGaveUpMs < 0 && !stalled.linesFrom(0, QStringLiteral("failed ")).isEmpty())
            stalledGaveUpMs = sinceStall.elapsed();
          bool allWentOn = true;
          for (int t = 0; t < kOthers; ++t) {
            if (!troubleOf(*tills[t], atStall[t]).isEmpty()) return true;  // told below
            if (tills[t]->linesFrom(atStall[t], QStringLiteral("saved ")).size() <
                kSavesWhileStalled)
              allWentOn = false;
            else if (!tills[t]->stopped())
              tills[t]->stop();  // it went on: enough of it
          }
          return allWentOn && stalledGaveUpMs >= 0;
        },
        120000);
    for (int t = 0; t < kOthers; ++t)
      QVERIFY2(troubleOf(*tills[t], atStall[t]).isEmpty(),
               qPrintable(troubleOf(*tills[t], atStall[t]).join(" | ")));
    QVERIFY2(wentOn, "the other tills did not go on, or the stalled till did not give up");
    QVERIFY2(proxy.stalled(), "the network came back by itself");
    qInfo("the stalled till gave up %lld ms after the stall; the others saved %lld times meanwhile",
          stalledGaveUpMs, qint64(tills[0]->linesFrom(atStall[0], "saved ").size()));

    // The stalled till said the server went, in a box, and its sale is not stored.
    const QStringList stalledSays = stalled.lines();
    const QString stalledSale = stalled.linesFrom(0, QStringLiteral("begin ")).first().mid(6);
    QVERIFY2(!stalled.linesFrom(0, QStringLiteral("failed ") + stalledSale).isEmpty(),
             qPrintable(stalledSays.join(" | ")));
    const QStringList boxes = stalled.linesFrom(0, QStringLiteral("box "));
    QVERIFY2(!boxes.isEmpty() && boxes.first().startsWith(QStringLiteral("box Error 3146: ")),
             qPrintable(stalledSays.join(" | ")));

    // The network back: the stalled till's next save goes through.
    const qsizetype beforeBack = stalled.lines().size();
    proxy.restore();
    QVERIFY2(reliability::readUntil(
                 tills,
                 [&] { return !stalled.linesFrom(beforeBack, QStringLiteral("saved ")).isEmpty(); },
                 120000),
             qPrintable(stalled.lines().mid(beforeBack).join(" | ")));

    for (Till* till : tills) till->stop();
    const std::map<QString, int> stored = reliability::storedTags(folder.path());
    QVERIFY2(!stored.count(stalledSale), qPrintable(stalledSale));
    for (Till* till : tills)
      for (const QString& saved : till->linesFrom(0, QStringLiteral("saved "))) {
        const auto found = stored.find(saved.mid(6));
        QVERIFY2(found != stored.end() && found->second == 1, qPrintable(saved));
      }
    QCOMPARE(reliability::stockDisagreement(folder), QString());
  }
};

QTEST_MAIN(StalledTillTest)
#include "tst_stalledtill.moc"
