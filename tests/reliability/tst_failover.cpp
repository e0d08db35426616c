// A shop on a replicated pair of servers (a primary and its synchronous standby; each till's
// tarvello.ini names both) whose primary fails in the middle of a burst of saves of four tills:
// the primary stopped at once (pg_ctl stop -m immediate), the standby promoted. Every save a till
// reported saved is on the new primary; every other save was reported as not saved, with the
// server-gone message, and is stored whole or not at all; and the tills' next saves go to the new
// primary without the program being started again. Runs in the suite's pair run only.

#include <QTest>
#include <map>
#include <memory>

#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/reliability/till.h"
#include "tests/support/testserver.h"

using reliability::Till;

namespace {

constexpr int kTills = 4;
constexpr int kSavesEach = 5;  // before the failover, and again after it

QString tagOf(const QString& line) {
  return line.section(QLatin1Char(' '), 1, 1);
}

}  // namespace

class FailoverTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!testsupport::sharedPair()) QSKIP("needs a replicated pair: the suite's pair run");
  }

  void primaryFailsDuringABurst() {
    testsupport::ProgramFolder folder;
    reliability::addShopItems(folder);
    std::vector<std::unique_ptr<Till>> owned;
    std::vector<Till*> tills;
    for (int t = 0; t < kTills; ++t) {
      owned.push_back(std::make_unique<Till>(folder.serverUri()));
      owned.back()->start(QStringLiteral(TARVELLO_SHOPPER), (t + 1) * 100000,
                          QStringLiteral("sale,bill,purchase"), QStringLiteral("1,2,3"));
      tills.push_back(owned.back().get());
    }
    const auto eachSaved = [&tills](const std::vector<qsizetype>& from) {
      for (size_t t = 0; t < tills.size(); ++t)
        if (tills[t]->linesFrom(from[t], QStringLiteral("saved ")).size() < kSavesEach)
          return false;
      return true;
    };
    QVERIFY(reliability::readUntil(
        tills, [&] { return eachSaved(std::vector<qsizetype>(kTills, 0)); }, 120000));

    testsupport::sharedPair()->failOver();
    std::vector<qsizetype> afterFailover;
    for (Till* till : tills) {
      till->read();
      afterFailover.push_back(till->lines().size());
    }
    QVERIFY2(reliability::readUntil(
                 tills, [&] { return eachSaved(afterFailover); }, 120000),
             qPrintable(tills[0]->lines().mid(afterFailover[0]).join(" | ")));
    for (Till* till : tills) till->stop();

    // What each till told, save by save: saved, or refused with the server-gone message.
    const std::map<QString, int> storedTags = reliability::storedTags(folder.path());
    int saved = 0, notSaved = 0;
    for (Till* till : tills) {
      const QStringList& lines = till->lines();
      qsizetype lastBegin = -1;
      for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("begin "))) lastBegin = i;
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("begin "))) continue;
        const QString tag = tagOf(lines[i]);
        const auto found = storedTags.find(tag);
        const int stored = found == storedTags.end() ? 0 : found->second;
        QStringList told;
        for (qsizetype j = i + 1; j < lines.size() && !lines[j].startsWith("begin "); ++j)
          told << lines[j];
        if (told.contains(QStringLiteral("saved ") + tag)) {
          QVERIFY2(stored == 1, qPrintable(tag + QStringLiteral(" was reported saved")));
          ++saved;
          continue;
        }
        const bool ended = !told.filter(QRegularExpression("^(saved|failed) " + tag)).isEmpty();
        if (!ended && i == lastBegin) continue;  // the save the till was stopped in
        QVERIFY2(!told.filter(QRegularExpression("^box Error 3146: ")).isEmpty(),
                 qPrintable(tag + ": " + told.join(" | ")));
        QVERIFY2(stored <= 1, qPrintable(tag));
        ++notSaved;
      }
    }
    qInfo("%d saves reported saved, all on the new primary; %d reported not saved", saved,
          notSaved);
    QVERIFY(notSaved > 0);

    // Whatever was stored was stored whole: each stock moved once for every row of it.
    for (const reliability::ShopItem& item : reliability::kItems) {
      const data::Params key = {QString::fromUtf8(item.group), QString::fromUtf8(item.name)};
      const double sold =
          folder
              .scalar("select coalesce(sum(qty), 0) from sale where itemgroup = ? and itemname = ?",
                      key)
              .number();
      const double bought =
          folder
              .scalar(
                  "select coalesce(sum(qty), 0) from purchase where itemgroup = ? and "
                  "itemname = ?",
                  key)
              .number();
      QCOMPARE(folder.scalar("select qty from itemmaster where serial_no = ?",
                             {QString::fromUtf8(item.serial)}),
               data::Value(reliability::kStartStock - sold + bought));
    }
  }
};

QTEST_MAIN(FailoverTest)
#include "tst_failover.moc"
