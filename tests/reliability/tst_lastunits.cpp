// Several programs selling the last units of a few items at the same moment, each as a shop
// keeper does it on the sale screen, with a purchase now and then: every sale either goes
// through or is refused with the stock rule's message, and no change of stock is lost. At the
// end each item's stock is its start plus every purchase minus every sale reported as saved.

#include <QProcess>
#include <QTest>
#include <map>
#include <memory>

#include "entry/messages.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"

using reliability::PlannedSave;
using reliability::SaveKind;

namespace {

constexpr int kPrograms = 4;
constexpr int kSavesEach = 80;
constexpr double kStartQty = 60;  // far less than the programs sell together
const QString kKinds = QStringLiteral("sale,sale,sale,purchase");

}  // namespace

class LastUnitsTest : public QObject {
  Q_OBJECT

 private slots:
  void lastUnitsSoldAtOnce() {
    testsupport::ProgramFolder folder;
    reliability::addShopItems(folder);
    folder.exec(QStringLiteral("update itemmaster set qty = ?"), {kStartQty});

    std::vector<std::unique_ptr<QProcess>> programs;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int p = 0; p < kPrograms; ++p) {
      auto program = std::make_unique<QProcess>();
      program->setProcessEnvironment(environment);
      program->start(
          QStringLiteral(TARVELLO_SHOPPER),
          {folder.path(), QString::number((p + 1) * 1000), QString::number(kSavesEach), kKinds});
      programs.push_back(std::move(program));
    }

    const QList<SaveKind> kinds = reliability::kindsFromText(kKinds);
    std::map<QString, double> expected;  // item name -> stock
    for (const reliability::ShopItem& item : reliability::kItems)
      expected[QString::fromUtf8(item.name)] = kStartQty;
    int sold = 0, refused = 0;
    for (int p = 0; p < kPrograms; ++p) {
      QProcess& program = *programs[size_t(p)];
      QVERIFY(program.waitForFinished(120000));
      QCOMPARE(program.exitCode(), 0);
      const QStringList lines =
          QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
      for (qint64 id = (p + 1) * 1000; id < (p + 1) * 1000 + kSavesEach; ++id) {
        const PlannedSave save = reliability::plannedSave(id, kinds);
        const qsizetype begun = lines.indexOf("begin " + save.tag);
        QVERIFY2(begun >= 0, qPrintable(save.tag));
        const bool saved = lines.contains("saved " + save.tag);
        const QString name = QString::fromUtf8(save.item->name);
        if (saved) {
          expected[name] += save.kind == SaveKind::Purchase ? save.qty : -save.qty;
          if (save.kind == SaveKind::Sale) ++sold;
          continue;
        }
        // Refused: only a sale, only for want of stock, and said so.
        QCOMPARE(int(save.kind), int(SaveKind::Sale));
        QVERIFY2(lines.value(begun + 1) == "box " + QLatin1String(entry::msg::kNotEnoughStock),
                 qPrintable(lines.mid(begun, 3).join(" / ")));
        ++refused;
      }
    }
    // How often the sale book passes from one program's sales to another's: the saves overlapped.
    const QString order =
        folder
            .scalar(folder.onServer()
                        ? QStringLiteral("select string_agg(substr(cname, 2, 1), '' order by "
                                         "rowid) from sale")
                        : QStringLiteral("select group_concat(substr(cname, 2, 1), '') from "
                                         "(select cname from sale order by rowid)"))
            .text();
    int switches = 0;
    for (qsizetype i = 1; i < order.size(); ++i) switches += order[i] != order[i - 1];
    qInfo("%d sales saved, %d refused for want of stock; the programs took turns %d times", sold,
          refused, switches);
    QVERIFY2(refused > 0, "the stock never ran out");
    QVERIFY(sold > 0);
    for (const auto& [name, qty] : expected) {
      QCOMPARE(folder.scalar("select qty from itemmaster where itemname = ?", {name}),
               data::Value(qty));
      QVERIFY(qty > 0);
    }
    QCOMPARE(folder.count("sale"), qint64(sold));
  }
};

QTEST_MAIN(LastUnitsTest)
#include "tst_lastunits.moc"
